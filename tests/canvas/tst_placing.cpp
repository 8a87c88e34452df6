// Placing new blocks with the armed tools, as a user does: clicks on the
// viewport, the logo chooser answering, the start-switch and barcode-printer
// actions; each placement undone and redone.
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <stdexcept>

#include "designeditor.h"
#include "addtextcmd.h"
#include "circlegeometry.h"
#include "modifytextcmd.h"
#include "mtp.h"
#include "commonviewfunc.h"
#include "canvasfixtures.h"
#include "curvenodes.h"
#include "designhost.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "nongraphicentity.h"
#include "scenemouse.h"
#include "standardblock.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;

namespace {

// Walks the items on the scene and counts those that cast to curvenodes, so the result is the
// number of selection handles on show and 0 when none are.
int handlesOnScene(mymainview* view)
{
    int count = 0;
    for (QGraphicsItem* item : view->mainscene->items()) {
        if (dynamic_cast<curvenodes*>(item))
            ++count;
    }
    return count;
}

// Undo takes the block out of the design and off the scene; redo brings it
// back, with its handles or without.
void undoRedo(designhost& host, baseblockentity* block, bool handlesBack)
{
    // Null for a block that is not a basegraphicentity, such as a start switch; the scene and
    // handle checks are then skipped and only the design's list is checked. A failed check returns
    // from this helper alone, not from the test that called it.
    auto* item = qobject_cast<basegraphicentity*>(block);
    const int listed = host.design->blocks().size();
    host.view->editor->undostack->undo();
    QCOMPARE(host.design->blocks().size(), listed - 1);
    QVERIFY(!host.design->blocks().contains(block));
    if (item) {
        QVERIFY(!item->scene());
        // Deletions still pending are run first, so that a handle merely waiting to be deleted is
        // not counted as still on the scene.
        processDeferredDeletes();
        QCOMPARE(handlesOnScene(host.view), 0);
    }
    host.view->editor->undostack->redo();
    QCOMPARE(host.design->blocks().size(), listed);
    // Redo must put the block back at the end of the list. The helper therefore fits only a block
    // that was placed last and whose command is on top of the undo stack.
    QCOMPARE(host.design->blocks().last(), block);
    if (item) {
        QCOMPARE(item->scene(), host.view->mainscene);
        QVERIFY(item->isPlaced);
        // Compares "there is at least one handle" with what the caller expects; the exact number
        // of handles does not matter.
        QCOMPARE(handlesOnScene(host.view) > 0, handlesBack);
    }
}

// QFile::copy refuses to overwrite, so any earlier file of that name is removed first. The result
// of the removal is ignored because the file need not exist.
void copyInto(const QString& from, const QString& to)
{
    QFile::remove(to);
    QVERIFY2(QFile::copy(from, to), qPrintable(to));
}

// An editor whose new text blocks are set to centre themselves on the circle.
class autoaligneditor : public designeditor
{
public:
    using designeditor::designeditor;
    // Both values are read when a block is created, so a test has to set them before it pushes the
    // command that makes the block.
    bool flip = false;
    double align = 0.75;
    // Takes the block from the base class's factory and switches on auto-alignment before anyone
    // else sees it, so the alignment is already in force when the caller lays the text out.
    textpathitem* createthetextitem() override
    {
        textpathitem* block = designeditor::createthetextitem();
        block->SetAutoAlignCircular(true);
        block->SetAutoAlignmentAngle(align);
        block->SetFlipText(flip);
        return block;
    }
};

}

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class tst_placing : public QObject
{
    Q_OBJECT

private slots:
    // The signal spies keep their arguments as QVariants, and a block pointer can only be recorded
    // and read back once its type is registered.
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    // Runs before every test function and before every data row, so changes a test makes to global
    // preferences such as gBlockPref do not reach the next one.
    void init() { testsupport::resetToDefaults(); }

    void pointGoesWhereReleased();
    void textKinds_data();
    void textKinds();
    void circularTextBaseCircle_data();
    void circularTextBaseCircle();
    void circleOnItsOwnCentreHasNoRadius();
    void startPercentage_data();
    void startPercentage();
    void autoAlignment_data();
    void autoAlignment();
    void placedAndEditedAlignAlike_data();
    void placedAndEditedAlignAlike();
    void circularTextCentredOnAlignment_data();
    void circularTextCentredOnAlignment();
    void strokeFontDotMarking_data();
    void strokeFontDotMarking();
    void heldTextIsCopiedUnderIt();
    void heldTextNotReadAddsNothing_data();
    void heldTextNotReadAddsNothing();
    void logoFromChooser_data();
    void logoFromChooser();
    void logoWithoutImageAddsNothing_data();
    void logoWithoutImageAddsNothing();
    void cancelledChooserAddsNothing();
    void startSwitchesAndOneBarcodePrinter();
    void disarmedPlacingSlotsDoNothing();
    void placeUndoAndNewCommandFreeDroppedBlocks();
};

