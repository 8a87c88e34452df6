#include "dxfarcsplit.h"

#include <cmath>
#include <limits>

namespace dxfarcsplit {

double pieceError(double angle)
{
    const double quarter = std::fabs(angle) / 4;
    const double s = std::sin(quarter), c = std::cos(quarter);
    const double s3 = s * s * s;
    return std::sqrt(1 + 4.0 / 27.0 * s3 * s3 / (c * c)) - 1;
}

double largestScale(double extent)
{
    if (!(extent > 0))
        return std::numeric_limits<double>::infinity();
    return LargestOutline * M_SQRT2 / extent;
}

int pieces(double sweep, double radius, double scale)
{
    sweep = std::fabs(sweep);
    if (!(sweep > 0))
        return 1;
    // Beyond half a turn a piece's handles grow without bound.
    int count = std::max(1, int(std::ceil(sweep / M_PI - 1e-9)));
    const double reach = std::fabs(radius) * scale;
    if (reach == 0)
        return count;
    // Largest error allowed for radius 1; none for a drawing that could be
    // scaled without end (there is no such drawing with a radius).
    const double allowed = std::isfinite(reach) ? CurveTolerance / reach : 0.0;
    while (count < MaximumPieces && !(pieceError(sweep / count) <= allowed))
        ++count;
    return count;
}

}
