// The text block's data: what a new block copies from the block preferences,
// the marking-code tests, the marking mask, fonts by number, the counter,
// code tables and the clock-dependent reset defaults.
#include <QtTest>

#include <limits>

#include "fixedclock.h"
#include "globals.h"
#include "mtp.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// The two ends of the int range serve both the counter rows that must stop there and the table
// indexes that lie as far outside as an int can.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// prefixed("M", 3) gives M0, M1, M2. An entry carries its table's letter and its own index, so a
// swapped table or an index off by one shows in the comparison. A count of 0 gives an empty list.
QStringList prefixed(const QString& prefix, int count)
{
    QStringList table;
    for (int i = 0; i < count; ++i)
        table << prefix + QString::number(i);
    return table;
}

// Receives the record the way the view will: by a connection made from
// signature texts, queued.
class TextEditSender : public QObject
{
    Q_OBJECT
signals:
    // The record goes by value because a queued call runs after emit has returned. The queue keeps
    // its own copy of the arguments, so mtp has to be known to the metatype system by this name,
    // or the connection is refused.
    void UpdateTextItem(mtp before, textpathitem* block);
};

// Holds the last delivery and counts the calls, so that a record that does not arrive and one that
// arrives twice can both be told from a good one.
class TextEditReceiver : public QObject
{
    Q_OBJECT
public:
    mtp received;
    textpathitem* block = nullptr;
    int calls = 0;
public slots:
    void UpdateTextItem(mtp before, textpathitem* target)
    {
        received = before;
        block = target;
        ++calls;
    }
};

}

class tst_textblock : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and each data row. The tests write to the shared
    // preferences, and fixedDefaultsAndFlags relies on finding the default values again
    // afterwards.
    void init() { testsupport::resetToDefaults(); }

    void defaultsCopiedFromPreferences();
    void fixedDefaultsAndFlags();
    void shortPreferenceTablesArePadded();
    // QtTest runs a slot ending in _data first to fill a table, then calls the slot of the same
    // name without the ending once per row. The two names must stay in step, or the rows are not
    // found.
    void resetDefaultsFromClock_data();
    void resetDefaultsFromClock();
    void tokens_data();
    void tokens();
    void markingMask_data();
    void markingMask();
    void setFontNumber_data();
    void setFontNumber();
    void fontNumber_data();
    void fontNumber();
    void counter_data();
    void counter();
    void codeTables_data();
    void codeTables();
    void smallOperations();
    void editRecordTravels();
};

