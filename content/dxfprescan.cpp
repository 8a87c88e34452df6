#include "dxfprescan.h"

#include "contentlog.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <vector>

namespace {

// The blanks strtol skips before a number in every C locale.
bool isCBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool startsNumber(char c) { return c == '+' || c == '-' || (c >= '0' && c <= '9'); }

// A line's leading number as dxflib's strtol reads it: any C blanks, a sign,
// digits, anything after ignored; saturated instead of overflowing. "plain"
// tells whether the line held only spaces or tabs around the number, so that
// no reader could take it differently.
bool leadingInteger(const char* begin, const char* end, long long* value, bool* plain)
{
    const char* p = begin;
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    const bool plainStart = p < end && startsNumber(*p);
    while (p < end && isCBlank(*p))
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
    *plain = plainStart && rest == end && !saturated;
    if (saturated || magnitude > (unsigned long long)LONG_MAX)
        *value = negative ? LONG_MIN : LONG_MAX;
    else
        *value = negative ? -(long long)magnitude : (long long)magnitude;
    return true;
}

// dxflib's own trimming of a group-code line: carriage returns, spaces and
// tabs at the end, spaces and tabs at the start.
void trimCodeLine(const char** begin, const char** end)
{
    while (*end > *begin && ((*end)[-1] == '\r' || (*end)[-1] == ' ' || (*end)[-1] == '\t'))
        --*end;
    while (*begin < *end && (**begin == ' ' || **begin == '\t'))
        ++*begin;
}

// The group code as dxflib takes it: strtol's number cut to 32 bits, 0 when
// there is none. "plain" is false when the number follows other blanks than
// spaces and tabs (which strtol skips, depending on the locale for bytes
// beyond ASCII): such a line is rewritten as the code read here.
unsigned int groupCode(const char* begin, const char* end, bool* plain)
{
    trimCodeLine(&begin, &end);
    // Nearly every code is a few plain digits.
    if (end - begin > 0 && end - begin <= 4) {
        unsigned int digits = 0;
        const char* p = begin;
        while (p < end && *p >= '0' && *p <= '9')
            digits = digits * 10 + unsigned(*p++ - '0');
        if (p == end) {
            *plain = true;
            return digits;
        }
    }
    *plain = begin == end || startsNumber(*begin);
    long long value = 0;
    bool plainNumber = false;
    if (!leadingInteger(begin, end, &value, &plainNumber))
        return 0;
    return static_cast<unsigned int>(value);
}

bool isCountCode(unsigned int code) { return code == 90 || code == 72 || code == 73 || code == 74 || code == 76; }

// Group codes whose values are numbers (reals, integers, flags).
bool isNumberCode(unsigned int code)
{
    const auto within = [code](unsigned int first, unsigned int last) { return code >= first && code <= last; };
    return within(10, 99) || within(110, 179) || within(210, 239) || within(270, 299) || within(370, 389)
        || within(400, 409) || within(420, 429) || within(440, 469) || within(1010, 1071);
}

// A number read with a stream is left unset when the text holds nothing but
// blanks (a failed read sets it to 0): dxflib would take whatever the memory
// held, a different point on every import.
bool onlyBlanks(const char* begin, const char* end) { return std::all_of(begin, end, isCBlank); }

// A group value as dxflib compares it: only carriage returns are dropped
// from its end.
bool sameText(const char* begin, const char* end, const char* text)
{
    while (end > begin && end[-1] == '\r')
        --end;
    const size_t length = std::strlen(text);
    return size_t(end - begin) == length && std::memcmp(begin, text, length) == 0;
}

enum class Counted { Other, LWPolyline, Spline, Leader };

// One entity whose declared counts are checked: where each count stands and
// how many values of its kind follow it (up to the same count's next
// declaration, where dxflib starts its array afresh).
struct CountedEntity
{
    Counted kind = Counted::Other;
    struct Declared
    {
        unsigned int code;
        int begin;
        int end;
        long long valuesBefore;
        long long actual;  // -1 while open
        long long written; // the count as written
        bool plainNumber;  // written as a plain number
    };
    std::vector<Declared> declared;
    long long points = 0;    // code 10
    long long fitPoints = 0; // code 11
    long long knots = 0;     // code 40

