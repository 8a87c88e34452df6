// Path geometry: closedness, distances, node insertion and removal, exploding
// paths, dots along a path and unit conversion. Expected numbers are worked
// out by hand from the geometry, not from the code under test; the cubic
// split is judged by Qt's own evaluation of the original curve.
#include <QtTest>

#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>
#include <limits>
#include <memory>

#include "commonfunctions.h"
#include "globals.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "testpaths.h"
#include "testsupport.h"

// Checks the path routines of CommonFunctions, mostly from tables: a _data slot lists named rows,
// and the slot it is paired with fetches one row, calls the routine and compares. Paths are first
// turned into short strings and dots into lists of centres, so expected results can be written as
// plain text. Dot spacing, dot size and curve steps also depend on the globals gMachine and
// gSoftDefaults, which tests set before they call dotisepath. The metatype declaration lets a
// QPainterPath be a table column.
Q_DECLARE_METATYPE(QPainterPath)

using testsupport::polyline;

namespace {

// "M(0,0) L(5,0) C(1,2) C(3,4) C(5,6)": readable when a comparison fails.
QString describe(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A cubic takes three elements, two controls and an end point, and each of them prints as
        // "C". One curve therefore shows as three entries.
        const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : "C";
        // Ten significant digits hide rounding noise in computed points: 5.000000000001 prints as
        // 5.
        parts << QStringLiteral("%1(%2,%3)").arg(QLatin1String(kind)).arg(e.x, 0, 'g', 10).arg(e.y, 0, 'g', 10);
    }
    return parts.join(QLatin1Char(' '));
}

// Centres and sizes of the dots: each dot is one subpath of the result.
struct Dot
{
    QPointF centre;
    // Width of the bounding box: the diameter of a round dot, the side of an upright square.
    double size;
};

// Works only while every dot is a separate subpath. Dots may overlap without being merged, because
// each is measured by its own bounding box.
QList<Dot> dotsOf(const QPainterPath& dots)
{
    CommonFunctions geometry;
    QList<Dot> result;
    const QList<QPainterPath*> parts = geometry.explodepath(dots);
    for (QPainterPath* part : parts) {
        const QRectF r = part->boundingRect();
        result.append({ r.center(), r.width() });
    }
    // The exploded parts are heap objects that the caller must delete. Centre and width have been
    // copied out by now, so nothing in the result refers to them.
    qDeleteAll(parts);
    return result;
}

// Keeps the order of the list, so comparing the text also checks the order in which dots were
// produced.
QString centres(const QList<Dot>& dots)
{
    QStringList parts;
    for (const Dot& d : dots)
        parts << QStringLiteral("(%1,%2)").arg(d.centre.x(), 0, 'g', 6).arg(d.centre.y(), 0, 'g', 6);
    return parts.join(QLatin1Char(' '));
}

}

// Qt Test finds these private slots by name. A slot ending in _data fills the table for its
// partner, which then runs once per row; a slot without a table runs once. Renaming one half of a
// pair breaks the link.
class tst_pathgeometry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so machine
    // settings and splineseg are set within the test that needs them and not carried over from an
    // earlier one.
    void init() { testsupport::resetToDefaults(); }

    void closedPaths_data();
    void closedPaths();
    void distanceToLine_data();
    void distanceToLine();
    void distanceToCurve();
    void insertNode_data();
    void insertNode();
    void splitKeepsCurve();
    void removeNode_data();
    void removeNode();
    void explode();
    void dotPitch_data();
    void dotPitch();
    void dotSize_data();
    void dotSize();
    void dotsAtNodes();
    void squareDots();
    void curveSteps_data();
    void curveSteps();
    void dotsOnlyWherePathsHoldThem_data();
    void dotsOnlyWherePathsHoldThem();
    void units();
};

