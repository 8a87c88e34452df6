#include "reedsolomon.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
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

// Products are added this many bytes at a time, as one vector.
constexpr int RowChunk = 16;
typedef std::uint8_t Chunk __attribute__((vector_size(RowChunk)));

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

// QR Code's and Data Matrix's fields, in the program's read-only data: a
// process's first symbol neither computes nor writes them.
constexpr ByteField QrField = makeByteField(285);
constexpr ByteField DataMatrixField = makeByteField(301);

struct ReedSolomonCache
{
    struct Entry
    {
        int poly;
        int firstRoot;
        int degree;
        ReedSolomonCode code;
        std::vector<std::uint8_t> products;
        std::unique_ptr<ByteField> otherField; // a field other than the two above
    };
    std::mutex mutex;
    std::vector<std::unique_ptr<Entry>> entries; // entries never move nor go away
    // The last code handed out, looked at before taking the lock.
    std::atomic<const Entry*> last { nullptr };

    static ReedSolomonCache& instance()
    {
        static ReedSolomonCache cache;
        return cache;
    }

    static std::unique_ptr<Entry> build(int poly, int firstRoot, int degree)
    {
        std::unique_ptr<Entry> entry(new Entry { poly, firstRoot, degree, {}, {}, {} });
        ReedSolomonCode& code = entry->code;
        const ByteField* field = &DataMatrixField;
        if (poly == 285) {
            field = &QrField;
        } else if (poly != 301) {
            entry->otherField.reset(new ByteField(makeByteField(poly)));
            field = entry->otherField.get();
        }
        code.power = field->power;
        code.logOf = field->logOf;
        const auto times = [&](int a, int log) { return a ? code.power[code.logOf[a] + log] : 0; };
        // Generator, lowest degree first: g(x) = 1 times (x + alpha^root) for each root.
        int rootLog = firstRoot % 255;
        if (rootLog < 0)
            rootLog += 255;
        std::vector<int> coefficient(std::size_t(degree) + 1, 0);
        coefficient[0] = 1;
        for (int k = 0; k < degree; ++k) {
            for (int i = k + 1; i > 0; --i)
                coefficient[std::size_t(i)] =
                    coefficient[std::size_t(i) - 1] ^ times(coefficient[std::size_t(i)], rootLog);
            coefficient[0] = times(coefficient[0], rootLog);
            rootLog = (rootLog + 1) % 255;
        }
        // The coefficient of x^(degree - 1 - k) goes to position k; the leading 1 is implied.
        for (int k = 0; k < degree; ++k) {
            const int c = coefficient[std::size_t(degree - 1 - k)];
            code.generatorLog[k] = std::int16_t(c ? code.logOf[c] : -1);
        }
        code.symbolCount = degree;
        code.rowStride = (degree + RowChunk - 1) / RowChunk * RowChunk;
        return entry;
    }
};

void ReedSolomonCode::buildProducts() const
{
    std::call_once(productsBuilt, [this] {
        ReedSolomonCache& cache = ReedSolomonCache::instance();
        std::vector<std::uint8_t> rows(std::size_t(256) * std::size_t(rowStride), 0);
        for (int f = 1; f < 256; ++f) {
            std::uint8_t* row = rows.data() + std::size_t(f) * std::size_t(rowStride);
            for (int k = 0; k < symbolCount; ++k)
                row[k] = generatorLog[k] < 0 ? 0 : std::uint8_t(power[logOf[f] + generatorLog[k]]);
        }
        std::lock_guard<std::mutex> lock(cache.mutex);
        for (const auto& e : cache.entries) {
            if (&e->code == this) {
                e->products = std::move(rows);
                products.store(e->products.data(), std::memory_order_release);
                return;
            }
        }
    });
}

const ReedSolomonCode* ReedSolomonCode::get(int poly, int firstRoot, int degree)
{
    if (highestBit(poly) != 8 || degree < 1 || degree > MaxDegree)
        return nullptr;
    ReedSolomonCache& cache = ReedSolomonCache::instance();
    const auto matches = [&](const ReedSolomonCache::Entry& e) {
        return e.poly == poly && e.firstRoot == firstRoot && e.degree == degree;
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
    cache.entries.push_back(ReedSolomonCache::build(poly, firstRoot, degree));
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
