#ifndef RETRYLOOP_H
#define RETRYLOOP_H

#include <QObject>
#include <QTimer>

#include <functional>

// Tries something the machine may refuse for a while (busy with a command
// or a reply): one try now, then one each interval on a timer, with the
// event loop running in between so that the reply ending the refusal is
// read. Stops at the first try that succeeds, or gives up after the last
// refused one. Nothing waits: the window's thread goes on meanwhile.
class RetryLoop : public QObject
{
    Q_OBJECT
public:
    RetryLoop(int intervalMs, int mostTries, QObject* parent = nullptr);

    // `attempt` returns true when it succeeded. Starting again replaces an
    // earlier run.
    void start(std::function<bool()> attempt);
    void stop();
    bool isActive() const { return timer.isActive(); }
    // Tries made by the run going on, or by the run that gave up last.
    int triesMade() const { return tries; }
    int mostTries() const { return most; }
    void setInterval(int milliseconds) { timer.setInterval(milliseconds); }
    void setTimerType(Qt::TimerType type) { timer.setTimerType(type); }

signals:
    void succeeded();
    void gaveUp();

private:
    void tryOnce();

    QTimer timer;
    std::function<bool()> attemptOnce;
    int most = 1;
    int tries = 0;
    // Counts stops and starts, so a try that stopped or restarted the
    // loop leaves the new run alone.
    quint64 run = 0;
};

#endif
