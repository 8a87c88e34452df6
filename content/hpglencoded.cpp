/*
 * Turns a run of encoded bytes into points, one at a time. The loop in decode looks at the next
 * byte that counts, takes it as a flag or as the start of an x, and lets Reader gather the
 * numbers. The fraction scale and the seven-bit setting last beyond a point, while pen-up and
 * absolute are cleared after one. Relative points are passed on as steps; summing them is left to
 * takePoint.
 */
#include "hpglencoded.h"

#include <cmath>
#include <cstdint>

namespace hpglencoded {

namespace {

// Digits of one number: more than any plotter coordinate needs (48 bits in
// base 64), few enough to stay exact in a double.
constexpr int MaximumDigits = 8;
// Fraction bits beyond this would make every coordinate 0 or overflow.
constexpr int MaximumFractionBits = 52;

// Walks bytes it does not own, so they must outlive it. Since skip checks no bound, it may only
// follow a peek that returned true.
class Reader
{
public:
    Reader(const char* begin, const char* end)
        : m_next(begin)
        , m_end(end)
    {
    }

    // Skips bytes a plotter ignores (controls and blanks, 128-160 and 255);
    // the next byte.
    bool peek(unsigned char* c)
    {
        while (m_next < m_end && ignored(static_cast<unsigned char>(*m_next)))
            ++m_next;
        if (m_next >= m_end)
            return false;
        *c = static_cast<unsigned char>(*m_next);
        return true;
    }
    void skip() { ++m_next; }
    void setSevenBit() { m_sevenBit = true; }

    // One signed number; false, with why, when the bytes do not make one.
    bool number(double* value, QString* why)
    {
        std::uint64_t magnitude = 0;
        std::uint64_t weight = 1;
        const unsigned int base = m_sevenBit ? 32 : 64;
        for (int digits = 0;; ++digits) {
            unsigned char c = 0;
            if (!peek(&c)) {
                *why = QStringLiteral("a number is cut short");
                return false;
            }
            // Tested once a further byte is found, so eight digits pass and a ninth is refused.
            if (digits == MaximumDigits) {
                *why = QStringLiteral("a number longer than %1 digits").arg(MaximumDigits);
                return false;
            }
            unsigned int digit = 0;
            bool last = false;
            if (c >= 63 && c < 63 + base) {
                digit = c - 63;
            } else if (c >= (m_sevenBit ? 95 : 191) && c < (m_sevenBit ? 95 : 191) + base) {
                digit = c - (m_sevenBit ? 95 : 191);
                last = true;
            } else {
                *why = QStringLiteral("byte %1 is not part of a number").arg(c);
                return false;
            }
            skip();
            magnitude += digit * weight;
            weight *= base;
            if (last)
                break;
        }
        // The lowest bit is the sign. In base 64, bytes 100 and 192 give digits 37 and 1, so 37 +
        // 64 = 101: half is 50, the bit is set, and the value is -50.
        const double half = double(magnitude >> 1);
        *value = (magnitude & 1) ? -half : half;
        return true;
    }

private:
    static bool ignored(unsigned char c) { return c <= ' ' || (c >= 128 && c <= 160) || c == 255; }

    const char* m_next;
    const char* m_end;
    bool m_sevenBit = false;
};

}

// An empty run succeeds without a point. When a later byte fails, points already handed over are
// not taken back.
bool decode(const char* begin, const char* end, QString* why, const std::function<bool(const Point&)>& takePoint)
{
    QString reason;
    if (!why)
        why = &reason;
    Reader reader(begin, end);
    double scale = 1;
    bool penUp = false;
    bool absolute = false;
    unsigned char c = 0;
    while (reader.peek(&c)) {
        double value = 0;
        // A flag's eighth bit is disregarded (bytes 161-190 are no digit).
        switch (c & 0x7f) {
        case '7':
            reader.skip();
            reader.setSevenBit();
            continue;
        case '<':
            reader.skip();
            penUp = true;
            continue;
        case '=':
            reader.skip();
            absolute = true;
            continue;
        case ':':
            // The pen to draw with: a logo has one.
            reader.skip();
            // Read only to get past its digits; the value is dropped.
            if (!reader.number(&value, why))
                return false;
            continue;
        case '>': {
            reader.skip();
            if (!reader.number(&value, why))
                return false;
            if (std::fabs(value) > MaximumFractionBits) {
                *why = QStringLiteral("%1 fraction bits").arg(value);
                return false;
            }
            // A count of 2 gives a scale of 0.25, so a coordinate of 10 arrives as 2.5; a negative
            // count enlarges instead.
            scale = std::ldexp(1.0, -int(value));
            continue;
        }
        // The byte is left unread, as it should be the first digit of x; number refuses it
        // otherwise.
        default:
            break;
        }
        Point point;
        if (!reader.number(&point.x, why))
            return false;
        if (!reader.peek(&c)) {
            *why = QStringLiteral("a point without its y");
            return false;
        }
        // Flags are not looked for between x and y: one standing here fails as a byte that is no
        // digit.
        if (!reader.number(&point.y, why))
            return false;
        point.x *= scale;
        point.y *= scale;
        point.penUp = penUp;
        point.absolute = absolute;
        if (!takePoint(point)) {
            *why = QStringLiteral("stopped");
            return false;
        }
        penUp = false;
        absolute = false;
    }
    return true;
}

}