void tst_placing::pointGoesWhereReleased()
{
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    host.armtool(CommonFunctions::Point);
    // Press and release are far apart on purpose: a block placed from the press position would
    // fail the checks on the path and the insertion point below.
    pressMoveRelease(view, QPointF(300, 200), QPointF(100, 50));

    QCOMPARE(host.design->blocks().size(), 1);
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    QVERIFY(block);
    QCOMPARE(block->TypeofBlock(), CommonFunctions::Point);
    // The mark is a box of 40 by 40 units centred on the release: 100 ± 20 gives 80 to 120 across,
    // and 50 ± 20 gives 30 to 70 down.
    QCOMPARE(block->path().controlPointRect(), QRectF(QPointF(80, 30), QPointF(120, 70)));
    QCOMPARE(block->InsertionPoint(), QPointF(100, 50));
    QCOMPARE(block->scene(), view->mainscene);
    // The editor's block pool is the QObject parent, so it owns the block even while an undo has
    // taken it off the scene.
    QCOMPARE(block->parent(), view->editor->blockpool());
    QCOMPARE(view->editor->undostack->count(), 1);
    QVERIFY(view->editor->undostack->command(0)->text().isEmpty());
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.first().first().value<baseblockentity*>(), static_cast<baseblockentity*>(block));
    // A finished placement leaves the tool disarmed, which is why the tests call armtool again
    // before each further block.
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);

    undoRedo(host, block, true);

    // A second point is a separate command: nothing merges.
    host.armtool(CommonFunctions::Point);
    click(view, QPointF(400, 300));
    // The undo and redo just before leave the stack at its top, so this push adds to the first
    // command instead of replacing it: 1 + 1 = 2.
    QCOMPARE(view->editor->undostack->count(), 2);
    QCOMPARE(host.design->blocks().size(), 2);
}

void tst_placing::textKinds_data()
{
    QTest::addColumn<bool>("circular");
    QTest::addColumn<bool>("datamatrix");
    QTest::addColumn<bool>("qrcode");
    QTest::addColumn<int>("fonttype");
    // The rows set at most one of the three flags. Straight and circular text share font type 1,
    // while the two matrix codes each have a type of their own.
    QTest::newRow("straight") << false << false << false << 1;
    QTest::newRow("circular") << true << false << false << 1;
    QTest::newRow("Data Matrix") << false << true << false << 3;
    QTest::newRow("QR Code") << false << false << true << 4;
}

void tst_placing::textKinds()
{
    QFETCH(bool, circular);
    QFETCH(bool, datamatrix);
    QFETCH(bool, qrcode);
    QFETCH(int, fonttype);
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    host.armtool(CommonFunctions::Text, circular, datamatrix, qrcode);
    const QPointF released(400, 300);
    pressMoveRelease(view, QPointF(150, 100), released);

    QCOMPARE(host.design->blocks().size(), 1);
    auto* block = qobject_cast<textpathitem*>(host.design->blocks().first());
    QVERIFY(block);
    QCOMPARE(block->TypeofBlock(), CommonFunctions::Text);
    QCOMPARE(block->TypeOfFont(), fonttype);
    QCOMPARE(block->isCircularText(), circular);
    // The test sets no marking text, so this is the text a block gets from the restored defaults.
    QCOMPARE(block->MarkingString(), QStringLiteral("12345"));
    QVERIFY(!block->path().isEmpty());
    QCOMPARE(block->pen().color(), QColor(Qt::black));
    QCOMPARE(block->pen().widthF(), 0.0);
    QCOMPARE(block->parent(), view->editor->blockpool());
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.first().first().value<baseblockentity*>(), static_cast<baseblockentity*>(block));
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);
    if (circular) {
        QVERIFY(!block->BaseCurve().isEmpty());
    } else {
        // Laid out at the release, far from the press.
        const QRectF shape = block->path().boundingRect();
        // The exact extent of the text depends on its font, so the check only asks which point its
        // middle is nearer to: the release at 400,300 or the press at 150,100.
        QVERIFY2(QLineF(shape.center(), released).length() < QLineF(shape.center(), QPointF(150, 100)).length(),
                 "the text is not where the button was released");
    }

    undoRedo(host, block, true);
}

