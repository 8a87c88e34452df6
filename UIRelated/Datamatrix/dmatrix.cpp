#include "dmatrix.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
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

// Data and error correction of the largest symbol.
constexpr std::size_t MaxTotalCodewords = 1558 + 620;

// Symbols of up to this many codewords (up to 36 x 36) spell theirs in a
// small frame, and their layouts are made at compile time.
constexpr std::size_t SmallSymbolCodewords = 140;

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

// What a symbol is worked out in, kept between symbols to spare its
// allocations: one set waits in a slot for the next call, and a call that
// finds the slot taken by another thread makes its own. Not thread_local:
// a thread_local with a destructor registers it on each thread's first
// use, which costs a process's first symbol more than the encoding.
struct Workspace
{
    Encodation encodation;
    std::vector<std::uint8_t> codewords;
};

std::atomic<Workspace*> spareWorkspace { nullptr }; // constant-initialised: nothing runs at start-up

std::unique_ptr<Workspace> takeWorkspace()
{
    Workspace* spare = spareWorkspace.exchange(nullptr, std::memory_order_acquire);
    return std::unique_ptr<Workspace>(spare ? spare : new Workspace);
}

void returnWorkspace(std::unique_ptr<Workspace> workspace)
{
    Workspace* expected = nullptr;
    if (spareWorkspace.compare_exchange_strong(expected, workspace.get(), std::memory_order_release,
                                               std::memory_order_relaxed))
        workspace.release();
}

bool chooseSizeAndCodewords(const unsigned char* data, int length, bool squareOnly, int requestedSize,
                            Encodation& encodation, const SymbolSize*& chosen, std::vector<std::uint8_t>& codewords)
{
    if (!data || length <= 0 || length > MaxInputLength)
        return false;
    encodeCodewords(data, length, encodation);
    // Room for the codewords of any small symbol at once: growing them
    // while the size is chosen would free the old buffer, and a process's
    // first release of memory through the C++ library looks up the C
    // library's on the spot. (Room for the largest would reach into heap
    // pages the process has not touched yet.)
    codewords.reserve(SmallSymbolCodewords);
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

}

bool symbolCodewords(const unsigned char* data, int length, bool squareOnly, int requestedSize,
                     const SymbolSize*& chosen, std::vector<std::uint8_t>& codewords)
{
    std::unique_ptr<Workspace> workspace = takeWorkspace();
    const bool made =
        chooseSizeAndCodewords(data, length, squareOnly, requestedSize, workspace->encodation, chosen, codewords);
    returnWorkspace(std::move(workspace));
    return made;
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
    const ReedSolomonCode* code = ReedSolomonCode::get(FieldPolynomial, FirstRoot, eccPerBlock);
    if (!code)
        return;
    std::uint8_t ecc[ReedSolomonCode::MaxDegree];
    for (int b = 0; b < blocks; ++b) {
        const int dataInBlock = (dataCount - b + blocks - 1) / blocks;
        code->encode(codewords.data() + b, dataInBlock, blocks, ecc);
        for (int j = 0; j < eccPerBlock; ++j)
            codewords[std::size_t((dataInBlock + j) * blocks + b)] = ecc[j];
    }
}

