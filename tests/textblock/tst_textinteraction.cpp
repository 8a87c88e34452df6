// A text block on an offscreen scene, driven by synthesised mouse events:
// what each handle reports, block drags and clicks, rotation routing,
// drawing, and that no handle outlives a selection.
#include <QtTest>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

#include "globals.h"
#include "machinetype.h"
#include "scenemouse.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "testpaths.h"
#include "testsupport.h"
#include "textpathitem.h"

// Lets a QPainterPath be stored in a QVariant, which addColumn and QFETCH need for the path column
// of the zero-size rows. The macro has to stand outside any namespace and before that use.
Q_DECLARE_METATYPE(QPainterPath)

using testsupport::rectanglePath;

namespace {

// The text's path rectangle in most tests: 20 by 10 at (100, 50). Its
// corner handles sit on the rectangle grown by 4.
const QRectF textRect(100, 50, 20, 10);
// In the order top-left, top-right, bottom-right, bottom-left, which is also the meaning of the
// corner column in stretchFactors. The first is (100 - 4, 50 - 4), the third (100 + 20 + 4, 50 +
// 10 + 4).
const QPointF cornerHandle[4] = { { 96, 46 }, { 124, 46 }, { 124, 64 }, { 96, 64 } };

// Gives a path whose bounds have no height, no width or neither, depending on the two points.
// Equal points give the dot of the zero-size rows.
QPainterPath segment(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// A block as the view leaves it after placing it.
textpathitem* placeText(QGraphicsScene& scene, const QPainterPath& path, bool circular = false)
{
    auto* block = new textpathitem;
    block->SetTypeofBlock(CommonFunctions::Text);
    block->SetCircularText(circular);
    block->setmyPath(path);
    // With the argument 4 the insertion point comes out at the bottom-left corner of the path's
    // rectangle, (100, 60) for textRect. The tests press the insertion handle there.
    block->SetInsertPoint(4);
    // The scene takes ownership of the block and deletes it when the scene goes. A test must not
    // delete the block itself unless it has removed it from the scene first.
    scene.addItem(block);
    // A new block has neither flag. Both are needed, as is isPlaced below, because a press on a
    // block that is not placed does not select it.
    block->SetItemSelectable(true);
    block->SetItemMovable(true);
    block->isPlaced = true;
    return block;
}

// The position is passed twice because a press has no step: the current and the last position are
// the same.
void press(QGraphicsScene& scene, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, at, at, button, button);
}

// No button changes during a move, but the left one is held. The step that a handler sees is to
// less from, so from has to be the place where the previous event ended.
void move(QGraphicsScene& scene, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, to, from, Qt::NoButton, Qt::LeftButton, modifiers);
}

// The button is the one let go, and none is held any more. If from and to differ, the release
// itself carries a last step.
void release(QGraphicsScene& scene, QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, to, from, button, Qt::NoButton);
}

void click(QGraphicsScene& scene, QPointF at)
{
    press(scene, at);
    release(scene, at, at);
}

// The release starts and ends where the move ended, so it adds no step of its own and the drag is
// exactly to less from.
void dragHandle(QGraphicsScene& scene, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    press(scene, from);
    move(scene, from, to, modifiers);
    release(scene, to, to);
}

// All nine entries are looked at, since a division by a zero side can leave an infinity or a NaN
// in the translation as well as in the scale.
bool isFiniteTransform(const QTransform& t)
{
    for (double v : { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33() }) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Points that went through a transform or were found on a curve carry rounding errors, so they are
// compared by distance and not for equality.
bool near(QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-6; }

// Counts the handles that are still child objects of the block. One that has left the scene but
// waits for its deferred deletion is still counted, so deferred deletes have to be processed
// before zero can be expected.
int handlesAlive(textpathitem* block) { return block->findChildren<curvenodes*>().size(); }

// The view's part: apply each reported stretch to the block's path.
void applyStretches(textpathitem* block)
{
    // The block is both sender and context, so the connection ends with it. The slot runs inside
    // the emit: when move() returns the path is already stretched, and the next step builds on the
    // new path.
    QObject::connect(block, &textpathitem::entitytransform, block,
                     [](textpathitem* target, QTransform t) { target->setmyPath(t.map(target->path())); });
}

QImage paintBlock(textpathitem* block)
{
    QImage image(200, 120, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. The white ground is also what the dot rows of painting
    // expect where nothing is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // The painter has no transform, so item coordinates are pixel coordinates: the point (50, 50)
    // of a path is pixel (50, 50). What is to be checked must lie within 200 by 120.
    option.exposedRect = block->boundingRect();
    block->paint(&painter, &option, nullptr);
    return image;
}

// Looks at every pixel from fromX to toX, both included. A dashed line has gaps, so a single pixel
// would not tell whether the line is there.
bool rowHasColour(const QImage& image, int y, int fromX, int toX, QColor colour)
{
    for (int x = fromX; x <= toX; ++x) {
        if (image.pixelColor(x, y) == colour)
            return true;
    }
    return false;
}

}

class tst_textinteraction : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testsupport::resetToDefaults();
        // Must follow the reset, which could otherwise undo it. Corner handles stretch only with
        // this setting on, and stretchRefused turns it off again for one of its rows.
        gSoftDefaults->textstretch = true;
    }
    // Handles that a test has dropped are destroyed before the next test or row starts.
    void cleanup() { processDeferredDeletes(); }

    void handlesOfStraightAndCircularText_data();
    void handlesOfStraightAndCircularText();
    void stretchFactors_data();
    void stretchFactors();
    void zeroSizeStaysFinite_data();
    void zeroSizeStaysFinite();
    void dragPastOppositeCorner();
    void stretchRefused_data();
    void stretchRefused();
    void slideOnCircle();
    void centreOnGuideCircle();
    void nodeHandlesOfStraightTextDoNothing();
    void changeAngle_data();
    void changeAngle();
    void blockDrag();
    void clickAndSelection();
    void lockedBlock();
    void painting_data();
    void painting();
    void symbolFrameAndBaseCurve();
    void selectionLeavesNothingBehind_data();
    void selectionLeavesNothingBehind();
    void removedFromSceneTakesHandles();
};

