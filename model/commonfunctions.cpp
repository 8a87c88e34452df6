#include "commonfunctions.h"

#include <algorithm>
#include <cmath>

#include "globals.h"
#include "machinetype.h"
#include "softwaredefaults.h"

namespace {

// The flattened curve is drawn on every paint: a cubic never gets more
// samples than this, however long a file makes it.
constexpr double MinimumCurveStep = 1.0 / 100000.0;

QPointF elementPoint(const QPainterPath& path, int index) { return QPointF(path.elementAt(index)); }

// A cubic starting at the element before index and made of the elements
// index, index + 1 and index + 2. False when the path ends early.
bool cubicAt(const QPainterPath& path, int index, QPointF points[4])
{
    if (index < 1 || index + 2 >= path.elementCount())
        return false;
    for (int k = 0; k < 4; ++k)
        points[k] = elementPoint(path, index - 1 + k);
    return true;
}

QPainterPath cubicPath(const QPointF points[4])
{
    QPainterPath cubic(points[0]);
    cubic.cubicTo(points[1], points[2], points[3]);
    return cubic;
}

// Distance between stylus dots along a scribed line, from the current
// machine: a stylus of type 0 strikes by its speed, others by the dot distance.
double dotPitch()
{
    if (!gMachine)
        return 0.0;
    if (gMachine->StylusType() < 1)
        return gMachine->MarkSpeed() / 10;
    return 10.0 * gMachine->DotDistance();
}

// Step of the curve parameter when a cubic is flattened; 0 means "work it
// out from the cubic's length".
double fixedCurveStep(int splineseg)
{
    if (splineseg >= 1 && splineseg <= 7)
        return 1.0 / double(1 << (splineseg + 2));
    return 1.0;
}

QPainterPath flattenForDots(const QPainterPath& curpath)
{
    return CommonFunctions::flattenedPath(curpath, gSoftDefaults ? gSoftDefaults->splineseg : 0);
}

void addDot(QPainterPath& dots, const QPointF& centre, double size)
{
    dots.addEllipse(centre.x() - size / 2, centre.y() - size / 2, size, size);
}

bool isOrigin(const QPointF& point) { return point.x() == 0.0 && point.y() == 0.0; }

// The points a stylus scribing one subpath strikes: its start, then one
// every pitch of arc length, then its end.
QList<QPointF> pitchedRun(const QPainterPath& subpath, double pitch)
{
    QList<QPointF> run;
    run.append(elementPoint(subpath, 0));
    const double length = subpath.length();
    // A pitch of 0 or less (a slow speed, a missing dot distance) would
    // never advance: such a run is only its two ends.
    const QPointF end = elementPoint(subpath, subpath.elementCount() - 1);
    if (pitch > 0.0 && pitch < length) {
        for (int k = 1; k * pitch <= length; ++k)
            run.append(subpath.pointAtPercent(subpath.percentAtLength(k * pitch)));
        if (run.last() != end)
            run.append(end);
    } else {
        run.append(end);
    }
    return run;
}

}

void CommonFunctions::appendLine(QPainterPath& path, const QPointF& point)
{
    const int before = path.elementCount();
    path.lineTo(point);
    if (path.elementCount() > before)
        return;
    // Drawn a step aside, then put back onto the point.
    path.lineTo(point + QPointF(1, 0));
    if (path.elementCount() > before)
        path.setElementPositionAt(before, point.x(), point.y());
}

