// The logo and point panels on a real canvas, driven as a user drives them:
// numbers typed into the boxes, the switches clicked, the file chooser
// answered. Every edit is one undo step, and undoing it gives back the
// design file's bytes; filling a panel changes nothing.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>

#include "designeditor.h"
#include "boolscroll.h"
#include "canvasfixtures.h"
#include "globals.h"
#include "logoprop.h"
#include "modaldriver.h"
#include "panelfixtures.h"
#include "pointprop.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace panelfixtures;

namespace {

// Opens small designs in a SideHost, puts a pointprop or logoprop on show and works its widgets by
// object name, then compares the block, the boxes, the undo count and the file bytes. Edits mostly
// go through oneStep, which also undoes and redoes them, while showPanel links the editor's
// updatevalues signal to the panel so that undos and drags on the canvas reach the boxes. Block
// positions and sizes are in tenths of a millimetre; the boxes show millimetres or inches.
// Preferences are set first, then the design is opened, the window shown and the panel made.
template <class Panel>
QDoubleSpinBox* box(Panel* panel, const char* name)
{
    // Panel is a template parameter, so the word template is needed here; without it the compiler
    // reads the angle bracket as a less-than sign. The name must be the widget's object name and
    // the class must fit, or findChild gives null.
    return panel->template findChild<QDoubleSpinBox*>(name);
}

template <class Panel>
QPushButton* button(Panel* panel, const char* name)
{
    return panel->template findChild<QPushButton*>(name);
}

BoolScroll* toggle(logoprop* panel, const char* name) { return panel->findChild<BoolScroll*>(name); }

// Asks for a plain QWidget, so labels, boxes and switches can all be looked up. isVisibleTo tells
// whether the widget would show together with its panel, whatever the state of the windows around
// the panel.
bool shown(QWidget* panel, const char* name) { return panel->findChild<QWidget*>(name)->isVisibleTo(panel); }

// Answers the file chooser: clicks the row with that name and OK, or
// Cancel when the name is empty.
void answerChooser(const QString& name)
{
    // Callers arrange the answer before the click that opens the chooser, and the checks right
    // after that click count on the dialog being answered by then. The name is captured by value
    // because the lambda runs after this function has returned.
    modaldriver::whenShown([name](QWidget* chooser) {
        if (name.isEmpty()) {
            QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btn_cancel")), Qt::LeftButton);
            return;
        }
        auto* list = chooser->findChild<QListWidget*>(QStringLiteral("listView"));
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // A missing row still closes the chooser, which would otherwise stay open. In the shape
        // test that shows up as an edit without an undo step.
        if (found.isEmpty()) {
            QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btn_cancel")), Qt::LeftButton);
            return;
        }
        // visualItemRect is measured in the viewport, so a row scrolled out of sight would have
        // its centre outside the area that can be clicked.
        list->scrollToItem(found.first());
        // Item views take their mouse events on the viewport, not on the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(found.first()).center());
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btn_ok")), Qt::LeftButton);
    });
}

// The panel refreshed when the canvas changes its block, as the main
// window does for the open panel.
template <class Panel>
Panel* showPanel(SideHost& host, Panel* panel)
{
    host.put(panel);
    // The panel is the context object of the connection, so the connection ends when the panel is
    // destroyed and the lambda never runs with a dead pointer.
    QObject::connect(host.view->editor, &designeditor::updatevalues, panel,
                     [panel](baseblockentity* block, bool refresh) {
                         // A signal for another block, or one sent with refresh false, leaves the
                         // boxes as they are.
                         if (refresh && block == panel->block())
                             panel->refreshvalues();
                     });
    return panel;
}

}

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own DesignFile and SideHost, so no test relies on
// the blocks or undo steps of another.
class tst_logopointpanels : public QObject
{
    Q_OBJECT

    // Runs an edit; it must add exactly one undo step, whose undo gives the
    // file's bytes back; redone, the edit stands again.
    void oneStep(SideHost& host, const char* what, const std::function<void()>& edit)
    {
        const QByteArray before = host.fileBytes();
        const int steps = host.undoSteps();
        edit();
        // A failed check returns from this helper only: the test is marked as failed, but the
        // caller goes on to its own checks. The message gives the number of steps really added,
        // such as 0 when an edit was ignored or 2 when it was split.
        QVERIFY2(host.undoSteps() == steps + 1,
                 qPrintable(QStringLiteral("%1: %2 steps").arg(what).arg(host.undoSteps() - steps)));
        // Taken before the undo, as it is the state the redo has to reach again.
        const QByteArray after = host.fileBytes();
        // Without this check an undo step that changes nothing would pass, because undoing it
        // would trivially give the same bytes.
        QVERIFY2(after != before, what);
        host.view->editor->undostack->undo();
        QVERIFY2(host.fileBytes() == before, what);
        host.view->editor->undostack->redo();
        QVERIFY2(host.fileBytes() == after, what);
    }

private slots:
    // Signals of the editor carry this pointer type; Qt can queue such an argument or record it in
    // a QSignalSpy only when the type is registered.
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    // Runs before each test and each data row. pointEdits, for one, expects millimetres although
    // the inch row of the test before it has switched the unit.
    void init() { testsupport::resetToDefaults(); }

