#ifndef STROKEIMAGECACHE_H
#define STROKEIMAGECACHE_H

#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QTransform>

#include <functional>

// A paint engine that keeps what is drawn to draw it later elsewhere (the
// canvas's recorder, of type StrokeImageCache::RecorderEngineType). Drawing
// code handed to it runs then, on the painter that draws the recording,
// with the pen, brush, transform and clip the recording painter had when it
// was handed: costly work of building what to draw (cutting a long outline
// into pieces) is done there instead of on the painter's thread.
class DeferredDrawing
{
public:
    virtual ~DeferredDrawing() = default;
    // The painter's engine, when it keeps drawing code; else null.
    static DeferredDrawing* of(QPainter* painter);
    // Runs draw later on the replaying painter. draw may run on another
    // thread: it must hold only copies.
    void drawLater(QPainter* painter, std::function<void(QPainter*)> draw);

protected:
    virtual void keep(std::function<void(QPainter*)> draw) = 0;
};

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
    // The type of a paint engine that keeps the commands to draw them later
    // on another device (the canvas's recorder). Drawn through one, the
    // cache strokes nothing: the plain stroke is what is kept.
    static constexpr QPaintEngine::Type RecorderEngineType = QPaintEngine::Type(QPaintEngine::User + 1);

    // Draws `path` as `stroke` would with the painter's pen, brush, hints,
    // world transform and clip. False when it drew nothing (a projective
    // transform, an image too large, or a painter that records): the
    // caller strokes it itself.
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
