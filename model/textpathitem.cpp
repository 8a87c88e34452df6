/*
 * Keeps the state of a text block: the constructor fills it once from the current block defaults,
 * and the accessors then read and overwrite it field by field. Questions about variable text are
 * answered by searching commandString for tokens, while markingString is stored separately and is
 * not derived here. The plain setters neither lay out nor repaint, so a changed text or font shows
 * only after the layout has written a new path. Painting and dragging read the same members
 * directly.
 */
#include "textpathitem.h"

#include <QDateTime>

#include <array>
#include <limits>

#include "clocksource.h"
#include "globals.h"
#include "mtp.h"
#include "standardblock.h"

namespace {

// The tokens the machine fills in while marking; the other tokens the text
// panel can insert ("@G@", "@F@", "@A@", "@B@", "@J@", "@K@", "@X") are
// not among them and count as fixed text.
const std::array<const char*, 8> variableTokens = { "@C@", "@D@", "@M@", "@Y@", "@h@", "@m@", "@s@", "@E@" };

// Has to stay equal to the counter entry of variableTokens. If the two differed, a counter could
// step while convertmarkstring treated its token as fixed text.
const QString counterToken = QStringLiteral("@C@");

// A copy of a block-default table that always has the block's size: a short
// table is padded with empty codes, a long one cut.
QStringList fixedSizeTable(const QStringList& source, int size)
{
    // Handles the long case: mid cuts at size, and a shorter source comes through whole. With size
    // 12, a source of 10 codes gets two empty ones from the loop below, and a source of 15 loses
    // its last three.
    QStringList table = source.mid(0, size);
    while (table.size() < size)
        table.append(QString());
    return table;
}

}

// Defaults are copied first, then the two reset fields are taken from the clock, because the block
// defaults do not supply them.
textpathitem::textpathitem()
{
    registerMtpMetaType();
    copyBlockDefaults();

    // A single reading feeds both the time and the day. Two readings could straddle midnight and
    // pair a time from one day with the number of the next. The day counts from 1, so 1 February
    // gives 32.
    const QDateTime now = clocksource::now();
    resetTimeOfDay = now.time();
    resetJulianDay = now.date().dayOfYear();

    setBoundingRegionGranularity(0.7);
    setFlag(ItemIsFocusable);
    // Clips child items only. The drag handles are added to the scene rather than below the block,
    // so they can sit outside its shape without being cut off.
    setFlag(ItemClipsChildrenToShape);
    // Without this flag Qt does not tell itemChange about position and transform changes.
    // Selection and scene changes, which control the handles, arrive even without it.
    setFlag(ItemSendsGeometryChanges);
}

textpathitem::~textpathitem() = default;

// Takes a snapshot: values go into the block's own members, so later edits to the defaults leave
// existing blocks alone. Members not assigned here, such as inverted, textOnCurve, baseCurve and
// the QR and Data Matrix settings, keep their initial values from the class. Running it again
// would overwrite whatever the user had set on the block.
void textpathitem::copyBlockDefaults()
{
    const standardblock& d = standardblock::current();

    // These five values belong to the base class and go in through its setters; the rest are
    // members of this class.
    SetEnableMark(d.markblock);
    SetAngle(d.angle);
    SetAspect(d.aspect);
    SetForceCode(d.EMForceCode);
    SetDotMarking(d.DotMarking);

    // The default text goes into the command string with its tokens intact. markingString stays
    // empty until SetMarkingString is called.
    commandString = d.markingtext;
    fontType = d.fonttype;
    fontFileName = d.fontfile;
    spacing = d.spacing;
    fontHeight = d.fontheight;
    // The flag may be set here while baseCurve is still an empty path. slideInsertionHandle
    // returns early in that state.
    circularText = d.Circular;
    circleDiameter = d.CircleDiameter;
    length = d.length;
    dateFormat = d.dateformat;
    curvePercentage = d.curvepercent;
    autoAdjustSpacing = d.autoadjustspacing;
    constantWidth = d.constwidth;
    widthScale = d.widthscale;
    // The full size matters because setTableEntry never lengthens a table: with a short one,
    // writes to the missing slots would be dropped silently.
    monthCodes = fixedSizeTable(d.monthcodes, standardblock::MonthCodeCount);
    dateCodes = fixedSizeTable(d.datecodes, standardblock::DateCodeCount);
    weekCodes = fixedSizeTable(d.weekcodes, standardblock::WeekCodeCount);
    yearCodes = fixedSizeTable(d.yearcodes, standardblock::YearCodeCount);
    dayCodes = fixedSizeTable(d.daycodes, standardblock::DayCodeCount);
    startYear = d.startyear;
    // Shifts are numbered from 1 in the defaults but from 0 here, so shift 1 is index 0 and shift
    // 3 is index 2. Both lists must keep ShiftCount entries.
    shiftCodes = QStringList({ d.shift1code, d.shift2code, d.shift3code });
    shiftHours = QStringList({ d.shift1hour, d.shift2hour, d.shift3hour });
    // Only the first shift has a stored start time; for the others the block holds just the hours
    // and the code.
    shift1StartTime = d.shift1time;
    currentValue = d.currentvalue;
    startValue = d.startvalue;
    // Some names differ between the two sides: endvalue becomes stopValue here, and further down
    // resetstop becomes maxDigits and the Bar texts become the scan prefix and suffix.
    stopValue = d.endvalue;
    increment = d.increment;
    batch = d.batch;
    currentBatch = d.currentbatch;
    digits = d.digits;
    maxDigits = d.resetstop;
    universalCounter = d.UniversalCounter;
    scanSuffix = d.BarSuffix;
    scanPrefix = d.BarPrefix;
    startChar = d.StartChar;
    charLength = d.CharLength;
    matchCondition = d.SelectCondition;
    matchStart = d.MatchStart;
    matchLength = d.MatchLen;
    matchString = d.MatchString;
    populated = d.Populated;
}