namespace {

// The whole symbol of one size as the text matrix's sources: for each byte
// of the matrix a bit number (8 * codeword + bit, as placementSources) or
// one of three fixed bytes numbered after the last bit.
struct Layout
{
    const std::uint16_t* sources = nullptr;
    std::size_t count = 0;
    int bitCount = 0; // Dark = bitCount, Light = bitCount + 1, RowEnd = bitCount + 2
};

constexpr int layoutBits(const SymbolSize& size) { return 8 * (size.dataCodewords + size.eccCodewords); }
constexpr std::size_t layoutCount(const SymbolSize& size)
{
    return std::size_t(size.columns + 1) * std::size_t(size.rows);
}
constexpr bool isSmall(const SymbolSize& size) { return layoutBits(size) <= int(8 * SmallSymbolCodewords); }
// The mapping matrix: the data areas of all regions side by side.
constexpr int mappingRows(const SymbolSize& size) { return size.regionRows * (size.regionHeight - 2); }
constexpr int mappingColumns(const SymbolSize& size) { return size.regionColumns * (size.regionWidth - 2); }
constexpr std::size_t mappingCount(const SymbolSize& size)
{
    return std::size_t(mappingRows(size)) * std::size_t(mappingColumns(size));
}

// Writes the layoutCount(size) sources of a size, placing its codewords in
// mapping (mappingCount(size) entries) on the way.
constexpr void writeLayout(const SymbolSize& size, std::uint16_t* mapping, std::uint16_t* sources)
{
    const int dataHeight = size.regionHeight - 2;
    const int dataWidth = size.regionWidth - 2;
    const int columns = mappingColumns(size);
    placeSources(mappingRows(size), columns, mapping);
    const int bitCount = layoutBits(size);
    const std::uint16_t dark = std::uint16_t(bitCount);
    const std::uint16_t light = std::uint16_t(bitCount + 1);
    const std::uint16_t rowEnd = std::uint16_t(bitCount + 2);
    const int stride = size.columns + 1;
    for (int r = 0; r < size.rows; ++r) {
        const int regionRow = r / size.regionHeight;
        const int localRow = r % size.regionHeight;
        std::uint16_t* line = sources + std::size_t(r) * std::size_t(stride);
        // The region and the column in it counted along, not divided out.
        int regionColumn = 0;
        int localColumn = -1;
        for (int c = 0; c < size.columns; ++c) {
            if (++localColumn == size.regionWidth) {
                localColumn = 0;
                ++regionColumn;
            }
            bool isDark = false;
            if (localColumn == 0 || localRow == size.regionHeight - 1) {
                isDark = true; // solid finder edges, left and bottom
            } else if (localRow == 0) {
                isDark = localColumn % 2 == 0; // alternating top edge
            } else if (localColumn == size.regionWidth - 1) {
                isDark = localRow % 2 == 1; // alternating right edge
            } else {
                const std::uint16_t source = mapping[std::size_t((regionRow * dataHeight + localRow - 1) * columns
                                                                 + regionColumn * dataWidth + localColumn - 1)];
                if (source == PlacedDark || source == PlacedLight)
                    isDark = source == PlacedDark;
                else if (source >= bitCount)
                    isDark = false; // no such codeword
                else {
                    line[c] = source;
                    continue;
                }
            }
            line[c] = isDark ? dark : light;
        }
        line[size.columns] = rowEnd;
    }
}

// The layouts of the small sizes, one after the other, made at compile time:
// a process's first symbol of such a size only reads its own.
constexpr std::size_t smallLayoutsCount()
{
    std::size_t count = 0;
    for (const SymbolSize& size : Sizes)
        count += isSmall(size) ? layoutCount(size) : 0;
    return count;
}

constexpr std::size_t largestSmallMapping()
{
    std::size_t largest = 0;
    for (const SymbolSize& size : Sizes)
        largest = isSmall(size) && mappingCount(size) > largest ? mappingCount(size) : largest;
    return largest;
}

struct SmallLayouts
{
    std::uint16_t sources[smallLayoutsCount()] = {};
    std::size_t offset[SizeCount] = {}; // where each small size's sources start
    constexpr SmallLayouts()
    {
        std::uint16_t mapping[largestSmallMapping()] = {};
        std::size_t at = 0;
        for (int i = 0; i < SizeCount; ++i) {
            if (!isSmall(Sizes[i]))
                continue;
            offset[i] = at;
            writeLayout(Sizes[i], mapping, sources + at);
            at += layoutCount(Sizes[i]);
        }
    }
};
constexpr SmallLayouts smallLayouts;

// Larger layouts are built on first use of a size and kept; a size built
// once is found without a lock (and without a call into the system).
Layout layoutOf(const SymbolSize& size)
{
    const int i = size.request - 1;
    if (isSmall(size))
        return { smallLayouts.sources + smallLayouts.offset[i], layoutCount(size), layoutBits(size) };
    static std::atomic<const std::vector<std::uint16_t>*> built[SizeCount];
    static std::mutex building;
    static std::vector<std::uint16_t> layouts[SizeCount];
    const std::vector<std::uint16_t>* layout = built[i].load(std::memory_order_acquire);
    if (!layout) {
        std::lock_guard<std::mutex> lock(building);
        layout = built[i].load(std::memory_order_relaxed);
        if (!layout) {
            std::vector<std::uint16_t> mapping(mappingCount(size));
            layouts[i].resize(layoutCount(size));
            writeLayout(size, mapping.data(), layouts[i].data());
            layout = &layouts[i];
            built[i].store(layout, std::memory_order_release);
        }
    }
    return { layout->data(), layout->size(), layoutBits(size) };
}

// The eight matrix bytes of a codeword value, most significant bit first,
// as one word in memory order: worked out rather than looked up, so a
// process's first symbol reads no table for them.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "byte 0 of the word is the first in memory");
inline std::uint64_t codewordModules(std::uint8_t value)
{
    // The value in every byte, byte k keeping bit 7 - k; a kept bit carries
    // into the byte's top bit, which then becomes the byte's 0 or 1.
    const std::uint64_t kept = (value * 0x0101010101010101ull) & 0x0102040810204080ull;
    const std::uint64_t dark = ((kept + 0x7F7F7F7F7F7F7F7Full) >> 7) & 0x0101010101010101ull;
    return 0x2020202020202020ull + dark * ('*' - ' '); // ' ' light, '*' dark
}

// The matrix of a layout: every bit of the codewords spelt out as matrix
// bytes, then the fixed bytes, and each byte of the matrix taken from there.
// Room is what the spelt bits take on the stack: small symbols use a small
// frame, so a process's first symbol does not reach into stack pages it
// never touched. Kept out of line: a compiler that inlines both sizes into
// their caller gives the caller the large frame.
template <std::size_t Room>
[[gnu::noinline]] char* writeMatrix(const Layout& layout, const std::vector<std::uint8_t>& codewords)
{
    char spelt[Room];
    const int words = layout.bitCount / 8;
    for (int i = 0; i < words; ++i) {
        const std::uint8_t value = i < int(codewords.size()) ? codewords[std::size_t(i)] : 0;
        const std::uint64_t modules = codewordModules(value);
        std::memcpy(spelt + 8 * i, &modules, 8);
    }
    spelt[layout.bitCount] = '*';
    spelt[layout.bitCount + 1] = ' ';
    spelt[layout.bitCount + 2] = 'A';
    const std::size_t count = layout.count;
    char* matrix = new (std::nothrow) char[count];
    if (!matrix)
        return nullptr;
    const std::uint16_t* sources = layout.sources;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        matrix[i] = spelt[sources[i]];
        matrix[i + 1] = spelt[sources[i + 1]];
        matrix[i + 2] = spelt[sources[i + 2]];
        matrix[i + 3] = spelt[sources[i + 3]];
        matrix[i + 4] = spelt[sources[i + 4]];
        matrix[i + 5] = spelt[sources[i + 5]];
        matrix[i + 6] = spelt[sources[i + 6]];
        matrix[i + 7] = spelt[sources[i + 7]];
    }
    for (; i < count; ++i)
        matrix[i] = spelt[sources[i]];
    return matrix;
}

}

