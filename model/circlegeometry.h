#ifndef CIRCLEGEOMETRY_H
#define CIRCLEGEOMETRY_H

#include <QPainterPath>
#include <QPointF>

// The circle a circular text follows and the places on it. Every command,
// panel and handle that lays text on a circle uses these, so placing and
// editing the same text put it in the same place.
namespace circlegeometry {

// Scene units per millimetre of circle diameter: the radius of a circle of
// diameter D millimetres is 5 x D.
constexpr double RadiusPerDiameter = 5.0;

struct circle
{
    QPointF centre;
    double radius = 0.0;
};

// The circle about centre with this radius (scene units).
QPainterPath basecircle(QPointF centre, double radius);

// The circle of a text turned to `angle` degrees, with its diameter in
// millimetres. A loose centre sits one radius from the insertion point, at
// angle + 180 degrees; a fixed centre stays where it is. An insertion point
// on the centre gives a circle of radius 0.
circle circlefortext(QPointF insertion, QPointF centre, double diameter, double angle, bool fixedcentre);

// The place on the circle (a fraction of it, 0 to 1) of text at `angle`
// degrees: 1 - angle / 360 brought into [0, 1] by whole turns (0 and 1 stay
// as they are). An angle that is not a number gives 1.
double circlepercentage(double angle);

// Where a text whose glyphs run from `first` to `last` (fractions of the
// circle) starts so that it is centred on the alignment fraction; wraps
// across the circle's start. A result outside [0, 1] is brought into it by
// whole turns, the same place on the circle.
double autoalignpercentage(double first, double last, double alignangle, bool flipped);

}

#endif