// Setting one of the two strings does not refresh the other. The token checks and the counter look
// at the command string alone.
QString textpathitem::MarkingString() { return markingString; }
void textpathitem::SetMarkingString(QString value) { markingString = value; }
QString textpathitem::CommandString() { return commandString; }
void textpathitem::SetCommandString(QString value) { commandString = value; }
int textpathitem::TypeOfFont() { return fontType; }
void textpathitem::SetTypeofFont(int value) { fontType = value; }
QString textpathitem::FontFileName() { return fontFileName; }
void textpathitem::SetFontFile(QString value) { fontFileName = value; }
double textpathitem::Spacing() { return spacing; }
void textpathitem::SetSpacing(double value) { spacing = value; }
bool textpathitem::isInverted() { return inverted; }
void textpathitem::SetInverted(bool value) { inverted = value; }
bool textpathitem::isMirror() { return mirror; }
void textpathitem::SetMirror(bool value) { mirror = value; }
double textpathitem::FontHeight() { return fontHeight; }
void textpathitem::SetFontHeight(double value) { fontHeight = value; }
bool textpathitem::isTextonCurve() { return textOnCurve; }
// Besides the layout, this flag changes how the block reacts: corner drags are ignored while it is
// set, and ChangeAngle slides the text along the curve instead of turning it.
void textpathitem::SetTextonCurve(bool value) { textOnCurve = value; }
bool textpathitem::isFlipTextCurve() { return flipText; }
void textpathitem::SetFlipText(bool value) { flipText = value; }
bool textpathitem::isCircularText() { return circularText; }
// Turning this on does not add the centre handle at once; createnodepoint makes it the next time
// the handles are rebuilt. Corner drags are ignored while it is on.
void textpathitem::SetCircularText(bool value) { circularText = value; }
double textpathitem::CircleDiameter() { return circleDiameter; }
// A diameter of zero or less is stored as given, but dragCentreHandle then ignores the drag,
// having no guide circle to move on.
void textpathitem::SetCircleDiameter(double value) { circleDiameter = value; }
QPainterPath textpathitem::BaseCurve() { return baseCurve; }
// The curve is in the block's own coordinates: slideInsertionHandle maps the pointer from the
// scene before measuring against it.
void textpathitem::SetBaseCurve(QPainterPath value) { baseCurve = value; }
double textpathitem::Length() { return length; }
void textpathitem::SetLength(double value) { length = value; }
int textpathitem::CSVColumnNO() { return csvColumnNumber; }
void textpathitem::SetCSVColumnNo(int value) { csvColumnNumber = value; }
int textpathitem::LanguageNumber() { return languageNumber; }
void textpathitem::SetLanguageNumber(int value) { languageNumber = value; }
QString textpathitem::DateFormat() { return dateFormat; }
void textpathitem::SetDateFormat(QString value) { dateFormat = value; }
double textpathitem::CurvePercentage() { return curvePercentage; }
void textpathitem::SetCurvePercentage(double value) { curvePercentage = value; }
bool textpathitem::AutoAdjustSpacing() { return autoAdjustSpacing; }
void textpathitem::SetAutoAdjustSpacing(bool value) { autoAdjustSpacing = value; }
bool textpathitem::isConstantWidth() { return constantWidth; }
void textpathitem::SetConstantWidth(bool value) { constantWidth = value; }
double textpathitem::WidthScale() { return widthScale; }
void textpathitem::SetWidthScale(double value) { widthScale = value; }
double textpathitem::OriginalHeight() { return originalHeight; }
void textpathitem::SetOriginalHeight(double value) { originalHeight = value; }
double textpathitem::OriginalWidth() { return originalWidth; }
void textpathitem::SetOriginalWidth(double value) { originalWidth = value; }