    void pointShowsItsPosition_data();
    void pointShowsItsPosition();
    void pointEdits();
    void pointReloadAfterDrag();
    void logoShowsItsValues_data();
    void logoShowsItsValues();
    void logoEdits();
    void logoSwitches();
    void logoInchLimits();
    void logoFileChoice();
    void previousAndNext();
};

void tst_logopointpanels::pointShowsItsPosition_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("mm") << false << "25.0 mm"
                        << "7.5 mm";
    // The same point in both rows: 250 tenths are 25 mm, and 25 / 25.4 gives 0.9843 at four
    // decimals; 75 tenths are 7.5 mm, which gives 0.2953.
    QTest::newRow("inch") << true << "0.9843 inch"
                          << "0.2953 inch";
}

void tst_logopointpanels::pointShowsItsPosition()
{
    QFETCH(bool, inch);
    QFETCH(QString, x);
    QFETCH(QString, y);
    // Unit is a flag, false for millimetres and true for inches. It is set before the panel is
    // built, so the panel starts out in that unit.
    gSoftDefaults->Unit = inch;
    gSoftDefaults->xyzloc = 0.5;
    DesignFile file;
    file.point(QPointF(250, 75));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    // Read before the panel exists, so the comparison at the end covers both building and filling
    // it.
    const QByteArray before = host.fileBytes();
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    auto* panel = showPanel(host, new pointprop(block, host.design.get()));
    // Compares the text and not the value, which covers the decimals and the unit suffix as well.
    QCOMPARE(box(panel, "txt_xposition")->text(), x);
    QCOMPARE(box(panel, "txt_yposition")->text(), y);
    // The step comes from xyzloc as it stands: 0.5 in the box's own unit, for millimetres and
    // inches alike.
    QCOMPARE(box(panel, "txt_xposition")->singleStep(), 0.5);
    QCOMPARE(host.undoSteps(), 0);
    QCOMPARE(host.fileBytes(), before);
}

void tst_logopointpanels::pointEdits()
{
    DesignFile file;
    file.point(QPointF(250, 75));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    auto* panel = showPanel(host, new pointprop(block, host.design.get()));

    // 40.2 mm must arrive in the block as 402 tenths.
    oneStep(host, "X", [&] { typeInto(box(panel, "txt_xposition"), QStringLiteral("40.2")); });
    QCOMPARE(block->InsertionPoint(), QPointF(402, 75));
    // The other coordinate has to stay put: an edit of X must not bring a changed Y along.
    QCOMPARE(box(panel, "txt_yposition")->value(), 7.5);
    // Negative positions are allowed: -3 mm becomes -30.
    oneStep(host, "Y", [&] { typeInto(box(panel, "txt_yposition"), QStringLiteral("-3")); });
    QCOMPARE(block->InsertionPoint(), QPointF(402, -30));
    // The arrows of the box step it too, one step each.
    oneStep(host, "arrow", [&] {
        // The box gets the keyboard focus first, as it would have when a user presses the arrow
        // key.
        box(panel, "txt_xposition")->setFocus();
        QTest::keyClick(box(panel, "txt_xposition"), Qt::Key_Up);
    });
    // One step is 1 mm here, so 40.2 becomes 41.2 mm, which is 412 in the block.
    QCOMPARE(block->InsertionPoint(), QPointF(412, -30));
    // An undo on the canvas shows in the panel.
    host.view->editor->undostack->undo();
    // oneStep left the arrow edit redone on top of the stack, so this undo takes back that edit
    // alone: 412 returns to 402. The box learns of it through the connection made in showPanel.
    QCOMPARE(box(panel, "txt_xposition")->value(), 40.2);
}

