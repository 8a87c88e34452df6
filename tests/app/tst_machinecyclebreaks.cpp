// The machine cycle when it breaks off or is refused: a dropped or silent
// link, a busy machine, the emergency stop and a lost link while marking,
// the interface lock, the barcode job, the name of a new design and the
// question after it could not be saved, a link lost while Sync asks, axis
// faults.
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "designonshow.h"
#include "machinecyclefixture.h"
#include "patience.h"

using namespace machinecycle;

// QtTest runs each slot with its _data twin once per row, and init and cleanup run around every
// row. The tests press tools in the real window, turn knobs on or push reports from the emulated
// machine, and then compare four things: the boxes shown, the lines the machine received, the
// state of gPort and the window, and the design file on disk.
class tst_machinecyclebreaks : public QObject, public MachineCycleFixture
{
    Q_OBJECT

private slots:
    // A QVERIFY that fails here makes QtTest pass over the test body, so no test starts on a
    // half-built fixture.
    void init() { QVERIFY(startMachine()); }
    // Runs even when a body left early through a failed check or QSKIP, so the teardown belongs
    // here and not at the end of the tests.
    void cleanup() { stopMachine(); }

    void brokenCycles_data();
    void brokenCycles();
    void brokenSendsAreSettledOnce_data();
    void brokenSendsAreSettledOnce();
    void resyncClaimsNothingUntilConfirmed();
    void markingStopsUnlockAndStepNothing_data();
    void markingStopsUnlockAndStepNothing();
    void lockedWhileMarking();
    void barcodeJobOncePerMarking();
    void untitledDesignIsNamedFirst_data();
    void untitledDesignIsNamedFirst();
    void takenNameIsReplacedOnlyOnYes_data();
    void takenNameIsReplacedOnlyOnYes();
    void untitledSyncQuestion_data();
    void untitledSyncQuestion();
    void linkLostWhileSyncAsks_data();
    void linkLostWhileSyncAsks();
    void axisFaults();
};

// The knob goes to the emulator word for word, except "busy", which is no emulator knob and is
// staged by the test itself. An empty "said" means the row makes no claim about boxes.
void tst_machinecyclebreaks::brokenCycles_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("said");
    QTest::newRow("link dropped after the first piece") << "dropafterpieces 1"
                                                        << "";
    QTest::newRow("machine silent") << "silent 1"
                                    << "";
    QTest::newRow("machine busy with a command") << "busy"
                                                 << "busy with another command";
}

void tst_machinecyclebreaks::brokenCycles()
{
    QFETCH(QString, knob);
    QFETCH(QString, said);
    // Three pieces' worth of design.
    QVERIFY(writeDesign(QStringLiteral("Broken"), [](designobj& d) {
        // The design has to need more than one piece, or the link that drops after the first piece
        // would drop after a finished send.
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("KLMNOPQRST"), QPointF(50, 300), 6);
    }));
    QVERIFY(showDesign(QStringLiteral("Broken")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    // An edit not yet on the machine.
    QVERIFY(nudgeBlock(0));
    // Connecting already exchanged lines with the machine. The checks below are about the press
    // only, so the record starts afresh here.
    emulator->forget();

    if (knob == QLatin1String("busy")) {
        // The pause the machine needs after a run holds the writer. (A
        // press during this design's own transfer joins it instead: see
        // tst_machinecyclehurry.)
        LinkTimings timings = gPort->timings();
        // Three seconds is long enough for the press below to fall inside the pause. The timings
        // are read, changed in one field and set back, so the other waits keep their values.
        timings.markingCompletePauseMs = 3000;
        gPort->setTimings(timings);
        QVERIFY(emulator->control(QStringLiteral("push complete")));
        // The press must wait until the port really is paused. Pressed earlier, it could slip out
        // before the pause and the row would test an ordinary send.
        QTRY_VERIFY_WITH_TIMEOUT(gPort->isPaused(), testsupport::PatienceMs);
    } else {
        // The knob text carries its argument, "silent 1", so the match is on the beginning. With
        // no reply coming, the send ends only when the reply wait runs out.
        if (knob.startsWith(QLatin1String("silent")))
            shortReplyWait();
        QVERIFY(emulator->control(knob));
    }
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    // However it ends, the press is forgotten and the file claims nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMarkPending(), testsupport::PatienceMs);
    // Forgetting the press and ending the transfer are separate events. The file's mark is read
    // only after both, so it is the settled value and not one from the middle of a send.
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), testsupport::PatienceMs);
    if (!said.isEmpty())
        QVERIFY2(boxes->sawContaining(said), qPrintable(boxes->seen.join('|')));
    // The stored mark is "0" while the machine's copy is unconfirmed and becomes "1" on
    // confirmation, as the second half of this test shows.
    QCOMPARE(storedSyncMark(QStringLiteral("Broken")), QStringLiteral("0"));
    QVERIFY(!window->isLockedForMarking());

    // A later sync that the machine confirms starts nothing.
    QVERIFY(emulator->control(QStringLiteral("silent 0")));
    // The knobs go back before the second half, since a machine that stays silent could never
    // confirm the sync there.
    QVERIFY(emulator->control(QStringLiteral("delay 0")));
    // A command still waiting for its reply would get in the way of the sync, so the port has to
    // be idle first.
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
    // Some breaks take the link with them and others leave it up, so the test connects again only
    // where it is needed.
    if (!gPort->initialised())
        QVERIFY(connectMachine());
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Broken")), QStringLiteral("1"), testsupport::PatienceMs);
    // Something that must not happen can only be given time to happen. Command 88 is what a Mark
    // press leads to after its design is sent, so seeing it here would mean the broken press had
    // been kept and carried out late.
    QTest::qWait(300);
    QVERIFY(!sawCommand(QStringLiteral("88")));
}

