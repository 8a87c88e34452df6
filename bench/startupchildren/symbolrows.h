// The two sides' symbols as text, one line of '1' (dark) and '0' per row
// from the top, so the symbols benchmark and its first-call child can tell
// whether both sides made the same symbol.
#ifndef BENCH_SYMBOLROWS_H
#define BENCH_SYMBOLROWS_H

#include <string>

#include <dmtx.h>
#include <qrencode.h>

namespace symbolrows {

// A text matrix of ours: rows from the top, each followed by 'A'.
inline std::string ofOurs(const char* matrix, int width, int height)
{
    std::string rows;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c)
            rows += matrix[r * (width + 1) + c] == '*' ? '1' : '0';
        rows += '\n';
    }
    return rows;
}

// libdmtx's symbol (it counts rows from the bottom).
inline std::string ofLibdmtx(DmtxEncode* encoder)
{
    std::string rows;
    for (int r = encoder->region.symbolRows - 1; r >= 0; --r) {
        for (int c = 0; c < encoder->region.symbolCols; ++c)
            rows +=
                (dmtxSymbolModuleStatus(encoder->message, encoder->region.sizeIdx, r, c) & DmtxModuleOnRGB) ? '1' : '0';
        rows += '\n';
    }
    return rows;
}

// libqrencode's symbol (bit 0 of each byte is the module).
inline std::string ofLibqrencode(const QRcode* code)
{
    std::string rows;
    for (int r = 0; r < code->width; ++r) {
        for (int c = 0; c < code->width; ++c)
            rows += (code->data[r * code->width + c] & 1) ? '1' : '0';
        rows += '\n';
    }
    return rows;
}

}

#endif
