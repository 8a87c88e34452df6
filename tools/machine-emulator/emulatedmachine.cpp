/*
 * Plays the machine's side of the protocol over a link and prints what happens for a test to read.
 * Received bytes pass one at a time through a state machine: a command byte is answered at once,
 * or it switches to collecting a fixed payload or the pieces of a design. Answers go through
 * reply(), which applies the faults set by control(), and then through a queue in due order that
 * flushDue() writes out. Marking ends by a timer, which updates counters and count, saves them and
 * reports completion. With a state folder, the design, setup, counters and count outlive the
 * process.
 */
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include "emulatedmachine.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "designcheck.h"
#include "designrender.h"
#include "emulatorlinks.h"

namespace {

// Most design bytes in one piece, not counting its three terminator bytes.
constexpr int PieceSize = 320;
constexpr int SetupSize = 111;
// Where the setup record keeps the identifier of the computer the machine
// is locked to, ended by "@@".
constexpr int DeviceFieldOffset = 41;
constexpr int DeviceFieldSize = 50;

// Gives -1 while the two bytes are not there yet; designByte() relies on this for the first byte
// of a design.
int u16(const QByteArray& bytes, int at)
{
    if (at + 2 > bytes.size())
        return -1;
    return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8;
}

QByteArray hex(const QByteArray& bytes) { return bytes.toHex(); }

}

EmulatedMachine::EmulatedMachine(QObject* parent)
    : QObject(parent)
{
    clock.start();
    sendTimer.setSingleShot(true);
    connect(&sendTimer, &QTimer::timeout, this, &EmulatedMachine::flushDue);
    markingTimer.setSingleShot(true);
    connect(&markingTimer, &QTimer::timeout, this, [this] {
        // The order matters: counters and count are saved before the completion is sent, so a
        // program that has read MARKINGCOMPLETE can rely on the memory holding that run. A
        // simulated run adds to the count as well, but steps no counters and draws no picture.
        ++markingCount;
        if (stepsCounters && !simulating)
            counters = DesignRender::stepCounters(storedOrDefaultDesign(), counters);
        saveState();
        if (!simulating)
            renderMarking();
        reply(frame("MARKINGCOMPLETE", ":" + QByteArray::number(markingCount) + ":"));
        if (dieAfterCompleteMs >= 0) {
            // The machine dies right after its run, as a power cut takes it:
            // its memory was kept, nothing more is said.
            QTimer::singleShot(dieAfterCompleteMs, [] {
                print(QStringLiteral("DYING"));
                std::_Exit(0);
            });
            dieAfterCompleteMs = -1;
        }
    });
    emptyDesignTimer.setSingleShot(true);
    // "###" may also be the start of a real design, one whose length is 0x2323 = 8995 and whose
    // third byte is "#". Only 50 ms without another byte settle that it is an empty one.
    emptyDesignTimer.setInterval(50);
    connect(&emptyDesignTimer, &QTimer::timeout, this, [this] {
        // "###" right after 0x84 and then nothing: an empty design.
        if (state == State::DesignPiece && firstPiece && piece == "###" && incomingDesign.isEmpty()) {
            print(QStringLiteral("PIECE ") + QString::fromLatin1(hex("\x84" + piece)));
            piece.clear();
            designComplete();
        }
    });
}

namespace {
// One switch for the whole process, since print() works without a machine object.
bool stampsOn = false;
// The system's monotonic clock in milliseconds: a test reads the same one.
qint64 stampNow()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
}

void EmulatedMachine::setStamps(bool on) { stampsOn = on; }

void EmulatedMachine::print(const QString& line)
{
    QString text = line + QLatin1Char('\n');
    // With stamps on, the line is printed twice, plain and then behind "AT" and the time, so a
    // reader of the plain lines needs no change.
    if (stampsOn)
        text += QStringLiteral("AT %1 %2\n").arg(stampNow()).arg(line);
    // Flushed line by line, because output into a pipe would otherwise wait in the buffer while a
    // test waits for it.
    std::fputs(qPrintable(text), stdout);
    std::fflush(stdout);
}

