// How a path block looks and behaves on the canvas: drawing, node handles,
// control lines and corner place-holders, node and corner drags, node
// insertion and removal, rotation and the block drag. Every change leaves as
// a signal; the view applies it through its undo stack.
#include "linecurvepathitem.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <cmath>

#include "commonfunctions.h"
#include "globals.h"
#include "machinetype.h"

namespace {

const QColor selectedColour(4, 117, 55);

bool isFinite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The lowest factor that keeps a side of this size at or above the minimum;
// a side already below it may not shrink further, but is not grown either.
// A side of zero stays zero whatever the factor, so it sets no bound.
double lowestFactor(double side) { return side > 0 ? qMin(1.0, linecurvepathitem::MinimumResizeSize / side) : 0.0; }

// 1 + reach * amount / side; a side of zero (a straight horizontal or
// vertical path) cannot be scaled and keeps factor 1.
double scaleFactor(double amount, double side, double reach) { return side > 0 ? 1.0 + reach * amount / side : 1.0; }

// Stroking a wide pen along a whole long path fills one outline that
// crosses itself everywhere, and its filling grows with the square of the
// nodes. A long path is therefore stroked in pieces of a bounded number of
// segments, each piece on its own (the joins between pieces are drawn as the
// pen's caps), and a piece outside the exposed area is not stroked at all.
// A short path is stroked whole, exactly as before.
void strokeInPieces(QPainter* painter, const QPainterPath& path, const QRectF& exposed)
{
    constexpr int PieceSegments = 16;
    const int count = path.elementCount();
    if (count <= PieceSegments + 1) {
        painter->drawPath(path);
        return;
    }
    // How far the cosmetic pen reaches beyond the path, in item units.
    const QTransform toDevice = painter->worldTransform();
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const double reach = scale > 1e-12 ? (painter->pen().widthF() + 2) / scale : -1;
    const bool cull = !exposed.isEmpty() && reach >= 0 && std::isfinite(reach);

    QPainterPath piece;
    piece.setFillRule(Qt::WindingFill);
    int segments = 0;
    auto flush = [&]() {
        if (segments > 0
            && (!cull || piece.controlPointRect().adjusted(-reach, -reach, reach, reach).intersects(exposed)))
            painter->drawPath(piece);
        piece = QPainterPath();
        piece.setFillRule(Qt::WindingFill);
        segments = 0;
    };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            flush();
            piece.moveTo(e);
            continue;
        }
        if (e.isCurveTo() && i + 2 < count) {
            piece.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        } else if (piece.elementCount() > 0 && piece.currentPosition() == QPointF(e)
                   && piece.elementAt(piece.elementCount() - 1).isMoveTo()) {
            // A dot: drawn as the pen's square.
            CommonFunctions::appendDot(piece, e);
        } else {
            piece.lineTo(e);
        }
        if (++segments >= PieceSegments) {
            const QPointF last = piece.currentPosition();
            flush();
            piece.moveTo(last);
        }
    }
    flush();
}

}

// Outlines of more elements than this are moved as an image while dragged;
// a rectangle or a line strokes as fast as it draws an image.
constexpr int LongOutline = 16;

QRectF linecurvepathitem::boundingRect() const { return path().boundingRect().adjusted(-8, -8, 8, 8); }

