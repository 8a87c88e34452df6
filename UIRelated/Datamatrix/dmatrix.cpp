#include "dmatrix.h"

#include <new>
#include <vector>

#include "dmatrixencodation.h"
#include "dmatrixplacement.h"
#include "dmatrixsizes.h"
#include "reedsolomon.h"

namespace datamatrix {

namespace {

// More digits than this (two per codeword) cannot fit the largest symbol,
// and no scheme packs bytes tighter; longer input fails before any work.
constexpr int MaxInputLength = 2 * 1558;

constexpr int FieldPolynomial = 301;
constexpr int FirstRoot = 1;

// The smallest size in capacity order, among the sizes every reader knows
// (squares only when asked), that the finished codewords fit.
const SymbolSize* automaticSize(const Encodation& encodation, bool squareOnly, std::vector<std::uint8_t>& codewords)
{
    const SymbolSize* sizes = symbolSizes();
    const int* order = sizesInCapacityOrder();
    for (int i = 0; i < symbolSizeCount(); ++i) {
        const SymbolSize& size = sizes[order[i]];
        if (!size.isStandard() || (squareOnly && !size.isSquare()))
            continue;
        if (finishCodewords(encodation, size.dataCodewords, codewords))
            return &size;
    }
    return nullptr;
}

}

bool symbolCodewords(const unsigned char* data, int length, bool squareOnly, int requestedSize,
                     const SymbolSize*& chosen, std::vector<std::uint8_t>& codewords)
{
    if (!data || length <= 0 || length > MaxInputLength)
        return false;
    const Encodation encodation = encodeCodewords(data, length);
    // A requested size that holds the data is used as asked, even where it
    // comes before the automatic choice in capacity order (the further
    // rectangles lie between the standard sizes); one too small is enlarged
    // to the automatic choice.
    const SymbolSize* size = sizeByRequest(requestedSize);
    if (!size || !finishCodewords(encodation, size->dataCodewords, codewords))
        size = automaticSize(encodation, squareOnly, codewords);
    if (!size)
        return false;
    appendErrorCorrection(*size, codewords);
    chosen = size;
    return true;
}

// Appends the error-correction codewords of each interleaved block. The
// blocks are interleaved as one stream: codeword k of block b (data first,
// then error correction) goes to k * blocks + b. When the data does not
// divide evenly (144 x 144: eight blocks of 156, two of 155) the short
// blocks' error correction therefore starts one round earlier.
void appendErrorCorrection(const SymbolSize& size, std::vector<std::uint8_t>& codewords)
{
    const int blocks = size.blocks;
    const int eccPerBlock = size.eccCodewords / blocks;
    const int dataCount = size.dataCodewords;
    codewords.resize(std::size_t(dataCount + size.eccCodewords), 0);
    rs_init_field(FieldPolynomial);
    rs_init_generator(eccPerBlock, FirstRoot);
    std::vector<unsigned char> blockData;
    std::vector<unsigned char> ecc(std::size_t(eccPerBlock), 0);
    for (int b = 0; b < blocks; ++b) {
        blockData.clear();
        for (int i = b; i < dataCount; i += blocks)
            blockData.push_back(codewords[std::size_t(i)]);
        rs_encode_bytes(int(blockData.size()), blockData.data(), ecc.data());
        const int dataInBlock = int(blockData.size());
        for (int j = 0; j < eccPerBlock; ++j)
            codewords[std::size_t((dataInBlock + j) * blocks + b)] = ecc[std::size_t(eccPerBlock - 1 - j)];
    }
    rs_free_tables();
}

// Writes the symbol with its finder and alignment borders as a text matrix.
char* writeSymbol(const SymbolSize& size, const std::vector<std::uint8_t>& codewords)
{
    const int dataHeight = size.regionHeight - 2;
    const int dataWidth = size.regionWidth - 2;
    const int mappingColumns = size.regionColumns * dataWidth;
    const std::vector<std::uint8_t> mapping =
        placeCodewords(codewords, size.regionRows * dataHeight, mappingColumns);
    if (mapping.empty())
        return nullptr;
    const int stride = size.columns + 1;
    char* matrix = new (std::nothrow) char[std::size_t(stride) * std::size_t(size.rows)];
    if (!matrix)
        return nullptr;
    for (int r = 0; r < size.rows; ++r) {
        const int regionRow = r / size.regionHeight;
        const int localRow = r % size.regionHeight;
        char* line = matrix + std::size_t(r) * std::size_t(stride);
        for (int c = 0; c < size.columns; ++c) {
            const int regionColumn = c / size.regionWidth;
            const int localColumn = c % size.regionWidth;
            bool dark;
            if (localColumn == 0 || localRow == size.regionHeight - 1)
                dark = true; // solid finder edges, left and bottom
            else if (localRow == 0)
                dark = localColumn % 2 == 0; // alternating top edge
            else if (localColumn == size.regionWidth - 1)
                dark = localRow % 2 == 1; // alternating right edge
            else
                dark = mapping[std::size_t((regionRow * dataHeight + localRow - 1) * mappingColumns
                                           + regionColumn * dataWidth + localColumn - 1)] != 0;
            line[c] = dark ? '*' : ' ';
        }
        line[size.columns] = 'A';
    }
    return matrix;
}

}

char* dmatrix_encode(int* width, int* height, int* sizeIndex, const unsigned char* data, int length,
                     bool squareOnly, int requestedSize)
{
    using namespace datamatrix;
    if (!width || !height || !sizeIndex)
        return nullptr;
    const SymbolSize* size = nullptr;
    std::vector<std::uint8_t> codewords;
    if (!symbolCodewords(data, length, squareOnly, requestedSize, size, codewords))
        return nullptr;
    char* matrix = writeSymbol(*size, codewords);
    if (!matrix)
        return nullptr;
    *width = size->columns;
    *height = size->rows;
    *sizeIndex = size->position;
    return matrix;
}

void dmatrix_free(char* matrix)
{
    delete[] matrix;
}
