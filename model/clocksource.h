#ifndef CLOCKSOURCE_H
#define CLOCKSOURCE_H

#include <QDateTime>

#include <functional>

// Where the model reads the current date and time from. The program uses
// the computer's clock; tests install a fixed time so that day-of-year and
// time-of-day defaults are reproducible.
class clocksource
{
public:
    using NowFunction = std::function<QDateTime()>;

    // The current local date and time from the installed function, or from
    // the computer's clock when none is installed.
    static QDateTime now();
    // An empty function restores the computer's clock.
    static void setNowFunction(NowFunction function);
};

#endif
