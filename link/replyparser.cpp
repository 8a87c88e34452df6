#include "replyparser.h"

#include <QDebug>

#include "bytecursor.h"
#include "linklog.h"

namespace {

const QByteArray Head("|||||");
const QByteArray Tail("+++++");
const QByteArray FirmwareText("Quendaric Firmware Version");

// In the order the machine's replies are listed; the index is the keyword.
enum Keyword {
    DesignData,
    DesignMore,
    RepeatDesign,
    DesignName,
    Counter,
    FaultY,
    FaultX,
    Firmware,
    SwitchedOff,
    MarkingProgress,
    EmergencyStop,
    SetupBlock,
    SetupReceived,
    Battery,
    SendMoreData,
    DesignReceivedComplete,
    MarkingComplete,
    LogData,
    JogDone,
    KeywordCount
};

const char* const Keywords[KeywordCount] = {
    "DESIGNDATA",      "DESIGNMORE",      "REPEATDESIGN",  "DESIGNNAME",
    "COUNTER",         "FAULTYAXIS",      "FAULTXAXIS",    "Quendaric Firmware Version",
    "SWITCHEDOFF",     "MARKINGPROGRESS", "EMSTOPPRESSED", "SETUPBLK",
    "SETUPRECD",       "BATTERY",         "SENDMOREDATA",  "DESIGNRECDCOMPLETE",
    "MARKINGCOMPLETE", "LOGDATA",         "JOGDONE"
};

int readLength(const QByteArray& bytes, int position)
{
    ByteCursor cursor(bytes);
    quint16 value = 0;
    if (!cursor.seek(std::size_t(position)) || !cursor.readU16LE(value))
        return -1;
    return value;
}

}

void ReplyParser::reset()
{
    buffer.clear();
    clearDownload();
    downloadIsDesign = false;
}

void ReplyParser::clearDownload()
{
    collected.clear();
    downloadRunning = false;
    total = 0;
    pieceSize = 0;
}

QVector<ReplyParser::Event> ReplyParser::feed(const QByteArray& bytes)
{
    QVector<Event> events;
    feed(bytes.constData(), bytes.size(), events);
    return events;
}

void ReplyParser::feed(const char* data, int size, QVector<Event>& events)
{
    if (size > 0)
        buffer.append(data, size);
    if (downloadRunning && downloadIsDesign && size > 0) {
        Event progress;
        progress.kind = Kind::DownloadProgress;
        progress.number = qMax(0, collected.size() + buffer.size() - 20);
        events << progress;
    }
    while (!buffer.isEmpty() && cutOne(events) == Cut::Consumed) {
    }
    enforceCap();
}

void ReplyParser::enforceCap()
{
    if (buffer.size() <= MaxBuffered)
        return;
    // Keep the last head and what follows when that fits, else nothing.
    const int lastHead = buffer.lastIndexOf(Head);
    const int keep = lastHead > 0 && buffer.size() - lastHead <= MaxBuffered ? buffer.size() - lastHead : 0;
    qCDebug(lcLink) << "Reply buffer over its limit: dropped" << buffer.size() - keep << "bytes";
    buffer = buffer.right(keep);
}

int ReplyParser::findHead(int from) const
{
    int head = buffer.indexOf(Head, from);
    if (head < 0)
        return -1;
    // A longer run of "|" is junk followed by a head: the keyword follows
    // the last five.
    while (head + Head.size() < buffer.size() && buffer.at(head + Head.size()) == '|')
        ++head;
    return head;
}

int ReplyParser::keywordAt(int position) const
{
    for (int keyword = 0; keyword < KeywordCount; ++keyword) {
        const int length = int(qstrlen(Keywords[keyword]));
        if (position + length <= buffer.size()
            && qstrncmp(buffer.constData() + position, Keywords[keyword], uint(length)) == 0)
            return keyword;
    }
    return -1;
}

