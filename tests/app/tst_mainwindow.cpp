// The main window driven as a user works it: tool buttons clicked, blocks
// placed by presses and releases on the canvas, the chooser answered by the
// modal driver, rows of the block list clicked.
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTranslator>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

#include "designeditor.h"
#include "baseblockentity.h"
#include "canvasfixtures.h"
#include "commonfunctions.h"
#include "devicesize.h"
#include "linecurvepathitem.h"
#include "logoprop.h"
#include "mainwindowfixture.h"
#include "modaldriver.h"
#include "mylistofblocks.h"
#include "mymainscene.h"
#include "nongraphicentity.h"
#include "pltfilelist.h"
#include "rapidscroll.h"
#include "softwaredefaults.h"
#include "startup.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;
using namespace mainwindowfixture;

namespace {

// A scene point at a fraction of the visible canvas.
QPointF onCanvas(mymainview* view, double fx, double fy)
{
    // The fractions are of the viewport's pixels, so 0.5, 0.5 is its middle at whatever zoom;
    // int() drops the remainder, so half of a 333 pixel width is 166. The scene point belongs to
    // the view's present zoom and scroll, so take it just before it is used.
    const QRect r = view->viewport()->rect();
    return view->mapToScene(QPoint(int(r.width() * fx), int(r.height() * fy)));
}

// Drags with the left button's whole life: a press, a move to the halfway point, a move to the
// end, a release. Two moves with the button held reach the canvas before the release, as in a real
// drag and not as a jump.
void dragOnCanvas(mymainview* view, QPointF from, QPointF to)
{
    press(view, from);
    moveHolding(view, at(view, (from + to) / 2));
    moveHolding(view, at(view, to));
    release(view, to);
}

// Answers the next file chooser with the row showing text and OK.
modaldriver::Reply chooseInChooser(const QString& row, bool* found)
{
    // The reply is made before the clicks that lead to the chooser, because a modal window runs
    // its own event loop and the test gets no turn until it is answered. The lambda copies row and
    // the pointer found, so the bool behind found must outlive the reply.
    return modaldriver::whenShownChecked(
        QStringLiteral("choose \"%1\" in the file chooser").arg(row),
        [=](QWidget* window, modaldriver::Outcome& reply) {
            // Another modal window in the chooser's place ends here, with its title in the failure
            // text, so the log tells which window came up.
            auto* chooser = qobject_cast<PLTFileList*>(window);
            if (!chooser) {
                reply.failure =
                    QStringLiteral("the modal window \"%1\" is not the file chooser").arg(window->windowTitle());
                return false;
            }
            auto* list = chooser->findChild<QListWidget*>(QStringLiteral("listView"));
            // A missing list gives an empty result like a missing row does, so both end with found
            // false. The match is on the whole text: "empty.dxf" does not find a longer name that
            // contains it.
            const QList<QListWidgetItem*> items =
                list ? list->findItems(row, Qt::MatchExactly) : QList<QListWidgetItem*>();
            *found = !items.isEmpty();
            // Scrolling comes first because the click goes to a position in the viewport, and a
            // row outside the visible part has its rectangle outside too.
            if (*found) {
                list->scrollToItem(items.first());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(items.first()).center());
            }
            // OK is pressed even when the row was not there, so the chooser still gets an answer;
            // the caller learns of the miss from found.
            QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btn_ok")), Qt::LeftButton);
            return true;
        });
}

// Writes separators as "-", so one list comparison checks the actions, their order and their
// grouping.
QStringList names(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* action : actions)
        out << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return out;
}

// Reads the texts as the list holds them, top to bottom, for comparing with expectedRows() or with
// an earlier reading.
QStringList rows(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The rows the design's blocks should show, in their marking order.
QStringList expectedRows(RuvarUrovUrorurud* window)
{
    // Built from the design's blocks and not from the list, so the comparison is between two
    // sources. A row is the place counted from 1, a colon and the label: a first block marked
    // "TEMPLATE 42" gives "1:TEMPLATE 42". A text without a marking string shows its command
    // string instead.
    QStringList out;
    int n = 0;
    for (baseblockentity* block : blocksOf(window)) {
        QString label;
        if (auto* text = dynamic_cast<textpathitem*>(block))
            label = text->MarkingString().isEmpty() ? text->CommandString() : text->MarkingString();
        else
            label = block->NameinList();
        out << QString::number(++n) + QLatin1Char(':') + label;
    }
    return out;
}

// Arms the point tool and places one point with a plain click. A failed QVERIFY here returns from
// this helper and not from the test, which then goes on to its own checks, already marked as
// failed.
void placePoint(RuvarUrovUrorurud* window, double fx, double fy)
{
    QVERIFY(clickTool(window, window->form()->actionAdd_Point_Block));
    click(window->canvasView(), onCanvas(window->canvasView(), fx, fy));
}

// Opens the block list through its tool button. The result is null when the button could not be
// clicked or no list came up, so callers check it before reading rows.
QListWidget* openList(RuvarUrovUrorurud* window)
{
    if (!clickTool(window, window->form()->actionListview))
        return nullptr;
    return window->blockList();
}

// The side area scrolls by touch gestures, which hold a press back until it
// is clearly not the start of a flick; the caller waits for the outcome.
void clickRow(QListWidget* list, int row)
{
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself. The row must exist, since item() gives null past the end.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

// Debug lines of the window, for the style sheet it chose.
QStringList gLog;
// The handler that was in place before keepLog(), kept both for passing messages on and for
// putting it back afterwards.
QtMessageHandler gPrevious = nullptr;
// Stores each message whatever its type, but passes on those that are not debug lines, so warnings
// still reach the previous handler while the debug lines stay out of the output.
void keepLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    gLog << message;
    if (type != QtDebugMsg && gPrevious)
        gPrevious(type, context, message);
}

}

