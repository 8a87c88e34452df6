// The marking display rendered one scene unit to one pixel and read back.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "commonfunctions.h"
#include "designobj.h"
#include "displayview.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// Pixels are compared for exact equality, so blended edge pixels do not count as any of these
// colours.
const QRgb Green = qRgb(4, 117, 55);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb NameGrey = qRgb(230, 230, 230);

bool isGridGrey(QRgb pixel) { return pixel == QColor(Qt::gray).rgb(); }

// The whole marking window, one pixel per scene unit, edges included.
QImage render(displayscene& scene, int width, int height)
{
    // The extra pixel takes in the far edges: a width of 1000 gives columns 0 to 1000, so a frame
    // line at x 1000 can be read back.
    QImage image(width + 1, height + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target rectangles are equal, which keeps the scale at one and lets tests use
    // scene coordinates as pixel coordinates.
    scene.render(&painter, QRectF(0, 0, width + 1, height + 1), QRectF(0, 0, width + 1, height + 1));
    return image;
}

int countColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// Columns (or rows) that carry a long dotted grey line.
QList<int> greyLines(const QImage& image, bool columns)
{
    QList<int> lines;
    const int along = columns ? image.height() : image.width();
    const int count = columns ? image.width() : image.height();
    for (int i = 0; i < count; ++i) {
        int grey = 0;
        for (int j = 0; j < along; ++j)
            grey += isGridGrey(columns ? image.pixel(i, j) : image.pixel(j, i)) ? 1 : 0;
        // A dotted line colours just part of its length, so a fifth is enough: in a column of 701
        // pixels more than 140 must be grey. A column between grid lines only crosses the
        // horizontal ones, eight in a 1000 by 700 window, and stays far below that.
        if (grey > along / 5)
            lines << i;
    }
    return lines;
}

QList<int> steps(int step, int last)
{
    // The last value is included only when it is a multiple of the step: steps(100, 375) gives 0,
    // 100, 200 and 300. Callers append the window edge themselves where it falls between steps.
    // The step must be above zero or the loop does not end.
    QList<int> values;
    for (int at = 0; at <= last; at += step)
        values << at;
    return values;
}

linecurvepathitem* pointBlock(QPointF at)
{
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(CommonFunctions::Point);
    block->SetInsertPoint(at);
    return block;
}

linecurvepathitem* lineBlock(QPointF from, QPointF to)
{
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(CommonFunctions::PolyLine);
    QPainterPath path(from);
    path.lineTo(to);
    block->setPath(path);
    return block;
}

textpathitem* textBlock(const QPainterPath& path, bool dotMarking)
{
    auto* block = new textpathitem;
    block->SetTypeofBlock(CommonFunctions::Text);
    block->setPath(path);
    block->SetDotMarking(dotMarking);
    return block;
}

// A design that owns its blocks, as the design manager's throw-away read
// leaves them.
struct Preview
{
    // The destructor body runs before the members are destroyed, so the blocks are deleted while
    // the design still exists.
    designobj design;
    QList<baseblockentity*> owned;
    explicit Preview(const QString& name) { design.SetDesignName(name); }
    ~Preview() { qDeleteAll(owned); }
    void add(baseblockentity* block)
    {
        // Ownership passes to the preview here, so callers hand over a fresh block and must not
        // delete it or add it twice.
        owned << block;
        design.AddBlocktoList(block);
    }
};

// Colour pixels in a small square round a point.
int inkAround(const QImage& image, QPoint at, int radius, QRgb colour)
{
    // The square has a side of twice the radius plus one and is not clipped, so it has to lie
    // wholly inside the image.
    int count = 0;
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class tst_displayview : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void gridAndFrame_data();
    void gridAndFrame();
    void pointIsCrossAndRing();
    void dotsForDotMachinesAndDotTexts_data();
    void dotsForDotMachinesAndDotTexts();
    void colourFollowsLoadedAndConnected();
    void nameRules();
    void nullDesignKeepsNameAndDrawsGrid();
    void freedDesignDrawsGridOnly();
    void fitsAfterShowAndOnNewWindow();
    void doubleClickReportsIndex();
};

void tst_displayview::init()
{
    // The reset comes first so that the window size and machine type below hold for the test. With
    // 100 by 70 the scene measures 1000 by 700, the size most tests render.
    testsupport::resetToDefaults();
    gMachine->SetXMax(100);
    gMachine->SetYMax(70);
    gMachine->SetMachineType(machinetype::StandardMachine);
}

void tst_displayview::gridAndFrame_data()
{
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<int>>("rows");

    // Ten scene units make a millimetre, so 100 mm is 1000 units and a grid step of 100 units is
    // 10 mm.
    QTest::newRow("100 x 70 mm") << 100.0 << 70.0 << false << 1000 << 700 << steps(100, 1000) << steps(100, 700);
    // The inch grid steps by 127 units, which is 12.7 mm or half an inch. Seven steps reach 889
    // and the next would be 1016, so the frame's edge at 1000 is a line of its own.
    QTest::newRow("100 x 70 inch") << 100.0 << 70.0 << true << 1000 << 700 << (steps(127, 1000) << 1000)
                                   << (steps(127, 700) << 700);
    // A maximum of zero or below is expected to fall back to 1000 units on that axis alone; the
    // valid 70 beside it still gives 700.
    QTest::newRow("no x max") << 0.0 << 70.0 << false << 1000 << 700 << steps(100, 1000) << steps(100, 700);
    QTest::newRow("negative maxima") << -5.0 << -1.0 << false << 1000 << 1000 << steps(100, 1000) << steps(100, 1000);
    // The width of 375 is no multiple of 100, so its edge is added to the columns, while the
    // height of 200 already ends on a grid line.
    QTest::newRow("37.5 x 20 mm") << 37.5 << 20.0 << false << 375 << 200 << (steps(100, 375) << 375) << steps(100, 200);
}

void tst_displayview::gridAndFrame()
{
    QFETCH(double, xMax);
    QFETCH(double, yMax);
    QFETCH(bool, inch);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);

    gMachine->SetXMax(xMax);
    gMachine->SetYMax(yMax);
    // Machine size and unit are in place before the view is built and rendered.
    gSoftDefaults->Unit = inch;
    displayview view;
    displayscene& scene = *view.previewScene();
    const QImage image = render(scene, width, height);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, width, height));
    QCOMPARE(greyLines(image, true), columns);
    QCOMPARE(greyLines(image, false), rows);
}

