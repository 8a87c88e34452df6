#ifndef MARKINGWATCH_H
#define MARKINGWATCH_H

#include <QObject>

#include <functional>

#include "linktimings.h"

class QTimer;

// Watches a marking run for the machine's silence. Every progress report
// gives the machine the whole bound again: the working bound, or twice the
// longest run seen on this link when that is longer. When the bound passes
// without a word, silent() tells it; quiet() tells much sooner that the
// machine has said nothing for a short while, so the user may stop waiting.
class MarkingWatch : public QObject
{
    Q_OBJECT
public:
    explicit MarkingWatch(QObject* parent = nullptr);

    void setTimings(const LinkTimings& timings) { linkTimings = timings; }
    // For tests: the steady clock, in milliseconds, that times a run.
    void setClock(std::function<qint64()> milliseconds);
    int bound() const;
    // A progress report; the first of a run starts the run's clock.
    void progressReported(bool firstOfRun);
    // The machine reported the run complete: its length counts for the bound.
    void runCompleted();
    // The user waits on after quiet(): told again after as long a silence.
    void keepWaiting();
    // The run stopped without completing (an emergency stop).
    void stop();
    // A new or lost link: no run, and no run seen.
    void forget();

signals:
    void silent(int boundMs);
    void quiet(int quietMs);

private:
    LinkTimings linkTimings;
    QTimer* timer = nullptr;
    QTimer* quietTimer = nullptr;
    std::function<qint64()> clock;
    qint64 runStartMs = -1; // the run's first progress report
    qint64 longestRunMs = 0;
};

#endif
