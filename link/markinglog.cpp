/*
 * Unpacks the machine's marking log into CSV text and puts that text in place of a file. The bytes
 * pass through a cursor that skips the length, then yields one word per marking, which is split
 * into date and time and appended as a line. The file is replaced only when at least one whole
 * record was found.
 */
#include "markinglog.h"

#include <QDebug>

#include "bytecursor.h"
#include <QFileInfo>

#include "boundedfile.h"
#include "linklog.h"

namespace {
constexpr std::size_t LengthBytes = 2;
constexpr std::size_t RecordBytes = 4;
}

MarkingLog::Record MarkingLog::decode(quint32 word)
{
    // Each shift drops the fields below and each mask the fields above. The word 0x60D2E785 gives
    // second 5, minute 30, hour 14, day 9, month 3 and year 2000 + 24, written as
    // "9/3/2024,14:30:5".
    Record record;
    record.second = int(word & 0x3F);
    record.minute = int((word >> 6) & 0x3F);
    record.hour = int((word >> 12) & 0x1F);
    record.day = int((word >> 17) & 0x1F);
    record.month = int((word >> 22) & 0x0F);
    record.year = 2000 + int(word >> 26);
    return record;
}

QByteArray MarkingLog::csvLine(const Record& record)
{
    return QByteArray::number(record.day) + '/' + QByteArray::number(record.month) + '/'
        + QByteArray::number(record.year) + ',' + QByteArray::number(record.hour) + ':'
        + QByteArray::number(record.minute) + ':' + QByteArray::number(record.second) + "\r\n";
}

QByteArray MarkingLog::toCsv(const QByteArray& logBytes, int* records, bool* truncated)
{
    ByteCursor cursor(logBytes);
    QByteArray csv;
    int count = 0;
    // The length is passed over, not compared: the records are counted by the bytes that are
    // there. With 11 bytes, two records are read and the one left over sets truncated.
    if (cursor.skip(LengthBytes)) {
        // Only a size estimate to spare reallocations; the text may grow past it.
        csv.reserve(int(cursor.remaining() / RecordBytes) * 20);
        std::uint32_t word = 0;
        while (cursor.readU32LE(word)) {
            csv += csvLine(decode(word));
            ++count;
        }
    }
    if (records)
        *records = count;
    if (truncated)
        *truncated = !cursor.atEnd();
    return csv;
}

bool MarkingLog::writeFile(const QString& path, const QByteArray& logBytes, QString* reason)
{
    // Checked here because toCsv() gives empty text both for a missing length and for a log
    // without records.
    if (logBytes.size() < int(LengthBytes)) {
        if (reason)
            *reason = QStringLiteral("the machine sent no log");
        qCDebug(lcLink).noquote() << "Marking log of" << logBytes.size() << "bytes has no length; nothing written";
        return false;
    }
    int records = 0;
    bool truncated = false;
    const QByteArray csv = toCsv(logBytes, &records, &truncated);
    if (truncated)
        qCDebug(lcLink).noquote() << "Marking log ends in a partial record; its last"
                                  << (logBytes.size() - int(LengthBytes)) % int(RecordBytes) << "bytes are left out";
    if (records == 0) {
        // The machine had nothing to add: the markings already kept stay.
        qCDebug(lcLink).noquote() << "Marking log holds no record;" << path << "is left as it was";
        return true;
    }
    // The machine's log lands in the folder it is named in, nowhere else:
    // a pipe, a device or a link out of the folder in its place is refused
    // without being opened.
    QString failure;
    if (!BoundedFile::replaceInFolder(QFileInfo(path).absolutePath(), path, csv, &failure)) {
        qWarning().noquote() << "Marking log" << path << "was not written:" << failure;
        if (reason)
            *reason = failure;
        return false;
    }
    return true;
}
