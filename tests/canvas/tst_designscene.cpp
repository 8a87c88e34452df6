// The canvas background rendered 1:1 and read back pixel by pixel: grid and
// frame in millimetres and inches, the design name and the link state.
#include <QImage>
#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "globals.h"
#include "machinetype.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "softwaredefaults.h"
#include "testsupport.h"

namespace {

const QRgb Black = qRgb(0, 0, 0);

// The scene from (0, 0), one scene unit per pixel, on black so the light
// texts show; no antialiasing, so every pixel is either background, grid or
// text.
QImage render(mymainscene* scene, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QRectF area(0, 0, width, height);
    scene->render(&painter, area, area);
    return image;
}

bool isGrid(QRgb pixel) { return pixel == QColor(Qt::gray).rgb(); }
bool isInk(QRgb pixel) { return qRed(pixel) > 200; }

// Columns (or rows) that hold a line: more than a sixth of their pixels
// are grid pixels (the pen is dotted).
QList<int> lines(const QImage& image, bool columns, int extent)
{
    QList<int> found;
    const int count = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    for (int i = 0; i < count; ++i) {
        int grid = 0;
        for (int j = 0; j < length; ++j) {
            if (isGrid(columns ? image.pixel(i, j) : image.pixel(j, i)))
                ++grid;
        }
        if (grid > extent / 6)
            found << i;
    }
    return found;
}

// The light pixels of a band of rows, as a mask image. Pixels on the grid
// lines (every 100 units) are left out: there the text's smoothed edges
// blend with the grid.
QImage inkBand(const QImage& image, int top, int bottom)
{
    QImage mask(image.width(), bottom - top, QImage::Format_Mono);
    mask.fill(0);
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (x % 100 != 0 && y % 100 != 0 && isInk(image.pixel(x, y)))
                mask.setPixel(x, y - top, 1);
        }
    }
    return mask;
}

// What a text drawn with the scene's text pen and font at that baseline gives.
QImage expectedText(int width, int height, QPointF baseline, const QString& text)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QPen(QBrush(QColor(230, 230, 230)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font = painter.font();
    font.setPointSize(20);
    painter.setFont(font);
    painter.drawText(baseline, text);
    return image;
}

// Where the canvas writes its texts: 2 mm (20 units) in from the frame's
// left edge, the name's descenders 2 mm above the frame's bottom edge.
constexpr double TextInset = 20;

double nameBaseline(double frameBottom)
{
    QFont font;
    font.setPointSize(20);
    return frameBottom - TextInset - QFontMetricsF(font).descent();
}

// The lowest ink row of the first glyph (12 columns from the text's left).
int firstGlyphBottom(const QImage& image, int top, int bottom)
{
    int lowest = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = int(TextInset); x < int(TextInset) + 12; ++x) {
            if (isInk(image.pixel(x, y)))
                lowest = y;
        }
    }
    return lowest;
}

QList<int> steps(int step, double limit, int frame)
{
    QList<int> at;
    for (int v = 0; v <= limit; v += step)
        at << v;
    if (at.last() != frame)
        at << frame;
    return at;
}

bool near(const QList<int>& found, const QList<int>& expected)
{
    if (found.size() != expected.size())
        return false;
    for (int i = 0; i < found.size(); ++i) {
        if (std::abs(found.at(i) - expected.at(i)) > 1)
            return false;
    }
    return true;
}

QString show(const QList<int>& list)
{
    QStringList parts;
    for (int v : list)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

}

class tst_designscene : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::resetToDefaults(); }

    void gridAndFrame_data();
    void gridAndFrame();
    void designName_data();
    void designName();
    void linkState_data();
    void linkState();
};

void tst_designscene::gridAndFrame_data()
{
    QTest::addColumn<double>("xmax");
    QTest::addColumn<double>("ymax");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QRectF>("window");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("100 x 70 mm") << 100.0 << 70.0 << false << QRectF(0, 0, 1000, 700) << steps(100, 1000, 1000)
                                 << steps(100, 700, 700);
    QTest::newRow("100 x 70 mm in inches")
        << 100.0 << 70.0 << true << QRectF(0, 0, 1000, 700) << steps(127, 1000, 1000) << steps(127, 700, 700);
    QTest::newRow("100.05 mm") << 100.05 << 70.0 << false << QRectF(0, 0, 1000.5, 700) << steps(100, 1000.5, 1000)
                               << steps(100, 700, 700);
    QTest::newRow("X max 0") << 0.0 << 70.0 << false << QRectF(0, 0, 1000, 700) << steps(100, 1000, 1000)
                             << steps(100, 700, 700);
    QTest::newRow("Y max negative") << 50.0 << -3.0 << false << QRectF(0, 0, 500, 1000) << steps(100, 500, 500)
                                    << steps(100, 1000, 1000);
}