    long long valuesOf(unsigned int code) const
    {
        switch (code) {
        case 72:
            return knots;
        case 74:
            return fitPoints;
        default:
            return points;
        }
    }
    bool countsFor(unsigned int code) const
    {
        switch (kind) {
        case Counted::LWPolyline:
            return code == 90;
        case Counted::Spline:
            return code == 72 || code == 73 || code == 74;
        case Counted::Leader:
            return code == 76;
        case Counted::Other:
            return false;
        }
        return false;
    }
    void closeOpen(unsigned int code)
    {
        for (Declared& d : declared) {
            if (d.actual < 0 && d.code == code)
                d.actual = valuesOf(code) - d.valuesBefore;
        }
    }
    void declare(unsigned int code, int begin, int end, long long written, bool plainNumber)
    {
        closeOpen(code);
        declared.push_back({ code, begin, end, valuesOf(code), -1, written, plainNumber });
    }
};

}

bool dxfprescan::codeUnusedByOutline(const char* begin, const char* end)
{
    bool plain = false;
    const unsigned int code = groupCode(begin, end, &plain);
    return plain && codeUnusedByOutline(code);
}

LogoImportStatus dxfprescan::check(const QByteArray& bytes, QString* detail)
{
    const auto refuse = [detail](LogoImportStatus status, const QString& why) {
        qCDebug(lcContent) << "DXF logo refused:" << why;
        if (detail)
            *detail = why;
        return status;
    };
    const LogoImportStatus size = logoimport::checkSize(bytes);
    if (size != LogoImportStatus::Ok)
        return refuse(
            size,
            bytes.isEmpty()
                ? QStringLiteral("the file is empty")
                : QStringLiteral("%1 bytes, more than %2").arg(bytes.size()).arg(logoimport::MaximumFileSize));
    if (bytes.startsWith("AutoCAD Binary DXF"))
        return refuse(LogoImportStatus::BinaryDxf, QStringLiteral("a binary DXF"));
    const char* data = bytes.constData();
    const int size32 = bytes.size();
    if (const void* nul = std::memchr(data, '\0', size_t(size32)))
        return refuse(LogoImportStatus::NotText,
                      QStringLiteral("a NUL byte at offset %1").arg(static_cast<const char*>(nul) - data));
    // Lines are short: rather than find each one, step from the last line
    // feed within the next MaximumLineLength + 1 bytes; every line that ends
    // there is short enough. Only where no line feed stands that close is a
    // line measured.
    constexpr int Window = MaximumLineLength + 1;
    for (int begin = 0; begin < size32;) {
        if (size32 - begin > Window) {
            int last = begin + Window - 1;
            while (last >= begin && data[last] != '\n')
                --last;
            if (last >= begin) {
                begin = last + 1;
                continue;
            }
        }
        const void* found = std::memchr(data + begin, '\n', size_t(size32 - begin));
        int end = found ? int(static_cast<const char*>(found) - data) : size32;
        const int next = end + 1;
        if (end > begin && data[end - 1] == '\r')
            --end;
        if (end - begin > MaximumLineLength) {
            const int line = int(std::count(data, data + begin, '\n')) + 1;
            return refuse(LogoImportStatus::LineTooLong,
                          QStringLiteral("line %1 has %2 characters, more than the %3 of a DXF line")
                              .arg(line)
                              .arg(end - begin)
                              .arg(MaximumLineLength));
        }
        begin = next;
    }
    if (detail)
        detail->clear();
    return LogoImportStatus::Ok;
}

// The repair's walk, fed one line at a time (see dxfprescan::Plan).
struct dxfprescan::Plan::Walk
{
    // No count can be larger than the file's lines, nor need be cut below
    // 2048. The lines are known once all are read: until then the counts
    // that may be too large wait, with where they stand.
    static constexpr long long SmallCount = 2048;
    struct LargeCount
    {
        int begin;
        int end;
        long long value; // -1: not a plain number; set to the bound
    };

