// A path block on an offscreen scene, driven by synthesised mouse events:
// handles by block type, corner resizing, node drags, insertion and
// removal, block drags and clicks, drawing, and that no handle outlives a
// selection.
#include <QtTest>

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

#include "curvenodes.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "scenemouse.h"
#include "strokeimagecache.h"
#include "testpaths.h"
#include "testsupport.h"

// Places a block on a scene, sends it press, move and release events, and checks both the signals
// it emits and the items left on the scene. The scene routes each event to the handle or block
// under it, and the block answers with a proposed path or distance instead of changing itself.
// Tests that need the block to follow connect applyTransforms, which plays the view's part; the
// others record the proposals and compare them with the unchanged block. Handles may be removed by
// deferred deletion, so pending deletions are processed before the scene's items are counted.
// Global preferences and machine settings are reset before each test.
Q_DECLARE_METATYPE(QPainterPath)

using testsupport::polyline;
using testsupport::rectanglePath;

namespace {

// The block of the resize tests: 10 wide and 20 high at (100, 50). Its
// corner handles sit on the rectangle grown by 4.
const QRectF blockRect(100, 50, 10, 20);
// Clockwise from the top left, and the corner numbers in the resize rows index this array. For
// example, the bottom right is (110 + 4, 70 + 4) = (114, 74).
const QPointF cornerHandle[4] = { { 96, 46 }, { 114, 46 }, { 114, 74 }, { 96, 74 } };

QPainterPath cubic()
{
    QPainterPath path(QPointF(100, 100));
    // Gives four elements: start anchor, two control points and end anchor. They lie at different
    // places, so each handle can be hit on its own.
    path.cubicTo(QPointF(120, 40), QPointF(160, 160), QPointF(180, 100));
    return path;
}

// A block as the view leaves it after placing it.
linecurvepathitem* placeBlock(QGraphicsScene& scene, CommonFunctions::entities type, const QPainterPath& path)
{
    // The scene owns the block once addItem has run and deletes it when the scene is destroyed, so
    // tests do not delete it unless they take it off the scene first.
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(type);
    block->setmyPath(path);
    scene.addItem(block);
    block->SetItemSelectable(true);
    block->SetItemMovable(true);
    // A block that is not placed leaves mouse clicks to the scene, so the handle and drag tests
    // depend on this flag.
    block->isPlaced = true;
    return block;
}

// The view's part: each reported path becomes the block's path.
void applyTransforms(linecurvepathitem* block)
{
    // The connection runs within the emit, so the new path is in place before the next mouse step
    // is sent. A drag of several steps therefore builds on its own earlier results.
    QObject::connect(block, &linecurvepathitem::entitytransform, block,
                     [](linecurvepathitem* target, QPainterPath p) { target->setmyPath(p); });
}

void press(QGraphicsScene& scene, QPointF at)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, at, at, Qt::LeftButton, Qt::LeftButton);
}

void move(QGraphicsScene& scene, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Here the start comes first, whereas sendMouse takes the current position before the previous
    // one, hence the swap. A move has no button of its own but reports the left one as held.
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, to, from, Qt::NoButton, Qt::LeftButton, modifiers);
}

void release(QGraphicsScene& scene, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // On release the left button is the one that changed and none is held any more. A release may
    // also cover some distance, as the last step in blockDrag does.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to, from, Qt::LeftButton, Qt::NoButton, modifiers);
}

void click(QGraphicsScene& scene, QPointF at)
{
    press(scene, at);
    release(scene, at, at);
}

void doubleClick(QGraphicsScene& scene, QPointF at)
{
    // Follows the order in which Qt delivers a double click: press, release, double click,
    // release. The leading click also selects a placed block, so its handles may already be
    // showing when the double click arrives.
    click(scene, at);
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, at, at, Qt::LeftButton, Qt::LeftButton);
    release(scene, at, at);
}

void dragHandle(QGraphicsScene& scene, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    press(scene, from);
    move(scene, from, to, modifiers);
    // The release happens where the move ended, so the whole distance is reported by the single
    // move.
    release(scene, to, to, modifiers);
}

// Counts the scene's items that are of type T or derived from it, child items included, since
// scene.items() lists those as well.
template <class T>
int itemsOf(QGraphicsScene& scene)
{
    int count = 0;
    for (QGraphicsItem* item : scene.items())
        count += dynamic_cast<T*>(item) ? 1 : 0;
    return count;
}

int handlesOfType(QGraphicsScene& scene, curvenodes::nodetypes type)
{
    int count = 0;
    for (QGraphicsItem* item : scene.items()) {
        auto* handle = dynamic_cast<curvenodes*>(item);
        // The null check has to come first, because the scene also holds the block and its control
        // lines, for which the cast gives null.
        count += (handle && handle->gettype() == type) ? 1 : 0;
    }
    return count;
}

// Rejects both infinities and not-a-number in either coordinate. An empty path passes, so the
// caller checks separately that it has something to test.
bool isFinitePath(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return false;
    }
    return true;
}

