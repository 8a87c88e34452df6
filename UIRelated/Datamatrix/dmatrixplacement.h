#ifndef DMATRIXPLACEMENT_H
#define DMATRIXPLACEMENT_H

#include <cstdint>
#include <vector>

namespace datamatrix {

// Places codewords into the mapping matrix of rows x columns modules (the
// data areas of all regions side by side, borders left out) in the ECC 200
// diagonal order with its four corner cases. Returns one byte per module,
// 1 dark and 0 light, row by row from the top.
std::vector<std::uint8_t> placeCodewords(const std::vector<std::uint8_t>& codewords, int rows, int columns);

// Where each module of the mapping matrix comes from, the same for every
// symbol of a size: 8 * codeword + bit (bit 0 the most significant), or one
// of the two marks for a module no codeword covers. Empty for a matrix under
// 6 x 6 or over 200 x 200.
constexpr std::uint16_t PlacedLight = 0xFFFF;
constexpr std::uint16_t PlacedDark = 0xFFFE;
std::vector<std::uint16_t> placementSources(int rows, int columns);

}

#endif