void tst_pathgeometry::closedPaths_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<bool>("closed");

    QPainterPath rect;
    rect.addRect(0, 0, 10, 5);
    QTest::newRow("rectangle") << rect << true;
    // Four points and three sides: the last point (0,5) does not return to (0,0), so the path
    // counts as open.
    QTest::newRow("open sides") << polyline({ { 0, 0 }, { 10, 0 }, { 10, 5 }, { 0, 5 } }) << false;
    QPainterPath twoClosed = rect;
    twoClosed.addRect(20, 20, 5, 5);
    QTest::newRow("two closed") << twoClosed << true;
    // One open subpath makes the whole path open, whether it comes last, as here, or first, as in
    // the next case. A check of just the first or last subpath would fail one of the two.
    QPainterPath closedThenOpen = rect;
    closedThenOpen.moveTo(20, 20);
    closedThenOpen.lineTo(30, 20);
    QTest::newRow("closed then open") << closedThenOpen << false;
    QPainterPath openThenClosed = polyline({ { 0, 0 }, { 10, 0 } });
    openThenClosed.addRect(20, 20, 5, 5);
    QTest::newRow("open then closed") << openThenClosed << false;
    // A path without elements has nothing to close and is expected to be reported as open.
    QTest::newRow("empty") << QPainterPath() << false;
}

void tst_pathgeometry::closedPaths()
{
    QFETCH(QPainterPath, path);
    QFETCH(bool, closed);
    CommonFunctions geometry;
    QCOMPARE(geometry.ispathclosed(path), closed);
}

void tst_pathgeometry::distanceToLine_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QPointF>("foot");

    const QLineF flat(0, 0, 10, 0);
    // A marker value no row can produce as a real foot. Rows that expect 9999 also expect it back,
    // which shows that the output point is left alone when the foot is off the segment.
    const QPointF untouched(-77, -77);
    QTest::newRow("above middle") << QPointF(5, 3) << flat << 3.0 << QPointF(5, 0);
    // The segment is 10 long and the dot product is 5 * 6 = 30, so the foot lies at 30 / 100 = 0.3
    // of the way, at (2.4, 1.8). The distance is the root of 2.4² + 3.2², which is 4.
    QTest::newRow("3-4-5 slant") << QPointF(0, 5) << QLineF(0, 0, 8, 6) << 4.0 << QPointF(2.4, 1.8);
    QTest::newRow("foot at the end") << QPointF(10, 2) << flat << 2.0 << QPointF(10, 0);
    QTest::newRow("beyond the end") << QPointF(10.5, 2) << flat << 9999.0 << untouched;
    QTest::newRow("before the start") << QPointF(-0.5, 2) << flat << 9999.0 << untouched;
    // The two ends are treated differently: a foot exactly on the end point is accepted, one
    // exactly on the start point is refused.
    QTest::newRow("foot at the start") << QPointF(0, 2) << flat << 9999.0 << untouched;
    // The limit of 1e-5 is a fraction of the segment, not a length. On this line of 10 units,
    // 0.00005 is the fraction 5e-6 and is refused, while 0.0002 in the next row is 2e-5 and
    // passes.
    QTest::newRow("foot within 1e-5 of start") << QPointF(0.00005, 2) << flat << 9999.0 << untouched;
    QTest::newRow("foot just past 1e-5") << QPointF(0.0002, 2) << flat << 2.0 << QPointF(0.0002, 0);
    // The two ends are only 5e-8 apart, too short to project onto reliably, so the answer is the
    // same 9999 as for a miss.
    QTest::newRow("degenerate segment") << QPointF(0, 1) << QLineF(3, 3, 3, 3.00000005) << 9999.0 << untouched;
}

void tst_pathgeometry::distanceToLine()
{
    QFETCH(QPointF, point);
    QFETCH(QLineF, line);
    QFETCH(double, distance);
    QFETCH(QPointF, foot);
    CommonFunctions geometry;
    // Must hold the same value as "untouched" in the table, or the rows that expect no foot would
    // fail.
    QPointF exact(-77, -77);
    QCOMPARE(geometry.distancepointline(&point, line, &exact), distance);
    QCOMPARE(exact, foot);
}