// Writes the symbol with its finder and alignment borders as a text matrix.
char* writeSymbol(const SymbolSize& size, const std::vector<std::uint8_t>& codewords)
{
    const SymbolSize* known = sizeByRequest(size.request);
    if (!known || known->columns != size.columns || known->rows != size.rows)
        return nullptr;
    const Layout layout = layoutOf(size);
    if (std::size_t(layout.bitCount) <= 8 * SmallSymbolCodewords)
        return writeMatrix<8 * SmallSymbolCodewords + 3>(layout, codewords);
    return writeMatrix<8 * MaxTotalCodewords + 3>(layout, codewords);
}

}

char* dmatrix_encode(int* width, int* height, int* sizeIndex, const unsigned char* data, int length, bool squareOnly,
                     int requestedSize)
{
    using namespace datamatrix;
    if (!width || !height || !sizeIndex)
        return nullptr;
    const SymbolSize* size = nullptr;
    std::unique_ptr<Workspace> workspace = takeWorkspace();
    char* matrix = nullptr;
    if (chooseSizeAndCodewords(data, length, squareOnly, requestedSize, workspace->encodation, size,
                               workspace->codewords))
        matrix = writeSymbol(*size, workspace->codewords);
    returnWorkspace(std::move(workspace));
    if (!matrix)
        return nullptr;
    *width = size->columns;
    *height = size->rows;
    *sizeIndex = size->position;
    return matrix;
}

void dmatrix_free(char* matrix) { delete[] matrix; }
