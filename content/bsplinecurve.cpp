#include "bsplinecurve.h"

#include <algorithm>
#include <cmath>

namespace {

// Knot i of the open uniform vector of n + k knots: k zeros, the inner knots
// 1, 2, ..., then k times n - k + 1.
double openKnot(long long i, long long n, long long k)
{
    if (i < k)
        return 0.0;
    if (i >= n)
        return double(n - k + 1);
    return double(i - k + 1);
}

}

double bsplinecurve::knot(long long i, long long n, long long k, bool closed)
{
    return closed ? double(i) : openKnot(i, n, k);
}

long long bsplinecurve::bezierElementCount(long long controlPoints, int degree, bool closed)
{
    if (degree < 1 || degree > 3 || controlPoints < degree + 1)
        return 0;
    const long long spans = controlPoints + (closed ? degree : 0) - degree;
    return 1 + spans * (degree == 1 ? 1 : 3);
}

void bsplinecurve::spanBezier(const std::vector<QPointF>& points, int degree, bool closed, long long span,
                              QPointF* bezier)
{
    // Bezier point j of the span [a, b] is the curve's blossom at
    // (a, ..., a, b, ..., b) with j b's: de Boor's algorithm on the span
    // with one argument per level instead of one parameter throughout.
    const long long n = static_cast<long long>(points.size());
    const long long k = degree + 1;
    const double a = knot(span, n, k, closed);
    const double b = knot(span + 1, n, k, closed);
    for (int j = 0; j <= degree; ++j) {
        QPointF work[4];
        for (int r = 0; r <= degree; ++r)
            work[r] = points[size_t(span - degree + r)];
        for (int level = 1; level <= degree; ++level) {
            const double u = level <= degree - j ? a : b;
            for (int r = degree; r >= level; --r) {
                const long long i = span - degree + r;
                const double low = knot(i, n, k, closed);
                const double high = knot(i + degree + 1 - level, n, k, closed);
                const double alpha = high > low ? (u - low) / (high - low) : 0.0;
                work[r] = (1.0 - alpha) * work[r - 1] + alpha * work[r];
            }
        }
        bezier[j] = work[degree];
    }
}

std::vector<QPointF> bsplinecurve::evaluate(const std::vector<QPointF>& controlPoints, int degree, bool closed)
{
    QPolygonF curve;
    evaluate(controlPoints, degree, closed, &curve);
    return std::vector<QPointF>(curve.cbegin(), curve.cend());
}

void bsplinecurve::evaluate(const std::vector<QPointF>& controlPoints, int degree, bool closed, QPolygonF* curve)
{
    curve->clear();
    std::vector<QPointF> points(controlPoints);
    if (degree < 1 || degree > 3 || points.size() < size_t(degree) + 1)
        return;
    if (closed)
        points.insert(points.end(), controlPoints.begin(), controlPoints.begin() + degree);

    const long long n = static_cast<long long>(points.size());
    const long long k = degree + 1;
    const long long count = PointsPerControlPoint * n;
    const auto knot = [closed, n, k](long long i) { return closed ? double(i) : openKnot(i, n, k); };
    const double first = closed ? double(k - 1) : 0.0;
    const double last = closed ? double(n) : double(n - k + 1);
    const double step = (last - first) / double(count - 1);

    curve->reserve(int(count));
    QPointF work[4];
    for (long long j = 0; j < count; ++j) {
        double u = first + double(j) * step;
        // The last parameter lands on the end of the curve despite rounding.
        if (u > last || std::fabs(u - last) < 5e-6)
            u = last;
        // The knot span [t(s), t(s+1)) holding u, kept inside the curve's
        // domain so the end point uses the last span.
        long long span = closed ? static_cast<long long>(std::floor(u)) : static_cast<long long>(std::floor(u)) + k - 1;
        span = std::clamp(span, k - 1, n - 1);

        for (long long r = 0; r <= degree; ++r)
            work[r] = points[size_t(span - degree + r)];
        for (long long level = 1; level <= degree; ++level) {
            for (long long r = degree; r >= level; --r) {
                const long long i = span - degree + r;
                const double low = knot(i);
                const double high = knot(i + degree + 1 - level);
                const double alpha = high > low ? (u - low) / (high - low) : 0.0;
                work[r] = (1.0 - alpha) * work[r - 1] + alpha * work[r];
            }
        }
        curve->append(work[degree]);
    }
}
