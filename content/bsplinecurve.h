#ifndef BSPLINECURVE_H
#define BSPLINECURVE_H

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <vector>

// Turns the control points of a DXF spline into points on the curve. Every
// weight is 1 and the knots are uniform (open uniform for an open spline,
// plain uniform over the control points wrapped by the degree for a closed
// one); the file's own knots and weights are not used. Each point is found by
// de Boor's algorithm on its own knot span, so the cost grows linearly with
// the number of control points.
class bsplinecurve
{
public:
    // Curve points per control point.
    static constexpr int PointsPerControlPoint = 8;

    // Needs a degree of 1 to 3 and at least degree + 1 control points (the caller
    // checks and reports); returns PointsPerControlPoint x n points, n being
    // the number of control points after wrapping a closed spline.
    static std::vector<QPointF> evaluate(const std::vector<QPointF>& controlPoints, int degree, bool closed);
    // The same points written into curve (emptied first), for callers that
    // reuse one buffer.
    static void evaluate(const std::vector<QPointF>& controlPoints, int degree, bool closed, QPolygonF* curve);

    // The same curve, exactly, as Bezier segments appended to path: a move to
    // its start, then per knot span a line (degree 1) or a cubic (degrees 2
    // and 3; a quadratic is raised to a cubic). map() is applied to every
    // point written. Same needs as evaluate(); nothing is added otherwise.
    template <typename Map>
    static void appendBezier(const std::vector<QPointF>& controlPoints, int degree, bool closed, QPainterPath* path,
                             Map map);
    // Path elements appendBezier() adds: the move and one or three a span.
    static long long bezierElementCount(long long controlPoints, int degree, bool closed);

private:
    // The Bezier control points of knot span `span` (degree + 1 of them).
    static void spanBezier(const std::vector<QPointF>& points, int degree, bool closed, long long span,
                           QPointF* bezier);
    static double knot(long long i, long long n, long long k, bool closed);
};

template <typename Map>
void bsplinecurve::appendBezier(const std::vector<QPointF>& controlPoints, int degree, bool closed, QPainterPath* path,
                                Map map)
{
    if (degree < 1 || degree > 3 || controlPoints.size() < size_t(degree) + 1)
        return;
    std::vector<QPointF> wrapped;
    const std::vector<QPointF>* points = &controlPoints;
    if (closed) {
        wrapped = controlPoints;
        wrapped.insert(wrapped.end(), controlPoints.begin(), controlPoints.begin() + degree);
        points = &wrapped;
    }
    const long long n = static_cast<long long>(points->size());
    QPointF bezier[4];
    // Every inner knot is simple and every span has length 1, so spans
    // degree .. n - 1 are the curve's whole domain, one segment each.
    for (long long span = degree; span < n; ++span) {
        spanBezier(*points, degree, closed, span, bezier);
        if (span == degree)
            path->moveTo(map(bezier[0]));
        switch (degree) {
        case 1:
            path->lineTo(map(bezier[1]));
            break;
        case 2:
            // The quadratic raised to a cubic, exactly.
            path->cubicTo(map(bezier[0] + 2.0 / 3.0 * (bezier[1] - bezier[0])),
                          map(bezier[2] + 2.0 / 3.0 * (bezier[1] - bezier[2])), map(bezier[2]));
            break;
        default:
            path->cubicTo(map(bezier[1]), map(bezier[2]), map(bezier[3]));
            break;
        }
    }
}

#endif
