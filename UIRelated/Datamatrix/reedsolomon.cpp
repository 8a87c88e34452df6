#include "reedsolomon.h"

#include <vector>

namespace {

struct ReedSolomonState
{
    int fieldPoly = 0;
    int fieldMax = 0;           // field size minus 1
    std::vector<int> logOf;     // logOf[x] for x in 1..fieldMax
    std::vector<int> power;     // alpha^i for i in 0..2*fieldMax, doubled so sums of logs need no modulo
    int symbolCount = 0;        // nsym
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
template<typename Symbol>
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

void rs_encode_words(int len, const unsigned int* data, unsigned int* res)
{
    encodeBlock(len, data, res);
}

void rs_free_tables()
{
    state = ReedSolomonState();
}
