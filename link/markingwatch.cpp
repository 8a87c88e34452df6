#include "markingwatch.h"

#include <QTimer>

MarkingWatch::MarkingWatch(QObject* parent)
    : QObject(parent)
    , timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this] { emit silent(bound()); });
}

int MarkingWatch::bound() const
{
    return int(qMax<qint64>(linkTimings.markingSilenceMs, qMin<qint64>(2 * longestRunMs, 24 * 3600 * 1000)));
}

void MarkingWatch::progressReported(bool firstOfRun)
{
    if (firstOfRun)
        runClock.start();
    timer->start(bound());
}

void MarkingWatch::runCompleted()
{
    if (timer->isActive() && runClock.isValid())
        longestRunMs = qMax(longestRunMs, runClock.elapsed());
    timer->stop();
}

void MarkingWatch::stop()
{
    timer->stop();
}

void MarkingWatch::forget()
{
    timer->stop();
    longestRunMs = 0;
}