// An index outside the table and an empty slot both give an empty text, so a caller cannot tell
// them apart by the result.
QString textpathitem::tableEntry(const QStringList& table, int index)
{
    return index >= 0 && index < table.size() ? table.at(index) : QString();
}

// Replaces an existing slot and never adds one: in the shift table of three, index 2 is written
// and index 3 is ignored. Writing through the index operator detaches the list first, so another
// list sharing its data is not changed.
void textpathitem::setTableEntry(QStringList& table, int index, const QString& value)
{
    if (index >= 0 && index < table.size())
        table[index] = value;
}

QString textpathitem::MonthCode(int index) { return tableEntry(monthCodes, index); }
void textpathitem::SetMonthCode(int index, QString value) { setTableEntry(monthCodes, index, value); }
QString textpathitem::DateCode(int index) { return tableEntry(dateCodes, index); }
void textpathitem::SetDateCode(int index, QString value) { setTableEntry(dateCodes, index, value); }
QString textpathitem::WeekCode(int index) { return tableEntry(weekCodes, index); }
void textpathitem::SetWeekCode(int index, QString value) { setTableEntry(weekCodes, index, value); }
QString textpathitem::YearCode(int index) { return tableEntry(yearCodes, index); }
void textpathitem::SetYearCode(int index, QString value) { setTableEntry(yearCodes, index, value); }
QString textpathitem::DayCode(int index) { return tableEntry(dayCodes, index); }
void textpathitem::SetDayCode(int index, QString value) { setTableEntry(dayCodes, index, value); }
int textpathitem::StartYear() { return startYear; }
void textpathitem::SetStartYear(int value) { startYear = value; }
QString textpathitem::ShiftCode(int index) { return tableEntry(shiftCodes, index); }
void textpathitem::SetShiftCode(int index, QString value) { setTableEntry(shiftCodes, index, value); }
QString textpathitem::ShiftHours(int index) { return tableEntry(shiftHours, index); }
void textpathitem::SetShiftHour(int index, QString value) { setTableEntry(shiftHours, index, value); }
QTime textpathitem::ShiftStartTime() { return shift1StartTime; }
void textpathitem::SetShift1StartTime(QTime value) { shift1StartTime = value; }
int textpathitem::CurrentValue() { return currentValue; }
// Not compared with the start or stop value, here or in IncrementCounter, so the shown number may
// lie outside that range.
void textpathitem::SetCurrentValue(int value) { currentValue = value; }
int textpathitem::StartValue() { return startValue; }
void textpathitem::SetStartValue(int value) { startValue = value; }
int textpathitem::StopValue() { return stopValue; }
void textpathitem::SetStopValue(int value) { stopValue = value; }
int textpathitem::Increment() { return increment; }
// A negative step makes the counter run down, and zero leaves it standing.
void textpathitem::SetIncrement(signed int value) { increment = value; }
int textpathitem::Batch() { return batch; }
void textpathitem::SetBatch(int value) { batch = value; }
int textpathitem::CurrentBatch() { return currentBatch; }
void textpathitem::SetCurrentBatch(int value) { currentBatch = value; }
int textpathitem::Digits() { return digits; }
void textpathitem::SetDigits(int value) { digits = value; }
bool textpathitem::IsMaxDigits() { return maxDigits; }
void textpathitem::SetMaxDigits(bool value) { maxDigits = value; }
bool textpathitem::isUniversalCounter() { return universalCounter; }
void textpathitem::SetUniversalCounter(bool value) { universalCounter = value; }
bool textpathitem::isBarcodeFont() { return barcodeFont; }
void textpathitem::SetBarcodeFontPresent(bool value) { barcodeFont = value; }
double textpathitem::BarcodeIncrement() { return barcodeIncrement; }
// Used in two places while painting: it is passed to dotsOfPath when the block is drawn as dots,
// and it insets the selection frame when the barcode flag is set.
void textpathitem::SetBarcodeIncrement(double value) { barcodeIncrement = value; }
int textpathitem::DMXSize() { return dmxSize; }
void textpathitem::SetDMXSize(int value) { dmxSize = value; }
QString textpathitem::DMXSizeDescription() { return dmxSizeDescription; }
void textpathitem::SetDMXSizeDescription(QString value) { dmxSizeDescription = value; }
bool textpathitem::isDMXSquareCode() { return dmxSquareCode; }
void textpathitem::SetDMXSquareCode(bool value) { dmxSquareCode = value; }
double textpathitem::DMXDotSpacing() { return dmxDotSpacing; }
void textpathitem::SetDMXDotSpacing(double value) { dmxDotSpacing = value; }
int textpathitem::QRSize() { return qrSize; }
void textpathitem::SetQRSize(int value) { qrSize = value; }
int textpathitem::QRERRORcode() { return qrErrorCode; }
void textpathitem::SetQRERRORcode(int value) { qrErrorCode = value; }
QString textpathitem::QRSizeDescription() { return qrSizeDescription; }
void textpathitem::SetQRSizeDescription(QString value) { qrSizeDescription = value; }
QString textpathitem::QRERRORDescription() { return qrErrorDescription; }
void textpathitem::SetQRERRORDescription(QString value) { qrErrorDescription = value; }
int textpathitem::TypeofReset() { return typeOfReset; }
void textpathitem::SetTypeofReset(int value) { typeOfReset = value; }
QTime textpathitem::ResetTimeofDay() { return resetTimeOfDay; }
void textpathitem::SetResetTimeofDay(QTime value) { resetTimeOfDay = value; }
int textpathitem::ResetJulianDay() { return resetJulianDay; }
void textpathitem::SetResetJulianDay(int value) { resetJulianDay = value; }
bool textpathitem::TimeResetDone() { return timeResetDone; }
void textpathitem::SetTimeResetDone(bool value) { timeResetDone = value; }
bool textpathitem::isAutoAlignCircular() { return autoAlignCircular; }
void textpathitem::SetAutoAlignCircular(bool value) { autoAlignCircular = value; }
double textpathitem::AutoALignmentAngle() { return autoAlignmentAngle; }
void textpathitem::SetAutoAlignmentAngle(double value) { autoAlignmentAngle = value; }
bool textpathitem::isFixedCenter() { return fixedCenter; }
void textpathitem::SetFixedCenter(bool value) { fixedCenter = value; }
QString textpathitem::ScanSuffix() { return scanSuffix; }
void textpathitem::SetScanSuffix(QString value) { scanSuffix = value; }
QString textpathitem::ScanPrefix() { return scanPrefix; }
void textpathitem::SetScanPrefix(QString value) { scanPrefix = value; }
int textpathitem::StartChar() { return startChar; }
void textpathitem::SetStartChar(int value) { startChar = value; }
int textpathitem::CharLength() { return charLength; }
void textpathitem::SetCharLength(int value) { charLength = value; }
int textpathitem::MatchCondition() { return matchCondition; }
void textpathitem::SetMatchCondition(int value) { matchCondition = value; }
int textpathitem::MatchStart() { return matchStart; }
void textpathitem::SetMatchStart(int value) { matchStart = value; }
int textpathitem::MatchLen() { return matchLength; }
void textpathitem::SetMatchLen(int value) { matchLength = value; }
QString textpathitem::MatchString() { return matchString; }
void textpathitem::SetMatchString(QString value) { matchString = value; }
bool textpathitem::Populated() { return populated; }
void textpathitem::SetPopulated(bool value) { populated = value; }
QString textpathitem::ScanCommandString() { return scanCommandString; }
void textpathitem::SetScanCommandString(QString value) { scanCommandString = value; }
bool textpathitem::IsNewScan() { return newScan; }
void textpathitem::SetNewScan(bool value) { newScan = value; }