// Every copied field gets a value unlike the preference default, so a field
// that is not copied shows.
void tst_textblock::defaultsCopiedFromPreferences()
{
    // A reference, not a copy: the assignments below change the shared preferences that the
    // block's constructor reads. They must all come before the block is made, since a finished
    // block no longer follows them.
    standardblock& d = *gBlockPref;
    d.markingtext = "LOT@C@";
    d.markblock = false;
    d.aspect = false;
    d.angle = 12.5;
    d.fonttype = 6;
    d.fontfile = "Script.shm";
    d.DotMarking = true;
    d.fontheight = 7.5;
    d.spacing = 2.25;
    d.constwidth = true;
    d.length = 44.0;
    d.curvepercent = 0.3;
    d.autoadjustspacing = false;
    d.widthscale = 0.8;
    // The code tables are filled to their full counts, so no entry is left to padding and the
    // loops below can compare every index, the last one included.
    d.monthcodes = prefixed("M", standardblock::MonthCodeCount);
    d.datecodes = prefixed("D", standardblock::DateCodeCount);
    d.daycodes = prefixed("W", standardblock::DayCodeCount);
    d.weekcodes = prefixed("K", standardblock::WeekCodeCount);
    d.yearcodes = prefixed("Y", standardblock::YearCodeCount);
    d.startyear = 21;
    d.shift1code = "A";
    d.shift2code = "B";
    d.shift3code = "CC";
    d.shift1time = QTime(6, 30, 0);
    d.shift1hour = "07:45";
    d.shift2hour = "08:15";
    // The trailing x makes this no valid time. It has to come back letter for letter, which shows
    // that the shift hours are kept as text and not parsed into a time and formatted again.
    d.shift3hour = "08:00x";
    d.currentvalue = 41;
    d.startvalue = 40;
    d.endvalue = 99;
    // A negative step is a legal increment: the counter then runs downwards, as the negative
    // increment row of counter_data shows.
    d.increment = -3;
    d.currentbatch = 4;
    d.batch = 5;
    d.digits = 6;
    d.resetstop = false;
    d.UniversalCounter = true;
    d.dateformat = "yyyy-MM-dd";
    d.Circular = true;
    d.CircleDiameter = 12.0;
    d.EMForceCode = 9;
    d.BarPrefix = "P";
    d.BarSuffix = "S";
    d.StartChar = 2;
    d.CharLength = 8;
    d.SelectCondition = 1;
    d.MatchStart = 3;
    d.MatchLen = 4;
    d.MatchString = "AB";
    d.Populated = true;

    // From here on the block has its own values, and the getters below are compared with the
    // literals assigned above.
    textpathitem block;
    QCOMPARE(block.CommandString(), QString("LOT@C@"));
    QVERIFY(!block.isMarkEnabled());
    QVERIFY(!block.isAspectRatio());
    QCOMPARE(block.Angle(), 12.5);
    QCOMPARE(block.TypeOfFont(), 6);
    QCOMPARE(block.FontFileName(), QString("Script.shm"));
    QVERIFY(block.isDotMarking());
    QCOMPARE(block.FontHeight(), 7.5);
    QCOMPARE(block.Spacing(), 2.25);
    QVERIFY(block.isConstantWidth());
    QCOMPARE(block.Length(), 44.0);
    QCOMPARE(block.CurvePercentage(), 0.3);
    QVERIFY(!block.AutoAdjustSpacing());
    QCOMPARE(block.WidthScale(), 0.8);
    // The expected side is read from the preferences, which still hold the generated lists at this
    // point. Index 0 must give M0 and the last index M followed by the count less one.
    for (int i = 0; i < standardblock::MonthCodeCount; ++i)
        QCOMPARE(block.MonthCode(i), d.monthcodes.at(i));
    for (int i = 0; i < standardblock::DateCodeCount; ++i)
        QCOMPARE(block.DateCode(i), d.datecodes.at(i));
    for (int i = 0; i < standardblock::DayCodeCount; ++i)
        QCOMPARE(block.DayCode(i), d.daycodes.at(i));
    for (int i = 0; i < standardblock::WeekCodeCount; ++i)
        QCOMPARE(block.WeekCode(i), d.weekcodes.at(i));
    for (int i = 0; i < standardblock::YearCodeCount; ++i)
        QCOMPARE(block.YearCode(i), d.yearcodes.at(i));
    QCOMPARE(block.StartYear(), 21);
    QCOMPARE(block.ShiftCode(0), QString("A"));
    QCOMPARE(block.ShiftCode(1), QString("B"));
    QCOMPARE(block.ShiftCode(2), QString("CC"));
    QCOMPARE(block.ShiftStartTime(), QTime(6, 30, 0));
    QCOMPARE(block.ShiftHours(0), QString("07:45"));
    QCOMPARE(block.ShiftHours(1), QString("08:15"));
    QCOMPARE(block.ShiftHours(2), QString("08:00x"));
    QCOMPARE(block.CurrentValue(), 41);
    QCOMPARE(block.StartValue(), 40);
    QCOMPARE(block.StopValue(), 99);
    QCOMPARE(block.Increment(), -3);
    QCOMPARE(block.CurrentBatch(), 4);
    QCOMPARE(block.Batch(), 5);
    QCOMPARE(block.Digits(), 6);
    // The preference called resetstop is read back through IsMaxDigits. The two names belong to
    // one setting, so a change on either side has to keep this pairing.
    QVERIFY(!block.IsMaxDigits());
    QVERIFY(block.isUniversalCounter());
    QCOMPARE(block.DateFormat(), QString("yyyy-MM-dd"));
    QVERIFY(block.isCircularText());
    QCOMPARE(block.CircleDiameter(), 12.0);
    QCOMPARE(block.ForceCode(), 9);
    // BarPrefix and BarSuffix of the preferences come back as ScanPrefix and ScanSuffix of the
    // block, as EMForceCode comes back as ForceCode.
    QCOMPARE(block.ScanPrefix(), QString("P"));
    QCOMPARE(block.ScanSuffix(), QString("S"));
    QCOMPARE(block.StartChar(), 2);
    QCOMPARE(block.CharLength(), 8);
    QCOMPARE(block.MatchCondition(), 1);
    QCOMPARE(block.MatchStart(), 3);
    QCOMPARE(block.MatchLen(), 4);
    QCOMPARE(block.MatchString(), QString("AB"));
    QVERIFY(block.Populated());

    // The block holds copies: later changes of the preferences leave it be.
    d.monthcodes[0] = "changed";
    d.markingtext = "changed";
    QCOMPARE(block.MonthCode(0), QString("M0"));
    QCOMPARE(block.CommandString(), QString("LOT@C@"));
}

