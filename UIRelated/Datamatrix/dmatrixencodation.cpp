#include "dmatrixencodation.h"

#include <algorithm>

namespace datamatrix {

namespace {

enum Codeword : std::uint8_t {
    Pad = 129,
    DigitPairBase = 130,
    LatchC40 = 230,
    LatchBase256 = 231,
    UpperShift = 235,
    LatchX12 = 238,
    LatchText = 239,
    LatchEdifact = 240,
    Unlatch = 254,
};
constexpr std::uint8_t EdifactUnlatch = 31;

constexpr bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
constexpr bool isC40Native(std::uint8_t c) { return c == ' ' || isDigit(c) || (c >= 'A' && c <= 'Z'); }
constexpr bool isTextNative(std::uint8_t c) { return c == ' ' || isDigit(c) || (c >= 'a' && c <= 'z'); }
constexpr bool isX12Native(std::uint8_t c) { return c == '\r' || c == '*' || c == '>' || isC40Native(c); }
constexpr bool isX12Terminator(std::uint8_t c) { return c == '\r' || c == '*' || c == '>'; }
constexpr bool isEdifactNative(std::uint8_t c) { return c >= 32 && c <= 94; }

// Whether a run of this scheme can start with (and so hold) byte c.
bool canHold(Scheme scheme, std::uint8_t c)
{
    if (scheme == Scheme::X12)
        return isX12Native(c);
    if (scheme == Scheme::Edifact)
        return isEdifactNative(c);
    return true;
}

std::uint8_t latchFor(Scheme scheme)
{
    switch (scheme) {
    case Scheme::C40:
        return LatchC40;
    case Scheme::Text:
        return LatchText;
    case Scheme::X12:
        return LatchX12;
    case Scheme::Edifact:
        return LatchEdifact;
    case Scheme::Base256:
        return LatchBase256;
    case Scheme::Ascii:
        break;
    }
    return 0;
}

// C40 and Text values of one byte (1 to 4 values); returns their count.
int c40Values(std::uint8_t c, bool text, std::uint8_t* values)
{
    int count = 0;
    if (c > 127) {
        values[count++] = 1;  // shift 2
        values[count++] = 30; // upper shift
        c = std::uint8_t(c - 128);
    }
    if (c == ' ') {
        values[count++] = 3;
    } else if (isDigit(c)) {
        values[count++] = std::uint8_t(c - '0' + 4);
    } else if (!text && c >= 'A' && c <= 'Z') {
        values[count++] = std::uint8_t(c - 'A' + 14);
    } else if (text && c >= 'a' && c <= 'z') {
        values[count++] = std::uint8_t(c - 'a' + 14);
    } else if (c < 32) {
        values[count++] = 0;
        values[count++] = c;
    } else if (c <= 47) {
        values[count++] = 1;
        values[count++] = std::uint8_t(c - 33);
    } else if (c <= 64) {
        values[count++] = 1;
        values[count++] = std::uint8_t(c - 58 + 15);
    } else if (c >= 91 && c <= 95) {
        values[count++] = 1;
        values[count++] = std::uint8_t(c - 91 + 22);
    } else {
        // Shift 3: C40 holds ` a-z { | } ~ DEL here, Text ` A-Z { | } ~ DEL.
        values[count++] = 2;
        values[count++] = text && c >= 'A' && c <= 'Z' ? std::uint8_t(c - 'A' + 1) : std::uint8_t(c - 96);
    }
    return count;
}

std::uint8_t x12Value(std::uint8_t c)
{
    if (c == '\r')
        return 0;
    if (c == '*')
        return 1;
    if (c == '>')
        return 2;
    if (c == ' ')
        return 3;
    if (isDigit(c))
        return std::uint8_t(c - '0' + 4);
    return std::uint8_t(c - 'A' + 14);
}

void appendTriple(std::vector<std::uint8_t>& out, int v1, int v2, int v3)
{
    const int value = 1600 * v1 + 40 * v2 + v3 + 1;
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value & 0xFF));
}

// Packs count (1..4) six-bit values into as many bytes as they need; the
// last byte is filled up with zero bits.
void appendEdifact(std::vector<std::uint8_t>& out, const std::uint8_t* values, int count)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = (bits << 6) | (i < count ? (values[i] & 0x3Fu) : 0u);
    const int bytes = (6 * count + 7) / 8;
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(bits >> (16 - 8 * i)));
}

