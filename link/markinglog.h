#ifndef MARKINGLOG_H
#define MARKINGLOG_H

#include <QByteArray>
#include <QString>

// The machine's record of its markings, as it sends it: a 2-byte length,
// then one 32-bit little-endian word per marking with the date and time
// packed into bit fields (second 0-5, minute 6-11, hour 12-16, day 17-21,
// month 22-25, year since 2000 26-31). Each marking becomes one CSV line
// "day/month/year,hour:minute:second" with CR LF, numbers without leading
// zeros and no header line.
class MarkingLog
{
public:
    struct Record
    {
        int second = 0;
        int minute = 0;
        int hour = 0;
        int day = 0;
        int month = 0;
        int year = 2000; // full year
    };

    // The word is taken unsigned: the top field is a year, never a sign.
    static Record decode(quint32 word);
    static QByteArray csvLine(const Record& record);

    // The CSV text of the log bytes (length bytes included). A trailing
    // group of fewer than 4 bytes is no record and is left out; records
    // counts the lines made, truncated tells whether bytes were left over.
    static QByteArray toCsv(const QByteArray& logBytes, int* records = nullptr, bool* truncated = nullptr);

    // Replaces the file at path by the CSV text of the log, in one step,
    // so an older, longer log never leaves its tail behind and a failed
    // write (a full disk included) leaves the old file whole and gives
    // false. Fewer than 2 bytes are no log: false and nothing written. A log
    // without a whole record has nothing to add: true, and the file is left
    // as it was (or absent). Only a regular file or a missing one in the
    // path's own folder is replaced: a pipe, a device or a link leading out
    // of the folder gives false, with the cause in reason, and is left alone.
    static bool writeFile(const QString& path, const QByteArray& logBytes, QString* reason = nullptr);
};

#endif