// Nothing is assigned before the block is made, so the first group shows what the block starts
// with by itself, and the second what it takes from untouched preferences.
void tst_textblock::fixedDefaultsAndFlags()
{
    textpathitem block;
    QCOMPARE(block.MarkingString(), QString());
    QCOMPARE(block.DMXSizeDescription(), QString("Automatic"));
    QCOMPARE(block.QRSizeDescription(), QString("Automatic"));
    QCOMPARE(block.QRERRORDescription(), QString("Automatic"));
    QVERIFY(block.isDMXSquareCode());
    QCOMPARE(block.DMXDotSpacing(), 0.5);
    QCOMPARE(block.AutoALignmentAngle(), 0.75);
    QVERIFY(block.IsNewScan());
    QCOMPARE(block.DMXSize(), 0);
    QCOMPARE(block.QRSize(), 0);
    QCOMPARE(block.QRERRORcode(), 0);
    QCOMPARE(block.TypeofReset(), 0);
    QCOMPARE(block.CSVColumnNO(), 0);
    QCOMPARE(block.LanguageNumber(), 0);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero. These three
    // must therefore be exactly 0.0, while a value such as 0.75 may differ in its last bits.
    QCOMPARE(block.OriginalHeight(), 0.0);
    QCOMPARE(block.OriginalWidth(), 0.0);
    QCOMPARE(block.BarcodeIncrement(), 0.0);
    QVERIFY(!block.isBarcodeFont());
    QVERIFY(!block.isTextonCurve());
    QVERIFY(!block.isFlipTextCurve());
    QVERIFY(!block.isInverted());
    QVERIFY(!block.isMirror());
    QVERIFY(!block.TimeResetDone());
    QVERIFY(!block.isAutoAlignCircular());
    QVERIFY(!block.isFixedCenter());
    QVERIFY(block.BaseCurve().isEmpty());
    QCOMPARE(block.ScanCommandString(), QString());
    QVERIFY(!block.isPlaced);
    QVERIFY(!block.isNodesVisible);

    // Preference defaults reach the block unchanged.
    QCOMPARE(block.CommandString(), QString("12345"));
    QCOMPARE(block.FontFileName(), QString(":STANDARD.mod"));
    QCOMPARE(block.ForceCode(), 6);
    QVERIFY(block.isAspectRatio());
    // Both ends of the ten-entry year table are checked: index 0 holds 17 and index 9 holds 26,
    // that is 17 + 9.
    QCOMPARE(block.YearCode(0), QString("17"));
    QCOMPARE(block.YearCode(9), QString("26"));

    // The add command sets the type; until then the base default stands.
    QCOMPARE(int(block.TypeofBlock()), int(CommonFunctions::Unset));
    // A new block takes the focus and reports geometry changes, but cannot be picked or dragged
    // yet. SetItemSelectable and SetItemMovable turn those two flags on later, as smallOperations
    // checks.
    QVERIFY(block.flags() & QGraphicsItem::ItemIsFocusable);
    QVERIFY(block.flags() & QGraphicsItem::ItemClipsChildrenToShape);
    QVERIFY(block.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QVERIFY(!(block.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(block.flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(block.boundingRegionGranularity(), 0.7);
}

// A preference table may hold fewer entries than the block needs, for instance one month code or
// no day codes. The block must still offer every index, or code that walks a table to its fixed
// size would run off the end.
void tst_textblock::shortPreferenceTablesArePadded()
{
    gBlockPref->monthcodes = QStringList({ "Jan" });
    gBlockPref->daycodes.clear();
    textpathitem block;
    QCOMPARE(block.MonthCode(0), QString("Jan"));
    // The one given entry stays at index 0, and the missing ones read as empty text.
    QCOMPARE(block.MonthCode(12), QString());
    // Writing is the real proof of the padding. An index outside the table also reads as empty
    // text, as codeTables shows, but a write there is dropped. Dec can only be read back if entry
    // 12 exists.
    block.SetMonthCode(12, "Dec");
    QCOMPARE(block.MonthCode(12), QString("Dec"));
    // The same for a table that was empty: index 6 is the last of the seven day codes.
    block.SetDayCode(6, "Sun");
    QCOMPARE(block.DayCode(6), QString("Sun"));
}

void tst_textblock::resetDefaultsFromClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("dayOfYear");

    // The rows circle the leap day. 1 March is day 31 + 28 + 1 = 60 in 2023 but 31 + 29 + 1 = 61
    // in 2024, and 29 February 2024 is also day 60. The year 2100 divides by 100 but not by 400,
    // so its last day is 365 and not 366.
    QTest::newRow("new year's day") << QDateTime(QDate(2023, 1, 1), QTime(0, 0, 0)) << 1;
    QTest::newRow("last day, common year") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)) << 365;
    QTest::newRow("1 March, common year") << QDateTime(QDate(2023, 3, 1), QTime(8, 0, 0)) << 60;
    QTest::newRow("29 February") << QDateTime(QDate(2024, 2, 29), QTime(7, 59, 59)) << 60;
    QTest::newRow("1 March, leap year") << QDateTime(QDate(2024, 3, 1), QTime(16, 0, 1)) << 61;
    QTest::newRow("last day, leap year") << QDateTime(QDate(2024, 12, 31), QTime(12, 0, 0)) << 366;
    QTest::newRow("century not leap") << QDateTime(QDate(2100, 12, 31), QTime(1, 2, 3)) << 365;
}

void tst_textblock::resetDefaultsFromClock()
{
    QFETCH(QDateTime, now);
    QFETCH(int, dayOfYear);
    // The clock must be fixed before the block is made, because the reset day and the reset time
    // are taken during construction. With the order reversed they would come from the time at
    // which the test runs.
    FixedClock clock(now);
    textpathitem block;
    QCOMPARE(block.ResetJulianDay(), dayOfYear);
    QCOMPARE(block.ResetTimeofDay(), now.time());
    // The shift settings are the preferences', not the clock's.
    QCOMPARE(block.ShiftCode(0), QString("1"));
    // Rows at midnight, at 07:59:59 and at 16:00:01 all expect the same 08:00 start, so the hour
    // of the clock cannot have leaked into the shift settings.
    QCOMPARE(block.ShiftStartTime(), QTime(8, 0, 0));
    QCOMPARE(block.ShiftHours(2), QString("08:00"));
}

void tst_textblock::tokens_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("counter");
    QTest::addColumn<bool>("command_present");

    QTest::newRow("no token") << "12345" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // The counter token counts as a command as well, so both answers are true. The date and time
    // tokens below give a command without a counter.
    QTest::newRow("@C@ counter") << "N@C@" << true << true;
    QTest::newRow("@D@ day") << "@D@/" << false << true;
    QTest::newRow("@M@ month") << "A@M@" << false << true;
    QTest::newRow("@Y@ year") << "@Y@" << false << true;
    QTest::newRow("@h@ hour") << "T@h@" << false << true;
    QTest::newRow("@m@ minutes") << "@m@T" << false << true;
    QTest::newRow("@s@ seconds") << "@s@" << false << true;
    QTest::newRow("@E@ Julian date") << "J@E@" << false << true;
    // From here to the special character the tokens are written in much the same way as the date
    // and time ones, yet isCommandPresent stays false for them. A caller cannot use it to ask
    // whether a text has any token at all.
    QTest::newRow("@G@ shift code") << "S@G@" << false << false;
    QTest::newRow("@F@ day code") << "@F@" << false << false;
    QTest::newRow("@A@ month code") << "@A@" << false << false;
    QTest::newRow("@B@ year code") << "@B@" << false << false;
    QTest::newRow("@J@ day-of-week code") << "@J@" << false << false;
    QTest::newRow("@K@ user input") << "@K@" << false << false;
    QTest::newRow("@X special character") << "A@X" << false << false;
    // Case decides: @c@ is plain text beside @C@, and @d@ beside @D@. For hours it is the other
    // way round, where @h@ counts and @H@ does not.
    QTest::newRow("lower-case counter") << "@c@" << false << false;
    QTest::newRow("lower-case day") << "@d@" << false << false;
    QTest::newRow("upper-case hour") << "@H@" << false << false;
    // The closing @ is part of the token. Without it the text has neither a counter nor a command.
    QTest::newRow("unclosed counter") << "@C" << false << false;
    // One recognised token is enough, wherever it stands: @G@ and @K@ do not count, and @s@ at the
    // end makes the answer true.
    QTest::newRow("codes among codes") << "@G@@K@@s@" << false << true;
    QTest::newRow("counter after others") << "@G@@D@@C@" << true << true;
}