bool ReplyParser::followedByFrameStart(int position) const
{
    // The end of what has arrived, the start of a head, or a head and a
    // keyword (or the start of one) mean a frame may end here.
    int at = position;
    while (at < buffer.size() && buffer.at(at) == '|')
        ++at;
    if (at == buffer.size())
        return true;
    if (at - position < Head.size())
        return false;
    for (int keyword = 0; keyword < KeywordCount; ++keyword) {
        const int length = int(qstrlen(Keywords[keyword]));
        const int compared = qMin(length, buffer.size() - at);
        if (qstrncmp(buffer.constData() + at, Keywords[keyword], uint(compared)) == 0)
            return true;
    }
    return false;
}

int ReplyParser::boundedEnd(int payloadStart, int exactA, int exactB, int maximum, int minimum) const
{
    // A binary payload may hold "+++++" itself. Prefer the tail exactly where
    // the payload's size puts it; else a tail that ends what has arrived or
    // is followed by the next frame; a tail followed by other bytes is data.
    int from = payloadStart;
    int firstCandidate = -1;
    int firstFramed = -1;
    while (true) {
        const int runStart = buffer.indexOf(Tail, from);
        if (runStart < 0)
            break;
        int runEnd = runStart + Tail.size();
        while (runEnd < buffer.size() && buffer.at(runEnd) == '+')
            ++runEnd;
        for (int exact : { exactA, exactB }) {
            const int position = payloadStart + exact;
            if (exact >= 0 && position >= runStart && position + Tail.size() <= runEnd)
                return position;
        }
        const int candidate = runEnd - Tail.size();
        if (firstCandidate < 0)
            firstCandidate = candidate;
        if (followedByFrameStart(runEnd)) {
            // A piece shorter than the machine's pieces so far that ends
            // what has arrived is more likely data cut by a read: wait.
            const bool earlyAtEnd = runEnd == buffer.size() && candidate - payloadStart < minimum;
            if (candidate - payloadStart <= maximum && !earlyAtEnd)
                return candidate;
            if (firstFramed < 0)
                firstFramed = candidate;
        }
        from = runEnd;
    }
    // Past the largest size the payload can have (the machine sent more
    // than it announced, or the frame is damaged): take the likeliest tail
    // so that the frame cannot hold the buffer forever.
    if (qint64(buffer.size()) >= qint64(payloadStart) + maximum + Tail.size()) {
        if (firstFramed >= 0)
            return firstFramed;
        return firstCandidate;
    }
    return -1;
}

