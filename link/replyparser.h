#ifndef REPLYPARSER_H
#define REPLYPARSER_H

#include <QByteArray>
#include <QString>
#include <QTime>
#include <QVector>

// Cuts the machine's replies ("|||||" keyword payload "+++++") out of the
// bytes as they arrive, in chunks of any size, and turns each frame into an
// event. It also assembles design downloads ("DESIGNDATA" then
// "DESIGNMORE" pieces) from the 2-byte total at the start of the stream.
//
// It never calls out: the port object feeds it and acts on the events, and
// the fuzz target feeds it arbitrary chunks. Frames carry no length and no
// escaping, so a frame's keyword is the text right after its head, binary
// payloads of known size (setup record, design and log data) are cut where
// their size says, and everything else at the first tail. Bytes that belong
// to no frame are dropped; the unframed buffer is capped.
class ReplyParser
{
public:
    enum class Kind {
        DesignDownloadStarted, // number: announced total
        DownloadProgress,      // number: bytes so far
        DesignNeedMore,        // number: bytes collected; ask with 0x8C
        DesignComplete,        // payload: the whole stream, exactly its total
        DownloadFailed,        // text: reason
        RepeatDesign,
        DesignName, // payload
        Counter,    // payload
        FaultYAxis,
        FaultXAxis,
        Firmware, // text: version; number: marking count; flag: first use
        SwitchedOff,
        MarkingProgress,
        EmergencyStop,
        SetupBlock, // payload: the record as received
        SetupReceived,
        Battery, // value; flag: clock present; time
        SendMoreData,
        DesignReceivedComplete,
        MarkingComplete, // number: marking count
        LogData,         // payload (starting with its 2-byte length); number: that length
        JogDone,
        Unknown, // a frame with no keyword this program knows
        Ignored, // a frame that makes no sense now; text: reason
    };

    struct Event
    {
        Kind kind = Kind::Unknown;
        QByteArray payload;
        int number = 0;
        double value = 0.0;
        bool flag = false;
        QString text;
        QTime time;
        // True for events that stand for a whole frame (not progress).
        bool isFrame() const { return kind != Kind::DesignDownloadStarted && kind != Kind::DownloadProgress; }
    };

    // The unframed bytes kept at most; longer input without a frame in it is
    // dropped from the front. Room for the largest design in one frame.
    static constexpr int MaxBuffered = 2 * 65536 + 64;
    // A design stream is never shorter than its length, header and count.
    static constexpr int DesignHeaderSize = 177;
    static constexpr int SetupRecordSize = 111;

    // Adds bytes and appends the events of every frame completed by them.
    void feed(const char* data, int size, QVector<Event>& events);
    QVector<Event> feed(const QByteArray& bytes);

    // Forgets unframed bytes and any download (a new or lost link).
    void reset();
    // Forgets a download in progress (a new design or name request).
    void clearDownload();

    bool downloading() const { return downloadRunning; }
    bool designDownload() const { return downloadIsDesign; }
    int buffered() const { return buffer.size(); }

private:
    enum class Cut { Wait, Consumed };

    Cut cutOne(QVector<Event>& events);
    int keywordAt(int position) const;
    int findHead(int from) const;
    int boundedEnd(int payloadStart, int exactA, int exactB, int maximum, int minimum) const;
    bool followedByFrameStart(int position) const;
    void dispatch(int keyword, const QByteArray& frame, const QByteArray& payload, QVector<Event>& events);
    void finishOrContinue(QVector<Event>& events);
    void announceDesign(int announced, QVector<Event>& events);
    int innerFrameStart(int from, int to) const;
    void enforceCap();

    static int numberBetweenColons(const QByteArray& frame);
    static void parseBattery(const QByteArray& payload, Event& event);
    static QString firmwareVersion(const QByteArray& frame);

    QByteArray buffer;
    QByteArray collected;
    bool downloadRunning = false;
    bool downloadIsDesign = false;
    int total = 0;
    int pieceSize = 0; // payload of the first design frame
};

#endif
