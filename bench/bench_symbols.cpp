// Our symbol encoders side by side with libqrencode and libdmtx's encoder on
// the same texts: 8 digits (QR), short, medium and filling the largest
// symbol (QR at levels L and H), alternated (see sidebyside.h); the ratio
// is ours / peer (below 1 means ours is faster). Both sides make the module
// matrix: dmtxEncodeDataMatrix also draws an RGB image of the symbol, which
// is drawn again apart through libdmtx's own image calls, timed, and left
// out of libdmtx's time. Beside them, the first call of a fresh process,
// where what an encoder builds on first use is paid.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dmatrix.h"
#include "qr.h"
#include "sidebyside.h"
#include "startupchildren/symbolrows.h"

#if __has_include(<qrencode.h>) && __has_include(<dmtx.h>)
#include <dmtx.h>
#include <qrencode.h>

namespace {

std::string repeat(const std::string& unit, std::size_t length)
{
    std::string out;
    while (out.size() < length)
        out += unit;
    out.resize(length);
    return out;
}

// The full text fills version 40 at the level it is encoded at.
const std::string& qrText(int which, int level)
{
    static const std::string texts[] = {
        "20261214",
        "SN 4711-0815/A",
        repeat("Lot 20261212 PART-NO 778899 line 3, shift B; ", 150),
        repeat("lot abc part xyz line c, shift b; ", 2900), // byte mode, fills version 40-L
        repeat("lot abc part xyz line c, shift b; ", 1250), // byte mode, fills version 40-H
    };
    return texts[which == 3 && level == 4 ? 4 : which];
}

// Texts both encoders make the same symbol of (checked before timing):
// where ours would switch encodation and libdmtx's ASCII would not, the
// two would make different symbols and the times would compare different
// work.
const std::string& dataMatrixText(int which)
{
    static const std::string texts[] = {
        "4711081520261214", repeat("20261212778899301", 150),
        repeat("20261212778899301", 2550), // a 132 x 132 symbol (libdmtx interleaves 144 x 144 otherwise)
    };
    return texts[which];
}

const char* const SizeNames[] = { "short", "medium", "full" };
const char* const QrSizeNames[] = { "8 digits", "short", "medium", "full" };

// The libdmtx image drawing, as dmtxEncodeDataMatrix does it after placing
// the modules (allocate an RGB image, fill it white, set every pixel of every
// module through the image calls, free it later), done through the same
// public calls on the encoder's own symbol so it can be timed apart.
void drawImageAsLibdmtx(DmtxEncode* encoder)
{
    const int moduleSize = encoder->moduleSize;
    const int margin = encoder->marginSize;
    const int width = 2 * margin + encoder->region.symbolCols * moduleSize;
    const int height = 2 * margin + encoder->region.symbolRows * moduleSize;
    const std::size_t rowBytes = std::size_t(width) * 3 + std::size_t(encoder->rowPadBytes);
    auto* pixels = static_cast<unsigned char*>(std::malloc(rowBytes * std::size_t(height)));
    DmtxImage* image = dmtxImageCreate(pixels, width, height, DmtxPack24bppRGB);
    dmtxImageSetProp(image, DmtxPropImageFlip, encoder->imageFlip);
    dmtxImageSetProp(image, DmtxPropRowPadBytes, encoder->rowPadBytes);
    DmtxMatrix3 translate;
    DmtxMatrix3 scale;
    DmtxMatrix3 toPixels;
    dmtxMatrix3Translate(translate, margin, margin);
    dmtxMatrix3Scale(scale, moduleSize, moduleSize);
    dmtxMatrix3Multiply(toPixels, scale, translate);
    std::memset(pixels, 0xff,
                std::size_t(dmtxImageGetProp(image, DmtxPropRowSizeBytes))
                    * std::size_t(dmtxImageGetProp(image, DmtxPropHeight)));
    for (int row = 0; row < encoder->region.symbolRows; ++row) {
        for (int col = 0; col < encoder->region.symbolCols; ++col) {
            DmtxVector2 in { double(col), double(row) };
            DmtxVector2 out {};
            dmtxMatrix3VMultiply(&out, &in, toPixels);
            const int status = dmtxSymbolModuleStatus(encoder->message, encoder->region.sizeIdx, row, col);
            for (int y = int(out.Y); y < int(out.Y) + moduleSize; ++y) {
                for (int x = int(out.X); x < int(out.X) + moduleSize; ++x) {
                    dmtxImageSetPixelValue(image, x, y, 0, (status & DmtxModuleOnRed) ? 0 : 255);
                    dmtxImageSetPixelValue(image, x, y, 1, (status & DmtxModuleOnGreen) ? 0 : 255);
                    dmtxImageSetPixelValue(image, x, y, 2, (status & DmtxModuleOnBlue) ? 0 : 255);
                }
            }
        }
    }
    benchmark::DoNotOptimize(pixels);
    dmtxImageDestroy(&image);
    std::free(pixels);
}

// Arguments: the text (short, medium, full) and the level (1 L, 4 H).
void BM_QrVsLibqrencode(benchmark::State& state)
{
    const int level = int(state.range(1));
    const std::string& text = qrText(int(state.range(0)), level);
    const QRecLevel peerLevel = level == 4 ? QR_ECLEVEL_H : QR_ECLEVEL_L;
    int oursSize = 0;
    int peerSize = 0;
    const auto ours = [&] {
        int height = 0;
        char* matrix = qr_encode(&oursSize, &height, reinterpret_cast<const unsigned char*>(text.data()),
                                 int(text.size()), level, 0);
        benchmark::DoNotOptimize(matrix);
        qr_free(matrix);
        return matrix != nullptr;
    };
    const auto peer = [&] {
        QRcode* code = QRcode_encodeString(text.c_str(), 0, peerLevel, QR_MODE_8, 1);
        benchmark::DoNotOptimize(code);
        if (code)
            peerSize = code->width;
        QRcode_free(code);
        return code != nullptr;
    };
    if (!ours() || !peer()) {
        state.SkipWithError("a text did not encode");
        return;
    }
    sidebyside::Names names;
    names.what = std::string("QR ") + (level == 4 ? "H" : "L") + ", " + QrSizeNames[state.range(0)];
    names.peer = "libqrencode";
    names.note = "both give the module matrix";
    sidebyside::alternate(
        state, names, [&] { ours(); }, [&] { peer(); });
    // A smaller symbol is less work: say which versions were made.
    state.counters["ours_version"] = (oursSize - 17) / 4;
    state.counters["peer_version"] = (peerSize - 17) / 4;
    char more[96];
    std::snprintf(more, sizeof more, " (version %d, libqrencode %d)", (oursSize - 17) / 4, (peerSize - 17) / 4);
    sidebyside::addToSummary(more);
}

void dataMatrixAgainst(benchmark::State& state, int peerScheme, const char* schemeName)
{
    const std::string& text = dataMatrixText(int(state.range(0)));
    int oursWidth = 0;
    int oursHeight = 0;
    std::string oursRows;
    const auto ours = [&] {
        int sizeIndex = 0;
        char* matrix = dmatrix_encode(&oursWidth, &oursHeight, &sizeIndex,
                                      reinterpret_cast<const unsigned char*>(text.data()), int(text.size()), true, 0);
        benchmark::DoNotOptimize(matrix);
        if (matrix && oursRows.empty())
            oursRows = symbolrows::ofOurs(matrix, oursWidth, oursHeight);
        dmatrix_free(matrix);
        return matrix != nullptr;
    };
    const auto encodeWithLibdmtx = [&] {
        DmtxEncode* encoder = dmtxEncodeCreate();
        dmtxEncodeSetProp(encoder, DmtxPropScheme, peerScheme);
        dmtxEncodeSetProp(encoder, DmtxPropModuleSize, 1);
        dmtxEncodeSetProp(encoder, DmtxPropMarginSize, 0);
        if (dmtxEncodeDataMatrix(encoder, int(text.size()),
                                 reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())))
            != DmtxPass)
            dmtxEncodeDestroy(&encoder);
        return encoder;
    };
    // One symbol kept to draw its image again, apart.
    DmtxEncode* drawn = encodeWithLibdmtx();
    if (!ours() || !drawn) {
        if (drawn)
            dmtxEncodeDestroy(&drawn);
        state.SkipWithError("a text did not encode");
        return;
    }
    if (oursRows != symbolrows::ofLibdmtx(drawn)) {
        dmtxEncodeDestroy(&drawn);
        state.SkipWithError("the two symbols differ: the times would compare different work");
        return;
    }
    const auto peer = [&] {
        DmtxEncode* encoder = encodeWithLibdmtx();
        benchmark::DoNotOptimize(encoder);
        dmtxEncodeDestroy(&encoder);
    };
    sidebyside::Names names;
    names.what = std::string("Data Matrix vs ") + schemeName + ", " + SizeNames[state.range(0)];
    names.peer = "libdmtx";
    names.note = "the same symbol checked; encoding only: libdmtx's RGB image drawing is timed apart and taken off";
    const sidebyside::Rounds rounds =
        sidebyside::alternate(state, names, ours, peer, [&] { drawImageAsLibdmtx(drawn); });
    // How much of dmtxEncodeDataMatrix the image drawing is, the ratio
    // against the whole call, and the symbols' sizes (same size, same work).
    const double whole = sidebyside::median(rounds.peerWhole);
    const double image = sidebyside::median(rounds.peerLeftOut);
    const double withImage = whole > 0 ? sidebyside::median(rounds.ours) / whole : 0;
    state.counters["peer_image_share"] = whole > 0 ? image / whole : 0;
    state.counters["ratio_with_image"] = withImage;
    state.counters["ours_modules"] = oursWidth * oursHeight;
    state.counters["peer_modules"] = drawn->region.symbolRows * drawn->region.symbolCols;
    char more[160];
    std::snprintf(more, sizeof more,
                  " (image %.0f%% of libdmtx's call; %.2fx against the whole call; %dx%d modules, libdmtx %dx%d)",
                  whole > 0 ? 100 * image / whole : 0.0, withImage, oursHeight, oursWidth, drawn->region.symbolRows,
                  drawn->region.symbolCols);
    sidebyside::addToSummary(more);
    dmtxEncodeDestroy(&drawn);
}