QByteArray EmulatedMachine::frame(const QByteArray& keyword, const QByteArray& payload)
{
    return QByteArray("|||||") + keyword + payload + QByteArray("+++++");
}

// A new link starts with clean reception, so half a payload or design from the last one cannot
// swallow its first commands. Stored design, setup and counters stay.
void EmulatedMachine::attach(EmulatorLink* newLink)
{
    link = newLink;
    state = State::Idle;
    payload.clear();
    piece.clear();
    incomingDesign.clear();
}

void EmulatedMachine::detach(EmulatorLink* oldLink)
{
    // A link that has already been replaced may report its end late; it must not take down the
    // current one.
    if (link != oldLink)
        return;
    link = nullptr;
    state = State::Idle;
    outgoing.clear();
    // A run cut off by a lost link is neither counted nor reported.
    markingTimer.stop();
}

void EmulatedMachine::receive(EmulatorLink* from, const QByteArray& bytes)
{
    if (from != link)
        attach(from);
    for (const char byte : bytes) {
        // Checked for every byte, because handling one can drop the link, and the rest of the
        // block must then not be taken as commands.
        if (link != from)
            return; // dropped on the way
        step(byte);
    }
}

void EmulatedMachine::step(char byte)
{
    switch (state) {
    case State::Idle:
        command(static_cast<unsigned char>(byte));
        break;
    case State::Payload:
        payload.append(byte);
        if (payload.size() == payloadNeeded)
            payloadDone();
        break;
    case State::DesignPiece:
        designByte(byte);
        break;
    }
}

void EmulatedMachine::command(unsigned char code)
{
    // These four codes are followed by data and are logged together with it, the design in
    // designByte() and the others in payloadDone(). They cannot be muted either: the data behind
    // an ignored code would be read as commands.
    if (code != 0x84 && code != 0x82 && code != 0x8B && code != 0x91)
        print(QStringLiteral("CMD ") + QString::fromLatin1(hex(QByteArray(1, char(code)))));
    if (muted.contains(int(code)) && code != 0x84 && code != 0x82 && code != 0x8B && code != 0x91) {
        print(QStringLiteral("MUTED ") + QString::fromLatin1(hex(QByteArray(1, char(code)))));
        return;
    }
    // A command answered late ("late"): its replies alone wait longer.
    const int usualDelay = delayMs;
    // Raised only while answer() runs. Replies sent later, such as MARKINGCOMPLETE or the answer
    // to a payload, go out with the usual delay.
    delayMs += lateBy.value(int(code), 0);
    // "truncate 90": the next answer to that command is cut in half.
    if (truncateReplyTo == int(code)) {
        truncateReplyTo = -1;
        truncateNext = true;
    }
    answer(code);
    delayMs = usualDelay;
}

void EmulatedMachine::answer(unsigned char code)
{
    const auto expectPayload = [this, code](int size) {
        state = State::Payload;
        payloadCode = code;
        // The three extra bytes are the closing "###": a setup payload is complete after 111 + 3 =
        // 114 bytes, the code itself not counted.
        payloadNeeded = size + 3;
        payload.clear();
    };
    switch (code) {
    case 0x81:
        reply(firmwareFrame());
        break;
    case 0x82:
        expectPayload(SetupSize);
        break;
    case 0x83:
        reply(frame("SETUPBLK", shortSetup >= 0 ? storedOrDefaultSetup().left(shortSetup) : storedOrDefaultSetup()));
        // Shortens a single reply; the next one is whole again.
        shortSetup = -1;
        break;
    case 0x84:
        state = State::DesignPiece;
        incomingDesign.clear();
        piece.clear();
        piecesReceived = 0;
        firstPiece = true;
        break;
    case 0x85:
        // While repeats are left, the download is refused and its position is not touched, so the
        // program has to ask with 0x85 again.
        if (repeatsLeft > 0) {
            --repeatsLeft;
            reply(frame("REPEATDESIGN"));
            break;
        }
        downloadPosition = 0;
        reply(frame("DESIGNDATA", nextDownloadChunk()));
        break;
    case 0x8C:
        // Continues where the last chunk ended. Past the end of the design the frame carries no
        // data.
        reply(frame("DESIGNMORE", nextDownloadChunk()));
        break;
    case 0x86:
    case 0x87:
        reply(frame("SWITCHEDOFF"));
        break;
    case 0x88:
    case 0x89:
        // The two start codes differ only in this flag, which the marking timer reads when the run
        // ends.
        simulating = code == 0x89;
        startMarking();
        break;
    case 0x8B:
        expectPayload(4);
        break;
    case 0x91:
        expectPayload(20);
        break;
    case 0x8D:
        reply(batteryFrame());
        break;
    case 0x8F:
        reply(frame("DESIGNNAME", nameField()));
        break;
    case 0x90:
        reply(frame("COUNTER", shortCounterReply >= 0 ? counters.left(shortCounterReply) : counters));
        shortCounterReply = -1;
        break;
    default:
        print(QStringLiteral("IGNORED ") + QString::fromLatin1(hex(QByteArray(1, char(code)))));
        break;
    }
}