void tst_textblock::tokens()
{
    QFETCH(QString, command);
    QFETCH(bool, counter);
    QFETCH(bool, command_present);
    textpathitem block;
    block.SetCommandString(command);
    QCOMPARE(block.isCounterPresent(), counter);
    QCOMPARE(block.isCommandPresent(), command_present);
}

// Fixed characters become "."; variable tokens stay. A token character that
// also occurs in the fixed text is a known glyph and becomes "." too.
void tst_textblock::markingMask_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mask");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no tokens") << "AB 12"
                               << ".....";
    QTest::newRow("fixed then counter") << "LOT@C@"
                                        << "...@C@";
    QTest::newRow("codes only") << "@h@@m@@s@"
                                << "@h@@m@@s@";
    QTest::newRow("date with separators") << "@D@/@M@/@Y@"
                                          << "@D@.@M@.@Y@";
    QTest::newRow("Julian between fixed") << "@E@ABC@s@"
                                          << "@E@...@s@";
    // The fixed part is C1, so C is a known glyph everywhere. Both C's and the 1 become dots while
    // the two @ signs stay: C1@C@ gives ..@.@, and the counter token is no longer whole.
    QTest::newRow("C in the fixed text") << "C1@C@"
                                         << "..@.@";
    // @G@ is fixed text here, which makes the @ sign itself a fixed character. The five characters
    // of @G@12 turn into dots, and so do both @ signs around the C, which leaves six dots, C and
    // one dot.
    QTest::newRow("shift token counts as fixed") << "@G@12@C@"
                                                 << "......C.";
    QTest::newRow("repeated characters") << "AA@C@A"
                                         << "..@C@.";
    QTest::newRow("case matters") << "c@C@"
                                  << ".@C@";
    // The two letters differ in case only and take several bytes in UTF-8, but each is one
    // character of the QString. The mask therefore has five characters, not seven.
    QTest::newRow("non-Latin text") << QString::fromUtf8("Ж@D@ж") << QString::fromUtf8(".@D@.");
}

