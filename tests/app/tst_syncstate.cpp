// What the machine marks is what it confirmed: from the real window against
// the machine emulator, Mark starts the machine only on the bytes on show,
// whatever saved the design, broke its transfer or edited it meanwhile, and
// the design file's synced mark says the same.
#include <QtTest>

#include <QSignalSpy>

#include "designeditor.h"
#include "barcodeprinterdialog.h"
#include "machinecyclefixture.h"
#include "mylistofblocks.h"
#include "patience.h"
#include "textprop.h"

using namespace machinecycle;

namespace {

// A text block and a barcode printer printing to LPT1.
void labelledDesign(designobj& d)
{
    addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("LABEL"), QPointF(50, 300), 5);
    auto* printer = new nongraphicentity;
    printer->SetTypeofBlock(CommonFunctions::BarPrinter);
    printer->SetPrinterLocation(QStringLiteral("LPT1"));
    d.AddBlocktoList(printer);
}

}

class tst_syncstate : public QObject, public MachineCycleFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(startMachine()); }
    void cleanup()
    {
        stopMachine();
        qunsetenv("BRIVOLTE_SERIAL_PORTS");
    }

    void markSendsExactlyWhenTheBytesDiffer_data();
    void markSendsExactlyWhenTheBytesDiffer();
    void editSavedOfflineIsSentBeforeMarking_data();
    void editSavedOfflineIsSentBeforeMarking();
    void openedDesignWhoseTransferBrokeIsSentBeforeMarking();
    void openedDesignWhoseSerialTransferWasGivenUpIsSentBeforeMarking();
    void editDuringTransferOnAFullHistoryIsSentBeforeMarking();
    void erasedMarkingWindowIsRefused();
    void barcodePrinterEditsAreUnsavedChanges();
    void silentMarkingEndsTheRun_data();
    void silentMarkingEndsTheRun();
    void unreadCountersAreReadBeforeTheNextSend_data();
    void unreadCountersAreReadBeforeTheNextSend();

