#ifndef CURVEWALKER_H
#define CURVEWALKER_H

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// Walks a base curve by arc length: where a text glyph stands and which way
// the curve runs there. It answers what QPainterPath's percentAtLength,
// pointAtPercent and angleAtPercent answer for the same length, but measures
// the curve once instead of on every question, which makes laying a text on
// a curve many times faster.
class CurveWalker
{
public:
    explicit CurveWalker(const QPainterPath& curve);

    const QPainterPath& curve() const { return source; }
    double length() const { return totalLength; }
    // The percent QPainterPath gives for that length, 0 to 1: the fraction
    // of the curve's length up to the segment holding it, plus the segment's
    // share by its own parameter (for a cubic not quite the length walked).
    // pointAtPercent and angleAtPercent of the path take it back there.
    double percentAtLength(double length) const;
    // The point at that length along the curve; the ends beyond them.
    QPointF pointAtLength(double length) const;
    // The curve's direction there in degrees, counter-clockwise on screen
    // from the x axis (0 to 360); 0 where the curve has no direction.
    double angleAtLength(double length) const;

private:
    struct Piece
    {
        double start = 0.0; // arc length where the piece begins
        double length = 0.0;
        bool cubic = false;
        QPointF p0, p1, p2, p3; // a line uses p0 and p3
        double t0 = 0.0;
        double t1 = 1.0;
        // The line or whole cubic the piece belongs to.
        double segmentStart = 0.0;
        double segmentLength = 0.0;
    };

    const Piece* pieceAt(double length, double& t) const;
    void addLine(const QPointF& from, const QPointF& to);
    void addCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3);

    QPainterPath source;
    QVector<Piece> pieces;
    double totalLength = 0.0;
    QPointF firstPoint;
};

#endif
