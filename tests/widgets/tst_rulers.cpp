// The rulers rendered into images and read back pixel by pixel, and driven
// in the canvas corner as the main window drives them.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <set>

#include "globals.h"
#include "paintrecord.h"
#include "qruler.h"
#include "rulerhost.h"
#include "softwaredefaults.h"
#include "testsupport.h"

namespace {

constexpr int Long = 1000;
constexpr int Thick = 30;

// The visible area of a view as the main window passes it: the mapped
// viewport rectangle, corners top-left, top-right, bottom-right,
// bottom-left.
QPolygonF area(double left, double right, double top = 0, double bottom = 100)
{
    return QPolygonF({ QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom) });
}

QImage render(qRuler& ruler)
{
    QImage image(ruler.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    ruler.render(&image);
    return image;
}

// Ticks and labels are black or, antialiased, gray; the mouse marker is
// green.
bool dark(QRgb pixel)
{
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    return qMax(red, qMax(green, blue)) < 200 && qAbs(red - green) < 24 && qAbs(green - blue) < 24;
}

bool marker(QRgb pixel)
{
    return qAbs(qRed(pixel) - 4) < 30 && qAbs(qGreen(pixel) - 117) < 30 && qAbs(qBlue(pixel) - 55) < 30;
}

// The marker crosses the ruler at that position (labels and ticks may
// cover parts of it).
bool markerAt(const QImage& image, bool horizontal, int along)
{
    int found = 0;
    for (int across = 0; across < Thick; ++across)
        found += marker(horizontal ? image.pixel(along, across) : image.pixel(across, along)) ? 1 : 0;
    return found > Thick / 3;
}

// Positions along the ruler with a dark pixel somewhere across the band
// (rows of a horizontal ruler, columns of a vertical one) from..to.
std::set<int> darkAlong(const QImage& image, bool horizontal, int from, int to)
{
    std::set<int> found;
    const int length = horizontal ? image.width() : image.height();
    for (int along = 0; along < length; ++along) {
        for (int across = from; across <= to; ++across) {
            const QRgb pixel = horizontal ? image.pixel(along, across) : image.pixel(across, along);
            if (dark(pixel)) {
                found.insert(along);
                break;
            }
        }
    }
    return found;
}

// Every expected tick has ink within 1 px and every ink lies within 1 px of
// an expected tick (a tick at x covers x - 0.5 to x + 0.5, so it may touch
// the column left of its own when antialiased).
QString compareTicks(const std::set<int>& found, const QList<double>& expected)
{
    QStringList problems;
    for (double tick : expected) {
        const int at = qRound(tick);
        if (!found.count(at - 1) && !found.count(at) && !found.count(at + 1))
            problems << QString("no tick at %1").arg(tick);
    }
    for (int at : found) {
        bool near = false;
        for (double tick : expected)
            near = near || (at >= tick - 1.5 && at <= tick + 1.0);
        if (!near)
            problems << QString("stray ink at %1").arg(at);
    }
    return problems.join(", ");
}

QList<double> every(double first, double step, double last)
{
    QList<double> ticks;
    for (double at = first; at <= last + 1e-9; at += step)
        ticks << at;
    return ticks;
}

// Extent along the ruler of the label ink that follows a major tick, in the
// label rows.
int labelLength(const QImage& image, bool horizontal, int tick, int next, int from, int to)
{
    int first = -1;
    int last = -1;
    for (int along = tick + 2; along < next - 1; ++along) {
        for (int across = from; across <= to; ++across) {
            const QRgb pixel = horizontal ? image.pixel(along, across) : image.pixel(across, along);
            if (dark(pixel)) {
                if (first < 0)
                    first = along;
                last = along;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

class tst_rulers : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void ticksAndLabels_data();
    void ticksAndLabels();
    void verticalLabelsHaveNoUnit();
    void crowdedLabelsDoNotOverlap();
    void labelsClearOfTicksAndInside_data();
    void labelsClearOfTicksAndInside();
    void markerFollowsMouse();
    void labelsFollowAFontChange();
    void cornerIsBlank();
    void noRangeShowsMarkerOnly();
    void nothingBelowZero();
    void extremeRangesPaintBoundedWork_data();
    void extremeRangesPaintBoundedWork();

    void hostLaysRulersAlongTheView();
    void hostRepaintsOnlyOnChange();
};

void tst_rulers::init()
{
    testsupport::resetToDefaults();
    qRuler::resetSharedState();
}

void tst_rulers::ticksAndLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QList<double>>("major");
    QTest::addColumn<QList<double>>("half");
    QTest::addColumn<QList<double>>("minor");

    for (int type : { 0, 1 }) {
        const char* side = type == 0 ? "top" : "side";
        // A tick on the ruler's far end (pixel 1000 of 0..999) is not seen.
        // 1000 px over scene -50..950: 0 mm at pixel 50, a major tick every
        // 100 px, half every 50, minor every millimetre (10 px).
        QTest::addRow("%s mm", side) << type << false << -50.0 << 950.0 << every(50, 100, Long - 1)
                                     << every(50, 50, Long - 1) << every(50, 10, Long - 1);
        // Inches: one inch is 254 px, eighth-inch minors.
        QTest::addRow("%s inch", side) << type << true << -50.0 << 950.0 << every(50, 254, Long - 1)
                                       << every(50, 127, Long - 1) << every(50, 31.75, Long - 1);
        // 10 mm to 30 mm: fewer than three majors fit, so 2 mm minors.
        QTest::addRow("%s zoomed", side) << type << false << 100.0 << 300.0 << every(0, 500, Long - 1)
                                         << every(0, 250, Long - 1) << every(0, 100, Long - 1);
    }
}

void tst_rulers::ticksAndLabels()
{
    QFETCH(int, type);
    QFETCH(bool, inch);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QList<double>, major);
    QFETCH(QList<double>, half);
    QFETCH(QList<double>, minor);

    const bool horizontal = type == 0;
    qRuler ruler;
    ruler.setrulertype(type);
    ruler.resize(horizontal ? QSize(Long, Thick) : QSize(Thick, Long));
    ruler.refreshruler(horizontal ? area(lo, hi) : area(0, 100, lo, hi), inch);
    QCOMPARE(ruler.majorStep(), inch ? 254.0 : 100.0);
    const QImage image = render(ruler);

    // Bands across the ruler free of labels: the top (left) edge carries
    // only the major ticks, the band from 0.6 to 0.65 of the thickness the
    // major and half ticks, the far band all three runs.
    const QList<double> majorAndHalf = major + half;
    const QList<double> all = majorAndHalf + minor;
    QString problems = compareTicks(darkAlong(image, horizontal, 0, 0), major);
    QVERIFY2(problems.isEmpty(), qPrintable("major: " + problems));
    problems = compareTicks(darkAlong(image, horizontal, 18, 19), majorAndHalf);
    QVERIFY2(problems.isEmpty(), qPrintable("half: " + problems));
    problems = compareTicks(darkAlong(image, horizontal, 22, 29), all);
    QVERIFY2(problems.isEmpty(), qPrintable("minor: " + problems));

    // A label follows each major tick; the numbers after the first are
    // about equally long ("10 mm" to "90 mm", "1 inch" to "3 inch"; a lone
    // digit on the side ruler is too short to compare).
    QList<int> lengths;
    for (int i = 0; i < major.size(); ++i) {
        const int tick = qRound(major.at(i));
        const int next = i + 1 < major.size() ? qRound(major.at(i + 1)) : Long;
        if (next - tick < 80)
            continue;
        lengths << labelLength(image, horizontal, tick, next, horizontal ? 3 : 1, 7);
        QVERIFY2(lengths.last() > 5, qPrintable(QString("no label after %1").arg(tick)));
    }
    for (int i = 2; i < lengths.size() && (horizontal || !inch); ++i)
        QVERIFY2(qAbs(lengths.at(i) - lengths.at(1)) <= 3,
                 qPrintable(QString::number(lengths.at(i)) + " " + QString::number(lengths.at(1))));
}

void tst_rulers::verticalLabelsHaveNoUnit()
{
    for (bool inch : { false, true }) {
        qRuler top;
        top.setrulertype(qRuler::Horizontal);
        top.resize(Long, Thick);
        qRuler side;
        side.setrulertype(qRuler::Vertical);
        side.resize(Thick, Long);
        top.refreshruler(area(-50, 950, -50, 950), inch);
        side.refreshruler(area(-50, 950, -50, 950), inch);
        const int tick = inch ? 304 : 150;
        const int next = inch ? 558 : 250;
        const int withUnit = labelLength(render(top), true, tick, next, 3, 7);
        // "10" or "1" alone, drawn no thicker than the top ruler's labels.
        const int alone = labelLength(render(side), false, tick, next, 1, 7);
        QVERIFY2(alone > 3 && alone * 2 < withUnit, qPrintable(QString("%1 vs %2").arg(alone).arg(withUnit)));
    }
}

void tst_rulers::crowdedLabelsDoNotOverlap()
{
    // Majors 33 px apart, labels about twice as long: every label drawn
    // stands clear of the next.
    qRuler top;
    top.setrulertype(qRuler::Horizontal);
    top.resize(Long, Thick);
    top.refreshruler(area(0, 3000), false);
    const std::set<int> ink = darkAlong(render(top), true, 3, 7);
    int labels = 0;
    int longestRun = 0;
    int run = 0;
    int gap = 100;
    for (int x = 0; x < Long; ++x) {
        if (ink.count(x)) {
            if (gap >= 3) {
                ++labels;
                run = 0;
            }
            run += gap < 3 ? gap + 1 : 1;
            longestRun = qMax(longestRun, run);
            gap = 0;
        } else {
            ++gap;
        }
    }
    QVERIFY2(labels >= 8, qPrintable(QString::number(labels)));
    QVERIFY2(longestRun < 80, qPrintable(QString::number(longestRun)));
}

void tst_rulers::labelsClearOfTicksAndInside_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    // Whether the last major tick shown has room for a label.
    QTest::addColumn<bool>("lastLabelled");
    for (int type : { 0, 1 }) {
        const char* side = type == 0 ? "top" : "side";
        for (int thickness : { Thick, 80 }) {
            // The marking window fitted with its thin margin: 100 mm stands
            // 29 px before the end, less than its label needs.
            QTest::addRow("%s %d, fitted", side, thickness) << type << false << thickness << 0.0 << 1030.0 << true;
            QTest::addRow("%s %d, inch", side, thickness) << type << true << thickness << -50.0 << 1040.0 << true;
            // A major every 100 px, labels clear of the half and minor ticks.
            QTest::addRow("%s %d, everyday", side, thickness) << type << false << thickness << -50.0 << 950.0 << true;
            // Labels longer than the spacing: some are left out.
            QTest::addRow("%s %d, crowded", side, thickness) << type << false << thickness << 0.0 << 3000.0 << false;
            QTest::addRow("%s %d, zoomed", side, thickness) << type << false << thickness << 100.0 << 300.0 << true;
        }
    }
}

// What the ruler paints, taken as geometry: no tick line crosses a label,
// every label lies wholly inside the ruler, and the last major tick in
// view is labelled where there is room.
void tst_rulers::labelsClearOfTicksAndInside()
{
    QFETCH(int, type);
    QFETCH(bool, inch);
    QFETCH(int, thickness);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, lastLabelled);
    const bool horizontal = type == qRuler::Horizontal;
    qRuler ruler;
    ruler.setrulertype(type);
    ruler.setrulersize(thickness);
    ruler.resize(horizontal ? QSize(Long, thickness) : QSize(thickness, Long));
    // The pointer off the ruler: only ticks and labels are painted.
    ruler.refreshmousetick(QPointF(-100, -100));
    ruler.refreshruler(horizontal ? area(lo, hi) : area(0, 100, lo, hi), inch);
    const paintrecord::Record painted = paintrecord::paintOf(&ruler);

    const QList<QRectF> labels = painted.filledIn(Qt::black);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(paintrecord::rulerProblems(painted, ruler.size(), horizontal), QString());

    // The last major tick in view, and a label beside it.
    const double step = inch ? 254 : 100;
    const double lastMajor = (std::floor(hi / step) * step - lo) * Long / (hi - lo);
    bool labelled = false;
    for (const QRectF& label : labels) {
        const double start = horizontal ? label.left() : label.top();
        const double end = horizontal ? label.right() : label.bottom();
        labelled = labelled || (start > lastMajor && start < lastMajor + 4) || (end < lastMajor && end > lastMajor - 4);
    }
    QStringList spans;
    for (const QRectF& label : labels)
        spans << (horizontal ? QStringLiteral("%1-%2").arg(label.left()).arg(label.right())
                             : QStringLiteral("%1-%2").arg(label.top()).arg(label.bottom()));
    if (lastLabelled)
        QVERIFY2(labelled,
                 qPrintable(QStringLiteral("no label beside the last major tick at %1; labels %2")
                                .arg(lastMajor)
                                .arg(spans.join(QLatin1Char(' ')))));
}

