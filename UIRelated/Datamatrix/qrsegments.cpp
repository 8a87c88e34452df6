#include "qrsegments.h"

#include <algorithm>
#include <array>
#include <limits>

#include "shiftjistable.h"

namespace qrcode {

namespace {

int alphanumericValue(std::uint16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    switch (c) {
    case ' ':
        return 36;
    case '$':
        return 37;
    case '%':
        return 38;
    case '*':
        return 39;
    case '+':
        return 40;
    case '-':
        return 41;
    case '.':
        return 42;
    case '/':
        return 43;
    case ':':
        return 44;
    default:
        return -1;
    }
}

// Count field widths for versions 1-9, 10-26 and 27-40.
int countBits(Mode mode, int version)
{
    static const int Bits[4][3] = { { 10, 12, 14 }, { 9, 11, 13 }, { 8, 16, 16 }, { 8, 10, 12 } };
    const int band = version <= 9 ? 0 : version <= 26 ? 1 : 2;
    return Bits[int(mode)][band];
}

int modeIndicator(Mode mode)
{
    static const int Indicator[4] = { 0x1, 0x2, 0x4, 0x8 };
    return Indicator[int(mode)];
}

int dataBits(Mode mode, int count)
{
    switch (mode) {
    case Mode::Numeric:
        return 10 * (count / 3) + (count % 3 == 1 ? 4 : count % 3 == 2 ? 7 : 0);
    case Mode::Alphanumeric:
        return 11 * (count / 2) + 6 * (count % 2);
    case Mode::Byte:
        return 8 * count;
    case Mode::Kanji:
        return 13 * count;
    }
    return 0;
}

class BitWriter
{
public:
    explicit BitWriter(std::vector<std::uint8_t>& target)
        : bytes(target)
    {
    }
    void put(std::uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            if (bitCount % 8 == 0)
                bytes.push_back(0);
            if ((value >> i) & 1u)
                bytes.back() |= std::uint8_t(0x80u >> (bitCount % 8));
            ++bitCount;
        }
    }
    int bits() const { return bitCount; }

private:
    std::vector<std::uint8_t>& bytes;
    int bitCount = 0;
};

}

std::uint16_t shiftJisOf(std::uint32_t codePoint)
{
    const ShiftJisPair* end = shiftJisPairs + shiftJisPairCount;
    const ShiftJisPair* found =
        std::lower_bound(shiftJisPairs, end, codePoint,
                         [](const ShiftJisPair& pair, std::uint32_t point) { return pair.codePoint < point; });
    return found != end && found->codePoint == codePoint ? found->shiftJis : 0;
}

bool toCharacters(const unsigned char* data, int length, std::vector<std::uint16_t>& characters)
{
    characters.clear();
    if (length < 0 || (length > 0 && !data))
        return false;
    auto continuation = [&](int at, int low, int high) { return at < length && data[at] >= low && data[at] <= high; };
    for (int i = 0; i < length;) {
        const unsigned lead = data[i];
        std::uint32_t point;
        if (lead < 0x80) {
            point = lead;
            i += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (!continuation(i + 1, 0x80, 0xBF))
                return false;
            point = ((lead & 0x1Fu) << 6) | (data[i + 1] & 0x3Fu);
            i += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // E0 needs A0.. (no overlong forms), ED ..9F (no surrogates).
            const int low = lead == 0xE0 ? 0xA0 : 0x80;
            const int high = lead == 0xED ? 0x9F : 0xBF;
            if (!continuation(i + 1, low, high) || !continuation(i + 2, 0x80, 0xBF))
                return false;
            point = ((lead & 0x0Fu) << 12) | ((data[i + 1] & 0x3Fu) << 6) | (data[i + 2] & 0x3Fu);
            i += 3;
        } else {
            return false; // stray continuation byte, overlong lead or beyond U+FFFF
        }
        if (point <= 0xFF) {
            characters.push_back(std::uint16_t(point));
        } else {
            const std::uint16_t shiftJis = shiftJisOf(point);
            if (!shiftJis)
                return false;
            characters.push_back(shiftJis);
        }
    }
    return true;
}