void tst_textinteraction::handlesOfStraightAndCircularText_data()
{
    QTest::addColumn<bool>("circular");
    QTest::addColumn<int>("nodes");
    QTest::newRow("straight") << false << 1;
    QTest::newRow("circular") << true << 2;
}

void tst_textinteraction::handlesOfStraightAndCircularText()
{
    QFETCH(bool, circular);
    QFETCH(int, nodes);
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect), circular);
    // Set for both rows, but only circular text gets a handle for it. The straight row must not
    // show one at (110, 20).
    block->SetCircleCenter(QPointF(110, 20));
    click(scene, textRect.center());

    QVERIFY(block->isSelected());
    QVERIFY(block->isNodesVisible);
    // The block, its node handles and four corner handles: 1 + 1 + 4 = 6 items for straight text,
    // 7 for circular text.
    QCOMPARE(scene.items().size(), 1 + nodes + 4);
    QCOMPARE(int(block->GetNodeType(0)), int(curvenodes::InsertionNode));
    QCOMPARE(block->GetNode(0)->pos(), QPointF(100, 60));
    QCOMPARE(block->GetNode(0)->zValue(), 600.0);
    // The index one past the last node gives a null pointer, which other tests use to tell whether
    // the node handles are there.
    QCOMPARE(block->GetNode(nodes), nullptr);
    if (circular) {
        QCOMPARE(int(block->GetNodeType(1)), int(curvenodes::CentreNode));
        QCOMPARE(block->GetNode(1)->pos(), QPointF(110, 20));
        QCOMPARE(block->GetNode(1)->zValue(), 600.0);
    }
    // The scene lists the items under a point from the top down, so the first one is the handle
    // that a press at this corner would reach.
    const QList<QGraphicsItem*> atCorner = scene.items(cornerHandle[2]);
    QVERIFY(!atCorner.isEmpty());
    auto* holder = dynamic_cast<curvenodes*>(atCorner.first());
    QVERIFY(holder);
    QCOMPARE(int(holder->gettype()), int(curvenodes::PlaceHolderNode));
    QCOMPARE(int(holder->getplaceholdertype()), int(curvenodes::BottomRight));
}