void tst_displayview::pointIsCrossAndRing()
{
    Preview preview("Plate");
    // A text drawn as dots first leaves a solid brush behind; the ring of
    // the point must still be empty.
    QPainterPath dots;
    dots.moveTo(100, 100);
    dots.lineTo(200, 100);
    preview.add(textBlock(dots, true));
    preview.add(pointBlock(QPointF(500, 300)));
    // The view is declared after the preview and so is destroyed first, which means its scene does
    // not outlive the design it was given.
    displayview view;
    view.previewScene()->setdesign(&preview.design);
    const QImage image = render(*view.previewScene(), 1000, 700);

    // The point sits on a grid crossing; the dotted grid is drawn last.
    int across = 0;
    int down = 0;
    // Grid dots may cover part of the cross, so each pixel of an arm may be green or grey, and at
    // least 15 of the 39 along each arm must be green. The checks at 22 pixels from the centre
    // make sure the arms have ended by then.
    for (int i = -19; i <= 19; ++i) {
        QVERIFY(image.pixel(500 + i, 300) == Green || isGridGrey(image.pixel(500 + i, 300)));
        QVERIFY(image.pixel(500, 300 + i) == Green || isGridGrey(image.pixel(500, 300 + i)));
        across += image.pixel(500 + i, 300) == Green ? 1 : 0;
        down += image.pixel(500, 300 + i) == Green ? 1 : 0;
    }
    QVERIFY(across >= 15);
    QVERIFY(down >= 15);
    QVERIFY(image.pixel(478, 300) != Green);
    QVERIFY(image.pixel(522, 300) != Green);
    // The ring of radius 5 crosses the diagonals; inside it only the cross.
    QVERIFY(inkAround(image, QPoint(504, 296), 1, Green) > 0);
    // A ring of radius 5 meets a diagonal about 3.5 pixels out on each axis, which the 3 by 3
    // square round an offset of 4 covers.
    QVERIFY(inkAround(image, QPoint(496, 304), 1, Green) > 0);
    // An offset of 2 on both axes is about 2.8 from the centre, inside the ring and off both arms,
    // so a filled ring would colour it.
    QCOMPARE(image.pixel(502, 302), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(498, 298), qRgb(255, 255, 255));
}

