// Sync, Mark and Simulate from the real window against the machine
// emulator over loopback: what reaches the machine and what the design file
// says and when, the progress form, the counters stepped after marking, and
// the machine's own picture of what it struck.
#include <QtTest>

#include "designonshow.h"
#include "machinecyclefixture.h"
#include "patience.h"

using namespace machinecycle;

class tst_machinecycle : public QObject, public MachineCycleFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(startMachine()); }
    void cleanup() { stopMachine(); }

    void syncSendsTheDesignAndMarksItSyncedOnConfirmation();
    void syncEncodesOnceAndWritesTwice();
    void twoMarksAndAReadBackMakeOneSend();
    void openedDesignReplacesTheSendUnderWay();
    void markSteps_data();
    void markSteps();
    void symbolsReachTheMachineAndStepAfterMarking_data();
    void symbolsReachTheMachineAndStepAfterMarking();
    void markedTextIsRendered();
    void simulationStepsNothing();
    void machineStepsTheCountersOfItsDesign_data();
    void machineStepsTheCountersOfItsDesign();
    void countersReadBackKeepWhatTheMachineHolds_data();
    void countersReadBackKeepWhatTheMachineHolds();
    void germanLocaleKeepsDecimalPoints();
};

void tst_machinecycle::syncSendsTheDesignAndMarksItSyncedOnConfirmation()
{
    // Enough blocks for several 320-byte pieces, so the progress form shows.
    QVERIFY(writeDesign(QStringLiteral("Plate"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("AB 12 @C@"), QPointF(50, 150), 8);
        addText(d, QrCode, QStringLiteral("QR Barcode"), QStringLiteral("Q@C@"), QPointF(400, 300), 10);
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("LOT 7"), QPointF(50, 400), 5);
    }));
    QVERIFY(showDesign(QStringLiteral("Plate")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QCOMPARE(storedSyncMark(QStringLiteral("Plate")), QStringLiteral("0"));
    // Sync is there for changes: one block is moved a little.
    QVERIFY(nudgeBlock(0));

    // The machine takes its time over each answer: the file and the
    // progress form are looked at while the design travels.
    QVERIFY(emulator->control(QStringLiteral("delay 300")));
    // The block list on show gives way to the progress form.
    QVERIFY(clickTool(window.get(), ui()->actionListview));
    QVERIFY(window->sideArea() && window->sideArea()->widget() == window->blockList());
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_VERIFY_WITH_TIMEOUT(window->sideArea() && qobject_cast<progressbar*>(window->sideArea()->widget()),
                             testsupport::PatienceMs);
    auto* bar = window->sideArea()->widget()->findChild<QProgressBar*>();
    QVERIFY(bar);
    QVERIFY(window->sideArea()->maximumWidth() <= int(window->sideAreaWidthLimit()));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, testsupport::PatienceMs);
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    // Received whole, not yet confirmed: the file does not claim it.
    QCOMPARE(storedSyncMark(QStringLiteral("Plate")), QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Plate")), QStringLiteral("1"), testsupport::PatienceMs);
    QTRY_VERIFY(!window->sideArea());
    QVERIFY(window->undoGroup()->isClean());
    // The QR Code's counter only works with this program connected.
    QCOMPARE(boxes->seen.size(), 1);
    QVERIFY(boxes->seen.at(0).startsWith(
        QStringLiteral("Current Design has a barcode block. The barcode block has a counter.")));

    // What the machine holds is the program's own stream of the design, and
    // the machine's reader finds the design's three blocks in it.
    const QString records = emulator->linesStartingWith(QStringLiteral("RECORDS")).value(0);
    QCOMPARE(records, QStringLiteral("RECORDS 3 5,2,1"));
    const QByteArray held = machineDesign();
    commonviewfunc stream;
    QCOMPARE(held, stream.MaketheBytestoSend(window->canvasView()->currentdesign));
    designobj back;
    back.SetDesignDefaults();
    QVERIFY(!stream.MaketheDesignfromBytes(&back, held));
    QCOMPARE(back.DesignName(), QStringLiteral("Plate"));
    QCOMPARE(back.blocks().size(), 3);
    qDeleteAll(back.blocks());
}

void tst_machinecycle::markSteps_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<bool>("machineCounter");
    QTest::newRow("machine counter: read back") << 1 << true;
    QTest::newRow("symbol counter: stepped here, synced again") << QrCode << false;
}