    Edits edits;
    QStringList* notes = nullptr;
    std::vector<LargeCount> largeCounts;
    CountedEntity entity;
    bool inBlock = false;
    // The code line of the pair whose value comes next.
    bool haveCode = false;
    unsigned int code = 0;
    bool plainCode = true;
    int codeBegin = 0;
    int codeEnd = 0;

    // Outside the counted entities, a count larger than the file could hold
    // is cut down.
    void limit(const char* text, int begin, int end)
    {
        long long value = 0;
        bool plain = false;
        const bool number = leadingInteger(text, text + (end - begin), &value, &plain);
        if (!number || value <= 0) {
            if (!number || !plain || value < 0)
                edits.emplace(begin, Edit { end, QByteArray("0") });
        } else if (!plain) {
            largeCounts.push_back({ begin, end, -1 });
        } else if (value > SmallCount) {
            largeCounts.push_back({ begin, end, value });
        }
    }

    // Counted entities get their real counts.
    void finishEntity()
    {
        for (CountedEntity::Declared& declared : entity.declared) {
            if (declared.actual < 0)
                declared.actual = entity.valuesOf(declared.code) - declared.valuesBefore;
            if (!declared.plainNumber || declared.written != declared.actual)
                edits[declared.begin] = Edit { declared.end, QByteArray::number(declared.actual) };
        }
        // Kept for the next entity: its room for declared counts.
        entity.declared.clear();
        entity.kind = Counted::Other;
        entity.points = entity.fitPoints = entity.knots = 0;
    }

    // A line as dxflib reads it: [begin, end) of the text at `text`, at
    // most LibraryLineLength characters; the line really ends at cutEnd.
    void line(int number, const char* text, int begin, int end, int cutEnd)
    {
        if (cutEnd != end) {
            edits.emplace(end, Edit { cutEnd, QByteArray() });
            const QString note = QStringLiteral("Line %1 has %2 characters; only the first %3 are read.")
                                     .arg(number)
                                     .arg(cutEnd - begin)
                                     .arg(LibraryLineLength);
            qCDebug(lcContent) << "DXF logo:" << note;
            if (notes)
                *notes << note;
        }
        if (!haveCode) {
            // Walking code/value pairs as dxflib does: a code line, then its
            // value.
            bool plain = false;
            const unsigned int read = groupCode(text, text + (end - begin), &plain);
            codeLine(read, plain, begin, end);
            return;
        }
        haveCode = false;
        value(text, begin, end);
    }

    void codeLine(unsigned int read, bool plain, int begin, int end)
    {
        code = read;
        plainCode = plain;
        codeBegin = begin;
        codeEnd = end;
        haveCode = true;
    }

    void value(const char* value, int valueBegin, int valueEnd)
    {
        const char* valueStop = value + (valueEnd - valueBegin);
        bool endBlockBefore = false;
        // dxflib ends an entity, and reads the next one's kind, at code 0
        // and at code 9 alike.
        if (code == 0 || code == 9) {
            finishEntity();
            if (sameText(value, valueStop, "BLOCK")) {
                inBlock = true;
            } else if (sameText(value, valueStop, "ENDBLK")) {
                inBlock = false;
            } else if (sameText(value, valueStop, "ENDSEC") && inBlock) {
                // A block without its end marker would swallow what follows.
                endBlockBefore = true;
                inBlock = false;
            } else if (sameText(value, valueStop, "LWPOLYLINE")) {
                entity.kind = Counted::LWPolyline;
            } else if (sameText(value, valueStop, "SPLINE")) {
                entity.kind = Counted::Spline;
            } else if (sameText(value, valueStop, "LEADER")) {
                entity.kind = Counted::Leader;
            }
        } else if (entity.countsFor(code)) {
            long long written = 0;
            bool plain = false;
            const bool number = leadingInteger(value, valueStop, &written, &plain);
            entity.declare(code, valueBegin, valueEnd, written, number && plain);
        } else if (isCountCode(code)) {
            limit(value, valueBegin, valueEnd);
        } else if (code == 10) {
            ++entity.points;
        } else if (code == 11) {
            ++entity.fitPoints;
        } else if (code == 40) {
            ++entity.knots;
        }
        if (isNumberCode(code) && onlyBlanks(value, valueStop))
            edits.emplace(valueBegin, Edit { valueEnd, QByteArray("0") });
        if (endBlockBefore || !plainCode) {
            QByteArray text = endBlockBefore ? QByteArray("0\nENDBLK\n") : QByteArray();
            if (!plainCode)
                text += QByteArray::number(static_cast<int>(code));
            edits[codeBegin] = Edit { plainCode ? codeBegin : codeEnd, text };
        }
    }