// The largest distance from a dense sample of one path to a dense sample of
// the other, both ways: zero when the two trace the same shape.
double shapeDistance(const QPainterPath& a, const QPainterPath& b)
{
    // Takes 2001 points, both ends included. Splitting a curve can change which point a given
    // fraction lands on, so points are matched below by nearness and not by index.
    const auto sample = [](const QPainterPath& p) {
        QVector<QPointF> points;
        for (int i = 0; i <= 2000; ++i)
            points << p.pointAtPercent(i / 2000.0);
        return points;
    };
    const QVector<QPointF> sa = sample(a);
    const QVector<QPointF> sb = sample(b);
    // For each point the nearest one on the other path is found, and the worst of these distances
    // is returned. Run one way alone, a path that covers just part of the other would score zero,
    // so the caller takes the larger of both directions.
    const auto oneWay = [](const QVector<QPointF>& from, const QVector<QPointF>& to) {
        double worst = 0;
        for (const QPointF& p : from) {
            double best = 1e9;
            for (const QPointF& q : to)
                best = qMin(best, QLineF(p, q).length());
            worst = qMax(worst, best);
        }
        return worst;
    };
    return qMax(oneWay(sa, sb), oneWay(sb, sa));
}

QImage paintBlock(linecurvepathitem* block)
{
    // The block is painted without a scene transform, so pixel (x, y) of the image is point (x, y)
    // of the block. Paths to be painted must therefore lie within 200 by 200.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // A style option starts with an empty exposed rectangle, so it is set to the whole block for
    // painting code that limits itself to that area.
    option.exposedRect = block->boundingRect();
    block->paint(&painter, &option, nullptr);
    return image;
}

}

class tst_pathinteraction : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::resetToDefaults(); }
    // Runs after the test's local scene is gone and finishes pending deletions, so that none is
    // carried into the next test.
    void cleanup() { processDeferredDeletes(); }

    void handlesByType_data();
    void handlesByType();
    void cornerResize_data();
    void cornerResize();
    void straightPathsStayFinite_data();
    void straightPathsStayFinite();
    void cornerDragOnCurve();
    void nodeDrag();
    void nodeInsertKeepsShape_data();
    void nodeInsertKeepsShape();
    void doubleClickThatInsertsNothing_data();
    void doubleClickThatInsertsNothing();
    void nodeRemove();
    void lockedAndPointBlocksIgnoreHandles();
    void blockDrag();
    void clickWithoutDrag();
    void painting();
    void dragImageAsStroked_data();
    void dragImageAsStroked();
    void dotDisplay();
    void selectionLeavesNothingBehind();
    void offSceneShowsNoHandles();
};

// Node handles for lines, polylines, curves and arcs; place-holders for all
// but lines; a control line from each cubic's anchors to its control points.
void tst_pathinteraction::handlesByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<int>("anchors");
    QTest::addColumn<int>("controls");
    QTest::addColumn<int>("placeHolders");
    QTest::addColumn<int>("controlLines");

    const QPainterPath line = polyline({ { 100, 100 }, { 150, 120 } });
    const QPainterPath three = polyline({ { 100, 100 }, { 150, 120 }, { 150, 160 } });
    QTest::newRow("line") << int(CommonFunctions::Line) << line << 2 << 0 << 0 << 0;
    QTest::newRow("polyline") << int(CommonFunctions::PolyLine) << three << 3 << 0 << 4 << 0;
    QTest::newRow("curve") << int(CommonFunctions::Curve) << cubic() << 2 << 2 << 4 << 2;
    QPainterPath arc(QPointF(100, 100));
    // Angle 180 on this rectangle is its leftmost point, (100, 100), where the path already
    // stands, so no joining line is added. A quarter turn then fits in one cubic, which gives two
    // anchors and two control points.
    arc.arcTo(QRectF(100, 80, 40, 40), 180, -90);
    QTest::newRow("arc") << int(CommonFunctions::Arc) << arc << 2 << 2 << 4 << 2;
    QTest::newRow("rectangle") << int(CommonFunctions::Rectangle) << rectanglePath(blockRect) << 0 << 0 << 4 << 0;
    // The path is the same cubic as in the curve row, but a logo gets no node handles: the block's
    // type decides, not the shape of its path.
    QTest::newRow("logo") << int(CommonFunctions::Vector) << cubic() << 0 << 0 << 4 << 0;
    QTest::newRow("point") << int(CommonFunctions::Point) << rectanglePath(QRectF(80, 80, 40, 40)) << 0 << 0 << 4 << 0;
}

