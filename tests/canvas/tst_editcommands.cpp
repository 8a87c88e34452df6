// Edits of blocks on the canvas as undo steps: drags on the viewport, sizes
// and positions typed into panels through the blocks' setters, node drags
// and turns as the blocks' handles report them.
#include <QGraphicsLineItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "designeditor.h"
#include "canvasblocks.h"
#include "canvasfixtures.h"
#include "changeanglecmd.h"
#include "commonviewfunc.h"
#include "curvenodes.h"
#include "designhost.h"
#include "entitychangesizecmd.h"
#include "linecurvepathitem.h"
#include "mdp.h"
#include "mylistofblocks.h"
#include "nongraphicentity.h"
#include "movenodecmd.h"
#include "movetextblockcmd.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;

namespace {

// A path block as the design reader makes one, shown as after an open.
linecurvepathitem* showPath(designhost& host, const QPainterPath& path,
                            CommonFunctions::entities type = CommonFunctions::Rectangle)
{
    return canvasblocks::showPath(host, path, type);
}

// The shape starts at the top-left corner and closes there. The tests expect such a block's
// insertion point at its bottom-left corner: (100, 120) for a rectangle 40 by 20 at (100, 100).
linecurvepathitem* showRectangle(designhost& host, QRectF rect)
{
    QPainterPath path;
    path.addRect(rect);
    return showPath(host, path);
}

// Element 0 is the start and element 1 the end, which the turn tests read by index. With both
// points equal, lineTo() adds nothing and the path stays a single point.
linecurvepathitem* showLine(designhost& host, QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return showPath(host, path, CommonFunctions::Line);
}

// QVERIFY returns only from the function it stands in: a failure here is recorded, but the calling
// test runs on to its next line.
void showAndSettle(designhost& host) { QVERIFY(canvasblocks::showAndSettle(host)); }

// A drag of the block under the scene point by the given pixel steps; the
// drag starts once the block's press timer has ticked twice.
void drag(mymainview* view, QPointF from, int steps, QPoint step = QPoint(2, 1))
{
    QUndoStack* stack = view->editor->undostack;
    // Taken before the press, so that any step pushed by the gesture shows as a higher index.
    const int before = stack->index();
    QPoint pixel = at(view, from);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    // QTRY_VERIFY evaluates its expression again until it holds, and the comma operator makes each
    // try another mouse move. How many moves precede the drag's start therefore varies, so callers
    // can't expect an exact end position.
    QTRY_VERIFY((moveHolding(view, pixel += step), stack->index() > before));
    // Counts from 1 because the move that started the drag was the first step: for 20 steps, 19
    // more follow.
    for (int i = 1; i < steps; ++i)
        moveHolding(view, pixel += step);
    // Released at the pixel of the last move, so the release itself adds no distance.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
}

// One infinite or NaN coordinate is enough to fail. Control points of curves are checked like
// other elements, and an empty path passes.
bool pathFinite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return false;
    }
    return true;
}

// Rounds to two decimals, so that the small errors sine and cosine leave after a turn don't fail a
// comparison: 19.9999 becomes 20.
QPointF round2(QPointF p) { return QPointF(std::round(p.x() * 100) / 100, std::round(p.y() * 100) / 100); }

}

// Qt Test runs the private slots in the order declared and takes the rows of a test from the slot
// with the same name plus _data. A new test has to be declared here to run. Each test builds its
// own designhost, so none relies on blocks or undo steps left by another.
class tst_editcommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Signal spies and queued connections can only store arguments
    // whose types the meta-object system knows.
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    // Runs before each test and again before each data row, so settings changed by one don't reach
    // the next.
    void init() { testsupport::resetToDefaults(); }

    void typedMoveOfRectangle();
    void dragIsOneStepAndUndoesWhole();
    void separateGesturesAreSeparateSteps();
    void handlesFollowTheDrag();
    void longPathIsPaintedWhole_data();
    void longPathIsPaintedWhole();
    void mergedMoveRefreshesPanelOnUndoRedo();
    void turnedPathGetsItsPointBack();
    void resize_data();
    void resize();
    void zeroSideResizeStaysFinite_data();
    void zeroSideResizeStaysFinite();
    void resizeSeriesMerge();
    void nodeEditsMergePerBlock();
    void turnAboutInsertionPoint();
    void turnsMerge();
    void notANumberIsRefused();
    void deleteAndUndoKeepMarkingOrder();
    void deleteSelectionSkipsGroups();
    void logoFileChangeAndUndo();
    void logoFileWithoutImageIsNotAStep_data();
    void logoFileWithoutImageIsNotAStep();
    void forceCodeValuesTravelTogether();
    void markingOrder_data();
    void markingOrder();
    void designValues();
};

