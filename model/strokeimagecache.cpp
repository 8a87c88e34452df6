/*
 * Strokes an outline into an image and reuses that image while the outline moves by whole device
 * pixels; it also hands drawing code to engines that record. StrokeImageCache::draw compares the
 * painter's state and the path with what the last stroke stored, strokes again on a difference,
 * then places the image. Shifts are measured from that last stroke, not from the previous draw, so
 * rounding doesn't add up over a long drag.
 */
#include "strokeimagecache.h"

#include <QRect>
#include <QRectF>

#include <cmath>

namespace {

// Far below what antialiasing can show.
constexpr double PixelTolerance = 1e-3;

// Leaves out the translation, which movedByWholePixels counts as part of the shift.
bool sameLinearPart(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

bool nearWhole(double value) { return std::abs(value - std::round(value)) < PixelTolerance; }

}

DeferredDrawing* DeferredDrawing::of(QPainter* painter)
{
    QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    if (!engine || engine->type() != StrokeImageCache::RecorderEngineType)
        return nullptr;
    // The type is only a number in the user range; the cast confirms that the engine has this
    // interface and gives null otherwise.
    return dynamic_cast<DeferredDrawing*>(engine);
}

void DeferredDrawing::drawLater(QPainter* painter, std::function<void(QPainter*)> draw)
{
    // The painter hands its state to its engine only when it next draws:
    // the code runs under the state of now.
    painter->paintEngine()->syncState();
    keep(std::move(draw));
}

void StrokeImageCache::clear()
{
    // A null image marks the cache as empty, so the pen, origin and other fields may keep old
    // values.
    image = QImage();
    source = QPainterPath();
}

bool StrokeImageCache::movedByWholePixels(const QPainterPath& path, const QTransform& transform, QPoint* by) const
{
    const int count = path.elementCount();
    if (image.isNull() || count == 0 || count != source.elementCount() || !sameLinearPart(transform, sourceTransform))
        return false;
    // The same elements, each gone by the same step in the path's own
    // units; with the same scale and turn that is one device step.
    const QPointF step = QPointF(path.elementAt(0)) - QPointF(source.elementAt(0));
    const double scale = std::sqrt(std::abs(transform.determinant()));
    // Converts the device tolerance to path units: at scale 4 it is 0.001 / 4 = 0.00025. A scale
    // of 0 demands exact equality.
    const double tolerance = scale > 0 ? PixelTolerance / scale : 0;
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element now = path.elementAt(i);
        const QPainterPath::Element then = source.elementAt(i);
        // The negated <= makes NaN coordinates count as a mismatch.
        if (now.type != then.type || !(std::abs(now.x - then.x - step.x()) <= tolerance)
            || !(std::abs(now.y - then.y - step.y()) <= tolerance))
            return false;
    }
    // Takes in both the path's step and a changed translation: at scale 4, a step of 2 units and a
    // view shift of -3 pixels give 8 - 3 = 5.
    const QPointF shift = transform.map(QPointF(path.elementAt(0))) - sourceTransform.map(QPointF(source.elementAt(0)));
    if (!nearWhole(shift.x()) || !nearWhole(shift.y()))
        return false;
    *by = QPoint(int(std::round(shift.x())), int(std::round(shift.y())));
    return true;
}

bool StrokeImageCache::stroke(QPainter* painter, const QPainterPath& path,
                              const std::function<void(QPainter*)>& strokePath)
{
    // Cleared first, so an early return leaves no old image to match later.
    clear();
    const QTransform transform = painter->worldTransform();
    const double reach = painter->pen().widthF() + 2;
    const QRectF device = transform.map(path).controlPointRect().adjusted(-reach, -reach, reach, reach);
    // The negation refuses NaN sizes too, and the area is computed in double to avoid integer
    // overflow. An area of 2048 by 2048 still passes.
    if (!(device.width() > 0 && device.height() > 0)
        || double(device.width()) * double(device.height()) > double(MaximumPixels))
        return false;
    const QRect pixels = device.toAlignedRect();
    image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    image.fill(Qt::transparent);
    {
        QPainter onImage(&image);
        onImage.setRenderHints(painter->renderHints());
        onImage.setPen(painter->pen());
        onImage.setBrush(painter->brush());
        // The world transform applies first, then the shift: with pixels.left() at 100, device x
        // 130 lands at image x 30.
        onImage.setWorldTransform(transform * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        strokePath(&onImage);
    }
    source = path;
    sourceTransform = transform;
    pen = painter->pen();
    brush = painter->brush();
    hints = painter->renderHints();
    origin = pixels.topLeft();
    return true;
}

bool StrokeImageCache::draw(QPainter* painter, const QPainterPath& path,
                            const std::function<void(QPainter*)>& strokePath)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (engine && engine->type() == RecorderEngineType)
        return false;
    const QTransform transform = painter->worldTransform();
    if (!transform.isAffine())
        return false;
    QPoint by;
    const bool kept = pen == painter->pen() && brush == painter->brush() && hints == painter->renderHints()
        && movedByWholePixels(path, transform, &by);
    if (!kept) {
        if (!stroke(painter, path, strokePath))
            return false;
        by = QPoint();
    }
    // The clip stays where it was set, in device pixels.
    painter->save();
    // The image is already in device pixels; without this reset it would be transformed a second
    // time.
    painter->setWorldTransform(QTransform());
    painter->drawImage(origin + by, image);
    painter->restore();
    return true;
}
