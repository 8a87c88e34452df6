// The machine cycle under hurried hands and a dying machine, from the real
// window against the machine emulator: presses that come while the design
// is on its way, Sync for a design the machine does not hold, a machine lost
// right after it completed a run, a counter answer cut short, a machine
// that stops answering while it marks, and counters nobody asked for.
#include <QtTest>

#include <QPushButton>

#include "machinecyclefixture.h"
#include "patience.h"

using namespace machinecycle;

namespace {

void serialDesign(designobj& d)
{
    addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("SN@C@"), QPointF(50, 300), 5);
}

void plainDesign(designobj& d)
{
    addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
    addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("KLMNOPQRST"), QPointF(50, 300), 6);
}

// The counter value the design the machine holds carries (-1: none).
int heldCounter(const QByteArray& stream)
{
    designobj held;
    held.SetDesignDefaults();
    if (commonviewfunc().MaketheDesignfromBytes(&held, stream))
        return -1;
    auto* text = qobject_cast<textpathitem*>(held.blocks().value(0));
    const int value = text ? text->CurrentValue() : -1;
    qDeleteAll(held.blocks());
    return value;
}

// The counter value the design file of that name keeps.
int storedCounter(const QString& name)
{
    designobj stored;
    stored.SetDesignDefaults();
    readallxml reader;
    if (!reader.readdesignxml(gDesignsFolder + name + QStringLiteral(".sim"), &stored, nullptr, true))
        return -1;
    auto* text = qobject_cast<textpathitem*>(stored.blocks().value(0));
    const int value = text ? text->CurrentValue() : -1;
    qDeleteAll(stored.blocks());
    return value;
}

QMessageBox* quietBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("markingquietbox") && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

} // namespace

class tst_machinecyclehurry : public QObject, public MachineCycleFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(startMachine({ QStringLiteral("--step-counters") })); }
    void cleanup() { stopMachine(); }

    void secondPressJoinsTheTransfer_data();
    void secondPressJoinsTheTransfer();
    void cleanDesignTheMachineLacksIsSynced();
    void runCompletedThenMachineLost();
    void shortCounterAnswerIsReported_data();
    void shortCounterAnswerIsReported();
    void quietMachineLetsTheUserOut_data();
    void quietMachineLetsTheUserOut();
    void unheardRunEndLeavesCountersUnknown_data();
    void unheardRunEndLeavesCountersUnknown();
    void unaskedCountersChangeNothing_data();
    void unaskedCountersChangeNothing();
    void answerForAnotherDesignIsDropped();

private:
    QAction* action(const QString& name)
    {
        if (name == QLatin1String("Mark"))
            return ui()->actionMark_Design;
        if (name == QLatin1String("Simulate"))
            return ui()->actionSimulate_Design;
        return ui()->actionSync;
    }

    // The design of that name, its serial counter at 7, on show and
    // connected, and Mark pressed on a machine that reports its run under
    // way and never its end.
    bool markAndHold(const QString& name)
    {
        return writeDesign(name, serialDesign) && showDesign(name) && connectMachine()
            && emulator->control(QStringLiteral("markhold 1")) && clickTool(window.get(), ui()->actionMark_Design)
            && QTest::qWaitFor([this] { return window->isLockedForMarking(); }, testsupport::PatienceMs);
    }

    // The emulator again after it died, with the memory it kept.
    bool restartMachine()
    {
        const QString state = QFileInfo(renderFile).path() + QStringLiteral("/machine");
        delete emulator;
        emulator = new EmulatorProcess;
        return emulator->start({ QStringLiteral("--render"), renderFile, QStringLiteral("--state"), state,
                                 QStringLiteral("--step-counters") });
    }
};

void tst_machinecyclehurry::secondPressJoinsTheTransfer_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("marks");
    QTest::addColumn<int>("simulations");
    QTest::newRow("Mark, Mark") << "Mark"
                                << "Mark" << 1 << 0;
    QTest::newRow("Sync, Sync") << "Sync"
                                << "Sync" << 0 << 0;
    QTest::newRow("Sync, Mark") << "Sync"
                                << "Mark" << 1 << 0;
    QTest::newRow("Mark, Sync") << "Mark"
                                << "Sync" << 1 << 0;
    QTest::newRow("Simulate, Simulate") << "Simulate"
                                        << "Simulate" << 0 << 1;
}

