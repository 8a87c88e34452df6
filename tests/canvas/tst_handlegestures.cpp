// Handle gestures as a user makes them on the viewport: a press starts a
// gesture, the release ends it, and only the steps of one gesture on one
// block and one handle make one undo step. Nodes put in and taken out by
// double clicks leave handles that number the nodes they are drawn on.
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "designeditor.h"
#include "canvasblocks.h"
#include "canvasfixtures.h"
#include "curvenodes.h"
#include "designhost.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "testsupport.h"
#include "textpathitem.h"

Q_DECLARE_METATYPE(QPainterPath)

using namespace canvasfixtures;

namespace {

linecurvepathitem* showPolyline(designhost& host, const QList<QPointF>& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return canvasblocks::showPath(host, path, CommonFunctions::PolyLine);
}

// A text block placed by a click with the text tool armed.
textpathitem* placeText(designhost& host, QPointF where, bool circular)
{
    host.armtool(CommonFunctions::Text, circular);
    click(host.view, where);
    host.disarm();
    return host.view->editor->currenttextitem;
}

// A point of the block where a press reaches the block itself.
bool gripOf(mymainview* view, basegraphicentity* block, QPointF* grip)
{
    const QRectF r = block->sceneBoundingRect();
    for (int i = 1; i < 16; ++i) {
        for (int j = 1; j < 16; ++j) {
            const QPoint pixel = at(view, QPointF(r.left() + r.width() * i / 16, r.top() + r.height() * j / 16));
            if (view->viewport()->rect().contains(pixel) && view->itemAt(pixel) == block) {
                *grip = view->mapToScene(pixel);
                return true;
            }
        }
    }
    return false;
}

bool selectByClick(mymainview* view, basegraphicentity* block)
{
    QPointF grip;
    if (!gripOf(view, block, &grip))
        return false;
    click(view, grip);
    return block->isSelected() && !block->handleItems().isEmpty();
}

// Presses the handle where it is drawn, moves the held pointer by `step`
// `steps` times and lets go. Returns the scene distance the pointer went, or
// NaN when the press did not reach the handle.
QPointF dragHandle(mymainview* view, curvenodes* handle, QPoint step, int steps)
{
    QPoint pixel = at(view, handle->scenePos());
    if (view->itemAt(pixel) != handle)
        return QPointF(qQNaN(), qQNaN());
    const QPointF start = view->mapToScene(pixel);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    for (int i = 0; i < steps; ++i)
        moveHolding(view, pixel += step);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    return view->mapToScene(pixel) - start;
}

// A user's double click: two presses and releases, the second press a
// double click.
void doubleClick(mymainview* view, QPoint pixel)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
}

bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; }

curvenodes* handleOfType(basegraphicentity* block, int type)
{
    for (curvenodes* handle : block->handleItems()) {
        if (handle->gettype() == type)
            return handle;
    }
    return nullptr;
}

// Every node handle of the path block is drawn on the node it numbers.
QString handlesOffTheirNodes(linecurvepathitem* block)
{
    const QPainterPath path = block->mapToScene(block->path());
    QList<curvenodes*> nodes;
    for (curvenodes* handle : block->handleItems()) {
        if (handle->gettype() != curvenodes::PlaceHolderNode)
            nodes << handle;
    }
    if (nodes.size() != path.elementCount())
        return QStringLiteral("%1 handles for %2 nodes").arg(nodes.size()).arg(path.elementCount());
    for (curvenodes* handle : nodes) {
        const int n = handle->pathpointnumber();
        if (n < 0 || n >= path.elementCount() || !near(handle->scenePos(), path.elementAt(n)))
            return QStringLiteral("handle %1 at %2,%3 is not on its node")
                .arg(n)
                .arg(handle->scenePos().x())
                .arg(handle->scenePos().y());
    }
    return QString();
}

}

class tst_handlegestures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    void init()
    {
        testsupport::resetToDefaults();
        gSoftDefaults->textstretch = true;
        gBlockPref->markingtext = QStringLiteral("ABCDEF");
    }

    void nodeDragsAreOneStepEach();
    void cornerAfterNodeDragIsItsOwnStep();
    void textHandleDragsAreOneStepEach_data();
    void textHandleDragsAreOneStepEach();
    void typedValueAfterDragIsItsOwnStep();
    void insertedNodeGetsItsHandle();
    void removedNodeTakesItsHandle();
    void handlesFollowSelectionThroughUndoRedo();
    void blockDragLeavesHandlesOnTheirNodes_data();
    void blockDragLeavesHandlesOnTheirNodes();
};

