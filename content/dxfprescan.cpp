#include "dxfprescan.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Reads a line's leading integer the way the C library does (blanks, sign,
// digits, anything after ignored), saturating instead of overflowing.
// "plain" tells whether the line held nothing else.
bool leadingInteger(const char* begin, const char* end, long long* value, bool* plain)
{
    const char* p = begin;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    const char* digits = p;
    unsigned long long magnitude = 0;
    bool saturated = false;
    while (p < end && *p >= '0' && *p <= '9') {
        if (magnitude > (ULLONG_MAX - 9) / 10)
            saturated = true;
        else
            magnitude = magnitude * 10 + unsigned(*p - '0');
        ++p;
    }
    if (p == digits)
        return false;
    const char* rest = p;
    while (rest < end && (*rest == ' ' || *rest == '\t' || *rest == '\r'))
        ++rest;
    *plain = rest == end && !saturated;
    if (saturated || magnitude > (unsigned long long)LONG_MAX)
        *value = negative ? LONG_MIN : LONG_MAX;
    else
        *value = negative ? -(long long)magnitude : (long long)magnitude;
    return true;
}

// The group code as dxflib takes it: the leading number cut to 32 bits.
bool groupCode(const char* begin, const char* end, unsigned int* code)
{
    long long value = 0;
    bool plain = false;
    if (!leadingInteger(begin, end, &value, &plain))
        return false;
    *code = static_cast<unsigned int>(value);
    return true;
}

bool isCountCode(unsigned int code)
{
    return code == 90 || code == 72 || code == 73 || code == 74 || code == 76;
}

bool sameText(const char* begin, const char* end, const char* text)
{
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    const size_t length = std::strlen(text);
    return size_t(end - begin) == length && std::memcmp(begin, text, length) == 0;
}

enum class Counted { Other, LWPolyline, Spline, Leader };

struct Edit {
    int end;  // equal to the start for an insertion
    QByteArray text;
};

class Scanner
{
public:
    explicit Scanner(const QByteArray& bytes)
        : m_data(bytes.constData()), m_size(bytes.size())
    {
    }

    // Steps to the next line; false at the end.
    bool nextLine(int* begin, int* end)
    {
        if (m_position >= m_size)
            return false;
        const void* found = std::memchr(m_data + m_position, '\n', size_t(m_size - m_position));
        *begin = m_position;
        *end = found ? int(static_cast<const char*>(found) - m_data) : m_size;
        m_position = *end + 1;
        return true;
    }

    const char* at(int offset) const { return m_data + offset; }

private:
    const char* m_data;
    int m_size;
    int m_position = 0;
};

// One entity whose declared counts are checked: where each count stands and
// how many values of each kind it really holds.
struct CountedEntity {
    Counted kind = Counted::Other;
    struct Declared {
        unsigned int code;
        int begin;
        int end;
    };
    std::vector<Declared> declared;
    long long points = 0;     // code 10
    long long fitPoints = 0;  // code 11
    long long knots = 0;      // code 40

    long long actual(unsigned int code) const
    {
        switch (code) {
        case 72: return knots;
        case 74: return fitPoints;
        default: return points;
        }
    }
    bool countsFor(unsigned int code) const
    {
        switch (kind) {
        case Counted::LWPolyline: return code == 90;
        case Counted::Spline: return code == 72 || code == 73 || code == 74;
        case Counted::Leader: return code == 76;
        case Counted::Other: return false;
        }
        return false;
    }
};

}

QByteArray dxfprescan::repairForDxflib(const QByteArray& bytes)
{
    std::map<int, Edit> edits;
    const long long bound = std::max<long long>(bytes.count('\n') + 1, 2048);
    const QByteArray boundText = QByteArray::number(bound);
    Scanner scanner(bytes);

    // Outside the counted entities, a line after a count code that exceeds
    // what the file could hold is cut down, whether or not dxflib pairs the
    // lines as we do.
    const auto limit = [&](int begin, int end) {
        long long value = 0;
        bool plain = false;
        const bool number = leadingInteger(scanner.at(begin), scanner.at(end), &value, &plain);
        if (!number || !plain || value < 0 || value > bound)
            edits.emplace(begin, Edit{end, number && value > 0 ? boundText : QByteArray("0")});
    };

    // Counted entities get their real counts; walking code/value pairs as
    // dxflib does.
    CountedEntity entity;
    const auto finishEntity = [&]() {
        for (const CountedEntity::Declared& declared : entity.declared) {
            long long value = 0;
            bool plain = false;
            const long long actual = entity.actual(declared.code);
            if (!leadingInteger(scanner.at(declared.begin), scanner.at(declared.end), &value, &plain) || !plain
                || value != actual)
                edits[declared.begin] = Edit{declared.end, QByteArray::number(actual)};
        }
        entity = CountedEntity();
    };

    bool inBlock = false;
    bool valueLooksLikeCountCode = false;
    int codeBegin = 0, codeEnd = 0, valueBegin = 0, valueEnd = 0;
    while (scanner.nextLine(&codeBegin, &codeEnd)) {
        unsigned int code = 0;
        const bool codeRead = groupCode(scanner.at(codeBegin), scanner.at(codeEnd), &code);
        if (valueLooksLikeCountCode)
            limit(codeBegin, codeEnd);
        if (!scanner.nextLine(&valueBegin, &valueEnd))
            break;
        unsigned int valueAsCode = 0;
        valueLooksLikeCountCode = groupCode(scanner.at(valueBegin), scanner.at(valueEnd), &valueAsCode)
            && isCountCode(valueAsCode);
        if (!codeRead)
            continue;
        const char* value = scanner.at(valueBegin);
        const char* valueStop = scanner.at(valueEnd);
        if (code == 0) {
            finishEntity();
            if (sameText(value, valueStop, "BLOCK")) {
                inBlock = true;
            } else if (sameText(value, valueStop, "ENDBLK")) {
                inBlock = false;
            } else if (sameText(value, valueStop, "ENDSEC") && inBlock) {
                // A block without its end marker would swallow what follows.
                edits[codeBegin] = Edit{codeBegin, QByteArray("0\nENDBLK\n")};
                inBlock = false;
            } else if (sameText(value, valueStop, "LWPOLYLINE")) {
                entity.kind = Counted::LWPolyline;
            } else if (sameText(value, valueStop, "SPLINE")) {
                entity.kind = Counted::Spline;
            } else if (sameText(value, valueStop, "LEADER")) {
                entity.kind = Counted::Leader;
            }
        } else if (entity.countsFor(code)) {
            entity.declared.push_back({code, valueBegin, valueEnd});
        } else if (isCountCode(code)) {
            limit(valueBegin, valueEnd);
        } else if (code == 10) {
            ++entity.points;
        } else if (code == 11) {
            ++entity.fitPoints;
        } else if (code == 40) {
            ++entity.knots;
        }
    }
    finishEntity();

    if (edits.empty())
        return bytes;
    QByteArray repaired;
    repaired.reserve(bytes.size() + 64);
    int copied = 0;
    for (const auto& [begin, edit] : edits) {
        if (begin < copied)
            continue;
        repaired.append(bytes.constData() + copied, begin - copied);
        repaired.append(edit.text);
        copied = edit.end;
    }
    repaired.append(bytes.constData() + copied, bytes.size() - copied);
    return repaired;
}