    void finish(long long lines)
    {
        // A code line without its value.
        if (haveCode && !plainCode)
            edits[codeBegin] = Edit { codeEnd, QByteArray::number(static_cast<int>(code)) };
        haveCode = false;
        finishEntity();
        if (!largeCounts.empty()) {
            const long long bound = std::max(lines, SmallCount);
            for (const LargeCount& count : largeCounts) {
                if (count.value < 0 || count.value > bound)
                    edits.emplace(count.begin, Edit { count.end, QByteArray::number(bound) });
            }
        }
    }
};

dxfprescan::Plan::Plan(QStringList* notes)
    : m_walk(std::make_unique<Walk>())
{
    m_walk->notes = notes;
}

dxfprescan::Plan::~Plan() = default;

void dxfprescan::Plan::refuse(LogoImportStatus status, const QString& why)
{
    // The first reason of each kind; which one is told is settled at the end.
    if (m_refusals.count(status))
        return;
    m_refusals.emplace(status, why);
}

void dxfprescan::Plan::wholeLine(const char* text, int begin, int length)
{
    ++m_lines;
    int visible = length;
    if (visible > 0 && text[visible - 1] == '\r')
        --visible;
    if (visible > MaximumLineLength) {
        refuseLongLine(visible);
        return;
    }
    if (!m_refusals.empty())
        return;
    m_walk->line(m_lines, text, begin, begin + std::min(length, int(LibraryLineLength)), begin + length);
}

void dxfprescan::Plan::refuseLongLine(qint64 length)
{
    refuse(LogoImportStatus::LineTooLong,
           QStringLiteral("line %1 has %2 characters, more than the %3 of a DXF line")
               .arg(m_lines)
               .arg(length)
               .arg(MaximumLineLength));
}

void dxfprescan::Plan::addChunk(const char* data, int size)
{
    if (size <= 0)
        return;
    // The start, until it is long enough to tell a binary DXF.
    static const QByteArray binary = QByteArrayLiteral("AutoCAD Binary DXF");
    if (m_size < binary.size()) {
        const QByteArray head = m_head + QByteArray::fromRawData(data, std::min(size, int(binary.size())));
        if (head.startsWith(binary))
            refuse(LogoImportStatus::BinaryDxf, QStringLiteral("a binary DXF"));
        m_head = head.left(binary.size());
    }
    if (const void* nul = std::memchr(data, '\0', size_t(size)))
        refuse(LogoImportStatus::NotText,
               QStringLiteral("a NUL byte at offset %1").arg(m_size + (static_cast<const char*>(nul) - data)));
    const char* p = data;
    const char* end = data + size;
    while (p < end) {
        unsigned int code = 0;
        const char* next = nullptr;
        if (m_carryBegin < 0 && !m_walk->haveCode && m_refusals.empty() && shortCodeLine(p, end, &code, &next)) {
            // A short code line, as nearly all are: nothing to check or cut.
            ++m_lines;
            m_walk->codeLine(code, true, int(m_size), int(m_size + (next - 1 - p)));
            m_size += next - p;
            p = next;
            continue;
        }
        const char* feed = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* stop = feed ? feed : end;
        if (m_carryBegin < 0 && feed) {
            // A whole line within the chunk: read where it stands.
            wholeLine(p, int(m_size), int(stop - p));
            m_size += stop - p + 1;
            p = feed + 1;
            continue;
        }
        if (m_carryBegin < 0)
            m_carryBegin = m_size;
        if (m_longLine < 0) {
            m_carry.append(p, int(stop - p));
            if (m_carry.size() > MaximumLineLength + 1) {
                // Past what any line may hold: only counted from here.
                m_longLine = m_carry.size();
                m_carry.clear();
            }
        } else {
            m_longLine += stop - p;
        }
        if (stop > p)
            m_longLineEndsInReturn = stop[-1] == '\r';
        m_size += stop - p;
        p = stop;
        if (feed) {
            endCarriedLine();
            ++m_size;
            ++p;
        }
    }
    m_endsInFeed = end[-1] == '\n';
}