// Each row ends in Failed. The end is still a column, so a row with another outcome can be added
// without touching the body.
void tst_machinecyclebreaks::brokenSendsAreSettledOnce_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<DesignSend::End>("end");
    QTest::newRow("link dropped after the first piece") << "dropafterpieces 1" << DesignSend::End::Failed;
    QTest::newRow("machine silent") << "silent 1" << DesignSend::End::Failed;
    QTest::newRow("machine busy with a command") << "busy" << DesignSend::End::Failed;
}

// However a send breaks off, the design on show settles it once, by how it
// ended, and nothing stays under way; the next send is settled by the
// machine's confirmation.
void tst_machinecyclebreaks::brokenSendsAreSettledOnce()
{
    QFETCH(QString, knob);
    QFETCH(DesignSend::End, end);
    QVERIFY(writeDesign(QStringLiteral("Settled"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("KLMNOPQRST"), QPointF(50, 300), 6);
    }));
    QVERIFY(showDesign(QStringLiteral("Settled")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(nudgeBlock(0));
    DesignOnShow* shown = window->designOnShow();
    // The spy has to exist before the press, or a send refused at once could settle unseen. Its
    // recorded arguments are read by position: 1 is the origin and 2 is how the send ended.
    QSignalSpy settled(shown, &DesignOnShow::sendSettled);
    emulator->forget();
    if (knob == QLatin1String("busy")) {
        LinkTimings timings = gPort->timings();
        // The same staging as in brokenCycles: a completed run with a three second pause after it
        // keeps the port occupied while Mark is pressed.
        timings.markingCompletePauseMs = 3000;
        gPort->setTimings(timings);
        QVERIFY(emulator->control(QStringLiteral("push complete")));
        QTRY_VERIFY_WITH_TIMEOUT(gPort->isPaused(), testsupport::PatienceMs);
    } else {
        if (knob.startsWith(QLatin1String("silent")))
            shortReplyWait();
        QVERIFY(emulator->control(knob));
    }
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty(), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), testsupport::PatienceMs);
    // The exact count is taken after the transfer is over, not at the first signal, so a second
    // settling on the way down would show as 2.
    QCOMPARE(settled.count(), 1);
    // Mark was pressed, yet the origin is Sync: the transfer that Mark needs first goes out as a
    // sync.
    QCOMPARE(settled.at(0).at(1).value<DesignSend::Origin>(), DesignSend::Origin::Sync);
    QCOMPARE(settled.at(0).at(2).value<DesignSend::End>(), end);
    QVERIFY(!shown->sendUnderWay());
    QVERIFY(!window->isMarkPending());

    QVERIFY(emulator->control(QStringLiteral("silent 0")));
    // The busy row may still be inside its three second pause, so the wait covers the pause as
    // well as an outstanding command.
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending() && !gPort->isPaused(), testsupport::PatienceMs);
    if (!gPort->initialised())
        QVERIFY(connectMachine());
    // Reconnecting must not settle the old send a second time, so the count is still 1 before the
    // next press.
    QCOMPARE(settled.count(), 1);
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    // The new send adds one entry, at index 1. The failed one stays at index 0.
    QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 2, testsupport::PatienceMs);
    QCOMPARE(settled.at(1).at(2).value<DesignSend::End>(), DesignSend::End::Confirmed);
    QVERIFY(!shown->sendUnderWay());
}

