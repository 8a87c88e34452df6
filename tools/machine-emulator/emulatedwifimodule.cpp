/*
 * Turns a byte stream from one link into one-letter commands, stores what they set and answers the
 * query command with the stored values. Bytes enter through receive(), which cuts whole commands
 * out of a buffer and hands each to command(); "B" leads on to sendAnswer(), which sends the text
 * built by answer(). Control lines change the same stored values and also how the answer is laid
 * out, cut, split or withheld. The settings outlive a connection, while the two receive buffers
 * are emptied whenever a link attaches or detaches.
 */
#include "emulatedwifimodule.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {
void printLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Joins two bytes, low byte first: 82 23 in hex gives 0x2382, which is 9090. Both at and at + 1
// must lie inside bytes; receive() sees to that by holding back "M" and "I" until four bytes are
// there.
int u16(const QByteArray& bytes, int at) { return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8; }
}

EmulatedWifiModule::EmulatedWifiModule(QObject* parent)
    : QObject(parent)
{
}

void EmulatedWifiModule::attach(EmulatorLink* newLink)
{
    // Another link takes over: the old one is detached first so that its WIFI-CONN line is printed
    // before the buffers are emptied.
    if (link && link != newLink)
        detach(link);
    link = newLink;
    received.clear();
    pending.clear();
}

void EmulatedWifiModule::detach(EmulatorLink* oldLink)
{
    // A late detach from a link that has already been replaced must not wipe the buffers of the
    // current one.
    if (link != oldLink)
        return;
    printLine(QStringLiteral("WIFI-CONN ") + QString::fromLatin1(received.toHex()));
    link = nullptr;
    received.clear();
    pending.clear();
}

void EmulatedWifiModule::receive(EmulatorLink* from, const QByteArray& bytes)
{
    if (from != link)
        attach(from);
    received += bytes;
    pending += bytes;
    // One delivery may hold several commands or only part of one, so the loop runs until pending
    // is empty or its first command is incomplete. A length of 0 means incomplete.
    while (!pending.isEmpty()) {
        int length = 0;
        switch (pending.at(0)) {
        case 'S':
        case 'P':
            // Without a NUL indexOf() gives -1, so the length becomes 0 and the text waits for
            // more bytes.
            length = pending.indexOf('\0', 1) + 1;
            break;
        case 'C':
            length = pending.size() >= 3 ? 3 : 0;
            break;
        case 'M':
        case 'I':
            length = pending.size() >= 4 ? 4 : 0;
            break;
        case 'A':
        case 'B':
            length = 1;
            break;
        default:
            printLine(QStringLiteral("WIFI-IGNORED ") + QString::fromLatin1(pending.left(1).toHex()));
            // Only one byte is skipped, so reading picks up again at the next known letter.
            pending.remove(0, 1);
            continue;
        }
        if (length <= 0)
            return; // the rest of the command is still on its way
        const QByteArray whole = pending.left(length);
        pending.remove(0, length);
        command(whole);
    }
}

void EmulatedWifiModule::command(const QByteArray& bytes)
{
    printLine(QStringLiteral("WIFI ") + QString::fromLatin1(bytes.toHex()));
    switch (bytes.at(0)) {
    case 'S':
        // Leaves out the letter and the closing NUL: "Shome" plus NUL is 6 bytes, and mid(1, 4)
        // keeps "home".
        ssid = bytes.mid(1, bytes.size() - 2);
        break;
    case 'P':
        password = bytes.mid(1, bytes.size() - 2);
        break;
    case 'C':
        channel = quint8(bytes.at(1));
        break;
    case 'M':
        mainPort = u16(bytes, 1);
        break;
    case 'I':
        internalPort = u16(bytes, 1);
        break;
    case 'A':
        // Puts back the name and password the module starts with; channel and ports stay as they
        // were set.
        ssid = "EMULATOR-AP";
        password = "secret123";
        break;
    case 'B':
        sendAnswer();
        break;
    }
}

QByteArray EmulatedWifiModule::answer() const
{
    if (!rawAnswer.isEmpty())
        return rawAnswer;
    // The channel travels as one raw byte, not as digits: channel 6 is the byte 06.
    const QByteArray channelByte(1, char(channel));
    if (layout == QLatin1String("lines"))
        return password + "\r\n" + ssid + "\r\n" + channelByte + "\r\n";
    if (layout == QLatin1String("comma"))
        return password + "," + ssid + "," + channelByte + "\r\n";
    return channelByte + "|" + ssid + "|" + password + "\r\n";
}

void EmulatedWifiModule::sendAnswer()
{
    if (silent || !link)
        return;
    QByteArray bytes = answer();
    // Halving comes before splitting, so both knobs can act on one answer. The size rounds down:
    // 25 bytes become 12.
    if (half)
        bytes = bytes.left(bytes.size() / 2);
    if (splitSize <= 0) {
        link->writeBytes(bytes);
        return;
    }
    // The pieces leave later from timers, when the link may be gone. The QPointer turns null if
    // the link object is deleted, and the comparison drops pieces for a link that is no longer
    // attached.
    QPointer<EmulatorLink> target(link);
    // Pieces go out 20 ms apart: 25 bytes with a split size of 10 leave as 10, 10 and 5 bytes
    // after 0, 20 and 40 ms.
    for (int at = 0, part = 0; at < bytes.size(); at += splitSize, ++part) {
        const QByteArray piece = bytes.mid(at, splitSize);
        QTimer::singleShot(part * 20, this, [this, target, piece] {
            if (target && target == link)
                target->writeBytes(piece);
        });
    }
}

QString EmulatedWifiModule::control(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString name = words.value(0);
    if (!name.startsWith(QLatin1String("wifi")))
        return QString();
    const QString argument = words.value(1);
    const QString ok = QStringLiteral("OK ") + line;
    // An unknown layout fails this test and, matching no other name, ends in the ERR answer with
    // the old layout kept. Only the word after the name is used, so texts cannot contain spaces. A
    // missing number reads as 0, which for wifisplit means unsplit.
    if (name == QLatin1String("wifilayout") && QStringList({ "pipe", "lines", "comma" }).contains(argument))
        layout = argument;
    else if (name == QLatin1String("wifisilent"))
        silent = argument.toInt() != 0;
    else if (name == QLatin1String("wifihalf"))
        half = argument.toInt() != 0;
    else if (name == QLatin1String("wifisplit"))
        splitSize = argument.toInt();
    else if (name == QLatin1String("wifiraw"))
        rawAnswer = QByteArray::fromHex(argument.toLatin1());
    else if (name == QLatin1String("wifissid"))
        ssid = argument.toUtf8();
    else if (name == QLatin1String("wifipassword"))
        password = argument.toUtf8();
    else if (name == QLatin1String("wifichannel"))
        channel = argument.toInt();
    else if (name == QLatin1String("wifistate"))
        return QStringLiteral("WIFI-STATE %1 %2 %3 %4 %5")
                   .arg(QString::fromUtf8(ssid), QString::fromUtf8(password))
                   .arg(channel)
                   .arg(mainPort)
                   .arg(internalPort)
            + QLatin1Char('\n') + ok;
    else
        return QStringLiteral("ERR ") + line;
    return ok;
}
