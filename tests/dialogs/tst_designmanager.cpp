// The design manager driven as a user works it: rows clicked, buttons
// pressed, names typed into the input box and questions answered by the
// modal driver; the files it leaves are judged by the design reader and by
// xmllint. Connected rows against the machine emulator over loopback.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

#include "commonviewfunc.h"
#include "designfixtures.h"
#include "deviceidentifier.h"
#include "dialog.h"
#include "displayview.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "machinetype.h"
#include "modalreplies.h"
#include "patience.h"
#include "portmasterallports.h"
#include "progressbar.h"
#include "rapidinputdialog.h"
#include "smallfilesystem.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "ui_dialog.h"

using namespace designfixtures;
using modalreplies::escape;
using modalreplies::press;
using modalreplies::typeText;

namespace {

// The manager as the main window runs it, shown for the test's clicks.
struct Manager
{
    // Owned here, so destroying a Manager destroys its window too. The rows that tear the manager
    // down rely on that: they reset the Manager and expect the window to go with it.
    std::unique_ptr<Dialog> dialog;

    // A null port stands for the offline manager, and the false given to setupdesigns leaves its
    // editing buttons in place. A QVERIFY that fails here records the failure and returns from the
    // constructor only, so the calling test carries on with its next line.
    explicit Manager(const QString& openName = QString(), PortMasterAllPorts* port = nullptr)
        : dialog(new Dialog)
    {
        dialog->setupdesigns(port, openName, false);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // The pointer belongs to the dialog and must not be used once the dialog is gone.
    Ui::Dialog* ui() const { return dialog->form(); }
    QListWidget* list() const { return ui()->listView; }

    // Texts come in the order of the list, so an index into the result is also the row number in
    // the list widget.
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }

    // The match is exact and minds case. It gives -1 when no row carries the text, so the click
    // helpers are for rows known to be listed.
    int rowOf(const QString& text) const { return rows().indexOf(text); }

    // The point is in the coordinates of the list's viewport, which is why clicks on rows are sent
    // to the viewport and not to the list itself.
    QPoint rowCentre(const QString& text) const { return list()->visualItemRect(list()->item(rowOf(text))).center(); }

    // The preview is read, and files are copied and renamed, beside the
    // window: done once the preview is on show and the files are as the
    // press left them (or the manager is gone, torn down under a box).
    static bool previewShown(const QPointer<Dialog>& manager)
    {
        // The wait keeps the event loop turning, so the results of the work can arrive meanwhile.
        // The guarded pointer is captured by value and becomes null when the dialog is deleted,
        // which ends the wait as a success; false means that 60 seconds passed with work still
        // going on.
        return QTest::qWaitFor(
            [manager] { return !manager || (!manager->isReading() && !manager->isWorkingOnFiles()); }, 60000);
    }

    // Returns with the row's preview settled, so a test can look at previewDesign straight
    // afterwards. Tests that need the moment while the file is still being read send the mouse
    // click themselves instead.
    void clickRow(const QString& text) const
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(text));
        QVERIFY(previewShown(dialog.get()));
    }

    void doubleClickRow(const QString& text) const
    {
        // A double-click follows the press and release of a first click.
        clickRow(text);
        // Nothing is waited for after this one: the tests check at once that the double-click has
        // closed the window.
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(text));
    }

    // This fixture itself may be gone once the click returns.
    void click(QPushButton* button) const
    {
        // Taken before the click, because a step of the modal driver may destroy this Manager
        // while mouseClick is still on the stack. After the click only this local and the static
        // previewShown are used, never a member.
        const QPointer<Dialog> manager(dialog.get());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(previewShown(manager));
    }
};

// The parent of the designs folder. Listing from here also shows a file that a typed name such as
// ../x would put beside the folder, and gives paths of the form Designs/copy.sim.
QString root() { return QDir(gDesignsFolder).absoluteFilePath(QStringLiteral("..")); }

}

// Qt Test runs init and cleanup around each data row, and a function ending in _data supplies the
// rows of the test it is named after. Offline tests give the manager no port. Connected ones call
// connectMachine first, which fills the global gPort and the emulator member; cleanup takes both
// down again, whichever line the test ended on.
class tst_designmanager : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;

    // Connects the port to the emulator and reads back a setup record
    // with a 100 x 70 mm marking window.
    bool connectMachine()
    {
        // Stored in the member at once, so that cleanup deletes the emulator even when one of the
        // steps below gives up and returns false. The same goes for gPort.
        emulator = new EmulatorProcess;
        if (!emulator->start())
            return false;
        gPort = new PortMasterAllPorts(gMachine);
        LinkTimings timings;
        // The connection attempt and command times are well below the 5000 ms waits used here, so
        // a failed try still leaves time within the wait. The battery time is ten minutes, far
        // beyond them.
        timings.connectionAttemptMs = 300;
        timings.commandMs = 1000;
        timings.batteryMs = 600000;
        gPort->setTimings(timings);
        gPort->SetPortNumber(LinkType::Tcp);
        // The connect call is given the address alone. The port number the emulator listens on is
        // known only once it has started, so it is put into the software defaults before
        // connecting.
        gSoftDefaults->mainport = emulator->tcpPort;
        gPort->connecttoethernet(QStringLiteral("127.0.0.1"));
        if (!QTest::qWaitFor([] { return gPort->initialised(); }, 5000))
            return false;
        // The window is set on the machine object, sent to the emulator and then read back by
        // readSetup, so that the port ends up holding a record that came over the link. The row
        // with x at 500 in connectedRows counts on the 100 mm width.
        gMachine->SetXMax(100);
        gMachine->SetYMax(70);
        // sendmachinesetup is called again and again until it returns true or five seconds are
        // over. Taking CMD 82 from the emulator then shows that the setup really reached it, not
        // just that it was accepted for sending.
        if (!QTest::qWaitFor([] { return gPort->sendmachinesetup(); }, 5000)
            || emulator->take(QStringLiteral("CMD 82")).isEmpty())
            return false;
        return readSetup();
    }

    // Asks for the machine's setup record and waits until it has arrived. Tests call it again
    // after changing the lock in the emulator, as that is how the port comes to know of the
    // change.
    bool readSetup()
    {
        // The spy is made before the request goes out, so the signal cannot slip past between the
        // request and the wait.
        QSignalSpy read(gPort, &PortMasterAllPorts::MachineSettingsRead);
        // The request is made only once no earlier command is pending on the port.
        if (!QTest::qWaitFor([] { return !gPort->commandpending(); }, 5000))
            return false;
        gPort->getmachinesetup();
        return read.wait(5000);
    }