// A second press while this design's own transfer is under way joins it:
// one transfer, one start, the file synced and the history cleared, and
// nothing said.
void tst_machinecyclehurry::secondPressJoinsTheTransfer()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, marks);
    QFETCH(int, simulations);
    // The machine answers each piece late, on purpose: the wait for its
    // answer stays well longer than that on a busy computer.
    LinkTimings timings = gPort->timings();
    timings.tcpReplyWaitMs = 15000;
    gPort->setTimings(timings);
    const QString name = QStringLiteral("Hurried");
    QVERIFY(writeDesign(name, plainDesign));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    QVERIFY(nudgeBlock(0));
    // Each piece answered late: the transfer is under way for a while.
    QVERIFY(emulator->control(QStringLiteral("delay 600")));
    emulator->forget();
    const int runsBefore = gPort->markingcount();

    QVERIFY(clickTool(window.get(), action(first)));
    QVERIFY(gPort->isSendingDesign());
    QTest::qWait(20);
    QVERIFY(gPort->isSendingDesign());
    QVERIFY(clickTool(window.get(), action(second)));

    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    if (marks + simulations > 0) {
        QVERIFY2(!emulator->take(marks ? QStringLiteral("CMD 88") : QStringLiteral("CMD 89")).isEmpty(),
                 qPrintable(boxes->seen.join(QLatin1Char('|'))));
        // The run's end, as the machine reported it.
        QTRY_VERIFY_WITH_TIMEOUT(gPort->markingcount() > runsBefore, testsupport::PatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(name), QStringLiteral("1"), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
    QTest::qWait(300);
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN ")).size(), 1);
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD 88")).size(), marks);
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD 89")).size(), simulations);
    QVERIFY(window->undoGroup()->isClean());
    QCOMPARE(window->undoGroup()->activeStack()->count(), 0);
    QVERIFY(window->canvasView()->currentdesign->IsDesignLoaded());
    QCOMPARE(machineDesign(), commonviewfunc().MaketheBytestoSend(window->canvasView()->currentdesign));
    QVERIFY2(boxes->seen.isEmpty(), qPrintable(boxes->seen.join(QLatin1Char('|'))));
    QVERIFY(!window->isMarkPending());
    QVERIFY(!window->isSimulatePending());
    // Held and clean: nothing to sync.
    QVERIFY(!ui()->actionSync->isEnabled());
}

// A clean design opened offline is not on the machine: once connected Sync
// is offered and sends it without marking.
void tst_machinecyclehurry::cleanDesignTheMachineLacksIsSynced()
{
    const QString name = QStringLiteral("Offline");
    QVERIFY(writeDesign(name, plainDesign));
    QVERIFY(showDesign(name));
    QVERIFY(window->undoGroup()->isClean());
    QVERIFY(connectMachine());
    QVERIFY(ui()->actionSync->isVisible());
    QVERIFY(ui()->actionSync->isEnabled());
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(name), QStringLiteral("1"), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!ui()->actionSync->isEnabled(), testsupport::PatienceMs);
    QTest::qWait(300);
    QVERIFY(!sawCommand(QStringLiteral("88")));
    QVERIFY(!sawCommand(QStringLiteral("89")));
    QVERIFY2(boxes->seen.isEmpty(), qPrintable(boxes->seen.join(QLatin1Char('|'))));

    // The transfer of the next one breaks off: Sync is offered again.
    QVERIFY(nudgeBlock(0));
    shortReplyWait();
    QVERIFY(emulator->control(QStringLiteral("noreplytopiece 1")));
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(ui()->actionSync->isEnabled() || !ui()->actionSync->isVisible(), testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(name), QStringLiteral("0"));
}

// The machine dies 300 ms after it said the run was complete, inside the
// pause after it: the user is told the run completed, the counters count
// as unknown, and after the machine is back the design's next transfer
// carries the machine's stepped counter.
void tst_machinecyclehurry::runCompletedThenMachineLost()
{
    LinkTimings timings = gPort->timings();
    timings.markingCompletePauseMs = 1000;
    gPort->setTimings(timings);
    const QString name = QStringLiteral("Serial");
    QVERIFY(writeDesign(name, serialDesign));
    QVERIFY(showDesign(name));
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QVERIFY(connectMachine());
    QVERIFY(emulator->control(QStringLiteral("dieaftercomplete 300")));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    // The machine marked 7 and stepped to 8, then died.
    QVERIFY(!emulator->take(QStringLiteral("DYING")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->initialised(), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("marking run completed")), testsupport::PatienceMs);
    QVERIFY2(!boxes->sawContaining(QStringLiteral("No counter was stepped")), qPrintable(boxes->seen.join('|')));
    QVERIFY(!window->isLockedForMarking());
    QVERIFY(window->areCountersUnknown());
    QCOMPARE(storedCounter(name), 7);

    QVERIFY(restartMachine());
    QVERIFY(connectMachine());
    emulator->forget();
    // Opened again while connected: its counter is read before it goes.
    QVERIFY(showDesign(name));
    QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending() && !window->areCountersUnknown(), testsupport::PatienceMs);
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    // Sent once, after the counter was read, and marked as sent.
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN ")).size(), 1);
    QCOMPARE(heldCounter(machineDesign()), 8);
}