void tst_placing::circularTextBaseCircle_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QPointF>("click");
    // A scene unit is a tenth of a millimetre, so 30 mm is 300 units wide. With the click at
    // 400,300 the centre is expected at 400 - 150 = 250, at the same height.
    QTest::newRow("30 mm") << 30.0 << QPointF(400, 300);
    QTest::newRow("12 mm") << 12.0 << QPointF(250, 120);
}

void tst_placing::circularTextBaseCircle()
{
    QFETCH(double, diameter);
    QFETCH(QPointF, click);
    // At angle 0 the text starts at the rightmost point of the circle, so the centre lies exactly
    // one radius to the left of the click.
    gBlockPref->angle = 0.0;
    gBlockPref->CircleDiameter = diameter;
    designhost host;
    QVERIFY(host.showOneToOne());
    host.armtool(CommonFunctions::Text, true);
    // The fetched column is also called click and hides the helper of that name, hence the
    // qualified call.
    canvasfixtures::click(host.view, click);

    // value(0) gives a null pointer when the list is empty, so a placement that failed shows up as
    // a failed check and not as an access past the end.
    auto* block = qobject_cast<textpathitem*>(host.design->blocks().value(0));
    QVERIFY(block);
    QCOMPARE(block->CurvePercentage(), 1.0);
    QCOMPARE(block->Angle(), 0.0);
    // The radius in scene units is half of 10 * diameter: for 12 mm that is 60, which puts the
    // centre at 250 - 60 = 190.
    const QPointF centre(click.x() - 5 * diameter, click.y());
    QCOMPARE(block->CircleCenter(), centre);
    const QRectF circle = block->BaseCurve().boundingRect();
    QCOMPARE(circle.center(), centre);
    QCOMPARE(circle.width(), 10 * diameter);
}

void tst_placing::circleOnItsOwnCentreHasNoRadius()
{
    designhost host;
    QVERIFY(host.showOneToOne());
    // A new block's circle centre is the origin: the view shows a margin
    // above and left of it so that it can be clicked.
    host.view->setSceneRect(QRectF(-20, -20, 1020, 720));
    // With both scroll bars at their minimum the corner at -20,-20 is the top left of the
    // viewport. The scene's origin then sits at pixel 20,20, which the next check confirms before
    // the click relies on it.
    host.view->horizontalScrollBar()->setValue(host.view->horizontalScrollBar()->minimum());
    host.view->verticalScrollBar()->setValue(host.view->verticalScrollBar()->minimum());
    QCOMPARE(host.view->mapFromScene(QPointF(0, 0)), QPoint(20, 20));
    host.armtool(CommonFunctions::Text, true);
    click(host.view, QPointF(0, 0));
    auto* block = qobject_cast<textpathitem*>(host.design->blocks().value(0));
    QVERIFY(block);
    QCOMPARE(block->CircleCenter(), QPointF(0, 0));
    // The radius is the distance from the circle's centre to the click, here 0. The base curve
    // shrinks to a point, and the block must still be created.
    QCOMPARE(block->BaseCurve().boundingRect().size(), QSizeF(0, 0));
}

void tst_placing::startPercentage_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("percentage");
    // The start is 1 - angle / 360 with whole turns taken off when that leaves the range 0 to 1.
    // So 90 gives 0.75, -90 gives 1.25 and then 0.25, and 450 gives -0.25 and then 0.75. Angles 0
    // and 360 stay at opposite ends, 1 and 0.
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("90") << 90.0 << 0.75;
    QTest::newRow("359") << 359.0 << 1.0 / 360.0;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("-90") << -90.0 << 0.25;
    QTest::newRow("-450") << -450.0 << 0.25;
    QTest::newRow("450") << 450.0 << 0.75;
}

// The angle of the block preferences reaches the block; the start on the
// circle always lies within it.
void tst_placing::startPercentage()
{
    QFETCH(double, angle);
    QFETCH(double, percentage);
    gBlockPref->angle = angle;
    designhost host;
    QVERIFY(host.showOneToOne());
    host.armtool(CommonFunctions::Text, true);
    click(host.view, QPointF(400, 300));
    auto* block = qobject_cast<textpathitem*>(host.design->blocks().value(0));
    QVERIFY(block);
    // An absolute tolerance is used because QCOMPARE compares doubles relatively, and against the
    // expected 0 of the 360 row even a tiny rounding difference would fail.
    QVERIFY(std::abs(block->CurvePercentage() - percentage) < 1e-12);
    // Only the start on the circle is wrapped; the block keeps the angle as it was given, so -450
    // stays -450.
    QCOMPARE(block->Angle(), angle);
}