private:
    // The commands the machine got up to the start of the last Mark.
    QStringList commandsBeforeMark;

    // The machine's design is the stream of the design on show.
    QByteArray streamOnShow() { return commonviewfunc().MaketheBytestoSend(window->canvasView()->currentdesign); }

    // Mark pressed; once the machine is started, what it holds is checked.
    bool markAndCheckWhatIsMarked()
    {
        emulator->forget();
        if (!clickTool(window.get(), ui()->actionMark_Design))
            return false;
        if (emulator->take(QStringLiteral("CMD 88")).isEmpty())
            return false;
        commandsBeforeMark = emulator->linesStartingWith(QStringLiteral("CMD "));
        const QByteArray expected = streamOnShow();
        const QByteArray held = machineDesign();
        if (held != expected)
            qWarning() << "the machine marks" << held.size() << "bytes, the design on show is" << expected.size();
        return !expected.isEmpty() && held == expected;
    }

    // A block's panel, reached as a user does: its row in the block list,
    // then the Properties tool.
    template <class Panel>
    Panel* openPanel(int row)
    {
        if (auto* open = qobject_cast<Panel*>(window->currentPanel()))
            return open;
        if (!window->blockList() && !clickTool(window.get(), ui()->actionListview))
            return nullptr;
        mylistofblocks* list = window->blockList();
        if (!list || !QTest::qWaitFor([&] { return list->count() > row; }, 3000))
            return nullptr;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
        if (!clickTool(window.get(), ui()->actionProperties))
            return nullptr;
        if (!QTest::qWaitFor([&] { return qobject_cast<Panel*>(window->currentPanel()) != nullptr; }, 3000))
            return nullptr;
        return qobject_cast<Panel*>(window->currentPanel());
    }

    // A panel's field typed on at its end; Return ends the typing when asked.
    template <class Panel>
    bool typeInPanel(int row, const char* field, const QString& more, bool finish)
    {
        Panel* panel = openPanel<Panel>(row);
        auto* edit = panel ? panel->template findChild<QLineEdit*>(QString::fromLatin1(field)) : nullptr;
        if (!edit)
            return false;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, more);
        if (finish)
            QTest::keyClick(edit, Qt::Key_Return);
        return true;
    }

    bool typePrinterLocation(const QString& more, bool finish = false)
    {
        return typeInPanel<barcodeprinterDialog>(1, "txt_prnlocation", more, finish);
    }

    // The same place as a design file keeps it (to a hundredth of a unit).
    static bool samePlace(QPointF a, QPointF b)
    {
        const bool same = qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01;
        if (!same)
            qWarning() << a << "is not" << b;
        return same;
    }

    // Where the first block of the design file of that name stands.
    static QPointF storedFirstBlockAt(const QString& name)
    {
        designobj stored;
        stored.SetDesignDefaults();
        readallxml reader;
        if (!reader.readdesignxml(gDesignsFolder + name + QStringLiteral(".sim"), &stored, nullptr, true))
            return QPointF(-1, -1);
        const QList<baseblockentity*> blocks = stored.blocks();
        auto* first = qobject_cast<basegraphicentity*>(blocks.value(0));
        const QPointF at = first ? first->InsertionPoint() : QPointF(-1, -1);
        qDeleteAll(blocks);
        return at;
    }

    bool disconnectAnsweringNo()
    {
        boxes->answers << QStringLiteral("No");
        if (!clickTool(window.get(), ui()->actionConnect_Device))
            return false;
        return QTest::qWaitFor([] { return !gPort->initialised(); }, 8000);
    }

    // One block, synced with the machine from the window's Sync tool.
    bool syncedDesign(const QString& name, const std::function<void(designobj&)>& fill = {})
    {
        if (!writeDesign(
                name, fill ? fill : [](designobj& d) {
                    addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("HELD"), QPointF(50, 300), 5);
                }))
            return false;
        if (!showDesign(name) || !connectMachine() || !nudgeBlock(0))
            return false;
        emulator->forget();
        if (!clickTool(window.get(), ui()->actionSync) || emulator->take(QStringLiteral("DESIGN ")).isEmpty())
            return false;
        return QTest::qWaitFor([&] { return storedSyncMark(name) == QLatin1String("1"); }, 5000)
            && machineDesign() == streamOnShow();
    }
};

void tst_syncstate::markSendsExactlyWhenTheBytesDiffer_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("move") << QStringList { "move" };
    QTest::newRow("move, undo") << QStringList { "move", "undo" };
    QTest::newRow("move, undo, redo") << QStringList { "move", "undo", "redo" };
    QTest::newRow("Machine Properties closed") << QStringList { "properties" };
    QTest::newRow("move, Machine Properties closed") << QStringList { "move", "properties" };
    QTest::newRow("move, Yes to saving before opening again") << QStringList { "move", "reopen" };
    QTest::newRow("printer location typed") << QStringList { "printer" };
    QTest::newRow("printer location typed, move, undo") << QStringList { "printer", "move", "undo" };
    QTest::newRow("printer location typed, undo") << QStringList { "printer", "undo" };
    QTest::newRow("printer location typed twice, undo") << QStringList { "printer return", "printer", "undo" };
    QTest::newRow("printer location typed, undo, redo") << QStringList { "printer", "undo", "redo" };
    QTest::newRow("text typed in its panel") << QStringList { "text" };
    QTest::newRow("text typed in its panel, undo") << QStringList { "text", "undo" };
    QTest::newRow("another design duplicated") << QStringList { "duplicate" };
    QTest::newRow("move, another design duplicated") << QStringList { "move", "duplicate" };
    QTest::newRow("machine's design read back") << QStringList { "readback" };
    QTest::newRow("move, Yes to saving before the read-back") << QStringList { "move", "readback" };
    QTest::newRow("read back, move") << QStringList { "readback", "move" };
}

