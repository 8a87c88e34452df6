// A design transfer and the connection attempts as the caller and the
// machine see them: the caller's event loop keeps running between design
// pieces, and the link's timers never run short.
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>

#include "emulatorprocess.h"
#include "globals.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "windowgap.h"

namespace {

constexpr int PieceSize = 320;
// One byte on the serial line at 115200 baud plus the pause after it.
constexpr double SerialPauseSeconds = 800e-6;
constexpr double SerialByteSeconds = 10.0 / 115200.0 + SerialPauseSeconds;

QByteArray designStream(int length)
{
    QByteArray stream(length, '\0');
    for (int i = 0; i < length; ++i)
        stream[i] = "+++++|||||$$$###\x83\xff"[i % 18];
    stream[0] = char(length & 0xFF);
    stream[1] = char(length >> 8);
    stream.replace(2, 40, QByteArray("TRANSFER").leftJustified(40, ' '));
    return stream;
}

int pieceCount(int length) { return (length + PieceSize - 1) / PieceSize; }

qint64 monotonicMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

using windowgap::Ticker;

struct Attempt
{
    quint16 localPort = 0;
    qint64 startMin = 0;
    qint64 startMax = 0;
    qint64 endMin = 0;
    qint64 endMax = 0;
};

}

class tst_designtransfer : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;
    PortMasterAllPorts* port = nullptr;

    static LinkTimings fastTimings()
    {
        LinkTimings timings;
        timings.batteryMs = 600000;
        timings.tcpReplyWaitMs = 3000;
        timings.commandWatchdogMs = 5000;
        return timings;
    }

    bool connectOver(const QString& link)
    {
        if (link == QLatin1String("tcp")) {
            port->SetPortNumber(LinkType::Tcp);
            gSoftDefaults->mainport = emulator->tcpPort;
            port->connecttoethernet(QStringLiteral("127.0.0.1"));
        } else {
            port->SetPortNumber(LinkType::Serial);
            port->ConntoSerialPort(emulator->ptyPath);
        }
        return QTest::qWaitFor([this] { return port->initialised(); }, 5000)
            && !emulator->take(QStringLiteral("CMD 81")).isEmpty();
    }

    // What the caller's thread may do away from its event loop in one go:
    // less than the line's time for one piece, so the serial line's pacing
    // runs beside it; over TCP the pieces themselves come too fast to time,
    // and only the loop's turns between them are judged.
    static qint64 pieceLineMs(const QString& link)
    {
        return link == QLatin1String("pty") ? qint64(PieceSize * SerialByteSeconds * 1000) : 0;
    }

    static void addLinks()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("pty") << "pty";
    }