QPainterPath CommonFunctions::flattenedPath(const QPainterPath& curpath, int splineseg)
{
    QPainterPath flat;
    for (int i = 0; i < curpath.elementCount(); ++i) {
        const QPainterPath::Element e = curpath.elementAt(i);
        if (e.isMoveTo()) {
            flat.moveTo(e);
        } else if (e.isLineTo()) {
            if (i > 0 && curpath.elementAt(i - 1).isMoveTo() && QPointF(curpath.elementAt(i - 1)) == QPointF(e))
                appendDot(flat, e);
            else
                appendLine(flat, e);
        } else if (e.isCurveTo()) {
            QPointF points[4];
            if (!cubicAt(curpath, i, points))
                break;
            const QPainterPath cubic = cubicPath(points);
            double step = fixedCurveStep(splineseg);
            if (splineseg == 0)
                step = 1.0 / (cubic.length() * 0.25);
            if (!(step >= MinimumCurveStep)) // also catches NaN
                step = MinimumCurveStep;
            double t = 0.0;
            double lastSampled = 0.0;
            while (t <= 1.0) {
                flat.lineTo(cubic.pointAtPercent(t));
                lastSampled = t;
                t += step;
            }
            if (lastSampled < 1.0)
                flat.lineTo(points[3]);
            i += 2;
        }
    }
    return flat;
}

bool CommonFunctions::holdsPoint(const QPointF& point)
{
    const auto holds = [](double value) { return std::isfinite(value) && std::abs(value) < MaxPathCoordinate; };
    return holds(point.x()) && holds(point.y());
}

bool CommonFunctions::appendDot(QPainterPath& path, const QPointF& point)
{
    // Qt ignores a move or a line to a point it cannot hold: the line
    // written back below must be the one added here, never an element
    // that was there before.
    if (!holdsPoint(point))
        return false;
    path.moveTo(point);
    const int lineAt = path.elementCount();
    // Drawn a step aside, then put back onto the point. The step grows with
    // the point, so that far out it is still a step (one unit vanishes
    // beside 2^53), and goes towards the origin, where the point stays
    // one Qt can hold.
    const double step = std::max(1.0, std::abs(point.x()) * 1e-6);
    path.lineTo(point.x() + (point.x() > 0 ? -step : step), point.y());
    if (path.elementCount() != lineAt + 1)
        return false;
    path.setElementPositionAt(lineAt, point.x(), point.y());
    return true;
}

CommonFunctions::CommonFunctions(QObject* parent)
    : QObject(parent)
{
}

CommonFunctions::~CommonFunctions() = default;

bool CommonFunctions::isGraphicType(int type) { return type >= 0 && type <= 17 && ((GraphicTypeMask >> type) & 1); }

QString CommonFunctions::defaultListName(int type)
{
    switch (type) {
    case PolyLine:
        return QStringLiteral("PolyLine Block");
    case Curve:
        return QStringLiteral("PolyCurve Block");
    case Rectangle:
        return QStringLiteral("Rectangle Block");
    case Circle:
        return QStringLiteral("Circle Block");
    case Ellipse:
        return QStringLiteral("Ellipse Block");
    case Polygon:
        return QStringLiteral("Polygon Block");
    case Arc:
        return QStringLiteral("Arc Block");
    case Hatch:
        return QStringLiteral("Hatch Block");
    case Vector:
        return QStringLiteral("PLT File Block");
    case Text:
        return QStringLiteral("Text Block");
    case Timer:
        return QStringLiteral("Timer Block");
    case Point:
        return QStringLiteral("Blank Pt Block");
    case StartSwitch:
        return QStringLiteral("Pause for Pressing Start");
    case BarPrinter:
        return QStringLiteral("BarCode Prn Block");
    case Line:
        return QStringLiteral("Line Block");
    case SerialOutput:
        return QStringLiteral("Serial O/P Block");
    default:
        return QString();
    }
}

bool CommonFunctions::ispathclosed(QPainterPath curpath)
{
    const int count = curpath.elementCount();
    if (count == 0)
        return false;
    int start = 0;
    for (int i = 1; i < count; ++i) {
        if (curpath.elementAt(i).isMoveTo()) {
            if (elementPoint(curpath, start) != elementPoint(curpath, i - 1))
                return false;
            start = i;
        }
    }
    return elementPoint(curpath, start) == elementPoint(curpath, count - 1);
}

