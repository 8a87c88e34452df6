#include "reedsolomon.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct ReedSolomonState
{
    int fieldPoly = 0;
    int fieldMax = 0;              // field size minus 1
    std::vector<int> logOf;        // logOf[x] for x in 1..fieldMax
    std::vector<int> power;        // alpha^i for i in 0..2*fieldMax, doubled so sums of logs need no modulo
    int symbolCount = 0;           // nsym
    std::vector<int> generatorLog; // log of generator coefficient i (x^i), -1 for a zero coefficient
};

ReedSolomonState state;

int highestBit(int value)
{
    int bit = -1;
    while (value) {
        ++bit;
        value >>= 1;
    }
    return bit;
}

// The shift register of the division by the generator; Symbol is the data
// and result type of the two public encoders.
template <typename Symbol>
void encodeBlock(int len, const Symbol* data, Symbol* res)
{
    const int nsym = state.symbolCount;
    if (nsym <= 0 || !res)
        return;
    for (int i = 0; i < nsym; ++i)
        res[i] = 0;
    if (len <= 0 || !data)
        return;
    const int* generatorLog = state.generatorLog.data();
    const int* power = state.power.data();
    const int* logOf = state.logOf.data();
    const unsigned fieldMask = unsigned(state.fieldMax);
    for (int d = 0; d < len; ++d) {
        const unsigned feedback = (unsigned(data[d]) ^ unsigned(res[nsym - 1])) & fieldMask;
        if (feedback == 0) {
            for (int i = nsym - 1; i > 0; --i)
                res[i] = res[i - 1];
            res[0] = 0;
            continue;
        }
        const int feedbackLog = logOf[feedback];
        for (int i = nsym - 1; i > 0; --i) {
            const int coefficientLog = generatorLog[i];
            res[i] = coefficientLog >= 0 ? Symbol(unsigned(res[i - 1]) ^ unsigned(power[feedbackLog + coefficientLog]))
                                         : res[i - 1];
        }
        res[0] = generatorLog[0] >= 0 ? Symbol(power[feedbackLog + generatorLog[0]]) : Symbol(0);
    }
}

}

void rs_init_field(int poly)
{
    const int m = highestBit(poly);
    if (m < 2 || m > 16) {
        rs_free_tables();
        return;
    }
    if (state.fieldPoly == poly && !state.power.empty())
        return;
    rs_free_tables();
    const int size = 1 << m;
    state.fieldPoly = poly;
    state.fieldMax = size - 1;
    state.logOf.assign(size, 0);
    state.power.assign(2 * size, 0);
    int value = 1;
    for (int i = 0; i < size - 1; ++i) {
        state.power[i] = value;
        state.logOf[value] = i;
        value <<= 1;
        if (value & size)
            value ^= poly;
    }
    for (int i = size - 1; i < 2 * size; ++i)
        state.power[i] = state.power[i - (size - 1)];
}

void rs_init_generator(int nsym, int index)
{
    state.symbolCount = 0;
    state.generatorLog.clear();
    if (state.power.empty() || nsym < 1 || nsym > state.fieldMax)
        return;
    const int fieldMax = state.fieldMax;
    // Exponents may be given outside 0..fieldMax; only their class matters.
    int rootLog = index % fieldMax;
    if (rootLog < 0)
        rootLog += fieldMax;
    // Coefficients as field values, lowest degree first; start from g(x) = 1.
    std::vector<int> coefficient(nsym + 1, 0);
    coefficient[0] = 1;
    for (int k = 0; k < nsym; ++k) {
        // Multiply by (x + alpha^rootLog): shift up, add root times the old polynomial.
        auto timesRoot = [&](int value) { return value ? state.power[state.logOf[value] + rootLog] : 0; };
        for (int i = k + 1; i > 0; --i)
            coefficient[i] = coefficient[i - 1] ^ timesRoot(coefficient[i]);
        coefficient[0] = timesRoot(coefficient[0]);
        rootLog = (rootLog + 1) % fieldMax;
    }
    state.generatorLog.resize(nsym);
    for (int i = 0; i < nsym; ++i)
        state.generatorLog[i] = coefficient[i] ? state.logOf[coefficient[i]] : -1;
    state.symbolCount = nsym;
}

void rs_encode_bytes(int len, const unsigned char* data, unsigned char* res)
{
    if (state.fieldMax > 255)
        return; // symbols of this field do not fit in bytes
    encodeBlock(len, data, res);
}

void rs_encode_words(int len, const unsigned int* data, unsigned int* res) { encodeBlock(len, data, res); }

void rs_free_tables() { state = ReedSolomonState(); }

// ---------------------------------------------------------------------------
// Codes over GF(2^8), built once and kept.

constexpr int RowChunk = ReedSolomonCode::RowChunk;
typedef std::uint8_t Chunk __attribute__((vector_size(RowChunk)));