void tst_placing::autoAlignment_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<double>("align");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<double>("percentage");
    // The glyphs run from 0.9 through the start to 0.1, a span of 0.2. Half of it is taken from
    // the alignment: 0.75 - 0.1 = 0.65. The plain row has the same span without the crossing and
    // so the same result.
    QTest::newRow("across the start") << 0.9 << 0.1 << 0.75 << false << 0.65;
    QTest::newRow("plain") << 0.2 << 0.4 << 0.75 << false << 0.65;
    // Flipped text runs the other way round, so the span goes backwards from 0.1 to 0.9 and is
    // again 0.2. The alignment is mirrored and the half span added: 1 - 0.75 + 0.1 = 0.35.
    QTest::newRow("flipped across the start") << 0.1 << 0.9 << 0.75 << true << 0.35;
    QTest::newRow("flipped plain") << 0.4 << 0.2 << 0.75 << true << 0.35;
    // Half of the span 0.4 is more than the alignment: 0.1 - 0.2 = -0.1, which wraps to 0.9.
    QTest::newRow("below zero wraps") << 0.1 << 0.5 << 0.1 << false << 0.9;
}

void tst_placing::autoAlignment()
{
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(double, align);
    QFETCH(bool, flipped);
    QFETCH(double, percentage);
    QVERIFY(std::abs(circlegeometry::autoalignpercentage(first, last, align, flipped) - percentage) < 1e-12);
}

void tst_placing::placedAndEditedAlignAlike_data()
{
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<double>("align");
    // Flipped and aligned near the start, the centred start lies past the
    // end of the circle.
    QTest::newRow("flipped past the end") << true << 0.1;
    QTest::newRow("plain before the start") << false << 0.05;
    QTest::newRow("plain") << false << 0.75;
}

// A circular text placed with auto-alignment and then edited in its panel
// (a change that moves nothing) keeps its place and its angle: both paths
// follow one rule, a place past the circle's end wraps to its start.
void tst_placing::placedAndEditedAlignAlike()
{
    QFETCH(bool, flipped);
    QFETCH(double, align);
    gBlockPref->markingtext = QStringLiteral("A LONGER TEXT");
    mymainview view;
    // The test builds its own view and editor so that the aligning subclass does the work. The
    // view is declared first and therefore outlives the editor that refers to it.
    autoaligneditor editor(&view);
    editor.flip = flipped;
    editor.align = align;
    editor.iscircular = true;
    // Pushing runs the command's redo at once, so the block exists on the next line. The flip,
    // alignment and circular settings have to be in place before this call.
    editor.undostack->push(new addtextcmd(QPointF(500, 350), &editor));
    textpathitem* block = editor.currenttextitem;
    QVERIFY(block);
    const double placedPercentage = block->CurvePercentage();
    const double placedAngle = block->Angle();
    QVERIFY2(placedPercentage >= 0.0 && placedPercentage <= 1.0, qPrintable(QString::number(placedPercentage)));
    QVERIFY2(placedAngle >= 0.0 && placedAngle <= 360.0, qPrintable(QString::number(placedAngle)));

    // The new values are read from the block itself, so the edit changes nothing by content, and
    // any movement could only come from working out the alignment a second time.
    editor.undostack->push(new modifytextcmd(block, mtpFromBlock(block), &editor));
    // The edit lays the text out from its new start, which alters the glyph run slightly, so the
    // angle may differ by less than 1 degree. The limit for the start, 0.005 of the circle, equals
    // 1.8 degrees.
    QVERIFY2(std::abs(block->Angle() - placedAngle) < 1.0,
             qPrintable(QStringLiteral("placed at %1, edited to %2").arg(placedAngle).arg(block->Angle())));
    QVERIFY(std::abs(block->CurvePercentage() - placedPercentage) < 0.005);
}

void tst_placing::circularTextCentredOnAlignment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flipped");
    QTest::newRow("short") << "12345" << false;
    QTest::newRow("long") << "A LONGER TEXT ON THE CIRCLE" << false;
    QTest::newRow("short flipped") << "12345" << true;
}

