// How a text block looks and behaves on the canvas: drawing, handles, the
// stretch, slide and centre drags, rotation and the block drag. Every change
// leaves as a signal; the view applies it through its undo stack.
#include "textpathitem.h"

#include <QBrush>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <cmath>

#include "circlegeometry.h"
#include "commonfunctions.h"
#include "globals.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "standardblock.h"

namespace {

const QColor selectedColour(4, 117, 55);

bool isFinite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The lowest factor that keeps a side of this size at or above the minimum;
// a side already below it may not shrink further, but is not grown either.
// A side of zero stays zero whatever the factor, so it sets no bound.
double lowestFactor(double side) { return side > 0 ? qMin(1.0, textpathitem::MinimumStretchSize / side) : 0.0; }

}

QRectF textpathitem::boundingRect() const { return path().boundingRect().adjusted(-8, -8, 8, 8); }

QRectF textpathitem::frameRect() const { return path().boundingRect().adjusted(-4, -4, 4, 4); }

void textpathitem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    if (option && !option->exposedRect.isEmpty())
        painter->setClipRect(option->exposedRect);

    const bool selected = isSelected();
    const QColor colour = selected ? selectedColour : (isMarkEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    QPen pen(colour, 5, Qt::SolidLine);
    const bool dotMachine = gMachine && gMachine->MachineType() == machinetype::DotDisplayMachine;

    if (!isDotMarking() && !dotMachine) {
        painter->setPen(pen);
        // Only a fill depends on the fill rule: an outline stroked alone is
        // drawn as it is kept, without a copy of it at every paint.
        if (painter->brush().style() == Qt::NoBrush) {
            painter->drawPath(path());
        } else {
            QPainterPath outline = path();
            outline.setFillRule(Qt::WindingFill);
            painter->drawPath(outline);
        }
    } else {
        pen.setCosmetic(true);
        pen.setWidth(0);
        const QBrush savedBrush = painter->brush();
        if (!selected)
            painter->setBrush(QBrush(isMarkEnabled() ? Qt::black : Qt::gray, Qt::SolidPattern));
        painter->setPen(pen);
        painter->drawPath(dotsOfPath(barcodeIncrement, isDotMarking()));
        painter->setBrush(savedBrush);
    }

    if (!selected || isPlaceHolderDragging)
        return;
    QPen dashed(Qt::gray, 0, Qt::DashLine);
    dashed.setCosmetic(true);
    painter->setPen(dashed);
    painter->setBrush(Qt::NoBrush);
    const QRectF frame = barcodeFont
        ? boundingRect().adjusted(barcodeIncrement, barcodeIncrement, -barcodeIncrement, -barcodeIncrement)
        : frameRect();
    painter->drawRect(frame);
    if ((textOnCurve || circularText) && gBlockPref && gBlockPref->showbase)
        painter->drawPath(baseCurve);
}

QVariant textpathitem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange)
        NodesVisibility(value.toBool());
    // Handles live on the block's scene, not below the block: a block taken
    // off its scene takes its handles off too.
    if (change == ItemSceneChange && isNodesVisible)
        NodesVisibility(false);
    return basegraphicentity::itemChange(change, value);
}

// Handles are always taken off before new ones are made, so no path through
// here can leave an old handle on the scene.
void textpathitem::NodesVisibility(bool value)
{
    qDebug().nospace().noquote() << "Nodes = " << (value ? "true" : "false");
    removeallnodes(scene());
    removeplaceholders(scene());
    isNodesVisible = value && scene();
    if (!isNodesVisible)
        return;
    createnodepoint();
    createplaceholders();
}

curvenodes* textpathitem::makeHandle(curvenodes::nodetypes type, int number)
{
    auto* handle = new curvenodes(this);
    handle->settype(type);
    handle->setpathpointnumber(number);
    connect(handle, &curvenodes::mousehasmoved, this, &textpathitem::nodemoveevent);
    connect(handle, &curvenodes::mousereleased, this, &textpathitem::placereleaseevent);
    handle->setVisible(true);
    return handle;
}