// Number of leading bytes of a C40/Text/X12 run whose values end exactly on
// a triple; keptValues receives their value count.
int bytesEndingOnTriple(const std::vector<std::uint8_t>& valueCounts, int& keptValues)
{
    int kept = int(valueCounts.size());
    int total = 0;
    for (std::uint8_t count : valueCounts)
        total += count;
    while (total % 3 != 0) {
        --kept;
        total -= valueCounts[kept];
    }
    keptValues = total;
    return kept;
}

class Encoder
{
public:
    Encoder(const std::uint8_t* data, int length, Encodation& result)
        : input(data)
        , size(length)
        , out(result)
        , codewords(result.codewords)
        , runValueCounts(result.runValueCounts)
    {
        out.data = data;
        out.length = length;
        // Two codewords per byte at most (upper shift), and a few latches.
        codewords.reserve(std::size_t(2 * length + 8));
    }

    void run()
    {
        while (position < size) {
            switch (scheme) {
            case Scheme::Ascii:
                stepAscii();
                break;
            case Scheme::C40:
            case Scheme::Text:
            case Scheme::X12:
                stepTriples();
                break;
            case Scheme::Edifact:
                stepEdifact();
                break;
            case Scheme::Base256:
                stepBase256();
                break;
            }
        }
        if (scheme == Scheme::Base256)
            closeBase256();
        out.endScheme = scheme;
        out.runFirstCodeword = runFirstCodeword;
        out.runFirstChar = runFirstChar;
        out.pendingValues.assign(pending, pending + pendingCount);
    }

private:
    void startRun(Scheme next)
    {
        scheme = next;
        if (next != Scheme::Ascii)
            codewords.push_back(latchFor(next));
        runFirstCodeword = int(codewords.size());
        runFirstChar = position;
        runValueCounts.clear();
        pendingCount = 0;
        base256Bytes.clear();
    }

    // Leaves the current run for ASCII and, when next is another scheme, latches it.
    void switchTo(Scheme next)
    {
        switch (scheme) {
        case Scheme::C40:
        case Scheme::Text:
        case Scheme::X12:
            codewords.push_back(Unlatch);
            break;
        case Scheme::Edifact: {
            out.edifactUnlatchGroups.push_back(int(codewords.size()));
            pending[pendingCount++] = EdifactUnlatch;
            appendEdifact(codewords, pending, pendingCount);
            pendingCount = 0;
            break;
        }
        case Scheme::Base256:
            closeBase256();
            break;
        case Scheme::Ascii:
            break;
        }
        startRun(Scheme::Ascii);
        if (next != Scheme::Ascii)
            startRun(next);
    }

    void stepAscii()
    {
        const std::uint8_t c = input[position];
        if (position + 1 < size && isDigit(c) && isDigit(input[position + 1])) {
            codewords.push_back(std::uint8_t(DigitPairBase + 10 * (c - '0') + (input[position + 1] - '0')));
            position += 2;
            return;
        }
        const Scheme next = lookAhead(input, size, position, Scheme::Ascii);
        if (next != Scheme::Ascii && canHold(next, c)) {
            startRun(next);
            return;
        }
        if (c > 127) {
            codewords.push_back(UpperShift);
            codewords.push_back(std::uint8_t(c - 127));
        } else {
            codewords.push_back(std::uint8_t(c + 1));
        }
        ++position;
    }

    void stepTriples()
    {
        const std::uint8_t c = input[position];
        const bool onTriple = pendingCount == 0;
        if (onTriple && !runValueCounts.empty()) {
            const Scheme next = lookAhead(input, size, position, scheme);
            if (next != scheme && canHold(next, c)) {
                switchTo(next);
                return;
            }
        }
        if (scheme == Scheme::X12 && !isX12Native(c)) {
            // X12 cannot hold this byte: give the bytes of the unfinished
            // triple to ASCII and carry on there.
            const int pendingBytes = pendingCount; // one value per byte in X12
            leaveRunForAscii();
            appendAscii(input, position - pendingBytes, position, codewords);
            pendingCount = 0;
            startRun(Scheme::Ascii);
            return;
        }
        std::uint8_t values[4];
        const int count =
            scheme == Scheme::X12 ? (values[0] = x12Value(c), 1) : c40Values(c, scheme == Scheme::Text, values);
        for (int i = 0; i < count; ++i) {
            pending[pendingCount++] = values[i];
            if (pendingCount == 3) {
                appendTriple(codewords, pending[0], pending[1], pending[2]);
                pendingCount = 0;
            }
        }
        runValueCounts.push_back(std::uint8_t(count));
        ++position;
    }