// Laid out again from its new start, the text's glyphs are centred on the
// alignment fraction.
void tst_placing::circularTextCentredOnAlignment()
{
    QFETCH(QString, text);
    QFETCH(bool, flipped);
    gBlockPref->markingtext = text;
    mymainview view;
    autoaligneditor editor(&view);
    editor.flip = flipped;
    editor.iscircular = true;
    editor.undostack->push(new addtextcmd(QPointF(500, 350), &editor));
    textpathitem* block = editor.currenttextitem;
    QVERIFY(block);
    QCOMPARE(block->scene(), view.mainscene);
    const double percentage = block->CurvePercentage();
    QVERIFY(percentage >= 0.0 && percentage <= 1.0);
    // Angle and start describe the same point in opposite directions: a start of 0.65 means 360 -
    // 234 = 126 degrees.
    QCOMPARE(block->Angle(), 360.0 - 360.0 * percentage);

    commonviewfunc layout;
    // This call also fills the glyph positions read on the next line, so it has to come first. The
    // equal path shows that this layout is the one the block really has.
    QCOMPARE(layout.AddFontText(block, QPointF(500, 350), 0), block->path());
    const QList<qreal> percents = layout.GetGlyphPercents();
    QVERIFY(percents.size() > 1);
    // The run's length on the circle shifts a little with where it starts.
    const double again = circlegeometry::autoalignpercentage(percents.first(), percents.last(), 0.75, flipped);
    QVERIFY2(std::abs(again - percentage) < 0.005,
             qPrintable(QStringLiteral("%1 against %2").arg(again).arg(percentage)));
    // A start of 1 is what angle 0 gives without any alignment, so being well away from it shows
    // that the alignment did move the text.
    QVERIFY(std::abs(percentage - 1.0) > 0.1);
}

void tst_placing::strokeFontDotMarking_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("dots");
    // In both rows the preference begins as the opposite of the expected result, so the test
    // passes only if the font decides the setting.
    QTest::newRow("dot font") << ":5x7 DOT.dot" << false << true;
    QTest::newRow("stroke font") << ":STANDARD.mod" << true << false;
}

void tst_placing::strokeFontDotMarking()
{
    QFETCH(QString, font);
    QFETCH(bool, before);
    QFETCH(bool, dots);
    gBlockPref->fontfile = font;
    gBlockPref->DotMarking = before;
    designhost host;
    QVERIFY(host.showOneToOne());
    host.armtool(CommonFunctions::Text);
    click(host.view, QPointF(300, 300));
    auto* block = qobject_cast<textpathitem*>(host.design->blocks().value(0));
    QVERIFY(block);
    QCOMPARE(block->TypeOfFont(), 1);
    QCOMPARE(block->isDotMarking(), dots);
}

// The clipboard's reader hands the view the copy; here a stand-in makes it
// through the view's factory as that reader does.
void tst_placing::heldTextIsCopiedUnderIt()
{
    gMachine->SetBlockSpacing(2.5);
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    int reads = 0;
    // The copy takes the held block's text, font and height, and it comes from createthetextitem
    // like any other new text. The counter shows how often the editor asks for a copy.
    view->editor->readheldcopy = [&](textpathitem* held) {
        ++reads;
        textpathitem* copy = view->editor->createthetextitem();
        copy->SetCommandString(held->CommandString());
        copy->SetFontFile(held->FontFileName());
        copy->SetFontHeight(held->FontHeight());
        return copy;
    };
    host.armtool(CommonFunctions::Text);
    click(view, QPointF(200, 200));
    auto* held = qobject_cast<textpathitem*>(host.design->blocks().value(0));
    QVERIFY(held);
    const QPointF heldAt = held->InsertionPoint();
    // Position and height are taken from the first block before the second placement, since the
    // expected place of the copy is worked out from them.
    const double height = held->path().boundingRect().height();

    view->editor->heldtextitem = held;
    host.armtool(CommonFunctions::Text);
    click(view, QPointF(600, 500));
    QCOMPARE(reads, 1);
    QVERIFY(!view->editor->heldtextitem);
    QCOMPARE(host.design->blocks().size(), 2);
    auto* copy = qobject_cast<textpathitem*>(host.design->blocks().value(1));
    QVERIFY(copy && copy != held);
    QCOMPARE(copy->parent(), view->editor->blockpool());
    QCOMPARE(copy->TypeofBlock(), CommonFunctions::Text);
    // The copy goes below the held block, and the click at 600,500 does not decide its place. The
    // gap is the block spacing of 2.5 mm, which is 25 scene units.
    const QPointF expected(heldAt.x(), heldAt.y() + height + 25.0);
    QVERIFY2(QLineF(copy->InsertionPoint(), expected).length() < 1e-6,
             qPrintable(
                 QStringLiteral("copy at %1,%2").arg(copy->InsertionPoint().x()).arg(copy->InsertionPoint().y())));
    undoRedo(host, copy, true);

    // The held block was used once: the next text is a new one.
    host.armtool(CommonFunctions::Text);
    click(view, QPointF(300, 100));
    QCOMPARE(reads, 1);
    QCOMPARE(host.design->blocks().size(), 3);
}