void tst_editcommands::typedMoveOfRectangle()
{
    designhost host;
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 40, 20));
    QUndoStack* stack = host.view->editor->undostack;
    // Connected only after the block is shown, so the count covers the typed move alone.
    QSignalSpy updates(host.view->editor, &designeditor::updatevalues);
    // A panel types the top-left corner (105, 97): a move by (5, -3).
    block->SetTopLeft(QPointF(105, 97));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(block->path().boundingRect(), QRectF(105, 97, 40, 20));
    // The insertion point moves with the block and stays its bottom-left corner: 97 + 20 = 117.
    QCOMPARE(block->InsertionPoint(), QPointF(105, 117));
    QCOMPARE(updates.count(), 1);
    stack->undo();
    QCOMPARE(block->path().boundingRect(), QRectF(100, 100, 40, 20));
    QCOMPARE(block->InsertionPoint(), QPointF(100, 120));
    stack->redo();
    QCOMPARE(block->path().boundingRect(), QRectF(105, 97, 40, 20));
}

void tst_editcommands::dragIsOneStepAndUndoesWhole()
{
    designhost host;
    showAndSettle(host);
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 100, 80));
    QUndoStack* stack = host.view->editor->undostack;
    drag(host.view, QPointF(150, 140), 20);
    QCOMPARE(stack->count(), 1);
    // Only checks that the block left its place, since the distance depends on how many moves it
    // took to start the drag.
    QVERIFY(block->path().boundingRect().topLeft() != QPointF(100, 100));
    stack->undo();
    QCOMPARE(block->path().boundingRect(), QRectF(100, 100, 100, 80));
    QCOMPARE(block->InsertionPoint(), QPointF(100, 180));
}

namespace {

// qgraphicsitem_cast goes by the item's type number, so only items reporting the plain line type
// are taken. The list follows the scene's stacking order, which matters where two such lists are
// compared.
QList<QGraphicsLineItem*> controlLinesOn(QGraphicsScene* scene)
{
    QList<QGraphicsLineItem*> lines;
    for (QGraphicsItem* item : scene->items()) {
        if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
            lines.append(line);
    }
    return lines;
}

// Allows for the rounding that mapping between item and scene coordinates can add.
bool near(QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-9; }

bool nearOne(const QList<QPointF>& points, QPointF p)
{
    return std::any_of(points.begin(), points.end(), [p](QPointF q) { return near(p, q); });
}

// Every node handle sits on its node and every control line joins two
// nodes of the block's path as it is now.
QString handlesOffTheNodes(linecurvepathitem* block, const QList<curvenodes*>& handles)
{
    // Taken in scene coordinates, as the handles' positions are, so the check holds whether a move
    // changed the path's points or the item's position.
    const QPainterPath path = block->mapToScene(block->path());
    if (handles.size() != path.elementCount())
        return QStringLiteral("%1 handles for %2 nodes").arg(handles.size()).arg(path.elementCount());
    // Collected in full by the loop below before the control lines are looked at, as a line may
    // join any two of them.
    QList<QPointF> nodes;
    for (int i = 0; i < path.elementCount(); ++i) {
        nodes << QPointF(path.elementAt(i));
        // Compares pointers, not positions: a new handle in the right place still counts as a
        // fault.
        if (block->GetNode(i) != handles.at(i))
            return QStringLiteral("handle %1 was made again").arg(i);
        if (!near(handles.at(i)->scenePos(), nodes.last()))
            return QStringLiteral("handle %1 at %2,%3, its node at %4,%5")
                .arg(i)
                .arg(handles.at(i)->scenePos().x())
                .arg(handles.at(i)->scenePos().y())
                .arg(nodes.last().x())
                .arg(nodes.last().y());
    }
    for (QGraphicsLineItem* line : controlLinesOn(block->scene())) {
        const QLineF l = line->line();
        // The ends are in the line item's own coordinates and are mapped to the scene before they
        // are compared with the nodes.
        if (!nearOne(nodes, line->mapToScene(l.p1())) || !nearOne(nodes, line->mapToScene(l.p2())))
            return QStringLiteral("a control line off the nodes");
    }
    // An empty string means no fault was found; callers test for that and print the text
    // otherwise.
    return QString();
}

}

