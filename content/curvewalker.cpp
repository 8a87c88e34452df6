/*
 * Turns a painter path into a table of short pieces, each knowing the arc length at which it
 * starts, and answers questions about points, angles and percents from that table. The constructor
 * goes through the path once and hands its segments to addLine and addCubic, which append pieces
 * and advance totalLength. The queries then look up a piece with pieceAt and work from the
 * fraction of it that is walked. Nothing changes the table after construction, so queries can come
 * in any order.
 */
#include "curvewalker.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// Cubics are measured in this many chords: the length is then exact to a
// few parts per million for arcs of a quarter turn, far below a stylus dot.
constexpr int ChordsPerCubic = 64;

QPointF cubicPoint(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

QPointF cubicSlope(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
    const double u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

double directionOf(const QPointF& slope) { return QLineF(QPointF(0, 0), slope).angle(); }

}

CurveWalker::CurveWalker(const QPainterPath& curve)
    : source(curve)
{
    const int count = curve.elementCount();
    if (count == 0)
        return;
    firstPoint = curve.elementAt(0);
    QPointF current = firstPoint;
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element e = curve.elementAt(i);
        if (e.isMoveTo()) {
            // A move adds no length, so the next subpath continues at the length where the last
            // one ended.
            current = e;
        } else if (e.isLineTo()) {
            addLine(current, e);
            current = e;
        } else if (e.isCurveTo() && i + 2 < count) {
            // A cubic takes three elements: the first control point here, then the second and the
            // end point, which the loop must skip.
            const QPointF end = curve.elementAt(i + 2);
            addCubic(current, e, curve.elementAt(i + 1), end);
            current = end;
            i += 2;
        }
    }
}

void CurveWalker::addLine(const QPointF& from, const QPointF& to)
{
    const double length = QLineF(from, to).length();
    // Written as a negation so that NaN is dropped too. A piece of no length would make pieceAt
    // divide by zero.
    if (!(length > 0) || !std::isfinite(length))
        return;
    Piece piece;
    piece.start = totalLength;
    piece.length = length;
    piece.p0 = from;
    piece.p3 = to;
    piece.segmentStart = totalLength;
    piece.segmentLength = length;
    pieces.append(piece);
    totalLength += length;
}

void CurveWalker::addCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    const int first = pieces.size();
    const double segmentStart = totalLength;
    QPointF previous = p0;
    for (int k = 1; k <= ChordsPerCubic; ++k) {
        const double t = double(k) / ChordsPerCubic;
        // The last chord ends on p3 itself, so no rounding gets into the end point.
        const QPointF next = k == ChordsPerCubic ? p3 : cubicPoint(p0, p1, p2, p3, t);
        const double length = QLineF(previous, next).length();
        if (length > 0 && std::isfinite(length)) {
            Piece piece;
            piece.start = totalLength;
            piece.length = length;
            piece.cubic = true;
            piece.p0 = p0;
            piece.p1 = p1;
            piece.p2 = p2;
            piece.p3 = p3;
            piece.t0 = double(k - 1) / ChordsPerCubic;
            piece.t1 = t;
            pieces.append(piece);
            totalLength += length;
        }
        previous = next;
    }
    // The cubic's whole length is known only after its last chord, so its pieces get it
    // afterwards.
    for (int i = first; i < pieces.size(); ++i) {
        pieces[i].segmentStart = segmentStart;
        pieces[i].segmentLength = totalLength - segmentStart;
    }
}

double CurveWalker::percentAtLength(double length) const
{
    if (!(totalLength > 0) || !(length > 0))
        return 0.0;
    if (length >= totalLength)
        return 1.0;
    double fraction = 0;
    const Piece* piece = pieceAt(length, fraction);
    const double t = piece->t0 + fraction * (piece->t1 - piece->t0);
    // With a line of length 10 before a cubic of length 30, the cubic's t = 0.5 gives (10 + 0.5 *
    // 30) / 40 = 0.625.
    return std::clamp((piece->segmentStart + t * piece->segmentLength) / totalLength, 0.0, 1.0);
}

// The piece holding the length (the earlier one on a boundary) and the
// fraction of it that is walked.
const CurveWalker::Piece* CurveWalker::pieceAt(double length, double& t) const
{
    if (pieces.isEmpty())
        return nullptr;
    // Zero, negative and NaN lengths all land on the start of the first piece.
    if (!(length > 0)) {
        t = 0;
        return &pieces.first();
    }
    if (length >= totalLength) {
        t = 1;
        return &pieces.last();
    }
    // Starts rise strictly in practice and the first is 0, so a length above 0 leaves at least one
    // piece before the one found.
    auto after = std::upper_bound(pieces.begin(), pieces.end(), length,
                                  [](double value, const Piece& piece) { return value < piece.start; });
    const Piece* piece = &*(after - 1);
    // With starts 0, 10 and 25, length 10 first finds the piece at 10, then steps back to the one
    // at 0 with fraction 1. At a corner the angle is therefore that of the incoming segment.
    if (piece != pieces.begin() && length == piece->start)
        --piece;
    t = std::clamp((length - piece->start) / piece->length, 0.0, 1.0);
    return piece;
}

QPointF CurveWalker::pointAtLength(double length) const
{
    double fraction = 0;
    const Piece* piece = pieceAt(length, fraction);
    if (!piece)
        return firstPoint;
    if (!piece->cubic)
        return piece->p0 + fraction * (piece->p3 - piece->p0);
    // Within a chord the parameter is taken as linear in length: halfway from t0 = 0.25 to t1 =
    // 0.265625 gives 0.2578125.
    const double t = piece->t0 + fraction * (piece->t1 - piece->t0);
    return cubicPoint(piece->p0, piece->p1, piece->p2, piece->p3, t);
}

double CurveWalker::angleAtLength(double length) const
{
    double fraction = 0;
    const Piece* piece = pieceAt(length, fraction);
    if (!piece)
        return 0.0;
    if (!piece->cubic)
        return directionOf(piece->p3 - piece->p0);
    const double t = piece->t0 + fraction * (piece->t1 - piece->t0);
    QPointF slope = cubicSlope(piece->p0, piece->p1, piece->p2, piece->p3, t);
    // A control point on an end point leaves no slope there: take the chord.
    if (QLineF(QPointF(0, 0), slope).length() < 1e-12)
        slope = cubicPoint(piece->p0, piece->p1, piece->p2, piece->p3, piece->t1)
            - cubicPoint(piece->p0, piece->p1, piece->p2, piece->p3, piece->t0);
    return directionOf(slope);
}