void tst_placing::heldTextNotReadAddsNothing_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("nothing read") << false;
    QTest::newRow("reader failed") << true;
}

void tst_placing::heldTextNotReadAddsNothing()
{
    QFETCH(bool, throws);
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    host.armtool(CommonFunctions::Text);
    click(view, QPointF(200, 200));
    auto* held = qobject_cast<textpathitem*>(host.design->blocks().value(0));
    QVERIFY(held);

    // The reader fails in one of two ways, by returning null or by throwing, and both must end
    // alike: the exception may not escape from the click.
    view->editor->readheldcopy = [throws](textpathitem*) -> textpathitem* {
        if (throws)
            throw std::runtime_error("torn file");
        return nullptr;
    };
    // The spies start after the first text was placed, so their counts cover the failed copy
    // alone.
    QSignalSpy status(view->editor, &designeditor::showstatusmessage);
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    view->editor->heldtextitem = held;
    host.armtool(CommonFunctions::Text);
    // The expected warning has to be announced before the click that causes it; the test also
    // fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "The text block could not be copied.");
    click(view, QPointF(600, 500));
    QCOMPARE(host.design->blocks().size(), 1);
    QCOMPARE(view->editor->undostack->count(), 1);
    QCOMPARE(status.count(), 1);
    QVERIFY(!status.first().first().toString().isEmpty());
    QCOMPARE(drawn.count(), 1);
    // The signal is still sent once, with a null block, so that listeners learn the placement
    // ended without a result.
    QVERIFY(!drawn.first().first().value<baseblockentity*>());
    // The held block is let go even when it could not be read, so the next text placement does not
    // try it again.
    QVERIFY(!view->editor->heldtextitem);
    QCOMPARE(view->editor->toolmode, 7);
}

void tst_placing::logoFromChooser_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    // A name that starts with a colon is built in and needs no file, so its source is empty. The
    // second row also changes the case of the name, so the upper-case ending is what the loader
    // sees.
    QTest::newRow("built-in shape") << ":Circle1.plt" << QString();
    QTest::newRow("upper-case PLT") << "ARROW1.PLT" << BRIVOLTE_SOURCE_DIR "/resources/plt/Arrow1.plt";
    QTest::newRow("dxf") << "polylines_R2000.dxf" << BRIVOLTE_SOURCE_DIR "/tests/logos/data/polylines_R2000.dxf";
}

void tst_placing::logoFromChooser()
{
    QFETCH(QString, name);
    QFETCH(QString, source);
    // The ending decides the folder: a name ending in dxf is copied to the DXF folder, any other
    // to the PLT folder. The comparison is case-sensitive, which suits the lower-case dxf row.
    if (!source.isEmpty())
        copyInto(source, (name.endsWith(QLatin1String("dxf")) ? gDXFFolder : gPLTFolder) + name);
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    QStringList asked;
    // Each question is noted with its title and mode, so the check below covers the wording as
    // well as the chooser being asked exactly once.
    view->editor->choosefile = [&](const QString& title, int mode) {
        asked << QStringLiteral("%1/%2").arg(title).arg(mode);
        return name;
    };
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    host.armtool(CommonFunctions::Vector);
    pressMoveRelease(view, QPointF(500, 400), QPointF(200, 300));

    QCOMPARE(asked, QStringList { QStringLiteral("Select PLT File from the List/0") });
    QCOMPARE(host.design->blocks().size(), 1);
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    QVERIFY(block);
    QCOMPARE(block->TypeofBlock(), CommonFunctions::Vector);
    QCOMPARE(block->PLTFileName(), name);
    // Fitted to 10 mm high, its width in proportion.
    const QRectF shape = block->path().controlPointRect();
    QVERIFY2(std::abs(shape.height() - 100.0) < 1e-6, qPrintable(QString::number(shape.height())));
    QVERIFY(!block->path().isEmpty());
    // Scene y grows downwards, so bottomLeft is the corner with the larger y: the logo stands on
    // its insertion point and extends upwards from it.
    QCOMPARE(block->InsertionPoint(), shape.bottomLeft());
    // Fitted from the release point, not the press.
    QVERIFY2(QLineF(shape.bottomLeft(), QPointF(200, 300)).length() < 1.0,
             qPrintable(QStringLiteral("logo at %1,%2").arg(shape.left()).arg(shape.bottom())));
    QCOMPARE(block->parent(), view->editor->blockpool());
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.first().first().value<baseblockentity*>(), static_cast<baseblockentity*>(block));
    QCOMPARE(view->editor->toolmode, 7);

    // Unlike points and text, a logo is expected to come back from redo without handles.
    undoRedo(host, block, false);
}