void tst_pathinteraction::handlesByType()
{
    QFETCH(int, type);
    QFETCH(QPainterPath, path);
    QFETCH(int, anchors);
    QFETCH(int, controls);
    QFETCH(int, placeHolders);
    QFETCH(int, controlLines);
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::entities(type), path);
    // The centre need not lie on the outline. For the three-point polyline it is (125, 130), off
    // both segments, and the click still has to select the block.
    click(scene, path.boundingRect().center());

    QVERIFY(block->isSelected());
    QVERIFY(block->isNodesVisible);
    QCOMPARE(handlesOfType(scene, curvenodes::EndNode), anchors);
    QCOMPARE(handlesOfType(scene, curvenodes::ControlNode), controls);
    QCOMPARE(handlesOfType(scene, curvenodes::PlaceHolderNode), placeHolders);
    QCOMPARE(itemsOf<QGraphicsLineItem>(scene), controlLines);
    // Nodes are numbered like the path's elements, so node i must sit on element i. Types without
    // node handles skip the loop, as both counts are zero.
    for (int i = 0; i < anchors + controls; ++i) {
        QCOMPARE(block->GetNode(i)->pos(), QPointF(path.elementAt(i)));
        QCOMPARE(block->GetNode(i)->zValue(), 500.0);
    }
    if (type == CommonFunctions::Curve) {
        // The order matches the elements of a single cubic: anchor, two control points, anchor.
        const QList<int> expected { curvenodes::EndNode, curvenodes::ControlNode, curvenodes::ControlNode,
                                    curvenodes::EndNode };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(block->GetNodeType(i)), expected.at(i));
    }
}

// The 10 by 20 block at (100, 50); each row drags one corner handle by one
// mouse step and gives the block's rectangle afterwards.
void tst_pathinteraction::cornerResize_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QRectF>("expected");

    // The width grows from 10 to 11 and the right edge stays at 110, so the left edge lands on 110
    // - 11 = 99.
    QTest::newRow("top-left 1 left: 1.1 about the right edge")
        << 0 << QPointF(-1, 0) << false << false << QRectF(99, 50, 11, 20);
    // With Ctrl the width grows by twice the step, from 10 to 12. The left edge moves out by 0.8
    // and the right by 1.2, so the point that stays put is x = 104.
    QTest::newRow("top-left 1 left with Ctrl: 1.2, both sides move")
        << 0 << QPointF(-1, 0) << false << true << QRectF(99.2, 50, 12, 20);
    // The y step asks for 25 / 20 = 1.25 and the x step for 12 / 10 = 1.2. The factor 1.25 is used
    // for both sides, giving 12.5 by 25 with the bottom right corner held at (110, 70).
    QTest::newRow("aspect lock, dx 2 dy 5: led by y")
        << 0 << QPointF(-2, -5) << true << false << QRectF(97.5, 45, 12.5, 25);
    // Now x asks for 15 / 10 = 1.5 against 22 / 20 = 1.1 from y, so the block becomes 15 by 30.
    QTest::newRow("aspect lock, dx 5 dy 2: led by x")
        << 0 << QPointF(-5, -2) << true << false << QRectF(95, 40, 15, 30);
    // The corner opposite the dragged one stays fixed, here the bottom left at (100, 70): the top
    // edge rises to 48 and the right edge moves to 111.
    QTest::newRow("top-right") << 1 << QPointF(1, -2) << false << false << QRectF(100, 48, 11, 22);
    QTest::newRow("bottom-right") << 2 << QPointF(2, 4) << false << false << QRectF(100, 50, 12, 24);
    QTest::newRow("bottom-left") << 3 << QPointF(-1, 2) << false << false << QRectF(99, 50, 11, 22);
    QTest::newRow("bottom-right inwards") << 2 << QPointF(-5, -10) << false << false << QRectF(100, 50, 5, 10);
    // A step of (30, 40) would turn the block inside out. Each side stops at 1 instead, still held
    // at the bottom right corner (110, 70), hence (109, 69).
    QTest::newRow("past the opposite corner keeps a minimum")
        << 0 << QPointF(30, 40) << false << false << QRectF(109, 69, 1, 1);
    // The lock keeps the 1 to 2 proportion at the minimum too, so the height is 2 and the top edge
    // is at 70 - 2 = 68.
    QTest::newRow("past the opposite corner, aspect lock")
        << 0 << QPointF(30, 40) << true << false << QRectF(109, 68, 1, 2);
}

void tst_pathinteraction::cornerResize()
{
    QFETCH(int, corner);
    QFETCH(QPointF, step);
    QFETCH(bool, aspect);
    QFETCH(bool, control);
    QFETCH(QRectF, expected);

    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::Rectangle, rectanglePath(blockRect));
    block->SetAspect(aspect);
    applyTransforms(block);
    click(scene, blockRect.center());
    // The spies are created after the selecting click, so they count the signals of the drag
    // alone.
    QSignalSpy resized(block, &linecurvepathitem::entitytransform);
    QSignalSpy released(block, &linecurvepathitem::entityreleased);

    const QPointF from = cornerHandle[corner];
    const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
    press(scene, from);
    move(scene, from, from + step, modifiers);
    // The flag is set while a corner is being dragged and must be cleared again by the release, as
    // checked further down.
    QVERIFY(block->isPlaceHolderDragging);
    QCOMPARE(resized.count(), 1);
    release(scene, from + step, from + step, modifiers);

    const QRectF result = block->path().boundingRect();
    QCOMPARE(result.x(), expected.x());
    QCOMPARE(result.y(), expected.y());
    QCOMPARE(result.width(), expected.width());
    QCOMPARE(result.height(), expected.height());
    QCOMPARE(released.count(), 1);
    QVERIFY(!block->isPlaceHolderDragging);
    // The new size is held in the path itself. A scale left in the item's transform would be
    // applied on top of it.
    QCOMPARE(block->transform(), QTransform());
    QCOMPARE(handlesOfType(scene, curvenodes::PlaceHolderNode), 4);
}