void tst_pathgeometry::distanceToCurve()
{
    CommonFunctions geometry;
    const QPointF c0(10, 10), c1(40, 90), c2(90, -30), c3(120, 40);
    QPainterPath cubic(c0);
    cubic.cubicTo(c1, c2, c3);
    // The point of the cubic at parameter 0.37 by the Bernstein form.
    const double t = 0.37, s = 1 - t;
    const QPointF onCurve = s * s * s * c0 + 3 * t * s * s * c1 + 3 * t * t * s * c2 + t * t * t * c3;
    // Starts at a value outside 0 to 1, so a call that never wrote the percent would be noticed.
    qreal percent = -1;
    QVERIFY(geometry.distancepointcurve(onCurve, cubic, &percent) < 1e-9);
    QVERIFY(qAbs(percent - 0.37) < 1e-9);

    // The end of the curve is never a sample: the last one is at 0.99.
    percent = -1;
    const double toEnd = geometry.distancepointcurve(c3, cubic, &percent);
    QVERIFY(qAbs(percent - 0.99) < 1e-9);
    QVERIFY(toEnd > 0);

    // Ties keep the smaller percent: a closed loop starts and ends on the point.
    QPainterPath loop(QPointF(0, 0));
    loop.cubicTo(100, 0, 100, 100, 0, 0);
    percent = -1;
    QCOMPARE(geometry.distancepointcurve(QPointF(0, 0), loop, &percent), 0.0);
    QCOMPARE(percent, 0.0);

    percent = -1;
    QCOMPARE(geometry.distancepointcurve(QPointF(1, 1), QPainterPath(), &percent), 9999.0);
    // With no curve to sample the distance is 9999, yet the percent is still written: it becomes 0
    // and does not stay at -1.
    QCOMPARE(percent, 0.0);
}

void tst_pathgeometry::insertNode_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("expected");

    const QPainterPath flat = polyline({ { 0, 0 }, { 10, 0 } });
    QTest::newRow("0.5 from the middle") << flat << QPointF(5, 0.5) << "M(0,0) L(5,0) L(10,0)";
    QTest::newRow("just under 1.0") << flat << QPointF(5, -0.999) << "M(0,0) L(5,0) L(10,0)";
    // The limit is strict: 0.999 away inserts a node, 1.0 away does not. The new node is the foot
    // on the segment, not the point passed in.
    QTest::newRow("exactly 1.0") << flat << QPointF(5, 1.0) << "M(0,0) L(10,0)";
    QTest::newRow("far away") << flat << QPointF(5, 30) << "M(0,0) L(10,0)";
    // The point is 0.5 from both sides of the corner, so each side gets its own node, at (9.5,0)
    // and (10,0.5). Insertion does not stop at the first segment that is near enough.
    QTest::newRow("every near segment") << polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } }) << QPointF(9.5, 0.5)
                                        << "M(0,0) L(9.5,0) L(10,0) L(10,0.5) L(10,10)";
    // The gap between (10,0) and (0,20) is a move, not a segment. Only the second line, 0.25 away,
    // is split, and the first subpath and the move come through unchanged.
    QTest::newRow("second subpath") << [] {
        QPainterPath p = polyline({ { 0, 0 }, { 10, 0 } });
        p.moveTo(0, 20);
        p.lineTo(10, 20);
        return p;
    }() << QPointF(4, 20.25) << "M(0,0) L(10,0) M(0,20) L(4,20) L(10,20)";
    // The curve peaks at (20,15), so the point at (20,40) is 25 away and all four elements stay as
    // they are.
    QPainterPath cubic(QPointF(0, 0));
    cubic.cubicTo(10, 20, 30, 20, 40, 0);
    QTest::newRow("cubic far") << cubic << QPointF(20, 40) << "M(0,0) C(10,20) C(30,20) C(40,0)";
    QTest::newRow("empty") << QPainterPath() << QPointF(0, 0) << "";
}