    void stepEdifact()
    {
        const std::uint8_t c = input[position];
        if (pendingCount == 0 && position > runFirstChar) {
            const Scheme next = lookAhead(input, size, position, Scheme::Edifact);
            if (next != Scheme::Edifact && canHold(next, c)) {
                switchTo(next);
                return;
            }
        }
        if (!isEdifactNative(c)) {
            if (int(codewords.size()) == runFirstCodeword) {
                // Not one group written: the bytes go to ASCII as if never latched.
                codewords.pop_back();
                appendAscii(input, position - pendingCount, position, codewords);
                startRun(Scheme::Ascii);
            } else {
                switchTo(Scheme::Ascii);
            }
            return;
        }
        pending[pendingCount++] = std::uint8_t(c & 0x3F);
        if (pendingCount == 4) {
            appendEdifact(codewords, pending, 4);
            pendingCount = 0;
        }
        ++position;
    }

    void stepBase256()
    {
        if (position > runFirstChar) {
            const Scheme next = lookAhead(input, size, position, Scheme::Base256);
            if (next != Scheme::Base256 && canHold(next, input[position])) {
                switchTo(next);
                return;
            }
        }
        base256Bytes.push_back(input[position]);
        ++position;
    }

    // Returns from a C40/Text/X12 run to ASCII; a run that wrote no
    // codeword yet is undone by dropping its latch (some readers stumble on
    // a latch directly followed by an unlatch, and it costs two codewords).
    void leaveRunForAscii()
    {
        if (int(codewords.size()) == runFirstCodeword)
            codewords.pop_back();
        else
            codewords.push_back(Unlatch);
    }

    void closeBase256()
    {
        const int begin = int(codewords.size());
        const int length = int(base256Bytes.size());
        if (length <= 249) {
            codewords.push_back(std::uint8_t(length));
        } else {
            codewords.push_back(std::uint8_t(length / 250 + 249));
            codewords.push_back(std::uint8_t(length % 250));
        }
        codewords.insert(codewords.end(), base256Bytes.begin(), base256Bytes.end());
        out.base256Fields.emplace_back(begin, int(codewords.size()));
        base256Bytes.clear();
    }

    const std::uint8_t* input;
    int size;
    Encodation& out;
    std::vector<std::uint8_t>& codewords;
    int position = 0;
    Scheme scheme = Scheme::Ascii;
    int runFirstCodeword = 0;
    int runFirstChar = 0;
    std::vector<std::uint8_t>& runValueCounts; // kept in the result as it goes
    std::uint8_t pending[5] = {};
    int pendingCount = 0;
    std::vector<std::uint8_t> base256Bytes;
};

// Counts in twelfths of a codeword, so the look-ahead's thirds, quarters and
// halves stay exact.
constexpr int Whole = 12;

int roundUp(int count) { return (count + Whole - 1) / Whole * Whole; }

}

void appendAscii(const std::uint8_t* data, int from, int to, std::vector<std::uint8_t>& out)
{
    for (int i = from; i < to; ++i) {
        const std::uint8_t c = data[i];
        if (i + 1 < to && isDigit(c) && isDigit(data[i + 1])) {
            out.push_back(std::uint8_t(DigitPairBase + 10 * (c - '0') + (data[i + 1] - '0')));
            ++i;
        } else if (c > 127) {
            out.push_back(UpperShift);
            out.push_back(std::uint8_t(c - 127));
        } else {
            out.push_back(std::uint8_t(c + 1));
        }
    }
}

namespace {

// What one byte adds to each count of the look-ahead, in twelfths, less
// the whole codeword it adds to the Base 256 count: the look-ahead keeps all
// counts less a codeword per byte read, which leaves every comparison alone
// and the Base 256 count fixed.
struct ByteCosts
{
    std::int8_t digit;    // 1 for a digit, which ASCII packs two to a codeword
    std::int8_t ascii[2]; // ASCII, after an even or odd number of digits
    std::int8_t c40;
    std::int8_t text;
    std::int8_t x12;
    std::int8_t edifact;
    std::int8_t unused;
};

struct ByteCostTable
{
    ByteCosts of[256];
    constexpr ByteCostTable()
        : of()
    {
        for (int i = 0; i < 256; ++i) {
            const std::uint8_t c = std::uint8_t(i);
            const bool extended = c > 127;
            ByteCosts& k = of[i];
            k.digit = isDigit(c) ? 1 : 0;
            k.unused = 0;
            // A byte that is no digit first rounds an odd half codeword up.
            const int ascii = k.digit ? Whole / 2 : extended ? 2 * Whole : Whole;
            k.ascii[0] = std::int8_t(ascii - Whole);
            k.ascii[1] = std::int8_t((k.digit ? ascii : ascii + Whole / 2) - Whole);
            k.c40 = std::int8_t((isC40Native(c) ? 8 : extended ? 32 : 16) - Whole);
            k.text = std::int8_t((isTextNative(c) ? 8 : extended ? 32 : 16) - Whole);
            k.x12 = std::int8_t((isX12Native(c) ? 8 : extended ? 52 : 40) - Whole);
            k.edifact = std::int8_t((isEdifactNative(c) ? 9 : extended ? 51 : 39) - Whole);
        }
    }
};
constexpr ByteCostTable byteCosts;

int min2(int a, int b) { return b < a ? b : a; }

}