// A design synced before and sent again: while the new transfer runs, and
// after it broke off, the file does not say the machine holds it.
void tst_machinecyclebreaks::resyncClaimsNothingUntilConfirmed()
{
    QVERIFY(writeDesign(QStringLiteral("Again"), [](designobj& d) {
        // Makes the file start out as one the machine already holds. Without it the mark would be
        // "0" from the beginning and the checks below would prove nothing.
        d.SetLoadedDesign(true);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
    }));
    QCOMPARE(storedSyncMark(QStringLiteral("Again")), QStringLiteral("1"));
    QVERIFY(showDesign(QStringLiteral("Again")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    shortReplyWait();
    // One piece stays unanswered, which holds the transfer open long enough to look at the file in
    // the middle of it.
    QVERIFY(emulator->control(QStringLiteral("noreplytopiece 1")));
    emulator->forget();
    QVERIFY(nudgeBlock(0));
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    // This line shows that the transfer has reached the unanswered piece, so the next check reads
    // the file while the send is still under way.
    QVERIFY(!emulator->take(QStringLiteral("NOREPLY")).isEmpty());
    QCOMPARE(storedSyncMark(QStringLiteral("Again")), QStringLiteral("0"));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), testsupport::PatienceMs);
    // The same value is checked again after the break, because the failure path must not put the
    // old "1" back.
    QCOMPARE(storedSyncMark(QStringLiteral("Again")), QStringLiteral("0"));
    // The design in memory has to agree with its file, since a design that still counted as loaded
    // would let Mark skip the send.
    QVERIFY(!window->canvasView()->currentdesign->IsDesignLoaded());
    // So Mark sends the design first (the link went with the transfer).
    if (!gPort->initialised())
        QVERIFY(connectMachine());
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    // Command 88 starts the marking only once the design has gone over. The knob is not turned
    // back, so the test relies on it sparing this second send.
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Again")), QStringLiteral("1"), testsupport::PatienceMs);
    // No report is pushed here: the emulator ends a marking started by command 88 on its own, and
    // that end unlocks the window.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
}

// The first column is handed to the emulator unchanged. The second is a part of the message, so
// the rest of its wording may change freely.
void tst_machinecyclebreaks::markingStopsUnlockAndStepNothing_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("said");
    QTest::newRow("emergency stop") << "push estop"
                                    << "emergency stop";
    QTest::newRow("link lost") << "drop"
                               << "link to the machine was lost";
}