void tst_logopointpanels::pointReloadAfterDrag()
{
    DesignFile file;
    file.point(QPointF(250, 75));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    auto* panel = showPanel(host, new pointprop(block, host.design.get()));
    // The point dragged on the canvas: the drag is the only step, and the
    // panel follows without moving the block again.
    mymainview* view = host.view;
    // The drag is laid out in viewport pixels, so the distance in the scene depends on the zoom.
    // That is why the checks below compare the panel with the block and not with a fixed target.
    const QPoint from = view->mapFromScene(QPointF(250, 75));
    const QPoint to = from + QPoint(60, 40);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 6; ++i) {
        QTest::qWait(60);
        // Multiplying before dividing makes the last move land exactly on the end point: the
        // offsets run (10, 7), (20, 13), (30, 20) and so on up to (60, 40).
        canvasfixtures::moveHolding(view, from + (to - from) * i / 6);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    // Six moves between press and release still count as a single edit.
    QCOMPARE(host.undoSteps(), 1);
    const QPointF moved = block->InsertionPoint();
    QVERIFY(moved != QPointF(250, 75));
    // The box holds one decimal of a millimetre, which is one whole unit of the block. A block at
    // 312.4 would show as 31.2.
    QCOMPARE(box(panel, "txt_xposition")->value(), std::round(moved.x()) / 10.0);
    QCOMPARE(box(panel, "txt_yposition")->value(), std::round(moved.y()) / 10.0);
    QCOMPARE(host.undoSteps(), 1);
    // The block keeps its unrounded position. If the refresh wrote the box's rounded value back,
    // this comparison or the step count above would fail.
    QCOMPARE(block->InsertionPoint(), moved);
}

void tst_logopointpanels::logoShowsItsValues_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("file size") << false;
    QTest::newRow("custom size") << true;
}

void tst_logopointpanels::logoShowsItsValues()
{
    QFETCH(bool, custom);
    DesignFile file;
    // A name with a leading colon stands for a built-in shape, so the test needs no logo file on
    // disk.
    file.logo(QStringLiteral(":Circle1.plt"), QPointF(250, 400), custom);
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    const QByteArray before = host.fileBytes();
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    auto* panel = showPanel(host, new logoprop(block, host.design.get()));
    QCOMPARE(button(panel, "btn_select")->text(), QStringLiteral(":Circle1.plt"));
    QCOMPARE(box(panel, "txt_x")->text(), QStringLiteral("25.0 mm"));
    QCOMPARE(box(panel, "txt_y")->text(), QStringLiteral("40.0 mm"));
    // The expected height is read from the block, because without a custom size it is not given by
    // the test. It is rounded to the box's one decimal before comparing.
    QCOMPARE(box(panel, "txt_height")->value(), std::round(block->Height()) / 10.0);
    // The switch has a number for its state: 1 is on and 0 is off.
    QCOMPARE(toggle(panel, "bool_size")->value(), custom ? 1 : 0);
    // Without a custom size neither size nor aspect rows show.
    for (const char* row :
         { "lbl_logo_width", "txt_width", "lbl_logo_height", "txt_height", "lbl_logo_width_2", "bool_aspect" })
        QCOMPARE(shown(panel, row), custom);
    QCOMPARE(host.undoSteps(), 0);
    QCOMPARE(host.fileBytes(), before);
}

void tst_logopointpanels::logoEdits()
{
    DesignFile file;
    file.logo(QStringLiteral(":Circle1.plt"), QPointF(250, 400), true);
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    auto* panel = showPanel(host, new logoprop(block, host.design.get()));

    oneStep(host, "X", [&] { typeInto(box(panel, "txt_x"), QStringLiteral("30.5")); });
    QCOMPARE(block->InsertionPoint().x(), 305.0);
    QCOMPARE(box(panel, "txt_y")->value(), 40.0);
    oneStep(host, "Y", [&] { typeInto(box(panel, "txt_y"), QStringLiteral("12")); });
    // Compared with a small tolerance, since the position is a floating-point result and may miss
    // 120 by a rounding error.
    QVERIFY(std::abs(block->InsertionPoint().y() - 120.0) < 1e-6);
    // Angles are brought into the range from 0 up to but not including 360, so -90 is stored as
    // 270. The box must show the stored angle afterwards, not the number typed.
    oneStep(host, "angle -90", [&] { typeInto(box(panel, "txt_angle"), QStringLiteral("-90")); });
    QCOMPARE(block->Angle(), 270.0);
    QCOMPARE(box(panel, "txt_angle")->value(), 270.0);
    // This edit also keeps the turns before and after it apart; directly after one another they
    // would merge and oneStep would count no new step.
    oneStep(host, "height", [&] { typeInto(box(panel, "txt_height"), QStringLiteral("15")); });
    QVERIFY2(std::abs(block->Height() - 150.0) < 1e-6, qPrintable(QString::number(block->Height())));
    // (Turns of one block in a row merge on the canvas into one step.)
    oneStep(host, "angle 360", [&] { typeInto(box(panel, "txt_angle"), QStringLiteral("360")); });
    QCOMPARE(block->Angle(), 0.0);
    oneStep(host, "width", [&] { typeInto(box(panel, "txt_width"), QStringLiteral("22")); });
    QVERIFY2(std::abs(block->Width() - 220.0) < 1e-6, qPrintable(QString::number(block->Width())));
}