std::vector<Segment> chooseSegments(const std::vector<std::uint16_t>& characters, int version)
{
    // The cheapest split for this version's count fields, by dynamic
    // programming over the characters. best[m] is the fewest bits of a stream
    // for the characters so far whose last character is in mode m, counted
    // in sixths of a bit so that numeric's 10/3 and alphanumeric's 11/2 bits
    // a character stay whole. Ending a segment rounds it up to whole bits,
    // which is exactly what its tail costs (4 or 7 bits for one or two
    // digits, 6 for a lone alphanumeric character).
    constexpr int Modes = 4;
    constexpr long long Unreachable = std::numeric_limits<long long>::max() / 4;
    static const long long CharacterCost[Modes] = { 20, 33, 48, 78 };
    const auto wholeBits = [](long long sixths) { return (sixths + 5) / 6 * 6; };
    long long header[Modes];
    for (int m = 0; m < Modes; ++m)
        header[m] = (4 + countBits(Mode(m), version)) * 6;

    const std::size_t n = characters.size();
    // The mode of character i - 1 on the cheapest way to character i in mode m.
    std::vector<std::array<signed char, Modes>> cameFrom(n);
    std::array<long long, Modes> best;
    best.fill(Unreachable);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint16_t c = characters[i];
        bool allowed[Modes] = { false, false, false, false };
        if (c > 0xFF) {
            allowed[int(Mode::Kanji)] = true;
        } else {
            allowed[int(Mode::Byte)] = true;
            allowed[int(Mode::Alphanumeric)] = alphanumericValue(c) >= 0;
            allowed[int(Mode::Numeric)] = c >= '0' && c <= '9';
        }
        std::array<long long, Modes> next;
        next.fill(Unreachable);
        for (int m = 0; m < Modes; ++m) {
            cameFrom[i][std::size_t(m)] = -1;
            if (!allowed[m])
                continue;
            long long start = i == 0 ? header[m] : Unreachable;
            signed char from = -1;
            if (i > 0 && best[std::size_t(m)] < Unreachable) {
                start = best[std::size_t(m)];
                from = static_cast<signed char>(m);
            }
            for (int other = 0; i > 0 && other < Modes; ++other) {
                if (other == m || best[std::size_t(other)] >= Unreachable)
                    continue;
                const long long switched = wholeBits(best[std::size_t(other)]) + header[m];
                if (switched < start) {
                    start = switched;
                    from = static_cast<signed char>(other);
                }
            }
            if (start >= Unreachable)
                continue;
            next[std::size_t(m)] = start + CharacterCost[m];
            cameFrom[i][std::size_t(m)] = from;
        }
        best = next;
    }

    std::vector<Segment> segments;
    if (n == 0)
        return segments;
    int mode = -1;
    for (int m = 0; m < Modes; ++m) {
        if (best[std::size_t(m)] < Unreachable
            && (mode < 0 || wholeBits(best[std::size_t(m)]) < wholeBits(best[std::size_t(mode)])))
            mode = m;
    }
    // Back from the last character, one segment per run of one mode.
    std::vector<signed char> modes(n);
    for (std::size_t i = n; i-- > 0;) {
        modes[i] = static_cast<signed char>(mode);
        mode = cameFrom[i][std::size_t(mode)];
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!segments.empty() && int(segments.back().mode) == modes[i])
            ++segments.back().count;
        else
            segments.push_back({ Mode(modes[i]), int(i), 1 });
    }
    return segments;
}

int streamBits(const std::vector<Segment>& segments, int version)
{
    int bits = 0;
    for (const Segment& segment : segments) {
        const int width = countBits(segment.mode, version);
        if (segment.count >= (1 << width))
            return -1;
        bits += 4 + width + dataBits(segment.mode, segment.count);
    }
    return bits;
}

std::vector<std::uint8_t> makeDataCodewords(const std::vector<Segment>& segments,
                                            const std::vector<std::uint16_t>& characters, int version, int capacity)
{
    const int needed = streamBits(segments, version);
    if (needed < 0 || needed > capacity * 8)
        return {};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(capacity));
    BitWriter out(bytes);
    for (const Segment& segment : segments) {
        out.put(std::uint32_t(modeIndicator(segment.mode)), 4);
        out.put(std::uint32_t(segment.count), countBits(segment.mode, version));
        const std::uint16_t* c = characters.data() + segment.begin;
        const int n = segment.count;
        switch (segment.mode) {
        case Mode::Numeric:
            for (int i = 0; i < n; i += 3) {
                const int digits = std::min(3, n - i);
                std::uint32_t value = 0;
                for (int k = 0; k < digits; ++k)
                    value = value * 10 + std::uint32_t(c[i + k] - '0');
                out.put(value, digits == 3 ? 10 : digits == 2 ? 7 : 4);
            }
            break;
        case Mode::Alphanumeric:
            for (int i = 0; i + 1 < n; i += 2)
                out.put(std::uint32_t(alphanumericValue(c[i]) * 45 + alphanumericValue(c[i + 1])), 11);
            if (n % 2)
                out.put(std::uint32_t(alphanumericValue(c[n - 1])), 6);
            break;
        case Mode::Byte:
            for (int i = 0; i < n; ++i)
                out.put(c[i], 8);
            break;
        case Mode::Kanji:
            for (int i = 0; i < n; ++i) {
                int value = c[i];
                value -= value <= 0x9FFC ? 0x8140 : 0xC140;
                out.put(std::uint32_t((value >> 8) * 0xC0 + (value & 0xFF)), 13);
            }
            break;
        }
    }
    out.put(0, std::min(4, capacity * 8 - out.bits())); // terminator
    if (out.bits() % 8)
        out.put(0, 8 - out.bits() % 8);
    for (bool first = true; int(bytes.size()) < capacity; first = !first)
        bytes.push_back(first ? 0xEC : 0x11);
    return bytes;
}

}