void tst_pathgeometry::insertNode()
{
    QFETCH(QPainterPath, path);
    QFETCH(QPointF, point);
    QFETCH(QString, expected);
    CommonFunctions geometry;
    QCOMPARE(describe(geometry.insertpathelement(path, point)), expected);
}

// A cubic split at the nearest sample must trace the same curve: each half at
// u is the original at t*u (first) or t + (1 - t)*u (second).
void tst_pathgeometry::splitKeepsCurve()
{
    // A fixed seed gives the same eight curves on every run, so the round number printed on
    // failure is enough to find the curve again.
    QRandomGenerator random(20261212);
    CommonFunctions geometry;
    for (int round = 0; round < 8; ++round) {
        QPointF c[4];
        for (QPointF& p : c)
            p = QPointF(random.bounded(400.0) - 100, random.bounded(400.0) - 100);
        QPainterPath original(c[0]);
        original.cubicTo(c[1], c[2], c[3]);
        // Gives 10 to 89, which keeps the split well away from both ends, so neither half shrinks
        // to almost nothing.
        const int sample = 10 + random.bounded(80);
        // For a path made of one cubic, pointAtPercent takes the curve parameter itself. The shift
        // puts the target about 0.28 off the curve, below the insertion limit of 1.0 but not
        // exactly on a sample.
        const QPointF target = original.pointAtPercent(sample * 0.01) + QPointF(0.2, -0.2);
        // The sample nearest to the shifted target need not be the one it was made from, so the
        // comparisons below use the parameter found here and not sample * 0.01.
        qreal t = 0;
        QVERIFY(geometry.distancepointcurve(target, original, &t) < 1.0);

        const QPainterPath split = geometry.insertpathelement(original, target);
        // One move plus three elements for each of the two cubics.
        QCOMPARE(split.elementCount(), 7);
        QCOMPARE(split.elementAt(0).x, c[0].x());
        QCOMPARE(QPointF(split.elementAt(6)), c[3]);
        const QList<QPainterPath*> halves = geometry.explodepolycurve(split);
        QCOMPARE(halves.size(), 2);
        for (int k = 0; k <= 20; ++k) {
            // With t = 0.4 and u = 0.5, the first half is compared with the original at 0.2 and
            // the second with the original at 0.7.
            const double u = k / 20.0;
            const QPointF first = halves.at(0)->pointAtPercent(u) - original.pointAtPercent(t * u);
            const QPointF second = halves.at(1)->pointAtPercent(u) - original.pointAtPercent(t + (1 - t) * u);
            QVERIFY2(qAbs(first.x()) < 1e-6 && qAbs(first.y()) < 1e-6, qPrintable(QString::number(round)));
            QVERIFY2(qAbs(second.x()) < 1e-6 && qAbs(second.y()) < 1e-6, qPrintable(QString::number(round)));
        }
        qDeleteAll(halves);
    }
}