// One drag of a node through many steps is one undo step; a second drag of
// the same node is another. Undo and Redo give the nodes back exactly.
void tst_handlegestures::nodeDragsAreOneStepEach()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    linecurvepathitem* block = showPolyline(host, { { 100, 100 }, { 200, 250 }, { 300, 100 } });
    QVERIFY(selectByClick(view, block));
    QUndoStack* stack = view->editor->undostack;
    const QPainterPath original = block->path();

    const QPointF first = dragHandle(view, block->GetNode(1), QPoint(3, -2), 6);
    QVERIFY(std::isfinite(first.x()));
    QCOMPARE(stack->count(), 1);
    const QPainterPath afterFirst = block->path();
    QVERIFY(near(afterFirst.elementAt(1), QPointF(200, 250) + first));

    QTRY_VERIFY(block->GetNode(1));
    const QPointF second = dragHandle(view, block->GetNode(1), QPoint(-1, 4), 5);
    QVERIFY(std::isfinite(second.x()));
    QCOMPARE(stack->count(), 2);
    const QPainterPath afterSecond = block->path();
    QVERIFY(near(afterSecond.elementAt(1), QPointF(200, 250) + first + second));

    stack->undo();
    QCOMPARE(block->path(), afterFirst);
    stack->undo();
    QCOMPARE(block->path(), original);
    stack->redo();
    QCOMPARE(block->path(), afterFirst);
    stack->redo();
    QCOMPARE(block->path(), afterSecond);
    const QString fault = handlesOffTheirNodes(block);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A corner resize after a node drag is a step of its own, and the corner's
// release ends its gesture too.
void tst_handlegestures::cornerAfterNodeDragIsItsOwnStep()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    linecurvepathitem* block = showPolyline(host, { { 100, 100 }, { 200, 250 }, { 300, 100 } });
    QVERIFY(selectByClick(view, block));
    QUndoStack* stack = view->editor->undostack;
    const QPainterPath original = block->path();

    QVERIFY(std::isfinite(dragHandle(view, block->GetNode(1), QPoint(-2, -2), 4).x()));
    QCOMPARE(stack->count(), 1);
    const QPainterPath afterNode = block->path();

    curvenodes* corner = nullptr;
    QTRY_VERIFY((corner = handleOfType(block, curvenodes::PlaceHolderNode)) != nullptr);
    QVERIFY(std::isfinite(dragHandle(view, corner, QPoint(-3, -3), 4).x()));
    QCOMPARE(stack->count(), 2);
    const QPainterPath afterCorner = block->path();
    QVERIFY(afterCorner != afterNode);

    QTRY_VERIFY((corner = handleOfType(block, curvenodes::PlaceHolderNode)) != nullptr);
    QVERIFY(std::isfinite(dragHandle(view, corner, QPoint(2, 2), 3).x()));
    QCOMPARE(stack->count(), 3);

    stack->undo();
    QCOMPARE(block->path(), afterCorner);
    stack->undo();
    QCOMPARE(block->path(), afterNode);
    stack->undo();
    QCOMPARE(block->path(), original);
}

void tst_handlegestures::textHandleDragsAreOneStepEach_data()
{
    QTest::addColumn<bool>("circular");
    QTest::addColumn<int>("handleType");
    QTest::addColumn<QPoint>("step");
    QTest::newRow("slide of circular text") << true << int(curvenodes::InsertionNode) << QPoint(6, 3);
    QTest::newRow("centre of circular text") << true << int(curvenodes::CentreNode) << QPoint(5, -4);
    QTest::newRow("corner of straight text") << false << int(curvenodes::PlaceHolderNode) << QPoint(4, 3);
}

// Two gestures on a text handle are two undo steps, each undone exactly.
void tst_handlegestures::textHandleDragsAreOneStepEach()
{
    QFETCH(bool, circular);
    QFETCH(int, handleType);
    QFETCH(QPoint, step);
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    textpathitem* block = placeText(host, QPointF(500, 350), circular);
    QVERIFY(block);
    QUndoStack* stack = view->editor->undostack;
    const int placed = stack->count();
    QVERIFY(selectByClick(view, block));
    QCOMPARE(stack->count(), placed);

    struct State
    {
        QPainterPath path;
        QPointF insertion;
        QPointF centre;
        double percentage;
    };
    auto state = [block] {
        return State { block->path(), block->InsertionPoint(), block->CircleCenter(), block->CurvePercentage() };
    };
    auto same = [](const State& a, const State& b) {
        return a.path == b.path && a.insertion == b.insertion && a.centre == b.centre && a.percentage == b.percentage;
    };
    const State original = state();

    curvenodes* handle = handleOfType(block, handleType);
    QVERIFY(handle);
    QVERIFY(std::isfinite(dragHandle(view, handle, step, 5).x()));
    QCOMPARE(stack->count(), placed + 1);
    const State afterFirst = state();
    QVERIFY(!same(afterFirst, original));

    QTRY_VERIFY((handle = handleOfType(block, handleType)) != nullptr);
    QVERIFY(std::isfinite(dragHandle(view, handle, step, 5).x()));
    QCOMPARE(stack->count(), placed + 2);
    const State afterSecond = state();
    QVERIFY(!same(afterSecond, afterFirst));

    stack->undo();
    QVERIFY(same(state(), afterFirst));
    stack->undo();
    QVERIFY(same(state(), original));
    stack->redo();
    QVERIFY(same(state(), afterFirst));
    stack->redo();
    QVERIFY(same(state(), afterSecond));
}

