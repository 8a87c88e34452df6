// The main window's design files as a user works them: edits made with the
// tools, Save, Open (the design manager's rows and buttons) and Quit
// clicked, names typed and questions answered by the modal driver. The
// files are judged by the design reader and xmllint; connected cases run
// against the machine emulator over loopback. A child copy of this test
// saves a large design in a loop until it is killed.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>

#include "childprocess.h"
#include "designeditor.h"
#include "canvasfixtures.h"
#include "commonviewfunc.h"
#include "designfiles.h"
#include "designmanagerrows.h"
#include "designfixtures.h"
#include "designresender.h"
#include "dialog.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "machinetype.h"
#include "mainwindowfixture.h"
#include "modalreplies.h"
#include "mymainscene.h"
#include "patience.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "ui_dialog.h"
#include "windowgap.h"

using namespace canvasfixtures;
using namespace designfixtures;
using namespace mainwindowfixture;
using designmanagerrows::chooseRow;
using modalreplies::escape;
using modalreplies::press;
using modalreplies::Step;
using modalreplies::typeText;

namespace {

// Turns this test program into the saving child: main() looks for the variable before it runs a
// test, and killedWhileSavingLeavesAWholeFile() sets it to the designs folder in the child's
// environment.
const char SaveLoopFolder[] = "BRIVOLTE_SAVE_LOOP_FOLDER";
// Large enough that a save takes a while, so that a kill soon after one save lands in the next.
// The test expects the same number of blocks when it reads the file back.
constexpr int LargeDesignPoints = 2000;

// Takes fractions of the viewport, so a click stays on the canvas whatever room the tool bars
// leave. In a viewport of 1000 x 700 pixels, (0.4, 0.4) is pixel (400, 280), which is then mapped
// to the scene. A fraction of 1.0 would fall one pixel past the edge.
QPointF onCanvas(mymainview* view, double fx, double fy)
{
    const QRect r = view->viewport()->rect();
    return view->mapToScene(QPoint(int(r.width() * fx), int(r.height() * fy)));
}

// One edit: a point placed with the point tool.
bool placePoint(RuvarUrovUrorurud* window, double fx = 0.4, double fy = 0.4)
{
    // The count is taken before the click and compared after it, so a click that lands but adds no
    // block, or more than one, is reported as false. Tests can then stop at the edit itself and
    // not at some later check.
    const int before = blocksOf(window).size();
    if (!clickTool(window, window->form()->actionAdd_Point_Block))
        return false;
    click(window->canvasView(), onCanvas(window->canvasView(), fx, fy));
    return blocksOf(window).size() == before + 1;
}

// A step for the design manager: it presses the New button when the box shown is a Dialog, and
// does nothing for another kind of box. The question about unsaved changes, if there is one, needs
// a step of its own after this.
Step newDesignButton()
{
    return [](QWidget* window) {
        if (auto* manager = qobject_cast<Dialog*>(window))
            QTest::mouseClick(manager->form()->btn_newdesign, Qt::LeftButton);
    };
}

// The folder above Designs, so that a listing takes in Settings as well and gives paths such as
// "Designs/job 1.sim". The ".." stays in the path, so it resolves only while the Designs folder
// exists.
QString root() { return QDir(gDesignsFolder).absoluteFilePath(QStringLiteral("..")); }

// The name held by the scene, which is stored apart from the design's own. Tests compare it as
// well as currentName(), since a change could reach one and miss the other.
QString shownName(RuvarUrovUrorurud* window) { return window->canvasView()->mainscene->designname; }

// Empty when there is no design, so a test that lost its design fails on a comparison and does not
// crash.
QString currentName() { return gDesign ? gDesign->DesignName() : QString(); }

// A design with a logo whose file is not there.
// A design of one block and logos whose files are gone, one logo per file
// name given.
bool writeDesignWithMissingLogo(const QString& name, const QStringList& logoFiles = { QStringLiteral("gone.plt") })
{
    // One ordinary block comes first and each file name adds a logo, so the file holds one block
    // more than there are names: 2 for the default argument, 53 for 52 names.
    Design d(name, 1);
    for (const QString& file : logoFiles) {
        auto* logo = new linecurvepathitem;
        // The same pointer goes into two lists, the fixture's here and the design's own at the end
        // of the loop.
        d.blocks.emplace_back(logo);
        logo->SetTypeofBlock(CommonFunctions::Vector);
        // The outline spans x 100 to 150 and y 100 to 130, and the insert point (100, 130) below
        // is one of its corners. The shape is saved with the design, so the block has an outline
        // even though its file cannot be found.
        QPainterPath outline;
        outline.addRect(QRectF(100, 100, 50, 30));
        logo->setmyPath(outline);
        // Just the name is set and no such file is created, which is what makes the reader warn
        // when the design is opened.
        logo->SetPLTFile(file);
        logo->SetInsertPoint(QPointF(100, 130));
        d.design.AddBlocktoList(logo);
    }
    return d.save();
}

// The child: saves a large design over and over, one line per save, until
// it is killed.
int saveLoop(const QString& folder)
{
    // The parent passes the folder through cleanPath(), which strips the closing slash. File names
    // are appended straight to gDesignsFolder, so the slash has to be put back.
    gDesignsFolder = folder + QLatin1Char('/');
    Design big(QStringLiteral("big"), LargeDesignPoints);
    // The loop has no end of its own: it stops when the parent kills the process, or with exit
    // code 1 when a save fails.
    for (int round = 1;; ++round) {
        QString reason;
        if (!DesignFiles::writeDesign(&big.design, &reason)) {
            std::fprintf(stdout, "FAILED %s\n", qPrintable(reason));
            std::fflush(stdout);
            return 1;
        }
        // Printed after writeDesign() has succeeded, so "SAVED 1" tells the parent that one whole
        // file is on disk and that the next save is about to start.
        std::fprintf(stdout, "SAVED %d\n", round);
        // Output to a pipe is buffered in blocks. Without the flush the parent would wait for
        // lines still held in the child, and the kill would lose them.
        std::fflush(stdout);
    }
}

}