void tst_designscene::gridAndFrame()
{
    QFETCH(double, xmax);
    QFETCH(double, ymax);
    QFETCH(bool, inch);
    QFETCH(QRectF, window);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);

    gMachine->SetXMax(xmax);
    gMachine->SetYMax(ymax);
    gSoftDefaults->Unit = inch;
    mymainview view;
    QCOMPARE(mymainscene::markingwindow(), window);

    const int width = int(std::ceil(window.width())) + 3;
    const int height = int(std::ceil(window.height())) + 3;
    const QImage image = render(view.mainscene, width, height);
    QCOMPARE(view.mainscene->sceneRect(), window);

    const QList<int> foundColumns = lines(image, true, int(window.height()));
    const QList<int> foundRows = lines(image, false, int(window.width()));
    QVERIFY2(near(foundColumns, columns), qPrintable(show(foundColumns) + " / " + show(columns)));
    QVERIFY2(near(foundRows, rows), qPrintable(show(foundRows) + " / " + show(rows)));
    // Nothing of the grid beyond the frame.
    for (int y = 0; y < height; ++y) {
        for (int x = columns.last() + 2; x < width; ++x)
            QVERIFY(!isGrid(image.pixel(x, y)));
    }
}

void tst_designscene::designName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new design") << "Untitled"
                                << "New Design";
    QTest::newRow("word at the start") << "Untitled 3"
                                       << "New Design";
    QTest::newRow("word in the middle") << "AUntitledB"
                                        << "New Design";
    QTest::newRow("word at the end") << "Job Untitled"
                                     << "New Design";
    QTest::newRow("lower case kept") << "untitled job"
                                     << "untitled job";
    QTest::newRow("plain name") << "HUB 40"
                                << "HUB 40";
    QTest::newRow("empty draws nothing") << ""
                                         << "";
}

void tst_designscene::designName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    mymainview view;
    view.mainscene->designname = name;
    const int width = 1003;
    const int height = 760;
    const QImage image = render(view.mainscene, width, height);
    const double baseline = nameBaseline(700);
    const QImage expected = expectedText(width, height, QPointF(TextInset, baseline), shown);
    // The band round the bottom edge of the marking window holds only the
    // name, inside the window.
    QCOMPARE(inkBand(image, 640, 760), inkBand(expected, 640, 760));
    if (shown.isEmpty())
        return;
    const int bottom = firstGlyphBottom(image, 640, 760);
    QVERIFY2(std::abs(bottom - (baseline - 1)) <= 1, qPrintable(QString::number(bottom)));
    QVERIFY(bottom < 700 - TextInset);
}

void tst_designscene::linkState_data()
{
    QTest::addColumn<QString>("battery");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("down, no reading") << "" << false << "NO COMMUNICATION";
    QTest::newRow("up before the first reading") << "" << true << "COMMUNICATION ON";
    QTest::newRow("reading kept") << "12.1" << false << "COMMUNICATION ON";
}

void tst_designscene::linkState()
{
    QFETCH(QString, battery);
    QFETCH(bool, connected);
    QFETCH(QString, shown);
    mymainview view;
    view.mainscene->batteryreading = battery;
    view.mainscene->isconnected = connected;
    view.mainscene->machinetime = QStringLiteral("12:00:00");
    const QImage image = render(view.mainscene, 1003, 703);
    const QImage expected = expectedText(1003, 703, QPointF(TextInset, 100), shown);
    QCOMPARE(inkBand(image, 40, 140), inkBand(expected, 40, 140));
    const int bottom = firstGlyphBottom(image, 40, 140);
    QVERIFY2(std::abs(bottom - 99) <= 1, qPrintable(QString::number(bottom)));
}

QTEST_MAIN(tst_designscene)
#include "tst_designscene.moc"