void linecurvepathitem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const QRectF frame = boundingRect().adjusted(4, 4, -4, -4);
    if (option && !option->exposedRect.isEmpty())
        painter->setClipRect(option->exposedRect, Qt::ReplaceClip);

    const bool selected = isSelected();
    const QColor colour = selected ? selectedColour : (isMarkEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    QPen pen(colour, 5, Qt::SolidLine);
    pen.setCosmetic(true);
    painter->setPen(pen);

    if (isPoint()) {
        const QPointF i = InsertionPoint();
        painter->drawLine(QPointF(i.x() - 20, i.y()), QPointF(i.x() + 20, i.y()));
        painter->drawLine(QPointF(i.x(), i.y() + 20), QPointF(i.x(), i.y() - 20));
        painter->drawEllipse(QRectF(i.x() - 5, i.y() - 5, 10, 10));
    } else if (gMachine && gMachine->MachineType() == machinetype::DotDisplayMachine) {
        pen.setWidth(0);
        painter->setPen(pen);
        const QBrush savedBrush = painter->brush();
        painter->setBrush(QBrush(colour, Qt::SolidPattern));
        painter->drawPath(dotsOfPath(0.0, false));
        painter->setBrush(savedBrush);
    } else {
        const QPainterPath current = path();
        const auto strokeOutline = [&current](QPainter* target, const QRectF& exposed) {
            QPainterPath outline = current;
            outline.setFillRule(Qt::WindingFill);
            strokeInPieces(target, outline, exposed);
        };
        // While the block itself is dragged, an outline of more than a few
        // segments is stroked once and its image moved with every step.
        const bool fromImage = isMoved && current.elementCount() > LongOutline
            && dragImage.draw(painter, current,
                              [&strokeOutline](QPainter* onImage) { strokeOutline(onImage, QRectF()); });
        const QRectF exposed = option ? option->exposedRect : QRectF();
        // Recorded to be drawn on another thread: the outline is cut there.
        if (DeferredDrawing* later = fromImage ? nullptr : DeferredDrawing::of(painter))
            later->drawLater(painter, [current, exposed](QPainter* target) {
                QPainterPath outline = current;
                outline.setFillRule(Qt::WindingFill);
                strokeInPieces(target, outline, exposed);
            });
        else if (!fromImage)
            strokeOutline(painter, exposed);
    }
    if (!isMoved)
        dragImage.clear();

    if (!selected || isPlaceHolderDragging || isLine())
        return;
    QPen dashed(Qt::gray, 0, Qt::DashLine);
    dashed.setCosmetic(true);
    painter->setPen(dashed);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
}

curvenodes* linecurvepathitem::makeHandle(curvenodes::nodetypes type, int number)
{
    auto* handle = new curvenodes(this);
    connect(handle, &curvenodes::mousehasmoved, this, &linecurvepathitem::nodemoveevent);
    connect(handle, &curvenodes::mousereleased, this, &linecurvepathitem::placereleaseevent);
    handle->settype(type);
    handle->setpathpointnumber(number);
    handle->setZValue(500);
    handle->setVisible(true);
    return handle;
}

