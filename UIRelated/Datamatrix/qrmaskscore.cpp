// Mask choice on bit-packed lines: every row and column of the symbol as
// three 64-bit words, so the four penalty rules become a few shifts, ANDs
// and population counts per line instead of work per module.
#include "qrmatrix.h"

#include <array>
#include <cstdlib>

namespace qrcode {

namespace {

constexpr std::size_t MaxWords = 3; // 177 modules at most

template <std::size_t Words>
using Line = std::array<std::uint64_t, Words>;

// Portable population count (no reliance on a popcnt instruction).
inline int bitCount(std::uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
}

template <std::size_t Words>
inline int popcount(const Line<Words>& line)
{
    int count = 0;
    for (std::uint64_t word : line)
        count += bitCount(word);
    return count;
}

// Bit i of the result is bit i + k of the line (k from 1 to 63).
template <std::size_t Words>
inline Line<Words> shiftDown(const Line<Words>& line, int k)
{
    Line<Words> out;
    for (std::size_t w = 0; w < Words; ++w)
        out[w] = (line[w] >> k) | (w + 1 < Words ? line[w + 1] << (64 - k) : 0);
    return out;
}

// Bit i of the result is bit i - 1 of the line.
template <std::size_t Words>
inline Line<Words> shiftUpOne(const Line<Words>& line)
{
    Line<Words> out;
    for (std::size_t w = 0; w < Words; ++w)
        out[w] = (line[w] << 1) | (w > 0 ? line[w - 1] >> 63 : 0);
    return out;
}

template <std::size_t Words>
inline Line<Words> operator&(const Line<Words>& a, const Line<Words>& b)
{
    Line<Words> out;
    for (std::size_t w = 0; w < Words; ++w)
        out[w] = a[w] & b[w];
    return out;
}

template <std::size_t Words>
inline Line<Words> operator^(const Line<Words>& a, const Line<Words>& b)
{
    Line<Words> out;
    for (std::size_t w = 0; w < Words; ++w)
        out[w] = a[w] ^ b[w];
    return out;
}

template <std::size_t Words>
inline Line<Words> operator~(const Line<Words>& a)
{
    Line<Words> out;
    for (std::size_t w = 0; w < Words; ++w)
        out[w] = ~a[w];
    return out;
}

// The first count bits set.
template <std::size_t Words>
Line<Words> firstBits(int count)
{
    Line<Words> out {};
    for (std::size_t w = 0; w < Words; ++w) {
        const int bits = count - 64 * int(w);
        out[w] = bits >= 64 ? ~std::uint64_t(0) : bits > 0 ? (std::uint64_t(1) << bits) - 1 : 0;
    }
    return out;
}

// For every mask and every line index modulo 12 (the masks repeat every
// 12 rows and every 12 columns), which modules along a row the mask covers;
// and which modules along a column. Built at compile time: a process's first
// symbol pays nothing for it.
struct MaskLines
{
    Line<MaxWords> row[8][12] {};    // row index mod 12 -> covered columns
    Line<MaxWords> column[8][12] {}; // column index mod 12 -> covered rows
    constexpr MaskLines()
    {
        for (int mask = 0; mask < 8; ++mask) {
            for (int k = 0; k < 12; ++k) {
                for (int i = 0; i < int(64 * MaxWords); ++i) {
                    if (maskCovers(mask, k, i))
                        row[mask][k][std::size_t(i >> 6)] |= std::uint64_t(1) << (i & 63);
                    if (maskCovers(mask, i, k))
                        column[mask][k][std::size_t(i >> 6)] |= std::uint64_t(1) << (i & 63);
                }
            }
        }
    }
};

constexpr MaskLines AllMaskLines;

const MaskLines& maskLines() { return AllMaskLines; }

// Rules 1 and 3 along one line of size modules; valid[k] marks the places
// i where modules i .. i + k all lie on the line.
template <std::size_t Words>
int linePenalty(const Line<Words>& line, int size, const Line<Words>* valid)
{
    using Bits = Line<Words>;
    // Rule 1: equal[i] when modules i and i + 1 match; four in a row of those
    // mark a run of five. A run of n >= 5 covers n - 4 such places and scores
    // n - 2, so add two per run.
    const Bits equal = ~(line ^ shiftDown(line, 1));
    const Bits five = equal & shiftDown(equal, 1) & shiftDown(equal, 2) & shiftDown(equal, 3) & valid[4];
    const Bits starts = five & ~shiftUpOne(five);
    int score = popcount(five) + 2 * popcount(starts);
    // Rule 3: dark light dark dark dark light dark with four light modules
    // after it, or before it.
    if (size >= 11) {
        const Bits light = ~line;
        const Bits core = line & shiftDown(light, 1) & shiftDown(line, 2) & shiftDown(line, 3) & shiftDown(line, 4)
            & shiftDown(light, 5) & shiftDown(line, 6);
        const Bits lightAfter =
            core & shiftDown(light, 7) & shiftDown(light, 8) & shiftDown(light, 9) & shiftDown(light, 10) & valid[10];
        const Bits coreLater = shiftDown(core, 4);
        const Bits lightBefore =
            coreLater & light & shiftDown(light, 1) & shiftDown(light, 2) & shiftDown(light, 3) & valid[10];
        score += 40 * (popcount(lightAfter) + popcount(lightBefore));
    }
    return score;
}

template <std::size_t Words>
Line<Words> leading(const Line<MaxWords>& line)
{
    Line<Words> out;
    for (std::size_t w = 0; w < Words; ++w)
        out[w] = line[w];
    return out;
}

template <std::size_t Words>
int chooseMaskWithWords(const Grid& grid, Level level)
{
    using Line = qrcode::Line<Words>;
    const int size = grid.size;
    Line validBits[11];
    for (int k = 0; k <= 10; ++k)
        validBits[k] = firstBits<Words>(size - k);
    std::vector<Line> baseRows(std::size_t(size), Line {});
    std::vector<Line> baseColumns(std::size_t(size), Line {});
    std::vector<Line> dataRows(std::size_t(size), Line {});
    std::vector<Line> dataColumns(std::size_t(size), Line {});
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const std::size_t at = std::size_t(r * size + c);
            const std::uint64_t dark = grid.dark[at];
            const std::uint64_t data = grid.function[at] ? 0 : 1;
            baseRows[std::size_t(r)][c >> 6] |= dark << (c & 63);
            baseColumns[std::size_t(c)][r >> 6] |= dark << (r & 63);
            dataRows[std::size_t(r)][c >> 6] |= data << (c & 63);
            dataColumns[std::size_t(c)][r >> 6] |= data << (r & 63);
        }
    }
    const MaskLines& patterns = maskLines();
    std::vector<Line> rows(std::size_t(size), Line {});
    std::vector<Line> columns(std::size_t(size), Line {});
    int bestMask = 0;
    int bestScore = -1;
    for (int mask = 0; mask < 8; ++mask) {
        for (int i = 0; i < size; ++i) {
            rows[std::size_t(i)] =
                baseRows[std::size_t(i)] ^ (leading<Words>(patterns.row[mask][i % 12]) & dataRows[std::size_t(i)]);
            columns[std::size_t(i)] = baseColumns[std::size_t(i)]
                ^ (leading<Words>(patterns.column[mask][i % 12]) & dataColumns[std::size_t(i)]);
        }
        const int bits = formatBits(level, mask);
        auto place = [&](int r, int c, int bit) {
            const std::uint64_t value = std::uint64_t((bits >> bit) & 1);
            Line& row = rows[std::size_t(r)];
            row[c >> 6] = (row[c >> 6] & ~(std::uint64_t(1) << (c & 63))) | (value << (c & 63));
            Line& column = columns[std::size_t(c)];
            column[r >> 6] = (column[r >> 6] & ~(std::uint64_t(1) << (r & 63))) | (value << (r & 63));
        };
        forEachFormatModule(size, place);

        int score = 0;
        int darkCount = 0;
        for (int i = 0; i < size; ++i) {
            const Line& row = rows[std::size_t(i)];
            score += linePenalty(row, size, validBits) + linePenalty(columns[std::size_t(i)], size, validBits);
            darkCount += popcount(row & validBits[0]);
            if (i + 1 < size) {
                // Rule 2: 2 x 2 blocks of one colour.
                const Line& next = rows[std::size_t(i + 1)];
                const Line blocks =
                    ~(row ^ shiftDown(row, 1)) & ~(next ^ shiftDown(next, 1)) & ~(row ^ next) & validBits[1];
                score += 3 * popcount(blocks);
            }
        }
        const int total = size * size;
        score += 10 * (std::abs(darkCount * 20 - total * 10) / total);
        if (bestScore < 0 || score < bestScore) {
            bestScore = score;
            bestMask = mask;
        }
    }
    return bestMask;
}

}

int chooseMask(const Grid& grid, Level level)
{
    if (grid.size <= 64)
        return chooseMaskWithWords<1>(grid, level);
    if (grid.size <= 128)
        return chooseMaskWithWords<2>(grid, level);
    return chooseMaskWithWords<3>(grid, level);
}

}