// Straight horizontal and vertical paths have a side of zero: that side
// stays zero, the other scales, and nothing becomes infinite.
void tst_pathinteraction::straightPathsStayFinite_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<bool>("control");
    const QPainterPath vertical = polyline({ { 100, 50 }, { 100, 70 }, { 100, 90 } });
    const QPainterPath horizontal = polyline({ { 100, 50 }, { 130, 50 } });
    // Both sides are zero here, so neither direction offers a length to divide by.
    const QPainterPath spot = polyline({ { 100, 50 }, { 100, 50 } });
    for (bool aspect : { false, true }) {
        for (bool control : { false, true }) {
            // The suffix keeps the names apart over the four combinations of aspect lock and Ctrl,
            // which give twelve rows from three paths.
            const QByteArray suffix = QByteArray(aspect ? ", aspect" : "") + (control ? ", Ctrl" : "");
            QTest::newRow("vertical" + suffix) << vertical << aspect << control;
            QTest::newRow("horizontal" + suffix) << horizontal << aspect << control;
            QTest::newRow("single spot" + suffix) << spot << aspect << control;
        }
    }
}

void tst_pathinteraction::straightPathsStayFinite()
{
    QFETCH(QPainterPath, path);
    QFETCH(bool, aspect);
    QFETCH(bool, control);
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::PolyLine, path);
    block->SetAspect(aspect);
    applyTransforms(block);
    QList<QPainterPath> emitted;
    // A second receiver next to applyTransforms: the block follows each proposal, and this list
    // keeps them all, so a bad path in the middle of a gesture is caught even if a later one is
    // fine.
    connect(block, &linecurvepathitem::entitytransform,
            [&emitted](linecurvepathitem*, QPainterPath p) { emitted.append(p); });
    const QRectF before = path.boundingRect();
    block->setSelected(true);

    // Each corner is dragged out, then on past the opposite corner, in one
    // gesture.
    const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
    // Multiplied by a distance, the signs point from each corner towards the inside of the block.
    // For the top left that is right and down, (1, 1).
    const double signsX[4] = { 1, -1, -1, 1 };
    const double signsY[4] = { 1, 1, -1, -1 };
    for (int corner = 0; corner < 4; ++corner) {
        // The handles sit 4 inside the item's bounding rectangle. The frame is worked out afresh
        // for each corner because the drag before it has changed the block's size.
        const QRectF frame = block->mapToScene(block->boundingRect().adjusted(4, 4, -4, -4)).boundingRect();
        const QPointF corners[4] = { frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft() };
        const QPointF from = corners[corner];
        // Subtracting goes outwards by (3, 4), adding goes inwards by (80, 90). The longest path
        // here is 40, so the second step ends well past the opposite corner.
        const QPointF out = from - QPointF(3 * signsX[corner], 4 * signsY[corner]);
        const QPointF past = from + QPointF(80 * signsX[corner], 90 * signsY[corner]);
        press(scene, from);
        move(scene, from, out, modifiers);
        move(scene, out, past, modifiers);
        release(scene, past, past, modifiers);
    }
    // Without this check the loop below would pass on an empty list and prove nothing.
    QVERIFY(!emitted.isEmpty());
    for (const QPainterPath& p : qAsConst(emitted))
        QVERIFY(isFinitePath(p));
    const QRectF after = block->path().boundingRect();
    // Compares whether each side is zero, not its length: a flat side must stay flat, and a side
    // with some length must not collapse.
    QCOMPARE(after.width() == 0, before.width() == 0);
    QCOMPARE(after.height() == 0, before.height() == 0);
    QCOMPARE(block->path().elementCount(), path.elementCount());
}

// The first corner step takes the curve's node handles and control lines
// off; the release brings all handles back and reports once.
void tst_pathinteraction::cornerDragOnCurve()
{
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::Curve, cubic());
    applyTransforms(block);
    block->setSelected(true);
    QCOMPARE(itemsOf<QGraphicsLineItem>(scene), 2);
    QSignalSpy released(block, &linecurvepathitem::entityreleased);

    const QPointF corner = block->mapToScene(block->boundingRect().adjusted(4, 4, -4, -4)).boundingRect().bottomRight();
    press(scene, corner);
    move(scene, corner, corner + QPointF(8, 6));
    // Handles removed through deferred deletion would still be counted until their deletion has
    // been processed.
    processDeferredDeletes();
    QCOMPARE(itemsOf<QGraphicsLineItem>(scene), 0);
    QCOMPARE(handlesOfType(scene, curvenodes::EndNode) + handlesOfType(scene, curvenodes::ControlNode), 0);
    // The four corner handles have to survive the step, since one of them is the item being
    // dragged.
    QCOMPARE(handlesOfType(scene, curvenodes::PlaceHolderNode), 4);
    move(scene, corner + QPointF(8, 6), corner + QPointF(16, 12));
    release(scene, corner + QPointF(16, 12), corner + QPointF(16, 12));
    processDeferredDeletes();

    QCOMPARE(released.count(), 1);
    QCOMPARE(itemsOf<QGraphicsLineItem>(scene), 2);
    QCOMPARE(handlesOfType(scene, curvenodes::ControlNode), 2);
    // Dragging the bottom right corner holds the left edge, and the curve's first point lies on
    // that edge at x = 100.
    QCOMPARE(block->path().elementAt(0).x, 100.0);
}