void tst_machinecyclehurry::shortCounterAnswerIsReported_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("two bytes of four") << 2;
    QTest::newRow("no bytes") << 0;
}

// The counters come back short after a run: the user is told, nothing of
// the answer is taken, and the counters stay unknown, so they are asked
// again before the design goes.
void tst_machinecyclehurry::shortCounterAnswerIsReported()
{
    QFETCH(int, bytes);
    const QString name = QStringLiteral("Serial");
    QVERIFY(writeDesign(name, serialDesign));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    QVERIFY(emulator->control(QStringLiteral("shortcounter %1").arg(bytes)));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("counters arrived incomplete")),
                             testsupport::PatienceMs);
    QVERIFY(window->areCountersUnknown());
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QCOMPARE(storedCounter(name), 7);

    // An edit: the design goes again, after its counters are read whole.
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
    QVERIFY(nudgeBlock(0));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QCOMPARE(heldCounter(machineDesign()), 8);
    QTRY_VERIFY(!window->areCountersUnknown());
}

void tst_machinecyclehurry::quietMachineLetsTheUserOut_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("the offer taken") << false;
    QTest::newRow("the window closed") << true;
}

// A machine that stops while it marks: after the short quiet time the user
// is offered a way out; taking it (or closing the window and saying yes)
// unlocks, disconnects and leaves the counters unknown.
void tst_machinecyclehurry::quietMachineLetsTheUserOut()
{
    QFETCH(bool, byClosing);
    LinkTimings timings = gPort->timings();
    timings.markingQuietMs = 1000;
    gPort->setTimings(timings);
    QCOMPARE(gPort->timings().markingSilenceMs, LinkTimings().markingSilenceMs);
    const QString name = QStringLiteral("Stopped");
    QVERIFY(markAndHold(name));
    QVERIFY(!ui()->menuBar->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(quietBox() != nullptr, testsupport::PatienceMs);
    QVERIFY(quietBox()->text().contains(QStringLiteral("no word for 1 seconds")));
    // A screen reader says what the box is about, not the program's name.
    QCOMPARE(quietBox()->accessibleName(), QStringLiteral("The machine has sent no word for 1 seconds while marking."));
    QVERIFY(window->isLockedForMarking());

    if (byClosing) {
        boxes->answers << QStringLiteral("Yes") << QStringLiteral("OK") << QStringLiteral("Yes");
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    } else {
        QPushButton* out = nullptr;
        for (QAbstractButton* button : quietBox()->buttons()) {
            if (button->text() == QLatin1String("Stop waiting and disconnect"))
                out = qobject_cast<QPushButton*>(button);
        }
        QVERIFY(out);
        QTest::mouseClick(out, Qt::LeftButton);
        QVERIFY(ui()->menuBar->isEnabled());
        QVERIFY(ui()->toolBar->isEnabled());
    }
    QVERIFY(!window->isLockedForMarking());
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->initialised(), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("You stopped waiting for the machine")),
                             testsupport::PatienceMs);
    QVERIFY(window->areCountersUnknown());
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), name);
    QCOMPARE(storedCounter(name), 7);
    QTRY_VERIFY(quietBox() == nullptr);
}

void tst_machinecyclehurry::unheardRunEndLeavesCountersUnknown_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("edited");
    QTest::newRow("silent past the bound, design edited") << "silent" << true;
    QTest::newRow("silent past the bound, design unchanged") << "silent" << false;
    QTest::newRow("link lost while marking") << "drop" << false;
}

