#include "wifimodulereply.h"

#include <QList>

#include "bytecursor.h"

namespace {
const QByteArray LineEnd("\r\n");

QString channelText(const QByteArray& field)
{
    ByteCursor cursor(field);
    std::uint8_t value = 0;
    // Channels above 127 (5 GHz) are numbers, not negative ones.
    return cursor.readU8(value) ? QString::number(value) : QString();
}
}

QString WifiModuleReply::text(const QByteArray& field)
{
    // The module pads its fields with zero bytes.
    const int end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

WifiModuleReply::Status WifiModuleReply::parse(const QByteArray& reply, Settings& settings)
{
    const int firstBar = reply.indexOf('|');
    if (firstBar >= 0) {
        // The channel byte comes first and the line ends the password, so a
        // "|" inside the password is kept. A line end before the second "|"
        // is a short answer.
        if (firstBar == 0)
            return Status::Malformed;
        const int end = reply.indexOf(LineEnd, firstBar + 1);
        const int secondBar = reply.indexOf('|', firstBar + 1);
        if (end >= 0 && (secondBar < 0 || secondBar > end))
            return Status::Malformed;
        if (secondBar < 0 || end < 0)
            return Status::Incomplete;
        settings.channel = channelText(reply.left(firstBar));
        settings.ssid = text(reply.mid(firstBar + 1, secondBar - firstBar - 1));
        settings.password = text(reply.mid(secondBar + 1, end - secondBar - 1));
        return Status::Complete;
    }
    if (!reply.endsWith(LineEnd))
        return Status::Incomplete;
    QByteArray joined = reply;
    joined.replace(LineEnd, ",");
    const QList<QByteArray> fields = joined.split(',');
    if (fields.size() < 3 || fields.at(2).isEmpty())
        return Status::Incomplete;
    settings.password = text(fields.at(0));
    settings.ssid = text(fields.at(1));
    settings.channel = channelText(fields.at(2));
    return Status::Complete;
}
