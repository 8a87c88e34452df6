/*
 * Puts a block on a graphics scene as a path item, and manages its handles, its control lines and
 * the mouse gesture that drags it. Setters that move or resize do not alter the path: they work
 * out an offset or a size and emit entitymoved or changesize, and the receiver carries it out. A
 * gesture runs through pressBlock, then blockDragStep and reportBlockDrag for each movement, then
 * releaseBlock. While it lasts the handles are off the scene, their shift is added up, and
 * showHandlesAfterDrag applies it once. The dots made from the path are cached until an input
 * changes.
 */
#include "basegraphicentity.h"

#include <QGraphicsLineItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPolygonF>

#include "commonfunctions.h"
#include "globals.h"
#include "layeredscene.h"
#include "machinetype.h"
#include "softwaredefaults.h"

// Invisible parent of a block's control lines; its own bounds are empty.
class ControlLineLayer : public QGraphicsObject
{
public:
    // With this flag Qt skips painting the layer, while its child lines are still drawn by their
    // own bounds.
    ControlLineLayer() { setFlag(ItemHasNoContents); }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// Neither base gets a parent, so the block belongs to its creator until a scene takes it in.
basegraphicentity::basegraphicentity()
    : baseblockentity(nullptr)
    , QGraphicsPathItem(nullptr)
{
}

basegraphicentity::~basegraphicentity()
{
    // A handle deleted elsewhere, for instance by its scene, has already turned its QPointer null,
    // and deleting null does nothing.
    for (const QPointer<curvenodes>& handle : qAsConst(nodeHandles))
        delete handle.data();
    for (const QPointer<curvenodes>& handle : qAsConst(placeHolders))
        delete handle.data();
    // The records go first because deleting the layer also deletes the line items parented to it,
    // which would leave them pointing at nothing.
    controlLines.clear();
    delete lineLayer.data();
}

double basegraphicentity::Width() { return width; }
void basegraphicentity::SetWidth(double value) { width = value; }

void basegraphicentity::ChangeWidth(double value)
{
    width = value;
    // The width is stored before the signal, so a slot called directly already reads the new one
    // from Width(). The height goes out as 0.0: ChangeWidth(50) emits (this, 50, 0).
    emit changesize(this, value, 0.0);
    NodesVisibility(false);
    NodesVisibility(isSelected());
}

double basegraphicentity::Height() { return height; }
void basegraphicentity::SetHeight(double value) { height = value; }

void basegraphicentity::ChangeHeight(double value)
{
    height = value;
    emit changesize(this, 0.0, value);
    NodesVisibility(false);
    NodesVisibility(isSelected());
}

QPointF basegraphicentity::TopLeft()
{
    // The path is mapped before its bounds are taken, so a rotated block gives the corner of the
    // upright rect around it on the scene, not its own turned corner.
    const QRectF r = mapToScene(path()).boundingRect();
    return QPointF(r.x(), r.y());
}

QPointF basegraphicentity::TopRight()
{
    const QRectF r = mapToScene(path()).boundingRect();
    return QPointF(r.x() + r.width(), r.y());
}

QPointF basegraphicentity::BottomLeft()
{
    const QRectF r = mapToScene(path()).boundingRect();
    return QPointF(r.x(), r.y() + r.height());
}

QPointF basegraphicentity::BottomRight()
{
    const QRectF r = mapToScene(path()).boundingRect();
    return QPointF(r.x() + r.width(), r.y() + r.height());
}

void basegraphicentity::emitMoveFrom(const QPointF& reference, const QPointF& value)
{
    // Sends the offset from the reference to the wanted point: from (10, 20) to (15, 18) it is (5,
    // -2). The flag is true for a finished move, while reportBlockDrag sends false for a step
    // within a drag.
    emit entitymoved(this, true, value.x() - reference.x(), value.y() - reference.y());
}

// The corner setters measure from the control-point rect of the item path.
void basegraphicentity::SetTopLeft(QPointF value)
{
    NodesVisibility(false);
    const QRectF r = path().controlPointRect();
    emitMoveFrom(QPointF(r.x(), r.y()), value);
}

void basegraphicentity::SetTopRight(QPointF value)
{
    NodesVisibility(false);
    const QRectF r = path().controlPointRect();
    emitMoveFrom(QPointF(r.x() + r.width(), r.y()), value);
}

void basegraphicentity::SetBottomLeft(QPointF value)
{
    NodesVisibility(false);
    const QRectF r = path().controlPointRect();
    emitMoveFrom(QPointF(r.x(), r.y() + r.height()), value);
}

void basegraphicentity::SetBottomRight(QPointF value)
{
    NodesVisibility(false);
    const QRectF r = path().controlPointRect();
    emitMoveFrom(QPointF(r.x() + r.width(), r.y() + r.height()), value);
}

bool basegraphicentity::isClosed()
{
    // Worked out from the path at each call, so a value given to SetClosed lasts until the next
    // call here.
    CommonFunctions geometry;
    closed = geometry.ispathclosed(path());
    return closed;
}

void basegraphicentity::SetClosed(bool value) { closed = value; }
bool basegraphicentity::isAspectRatio() { return aspectRatioLocked; }
void basegraphicentity::SetAspect(bool value) { aspectRatioLocked = value; }

double basegraphicentity::Angle()
{
    // A line takes its angle from its first two points on the scene and ignores the stored one.
    // QLineF counts counter-clockwise from the positive x axis, so (0, 0) to (0, -10) gives 90.
    if (TypeofBlock() == CommonFunctions::Line && path().elementCount() > 1) {
        const QPainterPath scenePath = mapToScene(path());
        return QLineF(scenePath.elementAt(0), scenePath.elementAt(1)).angle();
    }
    return angle;
}

void basegraphicentity::SetAngle(double value) { angle = value; }
void basegraphicentity::ChangeAngle(double value) { angle = value; }
QPointF basegraphicentity::InsertionPoint() { return insertionPoint; }
void basegraphicentity::SetInsertPoint(QPointF value) { insertionPoint = value; }

void basegraphicentity::SetInsertPoint(int value)
{
    // Picks a point of the path's rect in item coordinates. For a rect at (10, 20) sized 30 by 40,
    // code 4 gives (10, 60) and code 5 gives (40, 60), as y grows downwards. Codes outside 0 to 5
    // leave the point as it was.
    const QRectF r = path().controlPointRect();
    switch (value) {
    case 1:
        insertionPoint = QPointF(r.x(), r.y());
        break;
    case 2:
        insertionPoint = QPointF(r.x() + r.width(), r.y());
        break;
    case 3:
        insertionPoint = Center();
        break;
    case 0:
    case 4:
        insertionPoint = QPointF(r.x(), r.y() + r.height());
        break;
    case 5:
        insertionPoint = QPointF(r.x() + r.width(), r.y() + r.height());
        break;
    default:
        break;
    }
}

void basegraphicentity::ChangeInsertPoint(QPointF value)
{
    NodesVisibility(false);
    // The stored insertion point is just the reference here and is not changed.
    emitMoveFrom(insertionPoint, value);
}

QPointF basegraphicentity::Center()
{
    // In item coordinates, and from the true bounds, so control points lying outside a curve do
    // not pull the centre aside.
    const QRectF r = path().boundingRect();
    centre = QPointF(r.x() + r.width() / 2, r.y() + r.height() / 2);
    return centre;
}

void basegraphicentity::SetCenterPoint(QPointF value)
{
    NodesVisibility(false);
    emitMoveFrom(Center(), value);
}

// Stored apart from Center(), since the centre of an arc need not be the centre of its bounds.
QPointF basegraphicentity::CircleCenter() { return circleCentre; }
void basegraphicentity::SetCircleCenter(QPointF value) { circleCentre = value; }

void basegraphicentity::ChangeCircleCenterPoint(QPointF value)
{
    NodesVisibility(false);
    emitMoveFrom(circleCentre, value);
}

QPointF basegraphicentity::FirstLinePoint()
{
    // elementAt() must not be asked for an element the path lacks. An empty path gives (0, 0),
    // which looks the same as a real point at the origin.
    if (path().elementCount() < 1)
        return QPointF();
    return mapToScene(path()).elementAt(0);
}

void basegraphicentity::ChangeFirstLinePoint(QPointF value) { Q_UNUSED(value) }

QPointF basegraphicentity::SecondLinePoint()
{
    if (path().elementCount() < 2)
        return QPointF();
    // On a path that begins with a curve, element 1 is the curve's first control point, not its
    // end.
    return mapToScene(path()).elementAt(1);
}

void basegraphicentity::ChangeSecondLinePoint(QPointF value) { Q_UNUSED(value) }
double basegraphicentity::Length() { return mapToScene(path()).length(); }
bool basegraphicentity::isDotMarking() { return dotMarking; }
void basegraphicentity::SetDotMarking(bool value) { dotMarking = value; }
int basegraphicentity::ForceCode() { return forceCode; }
void basegraphicentity::SetForceCode(int value) { forceCode = value; }
// Forgets the handles without deleting them or taking them off the scene, and the destructor then
// no longer reaches them. Use removeallnodes to get rid of them.
void basegraphicentity::ClearNodeList() { nodeHandles.clear(); }
void basegraphicentity::ClearLineList() { controlLines.clear(); }
void basegraphicentity::ClearPlacePoints() { placeHolders.clear(); }
void basegraphicentity::AddPlacePointNode(curvenodes* mynode) { placeHolders.append(mynode); }
// From here on the block deletes the handle, in its destructor or through removeallnodes.
void basegraphicentity::AddNode(curvenodes* mynode) { nodeHandles.append(mynode); }

curvenodes* basegraphicentity::handleAt(const QList<QPointer<curvenodes>>& handles, int index)
{
    // Null comes back both for an index out of range and for a handle that has been deleted
    // meanwhile, so one null test covers callers.
    if (index < 0 || index >= handles.size())
        return nullptr;
    return handles.at(index).data();
}

curvenodes::PHtypes basegraphicentity::PlaceHolderType(int eleno)
{
    curvenodes* handle = handleAt(placeHolders, eleno);
    // -1 means there is no such handle; test for it before using the result as a type.
    return handle ? handle->getplaceholdertype() : static_cast<curvenodes::PHtypes>(-1);
}

curvenodes::nodetypes basegraphicentity::GetNodeType(int eleno)
{
    curvenodes* handle = handleAt(nodeHandles, eleno);
    return handle ? handle->gettype() : static_cast<curvenodes::nodetypes>(-1);
}

curvenodes* basegraphicentity::GetNode(int eleno) { return handleAt(nodeHandles, eleno); }

QPointF basegraphicentity::PHlastpresssceneposition(int eleno)
{
    const curvenodes* handle = handleAt(placeHolders, eleno);
    return handle ? handle->pressScenePosition() : QPointF();
}

QPointF basegraphicentity::PHlastsceneposition(int eleno)
{
    const curvenodes* handle = handleAt(placeHolders, eleno);
    return handle ? handle->lastScenePosition() : QPointF();
}

QPointF basegraphicentity::INlastpresssceneposition(int eleno)
{
    const curvenodes* handle = handleAt(nodeHandles, eleno);
    return handle ? handle->pressScenePosition() : QPointF();
}

QPointF basegraphicentity::INlastsceneposition(int eleno)
{
    const curvenodes* handle = handleAt(nodeHandles, eleno);
    return handle ? handle->lastScenePosition() : QPointF();
}

void basegraphicentity::addcontrolline(QGraphicsLineItem* newline, int prevpoint, int nextpoint)
{
    if (!newline)
        return;
    // Made with the first line and not yet on a scene: the lines show once addalllines adds the
    // layer. Lines given to a layer already there show at once.
    if (!lineLayer)
        lineLayer = new ControlLineLayer;
    newline->setParentItem(lineLayer);
    ControlLine record;
    record.line = newline;
    // Both numbers are element indexes of the path, which moveline matches against the element
    // that moved.
    record.nextPoint = nextpoint;
    record.previousPoint = prevpoint;
    controlLines.append(record);
}

void basegraphicentity::moveline(QPainterPath* curpath, int elemno)
{
    if (!curpath)
        return;
    const int count = curpath->elementCount();
    auto point = [curpath](int index) { return QPointF(curpath->elementAt(index)); };
    // Redraws the control lines that touch the moved element. For element 3 of 7, a record whose
    // nextPoint is 3 is drawn from 2 to 3, and one whose previousPoint is 3 from 3 to 4.
    for (const ControlLine& record : qAsConst(controlLines)) {
        if (record.nextPoint == elemno) {
            if (elemno >= 1 && elemno < count)
                record.line->setLine(QLineF(point(elemno - 1), point(elemno)));
        } else if (record.previousPoint == elemno) {
            // The last element has no neighbour after it, so its line is left alone instead of
            // reading past the path.
            if (elemno >= 0 && elemno + 1 < count)
                record.line->setLine(QLineF(point(elemno), point(elemno + 1)));
        }
    }
}

void basegraphicentity::addalllines(QGraphicsScene* curscene)
{
    // One call puts the lines on the scene, since children follow their parent; the comparison
    // avoids adding the layer twice.
    if (curscene && lineLayer && lineLayer->scene() != curscene)
        curscene->addItem(lineLayer);
}

void basegraphicentity::deletealllines(QGraphicsScene* curscene)
{
    Q_UNUSED(curscene)
    controlLines.clear();
    if (!lineLayer)
        return;
    // Taken from the scene the layer is really on, so the lines vanish now although the layer
    // itself is deleted later.
    if (lineLayer->scene())
        lineLayer->scene()->removeItem(lineLayer);
    lineLayer->deleteLater();
    // Until the delayed deletion runs the pointer would still be set, and addcontrolline would
    // hang new lines on a dying layer.
    lineLayer = nullptr;
}

void basegraphicentity::takeOffAndDelete(QList<QPointer<curvenodes>>& handles)
{
    for (const QPointer<curvenodes>& handle : qAsConst(handles)) {
        if (!handle)
            continue;
        if (handle->scene())
            handle->scene()->removeItem(handle);
        // Deleted when control is back in the event loop, so a handle whose own event led here is
        // not destroyed while still in use.
        handle->deleteLater();
    }
    handles.clear();
}

// Handles made again while the old ones were hidden for a drag already
// stand where the block is: nothing is owed to them.
void basegraphicentity::removeallnodes(QGraphicsScene* curscene)
{
    Q_UNUSED(curscene)
    takeOffAndDelete(nodeHandles);
    handlesHiddenForDrag = false;
    shiftWhileHidden = QPointF();
}

void basegraphicentity::removeplaceholders(QGraphicsScene* curscene)
{
    Q_UNUSED(curscene)
    takeOffAndDelete(placeHolders);
    handlesHiddenForDrag = false;
    shiftWhileHidden = QPointF();
}

// Handles taken off for a drag leave the scene's index too: thousands of
// hidden handles would still be sorted at every repaint.
void basegraphicentity::putHandlesOn(QGraphicsScene* target)
{
    // A null target just takes the item off its scene. The scene then no longer owns it, and the
    // block's own pointers keep it for the way back or for the destructor.
    const auto move = [target](QGraphicsItem* item) {
        if (item->scene() && item->scene() != target)
            item->scene()->removeItem(item);
        if (target && item->scene() != target)
            target->addItem(item);
    };
    for (const QPointer<curvenodes>& handle : qAsConst(nodeHandles)) {
        if (handle)
            move(handle);
    }
    for (const QPointer<curvenodes>& handle : qAsConst(placeHolders)) {
        if (handle)
            move(handle);
    }
    if (lineLayer)
        move(lineLayer);
}

void basegraphicentity::hideHandlesForDrag()
{
    // Runs at each drag step; the first test keeps later steps from setting the collected shift
    // back to zero.
    if (handlesHiddenForDrag || !hasHandles() || !scene())
        return;
    putHandlesOn(nullptr);
    handlesHiddenForDrag = true;
    shiftWhileHidden = QPointF();
}

void basegraphicentity::showHandlesAfterDrag()
{
    if (!handlesHiddenForDrag)
        return;
    // Cleared before shiftHandles is called, which would otherwise add the shift to the collected
    // one again. Two shifts of (3, 0) and (2, 1) received while hidden are applied here once, as
    // (5, 1).
    handlesHiddenForDrag = false;
    const QPointF owed = shiftWhileHidden;
    shiftWhileHidden = QPointF();
    if (!owed.isNull())
        shiftHandles(owed);
    // The handles return after they have been shifted, so they are not painted at their old
    // places.
    putHandlesOn(scene());
}

void basegraphicentity::changephpositions(QPainterPath mypath)
{
    const QRectF r = mapToScene(mypath.boundingRect()).boundingRect();
    // Places the corner handles 4 units outside the block's scene rect. A rect at (10, 20) sized
    // 100 by 50 gives (6, 16), (114, 16), (114, 74) and (6, 74).
    const double left = r.x() - 4;
    const double top = r.y() - 4;
    const double w = r.width() + 8;
    const double h = r.height() + 8;
    for (const QPointer<curvenodes>& handle : qAsConst(placeHolders)) {
        if (!handle)
            continue;
        switch (handle->getplaceholdertype()) {
        case curvenodes::TopLeft:
            handle->setPos(left, top);
            break;
        case curvenodes::TopRight:
            handle->setPos(left + w, top);
            break;
        case curvenodes::BottomRight:
            handle->setPos(left + w, top + h);
            break;
        case curvenodes::BottomLeft:
            handle->setPos(left, top + h);
            break;
        default:
            break;
        }
    }
}

void basegraphicentity::shiftHandles(const QPointF& by)
{
    // During a drag the shift is merely added up, which spares moving a long list of handles at
    // each step.
    if (handlesHiddenForDrag) {
        shiftWhileHidden += by;
        return;
    }
    for (const QPointer<curvenodes>& handle : qAsConst(nodeHandles)) {
        if (handle)
            handle->setpathpoint(handle->pathpoint() + by);
    }
    for (const QPointer<curvenodes>& handle : qAsConst(placeHolders)) {
        if (handle)
            handle->setpathpoint(handle->pathpoint() + by);
    }
    for (const ControlLine& record : qAsConst(controlLines))
        record.line->setLine(record.line->line().translated(by));
}

bool basegraphicentity::hasHandles() const
{
    // Handles hidden for a drag have no scene, so the check below would miss them.
    if (handlesHiddenForDrag)
        return true;
    auto shown = [](const QList<QPointer<curvenodes>>& handles) {
        for (const QPointer<curvenodes>& handle : handles) {
            if (handle && handle->scene())
                return true;
        }
        return false;
    };
    return shown(nodeHandles) || shown(placeHolders);
}

QList<curvenodes*> basegraphicentity::handleItems() const
{
    QList<curvenodes*> items;
    // Node handles come first, then the corner ones; the control lines are not included.
    for (const QPointer<curvenodes>& handle : nodeHandles + placeHolders) {
        if (handle)
            items.append(handle.data());
    }
    return items;
}

// Does nothing at this level, so for a plain basegraphicentity the calls in the move and resize
// setters leave the handles as they are.
void basegraphicentity::NodesVisibility(bool value) { Q_UNUSED(value) }

void basegraphicentity::setmyPath(QPainterPath mypath)
{
    setPath(mypath);
    // Text blocks keep their corner handles where they are and report no last point.
    if (!isText()) {
        changephpositions(path());
        emit setlastpoint(path().currentPosition());
    }
    const QRectF r = path().boundingRect();
    // The plain setters are used because ChangeHeight and ChangeWidth would emit changesize for a
    // path that already has its size.
    SetHeight(r.height());
    SetWidth(r.width());
}

bool basegraphicentity::isMultiCurve()
{
    const QPainterPath p = path();
    int subpaths = 0;
    for (int i = 0; i < p.elementCount(); ++i)
        subpaths += p.elementAt(i).isMoveTo() ? 1 : 0;
    // Each subpath starts with a move, so move, line, move, line counts 2 and is true.
    return subpaths >= 2;
}

bool basegraphicentity::isPolyCurve()
{
    const QPainterPath p = path();
    int segments = 0;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        // The two data elements that follow a curve element are not counted, so a single cubic is
        // one segment. A move, a cubic and a line make two.
        segments += (e.isLineTo() || e.isCurveTo()) ? 1 : 0;
    }
    return segments >= 2;
}

