#ifndef HPGLENCODED_H
#define HPGLENCODED_H

#include <QString>

#include <functional>

// HPGL/2 encoded polylines: the parameters of PE, a compact form of pen
// moves. Each number is an integer with its sign in the lowest bit (2n for
// n, 2n + 1 for -n), written lowest digit first in base 64 (bytes 63-126
// for a digit that more follow, 191-254 for the last) or, after the "7"
// flag, in base 32 (63-94 and 95-126). Flags stand before numbers: ":" a
// pen number follows, ">" the count of fraction bits of the coordinates
// that follow, "<" the next point is a move with the pen up, "=" the next
// point is absolute rather than relative to the last. Points are drawn with
// the pen down otherwise. Controls, blanks and bytes 128-160 and 255 are
// ignored, and so is a flag's eighth bit.
namespace hpglencoded {

struct Point
{
    double x = 0; // plotter units
    double y = 0;
    bool penUp = false;
    bool absolute = false;
};
// Decodes the bytes between "PE" and its ";", handing each point to
// takePoint as it comes (which returns false to stop: decode then returns
// false). False, with why, for bytes that are not an encoded polyline (a
// byte outside the encoding, a number cut short or too long to be a
// coordinate, a point without its y).
bool decode(const char* begin, const char* end, QString* why, const std::function<bool(const Point&)>& takePoint);

}

#endif
