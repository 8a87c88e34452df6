// Feeds the Wi-Fi module answer reader arbitrary bytes, growing one byte at
// a time as they would arrive. Nothing may crash or read out of bounds; a
// complete answer holds a channel number and no line end in its texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "wifimodulereply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    for (int length = 0; length <= bytes.size(); ++length) {
        WifiModuleReply::Settings settings;
        const WifiModuleReply::Status status = WifiModuleReply::parse(bytes.left(length), settings);
        if (status == WifiModuleReply::Status::Incomplete)
            continue;
        if (status == WifiModuleReply::Status::Malformed)
            break; // the port gives up on such an answer
        bool ok = false;
        const int channel = settings.channel.toInt(&ok);
        if (!ok || channel < 0 || channel > 255)
            std::abort();
        if (settings.password.contains(QLatin1String("\r\n")) || settings.ssid.contains(QLatin1String("\r\n")))
            std::abort();
        if (!bytes.left(length).contains("\r\n"))
            std::abort();
        break; // the port stops reading at the first complete answer
    }
    return 0;
}