// The 20 by 10 text at (100, 50); each row drags one corner handle by one
// mouse step. Factors and the fixed point of the emitted transform.
void tst_textinteraction::stretchFactors_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<bool>("control");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<QPointF>("anchor");

    // The point that must stay put is the corner opposite the dragged one. With Ctrl it is the
    // centre.
    const QPointF bottomRight(120, 60), bottomLeft(100, 60), topLeft(100, 50), topRight(120, 50), centre(110, 55);
    // A side's factor is 1 plus the outward step over its length. Here that is 1 + 2/20 = 1.1
    // across and 1 + 1/10 = 1.1 down.
    QTest::newRow("top-left 2 left 1 up") << 0 << QPointF(-2, -1) << false << false << 1.1 << 1.1 << bottomRight;
    QTest::newRow("top-left, aspect lock keeps proportions")
        << 0 << QPointF(-2, -1) << true << false << 1.1 << 1.1 << bottomRight;
    // One left is 1 + 1/20 = 1.05 and two up is 1 + 2/10 = 1.2. The pointer went further in y, so
    // y leads and both sides get 1.2.
    QTest::newRow("top-left, aspect lock led by y")
        << 0 << QPointF(-1, -2) << true << false << 1.2 << 1.2 << bottomRight;
    QTest::newRow("top-right 2 right 1 up") << 1 << QPointF(2, -1) << false << false << 1.1 << 1.1 << bottomLeft;
    QTest::newRow("bottom-right 2 right 1 down") << 2 << QPointF(2, 1) << false << false << 1.1 << 1.1 << topLeft;
    QTest::newRow("bottom-left 2 left 1 down") << 3 << QPointF(-2, 1) << false << false << 1.1 << 1.1 << topRight;
    // Inward steps shrink: 1 - 4/20 = 0.8 and 1 - 1/10 = 0.9.
    QTest::newRow("bottom-right inwards") << 2 << QPointF(-4, -1) << false << false << 0.8 << 0.9 << topLeft;
    QTest::newRow("only sideways") << 1 << QPointF(5, 0) << false << false << 1.25 << 1.0 << bottomLeft;
    // About the centre both sides of the rectangle move, so the step counts twice: 1 + 2 * 2/20 =
    // 1.2.
    QTest::newRow("Ctrl grows about the centre") << 2 << QPointF(2, 1) << false << true << 1.2 << 1.2 << centre;
    QTest::newRow("Ctrl with aspect lock") << 0 << QPointF(-2, -1) << true << true << 1.2 << 1.2 << centre;
    // The plain sum would be 1 - 30/20 = -0.5, a flipped text. The factor stops where a side of 1
    // is left: 0.05 * 20 and 0.1 * 10. With the aspect lock below both sides take 0.1, the larger
    // of the two limits, so the height does not fall under 1.
    QTest::newRow("past the opposite corner") << 0 << QPointF(30, 15) << false << false << 0.05 << 0.1 << bottomRight;
    QTest::newRow("past the opposite corner, aspect lock")
        << 0 << QPointF(30, 15) << true << false << 0.1 << 0.1 << bottomRight;
}

void tst_textinteraction::stretchFactors()
{
    QFETCH(int, corner);
    QFETCH(QPointF, step);
    QFETCH(bool, aspect);
    QFETCH(bool, control);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);
    QFETCH(QPointF, anchor);

    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect));
    block->SetAspect(aspect);
    click(scene, textRect.center());
    // The spies are made after the selecting click, so their counts hold nothing but the handle's
    // own gesture.
    QSignalSpy stretched(block, &textpathitem::entitytransform);
    QSignalSpy released(block, &textpathitem::entityreleased);

    const QPointF from = cornerHandle[corner];
    press(scene, from);
    move(scene, from, from + step, control ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(stretched.count(), 1);
    QCOMPARE(stretched.first().at(0).value<textpathitem*>(), block);
    const QTransform t = stretched.first().at(1).value<QTransform>();
    QVERIFY2(qAbs(t.m11() - scaleX) < 1e-9, qPrintable(QString::number(t.m11())));
    QVERIFY2(qAbs(t.m22() - scaleY) < 1e-9, qPrintable(QString::number(t.m22())));
    QCOMPARE(t.m12(), 0.0);
    QCOMPARE(t.m21(), 0.0);
    // A pure scale would move every point but the origin. That the anchor maps to itself shows
    // that the transform carries the right shift too: for 1.1 about (120, 60) it is (-12, -6).
    QVERIFY(near(t.map(anchor), anchor));
    QVERIFY(block->isPlaceHolderDragging);
    QCOMPARE(block->GetNode(0), nullptr);             // node handles leave during a stretch
    QCOMPARE(block->path(), rectanglePath(textRect)); // the view applies it, not the block

    // Releasing where the last move ended adds a step of factor 1 and asks
    // for the properties to be shown.
    release(scene, from + step, from + step);
    QCOMPARE(stretched.count(), 2);
    QVERIFY(stretched.last().at(1).value<QTransform>().isIdentity());
    QCOMPARE(released.count(), 1);
    QVERIFY(!block->isPlaceHolderDragging);
    // Letting go brings the node handles back. Code that keeps a node pointer across a stretch
    // would hold one that is no longer in use.
    QVERIFY(block->GetNode(0));
}

// Texts such as "-", "1" and "." have a side of zero.
void tst_textinteraction::zeroSizeStaysFinite_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");

    const QPainterPath dash = segment(QPointF(100, 55), QPointF(120, 55));
    const QPainterPath one = segment(QPointF(110, 50), QPointF(110, 60));
    const QPainterPath dot = segment(QPointF(110, 55), QPointF(110, 55));
    // A dash has bounds of 20 by 0. Its width gives 1 + 2/20 = 1.1, but a height of zero has
    // nothing to divide by, so that factor stays 1. With the aspect lock the width leads and both
    // become 1.1.
    QTest::newRow("dash") << dash << false << 1.1 << 1.0;
    QTest::newRow("dash, aspect lock") << dash << true << 1.1 << 1.1;
    QTest::newRow("one") << one << false << 1.0 << 1.1;
    // The step is longer in x, so the width leads. It is zero, so its factor of 1 applies to both
    // sides and the 1.1 of the height is not used.
    QTest::newRow("one, aspect lock led by zero width") << one << true << 1.0 << 1.0;
    QTest::newRow("dot") << dot << false << 1.0 << 1.0;
    QTest::newRow("dot, aspect lock") << dot << true << 1.0 << 1.0;
}