bool basegraphicentity::isOutofMarkingWindow() { return outOfMarkingWindow; }

bool basegraphicentity::SetOutofMarkingWindow(bool value)
{
    outOfMarkingWindow = value;
    // The result is true whatever was stored; read the state with isOutofMarkingWindow().
    return true;
}

// Edges count as inside. The comparisons are written as "inside" tests so
// that a coordinate that is not a number counts as outside.
bool basegraphicentity::checkOutofMarkingWindow(double maxvalx, double maxvaly)
{
    bool inside;
    // A point is judged by its insertion point, other blocks by the bounds of their path. With
    // maxvalx at 100, a rect from x 60 is inside at width 40 and outside at width 41.
    if (isPoint()) {
        const QPointF p = insertionPoint;
        inside = p.x() >= 0 && p.y() >= 0 && p.x() <= maxvalx && p.y() <= maxvaly;
    } else {
        const QRectF r = path().boundingRect();
        inside = r.x() + r.width() <= maxvalx && r.x() >= 0 && r.y() >= 0 && r.y() + r.height() <= maxvaly;
    }
    SetOutofMarkingWindow(!inside);
    return isOutofMarkingWindow();
}

void basegraphicentity::selectAlone()
{
    // This block is selected before the others are cleared, so the selection is not empty in
    // between.
    if (!isSelected())
        setSelected(true);
    update();
    if (!scene())
        return;
    const QList<QGraphicsItem*> selection = scene()->selectedItems();
    for (QGraphicsItem* item : selection) {
        if (item != this)
            item->setSelected(false);
    }
}

