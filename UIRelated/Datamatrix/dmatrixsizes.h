#ifndef DMATRIXSIZES_H
#define DMATRIXSIZES_H

namespace datamatrix {

// One symbol size. Regions are counted with their finder and alignment
// border; the data area of a region is two modules smaller each way.
struct SymbolSize
{
    int request;        // the number a user requests it by (1..42)
    int columns;
    int rows;
    int dataCodewords;
    int eccCodewords;
    int blocks;         // interleaved Reed-Solomon blocks
    int position;       // position in capacity order, reported as the size index
    int regionColumns;  // regions side by side
    int regionRows;     // regions one above the other
    int regionWidth;
    int regionHeight;
    bool isStandard() const { return request <= 30; } // the 30 sizes every reader knows
    bool isSquare() const { return columns == rows; }
};

// All 42 sizes, ordered by request number (index = request - 1).
const SymbolSize* symbolSizes();
int symbolSizeCount();
const SymbolSize* sizeByRequest(int request);

// Indexes into symbolSizes() in capacity order (position 0 first).
const int* sizesInCapacityOrder();

}

#endif
