/*
 * Places polylines as a logo placement asks and measures how far a point lies from such lines.
 * placeReference flips the y axis, moves the lower left corner onto the insertion point, turns
 * about it and scales to the wanted height. No state is kept between calls.
 */
#include "dxfreference.h"

#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dxfreference {

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Clamping measures points beyond an end to that end: for (0,0)-(10,0), the point (13,4) gives
    // 1.3, cut to 1, and distance 5. A zero-length segment counts as its start point.
    const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, ab) / length2, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

double distanceTo(const QPointF& p, const Polylines& polylines)
{
    // Stays infinite when there are no points.
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF& line : polylines) {
        if (line.size() == 1)
            best = std::min(best, distanceToSegment(p, line[0], line[0]));
        for (int i = 1; i < line.size(); ++i)
            best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
    }
    return best;
}

Polylines placeReference(Polylines outlines, const LogoPlacement& placement)
{
    QRectF bounds;
    for (QPolygonF& line : outlines) {
        for (QPointF& p : line)
            p.setY(-p.y());
        bounds = bounds.isNull() ? line.boundingRect() : bounds.united(line.boundingRect());
    }
    const QPointF origin = placement.insertionPoint;
    QTransform turn;
    turn.translate(origin.x(), origin.y());
    turn.rotate(-placement.angle);
    // QTransform applies the last step first.
    turn.translate(-origin.x(), -origin.y());
    QRectF turned;
    for (QPolygonF& line : outlines) {
        line.translate(origin.x() - bounds.left(), origin.y() - bounds.bottom());
        line = turn.map(line);
        turned = turned.isNull() ? line.boundingRect() : turned.united(line.boundingRect());
    }
    if (placement.height > 0 && placement.width > 0 && turned.height() > 0) {
        const double factor = placement.height / turned.height();
        for (QPolygonF& line : outlines)
            for (QPointF& p : line)
                p = origin + factor * (p - origin);
    }
    return outlines;
}

}