bool basegraphicentity::pressBlock(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isPlaced) {
        // An ignored press is passed on by Qt to the item beneath.
        event->ignore();
        return false;
    }
    // A press starts a new gesture: a slide of a handle before it is no
    // drag of the block.
    isMoved = false;
    selectAlone();
    // Tells a click from a drag: blockDragStep wants more than 1 tick, releaseBlock counts a click
    // from 1.
    PressTicks = 0;
    if (!pressTimer) {
        pressTimer = std::make_unique<QTimer>();
        pressTimer->setInterval(1);
        connect(pressTimer.get(), &QTimer::timeout, this, &basegraphicentity::presstimertimeout);
    }
    pressTimer->start();
    return true;
}

bool basegraphicentity::blockDragStep(QGraphicsSceneMouseEvent* event, QPointF& step)
{
    // The comparison is exact, so holding another button together with the left one is no drag.
    if (isLocked() || event->buttons() != Qt::LeftButton || !isPlaced)
        return false;
    step = event->scenePos() - event->lastScenePos();
    return PressTicks > 1;
}

void basegraphicentity::reportBlockDrag(const QPointF& step, int ticksAfterDrag)
{
    // Must come before the signal, so that shifts caused by the move are collected instead of
    // applied to each handle.
    hideHandlesForDrag();
    emit entitymoved(this, false, step.x(), step.y());
    isMoved = true;
    if (pressTimer)
        pressTimer->stop();
    // With the timer stopped this value stays, so the caller must pass more than 1 for the next
    // blockDragStep to accept a step.
    PressTicks = ticksAfterDrag;
}