void tst_logopointpanels::logoSwitches()
{
    DesignFile file;
    file.logo(QStringLiteral(":Circle1.plt"), QPointF(250, 400), false);
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    // The steps below depend on this starting point: with a locked aspect the width row would not
    // appear when the custom size goes on.
    QVERIFY(!block->isAspectRatio());
    auto* panel = showPanel(host, new logoprop(block, host.design.get()));

    // Custom size on with the aspect free: width, height and the aspect
    // switch show, and the one change is one step.
    oneStep(host, "custom size on", [&] { flip(toggle(panel, "bool_size")); });
    QVERIFY(block->IsCustomPLTSize());
    for (const char* row :
         { "lbl_logo_width", "txt_width", "lbl_logo_height", "txt_height", "lbl_logo_width_2", "bool_aspect" })
        QVERIFY2(shown(panel, row), row);

    // The aspect locked: the width row goes.
    oneStep(host, "aspect on", [&] { flip(toggle(panel, "bool_aspect")); });
    QVERIFY(block->isAspectRatio());
    QVERIFY(!shown(panel, "txt_width"));
    QVERIFY(!shown(panel, "lbl_logo_width"));
    QVERIFY(shown(panel, "txt_height"));

    // Custom size off and on again with the aspect locked: only the height.
    oneStep(host, "custom size off", [&] { flip(toggle(panel, "bool_size")); });
    QVERIFY(!block->IsCustomPLTSize());
    QVERIFY(!shown(panel, "txt_height"));
    QVERIFY(!shown(panel, "bool_aspect"));
    oneStep(host, "custom size on, aspect locked", [&] { flip(toggle(panel, "bool_size")); });
    QVERIFY(shown(panel, "txt_height"));
    QVERIFY(shown(panel, "bool_aspect"));
    QVERIFY(!shown(panel, "txt_width"));
    // The lock outlasted the time its switch was hidden, which is also why the width row stays
    // away.
    QCOMPARE(toggle(panel, "bool_aspect")->value(), 1);

    oneStep(host, "aspect off", [&] { flip(toggle(panel, "bool_aspect")); });
    QVERIFY(!block->isAspectRatio());
    QVERIFY(shown(panel, "txt_width"));
    // Undone on the canvas, the switch and the rows follow the block.
    host.view->editor->undostack->undo();
    // The undo takes back "aspect off", so the block is locked again; the refresh has to move the
    // switch and hide the width row without a click.
    QCOMPARE(toggle(panel, "bool_aspect")->value(), 1);
    QVERIFY(!shown(panel, "txt_width"));
}

void tst_logopointpanels::logoInchLimits()
{
    // Set before the panel is made, since suffix, decimals and limits are checked on the fresh
    // panel.
    gSoftDefaults->Unit = true;
    DesignFile file;
    file.logo(QStringLiteral(":Circle1.plt"), QPointF(250, 400), true);
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    auto* panel = showPanel(host, new logoprop(block, host.design.get()));
    QCOMPARE(box(panel, "txt_width")->suffix(), QStringLiteral(" inch"));
    QCOMPARE(box(panel, "txt_width")->decimals(), 4);
    QCOMPARE(box(panel, "txt_height")->minimum(), 0.02);
    QCOMPARE(box(panel, "txt_width")->minimum(), 0.02);

    // 25 inches do not go into the width: the box takes no number above 24.
    typeInto(box(panel, "txt_width"), QStringLiteral("25"));
    // Only the limit is checked, as it does not matter which number the box keeps once it has
    // refused a digit.
    QVERIFY2(box(panel, "txt_width")->value() <= 24.0, qPrintable(box(panel, "txt_width")->text()));
    // An inch is 254 block units, so the limit is 24 * 254 = 6096 units; the small addition allows
    // for rounding.
    QVERIFY(block->Width() <= 24.0 * 254.0 + 1e-6);
    typeInto(box(panel, "txt_width"), QStringLiteral("24"));
    // The limit itself is still a valid entry.
    QCOMPARE(box(panel, "txt_width")->value(), 24.0);
    QVERIFY2(std::abs(block->Width() - 24.0 * 254.0) < 1e-6, qPrintable(QString::number(block->Width())));
    // The height takes up to 9999.
    typeInto(box(panel, "txt_height"), QStringLiteral("9999"));
    QCOMPARE(box(panel, "txt_height")->value(), 9999.0);
    // 9999 inches are 2539746 units. The tolerance is wider than for the width because the number
    // is hundreds of times larger.
    QVERIFY2(std::abs(block->Height() - 9999.0 * 254.0) < 1e-3, qPrintable(QString::number(block->Height())));
}

