#ifndef STROKEIMAGECACHE_H
#define STROKEIMAGECACHE_H

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QTransform>

#include <functional>

// A long outline stroked once into an image in device pixels, drawn again
// as that image while the outline only moves by whole device pixels (a
// dragged block: every step is the same path translated). Anything else
// (another shape, zoom, pen, hints, or a move by part of a pixel) strokes
// it again, so the pixels are those of stroking in place.
class StrokeImageCache
{
public:
    // Images above this many pixels are not kept; the caller strokes.
    static constexpr qint64 MaximumPixels = 4 * 1024 * 1024;

    // Draws `path` as `stroke` would with the painter's pen, brush, hints,
    // world transform and clip. False when it drew nothing (a projective
    // transform, or an image too large): the caller strokes it itself.
    bool draw(QPainter* painter, const QPainterPath& path, const std::function<void(QPainter*)>& stroke);
    void clear();

private:
    bool stroke(QPainter* painter, const QPainterPath& path, const std::function<void(QPainter*)>& stroke);
    // The whole device pixels the path went by since it was stroked, if
    // it only went by whole pixels.
    bool movedByWholePixels(const QPainterPath& path, const QTransform& transform, QPoint* by) const;

    QImage image;
    QPainterPath source;
    QTransform sourceTransform;
    QPen pen;
    QBrush brush;
    QPainter::RenderHints hints;
    QPoint origin;
};

#endif
