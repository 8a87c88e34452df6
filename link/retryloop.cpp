#include "retryloop.h"

RetryLoop::RetryLoop(int intervalMs, int mostTries, QObject* parent)
    : QObject(parent)
    , most(qMax(1, mostTries))
{
    timer.setSingleShot(true);
    timer.setInterval(intervalMs);
    connect(&timer, &QTimer::timeout, this, &RetryLoop::tryOnce);
}

void RetryLoop::start(std::function<bool()> attempt)
{
    stop();
    attemptOnce = std::move(attempt);
    tryOnce();
}

void RetryLoop::stop()
{
    ++run;
    timer.stop();
    tries = 0;
    attemptOnce = nullptr;
}

void RetryLoop::tryOnce()
{
    if (!attemptOnce)
        return;
    ++tries;
    // The attempt may stop or restart this loop (a reply it reads can end
    // the link): only the run it belongs to goes on.
    const std::function<bool()> attempt = attemptOnce;
    const quint64 thisRun = run;
    const bool done = attempt();
    if (run != thisRun)
        return;
    if (done) {
        attemptOnce = nullptr;
        tries = 0;
        emit succeeded();
        return;
    }
    if (tries >= most) {
        attemptOnce = nullptr;
        emit gaveUp();
        return;
    }
    timer.start();
}