void tst_textblock::markingMask()
{
    QFETCH(QString, command);
    QFETCH(QString, mask);
    textpathitem block;
    block.SetCommandString(command);
    QCOMPARE(block.convertmarkstring(), mask);
    // One character in gives one character out, so a position in the mask is also a position in
    // the command. The second call must give the same length as the first, and the check after it
    // shows that the command itself is not touched.
    QCOMPARE(block.convertmarkstring().size(), command.size());
    QCOMPARE(block.CommandString(), command);
}

void tst_textblock::setFontNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("dots");

    // Numbers 6 and 7 choose a symbol and leave the font file alone, so these two rows expect the
    // name that the test set beforehand.
    const QString unchanged = "Mine.shm";
    QTest::newRow("0") << 0 << 1 << ":STANDARD.mod" << false;
    QTest::newRow("1") << 1 << 1 << ":5x7 DOT.dot" << true;
    QTest::newRow("2") << 2 << 1 << ":7x9 DOT.dot" << true;
    QTest::newRow("3") << 3 << 1 << ":11x16 DOT.dot" << true;
    QTest::newRow("4") << 4 << 1 << ":FASTFTLAN.MOD" << false;
    QTest::newRow("5") << 5 << 1 << ":STANDARD.mod" << false;
    QTest::newRow("6 Data Matrix") << 6 << 3 << unchanged << true;
    QTest::newRow("7 QR Code") << 7 << 4 << unchanged << true;
    // Numbers outside 1 to 7 fall back to the standard font without dots, the same result as
    // number 5. Nothing is refused, not even a negative number.
    QTest::newRow("8") << 8 << 1 << ":STANDARD.mod" << false;
    QTest::newRow("-1") << -1 << 1 << ":STANDARD.mod" << false;
    QTest::newRow("int max") << intMax << 1 << ":STANDARD.mod" << false;
}