void EmulatedMachine::payloadDone()
{
    state = State::Idle;
    const QByteArray whole = QByteArray(1, char(payloadCode)) + payload;
    print(QStringLiteral("CMD ") + QString::fromLatin1(hex(whole)));
    // A payload with a wrong ending is logged and dropped without an answer, and the machine is
    // already back to waiting for a command.
    if (!payload.endsWith("###")) {
        print(QStringLiteral("BADTERM ") + QString::fromLatin1(hex(whole)));
        return;
    }
    if (payloadCode == 0x82) {
        setup = payload.left(SetupSize);
        // A machine keeping its memory is set up now.
        if (!stateFile.isEmpty())
            firstUse = false;
        saveState();
        reply(frame("SETUPRECD"));
    } else {
        reply(frame("JOGDONE"));
    }
}

void EmulatedMachine::designByte(char byte)
{
    piece.append(byte);
    // The length stands at the start of the stream, not of the piece, so from the second piece on
    // it is read from what has already been kept.
    const QByteArray soFar = incomingDesign + piece;
    if (firstPiece && piece == "###" && incomingDesign.isEmpty())
        emptyDesignTimer.start();
    else
        emptyDesignTimer.stop();
    // The stream's own first two bytes give its length; each piece holds
    // up to 320 bytes of it and then three terminator bytes.
    const int total = u16(soFar, 0);
    int expected = PieceSize;
    // A design of 400 bytes comes as 320 + "$$$" and then 80 + "###", that is 323 and 83 bytes.
    // Until the length is known, or when it is smaller than what has already arrived, a full piece
    // is expected.
    if (total >= 2 && total >= incomingDesign.size())
        expected = qMin(PieceSize, total - incomingDesign.size());
    if (piece.size() < expected + 3)
        return;
    const QByteArray data = piece.left(expected);
    const QByteArray terminator = piece.mid(expected, 3);
    // Printed before the piece is cleared and with 0x84 put back in front of the first one, so the
    // log shows the bytes as they were sent.
    print(QStringLiteral("PIECE ")
          + QString::fromLatin1(hex((firstPiece ? QByteArray("\x84") : QByteArray()) + piece)));
    piece.clear();
    firstPiece = false;
    incomingDesign.append(data);
    ++piecesReceived;
    if (terminator == "$$$") {
        // Both faults strike once and then switch themselves off. The piece has been kept by then;
        // only its answer is lost.
        if (dropAfterPieces >= 0 && piecesReceived >= dropAfterPieces) {
            dropAfterPieces = -1;
            if (link)
                link->dropLink();
            return;
        }
        if (noReplyToPiece >= 0 && piecesReceived == noReplyToPiece) {
            noReplyToPiece = -1;
            print(QStringLiteral("NOREPLY %1").arg(piecesReceived));
            return;
        }
        reply(frame("SENDMOREDATA"));
    } else if (terminator == "###") {
        designComplete();
    } else {
        print(QStringLiteral("BADTERM ") + QString::fromLatin1(hex(terminator)));
        // The transfer ends without an answer, and the design stored before stays in use.
        state = State::Idle;
    }
}