// Each test slot builds its own window, so none depends on blocks or selections left by another.
// Slots ending in _data run before their namesake and supply its rows.
class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    // Makes the block pointer known to Qt's meta-type system, which queued connections and signal
    // spies need in order to carry it as an argument.
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    // Qt Test calls this before each test function and again before each data row, so a row starts
    // from the same defaults as a test without rows.
    void init() { testsupport::resetToDefaults(); }

    void constructionStates();
    void toolPlacesItsBlock_data();
    void toolPlacesItsBlock();
    void logoFromBuiltInShape();
    void barcodePrinterOnlyOnce();
    void refusalsAreShown_data();
    void refusalsAreShown();
    void plainSelectedTextIsTheTemplate();
    void secondToolUnchecksTheFirst();
    void listRowsInMarkingOrder();
    void listClickOnFreePositionSelectsNothing();
    void deleteThenUndoKeepsMarkingPlace();
    void undoRedoFollowTheStack();
    void sizeNumberChoosesSheet_data();
    void sizeNumberChoosesSheet();
    void oneZoomAllPerResize();
    void openedListLeavesMarkingWindowInView();
    void unchangedSheetIsNotSetAgain();
};

// Looks at a window just shown, with no block and nothing selected: the order of bars and menus,
// what is hidden, what is disabled, and the state that other tests later change.
void tst_mainwindow::constructionStates()
{
    auto window = shownWindow();
    QVERIFY(window);
    Ui::RuvarUrovUrorurud* ui = window->form();
    QCOMPARE(window->windowTitle(), QCoreApplication::applicationName());
    // Counts the window's own actions and not those of nested widgets. It is a lower bound, so an
    // added action does not break it.
    QCOMPARE(window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size() >= 28, true);

    // actions() returns hidden actions as well, so the list names some that are checked as
    // invisible further down. The order is part of the comparison: moving a button on the bar
    // fails here.
    QCOMPARE(names(ui->toolBar->actions()),
             QStringList({ "actionAbout_2", "actionAddTextBlock", "actionAdd_Circular_Text", "actionAdd_Barcode",
                           "actionAdd_QRBarcode", "actionAdd_Logo_FIle", "actionAdd_Point_Block", "actionStartSwitch",
                           "actionInsert_Barcode_Printer_Block", "actionErase_Block", "actionProperties",
                           "actionListview", "actionZoom_All", "actionUndo", "actionRedo", "actionSimulate_Design",
                           "actionMark_Design" }));
    QCOMPARE(names(ui->drawtoobar->actions()),
             QStringList({ "actionAbout", "actionOpen_Design", "actionSave_Design", "actionSync",
                           "actionMachine_Properties", "actionConnect_Device", "actionJogging", "actionErase_Block_1",
                           "actionwifiscan", "actionQuit", "actionUSBConnect" }));
    QCOMPARE(window->toolBarArea(ui->toolBar), Qt::TopToolBarArea);
    QCOMPARE(window->toolBarArea(ui->drawtoobar), Qt::LeftToolBarArea);
    QStringList menus;
    for (QAction* menu : ui->menuBar->actions())
        menus << menu->menu()->objectName();
    QCOMPARE(menus,
             QStringList({ "menuFile", "menuEdit", "menuView", "menuDraw", "menuModify", "menuMachine", "menuHelp" }));
    QCOMPARE(names(ui->menuFile->actions()),
             QStringList({ "actionOpen_Design", "actionSave_Design", "actionSync", "-", "actionQuit" }));
    QVERIFY(!ui->menuHelp->isEnabled());

    // Never shown: the two code-block tools, the start switch, the left
    // about button and the Wi-Fi scan.
    for (QAction* hidden : { ui->actionAdd_Barcode, ui->actionAdd_QRBarcode, ui->actionStartSwitch, ui->actionAbout,
                             ui->actionwifiscan, ui->actionErase_Block_1 }) {
        // Both the action and its button are checked, since the button is a widget of its own with
        // its own visibility.
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(!buttonOf(window.get(), hidden)->isVisible());
    }
    // Erasing waits for a selected block, and undo and redo wait for a step on the stack; a new
    // window has neither.
    for (QAction* off : { ui->actionErase_Block, ui->actionErase_Block_1, ui->actionSimulate_Design,
                          ui->actionMark_Design, ui->actionJogging, ui->actionUndo, ui->actionRedo })
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    // Not connected: Save shown, Sync hidden.
    QVERIFY(ui->actionSave_Design->isVisible());
    QVERIFY(!ui->actionSync->isVisible());
    // The text tool stays pressed while it is armed, so its button must be checkable; the list
    // button acts once per click.
    QVERIFY(ui->actionAddTextBlock->isCheckable() && !ui->actionListview->isCheckable());
    QCOMPARE(ui->actionZoom_All->toolTip(), QStringLiteral("zoom all"));
    QCOMPARE(ui->actionAddTextBlock->toolTip(), QStringLiteral("Add A Text Block"));
    // The side area does not exist until something is opened in it, so code that uses sideArea()
    // must allow for null.
    QVERIFY(!window->sideArea());
    QVERIFY(window->isSaveAllowed());
    // The group behind Undo and Redo must point at this canvas's own stack, or the buttons would
    // act on other steps than those made here.
    QCOMPARE(window->undoGroup()->activeStack(), window->canvasView()->editor->undostack);
    // The side area may take half the top bar.
    QCOMPARE(window->sideAreaWidthLimit(), ui->toolBar->width() / 2.0);
}