// Each test arms its replies first and then clicks, because the boxes open while the click is
// being handled and are answered in the order of the steps. Afterwards it checks how many boxes
// came, what they said, and what is in the design, the scene, the undo history and the files.
// Connected tests call startMachine(), shownWindow() and connectWindow() in that order. The window
// is local to the test, so it is gone before cleanup() deletes the port and the emulator.
class tst_designfiles : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;

    // The machine (not yet connected) and the port the window talks through;
    // the machine's access point is the emulator's loopback port.
    bool startMachine()
    {
        // Kept in the member before it is started, so cleanup() deletes it even when the start
        // fails.
        emulator = new EmulatorProcess;
        if (!emulator->start())
            return false;
        // The port is global and has to exist before the window is made, which is why tests call
        // startMachine() ahead of shownWindow().
        gPort = new PortMasterAllPorts(gMachine);
        LinkTimings timings;
        timings.connectionAttemptMs = 300;
        // Ten minutes for this and the battery timing, longer than a connected test lasts, so
        // neither runs out in the middle of one. lastingRefusalEndsInAMessage() relies on it: its
        // unanswered command has to stay pending while the resender makes its tries.
        timings.commandMs = 600000;
        timings.batteryMs = 600000;
        gPort->setTimings(timings);
        gPort->SetPortNumber(LinkType::Tcp);
        gMachine->SetTypeofComnPort(false);
        // The emulator's port number is known once it has started, so this and the variables below
        // cannot be set earlier.
        gSoftDefaults->mainport = emulator->tcpPort;
        // The design on show is the test's: the machine's is not read on
        // connecting.
        gSoftDefaults->CurvesControl = false;
        // Both access point ports lead to the one emulator. cleanup() unsets the variables, so a
        // later test is not pointed at an emulator that has gone.
        const QByteArray port = QByteArray::number(emulator->tcpPort);
        qputenv("BRIVOLTE_MACHINE_AP_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_MACHINE_AP_PORT_SECOND", port);
        qputenv("BRIVOLTE_MACHINE_AP_PORT_THIRD", port);
        return true;
    }

    // Connected with the window's Connect tool button, the machine's
    // settings read.
    bool connectWindow(RuvarUrovUrorurud* window)
    {
        if (!clickTool(window, window->form()->actionConnect_Device))
            return false;
        // Seeing the command arrive is not enough: the port must also be initialised and have no
        // command pending. A design opened before that would meet a busy port and be refused for a
        // reason the test did not intend.
        if (emulator->take(QStringLiteral("CMD 83")).isEmpty()
            || !QTest::qWaitFor([] { return gPort->initialised() && !gPort->commandpending(); }, 10000))
            return false;
        // Set after the settings have been read, so that reading cannot put other values back. The
        // tests then work with a 100 x 70 marking window whatever the emulator reported.
        gMachine->SetXMax(100);
        gMachine->SetYMax(70);
        return true;
    }

    // The window's Save, answering its boxes.
    static void save(RuvarUrovUrorurud* window, modalreplies::Replies& replies, QList<Step> steps)
    {
        // The steps must be in place before the click, since the click does not return until the
        // boxes it opens are answered. A QVERIFY that fails here leaves just this helper: the test
        // is marked as failed, but its caller runs on.
        replies.arm(std::move(steps));
        QVERIFY(clickTool(window, window->form()->actionSave_Design));
    }

    // The first step meets the design manager, so a message or question that follows is the second
    // box, at index 1 of the texts.
    static void open(RuvarUrovUrorurud* window, modalreplies::Replies& replies, QList<Step> steps)
    {
        replies.arm(std::move(steps));
        QVERIFY(clickTool(window, window->form()->actionOpen_Design));
    }

    // A named design on show: saved as name with `points` points.
    static bool showNamedDesign(RuvarUrovUrorurud* window, const QString& name, int points)
    {
        // Two points land at 0.30 and 0.35 of the width, clear of the edits that tests make
        // afterwards at 0.6 or 0.7.
        for (int i = 0; i < points; ++i) {
            if (!placePoint(window, 0.3 + 0.05 * i, 0.3))
                return false;
        }
        modalreplies::Replies replies;
        // A first save opens two boxes, the name prompt and the message that it worked. Later
        // saves of the same design ask for no name and show one.
        replies.arm({ typeText(name), press("OK") });
        if (!clickTool(window, window->form()->actionSave_Design))
            return false;
        // Returns a bool and does not use QVERIFY, so the calling test can stop when its starting
        // point was not reached.
        return replies.count() == 2 && currentName() == name && QFile::exists(designPath(name));
    }