void tst_rulers::labelsFollowAFontChange()
{
    // A ruler keeps its labels' outlines from paint to paint; painted in one
    // font and then in another, it shows what a ruler only ever painted in
    // the second shows.
    const auto shown = [](qRuler& ruler, const QString& family) {
        ruler.setrulertype(qRuler::Horizontal);
        ruler.resize(Long, Thick);
        ruler.refreshruler(area(0, 1000), false);
        ruler.setFont(QFont(family));
        return render(ruler);
    };
    qRuler changed;
    const QImage sans = shown(changed, QStringLiteral("DejaVu Sans Mono"));
    const QImage serif = shown(changed, QStringLiteral("DejaVu Serif"));
    qRuler fresh;
    QCOMPARE(serif, shown(fresh, QStringLiteral("DejaVu Serif")));
    QVERIFY(serif != sans);
}

void tst_rulers::markerFollowsMouse()
{
    qRuler top;
    top.setrulertype(qRuler::Horizontal);
    top.resize(Long, Thick);
    qRuler side;
    side.setrulertype(qRuler::Vertical);
    side.resize(Thick, Long);
    // One call reaches every ruler.
    top.refreshmousetick(QPointF(333, 444));
    top.refreshruler(area(-50, 950, -50, 950), false);
    const QImage horizontal = render(top);
    const QImage vertical = render(side);
    for (int across = 0; across < Thick; ++across) {
        QVERIFY(marker(horizontal.pixel(333, across)));
        QVERIFY(marker(vertical.pixel(across, 444)));
    }
    QVERIFY(!marker(horizontal.pixel(444, 25)));
}