// A drag takes the block's own handles and control lines off the scene
// while the block moves and puts the same items back on its nodes at the
// release; none is made again, nor by undo and redo.
void tst_editcommands::handlesFollowTheDrag()
{
    designhost host;
    showAndSettle(host);
    QPainterPath path(QPointF(100, 100));
    path.lineTo(200, 120);
    // A curve adds three elements, so the finished path has six: the start, a line end, two
    // control points, the curve's end and the last line end. The two control points account for
    // the two control lines expected below.
    path.cubicTo(QPointF(240, 60), QPointF(300, 200), QPointF(340, 140));
    path.lineTo(360, 260);
    linecurvepathitem* block = showPath(host, path, CommonFunctions::PolyLine);
    mymainview* view = host.view;
    QUndoStack* stack = view->editor->undostack;

    // Inside the path's bounding rectangle but well away from its nodes, so that the press takes
    // the block and not a handle.
    QPoint pixel = at(view, QPointF(180, 200));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QVERIFY(block->isSelected());
    // Gathered before the first move, since the test later asks for these very pointers again.
    QList<curvenodes*> handles;
    for (int i = 0; i < path.elementCount(); ++i)
        handles << block->GetNode(i);
    QVERIFY(!handles.contains(nullptr));
    const QList<QGraphicsLineItem*> lines = controlLinesOn(view->mainscene);
    QCOMPARE(lines.size(), 2);

    // Each try moves the mouse once more, until the drag has pushed its step.
    QTRY_VERIFY((moveHolding(view, pixel += QPoint(3, 2)), stack->count() > 0));
    for (int i = 0; i < 12; ++i) {
        // The steps vary, (0, 2), (1, 1), (2, 2), (0, 1) and so on, but y always grows by at least
        // 1, so no move repeats the last position.
        moveHolding(view, pixel += QPoint(i % 3, 2 - i % 2));
        for (curvenodes* handle : handles)
            QVERIFY2(!handle->scene(), qPrintable(QStringLiteral("step %1").arg(i)));
        QVERIFY(controlLinesOn(view->mainscene).isEmpty());
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QString fault;
    QCOMPARE(stack->count(), 1);
    // Without this the checks below would also pass for a block that never moved.
    QVERIFY(block->path().elementAt(0) != path.elementAt(0));
    QVERIFY2((fault = handlesOffTheNodes(block, handles)).isEmpty(), qPrintable(fault));
    // Compares the item pointers and their stacking order with those from before the drag.
    QCOMPARE(controlLinesOn(view->mainscene), lines);

    stack->undo();
    QCOMPARE(block->path().elementAt(0), path.elementAt(0));
    QVERIFY2((fault = handlesOffTheNodes(block, handles)).isEmpty(), qPrintable(fault));
    stack->redo();
    QVERIFY2((fault = handlesOffTheNodes(block, handles)).isEmpty(), qPrintable(fault));
    QCOMPARE(controlLinesOn(view->mainscene), lines);
}

void tst_editcommands::longPathIsPaintedWhole_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::newRow("whole scene") << QRectF(0, 0, 600, 400);
    QTest::newRow("a part") << QRectF(150, 50, 200, 300);
}

// A long path, stroked piece by piece, still shows a stroke on every node
// of it within the area rendered.
void tst_editcommands::longPathIsPaintedWhole()
{
    QFETCH(QRectF, area);
    designhost host;
    QPainterPath path(QPointF(20, 20));
    // Makes a zigzag 1.8 units apart in x: node 10 is at x = 20 + 18 = 38 and y = 20 + 370 % 360 =
    // 30. The line climbs by 37 at a time and falls back by 323 when the remainder wraps.
    for (int i = 1; i < 300; ++i)
        path.lineTo(20 + 540.0 * i / 300, 20 + (i * 37) % 360);
    // Adds elements 300 to 302: two control points, which the check skips, and the curve's end,
    // which it looks at.
    path.cubicTo(QPointF(560, 10), QPointF(580, 390), QPointF(590, 200));
    linecurvepathitem* block = showPath(host, path, CommonFunctions::PolyLine);
    QVERIFY(block->scene());
    QImage frame(600, 400, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and leftover black ones would pass for stroke.
    frame.fill(Qt::white);
    {
        QPainter painter(&frame);
        painter.setClipRect(area);
        // Source and target are the same rectangle, so nothing is scaled or shifted and a scene
        // point is found at the pixel with the same coordinates.
        host.view->mainscene->render(&painter, area, area);
    }
    int checked = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        // Control points are off the stroke.
        if (path.elementAt(i).isCurveTo() || (i == path.elementCount() - 2))
            continue;
        // The tip of a sharp turn lies on the stroke's edge: a painted pixel
        // next to the node will do.
        const QPoint pixel = QPointF(path.elementAt(i)).toPoint();
        // The margin keeps out nodes whose stroke the area's edge may cut, and leaves room for the
        // search of two pixels each way.
        if (!area.adjusted(3, 3, -3, -3).contains(pixel))
            continue;
        ++checked;
        bool painted = false;
        for (int dx = -2; dx <= 2; ++dx) {
            // Looks at 25 pixels around the node. Only pure black counts, so a pixel merely shaded
            // by antialiasing doesn't.
            for (int dy = -2; dy <= 2; ++dy)
                painted = painted || frame.pixelColor(pixel + QPoint(dx, dy)) == QColor(Qt::black);
        }
        QVERIFY2(painted, qPrintable(QStringLiteral("node %1 not painted").arg(i)));
    }
    // Makes sure the loop didn't pass by skipping nearly every node.
    QVERIFY(checked > 50);
}

