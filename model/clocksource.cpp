/*
 * Supplies the time through one shared, replaceable function.
 */
#include "clocksource.h"

namespace {

clocksource::NowFunction& installedNow()
{
    // Built on first call, so static initialisers elsewhere can use it.
    static clocksource::NowFunction function;
    return function;
}

}

QDateTime clocksource::now()
{
    const NowFunction& function = installedNow();
    return function ? function() : QDateTime::currentDateTime();
}

void clocksource::setNowFunction(NowFunction function) { installedNow() = std::move(function); }