void EmulatedMachine::designComplete()
{
    state = State::Idle;
    // Only a finished transfer replaces the stored design. It is saved before the answer goes out,
    // so a program told of completion finds it after a restart too.
    design = incomingDesign;
    incomingDesign.clear();
    if (stepsCounters)
        counters = DesignRender::counters(design);
    saveState();
    const int total = u16(design, 0);
    if (total >= 0 && total != design.size())
        print(QStringLiteral("LENGTHMISMATCH %1 %2").arg(total).arg(design.size()));
    print(QStringLiteral("DESIGN %1 %2").arg(design.size()).arg(designName()));
    print(checkDesignStream(design));
    reply(frame("DESIGNRECDCOMPLETE"));
}

QByteArray EmulatedMachine::storedOrDefaultDesign() const
{
    if (!design.isEmpty())
        return design;
    // The shortest stream with a record count: 177 bytes, a length, a name padded to 40 and a
    // count of 0 in the last byte. It can be downloaded, but it strikes nothing.
    QByteArray stream(177, '\0');
    stream[0] = char(177);
    stream.replace(2, 40, QByteArray("EMULATOR").leftJustified(40, ' '));
    return stream;
}

QByteArray EmulatedMachine::storedOrDefaultSetup() const
{
    if (!setup.isEmpty())
        return setup;
    QByteArray record(SetupSize, '\0');
    // A new machine's 100 x 70 mm marking window, in tenths of a mm, low
    // byte first: a machine started by hand takes designs.
    record.replace(25, 4, QByteArray("\xe8\x03\xbc\x02", 4));
    // "@@" at the very start names no computer, so the machine is not locked. The field runs from
    // 41 to 90, and the 20 blanks below fill the record up to 111.
    record.replace(DeviceFieldOffset, DeviceFieldSize, QByteArray("@@").leftJustified(DeviceFieldSize, ' '));
    record.replace(91, 20, QByteArray(20, ' '));
    return record;
}

QString EmulatedMachine::designName() const
{
    const QByteArray stream = storedOrDefaultDesign();
    return QString::fromLatin1(stream.mid(2, 40)).trimmed();
}

QByteArray EmulatedMachine::nameField() const
{
    // As the stream begins: its 2-byte length, then the 40-byte name.
    return storedOrDefaultDesign().left(42);
}

QByteArray EmulatedMachine::nextDownloadChunk()
{
    const QByteArray stream = storedOrDefaultDesign();
    // With a chunk size of 100, the 177-byte default design goes out as 100 bytes, then 77, then
    // empty chunks.
    const QByteArray chunk = stream.mid(downloadPosition, chunkSize);
    downloadPosition += chunk.size();
    return chunk;
}

QByteArray EmulatedMachine::firmwareFrame() const
{
    QByteArray text = "Quendaric Firmware Version2.15 Count:" + QByteArray::number(markingCount) + ":";
    if (firstUse)
        text += " FirstUse";
    return frame(text);
}

QByteArray EmulatedMachine::batteryFrame() const { return frame("BATTERY", " " + battery + "," + machineClock + " "); }

QByteArray EmulatedMachine::logFrame() const
{
    // Two marking records (14/8/2026 9:54:30 each) behind the 2-byte length.
    const QByteArray records = QByteArray::fromHex("9e9d1c6a9e9d1c6a");
    QByteArray body(2, '\0');
    body += records;
    // The length counts its own two bytes: 2 + 8 = 10, sent as 0A 00.
    body[0] = char(body.size() & 0xFF);
    body[1] = char(body.size() >> 8);
    return frame("LOGDATA", body);
}

void EmulatedMachine::startMarking()
{
    reply(frame("MARKINGPROGRESS"));
    // With the hold set, no completion follows by itself; a test can send one with "push
    // complete".
    if (!markHold)
        markingTimer.start(markMs);
}