// After any of these, Mark sends the design first exactly when the bytes on
// show differ from the bytes the machine confirmed, and then the machine
// holds the bytes on show.
void tst_syncstate::markSendsExactlyWhenTheBytesDiffer()
{
    QFETCH(QStringList, actions);
    const QString name = QStringLiteral("Table");
    QVERIFY(syncedDesign(name, labelledDesign));
    for (const QString& action : actions) {
        if (action == QLatin1String("move")) {
            QVERIFY(nudgeBlock(0));
        } else if (action == QLatin1String("undo")) {
            QVERIFY(clickTool(window.get(), ui()->actionUndo));
        } else if (action == QLatin1String("redo")) {
            QVERIFY(clickTool(window.get(), ui()->actionRedo));
        } else if (action == QLatin1String("properties")) {
            // Connected, the dialog opens once the machine's settings are
            // read; the box hand closes it.
            const int seen = boxes->seen.size();
            QVERIFY(clickTool(window.get(), ui()->actionMachine_Properties));
            QTRY_VERIFY_WITH_TIMEOUT(boxes->seen.size() > seen, testsupport::PatienceMs);
            QTRY_VERIFY_WITH_TIMEOUT(!window->propertiesDialog() && !gPort->commandpending(), testsupport::PatienceMs);
        } else if (action == QLatin1String("reopen")) {
            boxes->answers << QStringLiteral("Yes");
            emulator->forget();
            QVERIFY(showDesign(name));
            // Opened while connected, it goes to the machine at once.
            QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
        } else if (action.startsWith(QLatin1String("printer"))) {
            QVERIFY(typePrinterLocation(QStringLiteral("2"), action.endsWith(QLatin1String("return"))));
            QVERIFY(!window->undoGroup()->isClean());
        } else if (action == QLatin1String("text")) {
            QVERIFY(typeInPanel<textprop>(0, "txt_marktext", QStringLiteral("S"), true));
            QCOMPARE(textAt(0)->CommandString(), QStringLiteral("LABELS"));
        } else if (action == QLatin1String("duplicate")) {
            // Design Functions: another design chosen and duplicated under
            // a new name, the manager closed.
            QVERIFY(writeDesign(QStringLiteral("Spare"), [](designobj& d) {
                addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("SPARE"), QPointF(50, 300), 5);
            }));
            boxes->answers << QStringLiteral("select:Spare|Duplicate") << QStringLiteral("type:Spare copy")
                           << QStringLiteral("Close");
            QVERIFY(clickTool(window.get(), ui()->actionOpen_Design));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(gDesignsFolder + QStringLiteral("Spare copy.sim")),
                                     testsupport::PatienceMs);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), testsupport::PatienceMs);
            QCOMPARE(storedSyncMark(QStringLiteral("Spare copy")), QStringLiteral("0"));
            QCOMPARE(window->canvasView()->currentdesign->DesignName(), name);
        } else if (action == QLatin1String("readback")) {
            // The machine sends the design it holds, unasked; edits on show
            // are saved first on "Yes", and the file keeps them without
            // claiming the machine has them.
            const bool edited = !window->undoGroup()->isClean();
            const QPointF editedAt = textAt(0)->InsertionPoint();
            if (edited)
                boxes->answers << QStringLiteral("Yes");
            QVERIFY(emulator->control(QStringLiteral("push designdata")));
            QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("from the machine is shown unsaved")),
                                     testsupport::PatienceMs);
            QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
            if (edited) {
                QVERIFY(boxes->sawContaining(QStringLiteral("changes that are not saved")));
                QVERIFY(samePlace(storedFirstBlockAt(name), editedAt));
                QCOMPARE(storedSyncMark(name), QStringLiteral("0"));
            }
        }
    }
    const QByteArray held = machineDesign();
    const bool differs = streamOnShow() != held;
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88")).isEmpty());
    QCOMPARE(!emulator->linesStartingWith(QStringLiteral("DESIGN ")).isEmpty(), differs);
    QCOMPARE(machineDesign(), streamOnShow());
}

void tst_syncstate::editSavedOfflineIsSentBeforeMarking_data()
{
    QTest::addColumn<QString>("saving");
    QTest::newRow("Save tool") << "save";
    QTest::newRow("Machine Properties closed") << "properties";
    QTest::newRow("Yes to saving before the design is opened again") << "reopen";
    QTest::newRow("Yes to saving before the machine's design is read on connecting") << "readback";
}

