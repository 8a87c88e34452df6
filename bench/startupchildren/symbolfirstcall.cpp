// One symbol encoded once in a fresh process: the first call of a process,
// which pays for whatever an encoder builds on first use. Started by the
// symbols benchmark once per side and round.
//
//   brivolte_symbolfirstcall qr|datamatrix ours|peer LEVEL TEXT
//
// LEVEL is the QR level (1 L, 4 H; ignored for Data Matrix). Prints the
// call's time in nanoseconds and the page faults it took on one line, then
// the symbol, one line of '1' and '0' per
// row from the top, so the two sides' symbols can be compared.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>

#include <dmtx.h>
#include <qrencode.h>

#include "dmatrix.h"
#include "qr.h"

namespace {

using Clock = std::chrono::steady_clock;

long long nanoseconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
}

long pageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// A text matrix of ours: rows from the top, each followed by 'A'.
std::string rowsOf(const char* matrix, int width, int height)
{
    std::string rows;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c)
            rows += matrix[r * (width + 1) + c] == '*' ? '1' : '0';
        rows += '\n';
    }
    return rows;
}

}

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const bool qr = std::strcmp(argv[1], "qr") == 0;
    const bool ours = std::strcmp(argv[2], "ours") == 0;
    const int level = std::atoi(argv[3]);
    const std::string text = argv[4];
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string rows;
    long long took = 0;
    const long faultsBefore = pageFaults();
    if (qr && ours) {
        int width = 0;
        int height = 0;
        const auto start = Clock::now();
        char* matrix = qr_encode(&width, &height, bytes, int(text.size()), level, 0);
        took = nanoseconds(start, Clock::now());
        if (!matrix)
            return 1;
        rows = rowsOf(matrix, width, height);
        qr_free(matrix);
    } else if (qr) {
        const auto start = Clock::now();
        QRcode* code = QRcode_encodeString(text.c_str(), 0, level == 4 ? QR_ECLEVEL_H : QR_ECLEVEL_L, QR_MODE_8, 1);
        took = nanoseconds(start, Clock::now());
        if (!code)
            return 1;
        for (int r = 0; r < code->width; ++r) {
            for (int c = 0; c < code->width; ++c)
                rows += (code->data[r * code->width + c] & 1) ? '1' : '0';
            rows += '\n';
        }
        QRcode_free(code);
    } else if (ours) {
        int width = 0;
        int height = 0;
        int sizeIndex = 0;
        const auto start = Clock::now();
        char* matrix = dmatrix_encode(&width, &height, &sizeIndex, bytes, int(text.size()), true, 0);
        took = nanoseconds(start, Clock::now());
        if (!matrix)
            return 1;
        rows = rowsOf(matrix, width, height);
        dmatrix_free(matrix);
    } else {
        // The module matrix only, as the warm comparison takes it: the
        // encoder at one pixel a module (its RGB image is part of the call).
        const auto start = Clock::now();
        DmtxEncode* encoder = dmtxEncodeCreate();
        dmtxEncodeSetProp(encoder, DmtxPropModuleSize, 1);
        dmtxEncodeSetProp(encoder, DmtxPropMarginSize, 0);
        const bool encoded
            = dmtxEncodeDataMatrix(encoder, int(text.size()), const_cast<unsigned char*>(bytes)) == DmtxPass;
        took = nanoseconds(start, Clock::now());
        if (!encoded)
            return 1;
        // libdmtx counts its rows from the bottom.
        const int symbolRows = encoder->region.symbolRows;
        for (int r = symbolRows - 1; r >= 0; --r) {
            for (int c = 0; c < encoder->region.symbolCols; ++c)
                rows += (dmtxSymbolModuleStatus(encoder->message, encoder->region.sizeIdx, r, c) & DmtxModuleOnRGB)
                    ? '1'
                    : '0';
            rows += '\n';
        }
        dmtxEncodeDestroy(&encoder);
    }
    // The faults of the call and of reading its symbol out, which touches
    // only what the call made.
    std::printf("%lld %ld\n%s", took, pageFaults() - faultsBefore, rows.c_str());
    return 0;
}