// Dragging a control point reshapes only that element; its control line
// follows.
void tst_pathinteraction::nodeDrag()
{
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::Curve, cubic());
    applyTransforms(block);
    QSignalSpy moved(block, &linecurvepathitem::entitytransform);
    // (140, 100) is the curve's midpoint, so this click lands on the block itself and away from
    // the control points.
    click(scene, QPointF(140, 100));

    const QPointF control(120, 40);
    press(scene, control);
    // Two steps of (5, 3) take the control point from (120, 40) to (130, 46), with one signal per
    // step. The release adds no distance and must not add a signal.
    move(scene, control, control + QPointF(5, 3));
    move(scene, control + QPointF(5, 3), control + QPointF(10, 6));
    release(scene, control + QPointF(10, 6), control + QPointF(10, 6));

    QCOMPARE(moved.count(), 2);
    const QPainterPath result = block->path();
    QCOMPARE(QPointF(result.elementAt(1)), QPointF(130, 46));
    QCOMPARE(QPointF(result.elementAt(0)), QPointF(100, 100));
    QCOMPARE(QPointF(result.elementAt(2)), QPointF(160, 160));
    QCOMPARE(QPointF(result.elementAt(3)), QPointF(180, 100));
    bool lineFollowed = false;
    for (QGraphicsItem* item : scene.items()) {
        // Each anchor has its own control line, so one match among them is enough. The line wanted
        // runs from the first anchor to the moved control point.
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            lineFollowed |= line->line() == QLineF(QPointF(100, 100), QPointF(130, 46));
    }
    QVERIFY(lineFollowed);
}

void tst_pathinteraction::nodeInsertKeepsShape_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("elements");
    // At x = 120 the line is at y = 110, so the click is 0.3 off. The new node has to be put on
    // the line and not under the pointer for the shape to stay the same.
    QTest::newRow("line") << int(CommonFunctions::Line) << polyline({ { 100, 100 }, { 160, 130 } })
                          << QPointF(120, 110.3) << 3;
    QTest::newRow("polyline, second segment")
        << int(CommonFunctions::PolyLine) << polyline({ { 100, 100 }, { 160, 100 }, { 160, 150 } })
        << QPointF(159.6, 120) << 4;
    const QPainterPath curve = cubic();
    // Splitting a cubic replaces three of its elements by six: one start point plus two times
    // three gives 7.
    QTest::newRow("cubic") << int(CommonFunctions::Curve) << curve << curve.pointAtPercent(0.3) << 7;
}

void tst_pathinteraction::nodeInsertKeepsShape()
{
    QFETCH(int, type);
    QFETCH(QPainterPath, path);
    QFETCH(QPointF, at);
    QFETCH(int, elements);
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::entities(type), path);
    QList<QPainterPath> emitted;
    // The proposals are recorded but not applied, so the block keeps its original path.
    connect(block, &linecurvepathitem::entitytransform,
            [&emitted](linecurvepathitem*, QPainterPath p) { emitted.append(p); });

    doubleClick(scene, at);
    QCOMPARE(emitted.size(), 1);
    QCOMPARE(emitted.first().elementCount(), elements);
    // Sampling alone leaves small gaps: the 67 long line is sampled about every 0.034. A node
    // placed at the clicked point of that line would be some 0.27 off, well above the limit.
    QVERIFY(shapeDistance(emitted.first(), path) < 0.05);
}

// A double click off the path (but inside the block), on a locked block or
// on a block not yet placed leaves nothing to undo.
void tst_pathinteraction::doubleClickThatInsertsNothing_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("placed");
    QTest::newRow("inside, off the path") << QPointF(130, 130) << false << true;
    // This row and the next use the same point on the first segment, so the lock and the placed
    // flag alone are what stop the insertion.
    QTest::newRow("on the path, locked") << QPointF(130, 100) << true << true;
    QTest::newRow("on the path, not placed") << QPointF(130, 100) << false << false;
}

void tst_pathinteraction::doubleClickThatInsertsNothing()
{
    QFETCH(QPointF, at);
    QFETCH(bool, locked);
    QFETCH(bool, placed);
    QGraphicsScene scene;
    linecurvepathitem* block =
        placeBlock(scene, CommonFunctions::PolyLine, polyline({ { 100, 100 }, { 160, 100 }, { 160, 150 } }));
    block->SetLocked(locked);
    // Overrides the flag that placeBlock has just set.
    block->isPlaced = placed;
    QSignalSpy changed(block, &linecurvepathitem::entitytransform);
    doubleClick(scene, at);
    QCOMPARE(changed.count(), 0);
}