// The tool column holds an object name, looked up with findChild() in the test. Both text tools
// make a block of kind Text, so the circular column is what tells them apart.
void tst_mainwindow::toolPlacesItsBlock_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("circular");
    QTest::newRow("text") << "actionAddTextBlock" << int(CommonFunctions::Text) << false;
    QTest::newRow("circular text") << "actionAdd_Circular_Text" << int(CommonFunctions::Text) << true;
    QTest::newRow("point") << "actionAdd_Point_Block" << int(CommonFunctions::Point) << false;
}

// Follows one tool through its cycle: a click arms it, a drag places one block, and the release
// puts the tool back at rest with the new block selected.
void tst_mainwindow::toolPlacesItsBlock()
{
    QFETCH(QString, tool);
    QFETCH(int, kind);
    QFETCH(bool, circular);
    auto window = shownWindow();
    QVERIFY(window);
    mymainview* view = window->canvasView();
    auto* action = window->findChild<QAction*>(tool);
    QVERIFY(clickTool(window.get(), action));
    QVERIFY(action->isChecked());
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::Armed);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::CrossCursor);

    // The point tool is dragged here too, although a plain click is enough for it: a drag must
    // also leave exactly one block.
    dragOnCanvas(view, onCanvas(view, 0.5, 0.5), onCanvas(view, 0.7, 0.5));
    const QList<baseblockentity*> blocks = blocksOf(window.get());
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(int(blocks.first()->TypeofBlock()), kind);
    // A point block gives null here, so its row skips the check and its circular value goes
    // unread.
    if (auto* text = dynamic_cast<textpathitem*>(blocks.first()))
        QCOMPARE(text->isCircularText(), circular);
    // The tool lets go by itself after one block. Unchecked, mode 7 and AtRest must agree; the
    // same values are expected when a user unchecks a tool by hand.
    QVERIFY(!action->isChecked());
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);
    QVERIFY(dynamic_cast<basegraphicentity*>(blocks.first())->isSelected());
}

// Places a logo from a shape built into the program, with the chooser answered on the way from the
// drag to the finished block.
void tst_mainwindow::logoFromBuiltInShape()
{
    auto window = shownWindow();
    QVERIFY(window);
    mymainview* view = window->canvasView();
    bool found = false;
    const modaldriver::Reply chosen = chooseInChooser(QStringLiteral(":Square1.plt"), &found);
    QVERIFY(clickTool(window.get(), window->form()->actionAdd_Logo_FIle));
    QCOMPARE(view->editor->toolmode, 9);
    // Dragged from lower right to upper left, so the end point has the smaller coordinates in the
    // viewport and the canvas must cope with a reversed rectangle.
    dragOnCanvas(view, onCanvas(view, 0.6, 0.6), onCanvas(view, 0.3, 0.3));
    MODAL_TRY_ACTED(chosen);
    QTRY_VERIFY(found);
    // The block may arrive after the drag has returned, so the count is polled and not read once.
    QTRY_COMPARE(blocksOf(window.get()).size(), 1);
    auto* logo = dynamic_cast<linecurvepathitem*>(blocksOf(window.get()).first());
    QVERIFY(logo);
    QCOMPARE(logo->TypeofBlock(), CommonFunctions::Vector);
    QCOMPARE(logo->PLTFileName(), QStringLiteral(":Square1.plt"));
    QVERIFY(!window->form()->actionAdd_Logo_FIle->isChecked());
}

