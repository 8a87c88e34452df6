#ifndef WINDOWGAP_H
#define WINDOWGAP_H

// How long the window thread was kept from its event loop: a 10 ms timer on
// the thread itself, the longest time between two of its ticks. The time
// the thread only stood in the processor's queue (a busy computer, not a
// wait of ours) is taken off each gap, as the system counts it for the
// thread; the gap as the clock saw it is kept beside it. Sanitizers slow
// every event, so there the gap is only logged, never judged.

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

// Nanoseconds the calling thread has waited for a processor while ready to
// run (0 where the system does not count it).
inline qint64 queuedNs()
{
    const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[128] = {};
    const ssize_t count = ::read(file, text, sizeof text - 1);
    ::close(file);
    long long running = 0;
    long long queued = 0;
    if (count <= 0 || std::sscanf(text, "%lld %lld", &running, &queued) != 2)
        return 0;
    return queued;
}

class Ticker
{
public:
    Ticker()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        clock.start();
        last = 0;
        lastQueued = queuedNs();
        longest = 0;
        longestWall = 0;
        timer.start();
    }
    void stop()
    {
        if (!timer.isActive())
            return;
        tick();
        timer.stop();
    }
    // The longest the thread was held, its time in the processor's queue
    // taken off.
    qint64 longestGapMs() const { return longest / 1000000; }
    // The longest gap as the clock saw it.
    qint64 longestWallGapMs() const { return longestWall / 1000000; }

private:
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        const qint64 queued = queuedNs();
        longestWall = qMax(longestWall, now - last);
        longest = qMax(longest, now - last - (queued - lastQueued));
        last = now;
        lastQueued = queued;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 lastQueued = 0;
    qint64 longest = 0;
    qint64 longestWall = 0;
};

}

#endif