Scheme lookAhead(const std::uint8_t* data, int length, int pos, Scheme current)
{
    enum { A, C, T, X, E, B };
    int count[6];
    if (current == Scheme::Ascii) {
        count[A] = 0;
        count[C] = count[T] = count[X] = count[E] = Whole;
        count[B] = Whole + Whole / 4;
    } else {
        count[A] = Whole;
        count[C] = count[T] = count[X] = count[E] = 2 * Whole;
        count[B] = 2 * Whole + Whole / 4;
        count[int(current)] = 0;
    }
    // The counts less a codeword per byte read (see ByteCosts).
    int a = count[A];
    int c = count[C];
    int t = count[T];
    int x = count[X];
    int e = count[E];
    const int b = count[B];
    // The ASCII count is always a whole number of half codewords; half
    // tells whether it holds an odd one, to be rounded up before a byte
    // that is no digit.
    int half = 0;
    const std::uint8_t* in = data + pos;
    const std::uint8_t* const end = data + length;
    // The first three bytes only count.
    for (const std::uint8_t* const firstEnd = data + std::min(length, pos + 3); in < firstEnd; ++in) {
        const ByteCosts& k = byteCosts.of[*in];
        a += k.ascii[half];
        half = (half ^ k.digit) & k.digit;
        c += k.c40;
        t += k.text;
        x += k.x12;
        e += k.edifact;
    }
    for (; in < end; ++in) {
        const ByteCosts& k = byteCosts.of[*in];
        a += k.ascii[half];
        half = (half ^ k.digit) & k.digit;
        c += k.c40;
        t += k.text;
        x += k.x12;
        e += k.edifact;
        const int cte = min2(min2(c, t), e);
        const int ctxe = min2(cte, x);
        const int ab = min2(a, b);
        // Every choice below needs one of these; most bytes meet none.
        if (a + Whole > min2(ctxe, b) && b + Whole > a && b + Whole >= ctxe && ctxe + Whole >= ab)
            continue;
        if (a + Whole <= min2(ctxe, b))
            return Scheme::Ascii;
        if (b + Whole <= a || b + Whole < ctxe)
            return Scheme::Base256;
        if (e + Whole < min2(ab, min2(min2(c, t), x)))
            return Scheme::Edifact;
        if (t + Whole < min2(ab, min2(min2(c, x), e)))
            return Scheme::Text;
        if (x + Whole < min2(ab, cte))
            return Scheme::X12;
        if (c + Whole < min2(ab, min2(t, e))) {
            if (c < x)
                return Scheme::C40;
            if (c == x) {
                for (const std::uint8_t* q = in + 1; q < end; ++q) {
                    if (isX12Terminator(*q))
                        return Scheme::X12;
                    if (!isX12Native(*q))
                        break;
                }
                return Scheme::C40;
            }
        }
    }
    // The end of the data: whole codewords, each count rounded up.
    const int read = Whole * (length - pos);
    const int ra = roundUp(a + read);
    const int rc = roundUp(c + read);
    const int rt = roundUp(t + read);
    const int rx = roundUp(x + read);
    const int re = roundUp(e + read);
    const int rb = roundUp(b + read);
    if (ra <= min2(min2(min2(rc, rt), min2(rx, re)), rb))
        return Scheme::Ascii;
    if (rb < min2(min2(min2(ra, rc), min2(rt, rx)), re))
        return Scheme::Base256;
    if (re < min2(min2(min2(ra, rc), min2(rt, rx)), rb))
        return Scheme::Edifact;
    if (rt < min2(min2(min2(ra, rc), min2(rx, re)), rb))
        return Scheme::Text;
    if (rx < min2(min2(min2(ra, rc), min2(rt, re)), rb))
        return Scheme::X12;
    return Scheme::C40;
}

