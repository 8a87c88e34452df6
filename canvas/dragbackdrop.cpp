#include "dragbackdrop.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Room around a block's rect for what its edit repaints beside it (scene
// units), the view's own margin (two pixels for antialiasing) and rounding.
constexpr double SceneMargin = 4;
constexpr int PixelMargin = 4;

// Whether two rects share a point, a rect of no width or height (a level
// line's) included, as the scene counts it.
bool touching(QRectF a, QRectF b)
{
    a = a.normalized();
    b = b.normalized();
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Each item's ancestors, the top-level one first.
using Chain = QVarLengthArray<const QGraphicsItem*, 8>;
Chain chainOf(const QGraphicsItem* item)
{
    Chain chain;
    for (const QGraphicsItem* i = item; i; i = i->parentItem())
        chain.append(i);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// 1 when item stands above the one whose chain is given on the scene, -1
// below, 0 when the two (or the ancestors through which they meet) stand
// level, where only the scene knows their order.
int stackedAbove(const QGraphicsItem* item, const Chain& chainB)
{
    const Chain chainA = chainOf(item);
    int k = 0;
    while (k < chainA.size() && k < chainB.size() && chainA.at(k) == chainB.at(k))
        ++k;
    // One is the other's ancestor: a child stands above its parent unless
    // it asks to stand behind it.
    if (k == chainA.size() || k == chainB.size()) {
        const bool aInner = k == chainB.size();
        const QGraphicsItem* child = aInner ? chainA.at(k) : chainB.at(k);
        const bool behind = child->flags() & QGraphicsItem::ItemStacksBehindParent;
        return (aInner != behind) ? 1 : -1;
    }
    const QGraphicsItem* x = chainA.at(k);
    const QGraphicsItem* y = chainB.at(k);
    const bool xBehind = x->flags() & QGraphicsItem::ItemStacksBehindParent;
    const bool yBehind = y->flags() & QGraphicsItem::ItemStacksBehindParent;
    if (xBehind != yBehind)
        return xBehind ? -1 : 1;
    if (x->zValue() != y->zValue())
        return x->zValue() > y->zValue() ? 1 : -1;
    return 0;
}

// Asks the scene's index for what stands over a block: the index's
// candidates in the block's rect are mostly blocks below it (all of them
// when it is on top), and the scene would test each one's outline against
// the block's before the stacking could throw it away. This stand-in for
// the block, never on the scene, throws away what stands below first, at
// the cost of comparing two ancestors' places, and keeps the block itself,
// what stands above it or level with it and touches it: the scene gives
// them in its own order, top first, so what comes before the block stands
// above it.
class BlockTop : public QGraphicsItem
{
public:
    explicit BlockTop(const QGraphicsItem* block)
        : block(block)
        , chain(chainOf(block))
        , rect(block->sceneBoundingRect())
    {
    }
    QList<QGraphicsItem*> items(const QGraphicsScene& scene) const
    {
        return scene.collidingItems(this, Qt::IntersectsItemBoundingRect);
    }
    QRectF boundingRect() const override { return rect; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    bool collidesWithItem(const QGraphicsItem* other, Qt::ItemSelectionMode) const override
    {
        if (other == block)
            return true;
        return stackedAbove(other, chain) >= 0 && touching(other->sceneBoundingRect(), rect);
    }

private:
    const QGraphicsItem* block;
    const Chain chain;
    const QRectF rect;
};
}

QRect dragbackdrop::pixels(const QGraphicsView& view, const QRectF& sceneRect) const
{
    return view.mapFromScene(sceneRect.adjusted(-SceneMargin, -SceneMargin, SceneMargin, SceneMargin))
        .boundingRect()
        .adjusted(-PixelMargin, -PixelMargin, PixelMargin, PixelMargin);
}

void dragbackdrop::build(QGraphicsView& view, QGraphicsItem* block, const QRectF& before, const QImage& shown,
                         const QRegion& stale)
{
    clear();
    QWidget* viewport = view.viewport();
    const qreal ratio = viewport->devicePixelRatioF();
    const QRect now = pixels(view, block->sceneBoundingRect());
    const QRect start = before.isEmpty() ? now : pixels(view, before);
    const bool reuse = !shown.isNull() && shown.size() == viewport->size() * ratio;
    QImage drawn = reuse ? shown.copy() : QImage(viewport->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    // The view's own paint, with the block left out: a fully transparent
    // item is skipped, and stays the mouse grabber.
    const qreal opacity = block->opacity();
    block->setOpacity(0);
    if (reuse) {
        const QRegion again = (QRegion(start) | now | stale) & QRect(QPoint(), viewport->size());
        if (!again.isEmpty())
            viewport->render(&drawn, again.boundingRect().topLeft(), again,
                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
    } else {
        viewport->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    block->setOpacity(opacity);
    image = drawn;
    owner = block;
    transform = view.viewportTransform();
    lastPixels = now;
    startPixels = start;
}

bool dragbackdrop::paint(QGraphicsView& view, QGraphicsItem* block, const QRegion& region)
{
    QWidget* viewport = view.viewport();
    const qreal ratio = viewport->devicePixelRatioF();
    if (!holds(block) || view.viewportTransform() != transform || image.size() != viewport->size() * ratio)
        return false;
    const QRect now = pixels(view, block->sceneBoundingRect());
    if (!(region - (QRegion(startPixels) | lastPixels | now)).isEmpty())
        return false;
    lastPixels = now;

    QPainter painter(viewport);
    for (const QRect& rect : region) {
        const QRect source(rect.topLeft() * ratio, rect.size() * ratio);
        painter.drawImage(rect, image, source);
    }
    // The block and everything stacked above it that it touches (items it
    // does not touch are right in the image), in the scene's own order.
    const QTransform toViewport = view.viewportTransform();
    QList<QGraphicsItem*> found { block };
    const QList<QGraphicsItem*> over = BlockTop(block).items(*view.scene());
    for (int i = over.indexOf(block) - 1; i >= 0; --i)
        found.append(over.at(i));
    for (QGraphicsItem* item : qAsConst(found)) {
        const qreal opacity = item->effectiveOpacity();
        if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents) || opacity <= 0)
            continue;
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_None;
        if (item->isSelected())
            option.state |= QStyle::State_Selected;
        if (item->isEnabled())
            option.state |= QStyle::State_Enabled;
        if (item->hasFocus())
            option.state |= QStyle::State_HasFocus;
        if (item->isUnderMouse())
            option.state |= QStyle::State_MouseOver;
        option.rect = item->boundingRect().toAlignedRect();
        option.exposedRect = item->boundingRect();
        option.palette = view.palette();
        painter.save();
        painter.setOpacity(opacity);
        painter.setWorldTransform(item->deviceTransform(toViewport));
        item->paint(&painter, &option, viewport);
        painter.restore();
    }
    return true;
}

void dragbackdrop::clear()
{
    image = QImage();
    owner = nullptr;
}