void textpathitem::createnodepoint()
{
    removeallnodes(scene());
    if (!scene())
        return;
    curvenodes* insertion = makeHandle(curvenodes::InsertionNode, 0);
    insertion->setpathpoint(mapToScene(InsertionPoint()));
    insertion->setZValue(600);
    AddNode(insertion);
    scene()->addItem(insertion);
    if (!circularText)
        return;
    curvenodes* centre = makeHandle(curvenodes::CentreNode, 1);
    centre->setpathpoint(mapToScene(CircleCenter()));
    centre->setZValue(600);
    AddNode(centre);
    scene()->addItem(centre);
}

void textpathitem::createplaceholders()
{
    removeplaceholders(scene());
    if (!scene())
        return;
    const QRectF corners = mapToScene(frameRect()).boundingRect();
    for (int k = curvenodes::TopLeft; k <= curvenodes::BottomLeft; ++k) {
        curvenodes* holder = makeHandle(curvenodes::PlaceHolderNode, k);
        holder->setplacehodertype(k, corners);
        AddPlacePointNode(holder);
        scene()->addItem(holder);
    }
}

// Factors are 1 + D / side (1 + 2 D / side from the centre). A side of zero
// (texts such as "-" or ".") keeps factor 1, and no factor takes a side below
// the minimum, so a drag past the opposite corner neither collapses nor
// flips the text. With the aspect lock both sides take the factor of the
// side whose delta was chosen, so the text keeps its proportions.
QTransform textpathitem::stretchTransform(int corner, double dx, double dy, bool fromCentre)
{
    double signX = 0;
    double signY = 0;
    switch (corner) {
    case curvenodes::TopLeft:
        signX = 1;
        signY = 1;
        break;
    case curvenodes::TopRight:
        signX = -1;
        signY = 1;
        break;
    case curvenodes::BottomRight:
        signX = -1;
        signY = -1;
        break;
    case curvenodes::BottomLeft:
        signX = 1;
        signY = -1;
        break;
    default:
        break;
    }

    const QRectF sizeRect = path().controlPointRect();
    const double width = sizeRect.width();
    const double height = sizeRect.height();
    const double reach = fromCentre ? 2.0 : 1.0;
    auto factor = [reach](double delta, double side) { return side > 0 ? 1.0 + reach * delta / side : 1.0; };

    double scaleX;
    double scaleY;
    if (isAspectRatio()) {
        const bool alongX = dx >= dy;
        const double delta = alongX ? dx * signX : dy * signY;
        const double lowest = qMax(lowestFactor(width), lowestFactor(height));
        scaleX = scaleY = qMax(factor(delta, alongX ? width : height), lowest);
    } else {
        scaleX = qMax(factor(dx * signX, width), lowestFactor(width));
        scaleY = qMax(factor(dy * signY, height), lowestFactor(height));
    }

    const QRectF bounds = path().boundingRect();
    QPointF anchor = bounds.center();
    if (!fromCentre) {
        switch (corner) {
        case curvenodes::TopLeft:
            anchor = bounds.bottomRight();
            break;
        case curvenodes::TopRight:
            anchor = bounds.bottomLeft();
            break;
        case curvenodes::BottomRight:
            anchor = bounds.topLeft();
            break;
        case curvenodes::BottomLeft:
            anchor = bounds.topRight();
            break;
        default:
            break;
        }
    }
    QTransform stretch = transform();
    stretch.translate(anchor.x(), anchor.y());
    stretch.scale(scaleX, scaleY);
    stretch.translate(-anchor.x(), -anchor.y());
    return stretch;
}