void tst_pathinteraction::nodeRemove()
{
    QGraphicsScene scene;
    const QPainterPath path = polyline({ { 100, 100 }, { 160, 100 }, { 160, 150 } });
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::PolyLine, path);
    QList<QPainterPath> emitted;
    connect(block, &linecurvepathitem::entitytransform,
            [&emitted](linecurvepathitem*, QPainterPath p) { emitted.append(p); });
    // A click inside the block but off its path brings up the node handles, one of which the
    // double click needs to hit.
    click(scene, QPointF(130, 120));
    QCOMPARE(handlesOfType(scene, curvenodes::EndNode), 3);

    // (160, 100) is the middle point. Removing it joins its neighbours directly, leaving a
    // two-point path.
    doubleClick(scene, QPointF(160, 100));
    processDeferredDeletes();
    QCOMPARE(emitted.size(), 1);
    QCOMPARE(emitted.first(), polyline({ { 100, 100 }, { 160, 150 } }));
    // The block only asks; the view's command applies the path and makes
    // the handles again, so here they stay as they were.
    QCOMPARE(handlesOfType(scene, curvenodes::EndNode), 3);

    // Out of range and locked: nothing.
    block->onnodedoubleclick(7);
    block->SetLocked(true);
    block->onnodedoubleclick(0);
    QCOMPARE(emitted.size(), 1);
}

void tst_pathinteraction::lockedAndPointBlocksIgnoreHandles()
{
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::Rectangle, rectanglePath(blockRect));
    QSignalSpy changed(block, &linecurvepathitem::entitytransform);
    QSignalSpy released(block, &linecurvepathitem::entityreleased);
    block->setSelected(true);
    // The lock is set after selecting, so the handles are already there and the drag does reach
    // one.
    block->SetLocked(true);
    dragHandle(scene, cornerHandle[0], cornerHandle[0] + QPointF(-3, -3));
    block->SetLocked(false);
    // The block is unlocked again at this point, so it is the not-a-number distance itself that
    // has to be refused.
    block->nodemoveevent(qQNaN(), 1, 0, true);
    block->SetTypeofBlock(CommonFunctions::Point);
    dragHandle(scene, cornerHandle[0], cornerHandle[0] + QPointF(-3, -3));
    QCOMPARE(changed.count(), 0);
    // Each release still ends its gesture.
    QCOMPARE(released.count(), 2);
}

// A move counts as a drag only after two ticks of the press timer; the test
// plays the timer by calling its tick slot.
void tst_pathinteraction::blockDrag()
{
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::Rectangle, rectanglePath(blockRect));
    QSignalSpy moved(block, &basegraphicentity::entitymoved);
    QSignalSpy released(block, &linecurvepathitem::entityreleased);
    const QPointF start = blockRect.center();

    press(scene, start);
    QVERIFY(block->isNodesVisible);
    // Neither this move nor the one after a single tick may report anything, so a small shake of
    // the hand during a click does not shift the block.
    move(scene, start, start + QPointF(1, 1));
    block->presstimertimeout();
    move(scene, start + QPointF(1, 1), start + QPointF(2, 2));
    QCOMPARE(moved.count(), 0);
    block->presstimertimeout();
    // From here on each event reports its own distance since the previous one: (3, 4), then (1,
    // 0), and (1, 2) with the release.
    move(scene, start + QPointF(2, 2), start + QPointF(5, 6));
    move(scene, start + QPointF(5, 6), start + QPointF(6, 6));
    // The handles stay through the drag, off the scene while the block
    // itself moves, and come back, the same items, when it is let go.
    QVERIFY(block->isNodesVisible);
    QVERIFY(block->hasHandles());
    const QList<curvenodes*> handles = block->handleItems();
    QVERIFY(!handles.isEmpty());
    for (curvenodes* handle : handles)
        QVERIFY(!handle->scene());
    release(scene, start + QPointF(6, 6), start + QPointF(7, 8));
    QCOMPARE(block->handleItems(), handles);
    for (curvenodes* handle : handles)
        QCOMPARE(handle->scene(), &scene);

    // The flag in argument 1 is false while the drag goes on and true for the step that ends it.
    // Arguments 2 and 3 are the distance in x and y.
    QCOMPARE(moved.count(), 3);
    const QList<QVariant> first = moved.at(0);
    QCOMPARE(first.at(1).toBool(), false);
    QCOMPARE(first.at(2).toDouble(), 3.0);
    QCOMPARE(first.at(3).toDouble(), 4.0);
    const QList<QVariant> last = moved.at(2);
    QCOMPARE(last.at(1).toBool(), true);
    QCOMPARE(last.at(2).toDouble(), 1.0);
    QCOMPARE(last.at(3).toDouble(), 2.0);
    // A finished drag is reported by the last entitymoved, so entityreleased stays silent.
    QCOMPARE(released.count(), 0);
    QVERIFY(block->isSelected());
    QVERIFY(!block->isMoved);
    // The block moves only through the view's command.
    QCOMPARE(block->pos(), QPointF());

    block->SetLocked(true);
    // The same press and two ticks that started a drag above do nothing on a locked block, and the
    // count stays at 3.
    press(scene, start);
    block->presstimertimeout();
    block->presstimertimeout();
    move(scene, start, start + QPointF(5, 5));
    QCOMPARE(moved.count(), 3);
}