void tst_placing::logoWithoutImageAddsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("svg") << "shape.svg";
    QTest::newRow("missing plt") << "nothere.plt";
    QTest::newRow("empty plt") << "empty.plt";
}

void tst_placing::logoWithoutImageAddsNothing()
{
    QFETCH(QString, name);
    {
        // The inner scope closes both files before the editor looks at them, so the SVG text has
        // been written out by then. nothere.plt is left out on purpose for the missing row.
        QFile empty(gPLTFolder + QStringLiteral("empty.plt"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QFile svg(gPLTFolder + QStringLiteral("shape.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg'><rect width='10' height='10'/></svg>");
    }
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    // The pool's size is noted before the attempt, so that a block created and then given up would
    // show as one child too many.
    const int pooled = view->editor->blockpool()->children().size();
    view->editor->choosefile = [&](const QString&, int) { return name; };
    QSignalSpy status(view->editor, &designeditor::showstatusmessage);
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    host.armtool(CommonFunctions::Vector);
    // The name contains a dot, which a regular expression would take as any character, so it is
    // escaped first.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(name)));
    click(view, QPointF(200, 300));

    QCOMPARE(view->editor->undostack->count(), 0);
    QVERIFY(host.design->blocks().isEmpty());
    QCOMPARE(view->editor->blockpool()->children().size(), pooled);
    // The editor must not go on pointing at the block it gave up.
    QVERIFY(!view->editor->currentpathitem);
    QCOMPARE(status.count(), 1);
    QVERIFY(status.first().first().toString().contains(name));
    QCOMPARE(drawn.count(), 1);
    QVERIFY(!drawn.first().first().value<baseblockentity*>());
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);
}

void tst_placing::cancelledChooserAddsNothing()
{
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    // A path block made earlier is not what the cancelled choice reports.
    host.armtool(CommonFunctions::Point);
    click(view, QPointF(100, 100));
    // Makes sure there really is an older path block, without which the null block expected
    // further down would prove nothing.
    QVERIFY(view->editor->currentpathitem);

    int asked = 0;
    view->editor->choosefile = [&](const QString&, int) {
        ++asked;
        // An empty name is how the chooser reports that the user cancelled.
        return QString();
    };
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    host.armtool(CommonFunctions::Vector);
    click(view, QPointF(300, 300));
    QCOMPARE(asked, 1);
    QCOMPARE(host.design->blocks().size(), 1);
    // The one command on the stack is the point placed earlier; a cancelled choice leaves nothing
    // to undo.
    QCOMPARE(view->editor->undostack->count(), 1);
    QCOMPARE(drawn.count(), 1);
    QVERIFY(!drawn.first().first().value<baseblockentity*>());
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);

    // Without a chooser plugged in, every choice counts as cancelled.
    view->editor->choosefile = nullptr;
    host.armtool(CommonFunctions::Vector);
    click(view, QPointF(300, 300));
    QCOMPARE(host.design->blocks().size(), 1);
    // This cancelled choice is reported as well: one signal from the first attempt and one from
    // this one.
    QCOMPARE(drawn.count(), 2);
}

void tst_placing::startSwitchesAndOneBarcodePrinter()
{
    designhost host;
    mymainview* view = host.view;
    QSignalSpy status(view->editor, &designeditor::showstatusmessage);
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);

    // Start switches may be repeated, so two calls give two blocks. They are placed by an action
    // and not by a click, which is why the view is never shown here.
    host.placenongraphic(CommonFunctions::StartSwitch);
    host.placenongraphic(CommonFunctions::StartSwitch);
    QCOMPARE(host.design->blocks().size(), 2);
    auto* pause = qobject_cast<nongraphicentity*>(host.design->blocks().first());
    QVERIFY(pause);
    QCOMPARE(pause->TypeofBlock(), CommonFunctions::StartSwitch);
    QCOMPARE(pause->TimerInterval(), 0);
    QCOMPARE(pause->parent(), view->editor->blockpool());
    QCOMPARE(drawn.count(), 2);
    QCOMPARE(view->editor->toolmode, 7);
    undoRedo(host, host.design->blocks().last(), false);

    host.placenongraphic(CommonFunctions::BarPrinter);
    QCOMPARE(host.design->blocks().size(), 3);
    auto* printer = qobject_cast<nongraphicentity*>(host.design->blocks().last());
    QVERIFY(printer);
    QCOMPARE(printer->TypeofBlock(), CommonFunctions::BarPrinter);
    QCOMPARE(drawn.last().first().value<baseblockentity*>(), static_cast<baseblockentity*>(printer));
    QCOMPARE(status.count(), 0);
    undoRedo(host, printer, false);

    // The count is taken after the undo and redo of the printer, so the comparison below shows
    // that a refused printer pushes no command at all.
    const int commands = view->editor->undostack->count();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("barcode printer")));
    host.placenongraphic(CommonFunctions::BarPrinter);
    QCOMPARE(host.design->blocks().size(), 3);
    QCOMPARE(view->editor->undostack->count(), commands);
    QCOMPARE(status.count(), 1);
    QVERIFY(status.first().first().toString().contains(QStringLiteral("barcode printer")));
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);

    // Once the printer is undone, a new one may come.
    view->editor->undostack->undo();
    QCOMPARE(host.design->blocks().size(), 2);
    // The rule of one printer looks at what is in the design now, not at what was ever placed, so
    // the undone printer no longer stands in the way.
    host.placenongraphic(CommonFunctions::BarPrinter);
    QCOMPARE(host.design->blocks().size(), 3);
}