void tst_pathgeometry::removeNode_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("expected");

    const QPainterPath corner = polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 } });
    // The element after the removed start becomes the new move-to, so the rest of the path still
    // has a beginning.
    QTest::newRow("first point") << corner << 0 << "M(10,0) L(10,10)";
    QTest::newRow("middle point") << corner << 1 << "M(0,0) L(10,10)";
    QTest::newRow("last point") << corner << 2 << "M(0,0) L(10,0)";
    // An index outside the path, too high or negative, gives back an equal path.
    QTest::newRow("past the end") << corner << 3 << "M(0,0) L(10,0) L(10,10)";
    QTest::newRow("negative") << corner << -1 << "M(0,0) L(10,0) L(10,10)";

    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(10, 20, 20, 20, 30, 0);
    curve.lineTo(40, 0);
    // Without its start the cubic cannot be kept, so it goes with both controls, and its end point
    // (30,0) becomes the new start.
    QTest::newRow("start of a cubic") << curve << 0 << "M(30,0) L(40,0)";
    // Controls are not nodes of their own. Taking out one would leave a cubic with too few
    // elements, so the request changes nothing.
    QTest::newRow("control point stays") << curve << 1 << "M(0,0) C(10,20) C(20,20) C(30,0) L(40,0)";
    QTest::newRow("second control stays") << curve << 2 << "M(0,0) C(10,20) C(20,20) C(30,0) L(40,0)";
    // The end point takes its two controls with it, and the following line now runs from (0,0)
    // straight to (40,0).
    QTest::newRow("end of a cubic") << curve << 3 << "M(0,0) L(40,0)";

    QPainterPath twoSubpaths = polyline({ { 0, 0 }, { 10, 0 } });
    twoSubpaths.moveTo(0, 20);
    twoSubpaths.lineTo(10, 20);
    // The line-to turns into a move-to at (10,20). It must not remain a line, which would join the
    // second subpath to the first.
    QTest::newRow("start of second subpath") << twoSubpaths << 2 << "M(0,0) L(10,0) M(10,20)";
}

void tst_pathgeometry::removeNode()
{
    QFETCH(QPainterPath, path);
    QFETCH(int, node);
    QFETCH(QString, expected);
    CommonFunctions geometry;
    const QPainterPath before = path;
    QCOMPARE(describe(geometry.removepathelement(path, node)), expected);
    // The result is returned as a new path, and the argument must still read as it did before the
    // call.
    QCOMPARE(describe(path), describe(before));
}

void tst_pathgeometry::explode()
{
    CommonFunctions geometry;
    QPainterPath path = polyline({ { 0, 0 }, { 10, 0 } });
    path.moveTo(20, 0);
    path.cubicTo(20, 10, 30, 10, 30, 0);
    path.lineTo(40, 0);

    QStringList got;
    // explodepath cuts only at move-tos, so the cubic and the line after it stay together.
    // explodepolycurve, further down, also cuts between segments and starts each piece where the
    // last one ended.
    QList<QPainterPath*> parts = geometry.explodepath(path);
    for (QPainterPath* p : qAsConst(parts))
        got << describe(*p);
    // Deleted before the comparison, because QCOMPARE returns from the function on failure and
    // would skip any cleanup after it.
    qDeleteAll(parts);
    QCOMPARE(got, QStringList({ "M(0,0) L(10,0)", "M(20,0) C(20,10) C(30,10) C(30,0) L(40,0)" }));

    got.clear();
    parts = geometry.explodepolycurve(path);
    for (QPainterPath* p : qAsConst(parts))
        got << describe(*p);
    qDeleteAll(parts);
    QCOMPARE(got, QStringList({ "M(0,0) L(10,0)", "M(20,0) C(20,10) C(30,10) C(30,0)", "M(30,0) L(40,0)" }));

    QVERIFY(geometry.explodepath(QPainterPath()).isEmpty());
    QVERIFY(geometry.explodepolycurve(QPainterPath()).isEmpty());
}