void EmulatedMachine::reply(const QByteArray& frameBytes, bool evenWhenSilent)
{
    // A silenced reply returns before the junk and truncate settings are used up, so they wait for
    // the next one that is sent.
    if (silent && !evenWhenSilent) {
        print(QStringLiteral("SILENT"));
        return;
    }
    QByteArray bytes = junkNext + frameBytes;
    junkNext.clear();
    if (truncateNext) {
        // Cut after the junk was put in front, so the half is taken of both together.
        bytes = bytes.left(bytes.size() / 2);
        truncateNext = false;
    }
    // Looks at the frame as it was handed in, since junk or a cut may have changed the start of
    // what is sent.
    const bool download = frameBytes.startsWith("|||||DESIGNDATA") || frameBytes.startsWith("|||||DESIGNMORE");
    bool dropAfter = false;
    // Frames are counted only while a drop is set, because the increment comes after that test.
    if (download && dropAfterDownload >= 0 && ++downloadFramesSent >= dropAfterDownload) {
        dropAfterDownload = -1;
        dropAfter = true;
    }
    if (splitSize > 0) {
        // Parts leave 20 ms apart: 50 bytes split by 20 go as 20, 20 and 10 bytes after 0, 20 and
        // 40 ms. Only the last part may carry the drop, so the frame is complete before the link
        // goes.
        for (int at = 0, part = 0; at < bytes.size(); at += splitSize, ++part)
            queue(bytes.mid(at, splitSize), delayMs + part * 20, dropAfter && at + splitSize >= bytes.size());
    } else {
        queue(bytes, delayMs, dropAfter);
    }
}

void EmulatedMachine::queue(const QByteArray& bytes, qint64 delay, bool dropAfter)
{
    Outgoing entry;
    entry.dueMs = clock.elapsed() + delay;
    // Never due before the entry ahead of it. A quick reply queued behind one delayed by 1500 ms
    // waits for it, which keeps the bytes in the order they were answered.
    if (!outgoing.isEmpty())
        entry.dueMs = qMax(entry.dueMs, outgoing.last().dueMs);
    entry.bytes = bytes;
    entry.dropAfter = dropAfter;
    outgoing << entry;
    flushDue();
}

void EmulatedMachine::flushDue()
{
    while (!outgoing.isEmpty() && outgoing.first().dueMs <= clock.elapsed()) {
        // Taken off the queue before anything is written, because a link that ends calls for
        // detach(), which empties the queue. For the same reason the link is tested again before
        // each use.
        const Outgoing entry = outgoing.takeFirst();
        // Stamped before the write: the program cannot have the bytes
        // earlier, however long this process is kept from running after it.
        const qint64 sentAt = stampNow();
        if (link)
            link->writeBytes(entry.bytes);
        if (link && stampsOn) {
            std::fputs(qPrintable(QStringLiteral("AT %1 SENT %2\n")
                                      .arg(sentAt)
                                      .arg(QString::fromLatin1(entry.bytes.left(24).toPercentEncoding()))),
                       stdout);
            std::fflush(stdout);
        }
        if (entry.dropAfter && link)
            link->dropLink();
    }
    // The timer fires once, so it is set anew for whatever is now first in the queue.
    if (!outgoing.isEmpty())
        sendTimer.start(int(qMax<qint64>(0, outgoing.first().dueMs - clock.elapsed())));
}

