/*
 * Draws a square handle that keeps its size on screen at any zoom, and turns mouse events into
 * signals that tell a receiver what was dragged, released or double-clicked. The node type steers
 * everything: paint() takes colour and size from it, and the mouse handlers decide by it whether
 * the handle moves itself and whether the signal carries a scene position or a step. The stored
 * path point and the item's position are separate values: setpathpoint() sets both, a drag shifts
 * only the item, and movepathpoint() shifts only the stored point.
 */
#include "curvenodes.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr double SmallSide = 4.0;
constexpr double LargeSide = 6.0;

// Shared by all handles: paint() leaves here the side of the handle painted last, and the
// constructor starts a new handle's bounds from it.
double handleSide = SmallSide;

// Both range tests rely on the numeric order of nodetypes: 0 to 2 are small, 3 to 5 are large. A
// new type has to be placed with that in mind.
bool isSmallType(int type) { return type >= curvenodes::EndNode && type <= curvenodes::SpareNode; }
bool isLargeType(int type) { return type >= curvenodes::CentreNode && type <= curvenodes::InsertionNode; }

// Compares the whole modifier set, so Ctrl+Shift counts as false.
bool onlyControlHeld(const QGraphicsSceneMouseEvent* event) { return event->modifiers() == Qt::ControlModifier; }

}

curvenodes::curvenodes(QObject* parent)
    : QObject(parent)
{
    // ItemIgnoresTransformations makes the sides pixel sizes: zooming the view moves the handle
    // but does not enlarge it.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIgnoresTransformations | ItemSendsGeometryChanges);
    setRectForSize(handleSide);
    setAcceptHoverEvents(true);
}

curvenodes::curvenodes(nodetypes typeofnode, double x, double y)
    : curvenodes(nullptr)
{
    setFlag(ItemIsFocusable);
    setZValue(500);
    settype(typeofnode);
    setpathpoint(x, y);
}

curvenodes::~curvenodes() = default;

double curvenodes::sizeOfType(int typeofnode) { return isLargeType(typeofnode) ? LargeSide : SmallSide; }

// The rectangle is centred on the item's origin, so pos() is the middle of the square and can be
// set straight to a path point.
void curvenodes::setRectForSize(double side) { setRect(-side / 2, -side / 2, side, side); }

void curvenodes::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    QPen pen(Qt::black, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::OpaqueMode);

    // Indexed by node type, so the order must match nodetypes. A selected handle is white whatever
    // its type.
    static const Qt::GlobalColor fills[] = { Qt::blue, Qt::yellow, Qt::green, Qt::red, Qt::black, Qt::cyan };
    const int type = nodeType;
    QBrush brush(Qt::NoBrush);
    // A type outside the table gets no fill, and the index is never used out of range.
    if (type >= 0 && type <= InsertionNode)
        brush = QBrush(isSelected() ? Qt::white : fills[type]);
    if (isSmallType(type))
        handleSide = SmallSide;
    else if (isLargeType(type))
        handleSide = LargeSide;
    painter->setBrush(brush);

    // As a path: a painter rounds a rounded rectangle's corners its own way
    // on each kind of device, and the canvas records its paint to draw it
    // on an image.
    const double side = sizeOfType(type);
    QPainterPath square;
    square.addRoundedRect(QRectF(-side / 2, -side / 2, side, side), 0.5, 0.5, Qt::AbsoluteSize);
    painter->drawPath(square);
}

void curvenodes::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    if (nodeType == PlaceHolderNode) {
        // Top-left and bottom-right share one diagonal and so one cursor; the other two corners
        // take the opposite one.
        const bool mainDiagonal = placeHolderType == TopLeft || placeHolderType == BottomRight;
        setCursor(mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (nodeType == CentreNode || nodeType == InsertionNode) {
        setCursor(Qt::PointingHandCursor);
    }
}

void curvenodes::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    if (isLargeType(nodeType))
        setCursor(Qt::ArrowCursor);
}

// None of the mouse handlers calls the standard item handler: a handle moves
// only where its own steps move it, whatever its movable flag says.
void curvenodes::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The event is left accepted, as Qt delivers it, which makes this handle the mouse grabber
    // that receives the moves and the release. Only small types become selected by a press.
    pressScenePos = event->scenePos();
    lastScenePos = event->lastScenePos();
    if (isSmallType(nodeType))
        setSelected(true);
}

