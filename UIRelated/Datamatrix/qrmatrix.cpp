#include "qrmatrix.h"

#include <cstdlib>

namespace qrcode {

namespace {

void setFunction(Grid& grid, int row, int col, bool dark)
{
    grid.at(row, col) = dark ? 1 : 0;
    grid.function[std::size_t(row * grid.size + col)] = 1;
}

// A 7 x 7 finder centred at (row, col) with its light separator ring,
// clipped at the symbol's edges.
void drawFinder(Grid& grid, int row, int col)
{
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int r = row + dy;
            const int c = col + dx;
            if (r < 0 || r >= grid.size || c < 0 || c >= grid.size)
                continue;
            const int ring = std::max(std::abs(dx), std::abs(dy));
            setFunction(grid, r, c, ring != 2 && ring != 4);
        }
    }
}

void drawAlignment(Grid& grid, int row, int col)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            setFunction(grid, row + dy, col + dx, std::max(std::abs(dx), std::abs(dy)) != 1);
    }
}

int formatBits(Level level, int mask)
{
    const int data = (formatLevelBits(level) << 3) | mask;
    int remainder = data;
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    return ((data << 10) | remainder) ^ 0x5412;
}

int versionBits(int version)
{
    int remainder = version;
    for (int i = 0; i < 12; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
    return (version << 12) | remainder;
}

template<int Mask>
bool maskHits(int row, int col)
{
    switch (Mask) {
    case 0: return (row + col) % 2 == 0;
    case 1: return row % 2 == 0;
    case 2: return col % 3 == 0;
    case 3: return (row + col) % 3 == 0;
    case 4: return (row / 2 + col / 3) % 2 == 0;
    case 5: return (row * col) % 2 + (row * col) % 3 == 0;
    case 6: return ((row * col) % 2 + (row * col) % 3) % 2 == 0;
    default: return ((row + col) % 2 + (row * col) % 3) % 2 == 0;
    }
}

template<int Mask>
void applyMaskPattern(std::vector<std::uint8_t>& dark, const std::vector<std::uint8_t>& function, int size)
{
    for (int row = 0; row < size; ++row) {
        std::uint8_t* line = dark.data() + std::size_t(row * size);
        const std::uint8_t* fixed = function.data() + std::size_t(row * size);
        for (int col = 0; col < size; ++col) {
            if (!fixed[col] && maskHits<Mask>(row, col))
                line[col] ^= 1;
        }
    }
}

// Finder-like 1:1:3:1:1 runs with four light modules on one side, read as
// the last eleven modules of a line.
constexpr unsigned FinderLightAfter = 0x5D0;  // 1011101 0000
constexpr unsigned FinderLightBefore = 0x05D; // 0000 1011101

}

Grid functionPatterns(int version)
{
    Grid grid;
    grid.size = symbolSize(version);
    const int size = grid.size;
    grid.dark.assign(std::size_t(size * size), 0);
    grid.function.assign(std::size_t(size * size), 0);
    for (int i = 0; i < size; ++i) {
        setFunction(grid, 6, i, i % 2 == 0); // timing patterns
        setFunction(grid, i, 6, i % 2 == 0);
    }
    drawFinder(grid, 3, 3);
    drawFinder(grid, 3, size - 4);
    drawFinder(grid, size - 4, 3);
    int centres[7];
    const int count = alignmentPositions(version, centres);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            const bool onFinder = (i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0);
            if (!onFinder)
                drawAlignment(grid, centres[i], centres[j]);
        }
    }
    // Reserve the format areas (written per mask) and set the dark module.
    drawFormat(grid.dark, size, LevelL, 0);
    for (int i = 0; i <= 8; ++i) {
        grid.function[std::size_t(8 * size + i)] = 1;
        grid.function[std::size_t(i * size + 8)] = 1;
    }
    for (int i = 0; i < 8; ++i) {
        grid.function[std::size_t(8 * size + size - 1 - i)] = 1;
        grid.function[std::size_t((size - 1 - i) * size + 8)] = 1;
    }
    if (version >= 7) {
        const int bits = versionBits(version);
        for (int i = 0; i < 18; ++i) {
            const bool bit = (bits >> i) & 1;
            const int a = size - 11 + i % 3;
            const int b = i / 3;
            setFunction(grid, b, a, bit);
            setFunction(grid, a, b, bit);
        }
    }
    return grid;
}

