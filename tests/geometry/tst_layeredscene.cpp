// The layered scene: blocks stand in layers by their z-value, and whatever
// comes onto the scene, leaves it or changes its z-value, the stacking is the
// one a plain scene gives the same items at its top level.
#include <QtTest>

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <cmath>

#include "layeredscene.h"
#include "linecurvepathitem.h"
#include "testsupport.h"

namespace {

const QPointF Spot(50, 50);

// What happens to the scene, in this order: blocks come on (one label per
// block, even ones with their z-value set before, odd ones after), then the
// other items (handles, control lines, markers, not blocks), then blocks
// take new z-values, then some blocks leave and come back.
struct Story
{
    QList<double> blockZ;
    QList<double> otherZ;
    QList<double> laterBlockZ;
    QList<int> offAndBackOn;
};

// Every item covers the spot and is labelled: "b3" is block 3, "o1" the
// second other item.
QStringList stackingAtSpot(QGraphicsScene& scene, const Story& story)
{
    QList<linecurvepathitem*> blocks;
    for (int i = 0; i < story.blockZ.size(); ++i) {
        auto* block = new linecurvepathitem;
        QPainterPath square;
        square.addRect(QRectF(0, 0, 100, 100));
        block->setPath(square);
        block->setData(0, QStringLiteral("b%1").arg(i));
        if (i % 2 == 0)
            block->setZValue(story.blockZ.at(i));
        scene.addItem(block);
        if (i % 2 == 1)
            block->setZValue(story.blockZ.at(i));
        blocks << block;
    }
    for (int i = 0; i < story.otherZ.size(); ++i) {
        auto* other = new QGraphicsRectItem(QRectF(Spot - QPointF(1, 1), QSizeF(2, 2)));
        other->setData(0, QStringLiteral("o%1").arg(i));
        other->setZValue(story.otherZ.at(i));
        scene.addItem(other);
    }
    for (int i = 0; i < story.laterBlockZ.size(); ++i)
        blocks.at(i)->setZValue(story.laterBlockZ.at(i));
    for (int i : story.offAndBackOn) {
        scene.removeItem(blocks.at(i));
        scene.addItem(blocks.at(i));
    }
    QStringList labels;
    for (QGraphicsItem* item : scene.items(Spot))
        labels << item->data(0).toString();
    return labels;
}

QList<double> count(int from, int to)
{
    QList<double> values;
    for (int z = from; z < to; ++z)
        values << z;
    return values;
}

}

Q_DECLARE_METATYPE(Story)

class tst_layeredscene : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::resetToDefaults(); }

    void stackingAsOnPlainScene_data();
    void stackingAsOnPlainScene();
    void fewItemsAtTopLevel();
    void clearTakesLayersToo();
    void indexFitsTheBlocks_data();
    void indexFitsTheBlocks();
};

void tst_layeredscene::stackingAsOnPlainScene_data()
{
    QTest::addColumn<Story>("story");
    // Handles stand at 500, text markers at 600, control lines at 0: each
    // band's top, where a tie goes to the later item.
    QTest::newRow("marking order around the handles")
        << Story { count(0, 12) + count(395, 405) + count(495, 506) + count(595, 606), { 0, 500, 600, 500 }, {}, {} };
    QTest::newRow("reversed after the handles came") << Story { count(490, 510),
                                                                { 500, 0 },
                                                                [] {
                                                                    QList<double> reversed = count(490, 510);
                                                                    std::reverse(reversed.begin(), reversed.end());
                                                                    return reversed;
                                                                }(),
                                                                {} };
    QTest::newRow("a block moved across bands")
        << Story { count(95, 105), { 100 }, { 104, 96, 97, 98, 99, 100, 101, 102, 103, 95 }, {} };
    // (A block exactly at a band's top that comes back after the handles
    // did ties with them: it goes below, as its layer is the older item.)
    QTest::newRow("blocks off the scene and back") << Story { count(97, 104), { 100, 0 }, {}, { 2, 0, 6 } };
    QTest::newRow("blocks not yet in the order, and odd values")
        << Story { { 0, 0, 0, -1, -100, -100.5, 0.5, 99.5, 1e15, -1e15, qInf() }, { 0, -100, 500 }, {}, {} };
}