void tst_logopointpanels::logoFileChoice()
{
    // Created before the chooser opens so that it is there to be listed. It has no content, so no
    // logo can be made from it.
    QFile empty(gPLTFolder + QStringLiteral("empty.plt"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    DesignFile file;
    file.logo(QStringLiteral(":Circle1.plt"), QPointF(250, 400), false);
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    auto* panel = showPanel(host, new logoprop(block, host.design.get()));
    // The same button is used for all three choices, so its text shows what the previous one left
    // behind.
    QPushButton* select = button(panel, "btn_select");

    // Cancelled: nothing changes.
    QByteArray before = host.fileBytes();
    answerChooser(QString());
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(host.undoSteps(), 0);
    QCOMPARE(select->text(), QStringLiteral(":Circle1.plt"));
    QCOMPARE(host.fileBytes(), before);

    // A file that gives no logo: the block keeps its own, and the button
    // names it.
    answerChooser(QStringLiteral("empty.plt"));
    // This time the row is picked and confirmed with OK, so the refusal comes from loading the
    // file, not from the dialog.
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(host.undoSteps(), 0);
    QCOMPARE(block->PLTFileName(), QStringLiteral(":Circle1.plt"));
    QCOMPARE(select->text(), QStringLiteral(":Circle1.plt"));
    QCOMPARE(host.fileBytes(), before);

    // A built-in shape: one step, the button and the block name it.
    oneStep(host, "shape", [&] {
        // Arranged inside the edit so that the choice is complete when oneStep counts the steps.
        answerChooser(QStringLiteral(":Square1.plt"));
        QTest::mouseClick(select, Qt::LeftButton);
    });
    QCOMPARE(block->PLTFileName(), QStringLiteral(":Square1.plt"));
    QCOMPARE(select->text(), QStringLiteral(":Square1.plt"));
    // No custom size is set, so the height follows the new shape and the box has to be refreshed
    // with it.
    QCOMPARE(box(panel, "txt_height")->value(), std::round(block->Height()) / 10.0);
}

void tst_logopointpanels::previousAndNext()
{
    // Logos and points alternate, so each kind of panel is tried at one end of the list and in the
    // middle.
    DesignFile file;
    file.logo(QStringLiteral(":Circle1.plt"), QPointF(250, 400));
    file.point(QPointF(100, 100));
    file.logo(QStringLiteral(":Square1.plt"), QPointF(500, 400));
    file.point(QPointF(300, 300));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    const QList<baseblockentity*> blocks = host.design->blocks();
    for (int at = 0; at < blocks.size(); ++at) {
        auto* block = qobject_cast<linecurvepathitem*>(blocks.at(at));
        // The casts give both branches one common type; pointers to the two panel classes do not
        // convert to each other.
        QWidget* panel = block->isPoint() ? static_cast<QWidget*>(new pointprop(block, host.design.get()))
                                          : static_cast<QWidget*>(new logoprop(block, host.design.get()));
        host.put(panel);
        QCOMPARE(button(panel, "btn_prev")->isEnabled(), at > 0);
        QCOMPARE(button(panel, "btn_next")->isEnabled(), at < blocks.size() - 1);
        // The panel is known only as a QWidget here, so the signal is named by its text. Both
        // panel classes must declare it with exactly this signature.
        QSignalSpy asked(panel, SIGNAL(ShowBlockProperties(int)));
        // Both buttons are clicked at every position. A disabled button emits nothing, so the
        // first block yields only {1}, the second {0, 2} and the last {2}.
        QTest::mouseClick(button(panel, "btn_prev"), Qt::LeftButton);
        QTest::mouseClick(button(panel, "btn_next"), Qt::LeftButton);
        QList<int> indices;
        for (const QList<QVariant>& call : asked)
            indices << call.first().toInt();
        QList<int> expected;
        if (at > 0)
            expected << at - 1;
        if (at < blocks.size() - 1)
            expected << at + 1;
        QCOMPARE(indices, expected);
    }
    // Asking for a neighbour is only a request and must not touch the design.
    QCOMPARE(host.undoSteps(), 0);
}

// The panels are widgets, so this main has to create a full QApplication.
QTEST_MAIN(tst_logopointpanels)
#include "tst_logopointpanels.moc"