void placeCodewords(Grid& grid, const std::vector<std::uint8_t>& codewords)
{
    const int size = grid.size;
    const int totalBits = int(codewords.size()) * 8;
    int bit = 0;
    bool upward = true;
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5; // the vertical timing pattern takes a whole column
        for (int step = 0; step < size; ++step) {
            const int row = upward ? size - 1 - step : step;
            for (int col = right; col >= right - 1; --col) {
                const std::size_t at = std::size_t(row * size + col);
                if (grid.function[at])
                    continue;
                if (bit < totalBits) {
                    grid.dark[at] = (codewords[std::size_t(bit >> 3)] >> (7 - (bit & 7))) & 1;
                    ++bit;
                }
            }
        }
        upward = !upward;
    }
}

void applyMask(std::vector<std::uint8_t>& dark, const Grid& grid, int mask)
{
    switch (mask) {
    case 0: applyMaskPattern<0>(dark, grid.function, grid.size); break;
    case 1: applyMaskPattern<1>(dark, grid.function, grid.size); break;
    case 2: applyMaskPattern<2>(dark, grid.function, grid.size); break;
    case 3: applyMaskPattern<3>(dark, grid.function, grid.size); break;
    case 4: applyMaskPattern<4>(dark, grid.function, grid.size); break;
    case 5: applyMaskPattern<5>(dark, grid.function, grid.size); break;
    case 6: applyMaskPattern<6>(dark, grid.function, grid.size); break;
    case 7: applyMaskPattern<7>(dark, grid.function, grid.size); break;
    default: break;
    }
}

void drawFormat(std::vector<std::uint8_t>& dark, int size, Level level, int mask)
{
    const int bits = formatBits(level, mask);
    auto set = [&](int row, int col, int i) { dark[std::size_t(row * size + col)] = (bits >> i) & 1; };
    // Around the top-left finder.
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
    dark[std::size_t((size - 8) * size + 8)] = 1; // the dark module
}

int penalty(const std::vector<std::uint8_t>& dark, int size)
{
    int score = 0;
    int darkCount = 0;
    // Columns are followed alongside the rows, one state per column.
    std::vector<int> columnRun(std::size_t(size), 0);
    std::vector<std::uint8_t> columnColour(std::size_t(size), 2);
    std::vector<unsigned> columnWindow(std::size_t(size), 0);
    for (int row = 0; row < size; ++row) {
        const std::uint8_t* line = dark.data() + std::size_t(row * size);
        const std::uint8_t* next = row + 1 < size ? line + size : nullptr;
        int run = 0;
        std::uint8_t colour = 2;
        unsigned window = 0;
        for (int col = 0; col < size; ++col) {
            const std::uint8_t m = line[col];
            darkCount += m;
            // Rule 1 along the row: runs of five or more.
            if (m == colour) {
                ++run;
                if (run == 5)
                    score += 3;
                else if (run > 5)
                    score += 1;
            } else {
                colour = m;
                run = 1;
            }
            // Rule 3 along the row.
            window = ((window << 1) | m) & 0x7FF;
            if (col >= 10 && (window == FinderLightAfter || window == FinderLightBefore))
                score += 40;
            // Rule 1 and rule 3 down the column.
            std::size_t c = std::size_t(col);
            if (m == columnColour[c]) {
                ++columnRun[c];
                if (columnRun[c] == 5)
                    score += 3;
                else if (columnRun[c] > 5)
                    score += 1;
            } else {
                columnColour[c] = m;
                columnRun[c] = 1;
            }
            columnWindow[c] = ((columnWindow[c] << 1) | m) & 0x7FF;
            if (row >= 10 && (columnWindow[c] == FinderLightAfter || columnWindow[c] == FinderLightBefore))
                score += 40;
            // Rule 2: 2 x 2 blocks of one colour.
            if (next && col + 1 < size && m == line[col + 1] && m == next[col] && m == next[col + 1])
                score += 3;
        }
    }
    // Rule 4: distance of the dark share from one half, in steps of 5 %.
    const int total = size * size;
    score += 10 * (std::abs(darkCount * 20 - total * 10) / total);
    return score;
}

int applyBestMask(Grid& grid, Level level)
{
    std::vector<std::uint8_t> trial;
    std::vector<std::uint8_t> best;
    int bestMask = 0;
    int bestScore = -1;
    for (int mask = 0; mask < 8; ++mask) {
        trial = grid.dark;
        applyMask(trial, grid, mask);
        drawFormat(trial, grid.size, level, mask);
        const int score = penalty(trial, grid.size);
        if (bestScore < 0 || score < bestScore) {
            bestScore = score;
            bestMask = mask;
            best.swap(trial);
        }
    }
    grid.dark.swap(best);
    return bestMask;
}

}
