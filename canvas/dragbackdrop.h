#ifndef DRAGBACKDROP_H
#define DRAGBACKDROP_H

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTransform>

class QGraphicsItem;
class QGraphicsView;

// While one block is dragged, everything else on the view stands still: the
// view is drawn once without the block into an image, and every drag step
// repaints its few pixels from that image and draws only the block and
// what stands above it there. Without it a step redrew every block around
// the dragged one, so a step in a dense design cost many times one in a
// sparse design.
//
// The image stays good while the view shows the same part of the scene at
// the same zoom and nothing but the dragged block asks for a repaint: a
// paint of pixels the block has not been on, or a scroll, zoom or resize,
// drops it, and that paint is made the ordinary way.
class dragbackdrop
{
public:
    // Draws the view, without block, into the image (the block's own
    // pixels are left to the steps); before is where the block stood in the
    // scene when the view last painted it. Called outside a paint. Given
    // the image the view shows (at its zoom, scroll and size of now) and
    // the region painted over it since, only the block's place and that
    // region are painted again over a copy of it.
    void build(QGraphicsView& view, QGraphicsItem* block, const QRectF& before, const QImage& shown = QImage(),
               const QRegion& stale = QRegion());
    // Paints region of the view's viewport from the image and draws the
    // block and the items above it there. False when the image does not
    // fit (nothing painted; the caller paints as usual).
    bool paint(QGraphicsView& view, QGraphicsItem* block, const QRegion& region);
    void clear();
    bool holds(const QGraphicsItem* block) const { return owner == block && !image.isNull(); }

private:
    QRect pixels(const QGraphicsView& view, const QRectF& sceneRect) const;

    QImage image;
    const QGraphicsItem* owner = nullptr;
    QTransform transform;
    // Where the block was on screen when the image was made and at the
    // last step: the pixels a step may repaint.
    QRect startPixels;
    QRect lastPixels;
};

#endif