void tst_textinteraction::zeroSizeStaysFinite()
{
    QFETCH(QPainterPath, path);
    QFETCH(bool, aspect);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);

    QGraphicsScene scene;
    textpathitem* block = placeText(scene, path);
    block->SetAspect(aspect);
    // Selected by a call and not by a click, so the test does not depend on hitting a path that
    // covers no area.
    block->setSelected(true);
    QSignalSpy stretched(block, &textpathitem::entitytransform);
    // Even without an area the handle sits 4 outside the bounds, for the dash at (96, 51).
    const QPointF from = path.boundingRect().topLeft() - QPointF(4, 4);
    press(scene, from);
    move(scene, from, from + QPointF(-2, -1));
    QCOMPARE(stretched.count(), 1);
    const QTransform t = stretched.first().at(1).value<QTransform>();
    QVERIFY(isFiniteTransform(t));
    QVERIFY(qAbs(t.m11() - scaleX) < 1e-9);
    QVERIFY(qAbs(t.m22() - scaleY) < 1e-9);
    // The transform is also applied to the path, because finite factors alone do not show that the
    // stretched text keeps finite bounds.
    const QRectF stretchedRect = t.map(path).boundingRect();
    QVERIFY(std::isfinite(stretchedRect.width()) && std::isfinite(stretchedRect.height()));
    release(scene, from + QPointF(-2, -1), from + QPointF(-2, -1));
}

// With the view applying each step, dragging the top-left handle far past
// the bottom-right corner leaves a small, unflipped text at that corner.
void tst_textinteraction::dragPastOppositeCorner()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect));
    // Without the aspect lock each side shrinks by itself, so both must stop at the smallest size
    // on their own.
    block->SetAspect(false);
    applyStretches(block);
    click(scene, textRect.center());

    QPointF pointer = cornerHandle[0];
    press(scene, pointer);
    // Eight steps of (5, 3) add up to (40, 24), about twice the text's 20 by 10, so the later
    // steps run with the pointer beyond the fixed corner. The checks stand inside the loop because
    // one flipped step could be turned back by the next.
    for (int i = 0; i < 8; ++i) {
        move(scene, pointer, pointer + QPointF(5, 3));
        pointer += QPointF(5, 3);
        const QRectF r = block->path().boundingRect();
        QVERIFY(r.width() >= textpathitem::MinimumStretchSize - 1e-9);
        QVERIFY(r.height() >= textpathitem::MinimumStretchSize - 1e-9);
        // A flipped text would lie on the other side of the fixed corner, and its bottom-right
        // would no longer be (120, 60).
        QVERIFY(near(r.bottomRight(), QPointF(120, 60)));
    }
    // The handles follow the stretched text.
    const QRectF r = block->path().boundingRect();
    // The recorded press position stays at the place of the first press while the handle itself
    // moves along with the text, which the lookup below confirms.
    QVERIFY(near(block->PHlastpresssceneposition(0), cornerHandle[0]));
    const QList<QGraphicsItem*> atTopLeft = scene.items(r.topLeft() - QPointF(4, 4));
    QVERIFY(!atTopLeft.isEmpty() && dynamic_cast<curvenodes*>(atTopLeft.first()));
    release(scene, pointer, pointer);
    QVERIFY(block->path().boundingRect().width() >= textpathitem::MinimumStretchSize - 1e-9);
}

void tst_textinteraction::stretchRefused_data()
{
    QTest::addColumn<bool>("stretchSetting");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<bool>("onCurve");
    QTest::addColumn<int>("releases");

    // Every handle's release ends its gesture, a refused one too.
    QTest::newRow("stretching switched off") << false << false << false << 1;
    QTest::newRow("circular text") << true << true << false << 1;
    QTest::newRow("text on a curve") << true << false << true << 1;
}

// A refused stretch changes nothing; its release still rebuilds the handles
// and shows the properties.
void tst_textinteraction::stretchRefused()
{
    QFETCH(bool, stretchSetting);
    QFETCH(bool, circular);
    QFETCH(bool, onCurve);
    QFETCH(int, releases);

    gSoftDefaults->textstretch = stretchSetting;
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect), circular);
    // Text on a curve is refused like circular text, though it is a separate flag: the third row
    // sets this one with circular false.
    block->SetTextonCurve(onCurve);
    click(scene, textRect.center());
    QSignalSpy stretched(block, &textpathitem::entitytransform);
    QSignalSpy released(block, &textpathitem::entityreleased);
    // A corner of circular text must not be taken for the insertion handle either, so the slide
    // signal is watched as well.
    QSignalSpy slid(block, &textpathitem::entitymoveoncurve);

    dragHandle(scene, cornerHandle[0], cornerHandle[0] - QPointF(2, 1));
    QCOMPARE(stretched.count(), 0);
    QCOMPARE(slid.count(), 0);
    QCOMPARE(released.count(), releases);
    QVERIFY(!block->isPlaceHolderDragging);
    QVERIFY(block->GetNode(0));
}