void tst_placing::disarmedPlacingSlotsDoNothing()
{
    designhost host;
    mymainview* view = host.view;
    // No tool has been armed yet, so the calls for text and logo must both return without creating
    // anything.
    view->editor->addtextobject(QPointF(100, 100));
    view->editor->addvectorblock(QPointF(100, 100), QStringLiteral(":Circle1.plt"));
    // This sets the mode directly and does not go through armtool, so a matching mode alone must
    // not be enough to place a block.
    view->editor->toolmode = CommonFunctions::StartSwitch;
    view->editor->addnongraphicobject();
    // Now a tool is armed, but the wrong one for this slot. The call must add nothing and must
    // leave the point tool armed, as the last check confirms.
    host.armtool(CommonFunctions::Point);
    view->editor->addnongraphicobject();
    QCOMPARE(view->editor->undostack->count(), 0);
    QVERIFY(host.design->blocks().isEmpty());
    QCOMPARE(view->editor->toolmode, int(CommonFunctions::Point));
}

// Undone placements that a new command drops are freed with it; the
// blocks on show stay. Past the stack's limit nothing is lost or kept.
void tst_placing::placeUndoAndNewCommandFreeDroppedBlocks()
{
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    view->editor->choosefile = [](const QString&, int) { return QStringLiteral(":Square1.plt"); };
    const int modes[] = { CommonFunctions::Point, CommonFunctions::Text, CommonFunctions::Vector };
    for (int i = 0; i < 100; ++i) {
        const QPointF where(100 + (i % 10) * 50, 100 + (i / 10) * 40);
        // Text is armed here when i % 3 is 1, and i % 6 == 1 makes every second one of those
        // circular: i = 1 is circular, i = 4 is straight.
        host.armtool(modes[i % 3], i % 6 == 1);
        click(view, where);
        // The block just placed is undone, and the next click pushes a new command, which makes
        // the undo stack delete the undone one. That deletion is where the dropped block has to be
        // freed.
        view->editor->undostack->undo();
        host.armtool(modes[(i + 1) % 3]);
        click(view, where + QPointF(20, 10));
        if (i % 5 == 0)
            host.placenongraphic(CommonFunctions::StartSwitch);
    }
    // Blocks may be waiting for deferred deletion, so these are carried out before the pool's
    // children are counted.
    processDeferredDeletes();
    QCOMPARE(view->editor->undostack->count(), view->editor->undostack->undoLimit());
    // Each of the 100 rounds leaves one clicked block, and the 20 rounds with i divisible by 5 add
    // a start switch: 120 in all. Blocks whose commands fell off the full stack must still be
    // among them.
    QCOMPARE(host.design->blocks().size(), 120);
    QCOMPARE(view->editor->blockpool()->children().size(), 120);
    // The equal counts alone could hide one freed block and one left over, so each child of the
    // pool is also looked up in the design.
    for (QObject* block : view->editor->blockpool()->children())
        QVERIFY(host.design->blocks().contains(qobject_cast<baseblockentity*>(block)));
}

// Creates the QApplication that the views need and runs the tests. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_placing)
#include "tst_placing.moc"