void tst_displayview::dotsForDotMachinesAndDotTexts_data()
{
    QTest::addColumn<int>("machineType");
    QTest::addColumn<bool>("lineDotted");
    QTest::addColumn<bool>("plainTextDotted");
    QTest::addColumn<bool>("dotTextDotted");
    QTest::newRow("standard machine") << 0 << false << false << true;
    QTest::newRow("dot machine") << 1 << true << true << true;
}

void tst_displayview::dotsForDotMachinesAndDotTexts()
{
    QFETCH(int, machineType);
    QFETCH(bool, lineDotted);
    QFETCH(bool, plainTextDotted);
    QFETCH(bool, dotTextDotted);

    gMachine->SetMachineType(machinetype::typeofmach(machineType));
    Preview preview("Dots");
    // The three blocks lie at y 150, 350 and 550, halfway between horizontal grid lines, so no
    // grid line runs along them.
    preview.add(lineBlock(QPointF(100, 150), QPointF(900, 150)));
    QPainterPath text(QPointF(100, 350));
    text.lineTo(900, 350);
    preview.add(textBlock(text, false));
    QPainterPath dotText(QPointF(100, 550));
    // This path has a node at x 500, just where the samples below are taken; the line and the
    // plain text have none there.
    dotText.lineTo(500, 550);
    dotText.lineTo(900, 550);
    preview.add(textBlock(dotText, true));
    displayview view;
    view.previewScene()->setdesign(&preview.design);
    const QImage image = render(*view.previewScene(), 1000, 700);

    // An outline is one pixel thick; a dot is a filled disc round a node.
    auto dotted = [&](int row) { return inkAround(image, QPoint(500, row), 4, Green) > 20; };
    auto drawn = [&](int row) { return inkAround(image, QPoint(500, row), 4, Green) > 0; };
    QCOMPARE(dotted(150), lineDotted);
    QCOMPARE(dotted(350), plainTextDotted);
    QCOMPARE(dotted(550), dotTextDotted);
    // The dot text needs no such check, since it is expected to be dotted in both data rows and
    // that already requires ink.
    QVERIFY(drawn(150));
    QVERIFY(drawn(350));
}

void tst_displayview::colourFollowsLoadedAndConnected()
{
    Preview preview("Sent");
    preview.add(lineBlock(QPointF(100, 150), QPointF(900, 150)));
    displayview view;
    displayscene& scene = *view.previewScene();
    scene.setdesign(&preview.design);
    // The line is 800 units long; the limit of 700 leaves room for the pixels that crossing grid
    // lines cover.
    QVERIFY(countColour(render(scene, 1000, 700), Green) > 700);

    // The flag changes on the design without another setdesign call, so the scene has to pick it
    // up for the next render.
    preview.design.SetLoadedDesign(true);
    QImage image = render(scene, 1000, 700);
    QVERIFY(countColour(image, Blue) > 700);
    QCOMPARE(countColour(image, Green), 0);

    // A loaded design is blue only while not connected; connecting turns it green again.
    scene.setconnected(true);
    image = render(scene, 1000, 700);
    QVERIFY(countColour(image, Green) > 700);
    QCOMPARE(countColour(image, Blue), 0);
}