QPainterPath CommonFunctions::removepathelement(QPainterPath curpath, int elementnumber)
{
    QPainterPath result;
    const int count = curpath.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = curpath.elementAt(i);
        if (e.isMoveTo()) {
            if (i != elementnumber) {
                result.moveTo(e);
                continue;
            }
            // The subpath now starts at the end of its first segment, which
            // is dropped; a lone point simply goes.
            if (i + 1 < count && curpath.elementAt(i + 1).isCurveTo() && i + 3 < count) {
                result.moveTo(elementPoint(curpath, i + 3));
                i += 3;
            } else if (i + 1 < count && curpath.elementAt(i + 1).isLineTo()) {
                result.moveTo(elementPoint(curpath, i + 1));
                i += 1;
            }
        } else if (e.isLineTo()) {
            if (i != elementnumber)
                result.lineTo(e);
        } else if (e.isCurveTo()) {
            QPointF points[4];
            if (!cubicAt(curpath, i, points))
                break;
            if (i + 2 != elementnumber)
                result.cubicTo(points[1], points[2], points[3]);
            i += 2;
        }
        // Curve-to-data reached on its own belongs to no cubic: skipped.
    }
    return result;
}

QPainterPath CommonFunctions::insertpathelement(QPainterPath curpath, QPointF insertpoint)
{
    QPainterPath result;
    QPointF lastPoint;
    const int count = curpath.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = curpath.elementAt(i);
        if (e.isMoveTo()) {
            result.moveTo(e);
            lastPoint = e;
        } else if (e.isLineTo()) {
            QPointF foot;
            const double d = distancepointline(&insertpoint, QLineF(lastPoint, e), &foot);
            if (d < 1.0)
                result.lineTo(foot);
            result.lineTo(e);
            lastPoint = e;
        } else if (e.isCurveTo()) {
            QPointF c[4];
            if (!cubicAt(curpath, i, c))
                break;
            qreal t = 0.0;
            const double d = distancepointcurve(insertpoint, cubicPath(c), &t);
            if (d < 1.0) {
                // de Casteljau: both halves together trace the same curve.
                const double s = 1.0 - t;
                const QPointF first1 = s * c[0] + t * c[1];
                const QPointF first2 = s * s * c[0] + 2 * t * s * c[1] + t * t * c[2];
                const QPointF split = s * s * s * c[0] + 3 * t * s * s * c[1] + 3 * t * t * s * c[2] + t * t * t * c[3];
                const QPointF second1 = s * s * c[1] + 2 * t * s * c[2] + t * t * c[3];
                const QPointF second2 = s * c[2] + t * c[3];
                result.cubicTo(first1, first2, split);
                result.cubicTo(second1, second2, c[3]);
            } else {
                result.cubicTo(c[1], c[2], c[3]);
            }
            lastPoint = c[3];
            i += 2;
        }
    }
    return result;
}

double CommonFunctions::distancepointline(QPointF* insertpoint, QLineF myline, QPointF* exactpoint)
{
    const double length = myline.length();
    if (!insertpoint || !(length >= 1e-7))
        return NoDistance;
    const QPointF p = *insertpoint;
    const double dx = myline.x2() - myline.x1();
    const double dy = myline.y2() - myline.y1();
    const double u = ((p.x() - myline.x1()) * dx + (p.y() - myline.y1()) * dy) / (length * length);
    if (!(u >= 1e-5 && u <= 1.0))
        return NoDistance;
    const QPointF foot(myline.x1() + u * dx, myline.y1() + u * dy);
    if (exactpoint)
        *exactpoint = foot;
    return QLineF(p, foot).length();
}

double CommonFunctions::distancepointcurve(QPointF insertpoint, QPainterPath mycurve, qreal* percent)
{
    double best = NoDistance;
    double bestPercent = 0.0;
    double t = 0.0;
    if (!mycurve.isEmpty()) {
        for (int k = 0; k < 100; ++k) {
            const double d = QLineF(insertpoint, mycurve.pointAtPercent(t)).length();
            if (d < best) {
                best = d;
                bestPercent = t;
            }
            t += 0.01;
        }
    }
    if (percent)
        *percent = bestPercent;
    return best;
}