QByteArray EmulatedMachine::pushFrame(const QString& word)
{
    if (word == QLatin1String("designdata")) {
        // The stored design sent unasked, as a read-back: the program asks
        // for the rest with 0x8C.
        downloadPosition = 0;
        return frame("DESIGNDATA", nextDownloadChunk());
    }
    if (word == QLatin1String("faultx"))
        return frame("FAULTXAXIS");
    if (word == QLatin1String("faulty"))
        return frame("FAULTYAXIS");
    if (word == QLatin1String("estop"))
        return frame("EMSTOPPRESSED");
    if (word == QLatin1String("progress"))
        return frame("MARKINGPROGRESS");
    // Announces the next count without storing it; the machine's own count stays as it is.
    if (word == QLatin1String("complete"))
        return frame("MARKINGCOMPLETE", ":" + QByteArray::number(markingCount + 1) + ":");
    if (word == QLatin1String("log"))
        return logFrame();
    if (word == QLatin1String("counter"))
        return frame("COUNTER", counters);
    if (word == QLatin1String("sendmore"))
        return frame("SENDMOREDATA");
    if (word == QLatin1String("recdcomplete"))
        return frame("DESIGNRECDCOMPLETE");
    if (word == QLatin1String("designmore"))
        return frame("DESIGNMORE", "xyz");
    if (word == QLatin1String("battery"))
        return batteryFrame();
    if (word == QLatin1String("firmware"))
        return firmwareFrame();
    if (word == QLatin1String("switchedoff"))
        return frame("SWITCHEDOFF");
    if (word == QLatin1String("jogdone"))
        return frame("JOGDONE");
    if (word.startsWith(QLatin1String("name:")))
        return frame("DESIGNNAME", QByteArray("\x2a\x00", 2) + word.mid(5).toLatin1());
    // The bytes go out just as given in hex, without the usual frame around them.
    if (word.startsWith(QLatin1String("raw:")))
        return QByteArray::fromHex(word.mid(4).toLatin1());
    return QByteArray();
}

// Carries out one line of a test's control input and answers "OK" with the line, or "ERR" for an
// unknown name. A missing argument counts as empty text and as the number 0, so "silent" alone
// turns silence off. Changes are saved at the end; the two queries and an unknown name return
// before that.
QString EmulatedMachine::control(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    const QString& name = words.first();
    const QString argument = words.value(1);
    const int number = argument.toInt();
    const QString ok = QStringLiteral("OK ") + line;
    if (name == QLatin1String("delay"))
        delayMs = number;
    else if (name == QLatin1String("silent"))
        silent = number != 0;
    else if (name == QLatin1String("mute")) {
        // "mute 8d 90": those commands get no answer; "mute" alone answers
        // every command again.
        muted.clear();
        for (int i = 1; i < words.size(); ++i)
            muted << words.at(i).toInt(nullptr, 16);
    } else if (name == QLatin1String("late")) {
        // "late 8c 1500": the replies to that command come 1500 ms late;
        // "late" alone makes every command's replies usual again.
        if (words.size() >= 3)
            lateBy.insert(argument.toInt(nullptr, 16), words.at(2).toInt());
        else
            lateBy.clear();
    } else if (name == QLatin1String("split"))
        splitSize = number;
    else if (name == QLatin1String("junk"))
        junkNext = argument.toLatin1();
    else if (name == QLatin1String("truncate")) {
        // "truncate" cuts the next reply in half, "truncate 90" the next
        // answer to that command.
        if (words.size() >= 2)
            truncateReplyTo = argument.toInt(nullptr, 16);
        else
            truncateNext = true;
    } else if (name == QLatin1String("firstuse"))
        firstUse = number != 0;
    else if (name == QLatin1String("battery"))
        battery = argument.toLatin1();
    else if (name == QLatin1String("clock"))
        machineClock = argument.toLatin1();
    else if (name == QLatin1String("count"))
        markingCount = number;
    else if (name == QLatin1String("chunk"))
        chunkSize = qMax(1, number);
    else if (name == QLatin1String("repeat"))
        repeatsLeft = number;
    else if (name == QLatin1String("markhold"))
        markHold = number != 0;
    else if (name == QLatin1String("markms"))
        markMs = number;
    else if (name == QLatin1String("shortsetup"))
        shortSetup = number;
    else if (name == QLatin1String("dropafterpieces"))
        dropAfterPieces = number;
    else if (name == QLatin1String("noreplytopiece"))
        noReplyToPiece = number;
    else if (name == QLatin1String("dropafterdownload")) {
        dropAfterDownload = number;
        downloadFramesSent = 0;
    } else if (name == QLatin1String("counters"))
        counters = QByteArray::fromHex(argument.toLatin1());
    else if (name == QLatin1String("shortcounter"))
        shortCounterReply = qMax(0, number);
    else if (name == QLatin1String("dieaftercomplete"))
        dieAfterCompleteMs = qMax(0, number);
    else if (name == QLatin1String("idle")) {
        // The machine gives up what it was half way through receiving (a
        // design whose transfer broke off) and waits for a command.
        state = State::Idle;
        // Only what was being received is dropped. Replies already in the queue are still sent.
        payload.clear();
        piece.clear();
        incomingDesign.clear();
    } else if (name == QLatin1String("drop")) {
        if (link)
            link->dropLink();
    } else if (name == QLatin1String("push")) {
        QByteArray bytes;
        // All frames of one line are joined and sent as one reply, so junk, a cut or a split
        // applies to them as a whole.
        for (int i = 1; i < words.size(); ++i)
            bytes += pushFrame(words.at(i));
        // Pushed frames are the machine speaking up unasked: silence does
        // not hold them back.
        reply(bytes, true);
    } else if (name == QLatin1String("design"))
        return QStringLiteral("DESIGN-HEX ") + QString::fromLatin1(hex(design)) + QLatin1Char('\n') + ok;
    else if (name == QLatin1String("setup"))
        return QStringLiteral("SETUP-HEX ") + QString::fromLatin1(hex(setup)) + QLatin1Char('\n') + ok;
    else if (name == QLatin1String("storedesign")) {
        // Set quietly: no counters are taken from the design and nothing is announced, unlike a
        // design received over the link.
        design = QByteArray::fromHex(argument.toLatin1());
    } else if (name == QLatin1String("lockto")) {
        // The setup record names the computer the machine is locked to;
        // "lockto" alone unlocks it.
        setup = storedOrDefaultSetup();
        // The name is cut to 48 characters, so the closing "@@" always fits in the 50-byte field.
        setup.replace(DeviceFieldOffset, DeviceFieldSize,
                      (argument.toLatin1().left(DeviceFieldSize - 2) + "@@").leftJustified(DeviceFieldSize, ' '));
    } else
        return QStringLiteral("ERR ") + line;
    saveState();
    return ok;
}

