#ifndef BSPLINECURVE_H
#define BSPLINECURVE_H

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
};

#endif
