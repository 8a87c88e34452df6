/*
 * Holds the tables that tie element names in a design file to the values of a design and of its
 * text blocks. A row joins a tag and a kind to a getter and, as a rule, a setter, so a plain loop
 * can move the values without naming them. On reading, the value found under the tag goes to the
 * setter; when a finished header is copied, the getter's variant goes straight to the setter with
 * no text between. valueText gives the written form of a variant by its kind. Code tables do the
 * same for numbered entries. The tables hold no object state.
 */
#include "designfields.h"

#include <QPointF>
#include <QTime>

#include <tuple>

#include "createmachinexml.h"
#include "designobj.h"
#include "textpathitem.h"

namespace designfields {

// One row: element name, kind, the expression that gives the value and the
// statement that stores v (already of the row's type) into the object o.
#define ROW(tag, kind, getExpr, setStmt)                                                \
    Field<T>                                                                            \
    {                                                                                   \
        tag, Kind::kind, [](T& o) -> QVariant { return QVariant::fromValue(getExpr); }, \
            [](T& o, const QVariant& v) { setStmt; }                                    \
    }
// For values that are stored but must not be set from a row on reading. The setter is null, so a
// loop that stores values has to test it first, as the text block reader does. The header loops
// call set without a test, so a row of this sort must not go into the header table.
#define WRITTEN_ONLY(tag, kind, getExpr)                                                        \
    Field<T>                                                                                    \
    {                                                                                           \
        tag, Kind::kind, [](T& o) -> QVariant { return QVariant::fromValue(getExpr); }, nullptr \
    }

// The table is a local static: built once at the first call, with an initialisation the language
// makes thread-safe, and valid until the program ends, so callers may keep the reference. The
// alias T is needed because the row macros name their object type that way.
const QVector<Field<designobj>>& headerFields()
{
    using T = designobj;
    // A tag is the word looked up in the file, so changing one means that values stored under the
    // old word are no longer found. The kind must suit the conversion in the setter, such as Time
    // with toTime. A header value without a row here is neither read into the staged design nor
    // copied to the target at hand-over. Rows run from top to bottom, most through setters, while
    // the start year, shift and day-start rows assign the members directly.
    static const QVector<Field<T>> fields = {
        ROW("DesignName", Text, o.DesignName(), o.SetDesignName(v.toString())),
        ROW("FalseOrigin", Flag, o.IsDesignLoaded(), o.SetLoadedDesign(v.toBool())),
        ROW("XOrigin", Real, o.XOrigin(), o.SetOriginX(v.toDouble())),
        ROW("YOrigin", Real, o.YOrigin(), o.SetOriginY(v.toDouble())),
        ROW("ZOrigin", Real, o.ZOrigin(), o.SetOriginZ(v.toDouble())),
        ROW("ROrigin", Real, o.ROrigin(), o.SetOriginR(v.toDouble())),
        ROW("JobDiameter", Real, o.JobDiameter(), o.SetJobDiameter(v.toDouble())),
        ROW("NameofMachine", Text, o.MachineName(), o.SetMachineName(v.toString())),
        ROW("CSVFile", Text, o.CSVFileName(), o.SetCSVFileName(v.toString())),
        ROW("DotDistance", Real, o.DotDistance(), o.SetDotDistance(v.toDouble())),
        ROW("DotRepeat", Integer, o.DotRepeat(), o.SetDotRepeat(v.toInt())),
        ROW("MarkRepeat", Integer, o.Repeat(), o.SetMarkingRepeat(v.toInt())),
        ROW("MarkSpeed", Integer, o.MarkSpeed(), o.SetMarkingSpeed(v.toInt())),
        ROW("MoveSpeed", Integer, o.MoveSpeed(), o.SetMovingSpeed(v.toInt())),
        ROW("ONDelay", Integer, o.ONDelay(), o.SetOndelayStylus(v.toInt())),
        ROW("OFFDelay", Integer, o.OFFDelay(), o.SetOffdelayStylus(v.toInt())),
        ROW("StylusType", Integer, o.StylusType(), o.SetStylusType(v.toInt())),
        ROW("TotalMarkCount", Integer, o.TotalMarkCount(), o.SetTotalMarkCount(v.toInt())),
        ROW("CSVEnabled", Flag, o.CSVFileMarking(), o.SetCSVFileMarking(v.toBool())),
        ROW("ModifyPasswordEnable", Flag, o.IsModifyPasswordEnabled(), o.SetModifyPasswordEnable(v.toBool())),
        ROW("OpenPasswordEnable", Flag, o.IsOpenPasswordEnabled(), o.SetOpenPasswordEnable(v.toBool())),
        ROW("ModificationPassword", Text, o.PasswordtoModify(), o.SetPasswordModify(v.toString())),
        ROW("OpeningPassword", Text, o.PasswordtoOpen(), o.SetPasswordOpen(v.toString())),
        ROW("StopMarkingCounter", Integer, o.StopMarkingCounter(), o.SetStopMarkingCounter(v.toInt())),
        ROW("ResetStopMarkingCounter", Flag, o.IsResetStopMarkingCounter(), o.SetResetStopMarkingCounter(v.toBool())),
        ROW("ThreeAxes", Flag, o.IsOperatingAsTwoAxis(), o.SetOperatingAsTwoAxis(v.toBool())),
        ROW("DesignForceCode", Integer, o.ForceCode(), o.SetForceCode(v.toInt())),
        ROW("LayoutComponent", Integer, o.LayoutComponent(), o.SetLayoutComponent(v.toInt())),
        ROW("ISLayout", Flag, o.isDesignLayout(), o.SetDesignLayout(v.toBool())),
        ROW("NumberofAxis", Integer, o.NumberofAxis(), o.SetNumberofAxis(v.toInt())),
        ROW("RotaryOrientation", Integer, o.RotaryOrientation(), o.SetRotaryOrientation(v.toInt())),
        ROW("RotaryMode", Integer, o.RotaryMode(), o.SetRotaryMode(v.toInt())),
        ROW("RotaryType", Integer, o.RotaryType(), o.SetRotaryType(v.toInt())),
        ROW("isLogFileGenerated", Flag, o.isLogFileGenerated(), o.SetLogFileGenerated(v.toBool())),
        ROW("startyear", Integer, o.startyear, o.startyear = v.toInt()),
        ROW("shift1code", Text, o.shift1code, o.shift1code = v.toString()),
        ROW("shift2code", Text, o.shift2code, o.shift2code = v.toString()),
        ROW("shift3code", Text, o.shift3code, o.shift3code = v.toString()),
        ROW("shift1time", Time, o.shift1time, o.shift1time = v.toTime()),
        ROW("StartDayTime", Time, o.startdaytime, o.startdaytime = v.toTime()),
        ROW("shift1hour", Text, o.shift1hour, o.shift1hour = v.toString()),
        ROW("shift2hour", Text, o.shift2hour, o.shift2hour = v.toString()),
        ROW("shift3hour", Text, o.shift3hour, o.shift3hour = v.toString()),
    };
    return fields;
}

// Entries of the design's fixed-size tables; the index always lies inside
// the table, since the tables are walked by their own counts.
#define DESIGN_TABLE(word, member)                                                 \
    CodeTable<designobj>                                                           \
    {                                                                              \
        word, int(std::tuple_size<decltype(designobj::member)>::value),            \
            [](designobj& o, int i) { return o.member[size_t(i)]; },               \
            [](designobj& o, int i, const QString& v) { o.member[size_t(i)] = v; } \
    }

// Each table covers one fixed-size array of the design. Its count is taken from the array's own
// type with tuple_size, so resizing the array changes the number of entries read and copied with
// no edit here. An element name is the word plus the index from 0: an array of 12 under Month
// would use Month0 to Month11.
const QVector<CodeTable<designobj>>& headerCodeTables()
{
    // The lambdas capture nothing and receive the design as an argument, so one shared table
    // serves the staged design and the target alike.
    static const QVector<CodeTable<designobj>> tables = {
        DESIGN_TABLE("Month", monthcodes), DESIGN_TABLE("Date", datecodes), DESIGN_TABLE("Day", daycodes),
        DESIGN_TABLE("Week", weekcodes),   DESIGN_TABLE("Year", yearcodes),
    };
    return tables;
}

// Read by the text block reader before it makes the marking string and lays the text out, so what
// either step needs from the file has to have its row here or an entry in the code tables. The
// start year, shift codes, shift hours and first shift time use the same tags as the header, but
// are stored in the block, which keeps its own copy.
const QVector<Field<textpathitem>>& textBlockFields()
{
    using T = textpathitem;
    // Points are stored as two rows, each replacing one coordinate and keeping the other as it is.
    // Starting from (0, 0), an InsertionX of 12.5 gives (12.5, 0), and an InsertionY of 40 then
    // gives (12.5, 40); CenterPointX and CenterPointY work the same way. Shift tags count from 1
    // but the block's index from 0, so shift1code is ShiftCode(0) and shift3code is ShiftCode(2).
    // TypeofBlock is turned into a plain int so that its variant converts like those of the other
    // Integer rows.
    static const QVector<Field<T>> fields = {
        ROW("MarkEnabled", Flag, o.isMarkEnabled(), o.SetEnableMark(v.toBool())),
        ROW("LockEnabled", Flag, o.isLocked(), o.SetLocked(v.toBool())),
        ROW("AspectRatio", Flag, o.isAspectRatio(), o.SetAspect(v.toBool())),
        ROW("ZValue", Real, o.ZCoordinate(), o.SetZCoordinate(v.toDouble())),
        ROW("AngleofMark", Real, o.Angle(), o.SetAngle(v.toDouble())),
        ROW("PathWidth", Real, o.Width(), o.SetWidth(v.toDouble())),
        ROW("PathHeight", Real, o.Height(), o.SetHeight(v.toDouble())),
        ROW("OriginalWidth", Real, o.OriginalWidth(), o.SetOriginalWidth(v.toDouble())),
        ROW("OriginalHeight", Real, o.OriginalHeight(), o.SetOriginalHeight(v.toDouble())),
        WRITTEN_ONLY("TypeofBlock", Integer, int(o.TypeofBlock())),
        WRITTEN_ONLY("NameintheList", Text, o.NameinList()),
        ROW("GroupRefNo", Integer, o.GroupRefNo(), o.SetGroupRefNo(v.toInt())),
        ROW("CommandString", Text, o.CommandString(), o.SetCommandString(v.toString())),
        WRITTEN_ONLY("MarkingString", Text, o.MarkingString()),
        ROW("fonttype", Integer, o.TypeOfFont(), o.SetTypeofFont(v.toInt())),
        ROW("fontfile", Text, o.FontFileName(), o.SetFontFile(v.toString())),
        ROW("fontheight", Real, o.FontHeight(), o.SetFontHeight(v.toDouble())),
        ROW("spacing", Real, o.Spacing(), o.SetSpacing(v.toDouble())),
        ROW("inverted", Flag, o.isInverted(), o.SetInverted(v.toBool())),
        ROW("mirrored", Flag, o.isMirror(), o.SetMirror(v.toBool())),
        ROW("dotmarking", Flag, o.isDotMarking(), o.SetDotMarking(v.toBool())),
        ROW("textoncurve", Flag, o.isTextonCurve(), o.SetTextonCurve(v.toBool())),
        ROW("fliptext", Flag, o.isFlipTextCurve(), o.SetFlipText(v.toBool())),
        ROW("textoncircle", Flag, o.isCircularText(), o.SetCircularText(v.toBool())),
        ROW("circleDiameter", Real, o.CircleDiameter(), o.SetCircleDiameter(v.toDouble())),
        ROW("Length", Real, o.Length(), o.SetLength(v.toDouble())),
        ROW("CSVColumnNo", Integer, o.CSVColumnNO(), o.SetCSVColumnNo(v.toInt())),
        ROW("DateFormat", Text, o.DateFormat(), o.SetDateFormat(v.toString())),
        ROW("Percentage", Real, o.CurvePercentage(), o.SetCurvePercentage(v.toDouble())),
        ROW("WidthScale", Real, o.WidthScale(), o.SetWidthScale(v.toDouble())),
        ROW("AutoSpacing", Flag, o.AutoAdjustSpacing(), o.SetAutoAdjustSpacing(v.toBool())),
        ROW("ConstWidth", Flag, o.isConstantWidth(), o.SetConstantWidth(v.toBool())),
        ROW("startyear", Integer, o.StartYear(), o.SetStartYear(v.toInt())),
        ROW("shift1code", Text, o.ShiftCode(0), o.SetShiftCode(0, v.toString())),
        ROW("shift2code", Text, o.ShiftCode(1), o.SetShiftCode(1, v.toString())),
        ROW("shift3code", Text, o.ShiftCode(2), o.SetShiftCode(2, v.toString())),
        ROW("shift1time", Time, o.ShiftStartTime(), o.SetShift1StartTime(v.toTime())),
        ROW("shift1hour", Text, o.ShiftHours(0), o.SetShiftHour(0, v.toString())),
        ROW("shift2hour", Text, o.ShiftHours(1), o.SetShiftHour(1, v.toString())),
        ROW("shift3hour", Text, o.ShiftHours(2), o.SetShiftHour(2, v.toString())),
        ROW("currentvalue", Integer, o.CurrentValue(), o.SetCurrentValue(v.toInt())),
        ROW("startvalue", Integer, o.StartValue(), o.SetStartValue(v.toInt())),
        ROW("endvalue", Integer, o.StopValue(), o.SetStopValue(v.toInt())),
        ROW("increment", Integer, o.Increment(), o.SetIncrement(v.toInt())),
        ROW("batch", Integer, o.Batch(), o.SetBatch(v.toInt())),
        ROW("currentbatch", Integer, o.CurrentBatch(), o.SetCurrentBatch(v.toInt())),
        ROW("resetstop", Flag, o.IsMaxDigits(), o.SetMaxDigits(v.toBool())),
        ROW("digits", Integer, o.Digits(), o.SetDigits(v.toInt())),
        ROW("InsertionX", Real, o.InsertionPoint().x(),
            o.SetInsertPoint(QPointF(v.toDouble(), o.InsertionPoint().y()))),
        ROW("InsertionY", Real, o.InsertionPoint().y(),
            o.SetInsertPoint(QPointF(o.InsertionPoint().x(), v.toDouble()))),
        ROW("CenterPointX", Real, o.CircleCenter().x(), o.SetCircleCenter(QPointF(v.toDouble(), o.CircleCenter().y()))),
        ROW("CenterPointY", Real, o.CircleCenter().y(), o.SetCircleCenter(QPointF(o.CircleCenter().x(), v.toDouble()))),
        ROW("UniversalCounter", Flag, o.isUniversalCounter(), o.SetUniversalCounter(v.toBool())),
        ROW("ForceCode", Integer, o.ForceCode(), o.SetForceCode(v.toInt())),
        ROW("SizeofMatrix", Integer, o.DMXSize(), o.SetDMXSize(v.toInt())),
        ROW("MatrixSquare", Flag, o.isDMXSquareCode(), o.SetDMXSquareCode(v.toBool())),
        ROW("MatrixSizeDescription", Text, o.DMXSizeDescription(), o.SetDMXSizeDescription(v.toString())),
        ROW("DotSpacing", Real, o.DMXDotSpacing(), o.SetDMXDotSpacing(v.toDouble())),
        ROW("QRERRORCode", Integer, o.QRERRORcode(), o.SetQRERRORcode(v.toInt())),
        ROW("QRSizeCode", Integer, o.QRSize(), o.SetQRSize(v.toInt())),
        ROW("QRSizeDescription", Text, o.QRSizeDescription(), o.SetQRSizeDescription(v.toString())),
        ROW("QRErrorDescription", Text, o.QRERRORDescription(), o.SetQRERRORDescription(v.toString())),
        ROW("TypeofReset", Integer, o.TypeofReset(), o.SetTypeofReset(v.toInt())),
        ROW("ResetTimeofDay", ResetTime, o.ResetTimeofDay(), o.SetResetTimeofDay(v.toTime())),
        ROW("TimeResetDone", Flag, o.TimeResetDone(), o.SetTimeResetDone(v.toBool())),
        ROW("ResetJulianDay", Integer, o.ResetJulianDay(), o.SetResetJulianDay(v.toInt())),
        ROW("autoAlignCircular", Flag, o.isAutoAlignCircular(), o.SetAutoAlignCircular(v.toBool())),
        ROW("AutoALignAngle", Real, o.AutoALignmentAngle(), o.SetAutoAlignmentAngle(v.toDouble())),
        ROW("FixedCenter", Flag, o.isFixedCenter(), o.SetFixedCenter(v.toBool())),
        ROW("ScanSuffix", Text, o.ScanSuffix(), o.SetScanSuffix(v.toString())),
        ROW("ScanPrefix", Text, o.ScanPrefix(), o.SetScanPrefix(v.toString())),
        ROW("StartChar", Integer, o.StartChar(), o.SetStartChar(v.toInt())),
        ROW("CharLength", Integer, o.CharLength(), o.SetCharLength(v.toInt())),
        ROW("Select", Integer, o.MatchCondition(), o.SetMatchCondition(v.toInt())),
        ROW("MatchStart", Integer, o.MatchStart(), o.SetMatchStart(v.toInt())),
        ROW("MatchLen", Integer, o.MatchLen(), o.SetMatchLen(v.toInt())),
        ROW("MatchString", Text, o.MatchString(), o.SetMatchString(v.toString())),
        ROW("ScanCommandString", Text, o.ScanCommandString(), o.SetScanCommandString(v.toString())),
        ROW("ScanNumber", Flag, o.IsNewScan(), o.SetNewScan(v.toBool())),
    };
    return fields;
}

// Text blocks are reached through indexed getters and setters rather than through the arrays
// themselves, so the count cannot be taken from a member's type and is passed in. getter and
// setter are bare method names, pasted after the object. The loops trust the count: the index runs
// from 0 to count - 1 and is not checked here.
#define TEXT_TABLE(word, count, getter, setter)                              \
    CodeTable<textpathitem>                                                  \
    {                                                                        \
        word, count, [](textpathitem& o, int i) { return o.getter(i); },     \
            [](textpathitem& o, int i, const QString& v) { o.setter(i, v); } \
    }

// Uses the same words as the header tables, but the values come from the block's own element and
// go into the block. A block therefore carries its own set of codes next to the design's.
const QVector<CodeTable<textpathitem>>& textBlockCodeTables()
{
    // The same table sizes as the design's.
    static const QVector<CodeTable<textpathitem>> tables = {
        TEXT_TABLE("Month", designobj::MonthCodeCount, MonthCode, SetMonthCode),
        TEXT_TABLE("Date", designobj::DateCodeCount, DateCode, SetDateCode),
        TEXT_TABLE("Day", designobj::DayCodeCount, DayCode, SetDayCode),
        TEXT_TABLE("Week", designobj::WeekCodeCount, WeekCode, SetWeekCode),
        TEXT_TABLE("Year", designobj::YearCodeCount, YearCode, SetYearCode),
    };
    return tables;
}

// The kind, not the type held in the variant, decides the conversion, so a getter's type need only
// be one that QVariant can convert. Where it cannot, Qt gives the target's default, such as 0 for
// toInt or false for toBool, and that is what the text shows.
QString valueText(Kind kind, const QVariant& value)
{
    switch (kind) {
    case Kind::Text:
        return value.toString();
    case Kind::Integer:
        return QString::number(value.toInt());
    case Kind::Flag:
        return createmachinexml::boolText(value.toBool());
    case Kind::Real:
        // Called without a second argument, unlike the real forms of the preference files, which
        // pass 4 or 2.
        return createmachinexml::realText(value.toDouble());
    case Kind::Time:
    // Both time kinds give the same text. The kind is also handed to the element lookup when a row
    // is read, so the two are not interchangeable in the tables.
    case Kind::ResetTime:
        return createmachinexml::timeText(value.toTime());
    }
    // Reached when no case matches: a kind added to the enum without a case here would be written
    // as empty text.
    return QString();
}

}
