#ifndef FIXEDCLOCK_H
#define FIXEDCLOCK_H

#include <QDateTime>

#include "clocksource.h"

// Makes the model's clock read one fixed date and time while it lives.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime& at)
    {
        clocksource::setNowFunction([at] { return at; });
    }
    ~FixedClock() { clocksource::setNowFunction({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

#endif