void tst_rulers::cornerIsBlank()
{
    qRuler corner;
    corner.setrulertype(qRuler::Corner);
    QCOMPARE(corner.size(), QSize(Thick, Thick));
    corner.refreshmousetick(QPointF(10, 10));
    corner.refreshruler(area(-50, 950, -50, 950), false);
    const QImage image = render(corner);
    for (int y = 0; y < Thick; ++y)
        for (int x = 0; x < Thick; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
}

void tst_rulers::noRangeShowsMarkerOnly()
{
    qRuler top;
    top.setrulertype(qRuler::Horizontal);
    top.resize(Long, Thick);
    top.refreshmousetick(QPointF(200, 0));
    for (const QPolygonF& empty : { area(0, 0), area(300, 300), area(400, 100) }) {
        top.refreshruler(empty, false);
        const QImage image = render(top);
        QVERIFY(darkAlong(image, true, 0, Thick - 1).empty());
        QVERIFY(marker(image.pixel(200, 15)));
    }
}

void tst_rulers::nothingBelowZero()
{
    qRuler top;
    top.setrulertype(qRuler::Horizontal);
    top.resize(Long, Thick);
    // All negative, and between two minor ticks: no run has a start.
    for (const QPolygonF& range : { area(-900, -100), area(101, 109) }) {
        top.refreshruler(range, false);
        QVERIFY(darkAlong(render(top), true, 0, Thick - 1).empty());
    }
    // Between two majors: only the minor run, no label.
    top.refreshruler(area(101, 149), false);
    const QImage image = render(top);
    QVERIFY(darkAlong(image, true, 0, 20).empty());
    // Fewer than three majors fit: 2 mm minors, from 12 mm on.
    QCOMPARE(compareTicks(darkAlong(image, true, 22, 29), every(1000.0 * 19 / 48, 1000.0 * 20 / 48, 1000)), QString());
}

void tst_rulers::extremeRangesPaintBoundedWork_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("labels");
    QTest::newRow("ten million wide") << 0.0 << 1e7 << 0;
    QTest::newRow("a millionth wide") << 5.0 << 5.000001 << 0;
    QTest::newRow("a millionth wide at zero") << 0.0 << 0.000001 << 1;
    QTest::newRow("a billion out") << 1e9 << 1e9 + 1000 << 10;
    QTest::newRow("a billion out, wide") << 1e9 << 1e9 + 1e7 << 0;
}

