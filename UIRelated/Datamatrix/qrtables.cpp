#include "qrtables.h"

namespace qrcode {

namespace {

// Per version 1..40 (index 0 unused), by level L, M, Q, H.
const signed char EccPerBlock[4][41] = {
    { 0,  7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
      28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30 },
    { 0,  10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
      26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28 },
    { 0,  13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
      28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30 },
    { 0,  17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
      30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30 },
};

const signed char BlockCount[4][41] = {
    { 0, 1, 1, 1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7, 8,
      8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25 },
    { 0,  1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
      17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49 },
    { 0,  1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
      23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68 },
    { 0,  1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
      25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81 },
};

}

int totalCodewords(int version)
{
    // Every module that is not part of a function pattern, format or version
    // area carries data; the leftover remainder bits are not codewords.
    const int size = symbolSize(version);
    int modules = size * size;
    modules -= 3 * 64;          // finders with separators
    modules -= 2 * (size - 16); // timing patterns between the finders
    modules -= 31;              // two format areas and the dark module
    if (version >= 2) {
        const int count = version / 7 + 2; // alignment centres along one axis
        const int patterns = count * count - 3;
        modules -= 25 * patterns;
        modules += 2 * 5 * (count - 2); // alignment patterns sitting on the timing lines
    }
    if (version >= 7)
        modules -= 36; // two version areas
    return modules / 8;
}

int eccCodewordsPerBlock(int version, Level level) { return EccPerBlock[level][version]; }
int eccBlockCount(int version, Level level) { return BlockCount[level][version]; }

int dataCodewords(int version, Level level)
{
    return totalCodewords(version) - eccCodewordsPerBlock(version, level) * eccBlockCount(version, level);
}

int alignmentPositions(int version, int* positions)
{
    if (version < 2)
        return 0;
    const int count = version / 7 + 2;
    const int last = symbolSize(version) - 7;
    // Equal even steps from the last centre back towards column 6; the first
    // gap takes what is left. Version 32 is the one exception to the rounding.
    const int step = version == 32 ? 26 : ((last - 6 + count - 2) / (count - 1) + 1) & ~1;
    positions[0] = 6;
    for (int i = count - 1, at = last; i >= 1; --i, at -= step)
        positions[i] = at;
    return count;
}

int formatLevelBits(Level level)
{
    static const int Bits[4] = { 1, 0, 3, 2 };
    return Bits[level];
}

}