namespace {

// The log and antilog tables of a field GF(2^8), alpha = 2.
struct ByteField
{
    std::uint8_t power[510] = {}; // doubled so sums of two logs need no modulo
    std::uint8_t logOf[256] = {};
};

constexpr ByteField makeByteField(int poly)
{
    ByteField field;
    int value = 1;
    for (int i = 0; i < 255; ++i) {
        field.power[i] = std::uint8_t(value);
        field.power[i + 255] = std::uint8_t(value);
        field.logOf[value] = std::uint8_t(i);
        value <<= 1;
        if (value & 256)
            value ^= poly;
    }
    return field;
}

// QR Code's field (Data Matrix's is below, with its generators), in the
// program's read-only data: a process's first symbol neither computes nor
// writes them.
constexpr ByteField QrField = makeByteField(285);

// Writes the logs of the generator's coefficients into generatorLog, that of
// x^(degree - 1) first (the leading 1 is implied), -1 for a zero one.
constexpr void makeGeneratorLog(const ByteField& field, int firstRoot, int degree, std::int16_t* generatorLog)
{
    const auto times = [&field](int a, int log) { return a ? int(field.power[field.logOf[a] + log]) : 0; };
    // Lowest degree first: g(x) = 1 times (x + alpha^root) for each root.
    int rootLog = firstRoot % 255;
    if (rootLog < 0)
        rootLog += 255;
    int coefficient[ReedSolomonCode::MaxDegree + 1] = {};
    coefficient[0] = 1;
    for (int k = 0; k < degree; ++k) {
        for (int i = k + 1; i > 0; --i)
            coefficient[i] = coefficient[i - 1] ^ times(coefficient[i], rootLog);
        coefficient[0] = times(coefficient[0], rootLog);
        rootLog = (rootLog + 1) % 255;
    }
    for (int k = 0; k < degree; ++k) {
        const int c = coefficient[degree - 1 - k];
        generatorLog[k] = std::int16_t(c ? field.logOf[c] : -1);
    }
}

// Data Matrix's codes: field 301, first root 1, and every degree up to the
// largest block of error correction its sizes have.
constexpr int DataMatrixPoly = 301;
constexpr int DataMatrixFirstRoot = 1;
constexpr int DataMatrixMaxDegree = 68;

// The field and the generators of every degree from 1 to
// DataMatrixMaxDegree, one after the other, made at compile time; kept
// together, so that a small symbol's code reads few pages.
constexpr int generatorOffset(int degree) { return degree * (degree - 1) / 2; }
struct DataMatrixTables
{
    ByteField field = makeByteField(DataMatrixPoly);
    std::int16_t generatorLogs[generatorOffset(DataMatrixMaxDegree + 1)] = {};
    constexpr DataMatrixTables()
    {
        for (int degree = 1; degree <= DataMatrixMaxDegree; ++degree)
            makeGeneratorLog(field, DataMatrixFirstRoot, degree, generatorLogs + generatorOffset(degree));
    }
};
constexpr DataMatrixTables dataMatrixTables;

// The codes themselves, set up before the program runs (constant
// initialisation): only what they build on first use is written later.
template <std::size_t... Index>
struct DataMatrixCodes
{
    ReedSolomonCode codes[sizeof...(Index)];
    constexpr explicit DataMatrixCodes(std::index_sequence<Index...>)
        : codes { ReedSolomonCode(int(Index) + 1, dataMatrixTables.field.power, dataMatrixTables.field.logOf,
                                  dataMatrixTables.generatorLogs + generatorOffset(int(Index) + 1))... }
    {
    }
};
DataMatrixCodes dataMatrixCodes { std::make_index_sequence<DataMatrixMaxDegree>() };

// Codes of any other field, first root or degree, built on first use.
struct ReedSolomonCache
{
    struct Entry
    {
        int poly;
        int firstRoot;
        ByteField field;
        std::int16_t generatorLog[ReedSolomonCode::MaxDegree];
        ReedSolomonCode code;
        Entry(int poly, int firstRoot, int degree)
            : poly(poly)
            , firstRoot(firstRoot)
            , field(poly == 285                  ? QrField
                        : poly == DataMatrixPoly ? dataMatrixTables.field
                                                 : makeByteField(poly))
            , generatorLog()
            , code(degree, field.power, field.logOf, generatorLog)
        {
            makeGeneratorLog(field, firstRoot, degree, generatorLog);
        }
    };
    std::mutex mutex;
    std::vector<std::unique_ptr<Entry>> entries; // entries never move nor go away
    // The last code handed out, looked at before taking the lock.
    std::atomic<const Entry*> last { nullptr };

    // Never destroyed: its codes and their products stay reachable to the end.
    static ReedSolomonCache& instance()
    {
        static ReedSolomonCache& cache = *new ReedSolomonCache;
        return cache;
    }
};

}

