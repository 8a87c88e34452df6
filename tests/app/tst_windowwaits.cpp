// Every wait the machine needs, from the real window against the machine
// emulator: the end of a marking, a disconnect, a battery poll, a counter
// read-back, a repeated design request and a design read back frame by
// frame. A 10 ms timer on the window thread shows that the window neither
// worked nor blocked through any of the machine's waits; the emulator's time
// stamps show that the pauses still reach the wire whole and that a reply
// that never comes is told to the user.
#include <QtTest>

#include <ctime>

#include "linkwindowfixture.h"
#include "patience.h"
#include "windowgap.h"

using namespace mainwindowfixture;
using namespace linkwindow;

namespace {

// One byte on the serial line at 115200 baud plus the pause after it.
constexpr qint64 SerialPauseNs = 800000;
constexpr qint64 SerialByteNs = 10LL * 1000000000LL / 115200 + SerialPauseNs;

qint64 monotonicMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The emulator's stamped lines ("AT <ms> <line>"): the time of the first
// one at or after a moment whose line starts with prefix, else -1.
qint64 stampOf(EmulatorProcess* machine, const QString& prefix, qint64 notBefore = 0)
{
    for (const QString& line : machine->linesStartingWith(QStringLiteral("AT "))) {
        const int space = line.indexOf(QLatin1Char(' '), 3);
        const qint64 at = line.mid(3, space - 3).toLongLong();
        if (at >= notBefore && line.mid(space + 1).startsWith(prefix))
            return at;
    }
    return -1;
}

// Commands the machine took between two moments (both excluded).
QStringList commandsBetween(EmulatorProcess* machine, qint64 after, qint64 before)
{
    QStringList commands;
    for (const QString& line : machine->linesStartingWith(QStringLiteral("AT "))) {
        const int space = line.indexOf(QLatin1Char(' '), 3);
        const qint64 at = line.mid(3, space - 3).toLongLong();
        const QString what = line.mid(space + 1);
        if (at > after && at < before
            && (what.startsWith(QLatin1String("CMD ")) || what.startsWith(QLatin1String("PIECE "))))
            commands << what;
    }
    return commands;
}

QString frameHex(const QByteArray& keyword) { return QString::fromLatin1(("|||||" + keyword + "+++++").toHex()); }

}

class tst_windowwaits : public QObject, protected LinkWindowHarness
{
    Q_OBJECT

    windowgap::Ticker ticker;

    // A machine set up before for this computer, holding the design given,
    // with its lines stamped.
    EmulatorProcess* startMachine(const QByteArray& design = QByteArray())
    {
        const QString state = root + QStringLiteral("/machine-%1").arg(emulators.size());
        prepareMachineState(state, MachineSetupRecord::build(gMachine, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
                            design.isEmpty() ? QByteArray("\0\0", 2) : design);
        return startEmulator({ QStringLiteral("--state"), state, QStringLiteral("--stamps") });
    }

    // The window over a new port object. A failure the link reports ends
    // the timing before the window shows its message: what is timed is the
    // wait, not the message box.
    void openTimedWindow()
    {
        makePort();
        QObject::connect(gPort, &PortMasterAllPorts::LinkFailure, gPort, [this] { ticker.stop(); });
        window = shownWindow();
        QVERIFY(window);
    }

    void setTimings(const std::function<void(LinkTimings&)>& change)
    {
        LinkTimings timings = gPort->timings();
        change(timings);
        gPort->setTimings(timings);
    }

    // A design of several 320-byte pieces, saved and on show.
    void showPlate(HeldDesign& plate)
    {
        for (int row = 0; row < 8 && plate.stream().size() <= 3 * 320; ++row)
            addText(plate.design, QStringLiteral("LOT 2026-%1 ABCDEFGH").arg(row), QPointF(100, 100 + row * 120), 5.0);
        QVERIFY2(plate.stream().size() > 3 * 320, qPrintable(QString::number(plate.stream().size())));
        const QString path = plate.save();
        QVERIFY(!path.isEmpty());
        window->opendesigns(path);
        QCOMPARE(gDesign->DesignName(), plate.design.DesignName());
        QVERIFY(window->undoGroup()->isClean());
    }

    // The window went on with its events through the machine's wait of
    // waitMs: it neither worked nor blocked that long away from its loop.
    void judgeGap(const char* what, qint64 waitMs)
    {
        ticker.stop();
        const QString satOut = windowgap::satOut(ticker, what, waitMs);
        QVERIFY2(satOut.isEmpty(), qPrintable(satOut));
    }

private slots:
    void initTestCase()
    {
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        windowgap::keepFilesInMemory();
        QLoggingCategory::setFilterRules(QStringLiteral("brivolte.link.debug=false"));
    }
    void init() { QVERIFY(setUpData()); }

    // The gauge itself: a handler that blocks the thread is seen as blocked
    // time, one that computes as work, however long the loop's own waits
    // around them were.
    void gaugeSeesABlockedWindow()
    {
        ticker.start();
        bool blocked = false;
        QTimer::singleShot(30, [&blocked] {
            QThread::msleep(150);
            blocked = true;
        });
        QTRY_VERIFY(blocked);
        bool worked = false;
        QTimer::singleShot(30, [&worked] {
            const qint64 start = windowgap::threadTimes().running;
            while (windowgap::threadTimes().running - start < 150000000) {
            }
            worked = true;
        });
        QTRY_VERIFY(worked);
        QTest::qWait(50);
        ticker.stop();
        QVERIFY2(ticker.longestBlockedMs() >= 140, qPrintable(QString::number(ticker.longestBlockedMs())));
        QVERIFY2(ticker.longestWorkMs() >= 140, qPrintable(QString::number(ticker.longestWorkMs())));
        QVERIFY(!windowgap::satOut(ticker, "the gauge", 140).isEmpty() || !windowgap::meaningful);
    }
    void cleanup() { tearDown(); }

    void markingAndItsEndingPause_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("tcp") << false;
        QTest::newRow("serial line") << true;
    }

