#include "mdp.h"

#include "designobj.h"

static_assert(std::tuple_size<decltype(mdp::monthcodes)>::value == designobj::MonthCodeCount, "month codes");
static_assert(std::tuple_size<decltype(mdp::datecodes)>::value == designobj::DateCodeCount, "date codes");
static_assert(std::tuple_size<decltype(mdp::daycodes)>::value == designobj::DayCodeCount, "day codes");
static_assert(std::tuple_size<decltype(mdp::weekcodes)>::value == designobj::WeekCodeCount, "week codes");
static_assert(std::tuple_size<decltype(mdp::yearcodes)>::value == designobj::YearCodeCount, "year codes");

// The design's fields the record carries, in the order they are written
// back: start year first, the CSV file name last. The first are the
// design's own members, the last are read and written through its methods.
#define MDP_MEMBERS(X) \
    X(startyear)       \
    X(monthcodes)      \
    X(datecodes)       \
    X(daycodes)        \
    X(weekcodes)       \
    X(yearcodes)       \
    X(shift1code)      \
    X(shift1time)      \
    X(shift1hour)      \
    X(shift2code)      \
    X(shift2hour)      \
    X(shift3code)      \
    X(shift3hour)      \
    X(startdaytime)
#define MDP_ACCESSED(X)                                            \
    X(islogfilegenerated, isLogFileGenerated, SetLogFileGenerated) \
    X(csvenabled, CSVFileMarking, SetCSVFileMarking)               \
    X(csvfile, CSVFileName, SetCSVFileName)

mdp mdpFromDesign(designobj* design)
{
    mdp values;
    if (!design)
        return values;
#define MDP_READ_MEMBER(field) values.field = design->field;
#define MDP_READ(field, get, set) values.field = design->get();
    MDP_MEMBERS(MDP_READ_MEMBER)
    MDP_ACCESSED(MDP_READ)
#undef MDP_READ_MEMBER
#undef MDP_READ
    return values;
}

void mdpToDesign(const mdp& values, designobj* design)
{
    if (!design)
        return;
#define MDP_WRITE_MEMBER(field) design->field = values.field;
#define MDP_WRITE(field, get, set) design->set(values.field);
    MDP_MEMBERS(MDP_WRITE_MEMBER)
    MDP_ACCESSED(MDP_WRITE)
#undef MDP_WRITE_MEMBER
#undef MDP_WRITE
}