void tst_textblock::setFontNumber()
{
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(bool, dots);
    textpathitem block;
    // The starting state differs from what the row expects: no row expects type 6, and the dot
    // flag is set to the opposite. A field that SetFontNumber leaves alone by mistake cannot pass
    // by chance.
    block.SetTypeofFont(6);
    block.SetFontFile("Mine.shm");
    block.SetDotMarking(!dots);
    block.SetFontNumber(number);
    QCOMPARE(block.TypeOfFont(), type);
    QCOMPARE(block.FontFileName(), file);
    QCOMPARE(block.isDotMarking(), dots);
    // The number survives the round trip only from 1 to 5. FontNumber works from the file name, so
    // 0 would come back as 5, because it sets the standard font, and so would 6, because Mine.shm
    // has no known part.
    if (number >= 1 && number <= 5)
        QCOMPARE(block.FontNumber(), number);
}

// Searched in the order 5x7, 7x9, 11x16, FASTFT, ignoring case; the font
// type is not consulted.
void tst_textblock::fontNumber_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");

    QTest::newRow("5x7") << ":5x7 DOT.dot" << 1 << 1;
    QTest::newRow("7X9 upper case") << "C:/Fonts/7X9 dot.DOT" << 1 << 2;
    QTest::newRow("11x16") << ":11x16 DOT.dot" << 1 << 3;
    QTest::newRow("FASTFTLAN") << ":FASTFTLAN.MOD" << 1 << 4;
    QTest::newRow("fastft lower case") << "fastftlan.mod" << 1 << 4;
    QTest::newRow("STANDARD") << ":STANDARD.mod" << 1 << 5;
    QTest::newRow("shm without a known part") << "Gothic.shm" << 6 << 5;
    QTest::newRow("empty") << "" << 1 << 5;
    // A name that holds two known parts takes the first in the search order, not the first in the
    // name: 7x9 stands in front here, yet the result is 1.
    QTest::newRow("5x7 before 7x9") << "7x9 and 5x7.mod" << 1 << 1;
    QTest::newRow("11x16 before FASTFT") << "FASTFT11x16.mod" << 1 << 3;
    // Type 4 is what font number 7 sets, but the file still says 5x7, so the answer is 1 and not
    // 7.
    QTest::newRow("QR block keeps its file's number") << ":5x7 DOT.dot" << 4 << 1;
    QTest::newRow("Data Matrix name") << "Datamatrix Barcode" << 3 << 5;
}

void tst_textblock::fontNumber()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(int, number);
    textpathitem block;
    block.SetFontFile(file);
    block.SetTypeofFont(type);
    QCOMPARE(block.FontNumber(), number);
}

// The counter steps by the increment whatever the reset type, start, stop
// or batch say: the machine applies those. Steps past the int range stop at
// its end.
void tst_textblock::counter_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("expected");

    // The test sets a stop value of 999 and three digits, yet 998 + 5 must give 1003: neither
    // bound holds the step back.
    QTest::newRow("past the stop value") << "N@C@" << 998 << 5 << 1003;
    QTest::newRow("no counter token") << "N@D@" << 998 << 5 << 998;
    QTest::newRow("lower-case token") << "@c@" << 10 << 1 << 10;
    QTest::newRow("negative increment") << "@C@" << 5 << -8 << -3;
    QTest::newRow("zero increment") << "@C@" << 7 << 0 << 7;
    QTest::newRow("up to the largest") << "@C@" << intMax - 1 << 1 << intMax;
    // A plain int addition would overflow here, which C++ leaves undefined. The sum has to be
    // limited before it is stored in an int.
    QTest::newRow("past the largest") << "@C@" << intMax << 1 << intMax;
    QTest::newRow("far past the largest") << "@C@" << intMax - 5 << intMax << intMax;
    QTest::newRow("down to the smallest") << "@C@" << intMin + 1 << -1 << intMin;
    QTest::newRow("past the smallest") << "@C@" << intMin << -1 << intMin;
    QTest::newRow("far past the smallest") << "@C@" << intMin + 5 << intMin << intMin;
    // The operands are extreme but their sum is not: the smallest int plus the largest is -1. A
    // limit that looked at the operands instead of the sum would get this row wrong.
    QTest::newRow("from the smallest up") << "@C@" << intMin << intMax << -1;
}

