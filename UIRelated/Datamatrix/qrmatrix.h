#ifndef QRMATRIX_H
#define QRMATRIX_H

#include <cstdint>
#include <vector>

#include "qrtables.h"

namespace qrcode {

// The module grid of one symbol, row by row from the top: 1 dark, 0 light,
// and beside it which modules belong to function patterns (finders,
// separators, timing, alignment, format and version areas).
struct Grid
{
    int size = 0;
    std::vector<std::uint8_t> dark;
    std::vector<std::uint8_t> function;
    std::uint8_t& at(int row, int col) { return dark[std::size_t(row * size + col)]; }
    std::uint8_t at(int row, int col) const { return dark[std::size_t(row * size + col)]; }
};

// A grid with the function patterns of a version drawn and its format and
// version areas reserved (version information written).
Grid functionPatterns(int version);

// Places the codeword bits in the two-column zigzag from the bottom right,
// skipping function modules; modules left over stay light.
void placeCodewords(Grid& grid, const std::vector<std::uint8_t>& codewords);

// Whether mask pattern 0..7 inverts the module at (row, col).
constexpr bool maskCovers(int mask, int row, int col)
{
    switch (mask) {
    case 0:
        return (row + col) % 2 == 0;
    case 1:
        return row % 2 == 0;
    case 2:
        return col % 3 == 0;
    case 3:
        return (row + col) % 3 == 0;
    case 4:
        return (row / 2 + col / 3) % 2 == 0;
    case 5:
        return (row * col) % 2 + (row * col) % 3 == 0;
    case 6:
        return ((row * col) % 2 + (row * col) % 3) % 2 == 0;
    default:
        return ((row + col) % 2 + (row * col) % 3) % 2 == 0;
    }
}

// Inverts the data modules where mask pattern 0..7 says so.
void applyMask(std::vector<std::uint8_t>& dark, const Grid& grid, int mask);

// The 15 format bits (level, mask and their check bits) as placed.
int formatBits(Level level, int mask);

// Calls set(row, col, bit) for both copies of the 15 format bits, bit 0
// the least significant.
template <typename Set>
void forEachFormatModule(int size, Set set)
{
    // Around the top-left finder, stepping over the timing patterns.
    for (int i = 0; i <= 5; ++i)
        set(i, 8, i);
    set(7, 8, 6);
    set(8, 8, 7);
    set(8, 7, 8);
    for (int i = 9; i < 15; ++i)
        set(8, 14 - i, i);
    // Split between the other two finders.
    for (int i = 0; i < 8; ++i)
        set(8, size - 1 - i, i);
    for (int i = 8; i < 15; ++i)
        set(size - 15 + i, 8, i);
}

// Writes both copies of the format information for a level and mask.
void drawFormat(std::vector<std::uint8_t>& dark, int size, Level level, int mask);

// The penalty score of a finished grid by the four rules.
int penalty(const std::vector<std::uint8_t>& dark, int size);

// The mask with the lowest penalty (lowest number on a tie), scored on
// bit-packed lines; the same scores as penalty() on the masked grids.
int chooseMask(const Grid& grid, Level level);

// Applies the mask with the lowest penalty (lowest number on a tie) with its
// format information; returns the mask number.
int applyBestMask(Grid& grid, Level level);

}

#endif
