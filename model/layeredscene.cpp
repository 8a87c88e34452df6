#include "layeredscene.h"

#include <QGraphicsObject>

#include <algorithm>
#include <cmath>
#include <vector>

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

void LayeredScene::fitIndexToBlocks()
{
    if (itemIndexMethod() != BspTreeIndex)
        return;
    std::vector<double> areas;
    for (const QPointer<BlockLayer>& layer : qAsConst(layers)) {
        if (!layer)
            continue;
        for (const QGraphicsItem* block : layer->childItems()) {
            const QRectF bounds = block->sceneBoundingRect();
            const double area = bounds.width() * bounds.height();
            // A block of no finite size (an outline read from coordinates
            // out of range) says nothing of the cells.
            if (std::isfinite(area) && area >= 0)
                areas.push_back(area);
        }
    }
    // The depth the index would take by itself, and its least.
    constexpr int LeastDepth = 5;
    const int byCount = areas.empty() ? LeastDepth : qMax(LeastDepth, int(std::ceil(std::log2(double(areas.size())))));
    const QRectF whole = sceneRect();
    int depth = byCount;
    if (!areas.empty() && !whole.isEmpty()) {
        auto middle = areas.begin() + std::ptrdiff_t(areas.size() / 2);
        std::nth_element(areas.begin(), middle, areas.end());
        if (*middle > 0) {
            const double cells = CellsPerBlock * whole.width() * whole.height() / *middle;
            const double counted = qBound(2.0, cells, double(1 << 30));
            depth = qBound(1, int(std::floor(std::log2(counted))), byCount);
        }
    }
    if (bspTreeDepth() != depth)
        setBspTreeDepth(depth);
}