void tst_machinecycle::markSteps()
{
    QFETCH(int, fontType);
    QFETCH(bool, machineCounter);
    QVERIFY(writeDesign(QStringLiteral("Counted"), [fontType](designobj& d) {
        addText(d, fontType, fontType == 1 ? QStringLiteral(":STANDARD.mod") : QStringLiteral("QR Barcode"),
                QStringLiteral("N@C@"), QPointF(300, 300), 10);
    }));
    QVERIFY(showDesign(QStringLiteral("Counted")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(emulator->control(QStringLiteral("markms 400")));
    // What the machine's own counter says after this marking.
    QVERIFY(emulator->control(QStringLiteral("counters 08000000")));
    emulator->forget();

    // Never synced: Mark sends the design first and starts the machine only
    // once it is confirmed.
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(window->isMarkPending());
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QTRY_VERIFY(window->isLockedForMarking());
    QVERIFY(!ui()->toolBar->isEnabled());
    QVERIFY(!ui()->drawtoobar->isEnabled());
    QVERIFY(!ui()->menuBar->isEnabled());
    QVERIFY(!window->isMarkPending());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QVERIFY(ui()->toolBar->isEnabled());
    QVERIFY(ui()->menuBar->isEnabled());

    if (machineCounter) {
        // The machine stepped its own counter: its values are asked for
        // and taken.
        QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
        QTRY_COMPARE(textAt(0)->CurrentValue(), 8);
    } else {
        QCOMPARE(textAt(0)->CurrentValue(), 8);
        QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
        QVERIFY(!sawCommand(QStringLiteral("90")));
        QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Counted")), QStringLiteral("1"),
                                  testsupport::PatienceMs);
        // The file keeps the stepped value.
        designobj stored;
        stored.SetDesignDefaults();
        readallxml reader;
        QVERIFY(reader.readdesignxml(gDesignsFolder + QStringLiteral("Counted.sim"), &stored, nullptr, true));
        auto* text = qobject_cast<textpathitem*>(stored.blocks().value(0));
        QVERIFY(text);
        QCOMPARE(text->CurrentValue(), 8);
        qDeleteAll(stored.blocks());
    }
    // Only the notice that a symbol's counter needs this program connected.
    for (const QString& said : qAsConst(boxes->seen))
        QVERIFY2(said.startsWith(QStringLiteral("Current Design has a barcode block.")), qPrintable(said));

    // Synced and clean now: Mark starts at once, no design sent.
    QTRY_VERIFY(window->undoGroup()->isClean());
    QTest::qWait(50);
    emulator->forget();
    QVERIFY(emulator->control(QStringLiteral("markhold 1")));
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    QTRY_VERIFY(window->isLockedForMarking());
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
}

void tst_machinecycle::symbolsReachTheMachineAndStepAfterMarking_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("qr") << QrCode << "LOT-@C@"
                        << "LOT-0007"
                        << "LOT-0008";
    QTest::newRow("datamatrix") << DataMatrix << "SN@C@"
                                << "SN0007"
                                << "SN0008";
}

