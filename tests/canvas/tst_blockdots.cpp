// Blocks drawn as marking dots keep their dots between repaints; whatever
// the dots depend on draws them anew.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// Paints the scene rectangle from (0, 0) to (300, 200) onto a white image of the same size, so one
// scene unit is one pixel and two renders can be compared exactly.
QImage render(QGraphicsScene& scene)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
    return image;
}

// Two strokes through three points, dy moving them all down: zigzag(10) starts at (20, 60) instead
// of (20, 50). Its lowest point is then y = 130, still inside the rendered area.
QPainterPath zigzag(double dy = 0)
{
    QPainterPath path(QPointF(20, 50 + dy));
    path.lineTo(150, 120 + dy);
    path.lineTo(280, 40 + dy);
    return path;
}

}

class tst_blockdots : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each data row too, so every row starts from the same dot distance of
    // 1.5.
    void init()
    {
        testsupport::resetToDefaults();
        gMachine->SetMachineType(machinetype::DotDisplayMachine);
        gMachine->SetStylusType(1);
        gMachine->SetDotDistance(1.5);
    }

    void changesRedrawTheDots_data();
    void changesRedrawTheDots();
    void textDotFlag();
};

using Change = std::function<void(linecurvepathitem*)>;
// Lets a QVariant hold the function, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Change)

void tst_blockdots::changesRedrawTheDots_data()
{
    QTest::addColumn<Change>("change");
    // Must put back exactly what the test started with (force code 25, zigzag(), distance 1.5,
    // repeats 1), since the last render is compared with the first.
    QTest::addColumn<Change>("undo");
    QTest::newRow("force code") << Change([](linecurvepathitem* b) { b->SetForceCode(5); })
                                << Change([](linecurvepathitem* b) { b->SetForceCode(25); });
    QTest::newRow("path") << Change([](linecurvepathitem* b) { b->setmyPath(zigzag(10)); })
                          << Change([](linecurvepathitem* b) { b->setmyPath(zigzag()); });
    // The machine rows leave the block untouched: its dots must follow the global setting alone.
    QTest::newRow("machine dot distance") << Change([](linecurvepathitem*) { gMachine->SetDotDistance(3); })
                                          << Change([](linecurvepathitem*) { gMachine->SetDotDistance(1.5); });
    QTest::newRow("machine dot repeat") << Change([](linecurvepathitem*) { gMachine->SetDotRepeat(9); })
                                        << Change([](linecurvepathitem*) { gMachine->SetDotRepeat(1); });
    QTest::newRow("machine mark repeat") << Change([](linecurvepathitem*) { gMachine->SetMarkingRepeat(9); })
                                         << Change([](linecurvepathitem*) { gMachine->SetMarkingRepeat(1); });
}

void tst_blockdots::changesRedrawTheDots()
{
    QFETCH(Change, change);
    QFETCH(Change, undo);
    gMachine->SetDotRepeat(1);
    gMachine->SetMarkingRepeat(1);
    QGraphicsScene scene;
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(CommonFunctions::PolyLine);
    block->SetForceCode(25);
    block->setmyPath(zigzag());
    scene.addItem(block);

    const QImage first = render(scene);
    // Nothing changed in between, so the second paint must match pixel for pixel.
    QCOMPARE(render(scene), first);
    change(block);
    const QImage changed = render(scene);
    QVERIFY(changed != first);
    // What a fresh block draws for the same values.
    {
        QGraphicsScene fresh;
        // Built after the change, the twin has no earlier dots to reuse. Matching it shows the new
        // dots are right, not merely different.
        auto* twin = new linecurvepathitem;
        twin->SetTypeofBlock(CommonFunctions::PolyLine);
        twin->SetForceCode(block->ForceCode());
        twin->setmyPath(block->path());
        fresh.addItem(twin);
        QCOMPARE(render(fresh), changed);
    }
    undo(block);
    QCOMPARE(render(scene), first);
}

void tst_blockdots::textDotFlag()
{
    // Replaces the dot machine set in init, so the block's own flag decides between outline and
    // dots.
    gMachine->SetMachineType(machinetype::StandardMachine);
    QGraphicsScene scene;
    auto* block = new textpathitem;
    block->SetTypeofBlock(CommonFunctions::Text);
    block->setmyPath(zigzag());
    scene.addItem(block);
    const QImage outline = render(scene);
    block->SetDotMarking(true);
    const QImage dots = render(scene);
    QVERIFY(dots != outline);
    block->SetForceCode(block->ForceCode() + 10);
    QVERIFY(render(scene) != dots);
    // The force code stays raised here, so this also checks that the outline does not depend on
    // it.
    block->SetDotMarking(false);
    QCOMPARE(render(scene), outline);
}

QTEST_MAIN(tst_blockdots)
#include "tst_blockdots.moc"