// One handle per path element: anchors (move-to, line-to and the end of a
// cubic) and the two control points of each cubic, which are joined to
// their anchors by dotted control lines.
void linecurvepathitem::createnoderects()
{
    removeallnodes(scene());
    deletealllines(scene());
    ClearNodeList();
    ClearLineList();
    if (!scene() || !(isLine() || isPolyLine() || isCurve() || isArc()))
        return;

    const QPainterPath scenePath = mapToScene(path());
    int dataAfterCurve = 0;
    for (int i = 0; i < scenePath.elementCount(); ++i) {
        const QPainterPath::Element e = scenePath.elementAt(i);
        curvenodes::nodetypes type = curvenodes::EndNode;
        bool lineFromPrevious = false;
        if (e.isCurveTo()) {
            type = curvenodes::ControlNode;
            lineFromPrevious = true;
            dataAfterCurve = 0;
        } else if (e.type == QPainterPath::CurveToDataElement) {
            ++dataAfterCurve;
            if (dataAfterCurve == 1) {
                type = curvenodes::ControlNode;
            } else {
                lineFromPrevious = dataAfterCurve == 2;
            }
        }

        curvenodes* handle = makeHandle(type, i);
        connect(handle, &curvenodes::mousedoubleclicked, this, &linecurvepathitem::onnodedoubleclick);
        handle->setpathpoint(QPointF(e));
        if (lineFromPrevious && i > 0) {
            auto* line = new QGraphicsLineItem(QLineF(QPointF(scenePath.elementAt(i - 1)), QPointF(e)));
            QPen pen(QBrush(Qt::blue, Qt::SolidPattern), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
            line->setPen(pen);
            addcontrolline(line, i - 1, i);
        }
        AddNode(handle);
        scene()->addItem(handle);
    }
}

void linecurvepathitem::createplaceholders()
{
    removeplaceholders(scene());
    ClearPlacePoints();
    if (!scene())
        return;
    const QRectF corners = mapToScene(boundingRect().adjusted(4, 4, -4, -4)).boundingRect();
    for (int k = curvenodes::TopLeft; k <= curvenodes::BottomLeft; ++k) {
        curvenodes* holder = makeHandle(curvenodes::PlaceHolderNode, k);
        holder->setplacehodertype(k, corners);
        AddPlacePointNode(holder);
        scene()->addItem(holder);
    }
}

// Handles are always taken off before new ones are made, so no path through
// here can leave an old handle on the scene; a block on no scene shows none.
void linecurvepathitem::NodesVisibility(bool value)
{
    removeallnodes(scene());
    removeplaceholders(scene());
    deletealllines(scene());
    isNodesVisible = value && scene();
    if (!isNodesVisible)
        return;
    createnoderects();
    if (!isLine())
        createplaceholders();
    addalllines(scene());
}

QVariant linecurvepathitem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange)
        NodesVisibility(value.toBool());
    // Handles live on the block's scene, not below the block: a block taken
    // off its scene takes its handles off too.
    if (change == ItemSceneChange && isNodesVisible)
        NodesVisibility(false);
    return basegraphicentity::itemChange(change, value);
}

// Node handles report the step since their last position; place-holders
// report where the pointer is now.
void linecurvepathitem::nodemoveevent(double x, double y, int elementnumber, bool placeholder, bool mymodifier)
{
    if (isLocked() || isPoint() || !isFinite(x, y))
        return;
    if (placeholder)
        resizeByCorner(x, y, elementnumber, mymodifier);
    else
        moveNode(x, y, elementnumber);
}

// Only the dragged element moves: an anchor leaves the control points of
// its cubics where they are.
void linecurvepathitem::moveNode(double dx, double dy, int elementnumber)
{
    QPainterPath moved = path();
    if (elementnumber < 0 || elementnumber >= moved.elementCount())
        return;
    const QPainterPath::Element e = moved.elementAt(elementnumber);
    moved.setElementPositionAt(elementnumber, e.x + dx, e.y + dy);
    emit entitytransform(this, moved);
    QPainterPath scenePath = mapToScene(moved);
    moveline(&scenePath, elementnumber);
}

