#ifndef HPGLUSERUNITS_H
#define HPGLUSERUNITS_H

#include <QPointF>
#include <QVector>

// User units as SC sets them, mapped onto the scaling points P1 and P2 that
// IP sets: SC xmin,xmax,ymin,ymax puts (xmin, ymin) on P1 and (xmax, ymax)
// on P2 (type 0, each axis its own scale; type 1 one scale for both,
// the spare room shared by the left and bottom percentages; type 2 gives
// plotter units per user unit). A plotter's own P1 and P2, without IP,
// are the corners of its paper; here the user units then keep their own
// size and aspect, and the logo is fitted to its block anyway.
class HpglUserUnits
{
public:
    // IP: both points, or P1 alone with P2 kept at the same offset from it,
    // or no values for the plotter's own points.
    void setScalingPoints(const QVector<double>& v);

    // SC: no values turn scaling off; a set a plotter refuses (too few
    // values, an empty range, an unknown type) changes nothing.
    void setScale(const QVector<double>& v);

    // IN: no scaling, the plotter's own points.
    void reset() { *this = HpglUserUnits(); }

    // Plotter units for a point in user units, or for a step between two.
    QPointF toPlotter(double x, double y, bool step) const
    {
        return step ? QPointF(x * m_factor.x(), y * m_factor.y())
                    : QPointF(x * m_factor.x() + m_offset.x(), y * m_factor.y() + m_offset.y());
    }

    // A length along x (a circle's radius).
    double lengthToPlotter(double length) const;

private:
    void update();

    QPointF m_p1, m_p2;
    bool m_scalingPointsGiven = false;
    QVector<double> m_scale; // SC's values, empty when scaling is off
    QPointF m_factor { 1, 1 };
    QPointF m_offset;
};

#endif