void tst_pathinteraction::dragImageAsStroked_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<bool>("restroked");
    QTest::newRow("whole pixels") << 1.0 << true << QPointF(3, -2) << false;
    // The shift is given in device pixels. The test divides it by the scale, so even at 0.7 the
    // outline moves by whole pixels on the image and the kept image can be used again.
    QTest::newRow("zoomed out") << 0.7 << true << QPointF(-5, 4) << false;
    QTest::newRow("aliased") << 1.3 << false << QPointF(7, 1) << false;
    QTest::newRow("part of a pixel") << 1.0 << true << QPointF(2.5, 0) << true;
}

// A long outline drawn from the image kept while it is dragged gives the
// pixels of stroking it in place; a move by part of a pixel strokes again.
void tst_pathinteraction::dragImageAsStroked()
{
    QFETCH(double, scale);
    QFETCH(bool, antialiased);
    QFETCH(QPointF, shift);
    QFETCH(bool, restroked);

    // A zigzag of 600 points, 0.3 apart in x: odd points go to y = 160 and even ones to between 30
    // and 36.
    QPainterPath first(QPointF(20, 30));
    for (int i = 1; i < 600; ++i)
        first.lineTo(20 + 0.3 * i, i % 2 ? 160 : 30 + (i % 7));
    const QPainterPath second = first.translated(shift / scale);
    QPen pen(Qt::red, 5);
    // A cosmetic pen stays 5 pixels wide at any scale, so the path is scaled but the stroke's
    // width is not.
    pen.setCosmetic(true);
    int strokes = 0;
    // Paints on a fresh white image, through the cache if one is given and straight to the painter
    // if not. Both ways call the same stroke function, so the counter shows how often the path was
    // really stroked.
    const auto paintOn = [&](QImage& image, const QPainterPath& path, StrokeImageCache* cache) {
        image = QImage(300, 250, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.setPen(pen);
        painter.scale(scale, scale);
        painter.setClipRect(QRectF(10, 10, 260, 200));
        const auto stroke = [&path, &strokes](QPainter* target) {
            ++strokes;
            target->drawPath(path);
        };
        if (!cache)
            stroke(&painter);
        else
            QVERIFY(cache->draw(&painter, path, stroke));
    };
    StrokeImageCache cache;
    QImage ignored, fromCache, inPlace;
    // The first painting fills the cache and its image is not looked at. The second asks for the
    // same outline moved, which is the case of a drag.
    paintOn(ignored, first, &cache);
    paintOn(fromCache, second, &cache);
    // One stroke means the second painting reused the kept image. The count is taken before the
    // reference is painted, which strokes once more.
    QCOMPARE(strokes, restroked ? 2 : 1);
    paintOn(inPlace, second, nullptr);
    int worst = 0;
    for (int y = 0; y < inPlace.height(); ++y) {
        for (int x = 0; x < inPlace.width(); ++x) {
            const QRgb a = inPlace.pixel(x, y);
            const QRgb b = fromCache.pixel(x, y);
            // The difference of a pixel is that of its worst colour channel, and the largest over
            // the whole image is kept.
            const int apart =
                qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            worst = qMax(worst, apart);
        }
    }
    // Blending through the image may round a level differently.
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
}

void tst_pathinteraction::clickWithoutDrag()
{
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::Rectangle, rectanglePath(blockRect));
    linecurvepathitem* other = placeBlock(scene, CommonFunctions::Rectangle, rectanglePath(QRectF(0, 0, 10, 10)));
    other->setSelected(true);
    QSignalSpy released(block, &linecurvepathitem::entityreleased);

    // A press and release without a timer tick is a plain click: it moves the selection from the
    // other block to this one and does not report a release.
    click(scene, blockRect.center());
    QCOMPARE(released.count(), 0);
    QVERIFY(block->isSelected());
    QVERIFY(!other->isSelected());

    press(scene, blockRect.center());
    // One tick is too few for a drag, but the press now counts as held, so letting go reports a
    // release once.
    block->presstimertimeout();
    release(scene, blockRect.center(), blockRect.center());
    QCOMPARE(released.count(), 1);

    // Other buttons and blocks not yet placed are left to the scene.
    block->setSelected(false);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, blockRect.center(), blockRect.center(), Qt::RightButton,
              Qt::RightButton);
    QVERIFY(!block->isSelected());
    // The left click is repeated on a block that is not placed, and it must not select it either.
    block->isPlaced = false;
    click(scene, blockRect.center());
    QVERIFY(!block->isSelected());
}