// The machine marks 7, steps its counter to 8 and is heard of no more: the
// window stops waiting without the machine's word on the run. Its counters
// count as unknown and the next Mark reads them before anything goes, so 8
// is marked next and 7 never twice.
void tst_machinecyclehurry::unheardRunEndLeavesCountersUnknown()
{
    QFETCH(QString, end);
    QFETCH(bool, edited);
    LinkTimings timings = gPort->timings();
    timings.markingSilenceMs = 1500;
    gPort->setTimings(timings);
    const QString name = QStringLiteral("Serial");
    QVERIFY(markAndHold(name));
    QCOMPARE(heldCounter(machineDesign()), 7);
    // It marked 7 and stepped its counter; the report of it never comes.
    QVERIFY(emulator->control(QStringLiteral("counters 08000000")));
    if (end == QLatin1String("drop"))
        QVERIFY(emulator->control(QStringLiteral("drop")));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), name);
    QVERIFY(window->areCountersUnknown());
    QTRY_VERIFY(boxes->sawContaining(
        QStringLiteral("The machine may have stepped its counters; they will be read before the next marking.")));
    QVERIFY2(!boxes->sawContaining(QStringLiteral("No counter was stepped")), qPrintable(boxes->seen.join('|')));
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QCOMPARE(storedCounter(name), 7);

    QVERIFY(emulator->control(QStringLiteral("markhold 0")));
    if (!gPort->initialised())
        QVERIFY(connectMachine());
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
    if (edited)
        QVERIFY(nudgeBlock(0));
    emulator->forget();
    const int runsBefore = gPort->markingcount();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY2(!emulator->take(QStringLiteral("CMD 88")).isEmpty(), qPrintable(boxes->seen.join('|')));
    // The counter was read before anything went to the machine.
    const QStringList said = emulator->linesStartingWith(QString());
    const auto first = [&said](const QString& prefix) {
        for (int i = 0; i < said.size(); ++i) {
            if (said.at(i).startsWith(prefix))
                return i;
        }
        return int(said.size());
    };
    QVERIFY2(first(QStringLiteral("CMD 90")) < first(QStringLiteral("PIECE")), qPrintable(said.join('|')));
    QVERIFY2(first(QStringLiteral("CMD 90")) < first(QStringLiteral("CMD 88")), qPrintable(said.join('|')));
    QCOMPARE(heldCounter(machineDesign()), 8);
    // The run's end, as the machine reported it: its counter is read back.
    QTRY_VERIFY_WITH_TIMEOUT(gPort->markingcount() > runsBefore, testsupport::PatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(textAt(0)->CurrentValue(), 9, testsupport::PatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(storedCounter(name), 9, testsupport::PatienceMs);
    QVERIFY(!window->areCountersUnknown());
}

void tst_machinecyclehurry::unaskedCountersChangeNothing_data()
{
    QTest::addColumn<bool>("afterFailedRead");
    QTest::newRow("design opened offline, then connected") << false;
    QTest::newRow("after the read after marking was given up") << true;
}

// Counters the machine sends when nobody asked, or after the question was
// given up, may be any design's: the design on show and its file keep
// their counters.
void tst_machinecyclehurry::unaskedCountersChangeNothing()
{
    QFETCH(bool, afterFailedRead);
    const QString name = QStringLiteral("Serial");
    if (afterFailedRead) {
        QVERIFY(markAndHold(name));
        // The design is on the machine: a short bound for the answer.
        LinkTimings timings = gPort->timings();
        timings.commandWatchdogMs = 1000;
        gPort->setTimings(timings);
        QVERIFY(emulator->control(QStringLiteral("truncate 90")));
        emulator->forget();
        QVERIFY(emulator->control(QStringLiteral("push complete")));
        QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("The machine's counters could not be read")),
                                 testsupport::PatienceMs);
        QVERIFY(window->areCountersUnknown());
        boxes->seen.clear();
    } else {
        QVERIFY(writeDesign(name, serialDesign));
        QVERIFY(showDesign(name));
        QVERIFY(connectMachine());
    }
    QFile file(gDesignsFolder + name + QStringLiteral(".sim"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    QSignalSpy arrived(gPort, &PortMasterAllPorts::CounterBytesReceived);
    QVERIFY(emulator->control(QStringLiteral("counters 01000000")));
    QVERIFY(emulator->control(QStringLiteral("push counter")));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, testsupport::PatienceMs);
    QCOMPARE(arrived.at(0).at(0).toByteArray(), QByteArray::fromHex("01000000"));
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    QCOMPARE(window->areCountersUnknown(), afterFailedRead);
    QVERIFY2(boxes->seen.isEmpty(), qPrintable(boxes->seen.join('|')));
}

// The counters asked for after a run come once another design has taken
// the canvas: they are the run's design's, and the design on show keeps
// its own.
void tst_machinecyclehurry::answerForAnotherDesignIsDropped()
{
    QVERIFY(writeDesign(QStringLiteral("Other"), serialDesign));
    QVERIFY(markAndHold(QStringLiteral("Serial")));
    // The answer's first half comes; the question stays open.
    QVERIFY(emulator->control(QStringLiteral("truncate 90")));
    emulator->forget();
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QVERIFY(showDesign(QStringLiteral("Other")));
    QCOMPARE(textAt(0)->CurrentValue(), 7);

    QSignalSpy arrived(gPort, &PortMasterAllPorts::CounterBytesReceived);
    QVERIFY(emulator->control(QStringLiteral("counters 01000000")));
    QVERIFY(emulator->control(QStringLiteral("push counter")));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, testsupport::PatienceMs);
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), QStringLiteral("Other"));
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QCOMPARE(storedCounter(QStringLiteral("Other")), 7);
    QVERIFY(!window->areCountersUnknown());
}

QTEST_MAIN(tst_machinecyclehurry)
#include "tst_machinecyclehurry.moc"