void tst_machinecycle::symbolsReachTheMachineAndStepAfterMarking()
{
    QFETCH(int, fontType);
    QFETCH(QString, command);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(writeDesign(QStringLiteral("Symbol"), [&](designobj& d) {
        addText(d, fontType, fontType == QrCode ? QStringLiteral("QR Barcode") : QStringLiteral("Datamatrix Barcode"),
                command, QPointF(300, 250), 12);
    }));
    QVERIFY(showDesign(QStringLiteral("Symbol")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");

    for (const QString& expected : { first, second }) {
        QFile::remove(renderFile);
        emulator->forget();
        QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
        QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
        // The machine's picture of what it struck, from its own reading of
        // the stream, reads as the block's text.
        const QString rendered = emulator->take(QStringLiteral("RENDER"));
        QVERIFY2(!rendered.isEmpty(), qPrintable(emulator->linesStartingWith(QString()).join('\n')));
        QImage picture(renderFile);
        QVERIFY(!picture.isNull());
        const QString read = decodeSymbol(picture, fontType);
        if (read != expected)
            picture.save(QDir::temp().filePath(QStringLiteral("unread-%1.png").arg(QTest::currentDataTag())));
        QCOMPARE(read, expected);
        // The counter is stepped here and the design sent again.
        QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
        QTRY_VERIFY(!window->isLockedForMarking());
        QTRY_VERIFY(window->undoGroup()->isClean());
        QTRY_VERIFY(!gPort->commandpending());
    }
    QCOMPARE(textAt(0)->CurrentValue(), 9);
    QVERIFY(!sawCommand(QStringLiteral("90")));
    if (qEnvironmentVariableIsSet("BRIVOLTE_RENDER_DIR")) {
        const QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
        QDir().mkpath(folder);
        QFile::copy(renderFile, folder + QStringLiteral("/marked-%1.png").arg(QTest::currentDataTag()));
    }
}

// The machine's picture of a marked text: glyph strokes from the stream,
// its counter filled in by the machine, a point beside it.
void tst_machinecycle::markedTextIsRendered()
{
    QVERIFY(writeDesign(QStringLiteral("Lettered"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("AB-@C@"), QPointF(100, 200), 8);
        auto* point = new linecurvepathitem;
        point->SetTypeofBlock(CommonFunctions::Point);
        QPainterPath dot(QPointF(500, 100));
        dot.lineTo(500.1, 100);
        point->setmyPath(dot);
        point->SetInsertPoint(QPointF(500, 100));
        d.AddBlocktoList(point);
    }));
    QVERIFY(showDesign(QStringLiteral("Lettered")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QFile::remove(renderFile);
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    const QString rendered = emulator->take(QStringLiteral("RENDER"));
    QVERIFY(!rendered.isEmpty());
    // "RENDER <dots> <skipped> <file>": every record drawn.
    QVERIFY(rendered.section(QLatin1Char(' '), 1, 1).toInt() > 100);
    QCOMPARE(rendered.section(QLatin1Char(' '), 2, 2), QStringLiteral("0"));
    QImage picture(renderFile);
    QVERIFY(!picture.isNull());
    // Wider than high: a line of text, with the point well to its right.
    QVERIFY(picture.width() > 2 * picture.height());
    if (qEnvironmentVariableIsSet("BRIVOLTE_RENDER_DIR")) {
        const QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
        QDir().mkpath(folder);
        QFile::copy(renderFile, folder + QStringLiteral("/marked-text.png"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
}

// One Sync encodes the design once, the bytes it sends, and writes its file
// twice: before it goes (not synced) and once the machine confirmed it
// (synced). A Mark of the design the machine holds encodes it once, to
// compare, and sends nothing before starting the machine.
void tst_machinecycle::syncEncodesOnceAndWritesTwice()
{
    const QString name = QStringLiteral("Counted once");
    QVERIFY(writeDesign(name, [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("LOT 7"), QPointF(50, 400), 5);
        addText(d, QrCode, QStringLiteral("QR Barcode"), QStringLiteral("Q7"), QPointF(400, 300), 10);
    }));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(emulator->control(QStringLiteral("markms 200")));
    QVERIFY(nudgeBlock(0));
    DesignOnShow* shown = window->designOnShow();
    const int encodings = shown->encodings();
    const int writes = shown->writes();
    emulator->forget();

    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QCOMPARE(storedSyncMark(name), QStringLiteral("0"));
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(window->undoGroup()->isClean(), testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(name), QStringLiteral("1"));
    QVERIFY(!ui()->actionSync->isEnabled());
    QCOMPARE(shown->encodings() - encodings, 1);
    QCOMPARE(shown->writes() - writes, 2);
    QCOMPARE(machineDesign(), commonviewfunc().MaketheBytestoSend(window->canvasView()->currentdesign));

    const int beforeMark = shown->encodings();
    const int writesBeforeMark = shown->writes();
    const int runsBefore = gPort->markingcount();
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QCOMPARE(shown->encodings() - beforeMark, 1);
    QTRY_VERIFY_WITH_TIMEOUT(gPort->markingcount() > runsBefore, testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QVERIFY(emulator->linesStartingWith(QStringLiteral("DESIGN ")).isEmpty());
    QCOMPARE(shown->writes(), writesBeforeMark);

    // Quitting switches the machine off and compares nothing with it.
    const int beforeQuit = shown->encodings();
    emulator->forget();
    boxes->answers << QStringLiteral("Yes");
    QVERIFY(clickTool(window.get(), ui()->actionQuit));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), testsupport::PatienceMs);
    QVERIFY(boxes->sawContaining(QStringLiteral("Confirm Application Close")));
    QVERIFY(!emulator->take(QStringLiteral("CMD 87")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->initialised(), testsupport::PatienceMs);
    QCOMPARE(shown->encodings(), beforeQuit);
}

// Two Mark presses of a design the machine lacks make one send, settled
// once by the machine's confirmation: the second press joins the first's,
// and the machine marks once. The counters it reads back after the run
// leave it holding the design, so the next Mark sends nothing and begins no
// send.
void tst_machinecycle::twoMarksAndAReadBackMakeOneSend()
{
    stopMachine();
    QVERIFY(startMachine({ QStringLiteral("--step-counters") }));
    const QString name = QStringLiteral("Marked twice");
    QVERIFY(writeDesign(name, [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("PLAIN"), QPointF(50, 500), 5);
        textpathitem* counted =
            addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(300, 300), 10);
        counted->SetIncrement(3);
        counted->SetStartValue(2);
    }));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    // The machine asks for the design's second piece only when the test
    // says so: the design is on its way when the second press comes,
    // however busy the computer.
    LinkTimings timings = gPort->timings();
    timings.tcpReplyWaitMs = testsupport::PatienceMs;
    gPort->setTimings(timings);
    QVERIFY(emulator->control(QStringLiteral("noreplytopiece 1")));
    QVERIFY(emulator->control(QStringLiteral("markms 100")));
    QVERIFY(nudgeBlock(0));
    DesignOnShow* shown = window->designOnShow();
    QSignalSpy settled(shown, &DesignOnShow::sendSettled);
    emulator->forget();

    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    const DesignSend* send = shown->sendUnderWay();
    QVERIFY(send);
    const int number = send->number();
    QCOMPARE(send->origin(), DesignSend::Origin::Sync);
    QCOMPARE(send->waiting.runs, DesignSend::Runs(DesignSend::Run::Mark));
    QVERIFY(gPort->isSendingDesign());
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    send = shown->sendUnderWay();
    QVERIFY(send);
    QCOMPARE(send->number(), number);
    QCOMPARE(send->waiting.runs, DesignSend::Runs(DesignSend::Run::Mark));
    QCOMPARE(send->waiting.joinedPresses, 0);
    QVERIFY(!emulator->take(QStringLiteral("NOREPLY 1")).isEmpty());
    QCOMPARE(settled.count(), 0);
    QVERIFY(emulator->control(QStringLiteral("push sendmore")));

    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QCOMPARE(settled.count(), 1);
    QCOMPARE(settled.at(0).at(0).toInt(), number);
    QCOMPARE(settled.at(0).at(1).value<DesignSend::Origin>(), DesignSend::Origin::Sync);
    QCOMPARE(settled.at(0).at(2).value<DesignSend::End>(), DesignSend::End::Confirmed);
    QVERIFY(!shown->sendUnderWay());
    QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(textAt(1)->CurrentValue(), 10, testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking() && shown->held() && shown->isClean(),
                             testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(name), QStringLiteral("1"));
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN ")).size(), 1);
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD 88")).size(), 1);

    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!shown->sendUnderWay());
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(textAt(1)->CurrentValue(), 13, testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking() && shown->held(), testsupport::PatienceMs);
    QVERIFY(emulator->linesStartingWith(QStringLiteral("DESIGN ")).isEmpty());
    QCOMPARE(settled.count(), 1);
}

// Another design opened while one travels takes its place: the send of the
// design that went is settled as replaced, the machine's confirmation of its
// bytes is not taken for the opened design's, and the opened design goes
// once the machine is free.
void tst_machinecycle::openedDesignReplacesTheSendUnderWay()
{
    for (const QString& name : { QStringLiteral("Going"), QStringLiteral("Coming") }) {
        QVERIFY(writeDesign(name, [name](designobj& d) {
            addText(d, 6, QStringLiteral(":English Sans.shm"), name.toUpper() + QStringLiteral("ABCDEFG"),
                    QPointF(50, 150), 6);
            addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("LOT 7"), QPointF(50, 400), 5);
        }));
    }
    QVERIFY(showDesign(QStringLiteral("Going")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    LinkTimings timings = gPort->timings();
    timings.tcpReplyWaitMs = testsupport::PatienceMs;
    gPort->setTimings(timings);
    QVERIFY(emulator->control(QStringLiteral("noreplytopiece 1")));
    QVERIFY(nudgeBlock(0));
    DesignOnShow* shown = window->designOnShow();
    QSignalSpy settled(shown, &DesignOnShow::sendSettled);
    emulator->forget();

    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(shown->sendUnderWay());
    const int going = shown->sendUnderWay()->number();
    QVERIFY(!emulator->take(QStringLiteral("NOREPLY 1")).isEmpty());
    // The edit is discarded for the design opened.
    boxes->answers << QStringLiteral("No");
    QVERIFY(showDesign(QStringLiteral("Coming")));
    QCOMPARE(settled.count(), 1);
    QCOMPARE(settled.at(0).at(0).toInt(), going);
    QCOMPARE(settled.at(0).at(1).value<DesignSend::Origin>(), DesignSend::Origin::Sync);
    QCOMPARE(settled.at(0).at(2).value<DesignSend::End>(), DesignSend::End::Replaced);
    QVERIFY(shown->sendUnderWay());
    QCOMPARE(shown->sendUnderWay()->origin(), DesignSend::Origin::Opened);

    // The first design's transfer ends: its confirmation leaves the opened
    // design's send under way, which goes once the machine is free.
    QVERIFY(emulator->control(QStringLiteral("push sendmore")));
    QVERIFY(emulator->take(QStringLiteral("DESIGN ")).endsWith(QStringLiteral("Going")));
    QVERIFY(emulator->take(QStringLiteral("DESIGN ")).endsWith(QStringLiteral("Coming")));
    QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 2, testsupport::PatienceMs);
    QCOMPARE(settled.at(1).at(1).value<DesignSend::Origin>(), DesignSend::Origin::Opened);
    QCOMPARE(settled.at(1).at(2).value<DesignSend::End>(), DesignSend::End::Confirmed);
    QVERIFY(shown->held());
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Coming")), QStringLiteral("1"), testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(QStringLiteral("Going")), QStringLiteral("0"));
    QVERIFY2(boxes->seen.size() == 1, qPrintable(boxes->seen.join(QLatin1Char('|'))));
}

void tst_machinecycle::simulationStepsNothing()
{
    QVERIFY(writeDesign(QStringLiteral("Tried"), [](designobj& d) {
        addText(d, QrCode, QStringLiteral("QR Barcode"), QStringLiteral("T@C@"), QPointF(300, 300), 10);
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(50, 500), 5);
    }));
    QVERIFY(showDesign(QStringLiteral("Tried")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(emulator->control(QStringLiteral("markms 200")));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSimulate_Design));
    QVERIFY(window->isSimulatePending());
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 89")).isEmpty());
    QVERIFY(!window->isSimulatePending());
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QTest::qWait(300);
    // Nothing struck: no counter stepped, no read-back, no new design, no
    // picture.
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN ")).size(), 1);
    QVERIFY(!sawCommand(QStringLiteral("90")));
    QVERIFY(emulator->linesStartingWith(QStringLiteral("RENDER")).isEmpty());
    QVERIFY(!window->isSyncOwed());
}

void tst_machinecycle::machineStepsTheCountersOfItsDesign_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("second");
    QTest::newRow("counting on") << 0 << 13;
    QTest::newRow("past the stop value: back to the start") << 12 << 2;
}