// libdmtx's default scheme is plain ASCII; its automatic choice searches
// all schemes, closer to what ours does with its look-ahead.
void BM_DataMatrixVsLibdmtxAscii(benchmark::State& state) { dataMatrixAgainst(state, DmtxSchemeAscii, "ASCII"); }
void BM_DataMatrixVsLibdmtxAutoBest(benchmark::State& state)
{
    dataMatrixAgainst(state, DmtxSchemeAutoBest, "AutoBest");
}

#ifdef BRIVOLTE_SYMBOLFIRSTCALL

struct FirstCall
{
    double seconds = -1;
    double pageFaults = 0;
    std::string rows;
};

// One first call in a fresh process (see startupchildren/symbolfirstcall.cpp).
FirstCall firstCallIn(const char* kind, const char* side, int level, const std::string& text)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(BRIVOLTE_SYMBOLFIRSTCALL),
                { QString::fromLatin1(kind), QString::fromLatin1(side), QString::number(level),
                  QString::fromStdString(text) });
    FirstCall call;
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return call;
    const QByteArray output = child.readAllStandardOutput();
    const int lineEnd = output.indexOf('\n');
    if (lineEnd <= 0)
        return call;
    const QList<QByteArray> figures = output.left(lineEnd).split(' ');
    call.seconds = figures.value(0).toDouble() * 1e-9;
    call.pageFaults = figures.value(1).toDouble();
    call.rows = output.mid(lineEnd + 1).toStdString();
    return call;
}

