#ifndef WINDOWGAP_H
#define WINDOWGAP_H

// What the window thread did while the machine made it wait: a 10 ms timer
// on the thread itself finds each stretch the thread spent away from its
// event loop. Taken off each stretch is what is not the program's doing:
// the time the thread only stood in the processor's queue (as the system
// counts it for the thread), and the time it slept in its event loop's own
// wait for the next event (from the loop's "about to block" to the first
// event it hands out), however late a busy computer, or the host of a
// virtual one, woke it from there. What is left is split into the thread's
// own work on a processor and the time it was blocked outside its loop.
//
// A test judges those two, never the wall clock: a link that spun through
// a wait of the machine shows that wait as work, one that blocked on it
// shows it as blocked time, and either is as long as the wait itself. A
// busy computer stalls a thread on page-ins and a full disk for a tenth of
// a second now and then, far less than the waits judged here. The longest
// stretch as the clock saw it is only logged; timings belong in bench/.
// Sanitizers slow every event, so there nothing is judged.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace windowgap {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool meaningful = false;
#else
constexpr bool meaningful = true;
#endif

// What a test times is the machine's waits. The window also saves the
// design and its settings as the machine answers, and on a busy disk each
// flush of those files can hold it for tens of milliseconds: the test's
// temporary files live in memory where the system has a place for that.
// Call before any temporary folder is made.
inline void keepFilesInMemory()
{
    if (::access("/dev/shm", W_OK | X_OK) == 0)
        qputenv("TMPDIR", "/dev/shm");
}

// The calling thread's time on a processor and its time waiting for one
// while ready to run, in nanoseconds (0 where the system does not count it).
struct ThreadTimes
{
    qint64 running = 0;
    qint64 queued = 0;
};

inline ThreadTimes threadTimes()
{
    ThreadTimes times;
    const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return times;
    char text[128] = {};
    const ssize_t count = ::read(file, text, sizeof text - 1);
    ::close(file);
    long long running = 0;
    long long queued = 0;
    if (count <= 0 || std::sscanf(text, "%lld %lld", &running, &queued) != 2)
        return times;
    times.running = running;
    times.queued = queued;
    return times;
}

class Ticker : private QObject
{
public:
    Ticker()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
            QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &timer, [this] { sleeping(); });
            QObject::connect(loop, &QAbstractEventDispatcher::awake, &timer, [this] { woken(); });
        }
    }
    ~Ticker() override { stop(); }
    void start()
    {
        clock.start();
        last = 0;
        lastTimes = threadTimes();
        asleep = 0;
        lastAsleep = 0;
        asleepAt = -1;
        longest = 0;
        longestWall = 0;
        longestRunning = 0;
        longestWork = 0;
        longestBlocked = 0;
        // The first event handed out after the loop's wait ends that wait.
        QCoreApplication::instance()->installEventFilter(this);
        timer.start();
    }
    void stop()
    {
        if (!timer.isActive())
            return;
        tick();
        timer.stop();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // The longest the thread was held handling events.
    qint64 longestGapMs() const { return longest / 1000000; }
    // The longest gap as the clock saw it.
    qint64 longestWallGapMs() const { return longestWall / 1000000; }
    // Of the longest gap, the time the thread spent working on a processor
    // (the rest it was blocked).
    qint64 longestGapRunningMs() const { return longestRunning / 1000000; }
    // The longest stretch of the thread's own work away from its loop.
    qint64 longestWorkMs() const { return longestWork / 1000000; }
    // The longest time the thread was blocked away from its loop.
    qint64 longestBlockedMs() const { return longestBlocked / 1000000; }

private:
    bool eventFilter(QObject*, QEvent*) override
    {
        woken();
        return false;
    }
    void sleeping()
    {
        if (!timer.isActive() || asleepAt >= 0)
            return;
        asleepAt = clock.nsecsElapsed();
        asleepQueued = threadTimes().queued;
    }
    // The time asleep in the loop's wait; what of it the system counts as
    // waiting for a processor is taken off the gap as queue time already.
    void woken()
    {
        if (asleepAt < 0)
            return;
        const qint64 slept = clock.nsecsElapsed() - asleepAt;
        const qint64 queued = threadTimes().queued - asleepQueued;
        asleep += qMax<qint64>(0, slept - queued);
        asleepAt = -1;
    }
    void tick()
    {
        woken();
        const qint64 now = clock.nsecsElapsed();
        const ThreadTimes times = threadTimes();
        const qint64 wall = now - last;
        longestWall = qMax(longestWall, wall);
        const qint64 held = wall - (times.queued - lastTimes.queued) - (asleep - lastAsleep);
        const qint64 running = times.running - lastTimes.running;
        if (held > longest) {
            longest = held;
            longestRunning = running;
        }
        longestWork = qMax(longestWork, running);
        longestBlocked = qMax(longestBlocked, held - running);
        last = now;
        lastTimes = times;
        lastAsleep = asleep;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    ThreadTimes lastTimes;
    // Time asleep in the loop's wait, not counted as queue time.
    qint64 asleep = 0;
    qint64 lastAsleep = 0;
    qint64 asleepAt = -1;
    qint64 asleepQueued = 0;
    qint64 longest = 0;
    qint64 longestWall = 0;
    qint64 longestRunning = 0;
    qint64 longestWork = 0;
    qint64 longestBlocked = 0;
};

// Whether the thread went on with its events through a wait of the machine
// of waitMs: empty when it did, else what it did instead. Logs the figures.
inline QString satOut(const Ticker& ticker, const char* what, qint64 waitMs)
{
    qInfo("%s: the thread worked up to %lld ms and was blocked up to %lld ms away from its loop "
          "(%lld ms at once by the clock, waiting for a processor included)",
          what, ticker.longestWorkMs(), ticker.longestBlockedMs(), ticker.longestWallGapMs());
    if (!meaningful)
        return QString();
    if (ticker.longestWorkMs() < waitMs && ticker.longestBlockedMs() < waitMs)
        return QString();
    return QStringLiteral("%1: the thread worked %2 ms or was blocked %3 ms away from its loop, as long as the "
                          "machine's wait of %4 ms")
        .arg(QLatin1String(what))
        .arg(ticker.longestWorkMs())
        .arg(ticker.longestBlockedMs())
        .arg(waitMs);
}

}

#endif
