#include "layeredscene.h"

#include <QGraphicsObject>

#include <cmath>

// An invisible item that only holds blocks; its own bounds are empty.
class BlockLayer : public QGraphicsObject
{
public:
    BlockLayer() { setFlag(ItemHasNoContents); }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

namespace {

// The band of a z-value: z in ((band - 1) * width, band * width]. Values
// beyond any design's block count (or not numbers) share the outermost bands.
qint64 bandOf(double z)
{
    constexpr double Outermost = 1e12;
    if (!(z > -Outermost))
        z = -Outermost;
    if (z > Outermost)
        z = Outermost;
    return qint64(std::ceil(z / LayeredScene::BandWidth));
}

}

LayeredScene::LayeredScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

LayeredScene::~LayeredScene() = default;

bool LayeredScene::isLayer(const QGraphicsItem* item) const
{
    const auto* layer = dynamic_cast<const BlockLayer*>(item);
    return layer && layer->scene() == this;
}

void LayeredScene::placeBlock(QGraphicsItem* block)
{
    if (!block || block->scene() != this || isLayer(block))
        return;
    QGraphicsItem* parent = block->parentItem();
    if (parent && !isLayer(parent))
        return;
    const qint64 band = bandOf(block->zValue());
    QPointer<BlockLayer>& layer = layers[band];
    // A layer that clear() took is made again.
    if (!layer) {
        layer = new BlockLayer;
        layer->setZValue(double(band) * BandWidth);
        addItem(layer);
    }
    if (parent != layer)
        block->setParentItem(layer);
}