void tst_editcommands::separateGesturesAreSeparateSteps()
{
    designhost host;
    showAndSettle(host);
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 100, 80));
    QUndoStack* stack = host.view->editor->undostack;
    drag(host.view, QPointF(150, 140), 5);
    const QRectF afterFirst = block->path().boundingRect();
    // Starts at the centre of where the first drag left the block, as its old place may no longer
    // be under the mouse.
    drag(host.view, afterFirst.center(), 5);
    QCOMPARE(stack->count(), 2);
    // A typed move after the drag is a step of its own.
    block->SetTopLeft(QPointF(300, 300));
    QCOMPARE(stack->count(), 3);
    // The two undos take back the typed move and then the second drag, leaving the block where the
    // first drag ended.
    stack->undo();
    stack->undo();
    QCOMPARE(block->path().boundingRect(), afterFirst);
    stack->undo();
    QCOMPARE(block->path().boundingRect(), QRectF(100, 100, 100, 80));
}

void tst_editcommands::mergedMoveRefreshesPanelOnUndoRedo()
{
    designhost host;
    showAndSettle(host);
    showRectangle(host, QRectF(100, 100, 100, 80));
    QUndoStack* stack = host.view->editor->undostack;
    // Created after the block is shown and the view has settled, so updates from the set-up aren't
    // counted.
    QSignalSpy updates(host.view->editor, &designeditor::updatevalues);
    drag(host.view, QPointF(150, 140), 10);
    // Only the release refreshed the panel during the drag.
    QCOMPARE(updates.count(), 1);
    stack->undo();
    QCOMPARE(updates.count(), 2);
    stack->redo();
    QCOMPARE(updates.count(), 3);
}

void tst_editcommands::turnedPathGetsItsPointBack()
{
    designhost host;
    linecurvepathitem* block = showLine(host, QPointF(100, 100), QPointF(200, 150));
    // A turned line whose insertion point is its first point, not a corner.
    block->SetInsertPoint(QPointF(100, 100));
    QUndoStack* stack = host.view->editor->undostack;
    block->SetTopLeft(QPointF(110, 110));
    // A typed move sets the insertion point to the bottom-left corner of the moved bounds: 110
    // across and 110 + 50 down.
    QCOMPARE(block->InsertionPoint(), QPointF(110, 160));
    stack->undo();
    // Undo has to bring back the stored point. Taking the move (10, 10) off the new point (110,
    // 160) would give (100, 150) instead.
    QCOMPARE(block->InsertionPoint(), QPointF(100, 100));
    // The same rule for a resize: its undo also returns the point set by hand and not a corner.
    block->ChangeWidth(50);
    stack->undo();
    QCOMPARE(block->InsertionPoint(), QPointF(100, 100));
}

void tst_editcommands::resize_data()
{
    QTest::addColumn<bool>("lock");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRectF>("result");
    // A rectangle 40 by 20 at (100, 100).
    QTest::newRow("width 80, lock off") << false << 80.0 << 20.0 << QRectF(100, 100, 80, 20);
    // The width asks for a factor of 80 / 40 = 2 and the height for 30 / 20 = 1.5. The factor 2 is
    // used for both sides, giving 80 by 40.
    QTest::newRow("80 x 30 locked: width rules") << true << 80.0 << 30.0 << QRectF(100, 100, 80, 40);
    // Here the width asks for 44 / 40 = 1.1 and the height for 40 / 20 = 2, so the height's factor
    // sets both sides.
    QTest::newRow("44 x 40 locked: height rules") << true << 44.0 << 40.0 << QRectF(100, 100, 80, 40);
    // A side of 0 stands for one not given: the height stays 20 while the width goes to 60.
    QTest::newRow("height 0 keeps the height") << false << 60.0 << 0.0 << QRectF(100, 100, 60, 20);
}

void tst_editcommands::resize()
{
    QFETCH(bool, lock);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRectF, result);
    designhost host;
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 40, 20));
    block->SetAspect(lock);
    QUndoStack* stack = host.view->editor->undostack;
    // A panel sets both sides at once as the corner handles do.
    emit block->changesize(block, width, height);
    QCOMPARE(block->path().boundingRect(), result);
    QCOMPARE(block->Width(), result.width());
    QCOMPARE(block->Height(), result.height());
    // The top-left corner stays put, so the insertion point follows the new height: 100 + 40 = 140
    // in the locked rows.
    QCOMPARE(block->InsertionPoint(), result.bottomLeft());
    stack->undo();
    QCOMPARE(block->path().boundingRect(), QRectF(100, 100, 40, 20));
    QCOMPARE(block->Width(), 40.0);
    QCOMPARE(block->Height(), 20.0);
    QCOMPARE(block->InsertionPoint(), QPointF(100, 120));
}

