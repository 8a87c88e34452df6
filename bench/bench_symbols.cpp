// Our symbol encoders side by side with libqrencode and libdmtx's encoder on
// the same texts: short, medium and filling the largest symbol. Each
// benchmark runs both in turn and reports ours_us, peer_us and the ratio
// ours / peer (below 1 means ours is faster).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "dmatrix.h"
#include "qr.h"

#if __has_include(<qrencode.h>) && __has_include(<dmtx.h>)
#include <dmtx.h>
#include <qrencode.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string repeat(const std::string& unit, std::size_t length)
{
    std::string out;
    while (out.size() < length)
        out += unit;
    out.resize(length);
    return out;
}

const std::string& qrText(int which)
{
    static const std::string texts[] = {
        "SN 4711-0815/A",
        repeat("Lot 20261212 PART-NO 778899 line 3, shift B; ", 150),
        repeat("lot abc part xyz line c, shift b; ", 2900), // byte mode, fills version 40-L
    };
    return texts[which];
}

const std::string& dataMatrixText(int which)
{
    static const std::string texts[] = {
        "SN 4711-0815/A",
        repeat("Lot 20261212 PART-NO 778899 line 3, shift B; ", 150),
        repeat("Lot 20261212 PART-NO 778899 line 3, shift B; ", 1500), // fills 144 x 144
    };
    return texts[which];
}

const char* const SizeNames[] = {"short", "medium", "full"};

// ours() and peer() return whether they made a symbol; a text either of
// them refuses would make the comparison meaningless.
template<typename Ours, typename Peer>
void sideBySide(benchmark::State& state, Ours ours, Peer peer)
{
    if (!ours() || !peer()) {
        state.SkipWithError("a text did not encode");
        return;
    }
    Clock::duration oursTime{};
    Clock::duration peerTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        ours();
        const auto middle = Clock::now();
        peer();
        peerTime += Clock::now() - middle;
        oursTime += middle - start;
    }
    const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / double(state.iterations());
    const double peerUs = std::chrono::duration<double, std::micro>(peerTime).count() / double(state.iterations());
    state.counters["ours_us"] = oursUs;
    state.counters["peer_us"] = peerUs;
    state.counters["ratio"] = oursUs / peerUs;
    state.SetLabel(SizeNames[state.range(0)]);
}

void BM_QrVsLibqrencode(benchmark::State& state)
{
    const std::string& text = qrText(int(state.range(0)));
    sideBySide(state,
        [&] {
            int width = 0;
            int height = 0;
            char* matrix = qr_encode(&width, &height, reinterpret_cast<const unsigned char*>(text.data()),
                                     int(text.size()), 1, 0);
            benchmark::DoNotOptimize(matrix);
            qr_free(matrix);
            return matrix != nullptr;
        },
        [&] {
            QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
            benchmark::DoNotOptimize(code);
            QRcode_free(code);
            return code != nullptr;
        });
}

void dataMatrixAgainst(benchmark::State& state, int peerScheme)
{
    const std::string& text = dataMatrixText(int(state.range(0)));
    sideBySide(state,
        [&] {
            int width = 0;
            int height = 0;
            int sizeIndex = 0;
            char* matrix = dmatrix_encode(&width, &height, &sizeIndex, reinterpret_cast<const unsigned char*>(text.data()),
                                          int(text.size()), true, 0);
            benchmark::DoNotOptimize(matrix);
            dmatrix_free(matrix);
            return matrix != nullptr;
        },
        [&] {
            DmtxEncode* encoder = dmtxEncodeCreate();
            dmtxEncodeSetProp(encoder, DmtxPropScheme, peerScheme);
            dmtxEncodeSetProp(encoder, DmtxPropModuleSize, 1);
            dmtxEncodeSetProp(encoder, DmtxPropMarginSize, 0);
            DmtxPassFail done = dmtxEncodeDataMatrix(encoder, int(text.size()),
                                                     reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())));
            benchmark::DoNotOptimize(done);
            dmtxEncodeDestroy(&encoder);
            return done == DmtxPass;
        });
}

// libdmtx's default scheme is plain ASCII; its automatic choice searches
// all schemes, closer to what ours does with its look-ahead.
void BM_DataMatrixVsLibdmtxAscii(benchmark::State& state) { dataMatrixAgainst(state, DmtxSchemeAscii); }
void BM_DataMatrixVsLibdmtxAutoBest(benchmark::State& state) { dataMatrixAgainst(state, DmtxSchemeAutoBest); }

}

BENCHMARK(BM_QrVsLibqrencode)->DenseRange(0, 2);
BENCHMARK(BM_DataMatrixVsLibdmtxAscii)->DenseRange(0, 2);
BENCHMARK(BM_DataMatrixVsLibdmtxAutoBest)->DenseRange(0, 2);

#endif