// The first call of a process, ours against the peer's, each in a process
// of its own started afresh every round (the sides alternate which starts
// first). Arguments: 0 QR of 8 digits at L, 1 the same at H, 2 the short
// Data Matrix text of the warm comparison. Data Matrix rounds count only where both made the same
// symbol; QR symbols are compared by size (the two may choose other masks).
void BM_SymbolFirstCallVsPeers(benchmark::State& state)
{
    const int which = int(state.range(0));
    const bool qr = which < 2;
    const int level = which == 1 ? 4 : 1;
    const std::string& text = qr ? qrText(0, level) : dataMatrixText(0);
    const char* kind = qr ? "qr" : "datamatrix";
    sidebyside::Rounds measured;
    long round = 0;
    long differed = 0;
    std::vector<double> oursFaults;
    std::vector<double> peerFaults;
    for (auto _ : state) {
        FirstCall ours;
        FirstCall peer;
        if (round % 2 == 0) {
            ours = firstCallIn(kind, "ours", level, text);
            peer = firstCallIn(kind, "peer", level, text);
        } else {
            peer = firstCallIn(kind, "peer", level, text);
            ours = firstCallIn(kind, "ours", level, text);
        }
        ++round;
        if (ours.seconds < 0 || peer.seconds < 0) {
            state.SkipWithError("a first call failed");
            return;
        }
        const bool same = qr ? std::count(ours.rows.begin(), ours.rows.end(), '\n')
                == std::count(peer.rows.begin(), peer.rows.end(), '\n')
                             : ours.rows == peer.rows;
        if (!same) {
            ++differed;
            continue;
        }
        measured.ours.push_back(ours.seconds);
        measured.peer.push_back(peer.seconds);
        oursFaults.push_back(ours.pageFaults);
        peerFaults.push_back(peer.pageFaults);
        measured.peerWhole.push_back(peer.seconds);
        measured.peerLeftOut.push_back(0);
        state.SetIterationTime(ours.seconds);
    }
    sidebyside::Names names;
    names.what = qr ? std::string("first call, QR ") + (level == 4 ? "H" : "L") + ", 8 digits"
                    : std::string("first call, Data Matrix, short");
    names.peer = qr ? "libqrencode" : "libdmtx";
    names.note = qr ? "a fresh process per call and side; same symbol size checked"
                    : "a fresh process per call and side; the same symbol checked; libdmtx's call includes its "
                      "1-pixel image";
    if (measured.ours.empty()) {
        state.SkipWithError("no round made the same symbol on both sides");
        return;
    }
    sidebyside::report(state, names, measured);
    state.counters["rounds_other_symbol"] = double(differed);
    state.counters["ours_page_faults"] = sidebyside::median(oursFaults);
    state.counters["peer_page_faults"] = sidebyside::median(peerFaults);
}

#endif

}

BENCHMARK(BM_QrVsLibqrencode)->ArgsProduct({ { 0, 1, 2, 3 }, { 1, 4 } })->Apply(sidebyside::rounds);
BENCHMARK(BM_DataMatrixVsLibdmtxAscii)->DenseRange(0, 2)->Apply(sidebyside::rounds);
// libdmtx's automatic choice ends the longer digit texts otherwise than
// ours does (other symbols): only the short text compares the same work.
BENCHMARK(BM_DataMatrixVsLibdmtxAutoBest)->Arg(0)->Apply(sidebyside::rounds);
#ifdef BRIVOLTE_SYMBOLFIRSTCALL
// A fresh process's first call swings widely from round to round (pages and
// caches touched for the first time): its median wants more rounds than the
// warm comparisons.
BENCHMARK(BM_SymbolFirstCallVsPeers)
    ->DenseRange(0, 2)
    ->Iterations(std::max(41, sidebyside::roundCount()))
    ->UseManualTime();
#endif

#endif
