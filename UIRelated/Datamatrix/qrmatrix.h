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

// Inverts the data modules where mask pattern 0..7 says so.
void applyMask(std::vector<std::uint8_t>& dark, const Grid& grid, int mask);

// Writes both copies of the format information for a level and mask.
void drawFormat(std::vector<std::uint8_t>& dark, int size, Level level, int mask);

// The penalty score of a finished grid by the four rules.
int penalty(const std::vector<std::uint8_t>& dark, int size);

// Applies the mask with the lowest penalty (lowest number on a tie) with its
// format information; returns the mask number.
int applyBestMask(Grid& grid, Level level);

}

#endif