QPainterPath CommonFunctions::dotisepath(QPainterPath curpath, double dotsize, bool isdotmark, int forcecode)
{
    QPainterPath dots;
    if (curpath.isEmpty())
        return dots;
    const QPainterPath flat = flattenForDots(curpath);

    if (dotsize > 0) {
        for (int i = 0; i < flat.elementCount(); ++i) {
            const QPointF p = elementPoint(flat, i);
            dots.addRect(p.x() - dotsize / 2, p.y() - dotsize / 2, dotsize, dotsize);
        }
        return dots;
    }

    const int dotRepeat = gMachine ? gMachine->DotRepeat() : 1;
    const int repeat = gMachine ? gMachine->Repeat() : 1;
    const double size = 1.0 + 0.8 * forcecode + 0.5 * (dotRepeat - 1) + 0.5 * (repeat - 1);

    if (isdotmark) {
        for (int i = 0; i < flat.elementCount(); ++i) {
            const QPointF p = elementPoint(flat, i);
            // A move-to at the origin is where an empty path starts, not a dot.
            if (flat.elementAt(i).isMoveTo() && isOrigin(p))
                continue;
            addDot(dots, p, size);
        }
        return dots;
    }

    const double pitch = dotPitch();
    const int count = flat.elementCount();
    for (int start = 0; start < count;) {
        int end = start + 1;
        while (end < count && !flat.elementAt(end).isMoveTo())
            ++end;
        // A move-to that ends the path starts no subpath.
        if (start != count - 1) {
            QPainterPath subpath;
            subpath.moveTo(elementPoint(flat, start));
            for (int i = start + 1; i < end; ++i)
                subpath.lineTo(elementPoint(flat, i));
            const QList<QPointF> run = pitchedRun(subpath, pitch);
            for (int k = 0; k < run.size(); ++k) {
                if (k == 0 && isOrigin(run.at(k)))
                    continue;
                addDot(dots, run.at(k), size);
            }
        }
        start = end;
    }
    return dots;
}

QList<QPainterPath*> CommonFunctions::explodepath(QPainterPath curpath)
{
    QList<QPainterPath*> paths;
    QPainterPath* current = nullptr;
    for (int i = 0; i < curpath.elementCount(); ++i) {
        const QPainterPath::Element e = curpath.elementAt(i);
        if (e.isMoveTo()) {
            if (current)
                paths.append(current);
            current = new QPainterPath(e);
        } else if (e.isLineTo()) {
            if (!current)
                current = new QPainterPath;
            current->lineTo(e);
        } else if (e.isCurveTo()) {
            QPointF points[4];
            if (!cubicAt(curpath, i, points))
                break;
            if (!current)
                current = new QPainterPath;
            current->cubicTo(points[1], points[2], points[3]);
            i += 2;
        }
    }
    if (current)
        paths.append(current);
    return paths;
}

QList<QPainterPath*> CommonFunctions::explodepolycurve(QPainterPath curpath)
{
    QList<QPainterPath*> paths;
    for (int i = 1; i < curpath.elementCount(); ++i) {
        const QPainterPath::Element e = curpath.elementAt(i);
        if (e.isLineTo()) {
            auto* segment = new QPainterPath(elementPoint(curpath, i - 1));
            segment->lineTo(e);
            paths.append(segment);
        } else if (e.isCurveTo()) {
            QPointF points[4];
            if (!cubicAt(curpath, i, points))
                break;
            paths.append(new QPainterPath(cubicPath(points)));
            i += 2;
        }
    }
    return paths;
}

double CommonFunctions::giveinchvalue(double valuemm) { return valuemm / 25.4; }

double CommonFunctions::givemmvalue(double valueinch) { return valueinch * 25.4; }