void tst_textblock::counter()
{
    QFETCH(QString, command);
    QFETCH(int, current);
    QFETCH(int, increment);
    QFETCH(int, expected);

    // None or digit based, stop value reached, daily time wise, daily shift wise.
    for (int resetType = 0; resetType <= 3; ++resetType) {
        // A new block for each reset type, so that the value stepped in one pass does not become
        // the start of the next.
        textpathitem block;
        block.SetCommandString(command);
        block.SetTypeofReset(resetType);
        block.SetCurrentValue(current);
        block.SetIncrement(increment);
        block.SetStartValue(1);
        block.SetStopValue(999);
        block.SetBatch(2);
        block.SetCurrentBatch(1);
        block.SetDigits(3);
        block.SetMaxDigits(true);

        // ResetCounter is called before and after the step. Both times it must return 0 and leave
        // the current value alone, even when that value lies past the stop value.
        QCOMPARE(block.ResetCounter(), 0);
        QCOMPARE(block.CurrentValue(), current);
        block.IncrementCounter();
        QCOMPARE(block.CurrentValue(), expected);
        QCOMPARE(block.ResetCounter(), 0);
        QCOMPARE(block.CurrentValue(), expected);
        QCOMPARE(block.StartValue(), 1);
        QCOMPARE(block.StopValue(), 999);
        QCOMPARE(block.Batch(), 2);
        QCOMPARE(block.CurrentBatch(), 1);
        QCOMPARE(block.TypeofReset(), resetType);
    }
}

// Each table is reached by name, as the readers and writers reach it.
void tst_textblock::codeTables_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("size");

    // The size column is also the first index that lies outside, so month codes run from 0 to 12.
    // The sizes are written out here and have to follow if a table changes its length.
    QTest::newRow("month") << "MonthCode"
                           << "SetMonthCode" << 13;
    QTest::newRow("date") << "DateCode"
                          << "SetDateCode" << 32;
    QTest::newRow("week") << "WeekCode"
                          << "SetWeekCode" << 55;
    QTest::newRow("year") << "YearCode"
                          << "SetYearCode" << 10;
    QTest::newRow("day") << "DayCode"
                         << "SetDayCode" << 7;
    QTest::newRow("shift codes") << "ShiftCode"
                                 << "SetShiftCode" << 3;
    QTest::newRow("shift hours") << "ShiftHours"
                                 << "SetShiftHour" << 3;
}

void tst_textblock::codeTables()
{
    QFETCH(QString, getter);
    QFETCH(QString, setter);
    QFETCH(int, size);

    textpathitem block;
    // invokeMethod finds the slot by its name and argument types at run time and returns false if
    // there is none. A renamed slot would still compile and shows up only here.
    auto get = [&](int index) {
        QString value;
        const bool ok = QMetaObject::invokeMethod(&block, getter.toLatin1().constData(), Q_RETURN_ARG(QString, value),
                                                  Q_ARG(int, index));
        // QVERIFY returns without a value, so it cannot stand in a lambda that returns a QString.
        // The whole run is stopped instead.
        if (!ok)
            qFatal("no slot %s", qPrintable(getter));
        return value;
    };
    auto set = [&](int index, const QString& value) {
        QVERIFY(
            QMetaObject::invokeMethod(&block, setter.toLatin1().constData(), Q_ARG(int, index), Q_ARG(QString, value)));
    };

    for (int i = 0; i < size; ++i)
        set(i, QString("v%1").arg(i));
    // Writes outside the table must be dropped. The loop after this one then finds v0, v1 and so
    // on unchanged, so an outside index is neither moved to the nearest entry nor wrapped round.
    for (int index : { -1, size, size + 1, intMax, intMin })
        set(index, "outside");
    for (int i = 0; i < size; ++i)
        QCOMPARE(get(i), QString("v%1").arg(i));
    for (int index : { -1, size, intMax, intMin })
        QCOMPARE(get(index), QString());
}

