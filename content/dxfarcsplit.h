#ifndef DXFARCSPLIT_H
#define DXFARCSPLIT_H

#include <QPainterPath>
#include <QPointF>

#include <cmath>

// How many cubic Bezier pieces a DXF logo's circle, arc or ellipse is drawn
// with: as few as keep the curve within CurveTolerance of the true one at
// the largest size the logo can ever be marked.
//
// A logo's path is read from its file once, at the block's size; a resize
// (the logo panel, a handle drag, undo) scales that path and never reads
// the file again. So the tolerance must hold at the largest size: outline
// points travel to the machine as hundredths of a millimetre below 0x8000,
// so a marked logo lies within a square of LargestOutline scene units
// (0.1 mm each) a side. Turned any way, a drawing of extent E (the larger
// side of its bounding box, which its diameter is at least) fits that
// square only when scaled by at most LargestOutline * sqrt(2) / E. The
// logo is scaled as a whole (the aspect lock, on by default); stretching
// one side further than the other scales the error by the stretch, as it
// does every other curve of a design.
//
// The tolerance, 2 um, is a fifth of the outline's 10 um step (coordinates
// are truncated to it, so every marked point already moves by up to a
// step). What the machine strikes is coarser still: the curve-resolution
// preference flattens each cubic into chords, by default one every 0.4 mm
// (a 0.4 mm chord of a circle 1 mm across is 40 um off the curve), and the dots
// are a stylus's width apart. On the screen 2 um is a fiftieth of a scene
// unit.
namespace dxfarcsplit {

// Scene units (0.1 mm).
constexpr double CurveTolerance = 0.02;
constexpr double LargestOutline = 3276.8;
// More pieces than any curve of a drawing needs, given that the drawing's
// extent includes the curve's own (a full circle filling the largest
// outline takes 8).
constexpr int MaximumPieces = 64;

// How far one cubic piece of a circular arc of angle a (radians, at most a
// full turn) strays from the circle, for radius 1. With the usual handles,
// 4/3 tan(a/4) along the end tangents, the cubic's squared distance from the
// centre is 1 + 16 sin^6(a/4) / cos^2(a/4) * t^2 (1 - t)^2 (1 - 2t)^2: it
// touches the circle at both ends and the middle and lies outside between,
// farthest at t = 1/2 -+ sqrt(3)/6, where t^2 (1-t)^2 (1-2t)^2 = 1/108. The
// piece strays by sqrt(1 + 4/27 sin^6(a/4) / cos^2(a/4)) - 1 (2.7e-4 for a
// quarter turn, 1.5e-3 for a third, 1.8e-2 for a half). An ellipse's pieces
// are a circle's under the ellipse's linear map, which stretches no
// distance by more than the semi-major axis: they stray at most that times
// as far.
double pieceError(double angle);

// Largest factor from drawing units to scene units the logo can take
// (see above); infinite for a drawing without extent.
double largestScale(double extent);

// Pieces for a curve of the given sweep (radians, sign ignored, at most a
// full turn) and largest radius (the circle's, or the ellipse's semi-major
// axis) in a drawing that can be scaled by at most scale: the fewest that
// keep pieceError(sweep / pieces) * radius * scale within CurveTolerance,
// never a piece over half a turn, never over MaximumPieces.
int pieces(double sweep, double radius, double scale);

// Whether an arc's start and end angles (in the unit whose full turn is
// turn) are a whole number of turns apart, not none, as the file wrote
// them: a writer that rounds up a full turn's end (2 pi to 6.283185308)
// leaves a difference a fraction of a turn can take for a sliver. They are
// when the rest is within the rounding of the finest decimal either number
// was written with (each may be off by a unit of it) or within nine
// significant digits of the larger, and never when it is over a millionth
// of a turn.
bool wholeTurnsApart(double start, double end, double turn);

// Appends the arc centre + cos t u + sin t v, t from start through sweep
// (radians; u and v a circle's or an ellipse's axes, a circle's being u
// turned a quarter), as that many equal cubic pieces after a move to its
// start (none when the path already ends there), each point put through
// map. A full turn ends exactly on its start.
template <typename Map>
void appendArc(QPainterPath& path, QPointF centre, QPointF u, QPointF v, double start, double sweep, int count,
               const Map& map)
{
    const bool full = std::fabs(std::fabs(sweep) - 2 * M_PI) < 1e-10;
    // The unit circle under an affine map: the circle's Bezier pieces
    // mapped the same way are the ellipse's.
    const auto on = [&](double c, double s) { return map(centre + c * u + s * v); };
    const double piece = sweep / count;
    const double handle = 4.0 / 3.0 * std::tan(piece / 4);
    double c0 = std::cos(start), s0 = std::sin(start);
    const QPointF first = on(c0, s0);
    if (path.elementCount() == 0 || path.currentPosition() != first)
        path.moveTo(first);
    for (int i = 0; i < count; ++i) {
        const double end = start + (i + 1) * piece;
        const double c1 = std::cos(end), s1 = std::sin(end);
        path.cubicTo(on(c0 - handle * s0, s0 + handle * c0), on(c1 + handle * s1, s1 - handle * c1),
                     full && i + 1 == count ? first : on(c1, s1));
        c0 = c1;
        s0 = s1;
    }
}

}

#endif
