#ifndef SHIFTJISTABLE_H
#define SHIFTJISTABLE_H

#include <cstdint>

namespace qrcode {

// One JIS X 0208 character: its Unicode code point and Shift JIS value.
struct ShiftJisPair
{
    std::uint16_t codePoint;
    std::uint16_t shiftJis;
};

// Sorted by code point, one pair per code point (generated table).
extern const ShiftJisPair shiftJisPairs[];
extern const int shiftJisPairCount;

// The Shift JIS value of a code point, or 0 when the table lacks it.
std::uint16_t shiftJisOf(std::uint32_t codePoint);

}

#endif