ReplyParser::Cut ReplyParser::cutOne(QVector<Event>& events)
{
    const int firstTail = buffer.indexOf(Tail);
    if (firstTail < 0) {
        // A design's first frame counts from its total on, even while its
        // tail is still to come (or never comes).
        int lastKnown = -1;
        for (int head = findHead(0); head >= 0; head = findHead(head + Head.size())) {
            if (keywordAt(head + Head.size()) >= 0)
                lastKnown = head;
        }
        if (lastKnown >= 0 && keywordAt(lastKnown + Head.size()) == DesignData) {
            const int length = readLength(buffer, lastKnown + Head.size() + int(qstrlen(Keywords[DesignData])));
            if (length >= 0)
                announceDesign(length, events);
        }
        return Cut::Wait;
    }

    // The frame starts at the last head with a known keyword before the
    // first tail: earlier heads are the rest of a broken frame.
    int lastKnown = -1;
    int lastAny = -1;
    for (int head = findHead(0); head >= 0 && head < firstTail; head = findHead(head + Head.size())) {
        lastAny = head;
        if (keywordAt(head + Head.size()) >= 0)
            lastKnown = head;
    }
    if (lastAny < 0) {
        qCDebug(lcLink) << "Reply bytes without a frame head dropped:" << firstTail + Tail.size();
        buffer.remove(0, firstTail + Tail.size());
        return Cut::Consumed;
    }
    const int start = lastKnown >= 0 ? lastKnown : lastAny;
    const int keyword = keywordAt(start + Head.size());
    const int payloadStart = start + Head.size() + (keyword >= 0 ? int(qstrlen(Keywords[keyword])) : 0);

    int end = -1;
    int exactA = -1;
    int exactB = -1;
    int maximum = -1;
    int minimum = 0;
    if (keyword == DesignData || keyword == LogData) {
        const int length = readLength(buffer, payloadStart);
        if (length < 0)
            return Cut::Wait;
        exactA = length;
        maximum = length;
        if (keyword == LogData) {
            exactB = length + 2;
            maximum = length + 2;
        }
    } else if (keyword == DesignMore && downloadRunning && downloadIsDesign) {
        // The rest of the design, or a piece as long as the first one.
        exactA = qMax(0, total - collected.size());
        maximum = exactA;
        if (pieceSize > 0)
            exactB = minimum = qMin(pieceSize, exactA);
    } else if (keyword == SetupBlock) {
        exactA = SetupRecordSize;
        maximum = SetupRecordSize;
    }
    if (keyword == DesignData)
        announceDesign(exactA, events);
    if (maximum >= 0) {
        end = boundedEnd(payloadStart, exactA, exactB, maximum, minimum);
        if (end < 0)
            return Cut::Wait;
        // A head with a keyword inside the payload means this frame was cut
        // short and the next one began: drop the broken one.
        if (end - payloadStart != exactA && end - payloadStart != exactB) {
            const int inner = innerFrameStart(payloadStart, end);
            if (inner >= 0) {
                qCDebug(lcLink) << "Broken frame dropped:" << inner << "bytes";
                buffer.remove(0, inner);
                return Cut::Consumed;
            }
        }
    } else {
        const int runStart = buffer.indexOf(Tail, payloadStart);
        if (runStart < 0)
            return Cut::Wait;
        end = runStart;
        while (end + Tail.size() < buffer.size() && buffer.at(end + Tail.size()) == '+')
            ++end;
    }

    if (start > 0)
        qCDebug(lcLink) << "Reply bytes before a frame dropped:" << start;
    const QByteArray frame = buffer.mid(start, end + Tail.size() - start);
    const QByteArray payload = buffer.mid(payloadStart, end - payloadStart);
    buffer.remove(0, end + Tail.size());
    dispatch(keyword, frame, payload, events);
    return Cut::Consumed;
}

void ReplyParser::announceDesign(int announced, QVector<Event>& events)
{
    // The download runs from the moment its first frame shows its total, so
    // that a first frame that never completes is still a download to give
    // up on. The same frame seen again (it arrived in parts) starts nothing.
    if (announced < DesignHeaderSize)
        return;
    if (downloadRunning && downloadIsDesign && collected.isEmpty() && total == announced)
        return;
    clearDownload();
    downloadRunning = true;
    downloadIsDesign = true;
    total = announced;
    Event started;
    started.kind = Kind::DesignDownloadStarted;
    started.number = announced;
    events << started;
}

int ReplyParser::innerFrameStart(int from, int to) const
{
    for (int head = findHead(from); head >= 0 && head < to; head = findHead(head + Head.size())) {
        if (keywordAt(head + Head.size()) >= 0)
            return head;
    }
    return -1;
}

void ReplyParser::finishOrContinue(QVector<Event>& events)
{
    Event event;
    if (collected.size() >= total) {
        if (collected.size() > total)
            qCDebug(lcLink) << "Design download overshot its total:" << collected.size() << "of" << total;
        event.kind = Kind::DesignComplete;
        event.payload = collected.left(total);
        event.number = total;
        clearDownload();
    } else {
        event.kind = Kind::DesignNeedMore;
        event.number = collected.size();
    }
    events << event;
}

