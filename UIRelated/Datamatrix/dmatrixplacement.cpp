/*
 * Expands codewords into dark and light modules through a map that depends on the symbol size
 * alone: placementSources has the header's placement fill the map, and placeCodewords reads one
 * bit per entry.
 */
#include "dmatrixplacement.h"

namespace datamatrix {

std::vector<std::uint16_t> placementSources(int rows, int columns)
{
    // Bits are numbered up to 8 * codewords, far below the two marks, for
    // every size up to 144 x 144 (2178 codewords).
    if (rows < 6 || columns < 6 || rows > 200 || columns > 200)
        return {};
    std::vector<std::uint16_t> sources(std::size_t(rows) * std::size_t(columns));
    placeSources(rows, columns, sources.data());
    return sources;
}

std::vector<std::uint8_t> placeCodewords(const std::vector<std::uint8_t>& codewords, int rows, int columns)
{
    const std::vector<std::uint16_t> sources = placementSources(rows, columns);
    std::vector<std::uint8_t> modules(sources.size(), 0);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const int source = sources[i];
        if (source == PlacedDark) {
            modules[i] = 1;
        } else if (source != PlacedLight) {
            // Source 19 is codeword 2, bit 3, read with a right shift of 4; codewords past the end
            // of the list read as zero, hence light.
            const int word = source / 8;
            const std::uint8_t value = word < int(codewords.size()) ? codewords[std::size_t(word)] : 0;
            modules[i] = (value >> (7 - source % 8)) & 1;
        }
    }
    return modules;
}

}
