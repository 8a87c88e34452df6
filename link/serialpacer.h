#ifndef SERIALPACER_H
#define SERIALPACER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "linepacing.h"

// Writes bytes to an open serial port one at a time from its own thread:
// each byte is written alone, and the next one waits until the byte can
// have left the line (one byte time after its write returned) and the
// quiet pause after it have passed (see LinePacing). A stall never
// shortens a later pause. The caller's thread only queues bytes and
// gets told, from its own event loop, when a batch and the pause after its
// last byte are done.
class SerialPacer : public QObject
{
    Q_OBJECT
public:
    explicit SerialPacer(QObject* parent = nullptr);
    ~SerialPacer() override;

    // The time one byte takes on the line and the quiet time after it.
    void setPacing(qint64 byteNs, qint64 pauseNs);
    // Queues bytes for the port's descriptor; done runs in the caller's
    // thread once the last byte and its pause are through. Batches go out
    // in the order they were queued.
    void enqueue(int fd, const QByteArray& bytes, std::function<void()> done = {});
    bool busy() const;
    // Waits until everything queued is out (bounded by the pacing of what
    // is queued, or by a port that takes nothing for a second).
    void finish();
    // Drops what is still queued, stops after the byte being written and
    // waits for the thread: the descriptor may then be closed. Nothing
    // queued before is reported after, not even a write that had already
    // failed: that failure belonged to the port being closed, and must not
    // end the next one opened.
    void cancel();

    // The shortest silence the line can have had after a byte (from its
    // write's return plus one byte time to the next write's start), the
    // shortest time between the return of one byte's write and the start of
    // the next one's, and the shortest time from the start of one byte's
    // write to the next one's, in nanoseconds (-1: none yet; the silence
    // may be below zero where bytes followed too closely).
    qint64 shortestSilenceNs() const { return shortestSeen(shortestSilence); }
    qint64 shortestGapNs() const { return shortestSeen(shortestGap); }
    qint64 shortestSpacingNs() const { return shortestSeen(shortestSpacing); }
    void resetGaps()
    {
        shortestSilence.store(NoneSeen);
        shortestGap.store(NoneSeen);
        shortestSpacing.store(NoneSeen);
    }

    // Where the time of the writes since the last resetTally() went beyond
    // the pacing, in nanoseconds. Late: bytes that went out after the
    // moment their pause (or, for a batch's first byte, its queueing)
    // allowed, as when the sender's thread wakes late; lateBytes() counts
    // those more than 10 us late. Waiting: the line free with nothing
    // queued between the end of one byte's pause and the next batch, as
    // while the machine answers a piece. The first write after the reset
    // is the moment the first byte was handed to the port (0: none yet).
    qint64 lateNs() const { return lateTotal.load(); }
    qint64 lateBytes() const { return lateCount.load(); }
    qint64 waitingNs() const { return waitingTotal.load(); }
    qint64 firstWriteNs() const { return firstWrite.load(); }
    // The time spent inside the write calls themselves (from the call to
    // its return; the pacing counts from the return, so every nanosecond of
    // it lengthens the transfer), how many calls took bytes, and the
    // moment the last one returned (0: none yet).
    qint64 writingNs() const { return writingTotal.load(); }
    qint64 writes() const { return writeCount.load(); }
    qint64 lastReturnNs() const { return lastReturn.load(); }
    void resetTally()
    {
        lateTotal.store(0);
        lateCount.store(0);
        waitingTotal.store(0);
        writingTotal.store(0);
        writeCount.store(0);
        firstWrite.store(0);
        lastReturn.store(0);
        tallyFresh.store(true);
    }

    // Whether the sender may run ahead of ordinary threads where the
    // system allows it (the default); otherwise it stays an ordinary
    // thread that asks for short turns. Taken up at the next batch.
    void setRealTimeAllowed(bool allowed) { realTimeAllowed.store(allowed); }
    // The clock the times above are read on (the system's monotonic one).
    static qint64 clockNs();

signals:
    // A write failed; what was queued is dropped.
    void failed(QString reason);

private:
    struct Batch
    {
        int fd = -1;
        QByteArray bytes;
        quint64 id = 0;
        qint64 byteNs = 0;
        qint64 quietNs = 0;
        quint64 round = 0;
        qint64 queuedAt = 0;
    };

    void run();
    bool writeByte(int fd, char byte, QString* reason);
    void waitUntil(qint64 deadlineNs) const;
    void batchDone(quint64 id);
    void waitIdle();
    void tally(qint64 started, qint64 ended, qint64 allowed, qint64 queuedAt, bool firstOfBatch);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Batch> queue;
    QHash<quint64, std::function<void()>> callbacks; // the caller's thread only
    std::thread worker;
    bool writing = false;
    bool stopping = false;
    std::atomic<bool> cancelled { false };
    static constexpr qint64 NoneSeen = std::numeric_limits<qint64>::max();
    static qint64 shortestSeen(const std::atomic<qint64>& kept)
    {
        const qint64 seen = kept.load();
        return seen == NoneSeen ? -1 : seen;
    }
    std::atomic<qint64> shortestSilence { NoneSeen };
    std::atomic<qint64> shortestGap { NoneSeen };
    std::atomic<qint64> shortestSpacing { NoneSeen };
    std::atomic<qint64> lateTotal { 0 };
    std::atomic<qint64> lateCount { 0 };
    std::atomic<qint64> waitingTotal { 0 };
    std::atomic<qint64> writingTotal { 0 };
    std::atomic<qint64> writeCount { 0 };
    std::atomic<qint64> firstWrite { 0 };
    std::atomic<qint64> lastReturn { 0 };
    std::atomic<bool> realTimeAllowed { true };
    std::atomic<bool> tallyFresh { true };
    qint64 byteTimeNs = 0;
    qint64 quietNs = 800000;
    quint64 nextId = 0;
    quint64 round = 0; // the caller's thread only: one more at every cancel
    LinePacing pacing; // the worker's only
};

#endif
