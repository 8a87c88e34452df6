#ifndef EMULATEDWIFIMODULE_H
#define EMULATEDWIFIMODULE_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include "emulatorlinks.h"

// The machine's Wi-Fi module on its own port: it takes the one-letter
// commands ("S" name NUL, "P" password NUL, "C" channel NUL, "M" and "I"
// port NUL, "A", "B"), keeps what they set and answers "B" in the layout
// chosen. It prints
//   WIFI <hex>        for each whole command,
//   WIFI-CONN <hex>   for every byte one connection brought, when it ends.
// Knobs (control lines): wifilayout pipe|lines|comma, wifisilent 0|1,
// wifihalf 0|1 (half an answer, connection left open), wifisplit N (answer
// in N-byte pieces), wifiraw HEX (answer with these bytes instead;
// wifiraw alone goes back to the layout), wifissid TEXT, wifipassword TEXT, wifichannel N,
// wifistate (prints WIFI-STATE name password channel mainport internalport).
class EmulatedWifiModule : public QObject, public LinkEndpoint
{
    Q_OBJECT
public:
    explicit EmulatedWifiModule(QObject* parent = nullptr);

    void attach(EmulatorLink* link) override;
    void detach(EmulatorLink* link) override;
    void receive(EmulatorLink* link, const QByteArray& bytes) override;
    // Handles a "wifi..." control line; an empty text for any other line.
    QString control(const QString& line);

private:
    void command(const QByteArray& bytes);
    QByteArray answer() const;
    void sendAnswer();

    EmulatorLink* link = nullptr;
    QByteArray received; // everything this connection brought
    QByteArray pending;  // not yet a whole command

    QByteArray ssid = "EMULATOR-AP";
    QByteArray password = "secret123";
    int channel = 6;
    int mainPort = 9090;
    int internalPort = 9080;

    QString layout = QStringLiteral("pipe");
    bool silent = false;
    bool half = false;
    int splitSize = 0;
    QByteArray rawAnswer;
};

#endif