// The insertion handle of circular text slides along the base curve.
void tst_textinteraction::slideOnCircle()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(QRectF(140, 95, 20, 10)), true);
    QPainterPath circle;
    circle.addEllipse(QPointF(100, 100), 50, 50);
    block->SetBaseCurve(circle);
    // An ellipse added to a path starts at three o'clock, so fraction 0 is (150, 100) and a
    // quarter of the way round is (100, 150), below the centre because y grows downwards.
    block->SetInsertPoint(circle.pointAtPercent(0));
    block->SetCircleCenter(QPointF(100, 100));
    click(scene, QPointF(150, 97));
    QVERIFY(block->isSelected());
    QSignalSpy slid(block, &textpathitem::entitymoveoncurve);

    const QPointF start = circle.pointAtPercent(0);
    const QPointF quarter = circle.pointAtPercent(0.25);
    // A point 1.2 radii from the centre, here (100, 160). The pointer need not be on the curve:
    // the handle goes to the curve point in that direction, (100, 150), and the signal reports its
    // fraction, 0.25.
    const QPointF outside = QPointF(100, 100) + (quarter - QPointF(100, 100)) * 1.2;
    press(scene, start);
    move(scene, start, outside);
    QCOMPARE(slid.count(), 1);
    QCOMPARE(slid.first().at(1).toDouble(), 0.25);
    QVERIFY(near(block->GetNode(0)->pos(), quarter));
    QVERIFY(block->isMoved);
    // The corner handles are gone while the insertion handle slides, otherwise there would be
    // seven items.
    QCOMPARE(scene.items().size(), 3); // the block and its two node handles
    release(scene, outside, outside);
}

// The centre handle moves on the guide circle about the insertion point,
// whose radius is 5 times the diameter.
void tst_textinteraction::centreOnGuideCircle()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(QRectF(90, 145, 20, 10)), true);
    // A diameter of 10 makes the guide circle's radius 50, which is just the distance from the
    // insertion point (100, 150) to the centre (100, 100). The handle thus starts on its guide
    // circle.
    block->SetCircleDiameter(10);
    block->SetInsertPoint(QPointF(100, 150));
    block->SetCircleCenter(QPointF(100, 100));
    click(scene, QPointF(95, 147));
    QVERIFY(block->isSelected());
    QSignalSpy centred(block, &textpathitem::entitychangecenter);

    press(scene, QPointF(100, 100));
    // Seen from the insertion point the pointer lies 70 to the right. The centre keeps the
    // direction but stops at the radius of 50, so it lands on (150, 150).
    move(scene, QPointF(100, 100), QPointF(170, 150));
    QCOMPARE(centred.count(), 1);
    QVERIFY(near(centred.first().at(1).toPointF(), QPointF(150, 150)));
    QVERIFY(near(block->GetNode(1)->pos(), QPointF(150, 150)));
    release(scene, QPointF(170, 150), QPointF(170, 150));

    // A circle of no size gives the centre nowhere to go.
    block->SetCircleDiameter(0);
    // The handle is where the first drag left it, so this press does reach it. The count below
    // stays at 1 because of the zero diameter and not because of a miss.
    press(scene, QPointF(150, 150));
    move(scene, QPointF(150, 150), QPointF(160, 150));
    QCOMPARE(centred.count(), 1);
    release(scene, QPointF(160, 150), QPointF(160, 150));
}

void tst_textinteraction::nodeHandlesOfStraightTextDoNothing()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect));
    // There is a base curve to slide along, so the refusal must come from the text being straight
    // and not from an empty curve.
    QPainterPath base = segment(QPointF(0, 0), QPointF(300, 0));
    block->SetBaseCurve(base);
    click(scene, textRect.center());
    QSignalSpy slid(block, &textpathitem::entitymoveoncurve);
    QSignalSpy stretched(block, &textpathitem::entitytransform);
    dragHandle(scene, QPointF(100, 60), QPointF(130, 80));
    QCOMPARE(slid.count(), 0);
    QCOMPARE(stretched.count(), 0);
    QCOMPARE(block->GetNode(0)->pos(), QPointF(100, 60));

    // Nor do the handles of circular text on a block not yet placed.
    block->SetCircularText(true);
    // The text is circular now, so isPlaced is the one condition left that keeps the handle from
    // sliding.
    block->isPlaced = false;
    dragHandle(scene, QPointF(100, 60), QPointF(130, 80));
    QCOMPARE(slid.count(), 0);
}

