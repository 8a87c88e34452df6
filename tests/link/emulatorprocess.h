#ifndef EMULATORPROCESS_H
#define EMULATORPROCESS_H

#include <QProcess>
#include <QString>
#include <QStringList>

#include "patience.h"

// The machine emulator as a child process: its start-up lines give the
// loopback port and the pseudo-terminal, control lines go to its stdin and
// every line it prints is kept for the test to look for.
class EmulatorProcess
{
public:
    ~EmulatorProcess();
    bool start(const QStringList& arguments = {});
    void stop();

    // How long a line the emulator will print is waited for by default:
    // ample for a sanitizer build of the emulator and of the test on two
    // busy cores. A wait ends as soon as the line is there.
    static constexpr int PatienceMs = testsupport::PatienceMs;

    // Sends one control line and waits for its "OK".
    bool control(const QString& line);
    // Waits (bounded, event-driven) for a line starting with prefix that
    // came after the last one taken; returns it, or an empty text.
    QString take(const QString& prefix, int timeoutMs = PatienceMs);
    // Every line so far starting with prefix.
    QStringList linesStartingWith(const QString& prefix);
    void forget();

    quint16 tcpPort = 0;
    quint16 wifiPort = 0; // the Wi-Fi module's port
    QString ptyPath;

private:
    void readOutput();

    QProcess process;
    QByteArray partial;
    QStringList lines;
    int taken = 0;
};

#endif