void ReedSolomonCode::buildProducts() const
{
    std::call_once(productsBuilt, [this] {
        // Kept for the whole run, as the code is.
        auto* rows = new std::uint8_t[std::size_t(256) * std::size_t(rowStride)]();
        for (int f = 1; f < 256; ++f) {
            std::uint8_t* row = rows + std::size_t(f) * std::size_t(rowStride);
            for (int k = 0; k < symbolCount; ++k)
                row[k] = generatorLog[k] < 0 ? 0 : std::uint8_t(power[logOf[f] + generatorLog[k]]);
        }
        products.store(rows, std::memory_order_release);
    });
}

const ReedSolomonCode* ReedSolomonCode::get(int poly, int firstRoot, int degree)
{
    if (highestBit(poly) != 8 || degree < 1 || degree > MaxDegree)
        return nullptr;
    if (poly == DataMatrixPoly && firstRoot == DataMatrixFirstRoot && degree <= DataMatrixMaxDegree)
        return &dataMatrixCodes.codes[degree - 1];
    ReedSolomonCache& cache = ReedSolomonCache::instance();
    const auto matches = [&](const ReedSolomonCache::Entry& e) {
        return e.poly == poly && e.firstRoot == firstRoot && e.code.degree() == degree;
    };
    const ReedSolomonCache::Entry* last = cache.last.load(std::memory_order_acquire);
    if (last && matches(*last))
        return &last->code;
    std::lock_guard<std::mutex> lock(cache.mutex);
    for (const auto& e : cache.entries) {
        if (matches(*e)) {
            cache.last.store(e.get(), std::memory_order_release);
            return &e->code;
        }
    }
    cache.entries.emplace_back(new ReedSolomonCache::Entry(poly, firstRoot, degree));
    cache.last.store(cache.entries.back().get(), std::memory_order_release);
    return &cache.entries.back()->code;
}

namespace {

// The division loop of encode, with the chunks of a row known when Chunks
// is above zero (then unrolled by the compiler).
template <int Chunks>
void divide(std::uint8_t* buffer, int count, const std::uint8_t* products, int rowStride)
{
    const int chunks = Chunks > 0 ? Chunks : rowStride / RowChunk;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t feedback = buffer[i];
        if (!feedback)
            continue;
        const std::uint8_t* row = products + std::size_t(feedback) * std::size_t(rowStride);
        std::uint8_t* target = buffer + i + 1;
        for (int w = 0; w < chunks; ++w) {
            Chunk a;
            Chunk b;
            std::memcpy(&a, target + RowChunk * w, RowChunk);
            std::memcpy(&b, row + RowChunk * w, RowChunk);
            a ^= b;
            std::memcpy(target + RowChunk * w, &a, RowChunk);
        }
    }
}

}

void ReedSolomonCode::divideByLogs(std::uint8_t* buffer, int count) const
{
    for (int i = 0; i < count; ++i) {
        const std::uint8_t feedback = buffer[i];
        if (!feedback)
            continue;
        const int feedbackLog = logOf[feedback];
        std::uint8_t* target = buffer + i + 1;
        for (int k = 0; k < symbolCount; ++k) {
            if (generatorLog[k] >= 0)
                target[k] ^= std::uint8_t(power[feedbackLog + generatorLog[k]]);
        }
    }
}

void ReedSolomonCode::encode(const std::uint8_t* data, int count, int stride, std::uint8_t* ecc) const
{
    // Long division of data * x^degree by the generator, in a buffer of the
    // data followed by the remainder. Rows are zero past the degree, so they
    // are added RowChunk bytes at a time.
    // Room for the data and a whole row after the last symbol.
    std::uint8_t buffer[MaxData + MaxDegree + RowChunk];
    static_assert(MaxDegree + RowChunk >= (MaxDegree + RowChunk - 1) / RowChunk * RowChunk, "a row fits");
    if (count < 0 || count > MaxData)
        count = 0;
    for (int i = 0; i < count; ++i)
        buffer[i] = data[std::ptrdiff_t(i) * stride];
    std::memset(buffer + count, 0, std::size_t(rowStride));
    const std::uint8_t* rows = products.load(std::memory_order_acquire);
    if (!rows) {
        // The first block of this code goes by the logs; later ones are
        // worth the table.
        if (!used.exchange(true)) {
            divideByLogs(buffer, count);
            std::memcpy(ecc, buffer + count, std::size_t(symbolCount));
            return;
        }
        buildProducts();
        rows = products.load(std::memory_order_acquire);
    }
    switch (rowStride / RowChunk) {
    case 1:
        divide<1>(buffer, count, rows, rowStride);
        break;
    case 2:
        divide<2>(buffer, count, rows, rowStride);
        break;
    case 3:
        divide<3>(buffer, count, rows, rowStride);
        break;
    case 4:
        divide<4>(buffer, count, rows, rowStride);
        break;
    case 5:
        divide<5>(buffer, count, rows, rowStride);
        break;
    default:
        divide<0>(buffer, count, rows, rowStride);
        break;
    }
    std::memcpy(ecc, buffer + count, std::size_t(symbolCount));
}