// The search is case-sensitive, so "LOT@C@" has a counter and "LOT@c@" has none.
bool textpathitem::isCounterPresent() { return commandString.contains(counterToken); }

// True as soon as one token is found. Case counts here as well, since "@M@" and "@m@" are separate
// entries in the list.
bool textpathitem::isCommandPresent()
{
    for (const char* token : variableTokens) {
        if (commandString.contains(QLatin1String(token)))
            return true;
    }
    return false;
}

// The characters the machine receives glyphs for are shown as "."; what the
// machine fills in while marking keeps its token. A character of a token
// that also appears in the fixed text is a glyph the machine already has, so
// it becomes "." as well.
QString textpathitem::convertmarkstring()
{
    // Removing the tokens leaves just the characters that occur as fixed text. This copy serves as
    // a lookup set, and its order and length play no part.
    QString fixedText = commandString;
    for (const char* token : variableTokens)
        fixedText.remove(QLatin1String(token));

    // The mask starts as the whole command and is changed in place, so it keeps one character for
    // each character of the command. "AB@C@" leaves "AB" as fixed text and gives "..@C@". "C1@C@"
    // gives "..@.@", because the C is fixed text too. A command made up of one token alone comes
    // back unchanged.
    QString mask = commandString;
    for (int i = 0; i < mask.size(); ++i) {
        if (fixedText.contains(mask.at(i)))
            mask[i] = QLatin1Char('.');
    }
    return mask;
}