// The text panel's angle box gives degrees in [0, 360). Text on a curve
// turns by sliding along the curve, whose position is a fraction.
void tst_textinteraction::changeAngle_data()
{
    QTest::addColumn<bool>("onCurve");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("fraction");

    // Straight text passes the degrees on unchanged. The -1 in the last column is a filler that
    // these rows do not read.
    QTest::newRow("straight, 90 degrees") << false << 90.0 << -1.0;
    QTest::newRow("straight, 359.5 degrees") << false << 359.5 << -1.0;
    QTest::newRow("on a curve, 0") << true << 0.0 << 0.0;
    QTest::newRow("on a curve, 90") << true << 90.0 << 0.25;
    QTest::newRow("on a curve, 270") << true << 270.0 << 0.75;
    // The fraction is the angle over 360 with whole turns taken off, so it stays below 1: 360
    // gives 0, -90 gives -0.25 + 1 = 0.75, and 765 = 2 * 360 + 45 gives 0.125.
    QTest::newRow("on a curve, 360 is a full turn") << true << 360.0 << 0.0;
    QTest::newRow("on a curve, -90") << true << -90.0 << 0.75;
    QTest::newRow("on a curve, 765") << true << 765.0 << 0.125;
}

void tst_textinteraction::changeAngle()
{
    QFETCH(bool, onCurve);
    QFETCH(double, value);
    QFETCH(double, fraction);

    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect));
    block->SetTextonCurve(onCurve);
    // Doubling about the origin moves the text's middle from (110, 55) to (220, 110), which is why
    // the click goes there. ChangeAngle must then drop this transform.
    block->setTransform(QTransform::fromScale(2, 2));
    click(scene, QPointF(220, 110));
    QVERIFY(block->isSelected());
    QSignalSpy turned(block, &textpathitem::entityanglechange);
    QSignalSpy slid(block, &textpathitem::entitymoveoncurve);

    block->ChangeAngle(value);
    QVERIFY(block->transform().isIdentity());
    if (onCurve) {
        QCOMPARE(turned.count(), 0);
        QCOMPARE(slid.count(), 1);
        // The tolerance is absolute because the relative one of QCOMPARE leaves no room when the
        // expected fraction is 0.
        QVERIFY(qAbs(slid.first().at(1).toDouble() - fraction) < 1e-12);
    } else {
        QCOMPARE(slid.count(), 0);
        QCOMPARE(turned.count(), 1);
        QCOMPARE(turned.first().at(1).toDouble(), value);
    }
    // The block, one node handle and four corner handles: the old set has been replaced, not added
    // to.
    QCOMPARE(scene.items().size(), 1 + 1 + 4);

    // A NaN angle is ignored without a signal, so the sum of both counts stays at 1.
    block->ChangeAngle(qQNaN());
    QCOMPARE(turned.count() + slid.count(), 1);

    // An unselected block is turned without growing handles.
    block->setSelected(false);
    block->ChangeAngle(45);
    QCOMPARE(turned.count() + slid.count(), 2);
    QCOMPARE(scene.items().size(), 1);
}

// A move is reported only after two ticks of the press timer; the test
// plays the timer by calling its tick slot.
void tst_textinteraction::blockDrag()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect));
    QSignalSpy moved(block, &basegraphicentity::entitymoved);
    QSignalSpy released(block, &textpathitem::entityreleased);

    press(scene, QPointF(110, 55));
    QVERIFY(block->isSelected());
    move(scene, QPointF(110, 55), QPointF(111, 55));
    // With this first tick the press is one tick old, and the following move is still not
    // reported. This keeps a slight shake of the hand during a click from moving the text.
    block->presstimertimeout();
    move(scene, QPointF(111, 55), QPointF(112, 56));
    QCOMPARE(moved.count(), 0);
    block->presstimertimeout();
    move(scene, QPointF(112, 56), QPointF(115, 58));
    QCOMPARE(moved.count(), 1);
    // The arguments are the block, whether this is the final step, and the step in x and y. The
    // step is 115 - 112 = 3 and 58 - 56 = 2, counted from the last pointer position. The moves
    // made before the second tick are not added later.
    QCOMPARE(moved.at(0), QList<QVariant>({ QVariant::fromValue<basegraphicentity*>(block), false, 3.0, 2.0 }));
    move(scene, QPointF(115, 58), QPointF(115, 61));
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(1).at(3).toDouble(), 3.0);
    QVERIFY(block->isMoved);
    // The block reports its moves but changes neither its path nor its position. Whoever receives
    // the signal has to apply the step.
    QCOMPARE(block->path(), rectanglePath(textRect));
    QCOMPARE(block->pos(), QPointF());

    // Only the left button drags.
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(120, 61), QPointF(115, 61), Qt::NoButton,
              Qt::LeftButton | Qt::RightButton);
    QCOMPARE(moved.count(), 2);

    release(scene, QPointF(115, 61), QPointF(116, 60));
    // The release reports the way from the last move to the point of release and sets the final
    // flag. Because the block has been dragged, the properties are not asked for.
    QCOMPARE(moved.count(), 3);
    QCOMPARE(moved.at(2), QList<QVariant>({ QVariant::fromValue<basegraphicentity*>(block), true, 1.0, -1.0 }));
    QCOMPARE(released.count(), 0);
    QVERIFY(!block->isMoved);
    QVERIFY(block->isSelected());
}