void tst_machinecyclebreaks::markingStopsUnlockAndStepNothing()
{
    QFETCH(QString, stop);
    QFETCH(QString, said);
    QVERIFY(writeDesign(QStringLiteral("Stopped"), [](designobj& d) {
        // Both blocks carry a counter. A finished marking would step it, so the value 7 that the
        // checks below expect shows whether the broken run was taken for a finished one.
        addText(d, QrCode, QStringLiteral("QR Barcode"), QStringLiteral("S@C@"), QPointF(300, 300), 10);
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(50, 500), 5);
    }));
    QVERIFY(showDesign(QStringLiteral("Stopped")));
    QVERIFY(connectMachine());
    emulator->forget();
    // Started from the machine's own switch.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), testsupport::PatienceMs);

    QVERIFY(emulator->control(stop));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QTRY_VERIFY(boxes->sawContaining(said));
    QVERIFY(ui()->toolBar->isEnabled());
    QVERIFY(ui()->drawtoobar->isEnabled());
    QVERIFY(ui()->menuBar->isEnabled());
    QVERIFY(!window->isMarkPending());
    QVERIFY(!window->isSimulatePending());
    // With no mark, simulation or sync left waiting, a later connection has nothing to carry out
    // by itself.
    QVERIFY(!window->isSyncOwed());
    // A lost link takes the clean design off the canvas; the file keeps
    // its counter where it was either way.
    if (textAt(0))
        QCOMPARE(textAt(0)->CurrentValue(), 7);
    {
        // The file is read into a separate design, so the check sees what is on disk and not what
        // the canvas remembers.
        designobj stored;
        stored.SetDesignDefaults();
        readallxml reader;
        QVERIFY(reader.readdesignxml(gDesignsFolder + QStringLiteral("Stopped.sim"), &stored, nullptr, true));
        // QList::value gives null for an empty list and qobject_cast passes null on, so the one
        // check below covers a missing block as well as one of the wrong kind.
        auto* text = qobject_cast<textpathitem*>(stored.blocks().value(0));
        QVERIFY(text);
        // The number is copied before the blocks are deleted, because text dangles afterwards.
        // Comparing last also means a mismatch does not return before the blocks are freed.
        const int value = text->CurrentValue();
        qDeleteAll(stored.blocks());
        QCOMPARE(value, 7);
    }
    QTest::qWait(200);
    QVERIFY(!sawCommand(QStringLiteral("90")));
}

void tst_machinecyclebreaks::lockedWhileMarking()
{
    QVERIFY(writeDesign(QStringLiteral("Held"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("HELD"), QPointF(50, 300), 5);
    }));
    QVERIFY(showDesign(QStringLiteral("Held")));
    QVERIFY(connectMachine());
    // The machine starts from its own switch.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY(window->isLockedForMarking());
    // Cleared only after the lock is seen, so whatever was exchanged while connecting does not
    // count against the presses below.
    emulator->forget();
    // Sync and Mark cannot be reached while the machine marks.
    QVERIFY(!clickTool(window.get(), ui()->actionSync));
    // clickTool returning false is the expected result: the tool could not be pressed.
    QVERIFY(!clickTool(window.get(), ui()->actionMark_Design));
    QTest::qWait(200);
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    // Both kinds of line are checked, since a press that got through could send design pieces or a
    // bare command.
    QVERIFY(emulator->linesStartingWith(QStringLiteral("CMD")).isEmpty());
    // A repeated progress report changes nothing; the end unlocks.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
    // A marking that runs and ends normally at the machine is no reason to interrupt the user with
    // a box.
    QVERIFY(boxes->seen.isEmpty());
}

