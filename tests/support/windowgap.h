#ifndef WINDOWGAP_H
#define WINDOWGAP_H

// How long the window thread was kept from its event loop: a 10 ms timer on
// the thread itself, the longest time between two of its ticks. Taken off
// each gap is what is not a wait of ours: the time the thread only stood in
// the processor's queue (as the system counts it for the thread), and the
// time it slept in its event loop's own wait for the next event (from the
// loop's "about to block" to the first event it hands out), however late a
// busy computer, or the host of a virtual one, woke it from there. What is
// left is the time spent handling events, blocking calls included.
// The gap as the clock saw it is kept beside it. Sanitizers slow every
// event, so there the gap is only logged, never judged.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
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
        if (held > longest) {
            longest = held;
            longestRunning = times.running - lastTimes.running;
        }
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
};

}

#endif