void tst_editcommands::zeroSideResizeStaysFinite_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRectF>("result");
    // A height of 0 can't be scaled to 30, so the line stays flat, and the width given as 0 keeps
    // its 40.
    QTest::newRow("horizontal line, new height")
        << QPointF(140, 100) << false << 0.0 << 30.0 << QRectF(100, 100, 40, 0);
    QTest::newRow("horizontal line, new width") << QPointF(140, 100) << false << 80.0 << 0.0 << QRectF(100, 100, 80, 0);
    // The flat height has no factor to offer, so the width's 44 / 40 = 1.1 applies although 50 is
    // the larger number.
    QTest::newRow("horizontal line locked, height wins")
        << QPointF(140, 100) << true << 44.0 << 50.0 << QRectF(100, 100, 44, 0);
    // Only the height can be scaled: 30 / 60 halves the line, and its width stays 0.
    QTest::newRow("vertical line locked") << QPointF(100, 160) << true << 30.0 << 30.0 << QRectF(100, 100, 0, 30);
    // Neither side has a length to scale, so the point stays where it is.
    QTest::newRow("a single point") << QPointF(100, 100) << true << 30.0 << 30.0 << QRectF(100, 100, 0, 0);
}

void tst_editcommands::zeroSideResizeStaysFinite()
{
    QFETCH(QPointF, to);
    QFETCH(bool, lock);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRectF, result);
    designhost host;
    linecurvepathitem* block = showLine(host, QPointF(100, 100), to);
    block->SetAspect(lock);
    emit block->changesize(block, width, height);
    // Dividing by a side of zero length would give infinity or NaN. This is checked before the
    // bounds so that such a failure is reported as what it is.
    QVERIFY(pathFinite(block->path()));
    QVERIFY(std::isfinite(block->Width()) && std::isfinite(block->Height()));
    QCOMPARE(block->path().boundingRect(), result);
}

void tst_editcommands::resizeSeriesMerge()
{
    designhost host;
    linecurvepathitem* a = showRectangle(host, QRectF(100, 100, 40, 20));
    linecurvepathitem* b = showRectangle(host, QRectF(300, 100, 40, 20));
    QUndoStack* stack = host.view->editor->undostack;
    a->ChangeWidth(50);
    a->ChangeWidth(60);
    // A height change joins the width changes before it: one step leads from 40 by 20 to 60 by 30.
    a->ChangeHeight(30);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(a->path().boundingRect(), QRectF(100, 100, 60, 30));
    b->ChangeWidth(50);
    QCOMPARE(stack->count(), 2);
    stack->undo();
    stack->undo();
    QCOMPARE(a->path().boundingRect(), QRectF(100, 100, 40, 20));
    QCOMPARE(b->path().boundingRect(), QRectF(300, 100, 40, 20));
    // A redo of the merged step goes straight to the final size, not through the widths 50 and 60.
    stack->redo();
    QCOMPARE(a->path().boundingRect(), QRectF(100, 100, 60, 30));
}

// Node edits reported outside a mouse gesture (a panel's line ends) merge
// on one block; another block's edit is a step of its own. Drags on the
// viewport are in tst_handlegestures.
void tst_editcommands::nodeEditsMergePerBlock()
{
    designhost host;
    QPainterPath poly(QPointF(100, 100));
    poly.lineTo(200, 100);
    poly.lineTo(200, 200);
    linecurvepathitem* block = showPath(host, poly, CommonFunctions::PolyLine);
    linecurvepathitem* other = showRectangle(host, QRectF(400, 400, 20, 20));
    QUndoStack* stack = host.view->editor->undostack;
    QPainterPath last;
    for (int i = 1; i <= 10; ++i) {
        // Each report starts from the original path, so the moves don't add up: the last one puts
        // node 1 at (210, 90).
        last = poly;
        last.setElementPositionAt(1, 200 + i, 100 - i);
        emit block->entitytransform(block, last);
    }
    QCOMPARE(stack->count(), 1);
    QCOMPARE(block->path(), last);
    QPainterPath moved;
    moved.addRect(QRectF(400, 400, 30, 30));
    emit other->entitytransform(other, moved);
    QCOMPARE(stack->count(), 2);
    // Takes back the other block's edit first; this block must keep its merged result until the
    // next undo.
    stack->undo();
    QCOMPARE(block->path(), last);
    stack->undo();
    QCOMPARE(block->path(), poly);
    stack->redo();
    QCOMPARE(block->path(), last);
}

