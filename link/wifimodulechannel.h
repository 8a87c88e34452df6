#ifndef WIFIMODULECHANNEL_H
#define WIFIMODULECHANNEL_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include "linktimings.h"

class QTcpSocket;
class QTimer;

// One-letter commands to the machine's Wi-Fi module on the other port of
// the software preferences, each over a fresh connection, one after the
// other in the order asked. Nothing waits in place: the connection, each
// write, the module's pause after it and the closing are steps on the event
// loop, each with its own time limit. A sender returns whether the command
// was taken (false for an address the link may not reach or a text it
// cannot carry); commandDone() tells, for each command taken, whether every
// byte went out. The read-back answers with settingsRead() or failed(); a
// command asked for while the read-back awaits its answer replaces it.
class WifiModuleChannel : public QObject
{
    Q_OBJECT
public:
    explicit WifiModuleChannel(QObject* parent = nullptr);

    void setTimings(const LinkTimings& timings) { linkTimings = timings; }

    bool sendssidpasstowifimodule(const QString& ipadd, const QString& SSID, const QString& Passcode);
    bool sendwifichannel(const QString& ipadd, char channel);
    bool sendmainportnumber(const QString& ipadd, ushort mainport);
    bool sendinternalportnumber(const QString& ipadd, ushort interport);
    bool resetssidtofactorydefaults(const QString& ipadd);
    void getwifissidpass(const QString& ipadd);

    // Whether a command is under way or waiting its turn.
    bool busy() const { return !commands.isEmpty(); }

signals:
    void settingsRead(QString channel, QString ssid, QString password);
    void failed(QString reason);
    void commandDone(bool sent);

private:
    struct Command
    {
        QString host;
        quint16 port = 0;
        QList<QByteArray> writes;
        bool pauseAfterClose = false;
        bool readBack = false;
    };
    enum class Step { Idle, Connecting, Writing, Pausing, Answering, Closing, PausingAfterClose };

    bool queueCommand(const QString& ipadd, const QList<QByteArray>& writes, bool pauseAfterClose, bool readBack);
    void startCommand();
    void socketConnected();
    void bytesWritten();
    void socketFailed();
    void stepTimedOut();
    void writePiece();
    void writeFailed();
    void closeConnection();
    void finishCommand(bool sent);
    void takeAnswer();
    void failRead(const QString& reason);
    void stepAfter(Step next, int milliseconds);
    void dropSocket();

    LinkTimings linkTimings;
    QTcpSocket* socket = nullptr;
    QByteArray reply;
    QTimer* stepTimer = nullptr;
    QList<Command> commands; // the first is under way
    Step step = Step::Idle;
    int piece = 0;
    bool sentWhole = true;
};

#endif
