#include "serialpacer.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

qint64 nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A byte this much later than allowed is counted as a late one.
constexpr qint64 LateByteNs = 10000;

// A port that takes no byte for this long is given up.
constexpr qint64 StallLimitNs = 5000000000LL;
// Sleeping ends this early; the rest of a pause is waited out on the clock.
constexpr qint64 SpinNs = 150000;

// The turn on a processor the sender asks for: it needs a few microseconds
// each time it wakes.
constexpr quint64 ShortTurnNs = 100000;

// The layout sched_setattr(2) takes.
struct SchedulingAttributes
{
    quint32 size = sizeof(SchedulingAttributes);
    quint32 policy = 0;
    quint64 flags = 0;
    qint32 nice = 0;
    quint32 priority = 0;
    quint64 runtime = 0;
    quint64 deadline = 0;
    quint64 period = 0;
};
static_assert(sizeof(SchedulingAttributes) == 48, "the first layout the system takes");

// On a busy computer a thread woken from its sleep may wait for a processor
// and every late wake-up lengthens the transfer (never a pause: those are
// counted from each write). Where the system allows it, the sender runs
// ahead of ordinary threads. Elsewhere it stays an ordinary thread that
// asks for short turns: a system that honours them lets it in sooner when
// it wakes; one that does not keeps the thread as it was.
//
// Running ahead has a price on an idle computer: a byte written to a
// pseudo-terminal wakes the kernel's worker that hands it on, which then
// cannot share the sender's processor and is woken on another, and the
// write call took about 25 us instead of 16 us on a virtual machine (about
// 1% of the transfer). On a busy one the ordinary thread's wake-ups and
// writes ran later by more than that (the serial bench measures both with
// BRIVOLTE_BENCH_SERIAL_PLAIN=1), so real-time scheduling stays.
void raisePriority(bool realTimeAllowed)
{
    sched_param lowestRealTime {};
    lowestRealTime.sched_priority = sched_get_priority_min(SCHED_FIFO);
    if (realTimeAllowed && pthread_setschedparam(pthread_self(), SCHED_FIFO, &lowestRealTime) == 0)
        return;
    sched_param ordinary {};
    pthread_setschedparam(pthread_self(), SCHED_OTHER, &ordinary);
    setpriority(PRIO_PROCESS, 0, -10);
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    if (errno != 0)
        return;
    SchedulingAttributes shortTurns;
    shortTurns.policy = SCHED_OTHER;
    shortTurns.nice = nice;
    shortTurns.runtime = ShortTurnNs;
    syscall(SYS_sched_setattr, 0, &shortTurns, 0);
}

void keepShortest(std::atomic<qint64>& shortest, qint64 seen)
{
    qint64 kept = shortest.load();
    while (seen < kept && !shortest.compare_exchange_weak(kept, seen)) {
    }
}

}

qint64 SerialPacer::clockNs() { return nowNs(); }

SerialPacer::SerialPacer(QObject* parent)
    : QObject(parent)
{
}

SerialPacer::~SerialPacer()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void SerialPacer::setPacing(qint64 byteNs, qint64 pauseNs)
{
    byteTimeNs = qMax<qint64>(0, byteNs);
    quietNs = qMax<qint64>(0, pauseNs);
}

void SerialPacer::enqueue(int fd, const QByteArray& bytes, std::function<void()> done)
{
    const quint64 id = ++nextId;
    if (done)
        callbacks.insert(id, std::move(done));
    {
        std::lock_guard<std::mutex> lock(mutex);
        cancelled.store(false);
        queue.push_back(Batch { fd, bytes, id, byteTimeNs, quietNs, round, nowNs() });
        if (!worker.joinable())
            worker = std::thread([this] { run(); });
    }
    wake.notify_all();
}

bool SerialPacer::busy() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return writing || !queue.empty();
}

void SerialPacer::waitIdle()
{
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return !writing && queue.empty(); });
}

void SerialPacer::finish() { waitIdle(); }

void SerialPacer::cancel()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        cancelled.store(true);
        queue.clear();
    }
    callbacks.clear();
    waitIdle();
    // A failure the thread reported on the way out waits in the event queue:
    // it is dropped when it arrives.
    ++round;
}