// A value typed after a drag (here the line of a panel's width box) never
// joins the drag's step.
void tst_handlegestures::typedValueAfterDragIsItsOwnStep()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    linecurvepathitem* block = showPolyline(host, { { 100, 100 }, { 200, 250 }, { 300, 100 } });
    QVERIFY(selectByClick(view, block));
    QUndoStack* stack = view->editor->undostack;
    QVERIFY(std::isfinite(dragHandle(view, block->GetNode(1), QPoint(2, 1), 4).x()));
    QCOMPARE(stack->count(), 1);
    const QPainterPath afterDrag = block->path();
    QPainterPath typed = afterDrag;
    typed.setElementPositionAt(0, 90, 90);
    emit block->entitytransform(block, typed);
    QCOMPARE(stack->count(), 2);
    stack->undo();
    QCOMPARE(block->path(), afterDrag);
}

// On the polyline (100,100)-(200,250)-(300,100) a double click at (150,175)
// puts a node in; the handle drawn on the corner (200,250) then moves the
// corner. Undo takes back the drag alone, a second Undo the insertion.
void tst_handlegestures::insertedNodeGetsItsHandle()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    linecurvepathitem* block = showPolyline(host, { { 100, 100 }, { 200, 250 }, { 300, 100 } });
    QVERIFY(selectByClick(view, block));
    QUndoStack* stack = view->editor->undostack;
    const QPainterPath original = block->path();

    doubleClick(view, at(view, QPointF(150, 175)));
    QCOMPARE(block->path().elementCount(), 4);
    QCOMPARE(stack->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QString fault = handlesOffTheirNodes(block);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QPainterPath inserted = block->path();

    curvenodes* corner = nullptr;
    for (curvenodes* handle : block->handleItems()) {
        if (handle->gettype() == curvenodes::EndNode && near(handle->scenePos(), QPointF(200, 250)))
            corner = handle;
    }
    QVERIFY(corner);
    QCOMPARE(corner->pathpointnumber(), 2);
    const QPointF moved = dragHandle(view, corner, QPoint(4, 3), 5);
    QVERIFY(std::isfinite(moved.x()));
    QCOMPARE(stack->count(), 2);
    QVERIFY(near(block->path().elementAt(2), QPointF(200, 250) + moved));
    QCOMPARE(QPointF(block->path().elementAt(1)), QPointF(inserted.elementAt(1)));

    stack->undo();
    QCOMPARE(block->path(), inserted);
    QVERIFY2((fault = handlesOffTheirNodes(block)).isEmpty(), qPrintable(fault));
    stack->undo();
    QCOMPARE(block->path(), original);
    QVERIFY2((fault = handlesOffTheirNodes(block)).isEmpty(), qPrintable(fault));
    stack->redo();
    QCOMPARE(block->path(), inserted);
    QVERIFY2((fault = handlesOffTheirNodes(block)).isEmpty(), qPrintable(fault));
}

// A double click on a node's handle takes the node out; the handles left
// number the nodes left, in redo and undo.
void tst_handlegestures::removedNodeTakesItsHandle()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    linecurvepathitem* block = showPolyline(host, { { 100, 100 }, { 200, 250 }, { 300, 100 }, { 400, 250 } });
    QVERIFY(selectByClick(view, block));
    QUndoStack* stack = view->editor->undostack;
    const QPainterPath original = block->path();

    doubleClick(view, at(view, block->GetNode(1)->scenePos()));
    QCOMPARE(block->path().elementCount(), 3);
    QCOMPARE(stack->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QString fault = handlesOffTheirNodes(block);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The handle now drawn on (300,100) moves that node.
    curvenodes* next = block->GetNode(1);
    QVERIFY(next && near(next->scenePos(), QPointF(300, 100)));
    const QPointF moved = dragHandle(view, next, QPoint(-2, 3), 4);
    QVERIFY(std::isfinite(moved.x()));
    QCOMPARE(stack->count(), 2);
    QVERIFY(near(block->path().elementAt(1), QPointF(300, 100) + moved));

    stack->undo();
    stack->undo();
    QCOMPARE(block->path(), original);
    QVERIFY2((fault = handlesOffTheirNodes(block)).isEmpty(), qPrintable(fault));
}

