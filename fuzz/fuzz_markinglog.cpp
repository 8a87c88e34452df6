// Feeds the marking-log reader arbitrary bytes, as the machine might send
// them. Nothing may crash or read out of bounds, every whole 4-byte record
// gives exactly one well-formed CSV line and nothing else gives any.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include "fuzzsupport.h"
#include "markinglog.h"

namespace {
bool wellFormed(const QByteArray& line)
{
    // d/m/yyyy,h:m:s within the ranges of the bit fields.
    const QList<QByteArray> dateTime = line.split(',');
    if (dateTime.size() != 2)
        return false;
    const QList<QByteArray> date = dateTime.at(0).split('/');
    const QList<QByteArray> time = dateTime.at(1).split(':');
    if (date.size() != 3 || time.size() != 3)
        return false;
    const int limits[6] = { 31, 15, 2063, 31, 63, 63 };
    const QList<QByteArray> fields = date + time;
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const int value = fields.at(i).toInt(&ok);
        if (!ok || value < (i == 2 ? 2000 : 0) || value > limits[i] || QByteArray::number(value) != fields.at(i))
            return false;
    }
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::silenceLog();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    int records = -1;
    bool truncated = false;
    const QByteArray csv = MarkingLog::toCsv(bytes, &records, &truncated);
    const int expected = size < 2 ? 0 : int((size - 2) / 4);
    const bool leftOver = size < 2 ? size > 0 : (size - 2) % 4 != 0;
    if (records != expected || truncated != leftOver)
        std::abort();
    if (expected == 0) {
        if (!csv.isEmpty())
            std::abort();
        return 0;
    }
    if (!csv.endsWith("\r\n"))
        std::abort();
    const QList<QByteArray> lines = csv.left(csv.size() - 2).split('\n');
    if (lines.size() != expected)
        std::abort();
    for (const QByteArray& line : lines) {
        QByteArray body = line;
        if (body.endsWith('\r'))
            body.chop(1);
        if (!wellFormed(body))
            std::abort();
    }
    return 0;
}
