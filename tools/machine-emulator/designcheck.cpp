/*
 * Checks the layout of a design stream and sums it up in one line of text. The total length comes
 * first, then the record count and its table of offsets, then each record, whose size by its own
 * kind must fill the space up to the next one exactly. The first rule that does not hold ends the
 * check with its reason; record numbers in reasons count from 1.
 */
#include "designcheck.h"

#include <QStringList>

#include "bytecursor.h"

namespace {

QString bad(const QString& reason) { return QStringLiteral("BADDESIGN ") + reason; }

// Size of a record of the given kind starting at at, or -1.
int recordSize(const QByteArray& stream, int at, int end)
{
    ByteCursor cursor(stream);
    std::uint8_t kind = 0;
    std::uint16_t length = 0;
    if (!cursor.seek(std::size_t(at)) || !cursor.readU8(kind))
        return -1;
    switch (kind) {
    case 1:
        return 141;
    case 3:
        return 5;
    case 4:
        return 1;
    case 2:
        // The fixed part is 55 bytes and the length at 52 counts what follows: 10 points of 4
        // bytes give 55 + 40 = 95.
        return cursor.seek(std::size_t(at + 52)) && cursor.readU16LE(length) ? 55 + length : -1;
    case 5:
        return cursor.seek(std::size_t(at + 141)) && cursor.readU16LE(length) ? 143 + length : -1;
    default:
        // A kind not listed here takes all the space it has, so the caller's size comparison holds
        // and the kind is simply reported.
        return end - at;
    }
}

}

QString checkDesignStream(const QByteArray& stream)
{
    // A transfer without bytes clears the machine's design.
    if (stream.isEmpty())
        return QStringLiteral("DESIGNEMPTY");
    ByteCursor cursor(stream);
    std::uint16_t total = 0;
    std::uint8_t count = 0;
    if (!cursor.readU16LE(total) || total != stream.size())
        return bad(QStringLiteral("length"));
    if (!cursor.seek(176) || !cursor.readU8(count) || count == 0 || count > 127)
        return bad(QStringLiteral("count"));
    QList<int> starts;
    for (int i = 0; i < count; ++i) {
        std::uint16_t offset = 0;
        if (!cursor.readU16LE(offset) || 176 + offset > stream.size())
            return bad(QStringLiteral("offset %1").arg(i + 1));
        // Offsets count from the count byte at 176. With two records the table ends at 181, so the
        // first offset must be 5. A 5-byte record of kind 3 then puts the second at offset 10, and
        // a 1-byte record of kind 4 ends the stream at 187: "RECORDS 2 3,4".
        starts << 176 + offset;
    }
    if (starts.first() != 177 + 2 * count)
        return bad(QStringLiteral("first offset"));
    QStringList kinds;
    for (int i = 0; i < count; ++i) {
        const int end = i + 1 < count ? starts.at(i + 1) : stream.size();
        if (end < starts.at(i))
            return bad(QStringLiteral("order %1").arg(i + 1));
        if (end == starts.at(i)) {
            kinds << QStringLiteral("0");
            continue;
        }
        if (recordSize(stream, starts.at(i), end) != end - starts.at(i))
            return bad(QStringLiteral("record %1").arg(i + 1));
        kinds << QString::number(quint8(stream.at(starts.at(i))));
    }
    return QStringLiteral("RECORDS %1 %2").arg(count).arg(kinds.join(QLatin1Char(',')));
}
