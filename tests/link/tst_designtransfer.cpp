// A design transfer and the connection attempts as the caller and the
// machine see them: the caller's event loop keeps running between design
// pieces, and the link's timers never run short.
#include <QtTest>

#include <algorithm>
#include <ctime>

#include "emulatorprocess.h"
#include "globals.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "windowgap.h"

constexpr bool gapsAreMeaningful = windowgap::meaningful;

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

int pieceCount(int length)
{
    return (length + PieceSize - 1) / PieceSize;
}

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
            port->SetPortNumber(0);
            gSoftDefaults->mainport = emulator->tcpPort;
            port->connecttoethernet(QStringLiteral("127.0.0.1"));
        } else {
            port->SetPortNumber(1);
            port->ConntoSerialPort(emulator->ptyPath);
        }
        return QTest::qWaitFor([this] { return port->initialised; }, 5000)
            && !emulator->take(QStringLiteral("CMD 81")).isEmpty();
    }

    // The longest the caller may be held up at once: the serial line's
    // pacing runs beside it, so over either link only a reply's handling.
    static qint64 allowedGapMs(const QString&) { return 50; }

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
        for (const char* name : { "BRIVOLTE_MACHINE_AP_ADDRESS", "BRIVOLTE_MACHINE_AP_PORT_SECOND",
                                  "BRIVOLTE_MACHINE_AP_PORT_THIRD" })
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

        // A transfer that holds the caller up does so every time; a busy
        // computer may hold it up once. Up to three transfers are timed.
        QStringList gaps;
        bool quickEnough = false;
        const int transfers = gapsAreMeaningful ? 3 : 1;
        for (int transfer = 0; transfer < transfers && !quickEnough; ++transfer) {
            sent.clear();
            progress.clear();
            Ticker ticker;
            ticker.start();
            insideCall = true;
            const bool started = port->senddesigntomachine(design);
            insideCall = false;
            QVERIFY(started);
            QCOMPARE(sent.count(), 0);
            QVERIFY(port->isSendingDesign());
            // The serial line alone needs about 9 s for the whole design.
            QVERIFY(QTest::qWaitFor([&] { return sent.count() == 1; }, 60000));
            ticker.stop();
            QVERIFY(!confirmedInsideCall);
            gaps << QString::number(ticker.longestGapMs());
            quickEnough = ticker.longestGapMs() < allowedGapMs(link);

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
        }
        if (!gapsAreMeaningful)
            qInfo("sanitizer build: the caller was held up %s ms at once; not judged",
                  qPrintable(gaps.join(QStringLiteral(", "))));
        else
            QVERIFY2(quickEnough, qPrintable(QStringLiteral("the caller was held up %1 ms at once (%2 ms allowed)")
                                             .arg(gaps.join(QStringLiteral(", ")))
                                             .arg(allowedGapMs(link))));

        QVERIFY(emulator->control(QStringLiteral("design")));
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN-HEX ")).last().mid(11).toLatin1(),
                 design.toHex());
        QVERIFY(!port->commandpending);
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
        QVERIFY(port->commandpending);
        QVERIFY(!port->gotolocation(1, 1));
        QVERIFY(!port->senddesigntomachine(designStream(500)));
        port->gethebatteryreading();
        port->getdesignfrommachine();
        QVERIFY(QTest::qWaitFor([&] { return sent.count() == 1; }, 10000));
        QVERIFY(emulator->control(QStringLiteral("design")));
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD ")).size(), 1);  // the firmware query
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
        QVERIFY(!port->commandpending);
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
        connect(port, &PortMasterAllPorts::LinkFailure, this, [&] { failedInsideCall = failedInsideCall || insideCall; });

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
        QVERIFY(!port->commandpending);
        QCOMPARE(progress.last().at(0).toInt(), 0);
    }

    void connectionAttemptsRunTheirFullTime()
    {
        // Twenty ports try an address that never answers, one every 353 ms:
        // then no two of their attempts begin within 88 ms of each other,
        // even with timers 5 % short. The emulator sees each attempt begin
        // and end.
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

        // The ports all run on this thread: a busy computer that holds it
        // between one attempt's end and the next one's start breaks the
        // hand-over the chains below are linked by.
        windowgap::Ticker held;
        held.start();
        QObject owner;
        QVector<qint64> failedAt(runs, 0);
        QVector<int> failures(runs, 0);
        for (int run = 0; run < runs; ++run) {
            auto* runPort = new PortMasterAllPorts(gMachine, &owner);  // the program's own timings
            runPort->SetPortNumber(0);
            connect(runPort, &PortMasterAllPorts::ConnectionAttemptFail, &owner, [&, run] {
                failedAt[run] = monotonicMicroseconds();
                ++failures[run];
            });
            QTimer::singleShot(run * stagger, Qt::PreciseTimer, runPort,
                               [runPort] { runPort->connecttoethernet(QStringLiteral("127.0.0.1")); });
        }
        QVERIFY(QTest::qWaitFor([&] { return !failures.contains(0); }, 30000));
        held.stop();
        QVERIFY(QTest::qWaitFor(
            [&] { return emulator->linesStartingWith(QStringLiteral("ATTEMPT ")).size() >= 3 * runs; }, 5000));

        QList<Attempt> attempts;
        for (const QString& line : emulator->linesStartingWith(QStringLiteral("ATTEMPT "))) {
            const QStringList fields = line.split(QLatin1Char(' '));
            QCOMPARE(fields.size(), 6);
            attempts << Attempt { quint16(fields.at(1).toUInt()), fields.at(2).toLongLong(), fields.at(3).toLongLong(),
                                  fields.at(4).toLongLong(), fields.at(5).toLongLong() };
        }
        QCOMPARE(attempts.size(), 3 * runs);
        std::sort(attempts.begin(), attempts.end(),
                  [](const Attempt& a, const Attempt& b) { return a.startMin < b.startMin; });
        // Times are in microseconds of the clock both processes share; the
        // emulator looks every millisecond, so each moment is known within
        // a window. The checks take the widest reading of each window, and
        // the windows must be narrow enough to tell a timer 5 % short: an
        // attempt known within 50 ms in all tells a timer 5 % (75 ms) short,
        // and a quarter of them must be. A busy computer (a sanitizer build
        // on two loaded cores) may hold the emulator up, which widens its
        // windows, and the program between two attempts; such a run proves
        // nothing either way, and says so.
        const qint64 narrow = 50000;
        int preciseAttempts = 0;
        for (const Attempt& attempt : qAsConst(attempts)) {
            if ((attempt.startMax - attempt.startMin) + (attempt.endMax - attempt.endMin) < narrow)
                ++preciseAttempts;
        }
        // A thread held for longer than a hand-over (its 10 ms ticks aside).
        const bool heldUp = held.longestWallGapMs() > 10 + 20;
        const bool tooBusy = preciseAttempts < runs * 3 / 4 || heldUp;
        const QString busyNote = QStringLiteral("only %1 of %2 attempts seen precisely, this thread held up to %3 ms: "
                                                "too busy to time them")
                                     .arg(preciseAttempts)
                                     .arg(runs * 3)
                                     .arg(held.longestWallGapMs());

        // A port starts its next attempt the moment it gives up the last:
        // that links the attempts of one port, whatever their length. Another
        // port's attempt may begin 88 ms after one ends, so the hand-over
        // allowed is well below that.
        const qint64 handOver = 30000;
        const auto gapBetween = [](const Attempt& previous, const Attempt& next) {
            if (next.startMax < previous.endMin)
                return previous.endMin - next.startMax;
            if (next.startMin > previous.endMax)
                return next.startMin - previous.endMax;
            return qint64(0);
        };
        QList<QList<Attempt>> chains;
        for (const Attempt& attempt : qAsConst(attempts)) {
            int best = -1;
            for (int i = 0; i < chains.size(); ++i) {
                if (chains.at(i).size() >= 3 || gapBetween(chains.at(i).last(), attempt) > handOver)
                    continue;
                if (best < 0 || gapBetween(chains.at(i).last(), attempt) < gapBetween(chains.at(best).last(), attempt))
                    best = i;
            }
            if (best >= 0)
                chains[best] << attempt;
            else
                chains << QList<Attempt> { attempt };
        }
        if (chains.size() != runs && tooBusy)
            QSKIP(qPrintable(busyNote));
        QCOMPARE(chains.size(), runs);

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
                     qPrintable(QStringLiteral("the attempts failed after %1 us").arg(failedAt.at(run) - mine.at(0).startMin)));
            QVERIFY2(failedAt.at(run) >= mine.at(2).endMin, "the failure came before the last attempt ended");
        }
        if (tooBusy)
            QSKIP(qPrintable(busyNote));
    }
};

QTEST_GUILESS_MAIN(tst_designtransfer)
#include "tst_designtransfer.moc"