// Scribed lines are shown as dots a pitch apart; the pitch comes from the
// machine. A pitch of 0 or less must still finish, with the two ends only.
void tst_pathgeometry::dotPitch_data()
{
    QTest::addColumn<int>("stylusType");
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("dotDistance");
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QString>("expected");

    // 40 units long and away from the origin, where a run's first dot would be skipped.
    const QPainterPath line = polyline({ { 10, 10 }, { 50, 10 } });
    QTest::newRow("type 0, speed 85: pitch 8")
        << 0 << 85 << 0.0 << line << "(10,10) (18,10) (26,10) (34,10) (42,10) (50,10)";
    QTest::newRow("type 1, distance 0.5: pitch 5")
        << 1 << 0 << 0.5 << line << "(10,10) (15,10) (20,10) (25,10) (30,10) (35,10) (40,10) (45,10) (50,10)";
    // A pitch of 15 reaches 10, 25 and 40; the next step, 55, is past the end, so the end point
    // gets its own dot only 10 further on. Where a step lands on the end, as in the rows above,
    // there is still just one dot.
    QTest::newRow("uneven end is kept") << 1 << 0 << 1.5 << line << "(10,10) (25,10) (40,10) (50,10)";
    QTest::newRow("pitch longer than line") << 1 << 0 << 5.0 << line << "(10,10) (50,10)";
    // Speed 85 gives pitch 8 and speed 9 gives 0, as whole-number division by 10 does. With a
    // pitch of 0, stepping along the line would never advance.
    QTest::newRow("speed below 10: pitch 0") << 0 << 9 << 0.0 << line << "(10,10) (50,10)";
    QTest::newRow("dot distance 0") << 1 << 0 << 0.0 << line << "(10,10) (50,10)";
    QTest::newRow("negative dot distance") << 2 << 0 << -3.0 << line << "(10,10) (50,10)";
    QTest::newRow("run start at origin skipped")
        << 0 << 85 << 0.0 << polyline({ { 0, 0 }, { 16, 0 } }) << "(8,0) (16,0)";
    // Stepping starts afresh in each subpath. The first run, 10 long, gives 10, 18 and its end at
    // 20; the second ends exactly on its first step, at 38.
    QPainterPath twoRuns = polyline({ { 10, 10 }, { 20, 10 } });
    twoRuns.moveTo(10, 30);
    twoRuns.lineTo(10, 38);
    twoRuns.moveTo(99, 99); // a trailing move-to starts no run
    QTest::newRow("two subpaths") << 0 << 85 << 0.0 << twoRuns << "(10,10) (18,10) (20,10) (10,30) (10,38)";
    QTest::newRow("empty") << 0 << 85 << 0.0 << QPainterPath() << "";
}

void tst_pathgeometry::dotPitch()
{
    QFETCH(int, stylusType);
    QFETCH(int, speed);
    QFETCH(double, dotDistance);
    QFETCH(QPainterPath, path);
    QFETCH(QString, expected);
    gMachine->SetStylusType(stylusType);
    gMachine->SetMarkingSpeed(speed);
    gMachine->SetDotDistance(dotDistance);
    CommonFunctions geometry;
    // With the node flag false the line is filled at the machine's pitch; with true, dots would
    // sit on the nodes alone.
    const QList<Dot> dots = dotsOf(geometry.dotisepath(path, 0.0, false, 25));
    QCOMPARE(centres(dots), expected);
}

void tst_pathgeometry::dotSize_data()
{
    QTest::addColumn<int>("forceCode");
    QTest::addColumn<int>("dotRepeat");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<double>("size");

    // At single repeats, force 0 gives 1 and force 25 gives 21, which fits 1 + 0.8 * force. By
    // that, force 10 would give 9, and the repeats in the last row raise it by 1.5 to 10.5.
    QTest::newRow("force 25") << 25 << 1 << 1 << 21.0;
    QTest::newRow("force 0") << 0 << 1 << 1 << 1.0;
    QTest::newRow("force 10, repeats 3 and 2") << 10 << 3 << 2 << 10.5;
}