void tst_rulers::extremeRangesPaintBoundedWork()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, labels);

    // Reference: the everyday view, about 270 ticks and 10 labels.
    qRuler top;
    top.setrulertype(qRuler::Horizontal);
    top.resize(Long, Thick);
    top.refreshruler(area(-50, 950), false);
    QPicture everyday;
    top.render(&everyday);

    top.refreshruler(area(lo, hi), false);
    QPicture extreme;
    top.render(&extreme);
    // Longer numbers make longer label outlines; the tick count stays put.
    QVERIFY2(extreme.size() <= 4 * everyday.size(),
             qPrintable(QString("%1 > %2").arg(extreme.size()).arg(everyday.size())));

    // Labels where a major tick shows, each after its own tick.
    const QImage image = render(top);
    const std::set<int> majors = darkAlong(image, true, 0, 0);
    QCOMPARE(int(majors.size()) > 0, labels > 0);
    if (labels > 0)
        QVERIFY(labelLength(image, true, *majors.begin(), Long, 3, 7) > 5);
}

void tst_rulers::hostLaysRulersAlongTheView()
{
    RulerHost host;
    host.resize(640, 480);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(!host.fitPending());
    QCOMPARE(host.corner->geometry(), QRect(0, 0, Thick, Thick));
    QCOMPARE(host.top->geometry(), QRect(Thick, 0, host.view->width(), Thick));
    QCOMPARE(host.side->geometry(), QRect(0, Thick, Thick, host.view->height()));
    QCOMPARE(host.view->geometry().topLeft(), QPoint(Thick, Thick));

    // Fed by the view: the top ruler's ticks stand where the view shows
    // those scene positions.
    host.view->setTransform(QTransform());
    host.view->centerOn(300, 200);
    QList<double> columns;
    for (int x = 0; host.view->mapFromScene(QPointF(x, 0)).x() <= host.top->width(); x += 100)
        columns << host.view->mapFromScene(QPointF(x, 0)).x();
    QList<double> rows;
    for (int y = 0; host.view->mapFromScene(QPointF(0, y)).y() <= host.side->height(); y += 100)
        rows << host.view->mapFromScene(QPointF(0, y)).y();
    // The next ruler tick brings the new area.
    QTRY_COMPARE(compareTicks(darkAlong(render(*host.top), true, 0, 0), columns), QString());
    QTRY_COMPARE(compareTicks(darkAlong(render(*host.side), false, 0, 0), rows), QString());
}

