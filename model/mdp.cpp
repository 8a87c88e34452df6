#include "mdp.h"

#include "designobj.h"

static_assert(std::tuple_size<decltype(mdp::monthcodes)>::value == designobj::MonthCodeCount, "month codes");
static_assert(std::tuple_size<decltype(mdp::datecodes)>::value == designobj::DateCodeCount, "date codes");
static_assert(std::tuple_size<decltype(mdp::daycodes)>::value == designobj::DayCodeCount, "day codes");
static_assert(std::tuple_size<decltype(mdp::weekcodes)>::value == designobj::WeekCodeCount, "week codes");
static_assert(std::tuple_size<decltype(mdp::yearcodes)>::value == designobj::YearCodeCount, "year codes");

mdp mdpFromDesign(designobj* design)
{
    mdp values;
    if (!design)
        return values;
    values.monthcodes = design->monthcodes;
    values.datecodes = design->datecodes;
    values.daycodes = design->daycodes;
    values.weekcodes = design->weekcodes;
    values.yearcodes = design->yearcodes;
    values.startyear = design->startyear;
    values.shift1code = design->shift1code;
    values.shift1time = design->shift1time;
    values.startdaytime = design->startdaytime;
    values.shift1hour = design->shift1hour;
    values.shift2code = design->shift2code;
    values.shift2hour = design->shift2hour;
    values.shift3code = design->shift3code;
    values.shift3hour = design->shift3hour;
    values.islogfilegenerated = design->isLogFileGenerated();
    values.csvenabled = design->CSVFileMarking();
    values.csvfile = design->CSVFileName();
    return values;
}

void mdpToDesign(const mdp& values, designobj* design)
{
    if (!design)
        return;
    design->startyear = values.startyear;
    design->monthcodes = values.monthcodes;
    design->datecodes = values.datecodes;
    design->daycodes = values.daycodes;
    design->weekcodes = values.weekcodes;
    design->yearcodes = values.yearcodes;
    design->shift1code = values.shift1code;
    design->shift1time = values.shift1time;
    design->shift1hour = values.shift1hour;
    design->shift2code = values.shift2code;
    design->shift2hour = values.shift2hour;
    design->shift3code = values.shift3code;
    design->shift3hour = values.shift3hour;
    design->startdaytime = values.startdaytime;
    design->SetLogFileGenerated(values.islogfilegenerated);
    design->SetCSVFileMarking(values.csvenabled);
    design->SetCSVFileName(values.csvfile);
}