// Synced, then moved while connected, disconnected without syncing, saved
// offline, connected again: the saved edit is not on the machine.
void tst_syncstate::editSavedOfflineIsSentBeforeMarking()
{
    QFETCH(QString, saving);
    const QString name = QStringLiteral("Offline");
    QVERIFY(syncedDesign(name));
    QVERIFY(nudgeBlock(0));
    QVERIFY(disconnectAnsweringNo());
    QVERIFY(!window->undoGroup()->isClean());

    if (saving == QLatin1String("save")) {
        // The tool bar shows Save again once the link is down.
        QTRY_VERIFY(buttonOf(window.get(), ui()->actionSave_Design)->isVisible());
        QVERIFY(clickTool(window.get(), ui()->actionSave_Design));
        QTRY_VERIFY(boxes->sawContaining(QStringLiteral("Design successfully saved")));
    } else if (saving == QLatin1String("properties")) {
        QVERIFY(clickTool(window.get(), ui()->actionMachine_Properties));
        QTRY_VERIFY(!window->propertiesDialog());
    } else if (saving == QLatin1String("reopen")) {
        boxes->answers << QStringLiteral("Yes");
        QVERIFY(showDesign(name));
        QVERIFY(window->undoGroup()->isClean());
    }
    if (saving == QLatin1String("readback")) {
        // Connecting reads the name of the machine's design and opens its
        // file here, once the user has saved the edit on show.
        const QPointF editedAt = textAt(0)->InsertionPoint();
        gSoftDefaults->CurvesControl = true;
        boxes->answers << QStringLiteral("Yes");
        QVERIFY(connectMachine());
        QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("changes that are not saved")),
                                 testsupport::PatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->undoGroup()->isClean() && !gPort->commandpending(), testsupport::PatienceMs);
        QVERIFY(samePlace(storedFirstBlockAt(name), editedAt));
        QVERIFY(samePlace(textAt(0)->InsertionPoint(), editedAt));
        QCOMPARE(storedSyncMark(name), QStringLiteral("0"));
    } else {
        // The file holds the edit and does not claim the machine has it.
        QCOMPARE(storedSyncMark(name), QStringLiteral("0"));
        QVERIFY(connectMachine());
    }
    QVERIFY(markAndCheckWhatIsMarked());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(name), QStringLiteral("1"));
}

// A design opened while connected goes to the machine; the machine confirms
// before its last piece, the link stays up: it does not hold the design.
void tst_syncstate::openedDesignWhoseTransferBrokeIsSentBeforeMarking()
{
    QVERIFY(writeDesign(QStringLiteral("First"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("FIRST"), QPointF(50, 300), 5);
    }));
    QVERIFY(writeDesign(QStringLiteral("Long"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("KLMNOPQRST"), QPointF(50, 300), 6);
    }));
    QVERIFY(showDesign(QStringLiteral("First")));
    QVERIFY(connectMachine());
    QVERIFY(emulator->control(QStringLiteral("delay 400")));
    emulator->forget();
    QVERIFY(showDesign(QStringLiteral("Long")));
    QVERIFY(!emulator->take(QStringLiteral("PIECE")).isEmpty());
    QVERIFY(gPort->isSendingDesign());
    QVERIFY(emulator->control(QStringLiteral("push recdcomplete")));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), testsupport::PatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("before its last piece")), testsupport::PatienceMs);
    QVERIFY(gPort->initialised());
    // Every answer the machine still owed has arrived (its replies keep
    // their order), and it drops the half design it got.
    QVERIFY(emulator->control(QStringLiteral("delay 0")));
    QSignalSpy battery(gPort, &PortMasterAllPorts::SendBatreading);
    QVERIFY(emulator->control(QStringLiteral("push battery")));
    QVERIFY(battery.wait(5000) || !battery.isEmpty());
    QVERIFY(emulator->control(QStringLiteral("idle")));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(QStringLiteral("Long")), QStringLiteral("0"));
    QVERIFY(markAndCheckWhatIsMarked());
}