bool basegraphicentity::releaseBlock(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isPlaced)
        return false;
    bool click = false;
    if (isMoved) {
        const QPointF step = event->scenePos() - event->lastScenePos();
        // Sends the movement left since the last mouse event and marks the move as finished. It
        // comes before the handles return, so its shift is still part of the collected one.
        emit entitymoved(this, true, step.x(), step.y());
        showHandlesAfterDrag();
        setSelected(true);
    } else {
        click = PressTicks > 0;
    }
    pressTimer.reset();
    isMoved = false;
    return click;
}

// A drag that ends without a release (the grab taken away) still shows the
// handles again.
bool basegraphicentity::sceneEvent(QEvent* event)
{
    if (event->type() == QEvent::UngrabMouse) {
        // After an ordinary release nothing is hidden any more and this returns at once.
        showHandlesAfterDrag();
        pressTimer.reset();
    }
    return QGraphicsPathItem::sceneEvent(event);
}

QPainterPath basegraphicentity::shape() const
{
    QPainterPath outline;
    // The whole bounding rect counts as the block, so a press inside a thin or open outline hits
    // it.
    outline.addRect(path().boundingRect());
    return outline;
}

namespace {

// Placed on its scene by a move alone, and cut by no clip.
bool plainlyPlaced(const QGraphicsItem* item)
{
    if (item->flags() & QGraphicsItem::ItemClipsToShape)
        return false;
    // A clip set on an ancestor at any level can cut the item, so the walk goes up to the top.
    for (const QGraphicsItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            return false;
    }
    // The transform types are ordered by complexity, so this admits no transform or a move and
    // turns away scaling and rotation.
    return item->sceneTransform().type() <= QTransform::TxTranslate;
}

// As the scene widens a rect of no width or height before comparing.
QRectF widened(QRectF rect)
{
    // An empty rect intersects nothing in Qt. A vertical line at x 10 becomes a rect from 9.99999
    // to 10.00001 and can be found.
    constexpr qreal Sliver = 0.00001;
    if (rect.width() == 0)
        rect.adjust(-Sliver, 0, Sliver, 0);
    if (rect.height() == 0)
        rect.adjust(0, -Sliver, 0, Sliver);
    return rect;
}

}

