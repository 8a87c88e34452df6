#ifndef DMATRIX_H
#define DMATRIX_H

// Data Matrix (ECC 200) encoder.
//
// Encodes length bytes of data (taken as they are; the caller passes UTF-8)
// and returns the symbol as a text matrix: one byte per module, '*' dark and
// ' ' light, each row from the top followed by 'A', (width + 1) * height
// bytes without a terminating zero. The caller releases it with
// dmatrix_free. On success width and height receive the symbol's columns and
// rows and sizeIndex its position in capacity order.
//
// requestedSize 1..42 asks for that size (1-24 squares and 25-30 rectangles
// every reader knows, 31-42 further rectangles) and gets it whenever it holds
// the data; a request too small for the data is enlarged to the automatic
// choice, any other value means automatic.
// The automatic choice takes the smallest of sizes 1-30 that holds the data,
// squares only when squareOnly is set.
//
// Failure (no data, or more than the largest symbol holds) returns null and
// leaves width, height and sizeIndex untouched.
//
// May be called from several threads at once. What is the same for every
// symbol of a size (where each module comes from, the Reed-Solomon code) is
// made at compile time for the sizes of up to 140 codewords (up to 36 x 36)
// and every Reed-Solomon code it uses; for larger sizes where each module comes
// from is built on the first symbol of that size and kept.
char* dmatrix_encode(int* width, int* height, int* sizeIndex, const unsigned char* data, int length, bool squareOnly,
                     int requestedSize);

// Releases a matrix returned by dmatrix_encode; null is ignored.
void dmatrix_free(char* matrix);

// The steps behind dmatrix_encode, for tests.
#include <cstdint>
#include <vector>

namespace datamatrix {
struct SymbolSize;
// The size chosen for the data and all its codewords: data, padding and
// interleaved error correction, in the order they are placed.
bool symbolCodewords(const unsigned char* data, int length, bool squareOnly, int requestedSize,
                     const SymbolSize*& chosen, std::vector<std::uint8_t>& codewords);
void appendErrorCorrection(const SymbolSize& size, std::vector<std::uint8_t>& codewords);
char* writeSymbol(const SymbolSize& size, const std::vector<std::uint8_t>& codewords);
}

#endif