// The same over the serial line, where a piece of the design has no reply
// timer of its own: the machine stays silent after a piece, the command
// watchdog gives the transfer up and the link stays up. The machine does
// not hold the design on show, so Mark sends it before starting.
void tst_syncstate::openedDesignWhoseSerialTransferWasGivenUpIsSentBeforeMarking()
{
    QVERIFY(writeDesign(QStringLiteral("First"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("FIRST"), QPointF(50, 300), 5);
    }));
    QVERIFY(writeDesign(QStringLiteral("Long"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("KLMNOPQRST"), QPointF(50, 300), 6);
    }));
    gMachine->SetTypeofComnPort(true);
    qputenv("BRIVOLTE_SERIAL_PORTS", QFile::encodeName(emulator->ptyPath));
    LinkTimings timings = gPort->timings();
    timings.commandWatchdogMs = 2000;
    gPort->setTimings(timings);
    QVERIFY(showDesign(QStringLiteral("First")));
    QVERIFY(clickTool(window.get(), ui()->actionUSBConnect));
    QVERIFY(!emulator->take(QStringLiteral("CMD 83")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(gPort->initialised() && !gPort->commandpending(), testsupport::PatienceMs);
    QCOMPARE(gPort->linkType(), LinkType::Serial);

    QVERIFY(emulator->control(QStringLiteral("noreplytopiece 1")));
    emulator->forget();
    QVERIFY(showDesign(QStringLiteral("Long")));
    QVERIFY(!emulator->take(QStringLiteral("NOREPLY")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("stopped answering during a transfer")),
                             testsupport::PatienceMs);
    QVERIFY(!gPort->isSendingDesign());
    QVERIFY(gPort->initialised());
    // The machine drops the half design it got.
    QVERIFY(emulator->control(QStringLiteral("idle")));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
    QCOMPARE(storedSyncMark(QStringLiteral("Long")), QStringLiteral("0"));
    QVERIFY(machineDesign() != streamOnShow());
    QVERIFY(markAndCheckWhatIsMarked());
}

// Fifteen moves fill the undo history, so one more leaves its index where
// it was; made while the design travels, it is still sent before marking.
void tst_syncstate::editDuringTransferOnAFullHistoryIsSentBeforeMarking()
{
    const QString name = QStringLiteral("Full");
    QVERIFY(writeDesign(name, [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("KLMNOPQRST"), QPointF(50, 300), 6);
    }));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    QUndoStack* stack = window->canvasView()->editor->undostack;
    for (int i = 0; i < 16; ++i)
        QVERIFY(nudgeBlock(0));
    QCOMPARE(stack->count(), stack->undoLimit());
    const int fullIndex = stack->index();

    QVERIFY(emulator->control(QStringLiteral("delay 300")));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(gPort->isSendingDesign());
    QVERIFY(nudgeBlock(0));
    QCOMPARE(stack->index(), fullIndex);
    QVERIFY(gPort->isSendingDesign());
    QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), testsupport::PatienceMs);
    // The move made meanwhile is neither on the machine nor claimed by the
    // file.
    QVERIFY(machineDesign() != streamOnShow());
    QCOMPARE(storedSyncMark(name), QStringLiteral("0"));
    QVERIFY(!window->undoGroup()->isClean());
    QVERIFY(emulator->control(QStringLiteral("delay 0")));
    QVERIFY(markAndCheckWhatIsMarked());
}