// For the text's handles dx and dy carry the pointer's scene position.
void textpathitem::nodemoveevent(double dx, double dy, int elementnumber, bool placeholder, bool mymodifier)
{
    if (isLocked() || !isFinite(dx, dy))
        return;
    if (placeholder) {
        if (!gSoftDefaults || !gSoftDefaults->textstretch || circularText || textOnCurve)
            return;
        const int corner = PlaceHolderType(elementnumber);
        if (corner < 0)
            return;
        const QPointF last = PHlastsceneposition(elementnumber);
        isPlaceHolderDragging = true;
        removeallnodes(scene());
        resetTransform();
        emit entitytransform(this, stretchTransform(corner, last.x() - dx, last.y() - dy, mymodifier));
        changephpositions(path());
        return;
    }
    if (!isPlaced || !circularText)
        return;
    switch (GetNodeType(elementnumber)) {
    case curvenodes::InsertionNode:
        slideInsertionHandle(dx, dy);
        break;
    case curvenodes::CentreNode:
        dragCentreHandle(dx, dy);
        break;
    default:
        break;
    }
}

void textpathitem::slideInsertionHandle(double x, double y)
{
    if (baseCurve.isEmpty())
        return;
    removeplaceholders(scene());
    isMoved = true;
    CommonFunctions geometry;
    qreal percent = 0;
    geometry.distancepointcurve(mapFromScene(QPointF(x, y)), baseCurve, &percent);
    percent = qBound<qreal>(0, percent, 1);
    if (curvenodes* handle = GetNode(0))
        handle->setpathpoint(mapToScene(baseCurve.pointAtPercent(percent)));
    emit entitymoveoncurve(this, percent);
}

// The centre moves on a guide circle about the insertion point whose radius
// is the text circle's (diameter in millimetres, 10 canvas units each).
void textpathitem::dragCentreHandle(double x, double y)
{
    const double radius = circlegeometry::RadiusPerDiameter * circleDiameter;
    if (!(radius > 0) || !std::isfinite(radius))
        return;
    removeplaceholders(scene());
    isMoved = true;
    const QPainterPath guide = circlegeometry::basecircle(InsertionPoint(), radius);
    CommonFunctions geometry;
    qreal percent = 0;
    geometry.distancepointcurve(mapFromScene(QPointF(x, y)), guide, &percent);
    percent = qBound<qreal>(0, percent, 1);
    const QPointF centre = mapToScene(guide.pointAtPercent(percent));
    if (curvenodes* handle = GetNode(1))
        handle->setpathpoint(centre);
    emit entitychangecenter(this, centre);
}

void textpathitem::placereleaseevent(double dx, double dy, int elementnumber, bool placeholder, bool mymodifier)
{
    qDebug() << "Place Release event";
    // A corner's release is its last step; a slide or a centre drag has
    // reported every step while it moved. Either way the handles the drag
    // took off come back, and the release ends the gesture.
    if (placeholder && gSoftDefaults && gSoftDefaults->textstretch && !isLocked())
        nodemoveevent(dx, dy, elementnumber, placeholder, mymodifier);
    isPlaceHolderDragging = false;
    NodesVisibility(false);
    NodesVisibility(isSelected());
    emit entityreleased();
}

// The text panel's angle box gives degrees. Text on a curve is turned by
// sliding it along the curve, whose position is a fraction of the curve, so
// a full turn is the whole curve.
void textpathitem::ChangeAngle(double value)
{
    if (isLocked() || !std::isfinite(value))
        return;
    resetTransform();
    isPlaceHolderDragging = false;
    if (textOnCurve) {
        double turn = std::fmod(value, 360.0) / 360.0;
        if (turn < 0)
            turn += 1.0;
        emit entitymoveoncurve(this, turn >= 1.0 ? 0.0 : turn);
    } else {
        emit entityanglechange(this, value);
    }
    NodesVisibility(false);
    NodesVisibility(isSelected());
}

// The standard handler is never called: the block moves only through the
// view's commands.
void textpathitem::mousePressEvent(QGraphicsSceneMouseEvent* event) { pressBlock(event); }

void textpathitem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QPointF step;
    if (!blockDragStep(event, step))
        return;
    qDebug() << "Mouse Moved " << step.x() << step.y();
    reportBlockDrag(step, 6);
}

void textpathitem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (releaseBlock(event))
        emit entityreleased();
}

void textpathitem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    update();
}

void textpathitem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    update();
}
