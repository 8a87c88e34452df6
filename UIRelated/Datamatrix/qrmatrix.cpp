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

}

int formatBits(Level level, int mask)
{
    const int data = (formatLevelBits(level) << 3) | mask;
    int remainder = data;
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    return ((data << 10) | remainder) ^ 0x5412;
}

namespace {

int versionBits(int version)
{
    int remainder = version;
    for (int i = 0; i < 12; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
    return (version << 12) | remainder;
}

// Column remainders the masks need, for every column a symbol can have;
// built at compile time.
struct ColumnTables
{
    std::uint8_t mod2[177] {};
    std::uint8_t mod3[177] {};
    std::uint8_t thirdMod2[177] {}; // (col / 3) % 2
    constexpr ColumnTables()
    {
        for (int c = 0; c < 177; ++c) {
            mod2[c] = std::uint8_t(c % 2);
            mod3[c] = std::uint8_t(c % 3);
            thirdMod2[c] = std::uint8_t((c / 3) % 2);
        }
    }
};

constexpr ColumnTables columns;

// (a * b) % 3 for a, b in 0..2.
constexpr std::uint8_t ProductMod3[3][3] = { { 0, 0, 0 }, { 0, 1, 2 }, { 0, 2, 1 } };

template <int Mask>
inline bool maskHits(int row, int r2, int r3, int col)
{
    const int c2 = columns.mod2[col];
    const int c3 = columns.mod3[col];
    switch (Mask) {
    case 0:
        return (r2 ^ c2) == 0;
    case 1:
        return r2 == 0;
    case 2:
        return c3 == 0;
    case 3:
        return (r3 + c3) % 3 == 0;
    case 4:
        return (((row / 2) & 1) ^ columns.thirdMod2[col]) == 0;
    case 5:
        return (r2 & c2) == 0 && ProductMod3[r3][c3] == 0;
    case 6:
        return (((r2 & c2) + ProductMod3[r3][c3]) & 1) == 0;
    default:
        return (((r2 ^ c2) + ProductMod3[r3][c3]) & 1) == 0;
    }
}

template <int Mask>
void applyMaskPattern(std::vector<std::uint8_t>& dark, const std::vector<std::uint8_t>& function, int size)
{
    for (int row = 0; row < size; ++row) {
        std::uint8_t* line = dark.data() + std::size_t(row * size);
        const std::uint8_t* fixed = function.data() + std::size_t(row * size);
        const int r2 = row % 2;
        const int r3 = row % 3;
        for (int col = 0; col < size; ++col)
            line[col] ^= std::uint8_t(!fixed[col] & maskHits<Mask>(row, r2, r3, col));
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
    case 0:
        applyMaskPattern<0>(dark, grid.function, grid.size);
        break;
    case 1:
        applyMaskPattern<1>(dark, grid.function, grid.size);
        break;
    case 2:
        applyMaskPattern<2>(dark, grid.function, grid.size);
        break;
    case 3:
        applyMaskPattern<3>(dark, grid.function, grid.size);
        break;
    case 4:
        applyMaskPattern<4>(dark, grid.function, grid.size);
        break;
    case 5:
        applyMaskPattern<5>(dark, grid.function, grid.size);
        break;
    case 6:
        applyMaskPattern<6>(dark, grid.function, grid.size);
        break;
    case 7:
        applyMaskPattern<7>(dark, grid.function, grid.size);
        break;
    default:
        break;
    }
}

void drawFormat(std::vector<std::uint8_t>& dark, int size, Level level, int mask)
{
    const int bits = formatBits(level, mask);
    forEachFormatModule(size, [&](int row, int col, int i) { dark[std::size_t(row * size + col)] = (bits >> i) & 1; });
    dark[std::size_t((size - 8) * size + 8)] = 1; // the dark module
}

namespace {

// Rules 1 and 3 along one line of modules, stride apart. Branch-free: the
// colours of a masked symbol are close to random.
int linePenalty(const std::uint8_t* line, int size, int stride)
{
    int score = 0;
    int run = 1;
    unsigned previous = line[0];
    unsigned window = previous;
    auto step = [&](unsigned m) {
        run = run * int(m == previous) + 1;
        previous = m;
        // 3 when a run reaches five modules, one more for each further module.
        score += int(run >= 5) + 2 * int(run == 5);
        window = ((window << 1) | m) & 0x7FF;
    };
    const int head = size < 10 ? size : 10;
    for (int i = 1; i < head; ++i)
        step(line[i * stride]);
    int finders = 0;
    for (int i = head; i < size; ++i) {
        step(line[i * stride]);
        finders += int(window == FinderLightAfter) | int(window == FinderLightBefore);
    }
    return score + 40 * finders;
}

}

int penalty(const std::vector<std::uint8_t>& dark, int size)
{
    const std::uint8_t* modules = dark.data();
    int score = 0;
    for (int i = 0; i < size; ++i) {
        score += linePenalty(modules + i * size, size, 1);
        score += linePenalty(modules + i, size, size);
    }
    // Rule 2: 2 x 2 blocks of one colour.
    int blocks = 0;
    for (int row = 0; row + 1 < size; ++row) {
        const std::uint8_t* a = modules + row * size;
        const std::uint8_t* b = a + size;
        for (int col = 0; col + 1 < size; ++col)
            blocks += (a[col] == a[col + 1]) & (a[col] == b[col]) & (b[col] == b[col + 1]);
    }
    score += 3 * blocks;
    // Rule 4: distance of the dark share from one half, in steps of 5 %.
    int darkCount = 0;
    for (int i = 0; i < size * size; ++i)
        darkCount += modules[i];
    const int total = size * size;
    score += 10 * (std::abs(darkCount * 20 - total * 10) / total);
    return score;
}

int applyBestMask(Grid& grid, Level level)
{
    const int mask = chooseMask(grid, level);
    applyMask(grid.dark, grid, mask);
    drawFormat(grid.dark, grid.size, level, mask);
    return mask;
}

}