// Outline in the selection colour, black or gray by marking; a selection
// frame except on lines; a point block as a cross with a small circle.
void tst_pathinteraction::painting()
{
    QGraphicsScene scene;
    linecurvepathitem* rectangle =
        placeBlock(scene, CommonFunctions::Rectangle, rectanglePath(QRectF(50, 50, 100, 100)));
    const QColor selected(4, 117, 55);
    QImage image = paintBlock(rectangle);
    // (50, 100) lies on the left edge of the square, halfway down, so it shows the colour of the
    // outline.
    QCOMPARE(image.pixelColor(50, 100), QColor(Qt::black));
    rectangle->SetEnableMark(false);
    image = paintBlock(rectangle);
    QCOMPARE(image.pixelColor(50, 100), QColor(Qt::gray));
    // Marking is still switched off here, so this also shows that the selection colour takes
    // precedence over gray.
    rectangle->setSelected(true);
    image = paintBlock(rectangle);
    QCOMPARE(image.pixelColor(50, 100), selected);
    // The dashed frame 4 outside the path: some of its pixels are gray.
    bool frame = false;
    // The frame's left side is at 50 - 4 = 46. It is dashed, so no single pixel can be relied on
    // and the whole side is searched.
    for (int y = 46; y < 154; ++y)
        frame |= image.pixelColor(46, y) == QColor(Qt::gray);
    QVERIFY(frame);

    linecurvepathitem* line = placeBlock(scene, CommonFunctions::Line, polyline({ { 50, 100 }, { 150, 100 } }));
    line->setSelected(true);
    image = paintBlock(line);
    QCOMPARE(image.pixelColor(100, 100), selected);
    // Four above the line is where a frame would run, and the pixel there has to stay white.
    QCOMPARE(image.pixelColor(100, 96), QColor(Qt::white));

    linecurvepathitem* point = placeBlock(scene, CommonFunctions::Point, rectanglePath(QRectF(80, 80, 40, 40)));
    // The insert point is the centre of the cross. The pixels checked are near the left end of its
    // horizontal bar, near the top of its vertical bar and on the circle, about 5.7 from the
    // centre.
    point->SetInsertPoint(QPointF(100, 100));
    image = paintBlock(point);
    QCOMPARE(image.pixelColor(81, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(100, 81), QColor(Qt::black));
    QCOMPARE(image.pixelColor(104, 104), QColor(Qt::black));
    // No outline of the point's square.
    QCOMPARE(image.pixelColor(80, 90), QColor(Qt::white));
}

// A dot machine shows the dots the stylus strikes, not the outline.
void tst_pathinteraction::dotDisplay()
{
    QGraphicsScene scene;
    linecurvepathitem* line = placeBlock(scene, CommonFunctions::Line, polyline({ { 20, 100 }, { 180, 100 } }));
    // Painted before the machine type is changed, as the same block is drawn differently
    // afterwards.
    const QImage outline = paintBlock(line);
    gMachine->SetMachineType(machinetype::DotDisplayMachine);
    gMachine->SetDotDistance(2.0);
    const QImage dots = paintBlock(line);
    QVERIFY(outline != dots);
    int dark = 0;
    for (int x = 20; x <= 180; ++x)
        dark += dots.pixelColor(x, 100) == QColor(Qt::black) ? 1 : 0;
    QVERIFY(dark > 0);
    // From 20 to 180 there are 161 pixels, all dark for a solid line. Fewer dark ones, but more
    // than none, means dots with gaps between them.
    QVERIFY(dark < 161);
}

void tst_pathinteraction::selectionLeavesNothingBehind()
{
    QGraphicsScene scene;
    linecurvepathitem* block = placeBlock(scene, CommonFunctions::Curve, cubic());
    // Three rounds make a leftover add up. The angle slot is called while the handles are showing,
    // so they also have to go away after an edit.
    for (int i = 0; i < 3; ++i) {
        block->setSelected(true);
        block->ChangeAngle(10);
        block->setSelected(false);
    }
    processDeferredDeletes();
    // Just the block remains: its handles and control lines are gone.
    QCOMPARE(scene.items().size(), 1);

    block->setSelected(true);
    // Taking a selected block off the scene has to remove its handles as well. The scene gives up
    // ownership here, which is why the test deletes the block itself.
    scene.removeItem(block);
    processDeferredDeletes();
    QVERIFY(scene.items().isEmpty());
    QVERIFY(!block->isNodesVisible);
    delete block;
}

void tst_pathinteraction::offSceneShowsNoHandles()
{
    linecurvepathitem block;
    block.SetTypeofBlock(CommonFunctions::Curve);
    block.setmyPath(cubic());
    // Handles need a scene to live on, so the request is ignored and the flag stays off. Asking
    // for a node then gives null, and the type of a corner handle reads as -1.
    block.NodesVisibility(true);
    QVERIFY(!block.isNodesVisible);
    QCOMPARE(block.GetNode(0), nullptr);
    QCOMPARE(block.PlaceHolderType(0), curvenodes::PHtypes(-1));
}

// Supplies main() with the application object that graphics items and painting rely on. The moc
// output follows because the class is declared in this source file.
QTEST_MAIN(tst_pathinteraction)
#include "tst_pathinteraction.moc"