void tst_rulers::hostRepaintsOnlyOnChange()
{
    RulerHost host;
    host.resize(640, 480);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(!host.fitPending());
    host.view->setTransform(QTransform());
    PaintCounter topPaints;
    PaintCounter sidePaints;
    host.top->installEventFilter(&topPaints);
    host.side->installEventFilter(&sidePaints);
    QSignalSpy ticks(host.top, &qRuler::timerupdate);

    // Settle, then stay at rest for 30 ticks: no paint at all.
    QTRY_VERIFY(ticks.count() >= 5);
    QTRY_VERIFY(topPaints.count > 0 || ticks.count() >= 10);
    ticks.clear();
    QTRY_VERIFY(ticks.count() >= 3);
    topPaints.count = sidePaints.count = 0;
    ticks.clear();
    QTRY_VERIFY(ticks.count() >= 30);
    QCOMPARE(topPaints.count, 0);
    QCOMPARE(sidePaints.count, 0);

    // The pointer moves over the view: both rulers show it.
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 80), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(host.view->viewport(), &move);
    QTRY_VERIFY(topPaints.count > 0 && sidePaints.count > 0);
    QVERIFY(markerAt(render(*host.top), true, 120));
    QVERIFY(markerAt(render(*host.side), false, 80));

    // Straight down: only the side ruler has something new to show.
    topPaints.count = sidePaints.count = 0;
    QMouseEvent down(QEvent::MouseMove, QPointF(120, 140), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(host.view->viewport(), &down);
    QTRY_VERIFY(sidePaints.count > 0);
    ticks.clear();
    QTRY_VERIFY(ticks.count() >= 10);
    QCOMPARE(topPaints.count, 0);

    // The view scrolls: repaint; the unit changes: repaint, in inches.
    topPaints.count = sidePaints.count = 0;
    host.view->setTransform(QTransform::fromScale(2, 2));
    QTRY_VERIFY(topPaints.count > 0 && sidePaints.count > 0);
    topPaints.count = 0;
    gSoftDefaults->Unit = true;
    QTRY_VERIFY(topPaints.count > 0);
    QCOMPARE(host.top->majorStep(), 254.0);
    QCOMPARE(host.side->majorStep(), 254.0);
}

QTEST_MAIN(tst_rulers)
#include "tst_rulers.moc"