// One step of a corner drag. The factor of a side is 1 + D / side, or
// 1 + 2 D / side with Ctrl, where the block grows on both sides. The corner
// opposite the dragged one stays fixed. A side of zero keeps factor 1 and no
// factor takes a side below the minimum, so lines stay finite and a drag past
// the opposite corner neither collapses nor flips the block. With the aspect
// lock both sides take the factor of the side whose step was chosen.
void linecurvepathitem::resizeByCorner(double x, double y, int elementnumber, bool fromCentre)
{
    const int corner = PlaceHolderType(elementnumber);
    if (corner < curvenodes::TopLeft || corner > curvenodes::BottomLeft)
        return;
    isPlaceHolderDragging = true;
    if (isCurve() || isArc())
        deletealllines(scene());
    removeallnodes(scene());
    resetTransform();

    static const double signsX[4] = { 1, -1, -1, 1 };
    static const double signsY[4] = { 1, 1, -1, -1 };
    const double signX = signsX[corner];
    const double signY = signsY[corner];
    const QPointF last = PHlastsceneposition(elementnumber);
    const double dx = last.x() - x;
    const double dy = last.y() - y;

    const QRectF sizeRect = path().controlPointRect();
    const double width = sizeRect.width();
    const double height = sizeRect.height();
    const double reach = fromCentre ? 2.0 : 1.0;

    double factorX;
    double factorY;
    if (isAspectRatio()) {
        bool alongY = dx < dy;
        // A side that cannot scale cannot lead: the other side does.
        if (!((alongY ? height : width) > 0))
            alongY = !alongY;
        const double amount = alongY ? signY * dy : signX * dx;
        const double lowest = qMax(lowestFactor(width), lowestFactor(height));
        factorX = factorY = qMax(scaleFactor(amount, alongY ? height : width, reach), lowest);
    } else {
        factorX = qMax(scaleFactor(signX * dx, width, reach), lowestFactor(width));
        factorY = qMax(scaleFactor(signY * dy, height, reach), lowestFactor(height));
    }
    if (!isFinite(factorX, factorY))
        return;

    const QRectF bounds = path().boundingRect();
    QPointF fixed;
    switch (corner) {
    case curvenodes::TopLeft:
        fixed = bounds.bottomRight();
        break;
    case curvenodes::TopRight:
        fixed = bounds.bottomLeft();
        break;
    case curvenodes::BottomRight:
        fixed = bounds.topLeft();
        break;
    default:
        fixed = bounds.topRight();
        break;
    }
    QTransform t;
    t.translate(fixed.x(), fixed.y());
    t.scale(factorX, factorY);
    if (fromCentre) {
        // The fixed corner moves out by what each side grows on its own
        // side, half the growth of the side.
        const double growX = (factorX - 1.0) * width / 2.0;
        const double growY = (factorY - 1.0) * height / 2.0;
        t.translate(signX * growX - fixed.x(), signY * growY - fixed.y());
    } else {
        t.translate(-fixed.x(), -fixed.y());
    }
    emit entitytransform(this, t.map(path()));
    changephpositions(path());
}

void linecurvepathitem::placereleaseevent(double x, double y, int elementnumber, bool placeholder, bool mymodifier)
{
    if (!placeholder || isLocked() || isPoint()) {
        // A node's steps are all reported while it moves; its release only
        // ends the drag.
        emit entityreleased();
        return;
    }
    nodemoveevent(x, y, elementnumber, true, mymodifier);
    isPlaceHolderDragging = false;
    resetTransform();
    rebuildHandles();
    emit entityreleased();
}

void linecurvepathitem::onnodedoubleclick(int elementnumber)
{
    if (isLocked())
        return;
    const QPainterPath current = path();
    if (elementnumber < 0 || elementnumber >= current.elementCount())
        return;
    CommonFunctions geometry;
    const QPainterPath result = geometry.removepathelement(current, elementnumber);
    // The command makes the handles again for the nodes that are left.
    if (!result.isEmpty() && result.elementCount() < current.elementCount())
        emit entitytransform(this, result);
}

// A node goes on every segment passing within reach of the click. The path
// and the click are both taken in item coordinates, and a click that adds
// no node leaves nothing to undo.
void linecurvepathitem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isPlaced || isLocked())
        return;
    const QPainterPath current = path();
    CommonFunctions geometry;
    const QPainterPath result = geometry.insertpathelement(current, event->pos());
    if (!result.isEmpty() && result.elementCount() > current.elementCount())
        emit entitytransform(this, result);
}

void linecurvepathitem::ChangeAngle(double value)
{
    if (!std::isfinite(value))
        return;
    resetTransform();
    isPlaceHolderDragging = false;
    emit entityanglechange(this, value);
    rebuildHandles();
}

// The standard handlers are never called: the block moves only through the
// view's commands.
void linecurvepathitem::mousePressEvent(QGraphicsSceneMouseEvent* event) { pressBlock(event); }

void linecurvepathitem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QPointF step;
    if (!blockDragStep(event, step))
        return;
    reportBlockDrag(step, 11);
}

void linecurvepathitem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (releaseBlock(event))
        emit entityreleased();
}

void linecurvepathitem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    update();
    event->accept();
}

void linecurvepathitem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    update();
    event->accept();
}

void linecurvepathitem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) { event->accept(); }
