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

}

#endif
