// Arbitrary bytes, with a requested size, version and level taken from the
// first bytes, go to both symbol encoders. Whatever comes back must be a
// well-formed text matrix of a size the encoder offers, with the fixed
// patterns in place; a failure must leave the outputs untouched.
#include <cstdint>
#include <cstdlib>

#include "dmatrix.h"
#include "dmatrixsizes.h"
#include "qr.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool dark(const char* matrix, int width, int row, int col) { return matrix[row * (width + 1) + col] == '*'; }

void checkRows(const char* matrix, int width, int height)
{
    for (int r = 0; r < height; ++r) {
        const char* line = matrix + r * (width + 1);
        for (int c = 0; c < width; ++c)
            require(line[c] == '*' || line[c] == ' ');
        require(line[width] == 'A');
    }
}

void checkDataMatrix(const unsigned char* text, int length, bool squareOnly, int request)
{
    int width = 0;
    int height = 0;
    int sizeIndex = -7;
    char* matrix = dmatrix_encode(&width, &height, &sizeIndex, text, length, squareOnly, request);
    if (!matrix) {
        require(width == 0 && height == 0 && sizeIndex == -7);
        return;
    }
    const datamatrix::SymbolSize* size = nullptr;
    for (int n = 1; n <= datamatrix::symbolSizeCount(); ++n) {
        if (datamatrix::sizeByRequest(n)->position == sizeIndex)
            size = datamatrix::sizeByRequest(n);
    }
    require(size && size->columns == width && size->rows == height);
    // Sizes 31-42 only on request, squares only when asked (unless a rectangle was requested).
    require(size->isStandard() || size->request == request);
    require(!squareOnly || size->isSquare() || size->request == request);
    checkRows(matrix, width, height);
    // Solid finder edges: left column and bottom row.
    for (int r = 0; r < height; ++r)
        require(dark(matrix, width, r, 0));
    for (int c = 0; c < width; ++c)
        require(dark(matrix, width, height - 1, c));
    dmatrix_free(matrix);
}

void checkQr(const unsigned char* text, int length, int level, int version)
{
    int width = 0;
    int height = 0;
    char* matrix = qr_encode(&width, &height, text, length, level, version);
    if (!matrix) {
        require(width == 0 && height == 0);
        return;
    }
    require(width == height && width >= 21 && width <= 177 && (width - 17) % 4 == 0);
    if (version >= 1 && version <= 40)
        require(width == 17 + 4 * version);
    checkRows(matrix, width, height);
    // Finder corners and the dark module.
    require(dark(matrix, width, 0, 0) && dark(matrix, width, 0, width - 1) && dark(matrix, width, width - 1, 0));
    require(!dark(matrix, width, 7, 7) && dark(matrix, width, width - 8, 8));
    qr_free(matrix);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int choice = data[0];
    const int request = data[1];
    const unsigned char* text = data + 2;
    const int length = int(size - 2);
    // Requests run a little past the valid ranges on both sides.
    checkDataMatrix(text, length, choice & 1, request % 46 - 2);
    checkQr(text, length, (choice >> 1) % 7 - 1, request % 44 - 2);
    return 0;
}
