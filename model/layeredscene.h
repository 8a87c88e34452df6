#ifndef LAYEREDSCENE_H
#define LAYEREDSCENE_H

#include <QGraphicsScene>
#include <QMap>
#include <QPointer>

class BlockLayer;
class QGraphicsItem;

// A scene that keeps its blocks below a few invisible layer items instead of
// at its top level. Whenever any item changes, a scene visits every one of
// its top-level items to find the changed ones; with a block per top-level
// item, every drag step of one block in a design of thousands grew with the
// design. Here a layer holds the blocks whose z-values (their place in the
// marking order) lie in one band of BandWidth: (-BandWidth, 0], (0,
// BandWidth], (BandWidth, 2 BandWidth], ..., and stands at its band's top
// value. Every item that is not a block (handles, control lines) stands at
// a multiple of BandWidth, so it is above or below a whole band as it is
// above or below each of its blocks, and the blocks' stacking on screen is
// that of their own z-values. (Where a block stands exactly at its band's
// top, on a level with such an item, the older of the item and the block's
// layer goes below, where a plain scene would compare the block's own age.)
//
// A block is placed when it comes onto the scene and when its z-value
// changes (the block's itemChange asks for it); taken off the scene, it
// leaves its layer. Layers stay while the scene has them, empty or not;
// clear() takes them with everything else.
class LayeredScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // Narrow bands: a change visits the layers and the changed block's
    // band, and a repaint looks over the bands of the blocks it touches,
    // whose blocks need not lie near each other in a design's marking order.
    static constexpr double BandWidth = 10;

    explicit LayeredScene(QObject* parent = nullptr);
    ~LayeredScene() override;

    // Puts a block of this scene below the layer of its z-value. A block
    // on another scene, or below an item that is not a layer, is left alone.
    void placeBlock(QGraphicsItem* block);
    // Whether the item is one of this scene's layers.
    bool isLayer(const QGraphicsItem* item) const;

    // Fits the depth of the scene's tree index to its blocks. The index
    // cuts the scene into 2^depth cells and files each item in every cell
    // it overlaps; by itself it takes the depth from the item count alone,
    // about a cell per item, so where blocks are large beside the scene
    // each one is filed in hundreds of cells (10,000 texts of a dense
    // design: 2.4 million entries, built in the first paint and walked by
    // every repaint). Here the median block covers about CellsPerBlock
    // cells, and a cell is never smaller than the count alone would make
    // it. Fewer, larger cells cost a look-up more items per cell: a drag
    // step among small blocks asks the index at every step. Called once a
    // design's blocks are on the scene; the depth holds until the next.
    void fitIndexToBlocks();
    static constexpr double CellsPerBlock = 16;

private:
    QMap<qint64, QPointer<BlockLayer>> layers;
};

#endif