// An erased machine answers its settings with a 0 x 0 mm marking window:
// they are refused with a message about that window, the machine file keeps
// its window, and a design inside it still goes to the machine.
void tst_syncstate::erasedMarkingWindowIsRefused()
{
    stopMachine();
    QByteArray erased = MachineSetupRecord::build(gMachine, QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    erased.replace(25, 4, QByteArray(4, '\0'));
    QVERIFY(startMachine({}, erased));
    const QString name = QStringLiteral("Inside");
    QVERIFY(writeDesign(name, [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("IN"), QPointF(50, 300), 5);
    }));
    QVERIFY(showDesign(name));
    const double width = gMachine->XMax();
    const double height = gMachine->YMax();
    QVERIFY(width > 0 && height > 0);
    gMachine->SetMachineName(QStringLiteral("Bench Machine"));
    const QString machineFile = createmachinexml::machineFilePath(gMachine->MachineName());
    QVERIFY(createmachinexml().CreateMXML(gMachine));
    QVERIFY(connectMachine());
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("marking window of 0 x 0 mm")),
                             testsupport::PatienceMs);
    QCOMPARE(gMachine->XMax(), width);
    QCOMPARE(gMachine->YMax(), height);
    {
        readallxml reader;
        std::unique_ptr<machinetype> stored(reader.readmachinexml(machineFile));
        QVERIFY(stored);
        QCOMPARE(stored->XMax(), width);
        QCOMPARE(stored->YMax(), height);
    }
    QVERIFY(gPort->initialised());
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
    QVERIFY(markAndCheckWhatIsMarked());
    QVERIFY(!boxes->sawContaining(QStringLiteral("going out of marking window")));
}

// The printer location typed into the barcode-printer panel is a change
// to the design: Save is offered, quitting asks about it, and Save keeps it.
void tst_syncstate::barcodePrinterEditsAreUnsavedChanges()
{
    const QString name = QStringLiteral("Labelled");
    QVERIFY(writeDesign(name, labelledDesign));
    QVERIFY(showDesign(name));
    QVERIFY(window->undoGroup()->isClean());
    QVERIFY(!ui()->actionSave_Design->isEnabled());

    QVERIFY(typePrinterLocation(QStringLiteral("2")));
    auto* location = window->currentPanel()->findChild<QLineEdit*>(QStringLiteral("txt_prnlocation"));
    QVERIFY(location);
    QCOMPARE(location->text(), QStringLiteral("LPT12"));
    QVERIFY(!window->undoGroup()->isClean());
    QVERIFY(ui()->actionSave_Design->isEnabled());

    // The typing is one undo step: Undo takes it back, in the block and in
    // the panel, and the design is its file again; Redo brings it back.
    auto* printer = qobject_cast<nongraphicentity*>(blocksOf(window.get()).value(1));
    QVERIFY(printer);
    QVERIFY(clickTool(window.get(), ui()->actionUndo));
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT1"));
    QCOMPARE(location->text(), QStringLiteral("LPT1"));
    QVERIFY(window->undoGroup()->isClean());
    QVERIFY(!ui()->actionSave_Design->isEnabled());
    QVERIFY(clickTool(window.get(), ui()->actionRedo));
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT12"));
    QCOMPARE(location->text(), QStringLiteral("LPT12"));
    QVERIFY(!window->undoGroup()->isClean());

    boxes->answers << QStringLiteral("No");
    QVERIFY(clickTool(window.get(), ui()->actionQuit));
    QTRY_VERIFY(boxes->sawContaining(QStringLiteral("needs to be Saved")));
    QVERIFY(window->isVisible());

    QVERIFY(clickTool(window.get(), ui()->actionSave_Design));
    QTRY_VERIFY(boxes->sawContaining(QStringLiteral("Design successfully saved")));
    designobj stored;
    stored.SetDesignDefaults();
    readallxml reader;
    QVERIFY(reader.readdesignxml(gDesignsFolder + name + QStringLiteral(".sim"), &stored, nullptr, true));
    const QList<baseblockentity*> blocks = stored.blocks();
    auto* storedPrinter = qobject_cast<nongraphicentity*>(blocks.value(1));
    const QString saved = storedPrinter ? storedPrinter->PrinterLocation() : QString();
    qDeleteAll(blocks);
    QCOMPARE(saved, QStringLiteral("LPT12"));
}

void tst_syncstate::silentMarkingEndsTheRun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("machine stops answering while it marks") << "mark";
    QTest::newRow("one stray marking report") << "stray";
}

