#ifndef QR_H
#define QR_H

// QR Code (model 2) encoder.
//
// Encodes UTF-8 text and returns the symbol as a text matrix: one byte per
// module, '*' dark and ' ' light, each row from the top followed by 'A',
// (size + 1) * size bytes without a terminating zero. The caller releases it
// with qr_free. On success width and height both receive the symbol size.
//
// Characters up to U+00FF are taken as byte values (ISO 8859-1), others by
// their Shift JIS value in Kanji mode. eccLevel is the text panel's choice:
// 0 automatic, 1 L, 2 M, 3 Q, 4 H; a chosen level is a minimum. The version
// is the smallest that holds the text at that level (at L when automatic),
// then the level is raised as far as the version still holds the text.
// requestedVersion 1..40 asks for that version (a larger one than needed is
// used, a smaller one fails); any other value asks for the smallest.
//
// Failure (bad UTF-8, a character beyond U+FFFF or missing from the Shift
// JIS table, too long text) returns null and leaves width and height untouched.
char* qr_encode(int* width, int* height, const unsigned char* data, int length, int eccLevel, int requestedVersion);

// Releases a matrix returned by qr_encode; null is ignored.
void qr_free(char* matrix);

#include <cstdint>
#include <vector>

#include "qrtables.h"

namespace qrcode {
// The steps behind qr_encode, for tests: the version and level chosen for
// characters, and the codewords of a version and level with their error
// correction interleaved as they are placed.
bool chooseVersionAndLevel(int streamBitsAtVersion[41], int minimumLevel, int requestedVersion, int& version,
                           Level& level);
std::vector<std::uint8_t> interleavedCodewords(const std::vector<std::uint8_t>& data, int version, Level level);
}

#endif
