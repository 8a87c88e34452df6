/*
 * Runs two one-shot timers side by side during a marking run, a long one for giving up and a short
 * one for a first notice. Each progress report restarts the long one with a bound that grows with
 * the longest completed run.
 */
#include "markingwatch.h"

#include <QTimer>

#include <chrono>

namespace {
qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    // A steady clock does not jump when the system time is set, so a run's length stays true.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}

MarkingWatch::MarkingWatch(QObject* parent)
    : QObject(parent)
    , timer(new QTimer(this))
    , quietTimer(new QTimer(this))
    , clock(steadyMilliseconds)
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this] {
        quietTimer->stop();
        emit silent(bound());
    });
    quietTimer->setSingleShot(true);
    connect(quietTimer, &QTimer::timeout, this, [this] {
        // Told once a while: the bound may be far off yet.
        if (timer->isActive())
            emit quiet(linkTimings.markingQuietMs);
    });
}

void MarkingWatch::setClock(std::function<qint64()> milliseconds)
{
    clock = milliseconds ? std::move(milliseconds) : steadyMilliseconds;
}

int MarkingWatch::bound() const
{
    // With a longest run of 20 minutes the bound is 40 minutes, unless the working bound is
    // longer. The doubled run is capped at a day, which also keeps it within int.
    return int(qMax<qint64>(linkTimings.markingSilenceMs, qMin<qint64>(2 * longestRunMs, 24 * 3600 * 1000)));
}

void MarkingWatch::progressReported(bool firstOfRun)
{
    if (firstOfRun)
        runStartMs = clock();
    timer->start(bound());
    if (linkTimings.markingQuietMs < bound())
        quietTimer->start(linkTimings.markingQuietMs);
}

void MarkingWatch::runCompleted()
{
    // A completion after the bound passed or after stop() finds the timer idle and does not
    // lengthen later bounds.
    if (timer->isActive() && runStartMs >= 0)
        longestRunMs = qMax(longestRunMs, clock() - runStartMs);
    timer->stop();
    quietTimer->stop();
}

void MarkingWatch::keepWaiting()
{
    // No second notice is armed when silent() would come first or at the same time.
    if (timer->isActive() && linkTimings.markingQuietMs < timer->remainingTime())
        quietTimer->start(linkTimings.markingQuietMs);
}

void MarkingWatch::stop()
{
    timer->stop();
    quietTimer->stop();
}

void MarkingWatch::forget()
{
    timer->stop();
    quietTimer->stop();
    longestRunMs = 0;
}