void dxfprescan::Plan::endCarriedLine()
{
    const qint64 begin = m_carryBegin;
    m_carryBegin = -1;
    if (m_longLine >= 0) {
        ++m_lines;
        refuseLongLine(m_longLine - (m_longLineEndsInReturn ? 1 : 0));
        m_longLine = -1;
        return;
    }
    const QByteArray line = m_carry;
    m_carry.clear();
    wholeLine(line.constData(), int(begin), line.size());
}

void dxfprescan::Plan::finish()
{
    // The last line, without a line feed.
    if (m_carryBegin >= 0)
        endCarriedLine();
    if (m_refusals.empty())
        m_walk->finish(m_lines + (m_endsInFeed ? 1 : 0));
}

LogoImportStatus dxfprescan::Plan::status(QString* detail) const
{
    QString why;
    LogoImportStatus status = LogoImportStatus::Ok;
    if (m_size == 0) {
        status = LogoImportStatus::FileEmpty;
        why = QStringLiteral("the file is empty");
    } else if (m_size > logoimport::MaximumFileSize) {
        status = LogoImportStatus::FileTooLarge;
        why = QStringLiteral("%1 bytes, more than %2").arg(m_size).arg(logoimport::MaximumFileSize);
    } else {
        // In the order check() tells them.
        for (LogoImportStatus kind :
             { LogoImportStatus::BinaryDxf, LogoImportStatus::NotText, LogoImportStatus::LineTooLong }) {
            const auto found = m_refusals.find(kind);
            if (found != m_refusals.end()) {
                status = kind;
                why = found->second;
                break;
            }
        }
    }
    if (detail)
        *detail = why;
    return status;
}

const dxfprescan::Edits& dxfprescan::Plan::edits() const { return m_walk->edits; }

QByteArray dxfprescan::applyEdits(const QByteArray& bytes, const Edits& edits)
{
    if (edits.empty())
        return bytes;
    QByteArray repaired;
    repaired.reserve(bytes.size() + 64);
    EditCursor cursor(edits);
    cursor.apply(bytes.constData(), 0, bytes.size(), &repaired);
    return repaired;
}

void dxfprescan::EditCursor::apply(const char* text, qint64 begin, qint64 end, QByteArray* out)
{
    qint64 position = begin;
    while (m_next != m_edits.end() && m_next->first < end) {
        const auto& [at, edit] = *m_next;
        ++m_next;
        if (at < m_copied)
            continue;
        out->append(text + (position - begin), int(at - position));
        out->append(edit.text);
        position = m_copied = edit.end;
    }
    if (position < end)
        out->append(text + (position - begin), int(end - position));
}

bool dxfprescan::EditCursor::editsWithin(qint64 end) const { return m_next != m_edits.end() && m_next->first < end; }

QByteArray dxfprescan::repairForDxflib(const QByteArray& bytes, QStringList* notes)
{
    Plan plan(notes);
    plan.addChunk(bytes.constData(), bytes.size());
    plan.finish();
    return applyEdits(bytes, plan.edits());
}