void tst_editcommands::turnAboutInsertionPoint()
{
    designhost host;
    linecurvepathitem* block = showLine(host, QPointF(10, 10), QPointF(20, 10));
    block->SetInsertPoint(QPointF(10, 10));
    QCOMPARE(block->Angle(), 0.0);
    block->ChangeAngle(90);
    QCOMPARE(round2(block->path().elementAt(0)), QPointF(10, 10));
    // Scene y grows downwards, so a positive angle turns counter-clockwise on the screen: the end
    // 10 to the right of the insertion point goes to 10 above it.
    QCOMPARE(round2(block->path().elementAt(1)), QPointF(10, 0));
    QCOMPARE(std::round(block->Angle()), 90.0);
    host.view->editor->undostack->undo();
    QCOMPARE(round2(block->path().elementAt(1)), QPointF(20, 10));
    QCOMPARE(std::round(block->Angle()), 0.0);
}

void tst_editcommands::turnsMerge()
{
    designhost host;
    linecurvepathitem* block = showLine(host, QPointF(100, 100), QPointF(150, 100));
    block->SetInsertPoint(QPointF(100, 100));
    block->SetTypeofBlock(CommonFunctions::Vector);
    // Any content will do: the test only needs bytes that a turn clears and an undo restores.
    block->SetCurveMarkBytes(QByteArray("dots"));
    QUndoStack* stack = host.view->editor->undostack;
    block->ChangeAngle(10);
    block->ChangeAngle(20);
    block->ChangeAngle(30);
    QCOMPARE(stack->count(), 1);
    // The angles are absolute, so turns to 10, 20 and 30 end at 30 and not at 60.
    QCOMPARE(block->Angle(), 30.0);
    QVERIFY(block->CurveMarkBytes().isEmpty());
    stack->undo();
    QCOMPARE(block->Angle(), 0.0);
    // The merged step must keep the bytes from before its first turn. By the second turn they were
    // already empty, so values taken there would lose them.
    QCOMPARE(block->CurveMarkBytes(), QByteArray("dots"));
    QCOMPARE(round2(block->path().elementAt(1)), QPointF(150, 100));
}

void tst_editcommands::notANumberIsRefused()
{
    designhost host;
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 40, 20));
    QUndoStack* stack = host.view->editor->undostack;
    // Has to come before the call that logs the message. The test also fails if the expected
    // message never appears, so this checks the refusal as well as hiding its output.
    QTest::ignoreMessage(QtDebugMsg, "A size that is not a number was refused");
    emit block->changesize(block, qQNaN(), 10);
    QTest::ignoreMessage(QtDebugMsg, "A move by a value that is not a number was refused");
    // Infinity is refused just as NaN is, and neither attempt leaves a step on the stack.
    emit block->entitymoved(block, true, qInf(), 0);
    QCOMPARE(stack->count(), 0);
    QCOMPARE(block->path().boundingRect(), QRectF(100, 100, 40, 20));
}

namespace {

// Returned by value, so a list kept by a test doesn't change when the design's order does.
QList<baseblockentity*> order(designhost& host) { return host.design->blocks(); }

// The index stored in each block must match its place in the design's list, counted from 0.
bool sortIndexesInOrder(designhost& host)
{
    const QList<baseblockentity*>& blocks = host.design->blocks();
    for (int i = 0; i < blocks.size(); ++i) {
        if (blocks.at(i)->SortIndex() != i)
            return false;
    }
    return true;
}

}

void tst_editcommands::deleteAndUndoKeepMarkingOrder()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    nongraphicentity* start = view->editor->createthenongraphitem();
    start->SetTypeofBlock(CommonFunctions::StartSwitch);
    view->editor->addanobjecttoscene(start);
    linecurvepathitem* a = showRectangle(host, QRectF(100, 100, 40, 20));
    linecurvepathitem* b = showRectangle(host, QRectF(300, 100, 40, 20));
    linecurvepathitem* c = showRectangle(host, QRectF(500, 100, 40, 20));
    const QList<baseblockentity*> original = order(host);
    QCOMPARE(original.first(), static_cast<baseblockentity*>(start));
    QUndoStack* stack = view->editor->undostack;

    // The start switch erased from first place and brought back runs first.
    view->editor->on_erasebuttonpressed(start);
    QVERIFY(!order(host).contains(start));
    stack->undo();
    QCOMPARE(order(host), original);
    QVERIFY(sortIndexesInOrder(host));

    // Blocks selected (c clicked on the canvas, a added as the window's
    // selection does: a press on a block selects it alone) go and come back
    // at their places.
    click(view, QPointF(520, 100));
    QVERIFY(c->isSelected());
    a->setSelected(true);
    // Without an argument the editor erases the selected blocks; above it was given one block.
    view->editor->on_erasebuttonpressed();
    QCOMPARE(order(host), (QList<baseblockentity*> { start, b }));
    // The erased blocks leave the scene but still exist, since the undo step has to put the same
    // objects back.
    QVERIFY(a->scene() == nullptr && c->scene() == nullptr);
    // Another selection in between does not change what a redo deletes.
    b->setSelected(true);
    stack->undo();
    QCOMPARE(order(host), original);
    QVERIFY(sortIndexesInOrder(host));
    QCOMPARE(a->scene(), view->mainscene);
    QVERIFY(!a->isSelected());
    stack->redo();
    QCOMPARE(order(host), (QList<baseblockentity*> { start, b }));
    QCOMPARE(b->scene(), view->mainscene);
    stack->undo();
    QCOMPARE(order(host), original);
}