void tst_textblock::smallOperations()
{
    textpathitem block;
    QVERIFY(!block.isUserInputPresent());
    QVERIFY(!block.isRSPortInputPresent());
    QVERIFY(!block.isDateFormatPresent());
    QVERIFY(!block.isScannerCmdPresent());

    QSignalSpy released(&block, &textpathitem::entityreleased);
    block.triggershowproperties();
    QCOMPARE(released.count(), 1);

    // The stored length is the text's laid-out length, not the path's.
    QPainterPath path(QPointF(10, 20));
    // The path goes 30 to the right and 12 down. Its bounds are 30 by 12 and its own length is 42,
    // so the length of 7 read back below can only be the stored one.
    path.lineTo(40, 20);
    path.lineTo(40, 32);
    block.setmyPath(path);
    block.SetLength(7.0);
    QCOMPARE(block.Length(), 7.0);

    // Width and height are set to zero first, so the 30 and 12 read further down must have been
    // worked out from the path and not left over from an earlier call.
    block.SetWidth(0);
    block.SetHeight(0);
    block.SetItemMovable(true);
    QVERIFY(block.flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(block.Width(), 30.0);
    QCOMPARE(block.Height(), 12.0);
    block.SetItemMovable(false);
    QVERIFY(!(block.flags() & QGraphicsItem::ItemIsMovable));
    block.SetItemSelectable(true);
    QVERIFY(block.flags() & QGraphicsItem::ItemIsSelectable);
    block.SetItemSelectable(false);
    QVERIFY(!(block.flags() & QGraphicsItem::ItemIsSelectable));
}

void tst_textblock::editRecordTravels()
{
    textpathitem block;
    block.SetCommandString("AB@C@");
    block.SetMarkingString("AB7");
    QPainterPath base;
    base.addEllipse(QPointF(5, 5), 3, 3);
    block.SetBaseCurve(base);
    block.SetInsertPoint(QPointF(1, 2));
    block.SetCircleCenter(QPointF(3, 4));
    block.SetCSVColumnNo(5);
    block.SetScanCommandString("scan");
    block.SetQRERRORDescription("High");

    TextEditSender sender;
    TextEditReceiver receiver;
    // Signatures given as text are matched at run time, so the type names must be spelled as in
    // the declarations. A mismatch still compiles, and connect then returns a false value.
    QVERIFY(QObject::connect(&sender, SIGNAL(UpdateTextItem(mtp, textpathitem*)), &receiver,
                             SLOT(UpdateTextItem(mtp, textpathitem*)), Qt::QueuedConnection));
    // The record is filled from the block now and waits in the event queue. The block is edited
    // next, and delivery comes last with processEvents, so a record that looked at the block only
    // on arrival would carry the edited text.
    emit sender.UpdateTextItem(mtpFromBlock(&block), &block);
    block.SetCommandString("edited after the send");
    QCoreApplication::processEvents();

    QCOMPARE(receiver.calls, 1);
    QCOMPARE(receiver.block, &block);
    const mtp& r = receiver.received;
    QCOMPARE(r.commandstring, QString("AB@C@"));
    QCOMPARE(r.markingstring, QString("AB7"));
    QCOMPARE(r.basepath, base);
    QCOMPARE(r.insertionpoint, QPointF(1, 2));
    QCOMPARE(r.centerpoint, QPointF(3, 4));
    QCOMPARE(r.csvcolumnno, 5);
    QCOMPARE(r.scancommandstring, QString("scan"));
    QCOMPARE(r.qrerrordescription, QString("High"));
    // These fields were not set above, so the record must carry the values of a new block, the
    // same ones that fixedDefaultsAndFlags checks.
    QCOMPARE(r.matrixsizedescription, QString("Automatic"));
    QCOMPARE(r.dotspacing, 0.5);
    QCOMPARE(r.autoalignangle, 0.75);
    QCOMPARE(r.forcecode, 6);
    QCOMPARE(r.fontfile, QString(":STANDARD.mod"));
    QCOMPARE(r.length, 30.0);
}

QTEST_MAIN(tst_textblock)
#include "tst_textblock.moc"