Encodation encodeCodewords(const std::uint8_t* data, int length)
{
    Encodation result;
    encodeCodewords(data, length, result);
    return result;
}

void encodeCodewords(const std::uint8_t* data, int length, Encodation& result)
{
    // Everything is set anew; only the room the vectors hold is kept.
    result.codewords.clear();
    result.base256Fields.clear();
    result.edifactUnlatchGroups.clear();
    result.endScheme = Scheme::Ascii;
    result.runFirstCodeword = 0;
    result.runFirstChar = 0;
    result.runValueCounts.clear();
    result.pendingValues.clear();
    Encoder(data, length, result).run();
}

bool finishCodewords(const Encodation& e, int capacity, std::vector<std::uint8_t>& out)
{
    if (int(e.codewords.size()) > capacity)
        return false;
    out = e.codewords;
    switch (e.endScheme) {
    case Scheme::Ascii:
    case Scheme::Base256:
        break;
    case Scheme::C40:
    case Scheme::Text:
    case Scheme::X12: {
        const int pendingCount = int(e.pendingValues.size());
        const int room = capacity - int(out.size());
        if (pendingCount == 0) {
            // With one codeword left a reader returns to ASCII by itself.
            if (room >= 2)
                out.push_back(Unlatch);
        } else if (pendingCount == 2 && room == 2 && e.endScheme != Scheme::X12) {
            // The last pair fills the symbol: complete the triple with a shift 1.
            appendTriple(out, e.pendingValues[0], e.pendingValues[1], 0);
        } else {
            // Give the bytes behind the unfinished triple to ASCII.
            int keptValues = 0;
            const int kept = bytesEndingOnTriple(e.runValueCounts, keptValues);
            std::vector<std::uint8_t> ascii;
            appendAscii(e.data, e.runFirstChar + kept, e.length, ascii);
            if (kept == 0) {
                // Nothing of the run stays: drop its latch, ASCII carries on.
                out.resize(std::size_t(e.runFirstCodeword - 1));
                out.insert(out.end(), ascii.begin(), ascii.end());
                break;
            }
            out.resize(std::size_t(e.runFirstCodeword + keptValues / 3 * 2));
            const int left = capacity - int(out.size());
            if (ascii.size() == 1 && left == 1) {
                out.push_back(ascii[0]);
            } else if (left >= 1 + int(ascii.size())) {
                out.push_back(Unlatch);
                out.insert(out.end(), ascii.begin(), ascii.end());
            } else {
                return false;
            }
        }
        break;
    }
    case Scheme::Edifact: {
        const int pendingCount = int(e.pendingValues.size());
        const int room = capacity - int(out.size());
        if (int(out.size()) == e.runFirstCodeword) {
            // Not one group written: drop the latch, ASCII holds the bytes.
            out.pop_back();
            appendAscii(e.data, e.length - pendingCount, e.length, out);
        } else if (room == 0) {
            if (pendingCount > 0)
                return false;
        } else if (room <= 2) {
            // A reader takes the last one or two codewords as ASCII by itself.
            std::vector<std::uint8_t> ascii;
            appendAscii(e.data, e.length - pendingCount, e.length, ascii);
            if (int(ascii.size()) > room)
                return false;
            out.insert(out.end(), ascii.begin(), ascii.end());
        } else {
            std::uint8_t values[4];
            std::copy(e.pendingValues.begin(), e.pendingValues.end(), values);
            values[pendingCount] = EdifactUnlatch;
            appendEdifact(out, values, pendingCount + 1);
        }
        break;
    }
    }
    if (int(out.size()) > capacity)
        return false;
    // A reader meeting an EDIFACT group with two codewords or less left takes
    // them as ASCII, which would misread an unlatch group there.
    for (int groupStart : e.edifactUnlatchGroups) {
        if (capacity - groupStart <= 2)
            return false;
    }
    if (int(out.size()) < capacity)
        out.push_back(Pad);
    while (int(out.size()) < capacity) {
        const int position = int(out.size()) + 1;
        int value = Pad + (149 * position) % 253 + 1;
        if (value > 254)
            value -= 254;
        out.push_back(std::uint8_t(value));
    }
    for (const auto& field : e.base256Fields) {
        for (int i = field.first; i < field.second; ++i) {
            const int position = i + 1;
            int value = out[std::size_t(i)] + (149 * position) % 255 + 1;
            if (value > 255)
                value -= 256;
            out[std::size_t(i)] = std::uint8_t(value);
        }
    }
    return true;
}

}
