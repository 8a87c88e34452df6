// The marking machine's stand-in for tests and benchmarks. It listens on
// 127.0.0.1 only, and on a pseudo-terminal, and prints what it does:
//   TCP <port> / WIFI <port> / PTY <path> / READY   on start
//   CMD <hex> / PIECE <hex> / DESIGN ...  for what it receives
//   OK <line> / ERR <line>                for each control line on stdin
// Options: --port N and --wifi-port N (0 or absent: the system chooses),
// --no-pty, --state DIR (the machine's memory kept in DIR across restarts),
// --no-stdin (no control lines: run until ended by a signal, as the demo
// launcher does), --render FILE (a PNG of the dots struck, after each
// marking: "RENDER <dots> <skipped records> FILE"), --mark-ms N (a marking
// run lasts N ms; 100 unless set, or changed by "markms N"),
// --step-counters (the counter reply carries the held design's counters,
// stepped after each marking, in place of the fixed "counters" value),
// --stamps (every line also as "AT <ms> <line>", every reply written as
// "AT <ms> SENT <its first bytes>"). The Wi-Fi module's lines and knobs: see EmulatedWifiModule.
// "blackhole" opens a port that never answers and reports the connection
// attempts made to it ("BLACKHOLE <port>", then ATTEMPT lines: see
// ConnectionWatch). "lockto ID" makes the setup record name the computer
// ID as the one the machine is locked to ("lockto" alone unlocks it).
// "idle" drops a half-received design or payload and waits for a command.
// "shortcounter N" cuts the next counter reply to its first N bytes;
// "truncate" cuts the next reply in half, "truncate 90" the next answer
// to that command (its frame then never ends).
// "dieaftercomplete N" ends the emulator N ms after its next MARKINGCOMPLETE
// (printing "DYING"), its memory kept as a machine switched off keeps it.
// "gaps" reports how the pseudo-terminal's bytes were read since the last
// "gaps" (see PtyLink::gapReport) and starts counting afresh.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

#include "connectionwatch.h"
#include "emulatedmachine.h"
#include "emulatedwifimodule.h"
#include "emulatorlinks.h"

namespace {
void printLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    quint16 port = 0;
    const int portAt = arguments.indexOf(QStringLiteral("--port"));
    if (portAt >= 0)
        port = quint16(arguments.value(portAt + 1).toUInt());

    EmulatedMachine machine;
    const int stateAt = arguments.indexOf(QStringLiteral("--state"));
    if (stateAt >= 0 && !machine.useStateFolder(arguments.value(stateAt + 1))) {
        printLine(QStringLiteral("ERROR cannot keep the machine's state in %1").arg(arguments.value(stateAt + 1)));
        return 1;
    }
    const int renderAt = arguments.indexOf(QStringLiteral("--render"));
    if (renderAt >= 0)
        machine.setRenderFile(arguments.value(renderAt + 1));
    const int markMsAt = arguments.indexOf(QStringLiteral("--mark-ms"));
    if (markMsAt >= 0)
        machine.setMarkingTime(arguments.value(markMsAt + 1).toInt());
    machine.setStepsCounters(arguments.contains(QStringLiteral("--step-counters")));
    EmulatedMachine::setStamps(arguments.contains(QStringLiteral("--stamps")));
    TcpLink tcp(&machine);
    if (!tcp.listen(port)) {
        printLine(QStringLiteral("ERROR cannot listen on 127.0.0.1:%1").arg(port));
        return 1;
    }
    printLine(QStringLiteral("TCP %1").arg(tcp.port()));
    quint16 wifiPort = 0;
    const int wifiPortAt = arguments.indexOf(QStringLiteral("--wifi-port"));
    if (wifiPortAt >= 0)
        wifiPort = quint16(arguments.value(wifiPortAt + 1).toUInt());
    EmulatedWifiModule wifiModule;
    TcpLink wifi(&wifiModule, QStringLiteral("wifi"));
    if (!wifi.listen(wifiPort)) {
        printLine(QStringLiteral("ERROR cannot listen on 127.0.0.1:%1").arg(wifiPort));
        return 1;
    }
    printLine(QStringLiteral("WIFI %1").arg(wifi.port()));
    PtyLink pty(&machine);
    if (!arguments.contains(QStringLiteral("--no-pty"))) {
        if (!pty.open()) {
            printLine(QStringLiteral("ERROR cannot open a pseudo-terminal"));
            return 1;
        }
        printLine(QStringLiteral("PTY ") + pty.slavePath());
    }

    ConnectionWatch blackhole;

    // Control lines arrive on stdin; its end ends the emulator.
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    if (arguments.contains(QStringLiteral("--no-stdin")))
        input.setEnabled(false);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[4096];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            input.setEnabled(false);
            app.quit();
            return;
        }
        pending.append(chunk, int(count));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLatin1(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (line == QLatin1String("quit")) {
                app.quit();
                return;
            }
            if (line == QLatin1String("blackhole")) {
                const quint16 holePort = blackhole.open();
                printLine(holePort ? QStringLiteral("BLACKHOLE %1\nOK blackhole").arg(holePort)
                                   : QStringLiteral("ERR blackhole"));
                continue;
            }
            if (line == QLatin1String("gaps")) {
                printLine(pty.gapReport() + QStringLiteral("\nOK gaps"));
                continue;
            }
            QString answer = wifiModule.control(line);
            if (answer.isEmpty())
                answer = machine.control(line);
            if (!answer.isEmpty())
                printLine(answer);
        }
    });
    printLine(QStringLiteral("READY"));
    return app.exec();
}