void tst_pathgeometry::dotSize()
{
    QFETCH(int, forceCode);
    QFETCH(int, dotRepeat);
    QFETCH(int, repeat);
    QFETCH(double, size);
    gMachine->SetDotRepeat(dotRepeat);
    gMachine->SetMarkingRepeat(repeat);
    CommonFunctions geometry;
    const QPainterPath line = polyline({ { 100, 100 }, { 100, 140 } });
    // Size must not depend on how dots are placed, so both placements are checked against one
    // value.
    for (bool atNodes : { true, false }) {
        const QList<Dot> dots = dotsOf(geometry.dotisepath(line, 0.0, atNodes, forceCode));
        // Without this an empty result would pass, as the loop below would have nothing to check.
        QVERIFY(!dots.isEmpty());
        for (const Dot& d : dots)
            QVERIFY2(qAbs(d.size - size) < 1e-9, qPrintable(QString::number(d.size)));
    }
}

// Dot marking puts a dot on every node; a move-to at the origin is where an
// empty path starts, so it gets none, while a line-to there does.
void tst_pathgeometry::dotsAtNodes()
{
    CommonFunctions geometry;
    QPainterPath path = polyline({ { 0, 0 }, { 10, 0 }, { 0, 0 } });
    path.moveTo(30, 5);
    path.lineTo(40, 5);
    QCOMPARE(centres(dotsOf(geometry.dotisepath(path, 0.0, true, 25))), QStringLiteral("(10,0) (0,0) (30,5) (40,5)"));
}

void tst_pathgeometry::squareDots()
{
    CommonFunctions geometry;
    const QPainterPath path = polyline({ { 0, 0 }, { 10, 4 } });
    // A second argument above 0 asks for squares of that side. The force code of 99 then has no
    // effect on the size, the ends are marked although the node flag is false, and the start at
    // the origin gets its square too.
    const QPainterPath squares = geometry.dotisepath(path, 2.0, false, 99);
    const QList<Dot> dots = dotsOf(squares);
    QCOMPARE(centres(dots), QStringLiteral("(0,0) (10,4)"));
    QCOMPARE(dots.at(0).size, 2.0);
    QCOMPARE(squares.elementCount(), 10); // two rectangles of five elements
}

// A straight cubic from (10, 0) to (110, 0) with its controls on the thirds
// runs at constant speed, so sample k of n lies at x = 10 + 100 k / n.
void tst_pathgeometry::curveSteps_data()
{
    QTest::addColumn<int>("splineseg");
    QTest::addColumn<int>("intervals");

    QTest::newRow("0: from length 100") << 0 << 25;
    // Settings 1 to 7 give 2^(seg + 2) intervals, from 8 up to 512. Values outside 0 to 7 leave
    // the cubic as one step, with dots at its ends only.
    for (int seg = 1; seg <= 7; ++seg)
        QTest::newRow(qPrintable(QStringLiteral("%1: 1/%2").arg(seg).arg(1 << (seg + 2)))) << seg << (1 << (seg + 2));
    QTest::newRow("8: whole cubic") << 8 << 1;
    QTest::newRow("-1: whole cubic") << -1 << 1;
}

void tst_pathgeometry::curveSteps()
{
    QFETCH(int, splineseg);
    QFETCH(int, intervals);
    gSoftDefaults->splineseg = splineseg;
    // Starts at x = 10 and not at 0, because a move-to at the origin gets no dot and the count
    // would be one short.
    QPainterPath cubic(QPointF(10, 0));
    cubic.cubicTo(QPointF(10 + 100.0 / 3, 0), QPointF(10 + 200.0 / 3, 0), QPointF(110, 0));
    CommonFunctions geometry;
    const QList<Dot> dots = dotsOf(geometry.dotisepath(cubic, 0.0, true, 0));
    // n intervals have n + 1 ends. Checking the count first also keeps the index in the loop below
    // within the list.
    QCOMPARE(dots.size(), intervals + 1);
    for (int k = 0; k <= intervals; ++k)
        QVERIFY2(qAbs(dots.at(k).centre.x() - (10 + 100.0 * k / intervals)) < 1e-6, qPrintable(QString::number(k)));
}

