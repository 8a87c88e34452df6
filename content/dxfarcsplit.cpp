#include "dxfarcsplit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace dxfarcsplit {

namespace {

// Digits after the decimal point of the shortest decimal that reads back
// as the value: how finely a file wrote it.
int writtenDecimals(double value)
{
    // A double's shortest fixed form is at most some 330 characters.
    char text[400];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return std::numeric_limits<double>::max_digits10;
    const char* point = static_cast<const char*>(std::memchr(text, '.', size_t(written.ptr - text)));
    return point ? int(written.ptr - point - 1) : 0;
}

}

bool wholeTurnsApart(double start, double end, double turn)
{
    const double difference = end - start;
    if (!(std::fabs(difference) >= turn / 2))
        return false;
    // fmod is exact: the rest is what the numbers hold, however large.
    double rest = std::fabs(std::fmod(difference, turn));
    rest = std::min(rest, turn - rest);
    const double largest = std::max({ std::fabs(start), std::fabs(end), turn });
    const double most = 1e-6 * turn;
    if (!(rest <= most))
        return false;
    const double significant = 1e-9 * largest;
    const double rounding = 2 * std::pow(10.0, -std::max(writtenDecimals(start), writtenDecimals(end)));
    return rest <= std::min(most, std::max(significant, rounding));
}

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