// A machine that keeps the counters of the design it holds (as the demo's
// does): each marking steps them there, and the window shows the values it
// reads back; a block without a counter keeps its place in the reply.
void tst_machinecycle::machineStepsTheCountersOfItsDesign()
{
    QFETCH(int, stop);
    QFETCH(int, second);
    stopMachine();
    QVERIFY(startMachine({ QStringLiteral("--step-counters") }));
    QVERIFY(writeDesign(QStringLiteral("Counting"), [stop](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("PLAIN"), QPointF(50, 500), 5);
        textpathitem* counted =
            addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(300, 300), 10);
        counted->SetIncrement(3);
        counted->SetStopValue(stop);
        counted->SetStartValue(2);
    }));
    QVERIFY(showDesign(QStringLiteral("Counting")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(emulator->control(QStringLiteral("markms 100")));
    for (int expected : { 10, second }) {
        emulator->forget();
        QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
        QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
        QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(textAt(1)->CurrentValue(), expected, testsupport::PatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking() && window->undoGroup()->isClean(),
                                 testsupport::PatienceMs);
        QCOMPARE(textAt(0)->CurrentValue(), 7);
    }
}

void tst_machinecycle::countersReadBackKeepWhatTheMachineHolds_data()
{
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("answer");
    QTest::newRow("untouched: held with the machine's values") << false << "counter";
    QTest::newRow("untouched, the answer twice (the second dropped): held") << false << "counter counter";
    QTest::newRow("moved before the counters came: not held") << true << "counter";
    QTest::newRow("moved, the answer twice (the second dropped): not held") << true << "counter counter";
}

// After a run, the machine holds what it confirmed with the counters it
// stepped: the design on show counts as held after the read-back only when
// it is that design, however it was edited while its counters were awaited.
void tst_machinecycle::countersReadBackKeepWhatTheMachineHolds()
{
    QFETCH(bool, moved);
    QFETCH(QString, answer);
    stopMachine();
    QVERIFY(startMachine({ QStringLiteral("--step-counters") }));
    const QString name = QStringLiteral("Counted on the machine");
    QVERIFY(writeDesign(name, [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("PLAIN"), QPointF(50, 500), 5);
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(300, 300), 10)->SetIncrement(3);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("AB@C@"), QPointF(50, 150), 8)
            ->SetIncrement(3);
    }));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    // The counters are answered when the test says so, not before.
    LinkTimings timings = gPort->timings();
    timings.tcpReplyWaitMs = testsupport::PatienceMs;
    gPort->setTimings(timings);
    QVERIFY(emulator->control(QStringLiteral("markms 100")));
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(name), QStringLiteral("1"), testsupport::PatienceMs);
    DesignOnShow* shown = window->designOnShow();
    QVERIFY(shown->held());

    QVERIFY(emulator->control(QStringLiteral("mute 90")));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("MUTED 90")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    if (moved)
        QVERIFY(nudgeBlock(0));
    QVERIFY(emulator->control(QStringLiteral("mute")));
    // The answer taken writes the design once; a second answer, which
    // nobody asked for, is dropped.
    const int writes = shown->writes();
    QSignalSpy arrived(gPort, &PortMasterAllPorts::CounterBytesReceived);
    QVERIFY(emulator->control(QStringLiteral("push ") + answer));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), int(answer.count(QStringLiteral("counter"))), testsupport::PatienceMs);
    QCOMPARE(shown->writes() - writes, 1);
    QCOMPARE(textAt(1)->CurrentValue(), 10);
    QCOMPARE(textAt(2)->CurrentValue(), 10);
    QCOMPARE(shown->held(), !moved);
    QCOMPARE(storedSyncMark(name), moved ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(ui()->actionSync->isEnabled(), moved);

    // The next Mark sends the design only when the machine lacks it, and
    // the machine marks its own next values either way.
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN ")).isEmpty(), !moved);
    QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(textAt(1)->CurrentValue(), 13, testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking() && shown->held(), testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(name), QStringLiteral("1"));
}