bool EmulatedMachine::useStateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    stateFile = QDir(folder).filePath(QStringLiteral("machine-state.ini"));
    // A folder without a state file is a machine never used: the values held now are written out,
    // and success depends on the file really being there.
    if (!QFileInfo::exists(stateFile)) {
        firstUse = true;
        saveState();
        return QFileInfo::exists(stateFile);
    }
    QSettings state(stateFile, QSettings::IniFormat);
    if (state.status() != QSettings::NoError)
        return false;
    design = QByteArray::fromHex(state.value(QStringLiteral("design")).toByteArray());
    setup = QByteArray::fromHex(state.value(QStringLiteral("setup")).toByteArray());
    // A missing counter or count entry leaves the present value, while a missing design or setup
    // becomes empty and so falls back to the default one.
    counters = QByteArray::fromHex(state.value(QStringLiteral("counters"), counters.toHex()).toByteArray());
    markingCount = state.value(QStringLiteral("count"), markingCount).toInt();
    firstUse = state.value(QStringLiteral("firstuse"), true).toBool();
    return true;
}

void EmulatedMachine::saveState()
{
    if (stateFile.isEmpty())
        return;
    QSettings state(stateFile, QSettings::IniFormat);
    state.setValue(QStringLiteral("design"), design.toHex());
    state.setValue(QStringLiteral("setup"), setup.toHex());
    state.setValue(QStringLiteral("counters"), counters.toHex());
    state.setValue(QStringLiteral("count"), markingCount);
    state.setValue(QStringLiteral("firstuse"), firstUse);
    // Written out before returning, so a reply sent afterwards speaks of memory that is already
    // kept.
    state.sync();
}

void EmulatedMachine::renderMarking()
{
    if (renderFile.isEmpty())
        return;
    const DesignDots dots = DesignRender::render(storedOrDefaultDesign(), QDateTime::currentDateTime());
    // A design without records gives a null image, which cannot be saved, so it is reported here
    // as a failed render too.
    if (!dots.image.save(renderFile, "PNG")) {
        print(QStringLiteral("RENDERFAILED %1").arg(renderFile));
        return;
    }
    print(QStringLiteral("RENDER %1 %2 %3").arg(dots.dots).arg(dots.skipped).arg(renderFile));
}