// A run the machine never reports ended unlocks the window once the
// machine has been silent past the bound: the user is told, no counter
// steps here, the machine's count as unknown, and closing is refused only
// while the machine is known to mark.
void tst_syncstate::silentMarkingEndsTheRun()
{
    QFETCH(QString, how);
    LinkTimings timings = gPort->timings();
    timings.markingSilenceMs = 1500;
    gPort->setTimings(timings);
    const QString name = QStringLiteral("Quiet");
    QVERIFY(writeDesign(name, [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(50, 300), 5);
    }));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    if (how == QLatin1String("mark")) {
        QVERIFY(emulator->control(QStringLiteral("markhold 1")));
        QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    } else {
        QVERIFY(emulator->control(QStringLiteral("push progress")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), testsupport::PatienceMs);
    emulator->forget();

    QVERIFY(!window->close());
    QVERIFY(boxes->sawContaining(QStringLiteral("Marking in Progress")));
    QVERIFY(window->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
    QTRY_VERIFY(boxes->sawContaining(QStringLiteral("Marking stopped: the machine sent no word")));
    QVERIFY(ui()->toolBar->isEnabled());
    QVERIFY(ui()->drawtoobar->isEnabled());
    QVERIFY(ui()->menuBar->isEnabled());
    QVERIFY(!gPort->markinginprogress());
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QVERIFY(window->areCountersUnknown());
    QVERIFY(!sawCommand(QStringLiteral("90")));

    boxes->answers << QStringLiteral("No");
    QVERIFY(!window->close());
    QVERIFY(boxes->sawContaining(QStringLiteral("Confirm Application Close"))
            || boxes->sawContaining(QStringLiteral("needs to be")));
}

void tst_syncstate::unreadCountersAreReadBeforeTheNextSend_data()
{
    QTest::addColumn<QString>("machineCounter");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("sent");
    QTest::newRow("machine ahead: its value goes") << "08000000"
                                                   << "" << 8;
    QTest::newRow("machine behind: the user keeps the design's") << "05000000"
                                                                 << "Yes" << 7;
    QTest::newRow("machine behind: the user takes the machine's") << "05000000"
                                                                  << "No" << 5;
}

// The machine marked and stepped its counter, and the read-back failed:
// the design stays on show, the failure is said, and before the design is
// sent again the machine's counter is read.
void tst_syncstate::unreadCountersAreReadBeforeTheNextSend()
{
    QFETCH(QString, machineCounter);
    QFETCH(QString, answer);
    QFETCH(int, sent);
    const QString name = QStringLiteral("Serial");
    QVERIFY(writeDesign(name, [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("SN@C@"), QPointF(50, 300), 5);
    }));
    QVERIFY(showDesign(name));
    QVERIFY(connectMachine());
    QVERIFY(emulator->control(QStringLiteral("markhold 1")));
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), testsupport::PatienceMs);
    // The run ends; the counter answer never comes and the link goes.
    shortReplyWait();
    QVERIFY(emulator->control(QStringLiteral("silent 1")));
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("counters could not be read")),
                             testsupport::PatienceMs);
    QVERIFY(window->areCountersUnknown());
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), name);
    QCOMPARE(textAt(0)->CurrentValue(), 7);

    QVERIFY(emulator->control(QStringLiteral("silent 0")));
    QVERIFY(emulator->control(QStringLiteral("markhold 0")));
    QVERIFY(emulator->control(QStringLiteral("counters ") + machineCounter));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->initialised(), testsupport::PatienceMs);
    QVERIFY(connectMachine());
    if (!answer.isEmpty())
        boxes->answers << answer;
    QVERIFY(markAndCheckWhatIsMarked());
    QVERIFY(commandsBeforeMark.contains(QStringLiteral("CMD 90")));
    if (!answer.isEmpty())
        QVERIFY(boxes->sawContaining(QStringLiteral("behind this design")));
    // What went to the machine carries the value chosen.
    designobj held;
    held.SetDesignDefaults();
    QVERIFY(!commonviewfunc().MaketheDesignfromBytes(&held, machineDesign()));
    auto* text = qobject_cast<textpathitem*>(held.blocks().value(0));
    const int value = text ? text->CurrentValue() : -1;
    qDeleteAll(held.blocks());
    QCOMPARE(value, sent);
}

QTEST_MAIN(tst_syncstate)
#include "tst_syncstate.moc"