void tst_machinecyclebreaks::barcodeJobOncePerMarking()
{
    const QString fifo = QDir(gDesignsFolder).filePath(QStringLiteral("printer.fifo"));
    // mkfifo fails if the path already exists, so the designs folder must not hold a FIFO from an
    // earlier run.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The variable points the printer location LPT1, set on the block below, at the FIFO, so the
    // label can be read back here.
    qputenv("BRIVOLTE_PRINTER_DEVICE_LPT1", QFile::encodeName(fifo));
    QFile prn(gDesignsFolder + QStringLiteral("label.prn"));
    QVERIFY(prn.open(QIODevice::WriteOnly));
    prn.write("^XA^FDSERIAL^FS^XZ\n");
    prn.close();
    QVERIFY(writeDesign(QStringLiteral("Labelled"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("ABC"), QPointF(50, 300), 5);
        auto* printer = new nongraphicentity;
        printer->SetTypeofBlock(CommonFunctions::BarPrinter);
        printer->SetPRNFileName(QStringLiteral("label.prn"));
        // Ties the word SERIAL in the label file to the text of the first block. That block says
        // ABC, so ^FDSERIAL is printed as ^FDABC.
        printer->SetBarCombination(QStringLiteral("SERIAL:1;"));
        printer->SetPrinterLocation(QStringLiteral("LPT1"));
        d.AddBlocktoList(printer);
    }));
    QVERIFY(showDesign(QStringLiteral("Labelled")));
    QVERIFY(connectMachine());

    // The printer: a reader on the FIFO.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    // With O_NONBLOCK the reading end opens although nobody writes yet. It has to be open before
    // the marking, because a FIFO without a reader stands for a printer that is not listening.
    QVERIFY(reader >= 0);
    QByteArray printed;
    // Reads until nothing is left: read gives 0 when no writer has the FIFO open and -1 when one
    // has but the FIFO is empty, so the loop cannot hang. Draining after the marking is enough, as
    // the short label fits in the FIFO's buffer.
    const auto drain = [&] {
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(reader, chunk, sizeof chunk)) > 0)
            printed.append(chunk, int(n));
    };
    // Started from the machine's own switch, which repeats its report.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), testsupport::PatienceMs);
    // Together with the first push the machine has now reported progress three times for one
    // marking.
    QVERIFY(emulator->control(QStringLiteral("push progress progress")));
    QTest::qWait(200);
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
    drain();
    // The whole output is compared, so a label printed again on a repeated report would show up as
    // extra bytes.
    QCOMPARE(printed, QByteArray("^XA^FDABC^FS^XZ\n"));
    QVERIFY(boxes->seen.isEmpty());

    // No printer listening: the failure is said, the marking goes on.
    ::close(reader);
    // A new marking after the completed one, so the label is due again and its failure can be
    // seen.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("barcode label was not printed")),
                             testsupport::PatienceMs);
    QVERIFY(window->isLockedForMarking());
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
    // The failure is said once, and neither the running marking nor its end adds another box.
    QCOMPARE(boxes->seen.size(), 1);
    // The environment is shared by the whole process, so the setting is removed before the tests
    // that follow.
    qunsetenv("BRIVOLTE_PRINTER_DEVICE_LPT1");
}

// A row has either a savedAs or a refusal. The first row also shows that spaces around the name
// are dropped, and the last that the reserved name is matched whatever its case.
void tst_machinecyclebreaks::untitledDesignIsNamedFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a plain name") << "  Fresh plate "
                                  << "Fresh plate"
                                  << "";
    QTest::newRow("a path") << "../x"
                            << ""
                            << "A design name cannot hold";
    QTest::newRow("the new designs' name") << "untitled"
                                           << ""
                                           << "\"Untitled\" is the name of new designs";
}

// A new design is named before it goes to the machine; a name that cannot
// be a design file is refused and nothing is written or sent.
void tst_machinecyclebreaks::untitledDesignIsNamedFirst()
{
    QFETCH(QString, typed);
    QFETCH(QString, savedAs);
    QFETCH(QString, refusal);
    QVERIFY(connectMachine());
    QVERIFY(placePoint());
    designobj* design = window->canvasView()->currentdesign;
    QCOMPARE(design->DesignName(), QStringLiteral("Untitled"));
    // entryList sorts by name, so the two listings can be compared directly and a file added or
    // removed makes them differ.
    const QStringList before = QDir(gDesignsFolder).entryList(QDir::Files);
    emulator->forget();
    // Answers are used in the order the boxes open. The first is typed into the name box; a
    // refused name needs two more, OK for the refusal and No for the question that follows it.
    boxes->answers << QStringLiteral("type:") + typed;
    if (!refusal.isEmpty())
        boxes->answers << QStringLiteral("OK") << QStringLiteral("No");
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_VERIFY(!boxes->seen.isEmpty());
    QVERIFY(boxes->seen.at(0).contains(QStringLiteral("Save New Design As...")));
    if (!refusal.isEmpty()) {
        QTRY_COMPARE(boxes->seen.size(), 3);
        QVERIFY2(boxes->seen.at(1).contains(refusal), qPrintable(boxes->seen.at(1)));
        QVERIFY(boxes->seen.at(2).startsWith(QStringLiteral("The new design could not be synced")));
        // Gives a transfer started by mistake time to appear before its absence is checked.
        QTest::qWait(200);
        QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
        QCOMPARE(QDir(gDesignsFolder).entryList(QDir::Files), before);
        QCOMPARE(design->DesignName(), QStringLiteral("Untitled"));
        return;
    }
    if (!QFile::exists(gDesignsFolder + savedAs + QStringLiteral(".sim")))
        QSKIP("This build writes no design files yet");
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QCOMPARE(design->DesignName(), savedAs);
    // The scene keeps the name in a member of its own, so it has to follow the design when that is
    // renamed.
    QCOMPARE(window->canvasView()->mainscene->designname, savedAs);
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(savedAs), QStringLiteral("1"), testsupport::PatienceMs);
    // The first piece, decoded from hex, holds the name in 40 bytes from offset 3. "Fresh plate"
    // fills 11 of them and trimmed removes the blank padding. If no piece came, value(0) is empty
    // and the comparison fails without a crash.
    QCOMPARE(fromHexLine(emulator->linesStartingWith(QStringLiteral("PIECE")).value(0)).mid(3, 40).trimmed(),
             savedAs.toLatin1());
}

