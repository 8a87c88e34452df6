/*
 * Builds a QR symbol from text and hands it over as a character matrix. qr_encode splits the
 * characters into segments, measures them at each version and lets chooseVersionAndLevel settle
 * size and level. The data codewords then pass through interleavedCodewords, which adds error
 * correction, into a grid that is masked and copied out.
 */
#include "qr.h"

#include <new>

#include "qrmatrix.h"
#include "qrsegments.h"
#include "reedsolomon.h"

namespace qrcode {

namespace {

constexpr int FieldPolynomial = 285;
constexpr int FirstRoot = 0;

}

bool chooseVersionAndLevel(int streamBitsAtVersion[41], int minimumLevel, int requestedVersion, int& version,
                           Level& level)
{
    const Level floor = Level(minimumLevel);
    auto fits = [&](int v, Level l) {
        // A negative bit count rules the version out at every level; a stream that exactly fills
        // the data codewords still fits.
        return streamBitsAtVersion[v] >= 0 && streamBitsAtVersion[v] <= dataCodewords(v, l) * 8;
    };
    int chosen = 0;
    for (int v = MinVersion; v <= MaxVersion && !chosen; ++v) {
        if (fits(v, floor))
            chosen = v;
    }
    if (!chosen)
        return false;
    // The search above has found the smallest version for the minimum level, so a smaller request
    // is refused; a larger one leaves more room to raise the level below.
    if (requestedVersion >= MinVersion && requestedVersion <= MaxVersion) {
        if (requestedVersion < chosen)
            return false;
        chosen = requestedVersion;
    }
    Level best = floor;
    for (int l = LevelH; l > floor; --l) {
        if (fits(chosen, Level(l))) {
            best = Level(l);
            break;
        }
    }
    version = chosen;
    level = best;
    return true;
}

std::vector<std::uint8_t> interleavedCodewords(const std::vector<std::uint8_t>& data, int version, Level level)
{
    const int blocks = eccBlockCount(version, level);
    const int eccLength = eccCodewordsPerBlock(version, level);
    const int dataLength = int(data.size());
    // With 62 data codewords in 4 blocks, 62 % 4 = 2 blocks are long: blocks 0 and 1 take 15
    // codewords, blocks 2 and 3 take 16.
    const int shortBlocks = blocks - dataLength % blocks;
    const int shortLength = dataLength / blocks;
    std::vector<std::uint8_t> out(std::size_t(totalCodewords(version)), 0);
    std::vector<unsigned char> ecc(std::size_t(blocks * eccLength), 0);
    rs_init_field(FieldPolynomial);
    rs_init_generator(eccLength, FirstRoot);
    int begin = 0;
    for (int b = 0; b < blocks; ++b) {
        const int length = shortLength + (b >= shortBlocks ? 1 : 0);
        unsigned char* res = ecc.data() + b * eccLength;
        rs_encode_bytes(length, data.data() + begin, res);
        // Data codeword i of every block in turn; the long blocks have one more.
        for (int i = 0; i < length; ++i) {
            // Short blocks have nothing left for the last round, so the long ones are counted from
            // shortBlocks: with 62 codewords in 4 blocks they fill slots 60 and 61.
            const int slot = i < shortLength ? i * blocks + b : shortLength * blocks + (b - shortBlocks);
            out[std::size_t(slot)] = data[std::size_t(begin + i)];
        }
        // res is read backwards, its last byte going out first, and interleaved by block behind
        // all the data.
        for (int j = 0; j < eccLength; ++j)
            out[std::size_t(dataLength + j * blocks + b)] = res[eccLength - 1 - j];
        begin += length;
    }
    rs_free_tables();
    return out;
}

}

char* qr_encode(int* width, int* height, const unsigned char* data, int length, int eccLevel, int requestedVersion)
{
    using namespace qrcode;
    if (!width || !height)
        return nullptr;
    std::vector<std::uint16_t> characters;
    if (!toCharacters(data, length, characters))
        return nullptr;
    // The count fields widen at versions 10 and 27: each band of versions
    // has its own cheapest split.
    const auto band = [](int v) { return v <= 9 ? 0 : v <= 26 ? 1 : 2; };
    const std::vector<Segment> segments[3] = { chooseSegments(characters, 1), chooseSegments(characters, 10),
                                               chooseSegments(characters, 27) };
    int bits[41] = {};
    for (int v = MinVersion; v <= MaxVersion; ++v)
        bits[v] = streamBits(segments[band(v)], v);
    const int minimumLevel = eccLevel >= 1 && eccLevel <= 4 ? eccLevel - 1 : LevelL;
    int version = 0;
    Level level = LevelL;
    if (!chooseVersionAndLevel(bits, minimumLevel, requestedVersion, version, level))
        return nullptr;
    // The segments must come from the chosen version's own band, the same split its bit count was
    // measured with.
    const std::vector<std::uint8_t> dataWords =
        makeDataCodewords(segments[band(version)], characters, version, dataCodewords(version, level));
    if (dataWords.empty())
        return nullptr;
    Grid grid = functionPatterns(version);
    placeCodewords(grid, interleavedCodewords(dataWords, version, level));
    // Has to follow placement, since the mask is scored on the data modules as well as the
    // function patterns.
    applyBestMask(grid, level);
    const int size = grid.size;
    const int stride = size + 1;
    char* matrix = new (std::nothrow) char[std::size_t(stride) * std::size_t(size)];
    if (!matrix)
        return nullptr;
    for (int row = 0; row < size; ++row) {
        char* line = matrix + std::size_t(row) * std::size_t(stride);
        const std::uint8_t* modules = grid.dark.data() + std::size_t(row * size);
        for (int col = 0; col < size; ++col)
            line[col] = modules[col] ? '*' : ' ';
        line[size] = 'A';
    }
    *width = size;
    *height = size;
    return matrix;
}

void qr_free(char* matrix) { delete[] matrix; }