void tst_displayview::nameRules()
{
    // Each call builds its own design and view, so nothing carries over from one name to the next
    // and whole images can be compared pixel by pixel.
    auto renderNamed = [](const QString& name) {
        Preview preview(name);
        displayview view;
        view.previewScene()->setdesign(&preview.design);
        return render(*view.previewScene(), 1000, 700);
    };
    const QImage newDesign = renderNamed("New Design");
    QVERIFY(countColour(newDesign, NameGrey) > 50);
    // A name equal to or containing "Untitled" must render exactly like "New Design". The match
    // respects case, so "untitled" is shown as it is.
    QCOMPARE(renderNamed("Untitled"), newDesign);
    QCOMPARE(renderNamed("Copy of Untitled 3"), newDesign);
    QVERIFY(renderNamed("untitled") != newDesign);
    QVERIFY(renderNamed("Plate") != newDesign);
    // Inside the window above its bottom edge, set in from its left edge.
    const QImage plate = renderNamed("Plate");
    // The first square spans x 18 to 38 and y 655 to 675 and must hold part of the name. The
    // second, x 2 to 14, and the third, y 686 to 698, must stay clear of it.
    QVERIFY(inkAround(plate, QPoint(28, 665), 10, NameGrey) > 0);
    QCOMPARE(inkAround(plate, QPoint(8, 665), 6, NameGrey), 0);
    QCOMPARE(inkAround(plate, QPoint(60, 692), 6, NameGrey), 0);
    QCOMPARE(countColour(renderNamed(""), NameGrey), 0);
}

void tst_displayview::nullDesignKeepsNameAndDrawsGrid()
{
    Preview preview("Plate");
    preview.add(lineBlock(QPointF(100, 100), QPointF(900, 100)));
    displayview view;
    displayscene& scene = *view.previewScene();
    scene.setdesign(&preview.design);
    // Passing null drops the drawing and the painted name, yet shownName() still returns the last
    // one.
    scene.setdesign(nullptr);
    QCOMPARE(scene.shownName(), QString("Plate"));
    const QImage image = render(scene, 1000, 700);
    QCOMPARE(countColour(image, Green), 0);
    QCOMPARE(countColour(image, NameGrey), 0);
    QCOMPARE(greyLines(image, true), steps(100, 1000));
}

void tst_displayview::freedDesignDrawsGridOnly()
{
    // Built on the heap so that it can be deleted while the scene still holds the design.
    auto* preview = new Preview("Gone");
    preview->add(lineBlock(QPointF(100, 100), QPointF(900, 100)));
    displayview view;
    displayscene& scene = *view.previewScene();
    scene.setdesign(&preview->design);
    QVERIFY(countColour(render(scene, 1000, 700), Green) > 0);
    // The design manager frees a design before it hands over the next one.
    delete preview;
    // No setdesign call comes between the deletion and this render, so the scene must notice by
    // itself that the design is gone.
    const QImage image = render(scene, 1000, 700);
    QCOMPARE(countColour(image, Green), 0);
    QCOMPARE(greyLines(image, false), steps(100, 700));
}

void tst_displayview::fitsAfterShowAndOnNewWindow()
{
    displayview view;
    view.resize(404, 304);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Fit keeps a margin of 2 px on each side of the viewport.
    auto fitted = [&](double width, double height) {
        // The smaller of the two ratios wins so that the whole window fits. A viewport of 404 by
        // 304 with a 1000 by 700 window gives 0.4 across and about 0.43 down, so the scale is 0.4.
        const QSize port = view.viewport()->size();
        const double scale = qMin((port.width() - 4) / width, (port.height() - 4) / height);
        return qAbs(view.transform().m11() - scale) < 1e-9 && qAbs(view.transform().m22() - scale) < 1e-9;
    };
    // The fit may come some time after the window is exposed, so the condition is polled instead
    // of being checked once.
    QTRY_VERIFY(fitted(1000, 700));

    gMachine->SetXMax(50);
    gMachine->SetYMax(50);
    // Just a repaint is requested; the new machine size has to lead to a new fit from there.
    view.previewScene()->update();
    QTRY_VERIFY(fitted(500, 500));

    // Shown again after the view changed size: fitted again.
    view.hide();
    view.resize(604, 404);
    view.show();
    QTRY_VERIFY(fitted(500, 500));
}

void tst_displayview::doubleClickReportsIndex()
{
    displayview view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &displayview::doubleclicked);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    // The click must be reported exactly once, with 0 for a view that was given no index.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
}

QTEST_MAIN(tst_displayview)
#include "tst_displayview.moc"