void tst_machinecyclebreaks::takenNameIsReplacedOnlyOnYes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("yes") << "Yes";
    QTest::newRow("no") << "No";
}

// A new design given the name of a design file already there: the file is
// replaced, and the design sent, only when the user says so.
void tst_machinecyclebreaks::takenNameIsReplacedOnlyOnYes()
{
    QFETCH(QString, answer);
    QVERIFY(writeDesign(QStringLiteral("Taken"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("OLD"), QPointF(50, 300), 5);
    }));
    QFile file(gDesignsFolder + QStringLiteral("Taken.sim"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are kept so that the No row can show the file is untouched, not merely still
    // there.
    const QByteArray old = file.readAll();
    file.close();
    QVERIFY(connectMachine());
    QVERIFY(placePoint());
    emulator->forget();
    // The third answer is for the question that comes after a No. In the Yes row only two boxes
    // open and it stays unused.
    boxes->answers << QStringLiteral("type:Taken") << answer << QStringLiteral("No");
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    // At least two, not exactly two, because the No row may already have gone on to its third box.
    QTRY_VERIFY(boxes->seen.size() >= 2);
    QVERIFY(boxes->seen.at(1).contains(QStringLiteral("already exists")));
    if (answer == QLatin1String("Yes")) {
        QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
        // The mark in Taken.sim now speaks for the new design, which has taken both the file and
        // the name.
        QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Taken")), QStringLiteral("1"),
                                  testsupport::PatienceMs);
        QCOMPARE(window->canvasView()->currentdesign->DesignName(), QStringLiteral("Taken"));
        return;
    }
    QTRY_COMPARE(boxes->seen.size(), 3);
    QVERIFY(boxes->seen.at(2).startsWith(QStringLiteral("The new design could not be synced")));
    QTest::qWait(200);
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Refusing the overwrite must leave the old file the same byte for byte.
    QCOMPARE(file.readAll(), old);
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), QStringLiteral("Untitled"));
}

// Only a clear Yes goes on to the machine. Closing the box without choosing counts the same as No
// or Cancel.
void tst_machinecyclebreaks::untitledSyncQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("readsMachine");
    QTest::newRow("yes") << "Yes" << true;
    QTest::newRow("no") << "No" << false;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("closed") << "<close>" << false;
}

void tst_machinecyclebreaks::untitledSyncQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, readsMachine);
    QVERIFY(connectMachine());
    QVERIFY(placePoint());
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), QStringLiteral("Untitled"));
    emulator->forget();
    // The name box is cancelled; then the question.
    boxes->answers << QStringLiteral("Cancel") << answer;
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_COMPARE(boxes->seen.size(), 2);
    QVERIFY(boxes->seen.at(0).contains(QStringLiteral("Save New Design As...")));
    QVERIFY(boxes->seen.at(1).startsWith(QStringLiteral("The new design could not be synced")));
    // A Yes is followed by command 8f; the other rows wait a moment and check that it stays away.
    if (readsMachine)
        QVERIFY(!emulator->take(QStringLiteral("CMD 8f")).isEmpty());
    else {
        QTest::qWait(300);
        QVERIFY(!sawCommand(QStringLiteral("8f")));
    }
    // Whatever the answer, the unnamed design itself is never sent and keeps its name.
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), QStringLiteral("Untitled"));
}