    // Mark on a design the machine does not hold: the design goes out
    // piece by piece (over the serial line at its pacing), the machine
    // marks, and after "marking complete" the link keeps its pause before
    // the window is given back; the window answers throughout.
    void markingAndItsEndingPause()
    {
        QFETCH(bool, serial);
        EmulatorProcess* machine = startMachine();
        QVERIFY(machine);
        if (serial)
            useSerial({ machine->ptyPath });
        else
            useTcp(machine->tcpPort);
        openTimedWindow();
        setTimings([](LinkTimings& timings) { timings.markingCompletePauseMs = 1000; });
        HeldDesign plate(QStringLiteral("plate"));
        showPlate(plate);
        if (QTest::currentTestFailed())
            return;
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));
        gPort->resetSerialGaps();

        ticker.start();
        QVERIFY(clickTool(window.get(), window->form()->actionMark_Design));
        QVERIFY(!machine->take(QStringLiteral("DESIGN ")).isEmpty());
        QVERIFY(!machine->take(QStringLiteral("CMD 88")).isEmpty());
        // The emulator's own lines can reach this test before the window has
        // read the machine's progress report off the line: the run counts
        // as under way only once the window has locked for it.
        QVERIFY(QTest::qWaitFor([&] { return window->isLockedForMarking(); }, 10000));
        qint64 unlockedAt = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (window->isLockedForMarking()
                    || stampOf(machine, QStringLiteral("SENT %7C%7C%7C%7C%7CMARKINGCOMPLETE")) < 0)
                    return false;
                unlockedAt = monotonicMs();
                return true;
            },
            10000));
        judgeGap("a marking", 1000);

        // The machine's "marking complete" left it at least the pause
        // before the window took the marking as ended, and nothing was
        // sent to it meanwhile.
        const qint64 completeAt = stampOf(machine, QStringLiteral("SENT %7C%7C%7C%7C%7CMARKINGCOMPLETE"));
        QVERIFY(completeAt > 0);
        QVERIFY2(unlockedAt - completeAt >= 1000 - 1,
                 qPrintable(
                     QStringLiteral("given back %1 ms after the machine's answer").arg(unlockedAt - completeAt)));
        QCOMPARE(commandsBetween(machine, completeAt, completeAt + 1000), QStringList());

        // The bytes the machine holds are the design's.
        QVERIFY(machine->control(QStringLiteral("design")));
        QCOMPARE(machine->linesStartingWith(QStringLiteral("DESIGN-HEX ")).last().mid(11).toLatin1(),
                 plate.stream().toHex());
        if (serial) {
            const qint64 shortest = gPort->shortestSerialGapNs();
            QVERIFY2(shortest >= SerialPauseNs, qPrintable(QStringLiteral("%1 ns between two bytes").arg(shortest)));
            const qint64 spacing = gPort->shortestSerialSpacingNs();
            QVERIFY2(spacing >= SerialByteNs,
                     qPrintable(QStringLiteral("%1 ns from one byte to the next").arg(spacing)));
            QVERIFY(machine->control(QStringLiteral("gaps")));
            qInfo("the emulator's side of the line: %s",
                  qPrintable(machine->linesStartingWith(QStringLiteral("GAPS ")).last()));
        }
        QCOMPARE(messages.texts, QStringList());
    }

    void disconnect_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("answering machine") << false;
        QTest::newRow("silent machine") << true;
    }

    // Disconnect: the switch-off goes out and its answer is waited for on
    // the event loop; a silent machine is reported before the link goes. A
    // new connection keeps the pause after the switch-off.
    void disconnect()
    {
        QFETCH(bool, silent);
        EmulatorProcess* machine = startMachine();
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openTimedWindow();
        setTimings([](LinkTimings& timings) {
            timings.switchOffPauseMs = 1000;
            timings.tcpReplyWaitMs = 3000;
        });
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));
        if (silent)
            QVERIFY(machine->control(QStringLiteral("mute 87")));

        // The pause after a switch-off no one answered starts once the link
        // has said so: that moment, not the later one at which this test
        // looks and sees the link down, is where the second is counted from.
        qint64 reportedAt = 0;
        QObject listener;
        connect(gPort, &PortMasterAllPorts::LinkFailure, &listener, [&reportedAt] {
            if (reportedAt == 0)
                reportedAt = monotonicMs();
        });
        ticker.start();
        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 87")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!gPort->initialised(), testsupport::PatienceMs);
        const qint64 downAt = silent && reportedAt > 0 ? reportedAt : monotonicMs();
        if (silent) {
            QVERIFY(messages.waitFor(1));
            QVERIFY2(messages.anyContains(QStringLiteral("did not answer within")),
                     qPrintable(messages.texts.join(QLatin1Char('|'))));
        } else {
            QCOMPARE(messages.texts, QStringList());
        }

        const qint64 answeredAt = stampOf(machine, QStringLiteral("SENT %7C%7C%7C%7C%7CSWITCHEDOFF"));
        // Connecting again at once: the machine hears nothing before the
        // pause after the switch-off is over.
        machine->forget();
        judgeGap("a disconnect", 1000);
        QTRY_VERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 83")).isEmpty());
        const qint64 againAt = stampOf(machine, QStringLiteral("CMD 81"), downAt - 5);
        QVERIFY(againAt > 0);
        if (!silent) {
            QVERIFY(answeredAt > 0);
            QVERIFY2(againAt - answeredAt >= 1000 - 1,
                     qPrintable(QStringLiteral("connected again %1 ms after the switch-off's answer")
                                    .arg(againAt - answeredAt)));
        } else {
            QVERIFY2(againAt - downAt >= 1000 - 1 - 5,
                     qPrintable(QStringLiteral("connected again %1 ms after the link closed").arg(againAt - downAt)));
        }
    }

    // The battery poll to a machine that never answers: the user is told
    // and the link is closed; the window answers meanwhile.
    void unansweredBatteryPoll()
    {
        EmulatorProcess* machine = startMachine();
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openTimedWindow();
        setTimings([](LinkTimings& timings) {
            timings.batteryMs = 300;
            timings.tcpReplyWaitMs = 3000;
        });
        MessageCollector messages;
        QVERIFY(machine->control(QStringLiteral("mute 8d")));
        QVERIFY(connectAndSettle(machine));
        QVERIFY(!machine->take(QStringLiteral("CMD 8d")).isEmpty());
        ticker.start();
        QVERIFY(messages.waitFor(1, 15000));
        QVERIFY2(messages.anyContains(QStringLiteral("did not answer within")),
                 qPrintable(messages.texts.join(QLatin1Char('|'))));
        QTRY_VERIFY(!gPort->initialised());
        judgeGap("an unanswered battery poll", 3000);
    }

    void counterReadBack_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("answer 4 s late") << false;
        QTest::newRow("no answer") << true;
    }

    // A design whose text counter is the machine's opens from the machine's
    // design name and asks for the counters (0x90): a late answer is taken,
    // none is told to the user before the link goes.
    void counterReadBack()
    {
        QFETCH(bool, silent);
        HeldDesign coded(QStringLiteral("coded"));
        addText(coded.design, QStringLiteral("SN@C@"), QPointF(300, 300));
        QVERIFY(!coded.save().isEmpty());
        EmulatorProcess* machine = startMachine(coded.stream());
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        QVERIFY(machine->control(QStringLiteral("counters 2a000000")));
        QVERIFY(machine->control(silent ? QStringLiteral("mute 90") : QStringLiteral("late 90 4000")));
        gSoftDefaults->CurvesControl = true;
        openTimedWindow();
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 90")).isEmpty());
        ticker.start();
        if (silent) {
            QSignalSpy failed(gPort, &PortMasterAllPorts::LinkFailure);
            QVERIFY(failed.wait(15000));
            judgeGap("an unanswered counter read-back", 4000);
            QVERIFY(messages.waitFor(1, 15000));
            QVERIFY2(messages.anyContains(QStringLiteral("did not answer within")),
                     qPrintable(messages.texts.join(QLatin1Char('|'))));
            QTRY_VERIFY(!gPort->initialised());
        } else {
            QSignalSpy counters(gPort, &PortMasterAllPorts::CounterBytesReceived);
            QVERIFY(counters.wait(15000));
            judgeGap("a late counter read-back", 4000);
            QTRY_COMPARE_WITH_TIMEOUT(gDesign->DesignName(), QStringLiteral("coded"), testsupport::PatienceMs);
            auto* text = qobject_cast<textpathitem*>(gDesign->blocks().value(0));
            QVERIFY(text);
            QTRY_COMPARE_WITH_TIMEOUT(text->MarkingString(), QStringLiteral("SN042"), testsupport::PatienceMs);
            QVERIFY(gPort->initialised());
            QCOMPARE(messages.texts, QStringList());
        }
    }

    // The machine asks for its design request again: the link waits the
    // pause the machine needs before asking (0x85), then reads the design
    // back; the window answers meanwhile.
    void repeatedDesignRequest()
    {
        HeldDesign onMachine(QStringLiteral("plate"));
        addText(onMachine.design, QStringLiteral("MACHINE"), QPointF(150, 250));
        EmulatorProcess* machine = startMachine(onMachine.stream());
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openTimedWindow();
        setTimings([](LinkTimings& timings) { timings.repeatDesignPauseMs = 3000; });
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));

        ticker.start();
        QVERIFY(machine->control(QStringLiteral("push raw:") + frameHex("REPEATDESIGN")));
        QVERIFY(!machine->take(QStringLiteral("CMD 85")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(gDesign->DesignName(), QStringLiteral("plate"), testsupport::PatienceMs);
        judgeGap("a repeated design request", 3000);

        const qint64 askedAt = stampOf(machine, QStringLiteral("SENT %7C%7C%7C%7C%7CREPEATDESIGN"));
        const qint64 againAt = stampOf(machine, QStringLiteral("CMD 85"));
        QVERIFY(askedAt > 0 && againAt > 0);
        QVERIFY2(againAt - askedAt >= 3000 - 1,
                 qPrintable(QStringLiteral("asked again %1 ms after the machine's request").arg(againAt - askedAt)));
        QCOMPARE(commandsBetween(machine, askedAt, againAt), QStringList());
    }

    void readBackFrames_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("frames 1.5 s apart") << false;
        QTest::newRow("a frame never comes") << true;
    }

    // The machine's design pushed unasked, in small frames that each come
    // late, or with one that never comes.
    void readBackFrames()
    {
        QFETCH(bool, silent);
        HeldDesign onMachine(QStringLiteral("plate"));
        addText(onMachine.design, QStringLiteral("MACHINE"), QPointF(150, 250));
        EmulatorProcess* machine = startMachine(onMachine.stream());
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        QVERIFY(machine->control(QStringLiteral("chunk 60")));
        openTimedWindow();
        setTimings([](LinkTimings& timings) { timings.tcpReplyWaitMs = 3000; });
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));
        QVERIFY(machine->control(silent ? QStringLiteral("mute 8c") : QStringLiteral("late 8c 1500")));

        QVERIFY(machine->control(QStringLiteral("push designdata")));
        QVERIFY(!machine->take(QStringLiteral("CMD 8c")).isEmpty());
        ticker.start();
        if (silent) {
            QSignalSpy failed(gPort, &PortMasterAllPorts::LinkFailure);
            QVERIFY(failed.wait(15000));
            judgeGap("an unanswered design frame", 1500);
            QVERIFY(messages.waitFor(1, 15000));
            QVERIFY2(messages.anyContains(QStringLiteral("did not answer within")),
                     qPrintable(messages.texts.join(QLatin1Char('|'))));
            QTRY_VERIFY(!gPort->initialised());
        } else {
            // The next frame is asked for once the late one is in.
            QVERIFY(!machine->take(QStringLiteral("CMD 8c")).isEmpty());
            judgeGap("a late design frame", 1500);
            QTRY_COMPARE_WITH_TIMEOUT(gDesign->DesignName(), QStringLiteral("plate"), testsupport::PatienceMs);
            QVERIFY(gPort->initialised());
        }
    }
};

QTEST_MAIN(tst_windowwaits)
#include "tst_windowwaits.moc"