// The file written around a sync in a German session still has decimal
// points, and reads back to the same values.
void tst_machinecycle::germanLocaleKeepsDecimalPoints()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(writeDesign(QStringLiteral("Komma"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("7,5 mm"), QPointF(100.5, 200.25), 7.5);
    }));
    QVERIFY(showDesign(QStringLiteral("Komma")));
    QVERIFY(connectMachine());
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    // Unchanged since opened, the design goes with a simulation: Simulate
    // syncs it first.
    QVERIFY(clickTool(window.get(), ui()->actionSimulate_Design));
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Komma")), QStringLiteral("1"), testsupport::PatienceMs);
    QFile file(gDesignsFolder + QStringLiteral("Komma.sim"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    QVERIFY2(xml.contains(QRegularExpression(QStringLiteral("<fontheight>7\\.50*</fontheight>"))), qPrintable(xml));
    QVERIFY(!xml.contains(QRegularExpression(QStringLiteral(">-?\\d+,\\d+<"))));
    designobj stored;
    stored.SetDesignDefaults();
    readallxml reader;
    QVERIFY(reader.readdesignxml(file.fileName(), &stored, nullptr, true));
    auto* text = qobject_cast<textpathitem*>(stored.blocks().value(0));
    QVERIFY(text);
    QCOMPARE(text->FontHeight(), 7.5);
    QCOMPARE(text->InsertionPoint(), QPointF(100.5, 200.25));
    qDeleteAll(stored.blocks());
    // The machine got the same stream as in any other language.
    QLocale::setDefault(QLocale::c());
    commonviewfunc stream;
    QCOMPARE(machineDesign(), stream.MaketheBytestoSend(window->canvasView()->currentdesign));
}

QTEST_MAIN(tst_machinecycle)
#include "tst_machinecycle.moc"