void tst_textinteraction::clickAndSelection()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect));
    // A second item that is selected already shows that a press on the block clears the rest of
    // the selection.
    auto* other = scene.addRect(QRectF(0, 0, 10, 10));
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    other->setSelected(true);
    QSignalSpy moved(block, &basegraphicentity::entitymoved);
    QSignalSpy released(block, &textpathitem::entityreleased);

    // A click released within the first tick reports nothing.
    click(scene, QPointF(110, 55));
    QVERIFY(block->isSelected());
    QVERIFY(!other->isSelected());
    QCOMPARE(released.count(), 0);

    // One tick later it asks for the properties.
    press(scene, QPointF(110, 55));
    block->presstimertimeout();
    release(scene, QPointF(110, 55), QPointF(110, 55));
    QCOMPARE(released.count(), 1);
    QCOMPARE(moved.count(), 0);

    // Other buttons and unplaced blocks do not select.
    click(scene, QPointF(300, 300));
    QVERIFY(!block->isSelected());
    press(scene, QPointF(110, 55), Qt::RightButton);
    release(scene, QPointF(110, 55), QPointF(110, 55), Qt::RightButton);
    QVERIFY(!block->isSelected());
    block->isPlaced = false;
    press(scene, QPointF(110, 55));
    // The tick rules out that the release stays silent merely because it came too early, so it is
    // isPlaced that keeps the count at 1.
    block->presstimertimeout();
    release(scene, QPointF(110, 55), QPointF(110, 55));
    QVERIFY(!block->isSelected());
    QCOMPARE(released.count(), 1);
}

void tst_textinteraction::lockedBlock()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect));
    block->SetLocked(true);
    QSignalSpy moved(block, &basegraphicentity::entitymoved);
    QSignalSpy released(block, &textpathitem::entityreleased);
    QSignalSpy stretched(block, &textpathitem::entitytransform);
    QSignalSpy turned(block, &textpathitem::entityanglechange);

    // Two ticks would start a drag on an unlocked block. Here the move is not reported, while the
    // release still asks for the properties, so a locked text can be selected and looked at.
    press(scene, QPointF(110, 55));
    block->presstimertimeout();
    block->presstimertimeout();
    move(scene, QPointF(110, 55), QPointF(130, 70));
    release(scene, QPointF(130, 70), QPointF(130, 70));
    QVERIFY(block->isSelected());
    QCOMPARE(moved.count(), 0);
    QCOMPARE(released.count(), 1);

    // The corner's release is reported (the gesture ends), nothing changes.
    dragHandle(scene, cornerHandle[0], cornerHandle[0] - QPointF(2, 1));
    QCOMPARE(stretched.count(), 0);
    QCOMPARE(released.count(), 2);
    block->ChangeAngle(30);
    QCOMPARE(turned.count(), 0);
}

void tst_textinteraction::painting_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("dots");
    QTest::addColumn<bool>("dotMachine");
    QTest::addColumn<QColor>("lineColour");

    // The middle of the line decides a row: an outline gives it the colour of the state, while
    // dots leave it white.
    const QColor white(Qt::white), black(Qt::black), gray(Qt::gray), green(4, 117, 55);
    QTest::newRow("marked") << false << true << false << false << black;
    QTest::newRow("not marked") << false << false << false << false << gray;
    // Selection goes before the mark setting: both selected rows expect green, marked or not.
    QTest::newRow("selected") << true << true << false << false << green;
    QTest::newRow("selected, not marked") << true << false << false << false << green;
    QTest::newRow("dot marking") << false << true << true << false << white;
    QTest::newRow("dot machine") << false << true << false << true << white;
}

// A line from (10, 50) to (90, 50), nodes only at its ends: an outline
// covers its middle, dots leave it blank.
void tst_textinteraction::painting()
{
    QFETCH(bool, selected);
    QFETCH(bool, marked);
    QFETCH(bool, dots);
    QFETCH(bool, dotMachine);
    QFETCH(QColor, lineColour);

    // The machine, not the block, asks for dots here. They fall on x = 10, 40 and 70, so the pixel
    // at x = 50 stays white.
    if (dotMachine) {
        gMachine->SetMachineType(machinetype::DotDisplayMachine);
        gMachine->SetStylusType(1);
        gMachine->SetDotDistance(3.0); // a dot every 30 units from x = 10
    }
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, segment(QPointF(10, 50), QPointF(90, 50)));
    block->SetEnableMark(marked);
    block->SetDotMarking(dots);
    block->setSelected(selected);
    const QImage image = paintBlock(block);
    QCOMPARE(image.pixelColor(50, 50), lineColour);
    // With dot marking the dots sit on the path's nodes, and the line's first node is at (10, 50).
    // This shows that something was drawn at all, which a white middle alone would not.
    if (dots)
        QCOMPARE(image.pixelColor(10, 50), QColor(Qt::black));
    // The dashed frame around a selected text: the path rect grown by 4.
    QCOMPARE(rowHasColour(image, 46, 10, 90, QColor(Qt::gray)), selected);
    QCOMPARE(rowHasColour(image, 54, 10, 90, QColor(Qt::gray)), selected);
}

