#ifndef QRTABLES_H
#define QRTABLES_H

namespace qrcode {

// Error-correction levels, weakest first.
enum Level { LevelL = 0, LevelM = 1, LevelQ = 2, LevelH = 3 };

constexpr int MinVersion = 1;
constexpr int MaxVersion = 40;

inline int symbolSize(int version) { return 17 + 4 * version; }

// All codewords (data and error correction) of a version.
int totalCodewords(int version);
// Error-correction codewords per block and number of blocks.
int eccCodewordsPerBlock(int version, Level level);
int eccBlockCount(int version, Level level);
// Data codewords of a version at a level.
int dataCodewords(int version, Level level);

// Centre coordinates of the alignment patterns (the same along both axes);
// returns their count (0 for version 1), at most 7.
int alignmentPositions(int version, int* positions);

// The two bits of a level in the format information.
int formatLevelBits(Level level);

}

#endif