void tst_editcommands::deleteSelectionSkipsGroups()
{
    designhost host;
    linecurvepathitem* line = showLine(host, QPointF(100, 100), QPointF(200, 150));
    QPainterPath frame;
    frame.addRect(QRectF(300, 300, 50, 50));
    linecurvepathitem* group = showPath(host, frame, CommonFunctions::Group);
    line->setSelected(true);
    group->setSelected(true);
    host.view->editor->on_erasebuttonpressed();
    QCOMPARE(line->scene(), nullptr);
    QCOMPARE(group->scene(), host.view->mainscene);
    // The group alone remains, although it was selected too.
    QCOMPARE(order(host), (QList<baseblockentity*> { group }));
    host.view->editor->undostack->undo();
    QCOMPARE(order(host), (QList<baseblockentity*> { line, group }));
    QCOMPARE(line->scene(), host.view->mainscene);
}

namespace {

const QString arrowPlt = QStringLiteral("Arrow1.plt");
const QString polylinesDxf = QStringLiteral("polylines_R2000.dxf");

// A logo block imaged from a PLT file in the logo folder.
linecurvepathitem* showLogo(designhost& host)
{
    writeSample();
    QPainterPath seed;
    seed.addRect(QRectF(100, 100, 200, 100));
    linecurvepathitem* logo = showPath(host, seed, CommonFunctions::Vector);
    commonviewfunc images;
    const QPainterPath image = images.PLTFileimage(logo, arrowPlt);
    // The path and file name are set directly and push no undo step, so the tests can count steps
    // from 0.
    logo->setmyPath(image);
    logo->SetPLTFile(arrowPlt);
    return logo;
}

}

void tst_editcommands::logoFileChangeAndUndo()
{
    designhost host;
    linecurvepathitem* logo = showLogo(host);
    const QPainterPath arrow = logo->path();
    QVERIFY(!arrow.isEmpty());
    commonviewfunc images;
    // Made while the logo still shows the arrow, because the image is built for the block as it
    // stands before the change.
    const QPainterPath expected = images.DXFFileImage(logo, polylinesDxf);
    QVERIFY(!expected.isEmpty());
    QSignalSpy updates(host.view->editor, &designeditor::updatevalues);
    logo->UpdatePLTImage(polylinesDxf);
    QCOMPARE(host.view->editor->undostack->count(), 1);
    QCOMPARE(logo->path(), expected);
    QCOMPARE(logo->PLTFileName(), polylinesDxf);
    host.view->editor->undostack->undo();
    QCOMPARE(logo->path(), arrow);
    QCOMPARE(logo->PLTFileName(), arrowPlt);
    host.view->editor->undostack->redo();
    QCOMPARE(logo->path(), expected);
    // One refresh each for the change, the undo and the redo.
    QCOMPARE(updates.count(), 3);
}

void tst_editcommands::logoFileWithoutImageIsNotAStep_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/gone.plt")
                             << QStringLiteral("The logo file does not exist.");
    QTest::newRow("not a logo") << QStringLiteral("picture.png")
                                << QStringLiteral("Only PLT and DXF files can be used.");
}

void tst_editcommands::logoFileWithoutImageIsNotAStep()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    designhost host;
    linecurvepathitem* logo = showLogo(host);
    const QPainterPath arrow = logo->path();
    QSignalSpy told(host.view->editor, &designeditor::showstatusmessage);
    // Registered ahead of the call, and matched as a pattern since only part of the text is given.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("The logo is unchanged"));
    logo->UpdatePLTImage(file);
    QCOMPARE(host.view->editor->undostack->count(), 0);
    QCOMPARE(logo->path(), arrow);
    QCOMPARE(logo->PLTFileName(), arrowPlt);
    // Checked before the message is read below: at(0) on an empty spy would stop the whole
    // program.
    QCOMPARE(told.count(), 1);
    QVERIFY2(told.at(0).at(0).toString().contains(why), qPrintable(told.at(0).at(0).toString()));
}