bool basegraphicentity::collidesWithItem(const QGraphicsItem* other, Qt::ItemSelectionMode mode) const
{
    const auto* block = dynamic_cast<const basegraphicentity*>(other);
    // The shortcut replaces Qt's path comparison by two rects. It holds just for two different,
    // plainly placed blocks compared by bounding rect; the rest takes the general way.
    if (!block || block == this || mode != Qt::IntersectsItemBoundingRect || !plainlyPlaced(this)
        || !plainlyPlaced(block))
        return QGraphicsPathItem::collidesWithItem(other, mode);
    // This is the rect that shape() returns, so the two must be changed together.
    const QRectF outline = block->path().boundingRect();
    if (outline.isNull())
        return false;
    // As both blocks are placed by a move alone, adding the scene position is enough to map the
    // rect.
    return widened(sceneBoundingRect()).intersects(widened(outline.translated(block->scenePos())));
}

QVariant basegraphicentity::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Both notices arrive after the change, so scene() is the new one. On removal it is null, the
    // cast gives null and no layer is touched.
    if (change == ItemSceneHasChanged || change == ItemZValueHasChanged) {
        if (auto* layered = qobject_cast<LayeredScene*>(scene()))
            layered->placeBlock(this);
    }
    return QGraphicsPathItem::itemChange(change, value);
}

