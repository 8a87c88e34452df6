#ifndef DMATRIXSIZES_H
#define DMATRIXSIZES_H

namespace datamatrix {

// One symbol size. Regions are counted with their finder and alignment
// border; the data area of a region is two modules smaller each way.
struct SymbolSize
{
    int request; // the number a user requests it by (1..42)
    int columns;
    int rows;
    int dataCodewords;
    int eccCodewords;
    int blocks;        // interleaved Reed-Solomon blocks
    int position;      // position in capacity order, reported as the size index
    int regionColumns; // regions side by side
    int regionRows;    // regions one above the other
    int regionWidth;
    int regionHeight;
    constexpr bool isStandard() const { return request <= 30; } // the 30 sizes every reader knows
    constexpr bool isSquare() const { return columns == rows; }
};

// All 42 sizes, ordered by request number (index = request - 1); in the
// header so that what is the same for every symbol of a size can be made at
// compile time.
inline constexpr SymbolSize Sizes[] = {
    // n, columns, rows, data, ecc, blocks, position, regions across, down, region width, height
    { 1, 10, 10, 3, 5, 1, 0, 1, 1, 10, 10 },          { 2, 12, 12, 5, 7, 1, 1, 1, 1, 12, 12 },
    { 3, 14, 14, 8, 10, 1, 3, 1, 1, 14, 14 },         { 4, 16, 16, 12, 12, 1, 5, 1, 1, 16, 16 },
    { 5, 18, 18, 18, 14, 1, 7, 1, 1, 18, 18 },        { 6, 20, 20, 22, 18, 1, 9, 1, 1, 20, 20 },
    { 7, 22, 22, 30, 20, 1, 12, 1, 1, 22, 22 },       { 8, 24, 24, 36, 24, 1, 14, 1, 1, 24, 24 },
    { 9, 26, 26, 44, 28, 1, 16, 1, 1, 26, 26 },       { 10, 32, 32, 62, 36, 1, 21, 2, 2, 16, 16 },
    { 11, 36, 36, 86, 42, 1, 25, 2, 2, 18, 18 },      { 12, 40, 40, 114, 48, 1, 28, 2, 2, 20, 20 },
    { 13, 44, 44, 144, 56, 1, 30, 2, 2, 22, 22 },     { 14, 48, 48, 174, 68, 1, 31, 2, 2, 24, 24 },
    { 15, 52, 52, 204, 84, 2, 32, 2, 2, 26, 26 },     { 16, 64, 64, 280, 112, 2, 33, 4, 4, 16, 16 },
    { 17, 72, 72, 368, 144, 4, 34, 4, 4, 18, 18 },    { 18, 80, 80, 456, 192, 4, 35, 4, 4, 20, 20 },
    { 19, 88, 88, 576, 224, 4, 36, 4, 4, 22, 22 },    { 20, 96, 96, 696, 272, 4, 37, 4, 4, 24, 24 },
    { 21, 104, 104, 816, 336, 6, 38, 4, 4, 26, 26 },  { 22, 120, 120, 1050, 408, 6, 39, 6, 6, 20, 20 },
    { 23, 132, 132, 1304, 496, 8, 40, 6, 6, 22, 22 }, { 24, 144, 144, 1558, 620, 10, 41, 6, 6, 24, 24 },
    { 25, 18, 8, 5, 7, 1, 2, 1, 1, 18, 8 },           { 26, 32, 8, 10, 11, 1, 4, 2, 1, 16, 8 },
    { 27, 26, 12, 16, 14, 1, 6, 1, 1, 26, 12 },       { 28, 36, 12, 22, 18, 1, 10, 2, 1, 18, 12 },
    { 29, 36, 16, 32, 24, 1, 13, 2, 1, 18, 16 },      { 30, 48, 16, 49, 28, 1, 17, 2, 1, 24, 16 },
    { 31, 48, 8, 18, 15, 1, 8, 2, 1, 24, 8 },         { 32, 64, 8, 24, 18, 1, 11, 4, 1, 16, 8 },
    { 33, 64, 12, 43, 27, 1, 15, 4, 1, 16, 12 },      { 34, 64, 16, 62, 36, 1, 22, 4, 1, 16, 16 },
    { 35, 32, 24, 49, 28, 1, 18, 2, 1, 16, 24 },      { 36, 36, 24, 55, 33, 1, 20, 2, 1, 18, 24 },
    { 37, 48, 24, 80, 41, 1, 24, 2, 1, 24, 24 },      { 38, 64, 24, 108, 46, 1, 27, 4, 1, 16, 24 },
    { 39, 32, 26, 52, 32, 1, 19, 2, 1, 16, 26 },      { 40, 40, 26, 70, 38, 1, 23, 2, 1, 20, 26 },
    { 41, 48, 26, 90, 42, 1, 26, 2, 1, 24, 26 },      { 42, 64, 26, 118, 50, 1, 29, 4, 1, 16, 26 },
};
constexpr int SizeCount = int(sizeof(Sizes) / sizeof(Sizes[0]));

// All 42 sizes, ordered by request number (index = request - 1).
const SymbolSize* symbolSizes();
int symbolSizeCount();
const SymbolSize* sizeByRequest(int request);

// Indexes into symbolSizes() in capacity order (position 0 first).
const int* sizesInCapacityOrder();

}

#endif