void curvenodes::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    lastScenePos = event->lastScenePos();
    // An exact comparison: a drag with a second button held down as well is ignored.
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPointF scenePosition = event->scenePos();
    setCursor(Qt::DragMoveCursor);
    if (nodeType == PlaceHolderNode) {
        // Corner, centre and insertion handles send the absolute scene position and do not move
        // themselves here. The handle must survive the slots, because its cursor is set after the
        // signal.
        emit mousehasmoved(scenePosition.x(), scenePosition.y(), pathPointNumber, true, onlyControlHeld(event));
    } else if (nodeType == CentreNode || nodeType == InsertionNode) {
        emit mousehasmoved(scenePosition.x(), scenePosition.y(), pathPointNumber, false, false);
    } else {
        // Path handles send a step instead: from (10, 10) to (13, 8) the signal carries (3, -2).
        // The stored path point stays where it was.
        const QPointF step = scenePosition - event->lastScenePos();
        moveBy(step.x(), step.y());
        emit mousehasmoved(step.x(), step.y(), pathPointNumber, false, false);
    }
    setCursor(Qt::ArrowCursor);
}

// Every handle reports its release: it ends the gesture the press began.
// A corner handle's release is also its last step; the others report only
// where the pointer was let go.
void curvenodes::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    lastScenePos = event->lastScenePos();
    const QPointF scenePosition = event->scenePos();
    if (nodeType == PlaceHolderNode) {
        setCursor(Qt::DragMoveCursor);
        const QPointF step = scenePosition - event->lastScenePos();
        moveBy(step.x(), step.y());
        emit mousereleased(scenePosition.x(), scenePosition.y(), pathPointNumber, true, onlyControlHeld(event));
        setCursor(Qt::ArrowCursor);
    } else if (event->button() == Qt::LeftButton) {
        emit mousereleased(scenePosition.x(), scenePosition.y(), pathPointNumber, false, false);
    }
    event->accept();
}

void curvenodes::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt sends press, release, double click, release. The first press selected a small handle, and
    // this takes that back; a release signal still follows.
    setSelected(false);
    if (nodeType == EndNode)
        emit mousedoubleclicked(pathPointNumber);
    lastScenePos = event->lastScenePos();
}

void curvenodes::settype(curvenodes::nodetypes typeofnode)
{
    nodeType = typeofnode;
    // The flag is not restored if the handle is given another type later.
    if (typeofnode == InsertionNode)
        setFlag(ItemIsMovable, false);
    // The item's bounds must hold the square this type paints, or a larger
    // square leaves stale pixels behind when the handle moves.
    if (isSmallType(typeofnode) || isLargeType(typeofnode))
        setRectForSize(qMax(rect().width(), sizeOfType(typeofnode)));
}

curvenodes::nodetypes curvenodes::gettype() { return nodeType; }

void curvenodes::setpathpoint(double x, double y)
{
    pathPoint = QPointF(x, y);
    setPos(pathPoint);
}

void curvenodes::setpathpoint(QPointF value) { setpathpoint(value.x(), value.y()); }

void curvenodes::setpathpointnumber(int number) { pathPointNumber = number; }

// Subtracts the step: a path point of (10, 10) with (3, -2) becomes (7, 12). The item's position
// is untouched, unlike in setpathpoint().
void curvenodes::movepathpoint(double dx, double dy) { pathPoint -= QPointF(dx, dy); }

// Places the handle on one corner of the rectangle: for x 10, y 20, width 30 and height 40,
// BottomRight gives (40, 60). An unknown corner number returns before anything changes. The node
// type is not set here, so settype() must make it a PlaceHolderNode for it to drag as a corner.
void curvenodes::setplacehodertype(int curphtype, QRectF bdingrect)
{
    QPointF corner;
    switch (curphtype) {
    case TopLeft:
        corner = bdingrect.topLeft();
        break;
    case TopRight:
        corner = QPointF(bdingrect.x() + bdingrect.width(), bdingrect.y());
        break;
    case BottomRight:
        corner = QPointF(bdingrect.x() + bdingrect.width(), bdingrect.y() + bdingrect.height());
        break;
    case BottomLeft:
        corner = QPointF(bdingrect.x(), bdingrect.y() + bdingrect.height());
        break;
    default:
        return;
    }
    placeHolderType = static_cast<PHtypes>(curphtype);
    setpathpoint(corner);
}

curvenodes::PHtypes curvenodes::getplaceholdertype() { return placeHolderType; }