void SerialPacer::waitUntil(qint64 deadlineNs) const
{
    // Most of a pause is slept; its end is waited out on the clock, so the
    // next byte leaves as soon as it may.
    const qint64 left = deadlineNs - nowNs();
    if (left > SpinNs + 50000) {
        const qint64 wakeAt = deadlineNs - SpinNs;
        timespec at { time_t(wakeAt / 1000000000LL), long(wakeAt % 1000000000LL) };
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
        }
    }
    while (nowNs() < deadlineNs) {
    }
}

bool SerialPacer::writeByte(int fd, char byte, QString* reason)
{
    const qint64 started = nowNs();
    while (!cancelled.load()) {
        const ssize_t count = ::write(fd, &byte, 1);
        if (count == 1)
            return true;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            *reason = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        // The port's buffer is full: wait until it takes a byte again.
        if (nowNs() - started > StallLimitNs) {
            *reason = QStringLiteral("the port took no byte for %1 s").arg(StallLimitNs / 1000000000LL);
            return false;
        }
        pollfd watched { fd, POLLOUT, 0 };
        ::poll(&watched, 1, 20);
    }
    return false;
}

void SerialPacer::run()
{
    // Wake-ups as close to the deadline as the system allows.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    bool realTime = realTimeAllowed.load();
    raisePriority(realTime);
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty())
            return;
        if (realTimeAllowed.load() != realTime) {
            realTime = !realTime;
            raisePriority(realTime);
        }
        Batch batch = std::move(queue.front());
        queue.pop_front();
        writing = true;
        lock.unlock();

        QString reason;
        bool written = true;
        bool firstOfBatch = true;
        for (const char byte : qAsConst(batch.bytes)) {
            if (cancelled.load()) {
                written = false;
                break;
            }
            const qint64 started = nowNs();
            if (!writeByte(batch.fd, byte, &reason)) {
                written = false;
                break;
            }
            const qint64 ended = nowNs();
            tally(started, ended, pacing.nextAllowed(), batch.queuedAt, firstOfBatch);
            firstOfBatch = false;
            // The next byte waits until this one can have left the line
            // (one byte time after its write returned) and the quiet pause
            // after it has passed; counted from this byte's own write, so a
            // stall is never caught up.
            pacing.setPacing(batch.byteNs, batch.quietNs);
            const LinePacing::Written seen = pacing.written(started, ended);
            if (seen.afterByte) {
                keepShortest(shortestSilence, seen.silence);
                keepShortest(shortestGap, seen.gap);
                keepShortest(shortestSpacing, seen.spacing);
            }
            waitUntil(seen.nextAllowed);
        }

        lock.lock();
        writing = false;
        if (!written && !reason.isEmpty())
            queue.clear();
        idle.notify_all();
        const quint64 id = batch.id;
        const quint64 batchRound = batch.round;
        if (written)
            QMetaObject::invokeMethod(
                this, [this, id] { batchDone(id); }, Qt::QueuedConnection);
        else if (!reason.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this, reason, batchRound] {
                    if (batchRound != round)
                        return;
                    callbacks.clear();
                    emit failed(reason);
                },
                Qt::QueuedConnection);
    }
}

void SerialPacer::tally(qint64 started, qint64 ended, qint64 allowed, qint64 queuedAt, bool firstOfBatch)
{
    writingTotal.fetch_add(ended - started);
    writeCount.fetch_add(1);
    lastReturn.store(ended);
    qint64 expected = allowed;
    if (firstOfBatch) {
        // The line waited for this batch from the end of the last pause;
        // the first batch after a reset has no last pause of its own.
        if (!tallyFresh.exchange(false) && allowed > 0 && queuedAt > allowed)
            waitingTotal.fetch_add(queuedAt - allowed);
        expected = qMax(allowed, queuedAt);
    }
    qint64 none = 0;
    firstWrite.compare_exchange_strong(none, started);
    const qint64 late = started - expected;
    if (expected <= 0 || late <= 0)
        return;
    lateTotal.fetch_add(late);
    if (late > LateByteNs)
        lateCount.fetch_add(1);
}

void SerialPacer::batchDone(quint64 id)
{
    const auto done = callbacks.take(id);
    if (done)
        done();
}
