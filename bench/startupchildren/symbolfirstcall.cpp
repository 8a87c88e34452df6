// One symbol encoded once in a fresh process: the first call of a process,
// which pays for whatever an encoder builds or first touches on first use.
// Started by the symbols benchmark once per side and round.
//
//   brivolte_symbolfirstcall qr|datamatrix ours|peer LEVEL TEXT
//
// LEVEL is the QR level (1 L, 4 H; ignored for Data Matrix). Prints the
// call's time in nanoseconds and the page faults it took on one line, then
// the symbol, one line of '1' and '0' per row from the top, so the two
// sides' symbols can be compared.
//
// Both sides run in this one program, so they share everything around the
// call: the same start (our encoders linked in, libdmtx and libqrencode
// loaded as Debian ships them, every symbol bound at load), the same
// arguments read, one clock read before the call and one after it, the
// symbol read out afterwards. Only the call differs: ours is qr_encode or
// dmatrix_encode; the peer's is QRcode_encodeString, or dmtxEncodeCreate,
// two properties and dmtxEncodeDataMatrix (which also draws its image at
// one pixel a module).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>

#include "dmatrix.h"
#include "qr.h"
#include "symbolrows.h"

namespace {

using Clock = std::chrono::steady_clock;

long pageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

struct FirstCall
{
    long long nanoseconds = -1;
    std::string rows;
};

// Times one call; encode returns whether it made a symbol.
template <typename Encode>
long long timed(Encode encode)
{
    const auto start = Clock::now();
    const bool made = encode();
    const auto end = Clock::now();
    return made ? std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count() : -1;
}

FirstCall oursQr(const std::string& text, int level)
{
    FirstCall call;
    int width = 0;
    int height = 0;
    char* matrix = nullptr;
    call.nanoseconds = timed([&] {
        matrix =
            qr_encode(&width, &height, reinterpret_cast<const unsigned char*>(text.data()), int(text.size()), level, 0);
        return matrix != nullptr;
    });
    if (matrix)
        call.rows = symbolrows::ofOurs(matrix, width, height);
    qr_free(matrix);
    return call;
}

FirstCall peerQr(const std::string& text, int level)
{
    FirstCall call;
    QRcode* code = nullptr;
    call.nanoseconds = timed([&] {
        code = QRcode_encodeString(text.c_str(), 0, level == 4 ? QR_ECLEVEL_H : QR_ECLEVEL_L, QR_MODE_8, 1);
        return code != nullptr;
    });
    if (code)
        call.rows = symbolrows::ofLibqrencode(code);
    QRcode_free(code);
    return call;
}

FirstCall oursDataMatrix(const std::string& text)
{
    FirstCall call;
    int width = 0;
    int height = 0;
    int sizeIndex = 0;
    char* matrix = nullptr;
    call.nanoseconds = timed([&] {
        matrix = dmatrix_encode(&width, &height, &sizeIndex, reinterpret_cast<const unsigned char*>(text.data()),
                                int(text.size()), true, 0);
        return matrix != nullptr;
    });
    if (matrix)
        call.rows = symbolrows::ofOurs(matrix, width, height);
    dmatrix_free(matrix);
    return call;
}

// The module matrix, as the warm comparison takes it: the encoder at one
// pixel a module and no margin (its RGB image is part of the call).
FirstCall peerDataMatrix(const std::string& text)
{
    FirstCall call;
    DmtxEncode* encoder = nullptr;
    call.nanoseconds = timed([&] {
        encoder = dmtxEncodeCreate();
        dmtxEncodeSetProp(encoder, DmtxPropModuleSize, 1);
        dmtxEncodeSetProp(encoder, DmtxPropMarginSize, 0);
        return dmtxEncodeDataMatrix(encoder, int(text.size()),
                                    reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())))
            == DmtxPass;
    });
    if (call.nanoseconds >= 0)
        call.rows = symbolrows::ofLibdmtx(encoder);
    dmtxEncodeDestroy(&encoder);
    return call;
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
    const long faultsBefore = pageFaults();
    const FirstCall call =
        qr ? (ours ? oursQr(text, level) : peerQr(text, level)) : (ours ? oursDataMatrix(text) : peerDataMatrix(text));
    // The faults of the call and of reading its symbol out, which touches
    // little more than what the call made.
    const long faults = pageFaults() - faultsBefore;
    if (call.nanoseconds < 0)
        return 1;
    std::printf("%lld %ld\n%s", call.nanoseconds, faults, call.rows.c_str());
    return 0;
}