private slots:
    void initTestCase()
    {
        // Set once, before a test creates an emulator or a port.
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        // This computer, as the device lock sees it.
        DeviceIdentifier::setSource([] {
            DeviceIdentifier::Interface card;
            card.humanReadableName = QStringLiteral("eth0");
            // lockedToThisComputerShowsOpen locks the emulator to this same hardware address, and
            // foreignLockHidesOpenButDoubleClickOpens to a different one. Changing it here means
            // changing it there.
            card.hardwareAddress = QStringLiteral("02:00:00:00:00:01");
            card.type = QNetworkInterface::Ethernet;
            return QList<DeviceIdentifier::Interface> { card };
        });
    }

    void init() { testsupport::resetToDefaults(); }

    // By now the test function has returned and its local Manager is destroyed, so no dialog is
    // left holding the port when it is deleted.
    void cleanup()
    {
        // The hook is static and outlives the test that set it. Left in place, it would hold the
        // file work of the next test at a semaphore that nobody releases any more.
        Dialog::setFileWorkHook({});
        delete gPort;
        // Nulled after deleting, as is the emulator, because offline tests create neither: the
        // next cleanup then deletes a null pointer, which does nothing.
        gPort = nullptr;
        delete emulator;
        emulator = nullptr;
    }

    void listing_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("openName");
        QTest::addColumn<QStringList>("rows");
        // The extension .sim is dropped from the shown name, but the dot in plate.rev is part of
        // the name and stays. The next two rows give the open design as x.sim and as x, and in
        // both the file x is hidden and only y is listed.
        QTest::newRow("untitled and the open design hidden")
            << QStringList { "Untitled", "open", "a", "B", "plate.rev" } << "open"
            << QStringList { "a", "B", "plate.rev" };
        QTest::newRow("open name with extension") << QStringList { "x", "y" } << "x.sim" << QStringList { "y" };
        QTest::newRow("open name without") << QStringList { "x", "y" } << "x" << QStringList { "y" };
        QTest::newRow("untitled new design") << QStringList { "Untitled", "x" } << "Untitled" << QStringList { "x" };
    }

    void listing()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, openName);
        QFETCH(QStringList, rows);
        for (const QString& name : files)
            QVERIFY(writeDesign(name));
        // Not a design file: left out.
        QVERIFY(writeBytes(gDesignsFolder + "notes.txt", "x"));
        Manager manager(openName);
        QStringList shown = manager.rows();
        QStringList expected = rows;
        // Both lists are sorted the same way, so this comparison is about which names are shown
        // and not about their order. The loop further down checks the order with the items' own
        // comparison, which spares the test from saying how a and B must sort.
        std::sort(expected.begin(), expected.end());
        QStringList sortedShown = shown;
        std::sort(sortedShown.begin(), sortedShown.end());
        QCOMPARE(sortedShown, expected);
        // Kept in the list's ascending order.
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY(!(manager.list()->item(i)->operator<(*manager.list()->item(i - 1))));
        // No row has been clicked yet, so there is nothing that Open or Delete could act on.
        QVERIFY(!manager.ui()->btn_ok->isEnabled());
        QVERIFY(!manager.ui()->btn_delete->isEnabled());
    }

    // Follows one manager from single to multiple selection and back, closing and showing it again
    // on the way. Open, Rename and Save As need exactly one row; Delete also works on two.
    void singleAndMultipleSelection()
    {
        for (const QString name : { "a", "B", "plate.rev" })
            QVERIFY(writeDesign(name, 2));
        Manager manager;
        Ui::Dialog* ui = manager.ui();
        manager.clickRow("plate.rev");
        for (QPushButton* button : { ui->btn_ok, ui->btn_delete, ui->btn_rename, ui->btn_saveas })
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(ui->btn_ok->isVisible());
        QCOMPARE(ui->btn_ok->text(), QStringLiteral("Open"));
        QVERIFY(manager.dialog->previewDesign());
        QCOMPARE(manager.dialog->previewDesign()->DesignName(), QStringLiteral("plate.rev"));
        QCOMPARE(manager.dialog->previewDesign()->blocks().size(), 2);
        // The scene shows the very object the dialog hands out, so the pointers are compared and
        // not the contents.
        QCOMPARE(ui->view_preview->previewScene()->shownDesign(), manager.dialog->previewDesign());

        manager.click(ui->btn_multiple);
        // The button names the mode it would switch to: it reads Single while several rows can be
        // picked, and Multiple while only one can.
        QCOMPARE(ui->btn_multiple->text(), QStringLiteral("Single"));
        manager.clickRow("a");
        // The row plate.rev was still selected when the mode changed, so the click on a adds a
        // second row instead of replacing the first.
        QCOMPARE(manager.list()->selectedItems().size(), 2);
        QVERIFY(ui->btn_delete->isEnabled());
        for (QPushButton* button : { ui->btn_ok, ui->btn_rename, ui->btn_saveas })
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        // Two rows and a double-click: the manager closes without a choice.
        manager.doubleClickRow("B");
        QVERIFY(!manager.dialog->isVisible());
        QVERIFY(manager.dialog->selecteddesignpath.isEmpty());
        QVERIFY(!manager.dialog->newdesign);

        // The same dialog is shown again without a new setupdesigns. It is still in multiple
        // selection, so the next press of the button brings it back to single.
        manager.dialog->show();
        manager.click(ui->btn_multiple);
        QCOMPARE(ui->btn_multiple->text(), QStringLiteral("Multiple"));
        manager.clickRow("plate.rev");
        manager.click(ui->btn_ok);
        QVERIFY(!manager.dialog->isVisible());
        QCOMPARE(manager.dialog->selecteddesignpath, designPath("plate.rev"));
    }

    void newAndClose()
    {
        QVERIFY(writeDesign("a"));
        Manager manager;
        manager.clickRow("a");
        manager.click(manager.ui()->btn_newdesign);
        QVERIFY(!manager.dialog->isVisible());
        QVERIFY(manager.dialog->newdesign);
        // Shown again with newdesign still true from the press before. Cancel has to clear it,
        // otherwise the caller would take the closed window for a request for a new design.
        manager.dialog->show();
        manager.click(manager.ui()->btn_cancel);
        QVERIFY(!manager.dialog->isVisible());
        QVERIFY(!manager.dialog->newdesign);
        QVERIFY(manager.dialog->selecteddesignpath.isEmpty());
    }

    void readOnlyLeavesOpenAndClose()
    {
        QVERIFY(writeDesign("a"));
        // Built without the Manager fixture, which passes false for the last argument of
        // setupdesigns. True is what takes the editing buttons away.
        Dialog dialog;
        dialog.setupdesigns(nullptr, QString(), true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui::Dialog* ui = dialog.form();
        for (QPushButton* button : { ui->btn_newdesign, ui->btn_delete, ui->btn_rename, ui->btn_saveas })
            QVERIFY2(!button->isVisible() && !button->isEnabled(), qPrintable(button->objectName()));
        // Only checked to be disabled; unlike the four buttons above, it is not required to be
        // hidden.
        QVERIFY(!ui->btn_multiple->isEnabled());
        QVERIFY(ui->btn_cancel->isVisible());
    }

    // With three rows the current row goes 0, 1, 2 and back to 0. Up is disabled on row 0 and Down
    // on row 2, and on row 1 both can be pressed.
    void upAndDownAtTheEnds()
    {
        for (const QString name : { "a", "b", "c" })
            QVERIFY(writeDesign(name));
        Manager manager;
        Ui::Dialog* ui = manager.ui();
        manager.clickRow("a");
        QVERIFY(!ui->btn_up1->isEnabled());
        QVERIFY(ui->btn_down1->isEnabled());
        manager.click(ui->btn_down1);
        QCOMPARE(manager.list()->currentRow(), 1);
        QVERIFY(ui->btn_up1->isEnabled() && ui->btn_down1->isEnabled());
        manager.click(ui->btn_down1);
        QCOMPARE(manager.list()->currentRow(), 2);
        QVERIFY(!ui->btn_down1->isEnabled());
        // The preview follows the cursor.
        QCOMPARE(manager.dialog->previewDesign()->DesignName(), QStringLiteral("c"));
        manager.click(ui->btn_up1);
        manager.click(ui->btn_up1);
        QCOMPARE(manager.list()->currentRow(), 0);
        QVERIFY(!ui->btn_up1->isEnabled());
        QCOMPARE(manager.dialog->previewDesign()->DesignName(), QStringLiteral("a"));
    }

    void duplicate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // "" when nothing may be written
        QTest::addColumn<bool>("told");       // a message names the rule
        // 31 characters, of which only the first lies outside Latin-1. That one character is
        // enough to lower the length limit for the whole name.
        const QString wide = QString(QChar(0x0416)) + QString(30, QLatin1Char('y'));
        QTest::newRow("blanks around") << "  abc  "
                                       << "abc" << false;
        QTest::newRow("dotted name kept whole") << "plate.rev2"
                                                << "plate.rev2" << false;
        // A name made up of Latin-1 characters may have 40 characters, so 45 are cut to 40. With a
        // single character beyond Latin-1 the limit is 20, so the wide name keeps that character
        // and 19 of its 30 y's. The cut is made without a message.
        QTest::newRow("45 latin-1 cut to 40") << QString(45, QChar(0xE9)) << QString(40, QChar(0xE9)) << false;
        QTest::newRow("one wide character cut to 20") << wide << wide.left(20) << false;
        QTest::newRow("only blanks is a cancel") << "    "
                                                 << "" << false;
        QTest::newRow("Untitled refused") << "Untitled"
                                          << "" << true;
        QTest::newRow("parent folder refused") << "../x"
                                               << "" << true;
        QTest::newRow("sub folder refused") << "a/b"
                                            << "" << true;
        QTest::newRow("device name refused") << "CON"
                                             << "" << true;
        QTest::newRow("leading dot refused") << ".hidden"
                                             << "" << true;
    }

    // One body serves names that are accepted, cancelled and refused. The folder listing taken
    // before and after settles what was written, including anything left beside the wanted file.
    void duplicate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, told);
        {
            Design source("plate.rev", 3);
            // The source is marked as loaded so that the check of copy.loaded near the end means
            // something: the copy must not take the mark over.
            source.design.SetLoadedDesign(true);
            QVERIFY(source.save());
        }
        const QStringList before = everythingBelow(root());
        Manager manager;
        manager.clickRow("plate.rev");
        modalreplies::Replies replies;
        // The OK is armed for all rows but used only where a message follows the name box. The
        // count therefore tells them apart: 2 when the name is refused, 1 when it is taken or
        // counts as a cancel.
        replies.arm({ typeText(typed), press("OK") });
        manager.click(manager.ui()->btn_saveas);
        QVERIFY(manager.dialog->isVisible());
        QCOMPARE(replies.count(), told ? 2 : 1);
        QStringList after = everythingBelow(root());
        if (written.isEmpty()) {
            QCOMPARE(after, before);
            return;
        }
        // removeOne is false when the copy is not there. Once it is taken out, the list must equal
        // the one from before, so a leftover temporary file or a changed source name would fail
        // the next line.
        QVERIFY(after.removeOne("Designs/" + written + ".sim"));
        QCOMPARE(after, before);
        const ReadBack copy = readBack(designPath(written));
        QVERIFY(copy.read);
        QCOMPARE(copy.name, written);
        QCOMPARE(copy.blocks, 3);
        QVERIFY(!copy.loaded);
        QVERIFY(manager.rows().contains(written));
    }

    // Save As answered again while its name box is open: the manager's own
    // buttons pressed under the box (as a screen reader's press action
    // reaches them), the box answered twice, or the manager torn down under
    // it. The box stays the one box, the first answer counts, and nothing
    // is used after it is gone.
    void secondAnswerWhileTheNameBoxIsOpen_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("written");
        QTest::newRow("Save As pressed again") << "saveas" << true;
        QTest::newRow("Cancel pressed under the box") << "cancel" << true;
        QTest::newRow("New pressed under the box") << "new" << true;
        QTest::newRow("box answered Ok then Cancel") << "twice" << true;
        QTest::newRow("manager torn down under the box") << "teardown" << false;
    }

    void secondAnswerWhileTheNameBoxIsOpen()
    {
        QFETCH(QString, second);
        QFETCH(bool, written);
        QVERIFY(writeDesign("a", 2));
        // Held by pointer so that the teardown row can destroy the manager from inside the step
        // that answers the name box.
        auto manager = std::make_unique<Manager>();
        manager->clickRow("a");
        // A mouse click would not do here: while the modal box is open, Qt keeps mouse input from
        // the window behind it. The accessibility action goes to the button directly and so does
        // reach it.
        const auto pressUnder = [&](QPushButton* button) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face && face->actionInterface());
            // The press comes a moment later, as Qt animates it: waited for
            // while the box is still open.
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, testsupport::PatienceMs);
        };
        int boxesOpen = 0;
        bool sameBox = false;
        modalreplies::Replies replies;
        // This step runs while the name box is open, inside the mouse click on Save As further
        // down. What it sees is kept in boxesOpen and sameBox and checked after the click has
        // returned.
        replies.arm({ [&](QWidget* box) {
            QPointer<QWidget> nameBox(box);
            Ui::Dialog* ui = manager->ui();
            if (second == "teardown") {
                // After this the dialog and its form are gone, and ui points at nothing valid, so
                // the step returns without touching any of them or the box.
                manager.reset();
                return;
            }
            if (second == "saveas")
                pressUnder(ui->btn_saveas);
            else if (second == "cancel")
                pressUnder(ui->btn_cancel);
            else if (second == "new")
                pressUnder(ui->btn_newdesign);
            // Counted before the name is typed. A second Save As that opened its own box would
            // make this 2.
            boxesOpen = manager->dialog->findChildren<rapidinputdialog*>().size();
            sameBox = nameBox && QApplication::activeModalWidget() == nameBox;
            typeText("copy")(box);
            // Typing the name also answers the box with Ok, so it may be closing or already
            // deleted; the guarded pointer is asked before its buttons are looked up.
            if (second == "twice" && nameBox) {
                // The box is closing on its Ok; its Cancel comes too.
                for (QPushButton* button : box->findChildren<QPushButton*>()) {
                    if (button->text() == QLatin1String("Cancel"))
                        pressUnder(button);
                }
            }
        } });
        manager->click(manager->ui()->btn_saveas);
        QCOMPARE(replies.count(), 1);
        // In the four rows where the manager survives, the copy exists although Cancel, New or a
        // second Save As came as well. In the teardown row no name was given, so no file may
        // appear.
        QCOMPARE(QFile::exists(designPath("copy")), written);
        if (!written) {
            QVERIFY(!manager);
            return;
        }
        QCOMPARE(boxesOpen, 1);
        QVERIFY(sameBox);
        // The manager was not answered under the box: still open, nothing
        // chosen.
        QVERIFY(manager->dialog->isVisible());
        QVERIFY(!manager->dialog->newdesign);
        QVERIFY(manager->rows().contains("copy"));
        QVERIFY(readBack(designPath("copy")).read);
    }

    void duplicateAnsweredNoToOverwrite()
    {
        QVERIFY(writeDesign("a", 1));
        QVERIFY(writeDesign("B", 2));
        const QByteArray a = bytesOf(designPath("a"));
        const QByteArray b = bytesOf(designPath("B"));
        Manager manager;
        manager.clickRow("a");
        modalreplies::Replies replies;
        replies.arm({ typeText("B"), press("No") });
        manager.click(manager.ui()->btn_saveas);
        QCOMPARE(replies.count(), 2);
        // Index 0 is the name box, index 1 the question whether to overwrite.
        QVERIFY(replies.texts().at(1).contains("already exists"));
        QCOMPARE(bytesOf(designPath("a")), a);
        QCOMPARE(bytesOf(designPath("B")), b);
    }

    // Source and target are the same file here. Emptying the target before the source has been
    // read would destroy the design, so the four blocks must still be there after Yes.
    void duplicateOntoItselfLosesNothing()
    {
        QVERIFY(writeDesign("a", 4));
        Manager manager;
        manager.clickRow("a");
        modalreplies::Replies replies;
        replies.arm({ typeText("a"), press("Yes") });
        manager.click(manager.ui()->btn_saveas);
        QCOMPARE(replies.count(), 2);
        const ReadBack back = readBack(designPath("a"));
        QVERIFY(back.read);
        QCOMPARE(back.blocks, 4);
    }

    // Duplicate and Rename work on the files beside the window, held here
    // at the start of that work: the window goes on with its events (the
    // progress form shows), its buttons and list wait, and a second press,
    // a close or the manager torn down meanwhile neither makes a second
    // file nor loses the one under way; nothing half made is left.
    void fileWorkBesideTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("meanwhile");
        // Two buttons with five events each give ten rows, named for example "rename, escape".
        for (const char* button : { "saveas", "rename" }) {
            for (const char* meanwhile : { "pressed again", "Close pressed", "escape", "closed", "torn down" })
                QTest::addRow("%s, %s", button, meanwhile) << button << meanwhile;
        }
    }

    void fileWorkBesideTheWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, meanwhile);
        const bool duplicate = button == "saveas";
        // A design with as many blocks as the reader accepts, so that the copy judged at the end
        // is also one of the largest kind allowed.
        QVERIFY(writeBytes(designPath("big"), emptyBlocks(readallxml::MaxDesignBlocks)));
        const QStringList before = everythingBelow(root());
        // Both semaphores start at zero and are shared by value with the hook, since the held work
        // can outlive the manager. The work releases started when it begins and then waits at gate
        // until the test lets it go.
        auto gate = std::make_shared<QSemaphore>();
        auto started = std::make_shared<QSemaphore>();
        Dialog::setFileWorkHook([gate, started] {
            started->release();
            gate->acquire();
        });
        auto manager = std::make_unique<Manager>();
        manager->clickRow("big");
        QPushButton* pressed = duplicate ? manager->ui()->btn_saveas : manager->ui()->btn_rename;
        modalreplies::Replies replies;
        replies.arm({ typeText("copy") });
        // Clicked directly and not through Manager::click, which waits for the file work to end.
        // That cannot happen before gate is released below, so the helper would sit out its 60
        // seconds and fail.
        QTest::mouseClick(pressed, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, testsupport::PatienceMs);
        // Blocks this thread without handling events, which works because the hook runs on another
        // thread. Once it succeeds, the work has begun and stands at the gate.
        QVERIFY(started->tryAcquire(1, testsupport::PatienceMs));
        QVERIFY(manager->dialog->isWorkingOnFiles());
        // The window turns its event loop while the work is held: the form
        // saying what is under way shows over the manager.
        QTRY_VERIFY_WITH_TIMEOUT(manager->dialog->findChild<progressbar*>()
                                     && manager->dialog->findChild<progressbar*>()->isVisible(),
                                 testsupport::PatienceMs);
        // Cancel is left out of this list: its press during the work is one of the events tried
        // below.
        for (QWidget* waiting : std::initializer_list<QWidget*> { manager->ui()->btn_saveas, manager->ui()->btn_rename,
                                                                  manager->ui()->btn_delete, manager->ui()->btn_ok,
                                                                  manager->ui()->btn_newdesign, manager->list() })
            QVERIFY2(!waiting->isEnabled(), qPrintable(waiting->objectName()));
        const QString target = designPath("copy");
        const QString source = designPath("big");
        if (meanwhile == "pressed again") {
            QTest::mouseClick(pressed, Qt::LeftButton);
            // Gives a wrongly accepted second press the chance to open its box before the next
            // line looks for one.
            QCoreApplication::processEvents();
            QVERIFY(!QApplication::activeModalWidget());
        } else if (meanwhile == "Close pressed") {
            QTest::mouseClick(manager->ui()->btn_cancel, Qt::LeftButton);
            // Cancel, Escape and close all leave the window open for now. The request is
            // remembered and carried out when the work ends, as checked at the bottom of the test.
            QVERIFY(manager->dialog->isVisible());
        } else if (meanwhile == "escape") {
            QTest::keyClick(manager->dialog.get(), Qt::Key_Escape);
            QVERIFY(manager->dialog->isVisible());
        } else if (meanwhile == "closed") {
            manager->dialog->close();
            QVERIFY(manager->dialog->isVisible());
        } else {
            // Must return while the work is still held, as the gate opens only after it. A
            // destructor that waited for the work to finish would hang here.
            manager.reset();
        }
        gate->release();
        // The work ends as the press asked, whatever came meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target) && QFile::exists(source) == duplicate, testsupport::PatienceMs);
        if (manager)
            QTRY_VERIFY_WITH_TIMEOUT(!manager->dialog->isWorkingOnFiles(), testsupport::PatienceMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, testsupport::PatienceMs);
        const ReadBack copy = readBack(target);
        QVERIFY(copy.read);
        QCOMPARE(copy.name, QStringLiteral("copy"));
        QCOMPARE(copy.blocks, readallxml::MaxDesignBlocks);
        // The exact list of files is compared, so a temporary file or a second copy would show.
        // For rename the list loses big.sim and gains copy.sim; for Save As it only gains.
        QStringList expected = before;
        if (!duplicate)
            expected.removeOne("Designs/big.sim");
        expected.append("Designs/copy.sim");
        expected.sort();
        QStringList after = everythingBelow(root());
        after.sort();
        QCOMPARE(after, expected);
        QCOMPARE(replies.count(), 1);
        if (!manager)
            return;
        // Only the second press leaves the window open. Cancel, Escape and close asked for it to
        // go, and it is now closed with nothing chosen.
        const bool closes = meanwhile != "pressed again";
        QCOMPARE(manager->dialog->isVisible(), !closes);
        QVERIFY(!manager->dialog->newdesign);
        QVERIFY(manager->dialog->selecteddesignpath.isEmpty());
        QVERIFY(!manager->dialog->findChild<progressbar*>());
        QVERIFY(manager->ui()->btn_cancel->isEnabled());
        QVERIFY(manager->list()->isEnabled());
        QVERIFY(manager->rows().contains("copy"));
    }

    // A copy that fails leaves no new file and says why, as before: the
    // design gone since it was listed, a folder where the copy would go,
    // a full disk.
    void failedDuplicateLeavesNoNewFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("told");
        QTest::newRow("source vanished") << "vanished"
                                         << "could not be read";
        QTest::newRow("folder at the target") << "folder"
                                              << "not duplicated";
        QTest::newRow("disk full") << "full"
                                   << "not duplicated";
    }

    void failedDuplicateLeavesNoNewFile()
    {
        QFETCH(QString, failure);
        QFETCH(QString, told);
        std::unique_ptr<SmallFilesystem> disk;
        if (failure == "full") {
            disk = std::make_unique<SmallFilesystem>(1024);
            // Without the small filesystem this row is skipped, not failed; the other two rows do
            // not need it.
            if (!disk->isMounted())
                QSKIP(qPrintable(QStringLiteral("no small filesystem to fill: ") + disk->whyNot()));
            gDesignsFolder = disk->path();
        }
        // The 200 blocks make the file larger than 64 KiB, which the next line makes sure of. The
        // full disk is left with 16 KiB free, so the copy cannot fit.
        QVERIFY(writeDesign("a", 200));
        QVERIFY(bytesOf(designPath("a")).size() > 64 * 1024);
        if (failure == "folder")
            QVERIFY(QDir().mkpath(designPath("copy")));
        if (failure == "full")
            QVERIFY(disk->fillLeaving(16 * 1024));
        const QString listed = failure == "full" ? gDesignsFolder : root();
        Manager manager;
        manager.clickRow("a");
        if (failure == "vanished")
            QVERIFY(QFile::remove(designPath("a")));
        // Taken after the source has been removed or the folder made, so that the comparison at
        // the end sees only what Save As itself does.
        const QStringList before = everythingBelow(listed);
        modalreplies::Replies replies;
        // The folder row has three boxes: the name, the question about the existing target and the
        // failure message. The other rows have two, as nothing exists under the new name.
        QList<modalreplies::Step> steps { typeText("copy") };
        if (failure == "folder")
            steps << press("Yes");
        steps << press("OK");
        replies.arm(steps);
        // Qt Test fails the test if an expected message never comes, so this also requires the
        // warning to be logged. It is the same warning in all three rows, while the text shown to
        // the user differs.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not duplicated")));
        manager.click(manager.ui()->btn_saveas);
        QCOMPARE(replies.count(), steps.size());
        QVERIFY2(replies.texts().last().contains(told), qPrintable(replies.texts().last()));
        QCOMPARE(everythingBelow(listed), before);
        // Asks for a file and not for mere existence, because in the folder row a directory of
        // that name is there and must stay.
        QVERIFY(!QFileInfo(designPath("copy")).isFile());
        QVERIFY(manager.dialog->isVisible());
    }

    // A design file whose header holds no name (or an empty one) is copied
    // under the new name all the same, its blocks kept.
    void duplicateOfAFileWithoutItsName_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("no DesignName") << QByteArray();
        QTest::newRow("empty DesignName") << QByteArray(" <DesignName/>\n");
        QTest::newRow("comment before the root") << QByteArray();
    }

    void duplicateOfAFileWithoutItsName()
    {
        QFETCH(QByteArray, header);
        // The comment row has the same empty header as the first one and is told apart by its tag.
        // Its comment has a word in angle brackets ahead of the root element, which must not be
        // mistaken for the place where the name belongs.
        const QByteArray start = QByteArray(QTest::currentDataTag()).startsWith("comment")
            ? "<?xml version='1.0' encoding='UTF-8'?>\n<!-- made <by> hand -->\n<GlemoraDesign>\n"
            : "<?xml version='1.0' encoding='UTF-8'?>\n<GlemoraDesign>\n";
        QVERIFY(writeBytes(designPath("plain"),
                           start + header
                               + " <FalseOrigin>1</FalseOrigin>\n <Blocks>\n  <Block/>\n  <Block/>\n"
                                 " </Blocks>\n</GlemoraDesign>\n"));
        Manager manager;
        manager.clickRow("plain");
        modalreplies::Replies replies;
        // The ampersand has to be escaped when the name is put into the XML. A raw one would make
        // the file malformed, which both the design reader and xmllint would reject.
        replies.arm({ typeText("R&D 2") });
        manager.click(manager.ui()->btn_saveas);
        QCOMPARE(replies.count(), 1);
        const ReadBack copy = readBack(designPath("R&D 2"));
        QVERIFY(copy.read);
        QCOMPARE(copy.name, QStringLiteral("R&D 2"));
        QCOMPARE(copy.blocks, 2);
        QVERIFY(!copy.loaded);
        // The check is left out where xmllint is not installed; the design reader has judged the
        // copy either way.
        if (haveXmllint())
            QVERIFY(xmllintAccepts(designPath("R&D 2")));
    }

    void deleteRows_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("gone");
        QTest::newRow("yes") << "Yes" << true;
        QTest::newRow("no") << "No" << false;
    }

    void deleteRows()
    {
        QFETCH(QString, answer);
        QFETCH(bool, gone);
        for (const QString name : { "a", "b", "c" })
            QVERIFY(writeDesign(name));
        Manager manager;
        // In multiple selection the clicks on a and c pick both rows and leave b between them
        // alone.
        manager.click(manager.ui()->btn_multiple);
        manager.clickRow("a");
        manager.clickRow("c");
        modalreplies::Replies replies;
        replies.arm({ press(answer) });
        manager.click(manager.ui()->btn_delete);
        // One question covers both rows. Yes leaves only b, No leaves all three files and rows.
        QCOMPARE(replies.count(), 1);
        QCOMPARE(QFile::exists(designPath("a")), !gone);
        QCOMPARE(QFile::exists(designPath("c")), !gone);
        QVERIFY(QFile::exists(designPath("b")));
        const QStringList left = gone ? QStringList { "b" } : QStringList { "a", "b", "c" };
        QCOMPARE(manager.rows(), left);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("ampersand and apostrophe") << "R&D 'x'"
                                                  << "R&D 'x'";
        QTest::newRow("blanks around") << "  abc "
                                       << "abc";
        QTest::newRow("same name") << "plate.rev"
                                   << "plate.rev";
        QTest::newRow("non-latin") << QString::fromUtf8("Тест") << QString::fromUtf8("Тест");
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QVERIFY(writeDesign("plate.rev", 3));
        const QString source = designPath("plate.rev");
        const QByteArray before = bytesOf(source);
        Manager manager;
        manager.clickRow("plate.rev");
        modalreplies::Replies replies;
        replies.arm({ typeText(typed) });
        manager.click(manager.ui()->btn_rename);
        QCOMPARE(replies.count(), 1);
        const QString target = designPath(name);
        QVERIFY(QFile::exists(target));
        // The old file must be gone unless the name typed is the one it already had.
        QCOMPARE(QFile::exists(source), target == source);
        const QByteArray after = bytesOf(target);
        if (target == source)
            QCOMPARE(after, before);
        // Apart from the design name the file must be the same byte for byte, so a rename may not
        // rewrite or reformat the rest.
        QCOMPARE(withoutDesignName(after), withoutDesignName(before));
        if (haveXmllint())
            QVERIFY(xmllintAccepts(target));
        const ReadBack back = readBack(target);
        QVERIFY(back.read);
        QCOMPARE(back.name, name);
        QCOMPARE(back.blocks, 3);
        // A carriage return inside a value survives.
        QCOMPARE(back.shift2hour, QStringLiteral("a\r\nb"));
        QCOMPARE(manager.rows(), QStringList { name });
    }

    void renameOverAnotherDesignAsks()
    {
        QVERIFY(writeDesign("a", 1));
        QVERIFY(writeDesign("b", 2));
        const QByteArray a = bytesOf(designPath("a"));
        Manager manager;
        manager.clickRow("a");
        modalreplies::Replies replies;
        replies.arm({ typeText("b"), press("No") });
        manager.click(manager.ui()->btn_rename);
        QCOMPARE(bytesOf(designPath("a")), a);
        QCOMPARE(readBack(designPath("b")).blocks, 2);
        replies.arm({ typeText("b"), press("Yes") });
        // The row a is still selected after the No, so Rename can be pressed again without another
        // click. After Yes, b holds a's single block in place of its own two and carries the name
        // b.
        manager.click(manager.ui()->btn_rename);
        QVERIFY(!QFile::exists(designPath("a")));
        QCOMPARE(readBack(designPath("b")).blocks, 1);
        QCOMPARE(readBack(designPath("b")).name, QStringLiteral("b"));
    }

    void renameWhoseTargetCannotBeWrittenKeepsItsSource()
    {
        QVERIFY(writeDesign("a", 2));
        const QByteArray a = bytesOf(designPath("a"));
        // A folder where the target file would go.
        QVERIFY(QDir().mkpath(gDesignsFolder + "blocked.sim"));
        Manager manager;
        manager.clickRow("a");
        modalreplies::Replies replies;
        // A folder under the target name counts as existing, so the overwrite question comes first
        // and the failure message only after Yes: three boxes in all.
        replies.arm({ typeText("blocked"), press("Yes"), press("OK") });
        manager.click(manager.ui()->btn_rename);
        QCOMPARE(replies.count(), 3);
        QVERIFY(replies.texts().at(2).contains("not renamed"));
        // The source may be removed only once the target is written; here that never happens, so
        // it keeps all its bytes.
        QCOMPARE(bytesOf(designPath("a")), a);
    }

    void unsafeRenamesLeaveNothingOutside_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char* name : { "../x", "a/b", "CON", "Untitled", "..", "x:y" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Refused names get a message after the name box, hence two replies, and the listing from the
    // parent folder shows that nothing was created or renamed, inside or outside the designs
    // folder.
    void unsafeRenamesLeaveNothingOutside()
    {
        QFETCH(QString, typed);
        QVERIFY(writeDesign("a"));
        const QStringList before = everythingBelow(root());
        Manager manager;
        manager.clickRow("a");
        modalreplies::Replies replies;
        replies.arm({ typeText(typed), press("OK") });
        manager.click(manager.ui()->btn_rename);
        QCOMPARE(replies.count(), 2);
        QCOMPARE(everythingBelow(root()), before);
    }

    // Each row's file is read once while it stays as it is; a changed file
    // is read again.
    void previewIsReadOncePerRow()
    {
        QVERIFY(writeDesign("a", 2));
        QVERIFY(writeDesign("b", 3));
        Manager manager;
        manager.clickRow("a");
        // The address is kept as the mark of this one reading. Getting the same pointer back later
        // means that the design was kept while b was shown, not read a second time.
        designobj* first = manager.dialog->previewDesign();
        QVERIFY(first);
        manager.clickRow("b");
        QCOMPARE(manager.dialog->previewDesign()->blocks().size(), 3);
        manager.click(manager.ui()->btn_up1);
        QCOMPARE(manager.dialog->previewDesign(), first);
        manager.clickRow("b");
        // The file changes while b is the current row, so the manager meets the new version only
        // on coming back to a.
        QVERIFY(writeDesign("a", 4));
        // The file's time may not move within its resolution: its size does.
        manager.clickRow("a");
        QVERIFY(manager.dialog->previewDesign());
        QCOMPARE(manager.dialog->previewDesign()->blocks().size(), 4);
    }

    // A file too large to preview is not read at all; the dialog says so
    // and it can still be opened.
    void largeDesignIsNotPreviewed()
    {
        QVERIFY(writeDesign("small", 1));
        QByteArray large = bytesOf(designPath("small"));
        // Padding with spaces after the root element keeps the XML valid, so size alone is the
        // reason for refusing the preview. The file exceeds the limit by the length of the small
        // design.
        large += QByteArray(int(Dialog::MaxPreviewBytes), ' ');
        QVERIFY(writeBytes(designPath("large"), large));
        Manager manager;
        manager.clickRow("small");
        QCOMPARE(manager.ui()->titlelabel_3->text(), QStringLiteral("Preview"));
        manager.clickRow("large");
        QVERIFY(!manager.dialog->previewDesign());
        QCOMPARE(manager.ui()->titlelabel_3->text(), QStringLiteral("too large to preview"));
        // The scene must let go of the small design shown before, not keep it on view under
        // another row.
        QCOMPARE(manager.ui()->view_preview->previewScene()->shownDesign(), nullptr);
        QVERIFY(manager.ui()->btn_ok->isEnabled());
        manager.click(manager.ui()->btn_ok);
        QCOMPARE(manager.dialog->selecteddesignpath, designPath("large"));
    }

    // The state numbers are those of designState: 0 can be opened, 1 has no blocks, 2 reaches
    // outside the marking window, 3 has too many blocks to send. The 130 blocks are three over the
    // machine's 127, and x at 500 lies far outside the 100 mm window.
    void connectedRows_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message"); // "" when OK opens
        QTest::newRow("opens") << 2 << 10.0 << 0 << "";
        QTest::newRow("no blocks") << 0 << 10.0 << 1 << "There are no blocks in the design. Cannot open the design.";
        QTest::newRow("outside") << 1 << 500.0 << 2
                                 << "Some Blocks are going out of marking window. Please open the design in "
                                    "Offline mode and correct the design.";
        QTest::newRow("too many blocks to send") << 130 << 10.0 << 3
                                                 << "The design cannot be sent to the machine.\nThe design has 130 "
                                                    "blocks; the machine takes at most 127.\nPlease open the design "
                                                    "in Offline mode and correct it.";
    }

    void connectedRows()
    {
        QFETCH(int, lines);
        QFETCH(double, x);
        QFETCH(int, state);
        QFETCH(QString, message);
        QVERIFY(writeDesign("d", lines, x));
        QVERIFY(connectMachine());
        // A lock to another computer hides Open, which would keep the rest of this test from
        // running, so it is ruled out first.
        QVERIFY(!gPort->lockedtoother());
        Manager manager(QString(), gPort);
        manager.clickRow("d");
        QCOMPARE(manager.dialog->designState(), state);
        QVERIFY(manager.ui()->btn_ok->isVisible());
        // In Qt button texts a doubled ampersand is shown as a single one; text() returns it
        // doubled.
        QCOMPARE(manager.ui()->btn_ok->text(), QStringLiteral("Open && Sync"));
        modalreplies::Replies replies;
        if (!message.isEmpty())
            replies.arm({ press("OK") });
        manager.click(manager.ui()->btn_ok);
        if (message.isEmpty()) {
            QVERIFY(!manager.dialog->isVisible());
            QCOMPARE(manager.dialog->selecteddesignpath, designPath("d"));
        } else {
            // The whole list is compared, so exactly one box with exactly this text must have
            // appeared.
            QCOMPARE(replies.texts(), QStringList { message });
            QVERIFY(manager.dialog->isVisible());
            QVERIFY(manager.dialog->selecteddesignpath.isEmpty());
        }
    }

    // The counterpart to the row without blocks in connectedRows: the same empty design is refused
    // with a machine connected and opens without one.
    void emptyDesignOpensOffline()
    {
        QVERIFY(writeDesign("d", 0));
        Manager manager;
        manager.clickRow("d");
        QCOMPARE(manager.dialog->designState(), 0);
        manager.click(manager.ui()->btn_ok);
        QCOMPARE(manager.dialog->selecteddesignpath, designPath("d"));
    }

    void foreignLockHidesOpenButDoubleClickOpens()
    {
        QVERIFY(writeDesign("d", 1));
        QVERIFY(connectMachine());
        QVERIFY(emulator->control("lockto 0A:0B:0C:0D:0E:0F"));
        // The lock was changed in the emulator only. The port goes on reporting the old state
        // until the setup has been read again.
        QVERIFY(readSetup());
        QVERIFY(gPort->lockedtoother());
        Manager manager(QString(), gPort);
        // Open is already hidden before a row is picked, and picking one does not bring it back.
        // The double-click still chooses the design.
        QVERIFY(!manager.ui()->btn_ok->isVisible());
        manager.clickRow("d");
        QVERIFY(!manager.ui()->btn_ok->isVisible());
        manager.doubleClickRow("d");
        QVERIFY(!manager.dialog->isVisible());
        QCOMPARE(manager.dialog->selecteddesignpath, designPath("d"));
    }

    void lockedToThisComputerShowsOpen()
    {
        QVERIFY(writeDesign("d", 1));
        QVERIFY(connectMachine());
        QVERIFY(emulator->control("lockto 02:00:00:00:00:01"));
        QVERIFY(readSetup());
        QVERIFY(!gPort->lockedtoother());
        Manager manager(QString(), gPort);
        manager.clickRow("d");
        QVERIFY(manager.ui()->btn_ok->isVisible());
    }

    // Open pressed twice while the picked design is still being read (no
    // event handled between the presses, so the read cannot have ended):
    // the press waits for the read and then does what the design allows,
    // once; the second press starts nothing more.
    void openPressedTwiceWhileReading_data()
    {
        // Given to writeDesign as its second argument and compared with the block count of the
        // preview at the end.
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("message"); // "" when the design is chosen
        QTest::newRow("offline, opened") << 3 << false << "";
        QTest::newRow("connected, no blocks refused once")
            << 0 << true << "There are no blocks in the design. Cannot open the design.";
    }

    void openPressedTwiceWhileReading()
    {
        QFETCH(int, points);
        QFETCH(bool, connected);
        QFETCH(QString, message);
        QVERIFY(writeDesign("d", points));
        if (connected)
            QVERIFY(connectMachine());
        Manager manager(QString(), connected ? gPort : nullptr);
        modalreplies::Replies replies;
        if (!message.isEmpty())
            replies.arm({ press("OK") });
        // Sent directly, because clickRow would wait until the read is over and the presses below
        // would then come too late.
        QTest::mouseClick(manager.list()->viewport(), Qt::LeftButton, Qt::NoModifier, manager.rowCentre("d"));
        QVERIFY(manager.dialog->isReading());
        QTest::mouseClick(manager.ui()->btn_ok, Qt::LeftButton);
        QTest::mouseClick(manager.ui()->btn_ok, Qt::LeftButton);
        // Neither press has decided anything yet: the window is open and nothing is chosen until
        // the design has been read.
        QVERIFY(manager.dialog->isVisible());
        QVERIFY(manager.dialog->selecteddesignpath.isEmpty());
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(!manager.dialog->isVisible(), 60000);
            QCOMPARE(manager.dialog->selecteddesignpath, designPath("d"));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 60000);
            QCOMPARE(replies.texts(), QStringList { message });
            QVERIFY(manager.dialog->isVisible());
            QVERIFY(manager.dialog->selecteddesignpath.isEmpty());
        }
        QVERIFY(!manager.dialog->isReading());
        QCOMPARE(manager.dialog->previewDesign()->blocks().size(), points);
        // Nothing more comes of the second press.
        QTest::qWait(200);
        // Offline no box may appear at all; connected the refusal must have been shown once and
        // not once for each press.
        QCOMPARE(replies.count(), message.isEmpty() ? 0 : 1);
    }

    // The manager closed or torn down while a preview is being read: the
    // read stops with it and nothing is used afterwards (the sanitizer
    // build sees any use after free).
    void closedWhileReading_data()
    {
        QTest::addColumn<bool>("tornDown");
        QTest::newRow("Close pressed") << false;
        QTest::newRow("manager deleted") << true;
    }

    void closedWhileReading()
    {
        QFETCH(bool, tornDown);
        // The largest file the reader accepts makes for a long read, so that it is still going on
        // when the window is closed.
        QVERIFY(writeBytes(designPath("many"), emptyBlocks(readallxml::MaxDesignBlocks)));
        auto manager = std::make_unique<Manager>();
        QTest::mouseClick(manager->list()->viewport(), Qt::LeftButton, Qt::NoModifier, manager->rowCentre("many"));
        QVERIFY(manager->dialog->isReading());
        if (tornDown) {
            manager.reset();
        } else {
            QTest::mouseClick(manager->ui()->btn_cancel, Qt::LeftButton);
            // A read does not hold the window back, unlike the copying and renaming, where closing
            // waits for the work to end.
            QVERIFY(!manager->dialog->isVisible());
            QVERIFY(manager->dialog->selecteddesignpath.isEmpty());
            QVERIFY(!manager->dialog->newdesign);
        }
        // Turns the event loop for a moment, so that a late result of the read would be delivered
        // now and show itself.
        QTest::qWait(50);
        // Does nothing in the row that has already torn the manager down.
        manager.reset();
    }

    // A file of more blocks than a design may hold is refused while it is
    // read, before any block is made: no preview, the reason kept, and
    // the row can still be chosen (the window then tells why it cannot
    // be opened).
    void tooManyBlocksRefusedWhileRead()
    {
        // One file is a single block over the limit and the other exactly at it, so the test fixes
        // the boundary from both sides.
        QVERIFY(writeBytes(designPath("many"), emptyBlocks(readallxml::MaxDesignBlocks + 1)));
        QVERIFY(writeBytes(designPath("most"), emptyBlocks(readallxml::MaxDesignBlocks)));
        Manager manager;
        manager.clickRow("most");
        QVERIFY(manager.dialog->previewDesign());
        QCOMPARE(manager.dialog->previewDesign()->blocks().size(), readallxml::MaxDesignBlocks);
        manager.clickRow("many");
        QVERIFY(!manager.dialog->previewDesign());
        // The number in the text is the value of MaxDesignBlocks, so a change of that limit must
        // be made here as well.
        QVERIFY2(manager.dialog->designProblem().contains(QStringLiteral("more than 10000 blocks")),
                 qPrintable(manager.dialog->designProblem()));
        manager.click(manager.ui()->btn_ok);
        QCOMPARE(manager.dialog->selecteddesignpath, designPath("many"));
    }

    void designHeldByTheMachineHidesOpen()
    {
        {
            // Saved and destroyed in its own scope before the manager starts. No port is involved:
            // the loaded mark in the file alone hides Open, even offline.
            Design held("d", 1);
            held.design.SetLoadedDesign(true);
            QVERIFY(held.save());
        }
        Manager manager;
        manager.clickRow("d");
        QVERIFY(!manager.ui()->btn_ok->isVisible());
    }
};

// Supplies main with a QApplication, which widgets need. The moc include after it is there because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_designmanager)
#include "tst_designmanager.moc"
