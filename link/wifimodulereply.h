#ifndef WIFIMODULEREPLY_H
#define WIFIMODULEREPLY_H

#include <QByteArray>
#include <QString>

// The Wi-Fi module's answer to "B" (its network name, password and radio
// channel), collected as it arrives. It comes in one of two layouts, ended
// by CR LF:
//   channel "|" name "|" password
//   password "," name "," channel   (CR LF may stand for either ",")
// where the channel is one raw byte whose value is the channel number.
class WifiModuleReply
{
public:
    enum class Status {
        Incomplete, // not all three fields yet: wait for more bytes
        Complete,   // the three fields are in settings
        Malformed,  // a line ended before its fields: more bytes cannot help
    };

    struct Settings
    {
        QString channel; // decimal text
        QString ssid;
        QString password;
    };

    // Looks at everything received so far. Complete only when the answer is
    // whole, so a reply cut short never yields empty or partial values.
    static Status parse(const QByteArray& reply, Settings& settings);

private:
    static QString text(const QByteArray& field);
};

#endif