// Handles show on selected blocks only, whatever Undo and Redo do.
void tst_handlegestures::handlesFollowSelectionThroughUndoRedo()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    linecurvepathitem* block = showPolyline(host, { { 100, 100 }, { 200, 250 }, { 300, 100 } });
    QVERIFY(selectByClick(view, block));
    QUndoStack* stack = view->editor->undostack;
    QVERIFY(std::isfinite(dragHandle(view, block->GetNode(1), QPoint(2, 2), 3).x()));
    textpathitem* text = placeText(host, QPointF(600, 500), false);
    QVERIFY(text);
    QVERIFY(selectByClick(view, text));
    QVERIFY(!block->isSelected());
    block->ChangeAngle(30);
    const int steps = stack->count();
    QVERIFY(steps >= 3);
    while (stack->canUndo()) {
        stack->undo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!block->handleItems().isEmpty(), block->isSelected());
    }
    while (stack->canRedo()) {
        stack->redo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!block->handleItems().isEmpty(), block->isSelected());
        if (text->scene())
            QCOMPARE(!text->handleItems().isEmpty(), text->isSelected());
    }
}

void tst_handlegestures::blockDragLeavesHandlesOnTheirNodes_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<int>("type");
    QPainterPath zigzag(QPointF(300, 200));
    for (int i = 1; i < 40; ++i)
        zigzag.lineTo(300 + 10 * i, i % 2 ? 420 : 200);
    QTest::newRow("polyline") << zigzag << int(CommonFunctions::PolyLine);
    QPainterPath wave(QPointF(300, 300));
    wave.cubicTo(QPointF(380, 160), QPointF(520, 460), QPointF(600, 300));
    wave.cubicTo(QPointF(650, 200), QPointF(700, 420), QPointF(760, 300));
    QTest::newRow("curve with control lines") << wave << int(CommonFunctions::Curve);
}

// A block dragged on the viewport takes its handles off while it moves; at
// the release the same handles show on the nodes and corners where the
// block went, and Undo takes them back with it.
void tst_handlegestures::blockDragLeavesHandlesOnTheirNodes()
{
    QFETCH(QPainterPath, path);
    QFETCH(int, type);
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    linecurvepathitem* block = canvasblocks::showPath(host, path, CommonFunctions::entities(type));
    QVERIFY(selectByClick(view, block));
    const QList<curvenodes*> handles = block->handleItems();
    QList<QPointF> before;
    for (curvenodes* handle : handles)
        before << handle->scenePos();
    const QPointF firstNode = block->mapToScene(block->path().elementAt(0));

    QPointF grip;
    QVERIFY(gripOf(view, block, &grip));
    QUndoStack* stack = view->editor->undostack;
    const int steps = stack->index();
    QPoint pixel = at(view, grip);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QVERIFY(QTest::qWaitFor(
        [&] {
            moveHolding(view, pixel += QPoint(1, 1));
            return stack->index() != steps;
        },
        5000));
    for (int i = 0; i < 5; ++i)
        moveHolding(view, pixel += QPoint(3, -2));
    for (curvenodes* handle : handles)
        QVERIFY(!handle->scene());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QCOMPARE(stack->index(), steps + 1);

    const QPointF moved = block->mapToScene(block->path().elementAt(0)) - firstNode;
    QVERIFY(moved.manhattanLength() > 1);
    QCOMPARE(block->handleItems(), handles);
    QString fault;
    QVERIFY2((fault = handlesOffTheirNodes(block)).isEmpty(), qPrintable(fault));
    for (int i = 0; i < handles.size(); ++i) {
        QCOMPARE(handles.at(i)->scene(), block->scene());
        QVERIFY2(near(handles.at(i)->scenePos(), before.at(i) + moved), qPrintable(QString::number(i)));
    }

    stack->undo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2((fault = handlesOffTheirNodes(block)).isEmpty(), qPrintable(fault));
    for (curvenodes* handle : block->handleItems())
        QCOMPARE(handle->scene(), block->scene());
}

QTEST_MAIN(tst_handlegestures)
#include "tst_handlegestures.moc"