QPainterPath basegraphicentity::dotsOfPath(double dotsize, bool dotmarking)
{
    // Collects the inputs the dots depend on and compares them with those of the last result. A
    // new setting that affects dotisepath has to be added here and to the comparison, or old dots
    // would be returned.
    DotCache key;
    key.valid = true;
    key.source = path();
    key.dotSize = dotsize;
    key.dotMarking = dotmarking;
    key.forceCode = ForceCode();
    // Without a machine these fields keep their initial values, so a machine appearing later with
    // other settings makes the dots anew.
    if (gMachine) {
        key.dotRepeat = gMachine->DotRepeat();
        key.repeat = gMachine->Repeat();
        key.stylusType = gMachine->StylusType();
        key.markSpeed = gMachine->MarkSpeed();
        key.dotDistance = gMachine->DotDistance();
    }
    key.splineSegments = gSoftDefaults ? gSoftDefaults->splineseg : 0;
    // An unchanged path shares its data with the cached one, so the
    // comparison is a pointer test.
    const DotCache& c = dotCache;
    if (c.valid && c.dotSize == key.dotSize && c.dotMarking == key.dotMarking && c.forceCode == key.forceCode
        && c.dotRepeat == key.dotRepeat && c.repeat == key.repeat && c.stylusType == key.stylusType
        && c.markSpeed == key.markSpeed && c.dotDistance == key.dotDistance && c.splineSegments == key.splineSegments
        && c.source == key.source)
        return c.dots;
    CommonFunctions geometry;
    key.dots = geometry.dotisepath(key.source, dotsize, dotmarking, key.forceCode);
    // Keeps overlapping dots filled; the odd-even rule would leave holes where two of them cross.
    key.dots.setFillRule(Qt::WindingFill);
    // One result is kept, so switching between two dot sizes works the dots out again each time.
    dotCache = key;
    return dotCache.dots;
}