void tst_editcommands::forceCodeValuesTravelTogether()
{
    designhost host;
    linecurvepathitem* logo = showLogo(host);
    // The Set calls only put the starting values in place. The Change calls further down push the
    // steps, which is why the count after the first of them is 1.
    logo->SetForceCode(20);
    logo->SetAspect(false);
    logo->SetCustomPLTSize(true);
    QSignalSpy updates(host.view->editor, &designeditor::updatevalues);
    logo->ChangeAspect(true);
    QCOMPARE(host.view->editor->undostack->count(), 1);
    QVERIFY(logo->isAspectRatio());
    logo->ChangeTheForceCode(35);
    // Changes of different values on one block stay separate steps and don't merge.
    QCOMPARE(host.view->editor->undostack->count(), 2);
    host.view->editor->undostack->undo();
    host.view->editor->undostack->undo();
    QCOMPARE(logo->ForceCode(), 20);
    QVERIFY(!logo->isAspectRatio());
    QVERIFY(logo->IsCustomPLTSize());
    // Two changes and two undos, each with one refresh.
    QCOMPARE(updates.count(), 4);
}

void tst_editcommands::markingOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    // The target is the place after the block has been taken out: A leaves BCDE, and put in at 3
    // it gives BCDAE.
    QTest::newRow("A from 0 to 3") << 0 << 3 << QStringLiteral("BCDAE");
    QTest::newRow("E from 4 to 0") << 4 << 0 << QStringLiteral("EABCD");
    QTest::newRow("in place") << 2 << 2 << QStringLiteral("ABCDE");
}

void tst_editcommands::markingOrder()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    designhost host;
    QMap<baseblockentity*, QChar> names;
    for (int i = 0; i < 5; ++i)
        names.insert(showRectangle(host, QRectF(100 + 60 * i, 100, 40, 20)), QChar('A' + i));
    // Spells the design's order as letters, so a failed comparison shows the order itself and not
    // pointers.
    auto spelled = [&] {
        QString s;
        for (baseblockentity* block : host.design->blocks())
            s += names.value(block);
        return s;
    };
    // The window hands the list's drop to the view.
    emit host.list->listitemdropped(from, to);
    QCOMPARE(spelled(), order);
    QVERIFY(sortIndexesInOrder(host));
    if (from == to) {
        // Nothing moved: nothing to undo, the design stays saved.
        QCOMPARE(host.view->editor->undostack->count(), 0);
        QVERIFY(host.view->editor->undostack->isClean());
        return;
    }
    // The list's current row follows the moved block, and its rows are numbered from 1 again.
    QCOMPARE(host.list->currentRow(), to);
    QVERIFY(host.list->item(0)->text().startsWith(QStringLiteral("1:")));
    host.view->editor->undostack->undo();
    QCOMPARE(spelled(), QStringLiteral("ABCDE"));
    // Undo takes the current row back to the block's old place along with the block.
    QCOMPARE(host.list->currentRow(), from);
    QVERIFY(sortIndexesInOrder(host));
}

void tst_editcommands::designValues()
{
    designhost host;
    designobj* design = host.design.get();
    const mdp original = mdpFromDesign(design);
    // Starts as a copy, so values not edited below equal the design's own and must come through
    // unchanged.
    mdp edited = original;
    edited.shift2code = QStringLiteral("night");
    edited.csvenabled = true;
    edited.csvfile = QStringLiteral("lots.csv");
    // Fills indexes 0 to 54. The checks read the last one, which would keep its old value if the
    // step copied too few.
    for (int i = 0; i < 55; ++i)
        edited.weekcodes[i] = QStringLiteral("W%1").arg(i);
    edited.monthcodes[12] = QStringLiteral("Dec");
    edited.startdaytime = QTime(5, 30);
    host.view->editor->ondesignvalueschanged(edited, design);
    // Undoing and redoing before the first check shows that the redo, too, applies all the edited
    // values.
    host.view->editor->undostack->undo();
    host.view->editor->undostack->redo();
    QCOMPARE(design->shift2code, QStringLiteral("night"));
    QVERIFY(design->CSVFileMarking());
    QCOMPARE(design->CSVFileName(), QStringLiteral("lots.csv"));
    QCOMPARE(design->weekcodes[54], QStringLiteral("W54"));
    QCOMPARE(design->monthcodes[12], QStringLiteral("Dec"));
    QCOMPARE(design->startdaytime, QTime(5, 30));
    // A value nobody edited must survive the step.
    QCOMPARE(design->shift1code, original.shift1code);
    host.view->editor->undostack->undo();
    QCOMPARE(design->shift2code, original.shift2code);
    QCOMPARE(design->CSVFileMarking(), original.csvenabled);
    QCOMPARE(design->CSVFileName(), original.csvfile);
    QCOMPARE(design->weekcodes[54], original.weekcodes[54]);
    QCOMPARE(design->startdaytime, original.startdaytime);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_editcommands)
#include "tst_editcommands.moc"