// This tool needs no press on the canvas: the click on its button already adds the block. A second
// click must add nothing.
void tst_mainwindow::barcodePrinterOnlyOnce()
{
    auto window = shownWindow();
    QVERIFY(window);
    QAction* printer = window->form()->actionInsert_Barcode_Printer_Block;
    QVERIFY(clickTool(window.get(), printer));
    QCOMPARE(blocksOf(window.get()).size(), 1);
    QCOMPARE(blocksOf(window.get()).first()->TypeofBlock(), CommonFunctions::BarPrinter);
    // Announced before the click that causes it. Qt Test also fails the test if the expected
    // warning does not come, so this checks the refusal as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("one barcode printer only"));
    QVERIFY(clickTool(window.get(), printer));
    QCOMPARE(blocksOf(window.get()).size(), 1);
    QCOMPARE(window->canvasView()->editor->toolmode, 7);
    // The refused attempt leaves no undo step behind: the stack still holds the one from the first
    // printer.
    QCOMPARE(window->canvasView()->editor->undostack->count(), 1);
}

// An empty language means no translator is installed, so the English source texts are shown; "de"
// loads the German ones.
void tst_mainwindow::refusalsAreShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
}

// What the canvas or a panel refuses is said in the window, in the user's
// language: a second barcode printer, a logo file that draws nothing (placed
// with the tool, or chosen in the logo panel), a held text that cannot be
// copied.
void tst_mainwindow::refusalsAreShown()
{
    QFETCH(QString, language);
    // The translations built into the program, as start-up loads them.
    initStartupResources();
    QTranslator translator;
    if (!language.isEmpty()) {
        // The language code completes the file name, so "de" gives a name ending in _de.qm. The
        // translator is installed before the window is built, so texts set during construction are
        // German too.
        QVERIFY(translator.load(QStringLiteral(":/Calbruneth/Languages/mynewcalbruneth_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Runs on each way out, including the early return of a failed QVERIFY. It is declared before
    // the window and so runs after the window is gone. In the English row nothing was installed
    // and the removal has no effect.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Looks the text up the way the program does, by context and English source. If the German
    // session gets the English text back, the result is empty, and the callers' check for an empty
    // string reports the missing translation.
    auto translated = [&language](const char* context, const char* english) {
        const QString text = QCoreApplication::translate(context, english);
        // The German session must really read German.
        return language.isEmpty() || text != QLatin1String(english) ? text : QString();
    };
    // A readable DXF file with an end mark and no drawing in it. It lies in the DXF folder so that
    // the chooser lists it, and is closed before the window exists so that its content is on disk.
    QFile empty(gDXFFolder + QStringLiteral("empty.dxf"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    QVERIFY(empty.write("0\nEOF\n") > 0);
    empty.close();

    auto window = shownWindow();
    QVERIFY(window);
    mymainview* view = window->canvasView();
    Ui::RuvarUrovUrorurud* ui = window->form();
    // A missing or hidden status bar counts as no message, so the checks below pass on a text the
    // user can see and not on one that was merely set.
    auto shown = [&window]() -> QString {
        auto* bar = window->findChild<QStatusBar*>();
        return bar && bar->isVisible() ? bar->currentMessage() : QString();
    };
    QVERIFY(shown().isEmpty());

    // A second barcode printer.
    QVERIFY(clickTool(window.get(), ui->actionInsert_Barcode_Printer_Block));
    // The dot matches any warning that is not empty, so the wording is free and the line serves
    // both languages. The text the user sees is what gets compared, just below.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    QVERIFY(clickTool(window.get(), ui->actionInsert_Barcode_Printer_Block));
    QString expected =
        translated("designeditor", "A design holds one barcode printer only: this design has one already.");
    QVERIFY(!expected.isEmpty());
    QTRY_COMPARE(shown(), expected);

    // A logo file that draws nothing, placed with the logo tool.
    bool found = false;
    modaldriver::Reply chosen = chooseInChooser(QStringLiteral("empty.dxf"), &found);
    QVERIFY(clickTool(window.get(), ui->actionAdd_Logo_FIle));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    dragOnCanvas(view, onCanvas(view, 0.6, 0.6), onCanvas(view, 0.5, 0.5));
    MODAL_TRY_ACTED(chosen);
    QVERIFY(found);
    expected = translated("addhpglcmd", "The logo %1 was not added. %2");
    QVERIFY(!expected.isEmpty());
    // The file name fills %1, and an empty string fills %2 because the reason is not known here;
    // trimming drops the space left over. In English this gives "The logo empty.dxf was not
    // added.", and the message shown must start with it.
    expected = expected.arg(QStringLiteral("empty.dxf"), QString()).trimmed();
    QTRY_VERIFY2(shown().startsWith(expected), qPrintable(shown()));
    // The one block is the printer placed at the start; the refused logo left nothing in the
    // design.
    QCOMPARE(blocksOf(window.get()).size(), 1);

    // The same file chosen in the panel of a logo on the canvas.
    chosen = chooseInChooser(QStringLiteral(":Square1.plt"), &found);
    QVERIFY(clickTool(window.get(), ui->actionAdd_Logo_FIle));
    dragOnCanvas(view, onCanvas(view, 0.6, 0.6), onCanvas(view, 0.4, 0.4));
    MODAL_TRY_ACTED(chosen);
    // The printer and the square logo. No selection is made before Properties is clicked: the
    // panel must follow from the state that placing the logo left behind.
    QTRY_COMPARE(blocksOf(window.get()).size(), 2);
    QVERIFY(clickTool(window.get(), ui->actionProperties));
    logoprop* panel = nullptr;
    // The panel may be built after the click has returned, so the search is repeated until it
    // succeeds, and the assignment inside the macro keeps the last result.
    QTRY_VERIFY((panel = window->findChild<logoprop*>()) != nullptr);
    auto* select = panel->findChild<QPushButton*>(QStringLiteral("btn_select"));
    QVERIFY(select);
    // Clears the earlier refusal first, so that a message read after this point comes from the
    // panel.
    window->statusBar()->clearMessage();
    QTRY_VERIFY(shown().isEmpty());
    chosen = chooseInChooser(QStringLiteral("empty.dxf"), &found);
    QTest::mouseClick(select, Qt::LeftButton);
    MODAL_TRY_ACTED(chosen);
    expected = translated("designeditor", "The logo is unchanged: %1 cannot be used. %2");
    QVERIFY(!expected.isEmpty());
    expected = expected.arg(QStringLiteral("empty.dxf"), QString()).trimmed();
    QTRY_VERIFY2(shown().startsWith(expected), qPrintable(shown()));

    // A held text whose copy cannot be read back.
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    // A plain click places the text; it joins at the end of the marking order, so it is found at
    // index 2 behind the printer and the logo.
    click(view, onCanvas(view, 0.3, 0.7));
    QTRY_COMPARE(blocksOf(window.get()).size(), 3);
    auto* text = dynamic_cast<textpathitem*>(blocksOf(window.get()).at(2));
    QVERIFY(text);
    // The text must be the selected block when its tool is armed, for it is then held as the
    // template that the next click copies.
    view->mainscene->clearSelection();
    text->setSelected(true);
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    QCOMPARE(view->editor->heldtextitem.data(), text);
    // Replaces the step that reads the copy back with one that yields null, which brings about the
    // failure without damaging any data. It must be set before the click on the canvas, where the
    // copy is made.
    view->editor->readheldcopy = [](textpathitem*) -> textpathitem* { return nullptr; };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    click(view, onCanvas(view, 0.7, 0.3));
    expected = translated("designeditor", "The text block could not be copied.");
    QVERIFY(!expected.isEmpty());
    QTRY_COMPARE(shown(), expected);
    // A failed copy adds no block, so the count stays at printer, logo and the first text.
    QCOMPARE(blocksOf(window.get()).size(), 3);
}

// Two texts selected, the circular one first: the plain one is copied.
void tst_mainwindow::plainSelectedTextIsTheTemplate()
{
    auto window = shownWindow();
    QVERIFY(window);
    mymainview* view = window->canvasView();
    Ui::RuvarUrovUrorurud* ui = window->form();
    QVERIFY(clickTool(window.get(), ui->actionAdd_Circular_Text));
    // The circular text is dragged first and the plain one clicked second, so they stand at index
    // 0 and 1. That puts the circular one ahead in the order in which blocks are kept.
    dragOnCanvas(view, onCanvas(view, 0.3, 0.3), onCanvas(view, 0.4, 0.3));
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    click(view, onCanvas(view, 0.6, 0.7));
    QCOMPARE(blocksOf(window.get()).size(), 2);
    auto* circular = dynamic_cast<textpathitem*>(blocksOf(window.get()).at(0));
    auto* plain = dynamic_cast<textpathitem*>(blocksOf(window.get()).at(1));
    QVERIFY(circular && circular->isCircularText());
    QVERIFY(plain && !plain->isCircularText());
    // A text that no new block would have by itself, so the copy at the end can be told from a
    // fresh text block.
    plain->SetCommandString(QStringLiteral("TEMPLATE 42"));
    plain->SetMarkingString(QStringLiteral("TEMPLATE 42"));

    // Only the circular text selected: no template.
    view->editor->heldtextitem = nullptr;
    view->mainscene->clearSelection();
    circular->setSelected(true);
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    QVERIFY(!view->editor->heldtextitem);
    // A second click on the checked button puts the tool down. The template is chosen when the
    // tool is armed, so it has to be armed anew for the next selection to count.
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    QCOMPARE(view->editor->toolmode, 7);

    // Both selected, as a rubber band would.
    circular->setSelected(true);
    plain->setSelected(true);
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    // The circular text was selected first and is first in the design, yet it must be passed over:
    // holding it would make the plain tool place a circular block.
    QCOMPARE(view->editor->heldtextitem.data(), plain);
    QCOMPARE(view->editor->toolmode, 10);
    QVERIFY(!view->editor->iscircular);
    click(view, onCanvas(view, 0.5, 0.5));
    QCOMPARE(blocksOf(window.get()).size(), 3);
    auto* copy = dynamic_cast<textpathitem*>(blocksOf(window.get()).at(2));
    QVERIFY(copy && copy != plain);
    // The marking string shows that the new block, a separate object, was made from the template.
    QCOMPARE(copy->MarkingString(), QStringLiteral("TEMPLATE 42"));
}

// Switching from one armed tool straight to another, without placing anything in between, must end
// with the second one in charge.
void tst_mainwindow::secondToolUnchecksTheFirst()
{
    auto window = shownWindow();
    QVERIFY(window);
    mymainview* view = window->canvasView();
    Ui::RuvarUrovUrorurud* ui = window->form();
    QVERIFY(clickTool(window.get(), ui->actionAdd_Circular_Text));
    QVERIFY(view->editor->iscircular);
    QVERIFY(clickTool(window.get(), ui->actionAdd_Point_Block));
    QVERIFY(ui->actionAdd_Point_Block->isChecked());
    QVERIFY(!ui->actionAdd_Circular_Text->isChecked());
    // Unchecking the first button must not undo the arming of the second. If the first tool's
    // reset ran last, the mode would be back at 7 and the state at AtRest.
    QCOMPARE(view->editor->toolmode, 12);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::Armed);
    // The point tool still rules: a click places a point.
    click(view, onCanvas(view, 0.5, 0.5));
    QCOMPARE(blocksOf(window.get()).size(), 1);
    QCOMPARE(blocksOf(window.get()).first()->TypeofBlock(), CommonFunctions::Point);

    // Checked and unchecked again: back at rest, nothing placed.
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);
    // The flags a tool may have set must be cleared as well, or the next block would take over a
    // trait of the tool put down.
    QVERIFY(!view->editor->iscircular && !view->editor->isdatamatrix && !view->editor->isqrcode);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    // With no tool armed a click on the canvas is a plain click, so the count stays at the one
    // point.
    click(view, onCanvas(view, 0.2, 0.2));
    QCOMPARE(blocksOf(window.get()).size(), 1);
}

// Checks that rows, design and canvas agree: the rows follow the marking order, a new block
// appears without reopening the list, and a click on a row reaches the right block.
void tst_mainwindow::listRowsInMarkingOrder()
{
    auto window = shownWindow();
    QVERIFY(window);
    placePoint(window.get(), 0.2, 0.2);
    QVERIFY(clickTool(window.get(), window->form()->actionInsert_Barcode_Printer_Block));
    QListWidget* list = openList(window.get());
    QVERIFY(list);
    QVERIFY(window->sideArea()->isVisible());
    QCOMPARE(window->sideArea()->widget(), list);
    QVERIFY(window->sideArea()->styleSheet().contains(QLatin1String("50px")));
    // The limit is half the top bar's width and can end in .5, while a widget's width is whole
    // pixels: a bar of 1101 gives 550.5, and the area may take 550.
    QVERIFY(window->sideArea()->maximumWidth() <= int(window->sideAreaWidthLimit()));
    QCOMPARE(rows(list), expectedRows(window.get()));
    // A block placed while the list shows joins it at once.
    placePoint(window.get(), 0.6, 0.6);
    QCOMPARE(list->count(), 3);
    QCOMPARE(rows(list), expectedRows(window.get()));

    // A row of a block on the canvas selects it there.
    window->canvasView()->mainscene->clearSelection();
    // Row and block share one index. Row 2 is the point just placed, after the first point at 0
    // and the printer at 1.
    clickRow(list, 2);
    QTRY_VERIFY(dynamic_cast<basegraphicentity*>(blocksOf(window.get()).at(2))->isSelected());
    // ...and, like a selection on the canvas, offers erasing it.
    QVERIFY(window->form()->actionErase_Block->isEnabled());
    // A row of a block off the canvas enables erasing and selects nothing.
    clickRow(list, 1);
    QTRY_VERIFY(window->form()->actionErase_Block->isEnabled());
    QVERIFY(window->canvasView()->mainscene->selectedItems().isEmpty());
    // The canvas selection cannot hold a block that is not on the canvas, so the window keeps
    // track of the chosen block itself. That is what erasing has to go by here.
    QCOMPARE(window->selectedBlock(), blocksOf(window.get()).at(1));
}

// A list row is used as an index into the design, so an index without a block must give null and
// must leave no earlier selection in place.
void tst_mainwindow::listClickOnFreePositionSelectsNothing()
{
    auto window = shownWindow();
    QVERIFY(window);
    placePoint(window.get(), 0.3, 0.3);
    QListWidget* list = openList(window.get());
    QVERIFY(list);
    designobj* design = window->canvasView()->currentdesign;
    // With one block, 0 is the sole valid index; one past the end and one below zero both give
    // null.
    QVERIFY(!design->GetBlockfromList(1));
    QVERIFY(!design->GetBlockfromList(-1));
    // A stale row past the blocks: the selection goes, nothing else happens.
    list->addItem(QStringLiteral("9:stale"));
    auto* point = dynamic_cast<basegraphicentity*>(blocksOf(window.get()).first());
    point->setSelected(true);
    clickRow(list, 1);
    // The lost selection is the sign that the held-back click has been handled, so the two checks
    // after it need no waiting.
    QTRY_VERIFY(!point->isSelected());
    QVERIFY(!window->selectedBlock());
    QVERIFY(!window->form()->actionErase_Block->isEnabled());
}

void tst_mainwindow::deleteThenUndoKeepsMarkingPlace()
{
    auto window = shownWindow();
    QVERIFY(window);
    Ui::RuvarUrovUrorurud* ui = window->form();
    // The printer goes first so that the block erased below stands at index 0. An undo that put it
    // back at the end would then show up as a wrong order.
    QVERIFY(clickTool(window.get(), ui->actionInsert_Barcode_Printer_Block));
    placePoint(window.get(), 0.3, 0.3);
    placePoint(window.get(), 0.6, 0.6);
    // Keeps the pointers and not just the count, so the comparisons below tell whether the same
    // blocks stand in the same places.
    const QList<baseblockentity*> original = blocksOf(window.get());
    QListWidget* list = openList(window.get());
    QVERIFY(list);
    const QStringList before = rows(list);
    QCOMPARE(before.size(), 3);

    clickRow(list, 0);
    QTRY_VERIFY(ui->actionErase_Block->isEnabled());
    // Erasing asks for confirmation in a modal window, so the answer Yes is prepared before the
    // button is clicked.
    const modaldriver::Reply erase = modaldriver::clickButton(QStringLiteral("Yes"));
    QVERIFY(clickTool(window.get(), ui->actionErase_Block));
    MODAL_ACTED(erase);
    // The two remaining blocks keep their order and move up one place; their rows are numbered 1
    // and 2 instead of 2 and 3.
    QCOMPARE(blocksOf(window.get()), original.mid(1));
    QCOMPARE(rows(list), expectedRows(window.get()));
    QCOMPARE(list->count(), 2);

    QVERIFY(clickTool(window.get(), ui->actionUndo));
    // Undo brings back the very same object at index 0 and not a new block like it.
    QCOMPARE(blocksOf(window.get()), original);
    QCOMPARE(rows(list), before);
    QVERIFY(clickTool(window.get(), ui->actionRedo));
    QCOMPARE(rows(list), expectedRows(window.get()));
    QCOMPARE(list->count(), 2);
}

// Walks one step back and forth. The buttons must mirror the stack at each stop: undo alone after
// placing, redo alone after undoing, undo alone again after redoing.
void tst_mainwindow::undoRedoFollowTheStack()
{
    auto window = shownWindow();
    QVERIFY(window);
    Ui::RuvarUrovUrorurud* ui = window->form();
    QVERIFY(!ui->actionUndo->isEnabled() && !ui->actionRedo->isEnabled());
    placePoint(window.get(), 0.4, 0.4);
    QVERIFY(ui->actionUndo->isEnabled());
    QVERIFY(!ui->actionRedo->isEnabled());
    QVERIFY(clickTool(window.get(), ui->actionUndo));
    QVERIFY(blocksOf(window.get()).isEmpty());
    QVERIFY(!ui->actionUndo->isEnabled());
    QVERIFY(ui->actionRedo->isEnabled());
    QVERIFY(clickTool(window.get(), ui->actionRedo));
    QCOMPARE(blocksOf(window.get()).size(), 1);
    QVERIFY(ui->actionUndo->isEnabled());
    QVERIFY(!ui->actionRedo->isEnabled());
}

// A number below 1 is replaced by 5; others are kept. The sheet is one less than the number kept,
// but at least 1: 5 gives 4, 3 gives 2, and both 2 and 1 give 1.
void tst_mainwindow::sizeNumberChoosesSheet_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("sheet");
    QTest::newRow("0") << 0 << 5 << 4;
    QTest::newRow("-1") << -1 << 5 << 4;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << 2 << 1;
    QTest::newRow("3") << 3 << 3 << 2;
    QTest::newRow("7") << 7 << 7 << 6;
    QTest::newRow("8") << 8 << 8 << 7;
}

void tst_mainwindow::sizeNumberChoosesSheet()
{
    QFETCH(int, stored);
    QFETCH(int, kept);
    QFETCH(int, sheet);
    // Set before the window is built, since the number is read, and corrected if need be, on the
    // way to the shown window.
    gSoftDefaults->ShowRapidScreen = stored;
    gLog.clear();
    // Installed before the window exists, so the log holds the sheets chosen during construction
    // as well as on the resize.
    gPrevious = qInstallMessageHandler(keepLog);
    auto window = shownWindow();
    window->resize(700, 500);
    QTRY_COMPARE(window->size(), QSize(700, 500));
    qInstallMessageHandler(gPrevious);
    QVERIFY(window);
    QCOMPARE(gSoftDefaults->ShowRapidScreen, kept);
    QCOMPARE(gDeviceSize, kept);
    // For a stored 0 the kept number is 5 and the sheet 4, so the expected path ends in
    // StyleSheettovi4.css.
    const QString expected = QStringLiteral(":/Calbruneth/StyleSheettovi%1.css").arg(sheet);
    QStringList chosen;
    for (const QString& line : qAsConst(gLog)) {
        if (line.contains(QLatin1String("StyleSheettovi")))
            chosen << line;
    }
    // Without this check an empty list would let the loop below pass without comparing anything.
    // Each choice logged must name the same sheet, not just the last one.
    QVERIFY(!chosen.isEmpty());
    for (const QString& line : qAsConst(chosen))
        QVERIFY2(line.contains(expected), qPrintable(line));

    // The stored number is written back only when it was below 1.
    bool written = false;
    // Looks through the files directly in the settings folder. No row stores 5 itself, so a 5
    // found there can only be the corrected number written back.
    QDirIterator files(gSettingsFolder, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(QByteArray("ShowRapidScreen>5<")))
            written = true;
    }
    QCOMPARE(written, stored < 1);
}

// Each resize posts one fit of the design into the view, done once the
// layout has settled.
void tst_mainwindow::oneZoomAllPerResize()
{
    auto window = shownWindow();
    QVERIFY(window);
    mymainview* view = window->canvasView();
    auto* fit = view->findChild<QTimer*>(QStringLiteral("fittimer"));
    // Scales far away from a fitted view, so that a fit, when it comes, is sure to change the
    // transform.
    view->scale(7, 7);
    const QTransform zoomed = view->transform();
    window->resize(900, 700);
    QCOMPARE(view->transform(), zoomed); // deferred, not done in the resize
    // Posted events go first, as the layout work from the resize is among them; then the event
    // loop gets a turn to carry out the fit.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(view->transform() != zoomed);
    // Once done, no second fit follows from the same resize.
    if (fit)
        QTRY_VERIFY(!fit->isActive());
    // Moves the view off the fit once more. A second fit from the same resize would undo this
    // scaling, which the unchanged transform rules out.
    view->scale(3, 3);
    const QTransform again = view->transform();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(view->transform(), again);
}

// The side area narrows the canvas: the whole marking window stays in view
// without scrolling once the list has opened.
void tst_mainwindow::openedListLeavesMarkingWindowInView()
{
    auto window = shownWindow();
    QVERIFY(window);
    mymainview* view = window->canvasView();
    // The marking window fills the view before the list opens. Once the side area has taken its
    // share of the width, it can be whole in view only if the view was fitted again.
    view->fitInView(mymainscene::markingwindow(), Qt::KeepAspectRatio);
    QVERIFY(openList(window.get()));
    // Waits for a real width, not just for the area to exist, so the check below sees the narrowed
    // canvas.
    QTRY_VERIFY(window->sideArea() && window->sideArea()->width() > 100);
    const auto markingWindowShown = [view] {
        const QRect shown = view->mapFromScene(mymainscene::markingwindow()).boundingRect();
        // The viewport is widened by 2 pixels on each side, because mapping to whole pixels can
        // push an edge slightly out: an edge at -2 passes, one at -3 does not.
        return view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(shown);
    };
    QTRY_VERIFY(markingWindowShown());
}

namespace {

// Counts the style changes a widget is told of.
struct stylechanges : QObject
{
    // Runs on until the test sets it back, which it does between its two halves.
    int count = 0;
    // Returning false lets the event go on to the widget, so watching does not alter how it
    // restyles itself.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

}

// Setting the application sheet repolishes every widget; a resize that
// chooses the sheet already in use leaves them alone.
void tst_mainwindow::unchangedSheetIsNotSetAgain()
{
    gSoftDefaults->ShowRapidScreen = 3;
    auto window = shownWindow();
    QVERIFY(window);
    // The sheet chosen while the window was built and shown; both resizes below must end with this
    // one.
    const QString inUse = qApp->styleSheet();
    stylechanges changes;
    QWidget* watched = window->canvasView();
    watched->installEventFilter(&changes);
    window->resize(window->width() + 40, window->height() + 30);
    // Waiting for the exact width, 1100 plus 40, makes sure the resize has taken effect before the
    // count is read; otherwise 0 could simply mean that nothing had happened yet.
    QTRY_COMPARE(window->width(), 1140);
    QCoreApplication::processEvents();
    QCOMPARE(qApp->styleSheet(), inUse);
    QCOMPARE(changes.count, 0);

    // Another sheet in use: the chosen one replaces it, once.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    // Setting the foreign sheet above already sends style changes to the canvas, so the count
    // starts again and covers the resize alone.
    changes.count = 0;
    window->resize(window->width() - 40, window->height() - 30);
    QTRY_COMPARE(window->width(), 1100);
    QCOMPARE(qApp->styleSheet(), inUse);
    // Asks for more than none and not for an exact number, since one new sheet may reach a widget
    // as several style changes.
    QVERIFY(changes.count > 0);
    watched->removeEventFilter(&changes);
}

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT lives in
// this source file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