void ReplyParser::dispatch(int keyword, const QByteArray& frame, const QByteArray& payload, QVector<Event>& events)
{
    Event event;
    event.payload = payload;
    if (keyword < 0 && frame.contains(FirmwareText))
        keyword = Firmware;
    switch (keyword) {
    case DesignData: {
        const int announced = readLength(payload, 0);
        if (announced < DesignHeaderSize) {
            clearDownload();
            downloadIsDesign = true;
            event.kind = Kind::DownloadFailed;
            event.text = QStringLiteral("Design reply announces %1 bytes, less than a design header").arg(announced);
            events << event;
            return;
        }
        announceDesign(announced, events);
        collected = payload;
        pieceSize = payload.size();
        finishOrContinue(events);
        return;
    }
    case DesignMore:
        if (!downloadRunning || !downloadIsDesign) {
            event.kind = Kind::Ignored;
            event.text = QStringLiteral("DESIGNMORE with no design download running");
            events << event;
            return;
        }
        collected.append(payload);
        finishOrContinue(events);
        return;
    case RepeatDesign:
        clearDownload();
        event.kind = Kind::RepeatDesign;
        break;
    case DesignName:
        event.kind = Kind::DesignName;
        break;
    case Counter:
        event.kind = Kind::Counter;
        break;
    case FaultY:
        event.kind = Kind::FaultYAxis;
        break;
    case FaultX:
        event.kind = Kind::FaultXAxis;
        break;
    case Firmware:
        event.kind = Kind::Firmware;
        // The version is read from the frame's text, never from its tail.
        event.text = firmwareVersion(frame.left(frame.size() - Tail.size()));
        event.number = numberBetweenColons(frame);
        event.flag = frame.contains("FirstUse");
        break;
    case SwitchedOff:
        event.kind = Kind::SwitchedOff;
        break;
    case MarkingProgress:
        event.kind = Kind::MarkingProgress;
        break;
    case EmergencyStop:
        event.kind = Kind::EmergencyStop;
        break;
    case SetupBlock:
        event.kind = Kind::SetupBlock;
        break;
    case SetupReceived:
        event.kind = Kind::SetupReceived;
        break;
    case Battery:
        event.kind = Kind::Battery;
        parseBattery(payload, event);
        break;
    case SendMoreData:
        event.kind = Kind::SendMoreData;
        break;
    case DesignReceivedComplete:
        event.kind = Kind::DesignReceivedComplete;
        break;
    case MarkingComplete:
        event.kind = Kind::MarkingComplete;
        event.number = numberBetweenColons(frame);
        break;
    case LogData:
        clearDownload();
        downloadIsDesign = false;
        event.kind = Kind::LogData;
        event.number = qMax(0, readLength(payload, 0));
        break;
    case JogDone:
        event.kind = Kind::JogDone;
        break;
    default:
        event.kind = Kind::Unknown;
        break;
    }
    events << event;
}

int ReplyParser::numberBetweenColons(const QByteArray& frame)
{
    const int first = frame.indexOf(':');
    const int last = frame.lastIndexOf(':');
    if (first < 0 || last <= first)
        return 0;
    bool ok = false;
    const int value = QString::fromLatin1(frame.mid(first + 1, last - first - 1)).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString ReplyParser::firmwareVersion(const QByteArray& frame)
{
    const int at = frame.indexOf("Version");
    if (at < 0)
        return QString();
    QByteArray version = frame.mid(at + 7, 4);
    const int zero = version.indexOf('\0');
    if (zero >= 0)
        version.truncate(zero);
    return QString::fromUtf8(version);
}

void ReplyParser::parseBattery(const QByteArray& payload, Event& event)
{
    const QStringList fields = QString::fromLatin1(payload).trimmed().split(QLatin1Char(','));
    event.value = fields.value(0).toDouble();
    event.flag = fields.size() >= 4;
    if (event.flag)
        event.time =
            QTime(fields.at(1).trimmed().toInt(), fields.at(2).trimmed().toInt(), fields.at(3).trimmed().toInt());
}