private slots:
    // Set once, before a test makes a window or a port, and left set for the whole run.
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }

    // Runs before every data row as well as before every test, so the names, files and preferences
    // left by one row do not reach the next.
    void init() { testsupport::resetToDefaults(); }

    void cleanup()
    {
        // The port goes before the emulator it talks to. Tests without a machine leave both
        // pointers null, which delete accepts, and resetting them keeps the next cleanup from
        // deleting them twice.
        delete gPort;
        gPort = nullptr;
        delete emulator;
        emulator = nullptr;
        for (const char* name :
             { "BRIVOLTE_MACHINE_AP_ADDRESS", "BRIVOLTE_MACHINE_AP_PORT_SECOND", "BRIVOLTE_MACHINE_AP_PORT_THIRD" })
            qunsetenv(name);
    }

    // The two expected columns give three outcomes: a name in "written" means the design is saved
    // under it, a text in "told" means a refusal with that reason, and both empty means the prompt
    // is treated as cancelled.
    void saveUntitled_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // "" when nothing may be written
        QTest::addColumn<QString>("told");    // a part of the message, "" for none
        // 31 characters, of which just the first lies outside Latin-1. That one is enough to bring
        // the limit down from 40 characters to 20, so the name kept is the wide character and 19
        // of the letters.
        const QString wide = QString(QChar(0x4E2D)) + QString(30, QLatin1Char('w'));
        // What follows the dot must not be taken for a file extension and replaced: the file is
        // "plate.rev.sim".
        QTest::newRow("dotted name kept whole") << "plate.rev"
                                                << "plate.rev"
                                                << "";
        // The blanks at both ends go, the one inside the name stays.
        QTest::newRow("blanks around") << "  job 1 "
                                       << "job 1"
                                       << "";
        QTest::newRow("45 latin-1 cut to 40") << QString(45, QChar(0xFC)) << QString(40, QChar(0xFC)) << "";
        QTest::newRow("one wide character cut to 20") << wide << wide.left(20) << "";
        QTest::newRow("only blanks is a cancel") << "   "
                                                 << ""
                                                 << "";
        QTest::newRow("Untitled refused with a reason") << "Untitled"
                                                        << ""
                                                        << "\"Untitled\"";
        // Joined to the folder as it stands, this name would put the file beside the Designs
        // folder and not in it.
        QTest::newRow("a path refused") << "../x"
                                        << ""
                                        << "cannot hold";
        // CON is a reserved device name on Windows. The row expects it to be refused wherever the
        // test runs.
        QTest::newRow("a device refused") << "CON"
                                          << ""
                                          << "device name";
    }

    void saveUntitled()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, told);
        auto window = shownWindow();
        QVERIFY(window);
        // Save is off for an untouched design and comes on with the first edit, so the point has
        // to be placed before Save can be clicked.
        QVERIFY(!window->form()->actionSave_Design->isEnabled());
        QVERIFY(placePoint(window.get()));
        QVERIFY(window->form()->actionSave_Design->isEnabled());
        // Listed after the window is up and the point is placed, so that what differs afterwards
        // was caused by the save.
        const QStringList before = everythingBelow(root());
        modalreplies::Replies replies;
        // What a screen reader calls the box that follows the name.
        QString spoken;
        // The accessible name is read before OK is clicked, while the box still exists. When the
        // prompt counts as cancelled no second box comes, and this step is not used.
        const Step heardThenOk = [&spoken](QWidget* box) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
            spoken = face ? face->text(QAccessible::Name) : QString();
            modaldriver::clickIn(box, QStringLiteral("OK"));
        };
        save(window.get(), replies, { typeText(typed), heardThenOk });
        QStringList after = everythingBelow(root());
        // The preferences remember the design last made current.
        after.removeAll(QStringLiteral("Settings/Soft_Preferences.sep"));
        QStringList expected = before;
        // Taken out of both lists, since the file may exist before the save or first appear with
        // it.
        expected.removeAll(QStringLiteral("Settings/Soft_Preferences.sep"));
        if (written.isEmpty()) {
            QCOMPARE(after, expected);
            QCOMPARE(currentName(), QStringLiteral("Untitled"));
            // A cancel shows the name prompt and nothing more; a refusal adds one box with the
            // reason.
            QCOMPARE(replies.count(), told.isEmpty() ? 1 : 2);
            if (!told.isEmpty())
                QVERIFY2(replies.texts().at(1).contains(told), qPrintable(replies.texts().at(1)));
            // The placed point is still the one entry in the history, so a name that was not
            // accepted costs the user no undo step.
            QCOMPARE(window->undoGroup()->activeStack()->count(), 1);
            return;
        }
        // removeOne() fails when the file is not there and otherwise takes it off the list. The
        // comparison below then shows that the save left nothing else behind, such as a temporary
        // file.
        QVERIFY(after.removeOne("Designs/" + written + ".sim"));
        QCOMPARE(after, expected);
        QCOMPARE(replies.count(), 2);
        QCOMPARE(replies.texts().at(1), QStringLiteral("Design successfully saved"));
        // Known by its text, as every box is, not by the program's title.
        QCOMPARE(spoken, QStringLiteral("Design successfully saved"));
        // The new name has to arrive in three places: the design, the scene and the preferences
        // that remember the current design.
        QCOMPARE(currentName(), written);
        QCOMPARE(shownName(window.get()), written);
        QCOMPARE(gSoftDefaults->CurrentDesign, written);
        QVERIFY(window->undoGroup()->isClean());
        QVERIFY(!window->form()->actionSave_Design->isEnabled());
        // Read back from disk, because the checks above would hold even if the file had the wrong
        // content.
        const ReadBack back = readBack(designPath(written));
        QVERIFY(back.read);
        QCOMPARE(back.name, written);
        QCOMPARE(back.blocks, 1);
    }

    void declinedOverwriteKeepsNameAndFile()
    {
        QVERIFY(writeDesign("B", 2));
        const QByteArray b = bytesOf(designPath("B"));
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(placePoint(window.get()));
        modalreplies::Replies replies;
        // "No" ends the save: two boxes are expected in all, so the name prompt does not come a
        // second time.
        save(window.get(), replies, { typeText("B"), press("No") });
        QCOMPARE(replies.count(), 2);
        QVERIFY(replies.texts().at(1).contains("already exists"));
        // Compared byte for byte, since a file rewritten with the same two blocks would also be
        // wrong here.
        QCOMPARE(bytesOf(designPath("B")), b);
        QCOMPARE(currentName(), QStringLiteral("Untitled"));
        QVERIFY(!window->undoGroup()->isClean());
    }

    void unwritableDesignsFolderTellsAndKeepsHistory()
    {
        auto window = shownWindow();
        QVERIFY(window);
        // The design gets its name while the folder is still there. The save under test then asks
        // for no name, and its one box is the failure.
        QVERIFY(showNamedDesign(window.get(), "job", 1));
        QVERIFY(placePoint(window.get(), 0.6, 0.6));
        // The Designs folder gone, a file in its place.
        QVERIFY(QDir(gDesignsFolder).removeRecursively());
        // cleanPath() strips the closing slash so that a plain file can be created at this path. A
        // file in the folder's place stops the save even for a user whom permission bits would not
        // stop.
        QVERIFY(writeBytes(QDir::cleanPath(gDesignsFolder), "not a folder"));
        modalreplies::Replies replies;
        save(window.get(), replies, { press("OK") });
        QCOMPARE(replies.count(), 1);
        QVERIFY2(replies.texts().at(0).startsWith("Design could not be saved"), qPrintable(replies.texts().at(0)));
        QVERIFY(replies.texts().at(0).contains("job.sim"));
        // The one entry is the point placed after the first save. The failed save must not drop
        // it, and the design must still count as changed so that Save can be tried again.
        QCOMPARE(window->undoGroup()->activeStack()->count(), 1);
        QVERIFY(!window->undoGroup()->isClean());
        QVERIFY(window->form()->actionSave_Design->isEnabled());

        // An untitled design keeps its name when its first save fails.
        modalreplies::Replies newReplies;
        // "No" discards the unsaved point, which gives an untitled design without needing the
        // folder.
        open(window.get(), newReplies, { newDesignButton(), press("No") });
        QCOMPARE(currentName(), QStringLiteral("Untitled"));
        QVERIFY(placePoint(window.get()));
        modalreplies::Replies untitled;
        // The typed name may be taken over only once the file is written. Here it is not, so both
        // the design and the scene must still say "Untitled".
        save(window.get(), untitled, { typeText("other"), press("OK") });
        QCOMPARE(untitled.count(), 2);
        QVERIFY(untitled.texts().at(1).startsWith("Design could not be saved"));
        QCOMPARE(currentName(), QStringLiteral("Untitled"));
        QCOMPARE(shownName(window.get()), QStringLiteral("Untitled"));
    }

    // Five cases for each of the two ways out. An empty answer stands for closing the question
    // with Escape, which must keep the window open just as "No" does.
    void quitAndCloseAskAlike_data()
    {
        QTest::addColumn<bool>("byTitleBar");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        for (const bool titleBar : { false, true }) {
            const char* how = titleBar ? "title bar" : "quit";
            QTest::addRow("%s, clean, yes", how) << titleBar << false << "Yes" << true;
            QTest::addRow("%s, clean, no", how) << titleBar << false << "No" << false;
            QTest::addRow("%s, edited, yes", how) << titleBar << true << "Yes" << true;
            QTest::addRow("%s, edited, no", how) << titleBar << true << "No" << false;
            QTest::addRow("%s, edited, box closed", how) << titleBar << true << "" << false;
        }
    }

    void quitAndCloseAskAlike()
    {
        QFETCH(bool, byTitleBar);
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        auto window = shownWindow();
        QVERIFY(window);
        if (edited)
            QVERIFY(placePoint(window.get()));
        modalreplies::Replies replies;
        replies.arm({ answer.isEmpty() ? escape() : press(answer) });
        // close() sends the window the same close event as its title bar button would. The other
        // way goes through the Quit tool button.
        if (byTitleBar)
            window->close();
        else
            QVERIFY(clickTool(window.get(), window->form()->actionQuit));
        // One question, whichever way: no second one after "Yes".
        QCOMPARE(replies.count(), 1);
        // An edited design brings the longer question about unsaved changes in place of the plain
        // one, not in addition to it.
        QCOMPARE(replies.texts().at(0),
                 edited ? QStringLiteral("The Current Design needs to be Saved. Press Yes to "
                                         "Discard the changes and disconnect the machine or "
                                         "Press No to Sync the design with machine and then "
                                         "again disconnect.")
                        : QStringLiteral("Confirm Application Close"));
        // Closing hides the window but does not destroy it, as the test still owns it, so
        // visibility tells whether it closed.
        QCOMPARE(window->isVisible(), !closes);
        // Nothing is saved on the way out.
        QVERIFY(!QFile::exists(designPath("Untitled")));
    }

    void openingADamagedFileKeepsTheCurrentDesign()
    {
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(showNamedDesign(window.get(), "keep", 2));
        QByteArray damaged = bytesOf(designPath("keep"));
        // Cuts off the last third: of 900 bytes, 600 stay. The closing tags go with it, so the
        // file is no longer well-formed XML.
        damaged.chop(damaged.size() / 3);
        QVERIFY(writeBytes(designPath("broken"), damaged));
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("broken"), press("OK") });
        QCOMPARE(replies.count(), 2);
        QVERIFY2(replies.texts().at(1).contains("current design stays"), qPrintable(replies.texts().at(1)));
        QCOMPARE(currentName(), QStringLiteral("keep"));
        QCOMPARE(shownName(window.get()), QStringLiteral("keep"));
        QCOMPARE(blocksOf(window.get()).size(), 2);
        // A block could still be in the design's list and yet have been taken off the canvas, so
        // each one is also checked to be in the view's scene.
        for (baseblockentity* block : blocksOf(window.get()))
            QCOMPARE(qobject_cast<basegraphicentity*>(block)->scene(), window->canvasView()->scene());
    }

    // A dot stored further out than a path can hold (1e129) once crashed
    // the program as its outline was built: the file is refused as it is
    // read, the block named, and the design on show stays.
    void aBlockFarOutIsRefusedByName()
    {
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(showNamedDesign(window.get(), "keep", 2));
        // The two points share one position, a start and a line to the same place, which makes the
        // dot. The file is written by hand because a click on the canvas cannot reach such a
        // position.
        QVERIFY(writeBytes(designPath("far"),
                           "<?xml version='1.0' encoding='UTF-8'?>\n<GlemoraDesign><DesignName>far</DesignName><Blocks>"
                           "<Block><TypeofBlock>0</TypeofBlock><NameintheList>Serial dot</NameintheList><PathPoints>"
                           "<Point><PointX>1e129</PointX><PointY>1e129</PointY><Type>0</Type></Point>"
                           "<Point><PointX>1e129</PointX><PointY>1e129</PointY><Type>1</Type></Point>"
                           "</PathPoints></Block></Blocks></GlemoraDesign>\n"));
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("far"), press("OK") });
        QCOMPARE(replies.count(), 2);
        const QString told = replies.texts().at(1);
        // The message counts blocks from 1 and adds the block's name from the file, so the user
        // can tell which one to look for.
        QVERIFY2(told.contains("The current design stays open")
                     && told.contains("Block 1 (\"Serial dot\") lies outside what a marking window can hold"),
                 qPrintable(told));
        QCOMPARE(currentName(), QStringLiteral("keep"));
        QCOMPARE(blocksOf(window.get()).size(), 2);
    }

    // A large file of more blocks than a design may hold, opened through
    // the design manager: refused while it is read, with the reader's
    // reason, the design on show untouched, and the window thread never
    // working long away from its event loop meanwhile (the whole file was
    // once read there first, for over half a second of its own work).
    void tooManyBlocksRefusedWhileTheWindowAnswers()
    {
        // init() did its reset before this call, so the reset is done once more after it.
        windowgap::keepFilesInMemory();
        testsupport::resetToDefaults();
        // One block is a line of 12 points along y 20.5, from x 10.25 to x 21.25. The first point
        // has type 0, as the start, and the others have type 1.
        QByteArray block = "  <Block>\n   <TypeofBlock>9</TypeofBlock>\n   <PathPoints>\n";
        for (int i = 0; i < 12; ++i)
            block += "    <Point><PointX>" + QByteArray::number(10 + i) + ".25</PointX><PointY>20.5</PointY><Type>"
                + (i == 0 ? "0" : "1") + "</Type></Point>\n";
        block += "   </PathPoints>\n  </Block>\n";
        // One block over the limit, 10001 blocks with 120012 points in all, so the reader has to
        // go through almost the whole file before it can refuse it.
        QVERIFY(writeBytes(designPath("many"),
                           "<?xml version='1.0' encoding='UTF-8'?>\n<GlemoraDesign>\n <DesignName>many</DesignName>\n"
                           " <Blocks>\n"
                               + block.repeated(readallxml::MaxDesignBlocks + 1) + " </Blocks>\n</GlemoraDesign>\n"));
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(showNamedDesign(window.get(), "keep", 2));
        const QList<baseblockentity*> before = blocksOf(window.get());
        // Runs just around the opening, so the time spent on building the file and the window is
        // not measured.
        windowgap::Ticker ticker;
        ticker.start();
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("many"), press("OK") });
        ticker.stop();
        QCOMPARE(replies.count(), 2);
        QVERIFY2(replies.texts().at(1).contains("The current design stays open")
                     && replies.texts().at(1).contains("more than 10000 blocks"),
                 qPrintable(replies.texts().at(1)));
        QCOMPARE(currentName(), QStringLiteral("keep"));
        // Compares the pointers, so the blocks must be the very same objects and not equal ones
        // read again.
        QCOMPARE(blocksOf(window.get()), before);
        QVERIFY(window->undoGroup()->isClean());
        // An empty text means that the window thread kept within the limit. Otherwise the text
        // says what was measured and becomes the failure message.
        const QString held = windowgap::satOut(ticker, "opening a design of too many blocks", 300);
        QVERIFY2(held.isEmpty(), qPrintable(held));
    }

    void openedDesignTellsWhatTheReaderReplaced()
    {
        QVERIFY(writeDesignWithMissingLogo("logo"));
        auto window = shownWindow();
        QVERIFY(window);
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("logo"), press("OK") });
        QCOMPARE(replies.count(), 2);
        QVERIFY2(replies.texts().at(1).contains("gone.plt"), qPrintable(replies.texts().at(1)));
        QCOMPARE(currentName(), QStringLiteral("logo"));
        // The ordinary block and the logo: a missing logo file brings a warning, but the logo
        // stays in the design.
        QCOMPARE(blocksOf(window.get()).size(), 2);
        QCOMPARE(gSoftDefaults->CurrentDesign, QStringLiteral("logo"));
    }

    // Many logos whose files are gone: each missing file is named once, at
    // most eight of them, and the count of all, so the box fits the screen.
    void manyReplacedLogosAreListedShort()
    {
        QStringList files;
        // 40 logos share one missing file and 12 more have a file each, lost0.plt to lost11.plt.
        // That makes 52 warnings about 13 different files.
        for (int i = 0; i < 40; ++i)
            files << QStringLiteral("gone.plt");
        for (int i = 0; i < 12; ++i)
            files << QStringLiteral("lost%1.plt").arg(i);
        QVERIFY(writeDesignWithMissingLogo("logos", files));
        auto window = shownWindow();
        QVERIFY(window);
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("logos"), press("OK") });
        QCOMPARE(replies.count(), 2);
        const QString text = replies.texts().at(1);
        QCOMPARE(text.count(QStringLiteral("gone.plt")), 1);
        // Eight names are listed: gone.plt and lost0.plt to lost6.plt. lost7.plt would be the
        // ninth, while the total still counts all 52 warnings, repeats included.
        QVERIFY2(text.contains(QStringLiteral("lost6.plt")) && !text.contains(QStringLiteral("lost7.plt")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("Warnings in all: 52")), qPrintable(text));
        QCOMPARE(blocksOf(window.get()).size(), 53);
    }

    // A copy of a design file keeps the name of the original inside: opened,
    // it is the copy, saved to the copy, and the manager hides the copy.
    void aDesignIsItsFile()
    {
        QVERIFY(writeDesign("Victim", 2));
        const QByteArray victim = bytesOf(designPath("Victim"));
        QVERIFY(writeBytes(designPath("Victim - copy"), victim));
        auto window = shownWindow();
        QVERIFY(window);
        // The note comes while the design is still being opened: nothing may
        // be written until that is over.
        RuvarUrovUrorurud* shownIn = window.get();
        // Starts as true, so the check below also fails if the step never ran.
        bool savingAllowedDuringNote = true;
        const Step lookThenOk = [shownIn, &savingAllowedDuringNote](QWidget* box) {
            savingAllowedDuringNote = shownIn->isSaveAllowed();
            press("OK")(box);
        };
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("Victim - copy"), lookThenOk });
        QCOMPARE(replies.count(), 2);
        QVERIFY2(replies.texts().at(1).contains("\"Victim - copy\""), qPrintable(replies.texts().at(1)));
        QVERIFY(!savingAllowedDuringNote);
        QVERIFY(window->isSaveAllowed());
        QCOMPARE(currentName(), QStringLiteral("Victim - copy"));
        QCOMPARE(shownName(window.get()), QStringLiteral("Victim - copy"));
        QCOMPARE(gSoftDefaults->CurrentDesign, QStringLiteral("Victim - copy"));

        QVERIFY(placePoint(window.get(), 0.7, 0.7));
        modalreplies::Replies saved;
        // The opened design already has a name, its file's, so Save shows no name prompt and the
        // one box is the result.
        save(window.get(), saved, { press("OK") });
        QCOMPARE(saved.count(), 1);
        QVERIFY2(saved.texts().first().contains("successfully"), qPrintable(saved.texts().first()));
        // The name inside the copy was still "Victim" when it was opened. Had the save gone by
        // that name, it would have written over this file.
        QCOMPARE(bytesOf(designPath("Victim")), victim);
        // Two blocks from the original and the one placed here, with the copy's own name now
        // written inside.
        const ReadBack copy = readBack(designPath("Victim - copy"));
        QCOMPARE(copy.name, QStringLiteral("Victim - copy"));
        QCOMPARE(copy.blocks, 3);

        // The manager lists the namesake and hides the open file.
        QStringList rows;
        modalreplies::Replies listed;
        // The step collects the rows and then cancels the manager itself, so no second box is
        // expected.
        open(window.get(), listed, { [&rows](QWidget* shown) {
                 auto* manager = qobject_cast<Dialog*>(shown);
                 if (!manager)
                     return;
                 for (int i = 0; i < manager->form()->listView->count(); ++i)
                     rows << manager->form()->listView->item(i)->text();
                 QTest::mouseClick(manager->form()->btn_cancel, Qt::LeftButton);
             } });
        QCOMPARE(listed.count(), 1);
        QCOMPARE(rows, QStringList { "Victim" });
        QCOMPARE(currentName(), QStringLiteral("Victim - copy"));
    }

    // A name inside the file that the saver would refuse: the design opens
    // under its file's name, says so, and its edits can be saved.
    void unusableInnerNameGivesWayToTheFileName_data()
    {
        // Names that reach a file by other ways than the program's own prompt. Each row goes
        // through the same opening and saving and must end with the name "odd".
        QTest::addColumn<QString>("inner");
        QTest::newRow("path") << "../../../../tmp/x";
        QTest::newRow("tab") << "\t";
        QTest::newRow("empty") << "";
        QTest::newRow("newline") << "a\nb";
        QTest::newRow("300 characters") << QString(300, QLatin1Char('n'));
    }

    void unusableInnerNameGivesWayToTheFileName()
    {
        QFETCH(QString, inner);
        QVERIFY(writeDesign("plain", 2));
        QByteArray odd = bytesOf(designPath("plain"));
        // replace() does nothing when the text is missing, so the exact form of the element is
        // checked first. Otherwise the file would keep a usable name and the row would test
        // nothing.
        QVERIFY(odd.contains("<DesignName>plain</DesignName>"));
        odd.replace("<DesignName>plain</DesignName>", "<DesignName>" + inner.toUtf8() + "</DesignName>");
        QVERIFY(writeBytes(designPath("odd"), odd));
        // Removed so that the listing at the end can expect one design file and no other.
        QVERIFY(QFile::remove(designPath("plain")));
        auto window = shownWindow();
        QVERIFY(window);
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("odd"), press("OK") });
        QCOMPARE(replies.count(), 2);
        QVERIFY2(replies.texts().at(1).contains("not a usable design name"), qPrintable(replies.texts().at(1)));
        QCOMPARE(currentName(), QStringLiteral("odd"));
        QCOMPARE(shownName(window.get()), QStringLiteral("odd"));
        QCOMPARE(blocksOf(window.get()).size(), 2);

        QVERIFY(placePoint(window.get(), 0.7, 0.7));
        modalreplies::Replies saved;
        save(window.get(), saved, { press("OK") });
        QCOMPARE(saved.count(), 1);
        QVERIFY2(saved.texts().first().contains("successfully"), qPrintable(saved.texts().first()));
        const ReadBack back = readBack(designPath("odd"));
        QCOMPARE(back.name, QStringLiteral("odd"));
        QCOMPARE(back.blocks, 3);
        QCOMPARE(QDir(gDesignsFolder).entryList({ "*.sim" }, QDir::Files), QStringList { "odd.sim" });
        // The place where the name from the "path" row would have put the file if it had been
        // joined to the folder.
        QVERIFY(!QFileInfo::exists(gDesignsFolder + "../../../../tmp/x.sim"));
    }

    // The block counts tell the outcomes apart: "other" has 3 blocks, "cur" has 2 on show and 1 in
    // its file. The file reaches 2 just when the guard has saved the edit.
    void guardBeforeAnotherDesign_data()
    {
        QTest::addColumn<QString>("answer"); // "" closes the box
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("savedBlocks"); // blocks in cur.sim afterwards
        QTest::newRow("box closed keeps the design") << "" << false << 1;
        QTest::newRow("no discards") << "No" << true << 1;
        QTest::newRow("yes saves first") << "Yes" << true << 2;
    }

    void guardBeforeAnotherDesign()
    {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        QFETCH(int, savedBlocks);
        QVERIFY(writeDesign("other", 3));
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(showNamedDesign(window.get(), "cur", 1));
        QVERIFY(placePoint(window.get(), 0.7, 0.7));
        modalreplies::Replies replies;
        // The row is chosen first and the question comes second. "Yes" adds neither a name prompt
        // nor a success message, so two boxes are expected for each answer.
        open(window.get(), replies, { chooseRow("other"), answer.isEmpty() ? escape() : press(answer) });
        QCOMPARE(replies.count(), 2);
        QVERIFY(replies.texts().at(1).contains("not saved"));
        QCOMPARE(currentName(), replaced ? QStringLiteral("other") : QStringLiteral("cur"));
        QCOMPARE(blocksOf(window.get()).size(), replaced ? 3 : 2);
        QCOMPARE(readBack(designPath("cur")).blocks, savedBlocks);
        if (replaced) {
            QVERIFY(window->undoGroup()->isClean());
            // The group must have moved to the new design's own stack, or Undo would act on the
            // design that was replaced.
            QCOMPARE(window->undoGroup()->activeStack(), window->canvasView()->editor->undostack);
        }
    }

    void newDesignFromTheManager()
    {
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(showNamedDesign(window.get(), "cur", 1));
        QVERIFY(placePoint(window.get(), 0.7, 0.7));
        modalreplies::Replies replies;
        // Escape at the question gives up the change of design, so the same steps can be tried
        // again with "No" below.
        open(window.get(), replies, { newDesignButton(), escape() });
        QCOMPARE(currentName(), QStringLiteral("cur"));
        open(window.get(), replies, { newDesignButton(), press("No") });
        QCOMPARE(currentName(), QStringLiteral("Untitled"));
        QCOMPARE(shownName(window.get()), QStringLiteral("Untitled"));
        QVERIFY(blocksOf(window.get()).isEmpty());
        QCOMPARE(gSoftDefaults->CurrentDesign, QStringLiteral("Untitled"));
        // The discarded edit is not in the file.
        QCOMPARE(readBack(designPath("cur")).blocks, 1);
    }

    void openWhileConnectedSendsItAndClearsTheReplacedOnesFlag()
    {
        {
            // Writes a file whose flag says that the machine holds this design. The block ends the
            // fixture's life before the window opens the file.
            Design current("cur", 2);
            current.design.SetLoadedDesign(true);
            QVERIFY(current.save());
        }
        QVERIFY(writeDesign("other", 3, 20, 20));
        QVERIFY(startMachine());
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(connectWindow(window.get()));
        // Made after connecting, so it records what the two openings below send.
        QSignalSpy sent(gPort, &PortMasterAllPorts::DesignSentSuccessful);
        modalreplies::Replies replies;
        // The machine holds cur (its flag is set): its Open button is hidden,
        // a double-click opens it.
        open(window.get(), replies, { chooseRow("cur", true) });
        QCOMPARE(currentName(), QStringLiteral("cur"));
        // wait() looks for a signal that comes after the call: the sending goes on after open()
        // has returned.
        QVERIFY(sent.wait(5000));
        QVERIFY(readBack(designPath("cur")).loaded);

        open(window.get(), replies, { chooseRow("other") });
        QCOMPARE(currentName(), QStringLiteral("other"));
        QVERIFY(sent.wait(5000));
        // The flag belongs to the design the machine holds. Once "other" has been sent, the file
        // of "cur" must lose the flag with its blocks untouched, and the design on show must have
        // it.
        const ReadBack replacedFile = readBack(designPath("cur"));
        QVERIFY(replacedFile.read);
        QVERIFY(!replacedFile.loaded);
        QCOMPARE(replacedFile.blocks, 2);
        QVERIFY(gDesign->IsDesignLoaded());

        // What the machine holds is exactly the opened design's stream.
        designobj expected;
        expected.SetDesignDefaults();
        readallxml reader;
        QVERIFY(reader.readdesignxml(designPath("other"), &expected, nullptr, false));
        const QByteArray stream = commonviewfunc().MaketheBytestoSend(&expected);
        qDeleteAll(expected.blocks());
        QVERIFY(!stream.isEmpty());
        QVERIFY(emulator->control("design"));
        const QStringList held = emulator->linesStartingWith("DESIGN-HEX ");
        QVERIFY(!held.isEmpty());
        // "DESIGN-HEX " is 11 characters long, so mid(11) leaves the hex digits. The last such
        // line is the answer to the request just made.
        QCOMPARE(held.last().mid(11).toLatin1(), stream.toHex());
    }

    void lastingRefusalEndsInAMessage()
    {
        QVERIFY(writeDesign("other", 1));
        QVERIFY(startMachine());
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(connectWindow(window.get()));
        // A short pause between tries, so that all of them are used up quickly.
        window->designResender()->setInterval(5);
        // A command the silent machine never answers keeps the port busy.
        QVERIFY(emulator->control("silent 1"));
        // Sent after the emulator has gone silent. The command therefore stays pending, and each
        // try to send the design finds the port busy.
        gPort->getdesignnamefrommachine();
        QVERIFY(gPort->commandpending());
        QSignalSpy gaveUp(window->designResender(), &DesignResender::gaveUp);
        modalreplies::Replies replies;
        open(window.get(), replies, { chooseRow("other"), press("OK") });
        QCOMPARE(currentName(), QStringLiteral("other"));
        // The design opens at once, but the message comes after the last try, when open() has
        // already returned, so the test has to wait for the second box.
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 2, testsupport::PatienceMs);
        QCOMPARE(replies.texts().at(1), DesignResender::gaveUpMessage());
        QCOMPARE(gaveUp.count(), 1);
        QCOMPARE(window->designResender()->triesMade(), DesignResender::MostTries);
        // The design is on show but did not reach the machine, so it must not be marked as held by
        // it.
        QVERIFY(!gDesign->IsDesignLoaded());
        QVERIFY(emulator->linesStartingWith("PIECE").isEmpty());
    }

    void quitWhileConnectedSwitchesTheMachineOff()
    {
        QVERIFY(startMachine());
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(connectWindow(window.get()));
        modalreplies::Replies replies;
        replies.arm({ press("Yes") });
        QVERIFY(clickTool(window.get(), window->form()->actionQuit));
        QCOMPARE(replies.texts(), QStringList { "Confirm Application Close" });
        QVERIFY(!window->isVisible());
        // The question alone does not show that the machine was told: the emulator must also have
        // received the command that switches it off.
        QVERIFY(!emulator->take("CMD 87").isEmpty());
    }

    void quitWhileMarkingStays()
    {
        QVERIFY(startMachine());
        // Set before marking starts, so that the marking is still going on when the checks below
        // are made.
        QVERIFY(emulator->control("markhold 1"));
        auto window = shownWindow();
        QVERIFY(window);
        QVERIFY(connectWindow(window.get()));
        gPort->startmarkingaction();
        QTRY_VERIFY_WITH_TIMEOUT(gPort->markinginprogress(), testsupport::PatienceMs);
        // The tool bars are locked while the machine marks, Quit with them;
        // closing the window is refused with the marking notice and asks
        // nothing else.
        QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), testsupport::PatienceMs);
        // clickTool() returns false for a button that is hidden or disabled, which is what the
        // lock should lead to.
        QVERIFY(!clickTool(window.get(), window->form()->actionQuit));
        modalreplies::Replies replies;
        replies.arm({ press("OK") });
        window->close();
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.texts().at(0), QStringLiteral("Marking in Progress. Wait..."));
        QVERIFY(window->isVisible());
        QVERIFY(emulator->control("battery 12.5"));
        // A close that was refused must not have switched the machine off.
        QVERIFY(emulator->linesStartingWith("CMD 87").isEmpty());
        QVERIFY(emulator->linesStartingWith("CMD 86").isEmpty());
    }

    // With 1 the kill falls in the second save, with 2 in the third. Either way a whole file was
    // there before the interrupted save.
    void killedWhileSavingLeavesAWholeFile_data()
    {
        QTest::addColumn<int>("savesBeforeKill");
        QTest::newRow("after the first save") << 1;
        QTest::newRow("after two saves") << 2;
    }

    void killedWhileSavingLeavesAWholeFile()
    {
        QFETCH(int, savesBeforeKill);
        const QString folder = gDesignsFolder;
        QProcess child;
        // The child is this same program, started without arguments. The added variable alone
        // sends it into saveLoop().
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(SaveLoopFolder), QDir::cleanPath(folder));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(10000));
        // The line break belongs to the text looked for, so that "SAVED 1" is not found in "SAVED
        // 10".
        const QByteArray wanted = "SAVED " + QByteArray::number(savesBeforeKill) + "\n";
        QByteArray output;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Output is added up because a line may arrive in pieces. The wait also ends when
                // the child reports a failure or stops, so a broken child is seen at once and not
                // after two minutes.
                output += child.readAllStandardOutput();
                return output.contains(wanted) || output.contains("FAILED") || child.state() == QProcess::NotRunning;
            },
            120000));
        QVERIFY2(output.contains(wanted), output.constData());
        // Killed somewhere in the next save.
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(testsupport::childFinishes(child));
        // Shows that the child was ended by the signal and had not stopped by itself, which would
        // have left no interrupted save to judge.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QString path = folder + QStringLiteral("big.sim");
        // xmllint may not be installed. The reader's check below is made in either case.
        if (haveXmllint())
            QVERIFY(xmllintAccepts(path));
        const ReadBack back = readBack(path);
        QVERIFY(back.read);
        QCOMPARE(back.name, QStringLiteral("big"));
        // The child writes the same design each time, so the full count is right whether the old
        // file or the new one is found. A partly written file would give fewer blocks or fail to
        // read.
        QCOMPARE(back.blocks, LargeDesignPoints);
        // No half-written file is taken for a design.
        QCOMPARE(QDir(folder).entryList({ "*.sim" }, QDir::Files), QStringList { "big.sim" });
    }
};

int main(int argc, char** argv)
{
    // Made before the choice below, so that the saving child has an application object for its
    // design items too.
    QApplication application(argc, argv);
    // QTEST_MAIN would go straight to the tests. The child must leave here instead, or it would
    // run the whole suite and start children of its own.
    if (qEnvironmentVariableIsSet(SaveLoopFolder))
        return saveLoop(qEnvironmentVariable(SaveLoopFolder));
    tst_designfiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designfiles.moc"