// The machine keeps its own counter and applies start, stop, batch and
// reset rules; here the value only steps so the canvas shows the next text.
// A step past the int range stops at the range's end instead of jumping to
// the other sign.
void textpathitem::IncrementCounter()
{
    // Without a counter token the value must stay put, so callers may step any block without
    // checking first.
    if (!isCounterPresent())
        return;
    // Both operands are widened before adding, because overflow of a plain int addition is
    // undefined. 2147483647 plus 1 becomes 2147483648 here, and the next line brings it back to
    // 2147483647.
    const qint64 next = qint64(currentValue) + qint64(increment);
    currentValue = int(qBound<qint64>(std::numeric_limits<int>::min(), next, std::numeric_limits<int>::max()));
}

int textpathitem::ResetCounter() { return 0; }
bool textpathitem::isUserInputPresent() { return false; }
bool textpathitem::isRSPortInputPresent() { return false; }
bool textpathitem::isDateFormatPresent() { return false; }
bool textpathitem::isScannerCmdPresent() { return false; }

// Sets font type, font file and dot marking together. FontNumber does not always return the number
// given here: 6 and 7 keep the current file, so choosing 2 and then 6 still reads back as 2, and 0
// reads back as 5.
void textpathitem::SetFontNumber(int value)
{
    struct FontChoice
    {
        int type;
        const char* file; // null: keep the current file
        bool dots;
    };
    // The row position is the font number, with row 0 as the fallback, so reordering or inserting
    // rows changes what existing numbers select.
    static const FontChoice choices[] = {
        { 1, ":STANDARD.mod", false }, // any number outside 1-7
        { 1, ":5x7 DOT.dot", true },    { 1, ":7x9 DOT.dot", true },   { 1, ":11x16 DOT.dot", true },
        { 1, ":FASTFTLAN.MOD", false }, { 1, ":STANDARD.mod", false }, { 3, nullptr, true },
        { 4, nullptr, true },
    };
    // Bounds the index before the table is read: 7 picks the last row, while 8, 0 and negative
    // numbers pick row 0.
    const FontChoice& choice = choices[value >= 1 && value <= 7 ? value : 0];
    fontType = choice.type;
    // Choices 6 and 7 carry no file name. Assigning their null would wipe the name the block
    // already has.
    if (choice.file)
        fontFileName = QLatin1String(choice.file);
    // Written for every choice, so going from a dot font to a stroke font also switches dot
    // marking off.
    SetDotMarking(choice.dots);
}

// Works the number out from the file name alone, without looking at fontType. A name matching no
// part, an empty one included, gives 5, which is also the number that selects the standard font.
int textpathitem::FontNumber()
{
    static const char* const parts[] = { "5x7", "7x9", "11x16", "FASTFT" };
    // The position in parts plus one is the font number, so the order must follow the table in
    // SetFontNumber and the limit must match the number of parts. ":FASTFTLAN.MOD" matches at
    // index 3 and gives 4.
    for (int i = 0; i < 4; ++i) {
        if (fontFileName.contains(QLatin1String(parts[i]), Qt::CaseInsensitive))
            return i + 1;
    }
    return 5;
}

// Sends the same signal as the end of a drag, so a receiver cannot tell this call from a real
// mouse release.
void textpathitem::triggershowproperties() { emit entityreleased(); }

// Qt deselects an item that loses this flag. Passing false to a selected block therefore reaches
// itemChange and takes its handles off.
void textpathitem::SetItemSelectable(bool value) { setFlag(ItemIsSelectable, value); }

// Also refreshes the stored height and width, whichever value is passed, so the call has an effect
// even when the flag does not change.
void textpathitem::SetItemMovable(bool value)
{
    setFlag(ItemIsMovable, value);
    // Measures the bare path in the block's own coordinates, without the margins that frameRect
    // and boundingRect add. The path must be laid out before this call, or the sizes stored are
    // those of the old one; an empty path gives zero for both.
    const QRectF r = path().boundingRect();
    SetHeight(r.height());
    SetWidth(r.width());
}