// A symbol's frame is inset by its module margin; the base curve of curved
// text is drawn only while the preferences ask for it.
void tst_textinteraction::symbolFrameAndBaseCurve()
{
    const QColor gray(Qt::gray);
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, segment(QPointF(10, 50), QPointF(90, 50)));
    block->setSelected(true);
    block->SetBarcodeFontPresent(true);
    // A symbol with an increment of 2 has the top line of its frame at y = 44, two further out
    // than the 46 of plain text, and none is left at 46.
    block->SetBarcodeIncrement(2);
    QImage image = paintBlock(block);
    QVERIFY(rowHasColour(image, 44, 10, 90, gray));
    QVERIFY(!rowHasColour(image, 46, 10, 90, gray));

    block->SetBarcodeFontPresent(false);
    block->SetTextonCurve(true);
    block->SetBaseCurve(segment(QPointF(10, 56), QPointF(90, 56))); // inside the item's bounds
    // The frame of a text at y = 50 lies at 46 and 54, so gray in row 56 can only come from the
    // base curve.
    QVERIFY(rowHasColour(paintBlock(block), 56, 10, 90, gray));
    gBlockPref->showbase = false;
    QVERIFY(!rowHasColour(paintBlock(block), 56, 10, 90, gray));

    // While a corner is dragged neither frame nor curve is drawn.
    gBlockPref->showbase = true;
    // The flag is set by hand, without a press, so only its effect on the drawing is tested. The
    // base curve is switched on again first, or its absence would prove nothing.
    block->isPlaceHolderDragging = true;
    image = paintBlock(block);
    QVERIFY(!rowHasColour(image, 46, 10, 90, gray));
    QVERIFY(!rowHasColour(image, 56, 10, 90, gray));
}

void tst_textinteraction::selectionLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("circular");
    QTest::newRow("straight") << false;
    QTest::newRow("circular") << true;
}

// Every selection, angle change and stretch release makes handles; every
// one of them must go again.
void tst_textinteraction::selectionLeavesNothingBehind()
{
    QFETCH(bool, circular);
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect), circular);
    block->SetCircleCenter(QPointF(110, 20));
    QPainterPath circle;
    circle.addEllipse(QPointF(110, 55), 30, 30);
    block->SetBaseCurve(circle);
    // With the stretches applied the straight text grows a little in each round, so the handles
    // are rebuilt for a new size. The circular text keeps its size because its stretch is refused.
    applyStretches(block);

    for (int round = 0; round < 40; ++round) {
        click(scene, block->path().boundingRect().center());
        QVERIFY(block->isSelected());
        QCOMPARE(scene.items().size(), 1 + (circular ? 2 : 1) + 4);
        // The handles are rebuilt here while the block stays selected, a different path from the
        // one that selection takes.
        block->ChangeAngle(round);
        // Worked out anew in every round, since the corner of the straight text has moved. A fixed
        // point would miss the handle after a few rounds.
        const QPointF corner = block->path().boundingRect().bottomRight() + QPointF(4, 4);
        dragHandle(scene, corner, corner + QPointF(0.5, 0.25));
        QCOMPARE(scene.items().size(), 1 + (circular ? 2 : 1) + 4);
        // The text gains 0.5 in width per round, about 20 in all, so this point stays on empty
        // ground and clears the selection.
        click(scene, QPointF(400, 400));
        QVERIFY(!block->isSelected());
        QCOMPARE(scene.items().size(), 1);
        if (round % 10 == 9) {
            // The scene count above shows that the handles have left the scene. This check shows
            // that they are destroyed as well and do not pile up as children of the block.
            processDeferredDeletes();
            QCOMPARE(handlesAlive(block), 0);
        }
    }
    processDeferredDeletes();
    QCOMPARE(handlesAlive(block), 0);
    QVERIFY(!block->isNodesVisible);
}

void tst_textinteraction::removedFromSceneTakesHandles()
{
    QGraphicsScene scene;
    textpathitem* block = placeText(scene, rectanglePath(textRect), true);
    click(scene, textRect.center());
    QCOMPARE(scene.items().size(), 7);
    // removeItem hands ownership back to the caller, hence the delete at the end. The handles are
    // counted in between, while the block still exists.
    scene.removeItem(block);
    // All seven items must go with this one call, the corner and node handles included.
    QVERIFY(scene.items().isEmpty());
    processDeferredDeletes();
    QCOMPARE(handlesAlive(block), 0);
    delete block;
}

QTEST_MAIN(tst_textinteraction)
#include "tst_textinteraction.moc"
