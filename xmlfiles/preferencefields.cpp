/*
 * Builds the four tables that tie an element name to a form and to a pointer to a data member of a
 * preference class. Small helper templates make the rows, and their parameter types tie the form
 * to the type of the field. An accessor builds its table on the first call and hands out the same
 * constant table afterwards. The rows hold no values: a member pointer says which field is meant,
 * and whoever walks the table supplies the object to read it from or write it to.
 */
#include "preferencefields.h"

#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"

namespace preferencefields {

namespace {

// T is deduced from the member pointer, so a row names just its element and its field. The
// parameter type admits QString members alone, so a row for a field of another type does not
// compile. The tag is kept as a bare pointer and must outlive the table, which string literals do.
template <class T>
Field<T> text(const char* tag, QString T::*member)
{
    // The type of member selects the variant's alternative, so form and alternative agree in a row
    // made here. listCount keeps its default of 0.
    return { tag, Form::Text, member };
}
template <class T>
Field<T> integer(const char* tag, int T::*member)
{
    return { tag, Form::Integer, member };
}
template <class T>
Field<T> flag(const char* tag, bool T::*member)
{
    return { tag, Form::Flag, member };
}
// Takes the same member type as real2, so the compiler cannot tell a wrong choice between them. A
// value such as 0.0125 fits four decimals but not two: changing a row's helper changes the
// precision kept in the file.
template <class T>
Field<T> real4(const char* tag, double T::*member)
{
    return { tag, Form::Real4, member };
}
template <class T>
Field<T> real2(const char* tag, double T::*member)
{
    return { tag, Form::Real2, member };
}
// Holds an int T::* just as an Integer row does, so a walker must go by the form and not by the
// variant's alternative. 250 stands in the file as "250.00", which QString::toInt rejects and
// turns into 0; it has to be read as a real and then truncated, so 2.75 gives 2 and -2.75 gives
// -2.
template <class T>
Field<T> intAsReal2(const char* tag, int T::*member)
{
    return { tag, Form::IntAsReal2, member };
}
template <class T>
Field<T> time(const char* tag, QTime T::*member)
{
    return { tag, Form::Time, member };
}
// Keeping the low 16 bits means that 65537 reads as 1, not as an error.
template <class T>
Field<T> port(const char* tag, quint16 T::*member)
{
    return { tag, Form::Port, member };
}
// One row stands for count elements, so the number of rows is not the number of elements in the
// file. The count comes from the row and not from the current length of the list.
template <class T>
Field<T> list(const char* prefix, QStringList T::*member, int count)
{
    return { prefix, Form::TextList, member, count };
}

}

// The one table with Real2, IntAsReal2 and Time rows. The lists at its end are named by prefixes
// that differ from their members: "Month" carries monthcodes and "Date" carries datecodes, so look
// for the member when tracing a value.
const QVector<Field<standardblock>>& blockFields()
{
    using B = standardblock;
    // Filled on the first call; C++ runs the initialiser of a local static once even when several
    // threads arrive together. XML names are case-sensitive, so the mixed spelling of tags such as
    // "StartDayTime" and "shift1time" is part of the file format and must stay as it is.
    static const QVector<Field<B>> fields = {
        text("markingtext", &B::markingtext),
        flag("markblock", &B::markblock),
        flag("aspect", &B::aspect),
        real2("angle", &B::angle),
        integer("fonttype", &B::fonttype),
        text("fontfile", &B::fontfile),
        real4("fontheight", &B::fontheight),
        real4("spacing", &B::spacing),
        intAsReal2("timerdelay", &B::timerdelay),
        integer("hatchpat", &B::hatchpat),
        real4("hatchdist", &B::hatchdist),
        flag("hatchboundry", &B::hatchboundry),
        flag("constwidth", &B::constwidth),
        real4("length", &B::length),
        real4("curvepercent", &B::curvepercent),
        flag("showbase", &B::showbase),
        flag("autoadjustspacing", &B::autoadjustspacing),
        real4("widthscale", &B::widthscale),
        integer("startyear", &B::startyear),
        text("shift1code", &B::shift1code),
        text("shift2code", &B::shift2code),
        text("shift3code", &B::shift3code),
        time("shift1time", &B::shift1time),
        time("StartDayTime", &B::StartDayTime),
        text("shift1hour", &B::shift1hour),
        text("shift2hour", &B::shift2hour),
        text("shift3hour", &B::shift3hour),
        integer("currentvalue", &B::currentvalue),
        integer("startvalue", &B::startvalue),
        integer("endvalue", &B::endvalue),
        integer("increment", &B::increment),
        integer("batch", &B::batch),
        integer("currentbatch", &B::currentbatch),
        flag("resetstop", &B::resetstop),
        integer("digits", &B::digits),
        text("dateformat", &B::dateformat),
        flag("Circular", &B::Circular),
        real4("CircleDiameter", &B::CircleDiameter),
        integer("SidesofPolygon", &B::SidesofPolygon),
        integer("EMForceCode", &B::EMForceCode),
        flag("UniversalCounter", &B::UniversalCounter),
        text("BarPrefix", &B::BarPrefix),
        text("BarSuffix", &B::BarSuffix),
        integer("StartChar", &B::StartChar),
        integer("CharLength", &B::CharLength),
        integer("SelectCondition", &B::SelectCondition),
        integer("MatchStart", &B::MatchStart),
        integer("MatchLen", &B::MatchLen),
        text("MatchString", &B::MatchString),
        flag("Populated", &B::Populated),
        flag("AutoSend", &B::AutoSend),
        flag("ScanBydflt", &B::ScanBydflt),
        text("Scanned_text", &B::Scanned_text),
        text("AutoWifi", &B::AutoWifi),
        flag("ScanDirect", &B::ScanDirect),
        text("AutoPassword", &B::AutoPassword),
        flag("DotMarking", &B::DotMarking),
        list("Month", &B::monthcodes, B::MonthCodeCount),
        list("Date", &B::datecodes, B::DateCodeCount),
        list("Day", &B::daycodes, B::DayCodeCount),
        list("Week", &B::weekcodes, B::WeekCodeCount),
        list("Year", &B::yearcodes, B::YearCodeCount),
    };
    return fields;
}

// resetorigin is an Integer row among yes/no settings because its member is an int; flag would not
// compile for it.
const QVector<Field<standarddesign>>& designFields()
{
    using D = standarddesign;
    static const QVector<Field<D>> fields = {
        integer("ondelay", &D::ondelay),
        integer("offdelay", &D::offdelay),
        integer("markspeed", &D::markspeed),
        integer("movespeed", &D::movespeed),
        integer("stylustype", &D::stylustype),
        integer("dotrepeat", &D::dotrepeat),
        real4("dotdistance", &D::dotdistance),
        integer("markrepeat", &D::markrepeat),
        real4("originx", &D::originx),
        real4("originy", &D::originy),
        real4("originz", &D::originz),
        real4("originr", &D::originr),
        real4("jobdiameter", &D::jobdiameter),
        integer("resetorigin", &D::resetorigin),
        flag("designprotect", &D::designprotect),
        text("designpassword", &D::designpassword),
        flag("opendesignprotect", &D::opendesignprotect),
        text("opendesignpassword", &D::opendesignpassword),
    };
    return fields;
}

// port is an int member here and so an Integer row, without the 16-bit cut of the Port form. The
// serial settings come in two sets told apart by the suffix 232 or 485: baud, parity, stop, data
// and flow are kept as text, role and Mode as numbers.
const QVector<Field<standardmach>>& machineFields()
{
    using M = standardmach;
    static const QVector<Field<M>> fields = {
        text("defaultmachine", &M::defaultmachine),
        integer("logperiod", &M::logperiod),
        flag("generatelog", &M::generatelog),
        real4("pulleydia", &M::pulleydia),
        real4("distperrev", &M::distperrev),
        real4("maxsize", &M::maxsize),
        flag("revmarkorder", &M::revmarkorder),
        flag("savebeforemarking", &M::savebeforemarking),
        real4("steps", &M::steps),
        real4("redratio", &M::redratio),
        real4("maxback", &M::maxback),
        flag("direction", &M::direction),
        flag("ipstart", &M::ipstart),
        integer("port", &M::port),
        text("defaultipstart", &M::defaultipstart),
        text("ipaddress", &M::ipaddress),
        text("mask", &M::mask),
        text("gateway", &M::gateway),
        flag("serialpresent", &M::serialpresent),
        text("baud232", &M::baud232),
        text("parity232", &M::parity232),
        text("stop232", &M::stop232),
        text("data232", &M::data232),
        text("flow232", &M::flow232),
        text("baud485", &M::baud485),
        text("parity485", &M::parity485),
        text("stop485", &M::stop485),
        text("data485", &M::data485),
        text("flow485", &M::flow485),
        integer("role232", &M::role232),
        integer("role485", &M::role485),
        integer("Mode232", &M::Mode232),
        integer("Mode485", &M::Mode485),
        flag("inputpresent", &M::inputpresent),
    };
    return fields;
}

// Two rows carry a field of another name: "Uincrement" holds otherport and "Ubatch" holds
// mainport, both in the Port form. The tag is what ties a row to a stored file, so renaming it
// after the member would leave the value in existing files unfound.
const QVector<Field<softwaredefaults>>& softwareFields()
{
    using S = softwaredefaults;
    // InputNum is a list in the middle of the table, so its InputNumCount elements stand between
    // KioskValue and adminpassword in the file.
    static const QVector<Field<S>> fields = {
        flag("Unit", &S::Unit),
        flag("confirmapp", &S::confirmapp),
        flag("confirmsave", &S::confirmsave),
        integer("history", &S::history),
        integer("splineseg", &S::splineseg),
        integer("softwarelanguage", &S::softwarelanguage),
        flag("openprotect", &S::openprotect),
        flag("AdvancedProtection", &S::AdvancedProtection),
        flag("fullscreenstart", &S::fullscreenstart),
        flag("loadscreen", &S::loadscreen),
        text("openpassword", &S::openpassword),
        flag("textstretch", &S::textstretch),
        real4("xyzloc", &S::xyzloc),
        integer("Ucurrentvalue", &S::Ucurrentvalue),
        integer("Ustartvalue", &S::Ustartvalue),
        integer("Uendvalue", &S::Uendvalue),
        port("Uincrement", &S::otherport),
        port("Ubatch", &S::mainport),
        integer("Ucurrentbatch", &S::Ucurrentbatch),
        flag("Uresetstop", &S::Uresetstop),
        integer("TotalMarkingCount", &S::TotalMarkingCount),
        flag("ListofBlocks", &S::ListofBlocks),
        flag("MachineProp", &S::MachineProp),
        flag("designprop", &S::designprop),
        flag("DockProp", &S::DockProp),
        flag("CommProp", &S::CommProp),
        flag("Statusbar", &S::Statusbar),
        flag("maintoolbar", &S::maintoolbar),
        flag("isqrcodeenabled", &S::isqrcodeenabled),
        flag("isdmxenabled", &S::isdmxenabled),
        flag("aligntoolbar", &S::aligntoolbar),
        flag("startofday", &S::startofday),
        flag("CurvesControl", &S::CurvesControl),
        flag("KioskValue", &S::KioskValue),
        list("InputNum", &S::InputNum, S::InputNumCount),
        text("adminpassword", &S::adminpassword),
        text("userpassword", &S::userpassword),
        text("CurrentDesign", &S::CurrentDesign),
        integer("markingscreen", &S::markingscreen),
        integer("DaysDifference", &S::DaysDifference),
        integer("SecDifference", &S::SecDifference),
        flag("ShowDrawButtons", &S::ShowDrawButtons),
        text("csvdelimiter", &S::csvdelimiter),
        text("lastlayoutselected", &S::lastlayoutselected),
        integer("ShowRapidScreen", &S::ShowRapidScreen),
    };
    return fields;
}

}