// lostDuring counts boxes from 0. In "taken name replaced" box 0 asks for the name and box 1
// whether to overwrite, so 1 drops the link during the overwrite question. discardAsked is true
// only where that question is already open when the link goes.
void tst_machinecyclebreaks::linkLostWhileSyncAsks_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("lostDuring");
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<bool>("discardAsked");
    using L = QStringList;
    QTest::newRow("name given") << L { "type:Fresh" } << 0 << "Fresh" << false;
    QTest::newRow("taken name replaced") << L { "type:Taken", "Yes" } << 1 << "Taken" << false;
    QTest::newRow("taken name kept") << L { "type:Taken", "No" } << 1 << "" << false;
    QTest::newRow("name cancelled") << L { "Cancel" } << 0 << "" << false;
    QTest::newRow("discard question answered Yes") << L { "Cancel", "Yes" } << 1 << "" << true;
}

// The link goes while Sync's name, overwrite or discard question is open:
// whatever the answer, the user is told that the machine is not connected,
// and asked nothing about a machine that is gone.
void tst_machinecyclebreaks::linkLostWhileSyncAsks()
{
    QFETCH(QStringList, answers);
    QFETCH(int, lostDuring);
    QFETCH(QString, savedAs);
    QFETCH(bool, discardAsked);
    QVERIFY(writeDesign(QStringLiteral("Taken"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("OLD"), QPointF(50, 300), 5);
    }));
    QVERIFY(connectMachine());
    QVERIFY(placePoint());
    emulator->forget();
    boxes->answers = answers;
    // A failed QVERIFY in here is recorded but leaves only the lambda, so the test body still runs
    // on.
    boxes->whileOpen.insert(lostDuring, [this] {
        QVERIFY(emulator->control(QStringLiteral("drop")));
        // The port must have noticed the loss while the box is still open. Otherwise Sync could go
        // on with a link that only seems alive, which is another case.
        QVERIFY(QTest::qWaitFor([] { return !gPort->initialised(); }, testsupport::PatienceMs));
    });
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("The design was not sent: the machine is not "
                                                                 "connected.")),
                             testsupport::PatienceMs);
    // A lost link must not be reported as a busy machine, which would tell the user to wait for
    // something that will not come.
    QVERIFY2(!boxes->sawContaining(QStringLiteral("busy")), qPrintable(boxes->seen.join('|')));
    // Compared both ways: the question must be seen in the last row and must not open in the
    // others. With "name cancelled" the link is gone before the question would be due.
    QCOMPARE(boxes->sawContaining(QStringLiteral("could not be synced")), discardAsked);
    QTest::qWait(200);
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    // This holds for the last row too, where Yes was chosen after the link had gone.
    QVERIFY(!sawCommand(QStringLiteral("8f")));
    designobj* design = window->canvasView()->currentdesign;
    // Losing the link stops the sending but not the saving: a name that was accepted stays with
    // the design, and its file is written.
    QCOMPARE(design->DesignName(), savedAs.isEmpty() ? QStringLiteral("Untitled") : savedAs);
    if (!savedAs.isEmpty())
        QVERIFY(QFile::exists(gDesignsFolder + savedAs + QStringLiteral(".sim")));
    QVERIFY(!window->isMarkPending());
}

void tst_machinecyclebreaks::axisFaults()
{
    // No design is written or opened, so the faults reach an idle window with nothing being marked
    // or sent.
    window = shownWindow();
    QVERIFY(window);
    QVERIFY(connectMachine());
    // The word is "fault" followed by the axis letter y, as faultx is for the other axis.
    QVERIFY(emulator->control(QStringLiteral("push faulty")));
    QTRY_VERIFY(boxes->sawContaining(QStringLiteral("Y Axis Driver")));
    QVERIFY(emulator->control(QStringLiteral("push faultx")));
    // The box list still holds the first fault, so the check looks for the axis by name and not
    // just for a box.
    QTRY_VERIFY(boxes->sawContaining(QStringLiteral("X Axis Driver")));
}

// Supplies main for this one class. The moc file is included because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(tst_machinecyclebreaks)
#include "tst_machinecyclebreaks.moc"
