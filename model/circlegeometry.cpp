/*
 * Works out the circle a text follows and the fractions of it where the text sits; the two
 * fraction functions share one helper that keeps places within a single turn.
 */
#include "circlegeometry.h"

#include <QLineF>
#include <QRectF>

#include <cmath>

namespace circlegeometry {

QPainterPath basecircle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    return path;
}

circle circlefortext(QPointF insertion, QPointF centre, double diameter, double angle, bool fixedcentre)
{
    QLineF line = fixedcentre ? QLineF(centre, insertion) : QLineF(insertion, centre);
    // QPointF's comparison is fuzzy: a point on the centre keeps radius 0.
    if (line.p1() != line.p2())
        line.setLength(RadiusPerDiameter * diameter);
    // setAngle turns the line about p1 and keeps its length, so only a loose centre, held in p2,
    // moves.
    line.setAngle(180.0 + angle);
    return { fixedcentre ? line.p1() : line.p2(), line.length() };
}

namespace {

double wrapped(double place)
{
    // Exactly 1.0 must skip the floor, which would turn it into 0.0.
    if (place < 0.0 || place > 1.0)
        place -= std::floor(place);
    return place;
}

}

double circlepercentage(double angle)
{
    const double place = 1.0 - angle / 360.0;
    return std::isfinite(place) ? wrapped(place) : 1.0;
}

double autoalignpercentage(double first, double last, double alignangle, bool flipped)
{
    double place;
    if (!flipped) {
        // A text running from 0.9 to 0.1 spans 0.2; centred on 0.05 it starts at -0.05, which
        // wraps to 0.95.
        const double span = first <= last ? last - first : (1.0 - first) + last;
        place = alignangle - span / 2.0;
    } else {
        const double span = last <= first ? first - last : (1.0 - last) + first;
        place = (1.0 - alignangle) + span / 2.0;
    }
    return wrapped(place);
}

}