void tst_layeredscene::stackingAsOnPlainScene()
{
    QFETCH(Story, story);
    QGraphicsScene plain;
    LayeredScene layered;
    const QStringList expected = stackingAtSpot(plain, story);
    QCOMPARE(expected.size(), story.blockZ.size() + story.otherZ.size());
    QCOMPARE(stackingAtSpot(layered, story), expected);
}

// A thousand blocks in marking order stand in a few layers: a change of one
// block is found without visiting the others.
void tst_layeredscene::fewItemsAtTopLevel()
{
    LayeredScene scene;
    const Story story { count(0, 1000), { 500 }, {}, {} };
    const QStringList stacking = stackingAtSpot(scene, story);
    QCOMPARE(stacking.size(), 1001);
    int topLevel = 0;
    for (QGraphicsItem* item : scene.items())
        topLevel += item->parentItem() ? 0 : 1;
    QVERIFY2(topLevel <= 1 + 1000 / LayeredScene::BandWidth + 1, qPrintable(QString::number(topLevel)));
}

// clear() deletes the layers with the blocks; blocks coming on afterwards
// get new ones.
void tst_layeredscene::clearTakesLayersToo()
{
    LayeredScene scene;
    const Story story { count(0, 250), {}, {}, {} };
    stackingAtSpot(scene, story);
    scene.clear();
    QVERIFY(scene.items().isEmpty());
    QGraphicsScene plain;
    QCOMPARE(stackingAtSpot(scene, story), stackingAtSpot(plain, story));
}

void tst_layeredscene::indexFitsTheBlocks_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<double>("side");
    // Texts of a dense design: each covers a fiftieth of the scene, and
    // every spot lies under dozens of them.
    QTest::newRow("large blocks") << 3000 << 1400.0;
    // Small marks scattered wide: a cell per block, as the index would have.
    QTest::newRow("small blocks") << 3000 << 2.0;
    QTest::newRow("one block as large as the scene") << 1 << 10000.0;
    QTest::newRow("no blocks") << 0 << 0.0;
    // Outlines read from absurd coordinates: no size to go by.
    QTest::newRow("blocks beyond any size") << 200 << 1e300;
}

// After fitting, a block is filed in a few dozen of the index's cells at
// most, never in hundreds, and no cell is smaller than the block count alone would make
// it; the index still finds exactly the blocks under any rectangle.
void tst_layeredscene::indexFitsTheBlocks()
{
    QFETCH(int, blocks);
    QFETCH(double, side);
    LayeredScene scene;
    const QRectF whole(0, 0, 10000, 10000);
    scene.setSceneRect(whole);
    QList<linecurvepathitem*> placed;
    for (int i = 0; i < blocks; ++i) {
        auto* block = new linecurvepathitem;
        QPainterPath square;
        square.addRect(QRectF((i * 370) % 10000, (i * 530) % 10000, side, side));
        block->setPath(square);
        block->setPen(Qt::NoPen);
        scene.addItem(block);
        placed << block;
    }
    scene.fitIndexToBlocks();
    const int depth = scene.bspTreeDepth();
    QVERIFY(depth >= 1);
    const int byCount = qMax(5, int(std::ceil(std::log2(qMax(blocks, 1)))));
    QVERIFY2(depth <= byCount, qPrintable(QString::number(depth)));
    if (!placed.isEmpty()) {
        const QRectF bounds = placed.first()->sceneBoundingRect();
        const double cellArea = whole.width() * whole.height() / std::pow(2.0, depth);
        QVERIFY2(bounds.width() * bounds.height() <= 2 * LayeredScene::CellsPerBlock * cellArea,
                 qPrintable(QString::number(depth)));
        if (side <= 2)
            QCOMPARE(depth, byCount);
    }

    for (const QRectF& area : { whole, QRectF(4000, 3000, 300, 2000), QRectF(9999, 9999, 1, 1) }) {
        QSet<QGraphicsItem*> expected;
        for (linecurvepathitem* block : placed) {
            if (block->sceneBoundingRect().intersects(area))
                expected.insert(block);
        }
        QSet<QGraphicsItem*> found;
        for (QGraphicsItem* item : scene.items(area, Qt::IntersectsItemBoundingRect)) {
            if (!scene.isLayer(item))
                found.insert(item);
        }
        QCOMPARE(found, expected);
    }
}

QTEST_MAIN(tst_layeredscene)
#include "tst_layeredscene.moc"