// A dot is a move and a line back onto it, wherever a path can hold the
// point; beyond that (Qt ignores coordinates from 1e128 on) the path stays
// as it was, the elements before untouched.
void tst_pathgeometry::dotsOnlyWherePathsHoldThem_data()
{
    QTest::addColumn<QPainterPath>("before");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("added");
    const QPainterPath line = polyline({ { 0, 0 }, { 10, 0 } });
    QPainterPath trailingMove = line;
    // Qt replaces a trailing move-to when another follows, so the dot takes the place of this one
    // and (50,50) must vanish from the text.
    trailingMove.moveTo(50, 50);
    // Each placeholder occurs twice and arg fills both, so the move and the line get identical
    // coordinates. Qt ignores a plain lineTo to the current position, so this zero-length line
    // does not come about by itself.
    const auto dotAfterLine = [](double x, double y) {
        return QStringLiteral("M(0,0) L(10,0) M(%1,%2) L(%1,%2)").arg(x, 0, 'g', 10).arg(y, 0, 'g', 10);
    };
    // Doubles are 2 apart at this size, so a line drawn one unit away to get past Qt's check would
    // end on the same point.
    const double beyondExact = 9007199254740994.0; // 2^53 + 2: a step of 1 vanishes
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("beside a line") << line << QPointF(20, 5) << dotAfterLine(20, 5) << true;
    QTest::newRow("in place of a trailing move") << trailingMove << QPointF(20, 5) << dotAfterLine(20, 5) << true;
    QTest::newRow("at the origin") << line << QPointF(0, 0) << dotAfterLine(0, 0) << true;
    QTest::newRow("negative") << line << QPointF(-7, -3) << dotAfterLine(-7, -3) << true;
    QTest::newRow("beyond 2^53") << line << QPointF(beyondExact, 5) << dotAfterLine(beyondExact, 5) << true;
    QTest::newRow("1e20") << line << QPointF(1e20, 5) << dotAfterLine(1e20, 5) << true;
    QTest::newRow("just inside -1e128") << line << QPointF(-9.99e127, 5) << dotAfterLine(-9.99e127, 5) << true;
    // The limit itself is already refused: -9.99e127 above is kept, 1e128 is not.
    QTest::newRow("x 1e128") << line << QPointF(1e128, 5) << "M(0,0) L(10,0)" << false;
    QTest::newRow("x 1e129") << line << QPointF(1e129, 5) << "M(0,0) L(10,0)" << false;
    QTest::newRow("y -1e129") << line << QPointF(5, -1e129) << "M(0,0) L(10,0)" << false;
    // A refused point must not leave even a move-to behind on an empty path.
    QTest::newRow("x 1e129 on an empty path") << QPainterPath() << QPointF(1e129, 5) << "" << false;
    QTest::newRow("x infinite") << line << QPointF(inf, 5) << "M(0,0) L(10,0)" << false;
    QTest::newRow("y not a number") << line << QPointF(5, std::nan("")) << "M(0,0) L(10,0)" << false;
}

void tst_pathgeometry::dotsOnlyWherePathsHoldThem()
{
    QFETCH(QPainterPath, before);
    QFETCH(QPointF, point);
    QFETCH(QString, after);
    QFETCH(bool, added);
    QPainterPath path = before;
    QCOMPARE(CommonFunctions::appendDot(path, point), added);
    // Checked for refused points too: a false result has to go with an unchanged path.
    QCOMPARE(describe(path), after);
}

void tst_pathgeometry::units()
{
    CommonFunctions geometry;
    QCOMPARE(geometry.giveinchvalue(25.4), 1.0);
    QCOMPARE(geometry.givemmvalue(1.0), 25.4);
    QCOMPARE(geometry.giveinchvalue(0.0), 0.0);
    QCOMPARE(geometry.givemmvalue(-2.0), -50.8);
}

// Runs the tests with a core application only. Painter paths need no window system, so no display
// is required.
QTEST_GUILESS_MAIN(tst_pathgeometry)
#include "tst_pathgeometry.moc"
