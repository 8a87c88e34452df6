/*
 * Supplies block preferences, with code tables filled by counting up from a first number.
 */
#include "standardblock.h"

#include "globals.h"

standardblock::standardblock(QObject* parent)
    : QObject(parent)
    , monthcodes(numberedCodes(MonthCodeCount, 1))
    , datecodes(numberedCodes(DateCodeCount, 1))
    , daycodes(numberedCodes(DayCodeCount, 1))
    , weekcodes(numberedCodes(WeekCodeCount, 1))
    , yearcodes(numberedCodes(YearCodeCount, 17))
{
}

standardblock::~standardblock() = default;

const standardblock& standardblock::current()
{
    // Built on the first call and kept until exit. The global pointer is tested on each call, so a
    // reference kept from earlier may not be the one in force.
    static const standardblock builtIn;
    return gBlockPref ? *gBlockPref : builtIn;
}

// With count 10 and first 17 the list runs from "17" to "26"; numbers get no leading zeros.
QStringList standardblock::numberedCodes(int count, int first)
{
    QStringList codes;
    codes.reserve(count);
    for (int i = 0; i < count; ++i)
        codes << QString::number(first + i);
    return codes;
}