private slots:
    void initTestCase()
    {
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        QLoggingCategory::setFilterRules(QStringLiteral("brivolte.link.debug=false"));
    }

    void init()
    {
        testsupport::resetToDefaults();
        emulator = new EmulatorProcess;
        QVERIFY(emulator->start());
        port = new PortMasterAllPorts(gMachine);
        port->setTimings(fastTimings());
    }

    void cleanup()
    {
        delete port;
        port = nullptr;
        delete emulator;
        emulator = nullptr;
        for (const char* name :
             { "BRIVOLTE_MACHINE_AP_ADDRESS", "BRIVOLTE_MACHINE_AP_PORT_SECOND", "BRIVOLTE_MACHINE_AP_PORT_THIRD" })
            qunsetenv(name);
    }

    void transferLeavesTheCallerRunning_data() { addLinks(); }
    void transferLeavesTheCallerRunning()
    {
        QFETCH(QString, link);
        QVERIFY(connectOver(link));
        const int length = 10240;
        const QByteArray design = designStream(length);
        bool insideCall = false;
        bool confirmedInsideCall = false;
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy progress(port, &PortMasterAllPorts::DisplayProgress);
        connect(port, &PortMasterAllPorts::DesignSentSuccessful, this,
                [&] { confirmedInsideCall = confirmedInsideCall || insideCall; });
        // The turns of the caller's event loop, and the turn each progress
        // report came in: a piece sent only once the machine answered the
        // last one is sent from a turn of its own.
        quint64 turns = 0;
        QObject counting;
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &counting,
                [&turns] { ++turns; });
        QVector<quint64> reportTurns;
        connect(port, &PortMasterAllPorts::DisplayProgress, &counting, [&] { reportTurns << turns; });

        // A transfer that holds the caller up does so every time; a busy
        // computer may stall it once. Up to three serial transfers are judged.
        QStringList satOut;
        const int transfers = link == QLatin1String("pty") && windowgap::meaningful ? 3 : 1;
        for (int transfer = 0; transfer < transfers && satOut.size() == transfer; ++transfer) {
            sent.clear();
            progress.clear();
            reportTurns.clear();
            Ticker ticker;
            ticker.start();
            insideCall = true;
            const bool started = port->senddesigntomachine(design);
            insideCall = false;
            const quint64 returnedAt = turns;
            QVERIFY(started);
            QCOMPARE(sent.count(), 0);
            QVERIFY(port->isSendingDesign());
            // The serial line alone needs about 9 s for the whole design.
            QVERIFY(QTest::qWaitFor([&] { return sent.count() == 1; }, 120000));
            ticker.stop();
            QVERIFY(!confirmedInsideCall);
            if (pieceLineMs(link) > 0) {
                const QString held = windowgap::satOut(ticker, "a serial transfer", pieceLineMs(link));
                if (!held.isEmpty())
                    satOut << held;
            }

            // One progress report per piece: the total with the first, then
            // the bytes sent before each later piece; the last one closes it.
            const int pieces = pieceCount(length);
            QCOMPARE(progress.count(), pieces + 1);
            QCOMPARE(progress.at(0).at(0).toInt(), length);
            QCOMPARE(progress.at(0).at(1).toBool(), true);
            for (int piece = 1; piece < pieces; ++piece) {
                QCOMPARE(progress.at(piece).at(0).toInt(), piece * PieceSize);
                QCOMPARE(progress.at(piece).at(1).toBool(), false);
                QCOMPARE(progress.at(piece).at(2).toString(), QStringLiteral("Sending Design to Machine"));
            }
            QCOMPARE(progress.last().at(0).toInt(), 0);
            QCOMPARE(emulator->linesStartingWith(QStringLiteral("PIECE ")).size(), pieces * (transfer + 1));
            // The first report came with the call; every later one after the
            // call had returned, each in a later turn of the loop.
            QCOMPARE(reportTurns.size(), pieces + 1);
            QVERIFY(reportTurns.at(1) > returnedAt);
            for (int report = 2; report <= pieces; ++report)
                QVERIFY2(reportTurns.at(report) > reportTurns.at(report - 1), qPrintable(QString::number(report)));
        }
        QVERIFY2(satOut.size() < transfers, qPrintable(satOut.join(QStringLiteral("; "))));

        QVERIFY(emulator->control(QStringLiteral("design")));
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN-HEX ")).last().mid(11).toLatin1(), design.toHex());
        QVERIFY(!port->commandpending());
        if (link == QLatin1String("pty")) {
            // Every byte was followed by its time on the line and the pause,
            // and by at least the pause after its write returned, whatever
            // else the computer did.
            const qint64 shortest = port->shortestSerialGapNs();
            QVERIFY2(shortest >= qint64(SerialPauseSeconds * 1e9),
                     qPrintable(QStringLiteral("%1 ns between two bytes").arg(shortest)));
            const qint64 spacing = port->shortestSerialSpacingNs();
            QVERIFY2(spacing >= qint64(SerialByteSeconds * 1e9),
                     qPrintable(QStringLiteral("%1 ns from one byte to the next").arg(spacing)));
            QVERIFY(emulator->control(QStringLiteral("gaps")));
            qInfo("the emulator's side of the line: %s",
                  qPrintable(emulator->linesStartingWith(QStringLiteral("GAPS ")).last()));
        }
    }

    void otherCommandsWaitForTheTransfer()
    {
        // The caller's event loop runs during the transfer, so the window
        // may ask for more meanwhile: the link stays busy until the end.
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QVERIFY(emulator->control(QStringLiteral("delay 20")));
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy progress(port, &PortMasterAllPorts::DisplayProgress);
        QVERIFY(port->senddesigntomachine(designStream(3000)));
        QVERIFY(QTest::qWaitFor([&] { return progress.count() >= 3; }, 5000));
        QVERIFY(port->commandpending());
        QVERIFY(!port->gotolocation(1, 1));
        QVERIFY(!port->senddesigntomachine(designStream(500)));
        port->gethebatteryreading();
        port->getdesignfrommachine();
        QVERIFY(QTest::qWaitFor([&] { return sent.count() == 1; }, 10000));
        QVERIFY(emulator->control(QStringLiteral("design")));
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD ")).size(), 1); // the firmware query
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("PIECE ")).size(), pieceCount(3000));
        QVERIFY(port->gotolocation(1, 1));
    }

    void linkClosedFromAProgressReport_data() { addLinks(); }
    void linkClosedFromAProgressReport()
    {
        // The window's progress slot may close the link itself.
        QFETCH(QString, link);
        QVERIFY(connectOver(link));
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        int reports = 0;
        connect(port, &PortMasterAllPorts::DisplayProgress, this, [&] {
            if (++reports == 3)
                port->DisconnectPort();
        });
        QVERIFY(port->senddesigntomachine(designStream(3000)));
        QVERIFY(QTest::qWaitFor([&] { return failure.count() >= 1; }, 10000));
        QVERIFY(!port->isSendingDesign());
        QVERIFY(!port->commandpending());
        QVERIFY(emulator->control(QStringLiteral("design")));
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("PIECE ")).size(), 2);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(failure.count(), 1);
    }

    void noAnswerToTheSecondPiece_data() { addLinks(); }
    void noAnswerToTheSecondPiece()
    {
        QFETCH(QString, link);
        LinkTimings timings = fastTimings();
        timings.tcpReplyWaitMs = 500;
        timings.commandWatchdogMs = 1000;
        port->setTimings(timings);
        QVERIFY(connectOver(link));
        QVERIFY(emulator->control(QStringLiteral("noreplytopiece 2")));
        bool insideCall = false;
        bool failedInsideCall = false;
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        QSignalSpy progress(port, &PortMasterAllPorts::DisplayProgress);
        connect(port, &PortMasterAllPorts::LinkFailure, this,
                [&] { failedInsideCall = failedInsideCall || insideCall; });

        insideCall = true;
        const bool started = port->senddesigntomachine(designStream(10240));
        insideCall = false;
        QVERIFY(started);
        QCOMPARE(failure.count(), 0);
        QVERIFY(QTest::qWaitFor([&] { return failure.count() >= 1; }, 10000));
        QVERIFY(!failedInsideCall);
        QVERIFY(!emulator->take(QStringLiteral("NOREPLY 2")).isEmpty());
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("PIECE ")).size(), 2);
        QCOMPARE(sent.count(), 0);
        QVERIFY(!port->isSendingDesign());
        QVERIFY(!port->commandpending());
        QCOMPARE(progress.last().at(0).toInt(), 0);
    }

    void connectionAttemptsRunTheirFullTime()
    {
        // Twenty ports try an address that never answers, one every 353 ms,
        // so that their attempts overlap. The emulator sees each attempt
        // begin and end; each port's three attempts run their full time.
        if (!QFile::exists(QStringLiteral("/proc/net/tcp")))
            QSKIP("the emulator watches connection attempts in /proc/net/tcp, which this system lacks");
        const int runs = 20;
        const int stagger = 353;
        QVERIFY(emulator->control(QStringLiteral("blackhole")));
        const QStringList opened = emulator->linesStartingWith(QStringLiteral("BLACKHOLE "));
        QCOMPARE(opened.size(), 1);
        const QByteArray hole = opened.first().mid(10).toLatin1();
        qputenv("BRIVOLTE_MACHINE_AP_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_MACHINE_AP_PORT_SECOND", hole);
        qputenv("BRIVOLTE_MACHINE_AP_PORT_THIRD", hole);
        gSoftDefaults->mainport = hole.toUShort();

        QObject owner;
        QVector<qint64> failedAt(runs, 0);
        QVector<int> failures(runs, 0);
        QVector<PortMasterAllPorts*> ports;
        for (int run = 0; run < runs; ++run) {
            auto* runPort = new PortMasterAllPorts(gMachine, &owner); // the program's own timings
            runPort->SetPortNumber(LinkType::Tcp);
            ports << runPort;
            connect(runPort, &PortMasterAllPorts::ConnectionAttemptFail, &owner, [&, run] {
                failedAt[run] = monotonicMicroseconds();
                ++failures[run];
            });
            QTimer::singleShot(run * stagger, Qt::PreciseTimer, runPort,
                               [runPort] { runPort->connecttoethernet(QStringLiteral("127.0.0.1")); });
        }
        // Whose attempt the emulator saw is told by the attempt's own local
        // port: each port's socket is looked at every few milliseconds while
        // it tries, which an attempt of 1.5 s leaves ample time for, however
        // busy the computer.
        struct Seen
        {
            int run;
            qint64 at;
        };
        QMultiHash<quint16, Seen> seenLocalPorts;
        QTimer looking;
        connect(&looking, &QTimer::timeout, &owner, [&] {
            for (int run = 0; run < runs; ++run) {
                // A connecting socket tells its descriptor only to the
                // notifier that waits for the connection.
                for (QSocketNotifier* notifier : ports.at(run)->findChildren<QSocketNotifier*>()) {
                    const qintptr descriptor = notifier->socket();
                    sockaddr_storage address {};
                    socklen_t length = sizeof address;
                    if (descriptor < 0
                        || ::getsockname(int(descriptor), reinterpret_cast<sockaddr*>(&address), &length) != 0)
                        continue;
                    quint16 localPort = 0;
                    if (address.ss_family == AF_INET)
                        localPort = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
                    else if (address.ss_family == AF_INET6)
                        localPort = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
                    if (localPort != 0)
                        seenLocalPorts.insert(localPort, Seen { run, monotonicMicroseconds() });
                }
            }
        });
        looking.start(5);
        QVERIFY(QTest::qWaitFor([&] { return !failures.contains(0); }, 120000));
        looking.stop();
        QVERIFY(
            QTest::qWaitFor([&] { return emulator->linesStartingWith(QStringLiteral("ATTEMPT ")).size() >= 3 * runs; },
                            30000));

        QVector<QList<Attempt>> chains(runs);
        for (const QString& line : emulator->linesStartingWith(QStringLiteral("ATTEMPT "))) {
            const QStringList fields = line.split(QLatin1Char(' '));
            QCOMPARE(fields.size(), 6);
            const Attempt attempt { quint16(fields.at(1).toUInt()), fields.at(2).toLongLong(),
                                    fields.at(3).toLongLong(), fields.at(4).toLongLong(), fields.at(5).toLongLong() };
            // A local port may come again for a later attempt, never for two
            // at once: the port that held it then is the one.
            int run = -1;
            for (auto it = seenLocalPorts.constFind(attempt.localPort);
                 it != seenLocalPorts.constEnd() && it.key() == attempt.localPort; ++it) {
                if (it->at >= attempt.startMin - 100000 && it->at <= attempt.endMax + 100000)
                    run = it->run;
            }
            QVERIFY2(run >= 0, qPrintable(line));
            chains[run] << attempt;
        }
        for (QList<Attempt>& mine : chains)
            std::sort(mine.begin(), mine.end(),
                      [](const Attempt& a, const Attempt& b) { return a.startMin < b.startMin; });
        // Times are in microseconds of the clock both processes share; the
        // emulator looks every millisecond, so each moment is known within
        // a window, and the checks take the widest reading of each window.
        // Narrow windows tell a timer 5 % (75 ms) short; a busy computer that
        // holds the emulator up widens them, and such a run proves less,
        // never a failure: it says so.
        const qint64 narrow = 50000;
        int preciseAttempts = 0;
        for (const QList<Attempt>& mine : qAsConst(chains)) {
            for (const Attempt& attempt : mine) {
                if ((attempt.startMax - attempt.startMin) + (attempt.endMax - attempt.endMin) < narrow)
                    ++preciseAttempts;
            }
        }
        for (int run = 0; run < runs; ++run) {
            const QList<Attempt>& mine = chains.at(run);
            QCOMPARE(failures.at(run), 1);
            QCOMPARE(mine.size(), 3);
            for (const Attempt& attempt : mine) {
                QVERIFY2(attempt.endMax - attempt.startMin >= 1500000,
                         qPrintable(QStringLiteral("an attempt lasted %1 us").arg(attempt.endMax - attempt.startMin)));
            }
            QVERIFY2(mine.at(2).startMax - mine.at(0).startMin >= 3000000,
                     qPrintable(QStringLiteral("the third attempt began after %1 us")
                                    .arg(mine.at(2).startMax - mine.at(0).startMin)));
            QVERIFY2(failedAt.at(run) - mine.at(0).startMin >= 4500000,
                     qPrintable(QStringLiteral("the attempts failed after %1 us")
                                    .arg(failedAt.at(run) - mine.at(0).startMin)));
            QVERIFY2(failedAt.at(run) >= mine.at(2).endMin, "the failure came before the last attempt ended");
        }
        if (preciseAttempts < runs * 3 / 4)
            QSKIP(qPrintable(
                QStringLiteral("only %1 of %2 attempts seen precisely: too busy to tell a timer a little short")
                    .arg(preciseAttempts)
                    .arg(runs * 3)));
    }
};

QTEST_GUILESS_MAIN(tst_designtransfer)
#include "tst_designtransfer.moc"
