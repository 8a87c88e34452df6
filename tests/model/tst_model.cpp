// Blocks, preference objects, the machine and its axes.
#include <QtTest>

#include <cmath>

#include "baseblockentity.h"
#include "bytecursor.h"
#include "globals.h"
#include "machinetype.h"
#include "nongraphicentity.h"
#include "safefilename.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"
#include "testsupport.h"

namespace {

// The index is the numeric block type, so entry 3 is the predicate for type 3. A nullptr marks a
// type with no predicate of its own (7); loops over the table must skip it. Inserting or
// reordering entries shifts the pairing that blockTypes() checks.
const char* const Predicates[] = { "isPolyLine",    "isCurve", "isRectangle", "isCircle",      "isEllipse",
                                   "isPolygon",     "isArc",   nullptr,       "isHatch",       "isVector",
                                   "isText",        "isTimer", "isPoint",     "isStartSwitch", "isBitmap",
                                   "isBarPrinter",  "isGroup", "isLine",      "isScale",       "isTable",
                                   "isSerialOutput" };

// Looks the predicate up by name through the meta-object system, so it works only for methods that
// moc knows. The direct connection runs the call at once on this thread, which is why result is
// filled when invokeMethod returns.
bool invokeBool(QObject* object, const char* slot)
{
    bool result = false;
    // A failed lookup aborts the run instead of returning false. Most callers expect false, so a
    // misspelled or removed slot would otherwise pass as a correct answer.
    if (!QMetaObject::invokeMethod(object, slot, Qt::DirectConnection, Q_RETURN_ARG(bool, result)))
        qFatal("cannot invoke %s", slot);
    return result;
}

// Fills one row of a table whose columns are two QVariants, actual then expected; the calling
// _data function must have added both columns first. The values are copied into the row, so the
// object they came from may go out of scope before the row is tested.
void addRow(const char* name, const QVariant& actual, const QVariant& expected)
{
    QTest::newRow(name) << actual << expected;
}

}

// QtTest runs the private slots in the order of declaration. A slot with a partner named with the
// suffix _data runs once per row of the table that the partner builds. The partner itself runs
// before init() is called for its first row, so objects built in a _data function see the global
// state left by the slot before it.
class tst_model : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and again before each row of a table. Tests that write to the
    // global preferences rely on it: newAxisFromPreferences() leaves 800 steps behind, while the
    // function after it expects 1600.
    void init() { testsupport::resetToDefaults(); }

    void blockTypes_data();
    void blockTypes();
    void typeWithoutNameKeepsName_data();
    void typeWithoutNameKeepsName();
    void newBlock();
    void nonGraphicBlock();

    void blockDefaults_data();
    void blockDefaults();
    void blockCodeTables();
    void designDefaults_data();
    void designDefaults();
    void machineDefaults_data();
    void machineDefaults();
    void softwareDefaults_data();
    void softwareDefaults();

    void newMachine_data();
    void newMachine();
    void newAxisFromPreferences();
    void perAxisSlotsTwoAxes();
    void perAxisSlotsThreeAxes();
    void leastCount_data();
    void leastCount();
    void setNumberOfAxisKeepsAxes();
    void replaceAxes();
    void invokeByName();
    void byteCursor();
    void safeFileNames_data();
    void safeFileNames();
};

// Builds one row per type value with the list name it should give and whether it counts as
// graphic. An empty name means that the type brings no name, so the block should keep the one it
// had.
void tst_model::blockTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<bool>("graphic");
    // Indexed by type, in step with Predicates. The empty entries are types 7, 14, 16, 18 and 19,
    // the same five that typeWithoutNameKeepsName_data() lists.
    const char* names[] = { "PolyLine Block",
                            "PolyCurve Block",
                            "Rectangle Block",
                            "Circle Block",
                            "Ellipse Block",
                            "Polygon Block",
                            "Arc Block",
                            "",
                            "Hatch Block",
                            "PLT File Block",
                            "Text Block",
                            "Timer Block",
                            "Blank Pt Block",
                            "Pause for Pressing Start",
                            "",
                            "BarCode Prn Block",
                            "",
                            "Line Block",
                            "",
                            "",
                            "Serial O/P Block" };
    const QSet<int> graphic { 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 17 };
    // Goes past the last named type on purpose: 21 to 24 have no entry in names, so the
    // conditional below gives them a null string instead of reading beyond the array.
    for (int type = 0; type <= 24; ++type) {
        const QString name = type <= 20 ? QString::fromLatin1(names[type]) : QString();
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << name << graphic.contains(type);
    }
    // Values on both sides of the enumerated range must also be stored as given, keep the name and
    // count as not graphic.
    QTest::newRow("type -1") << -1 << QString() << false;
    QTest::newRow("type 31") << 31 << QString() << false;
}

void tst_model::blockTypes()
{
    QFETCH(int, type);
    QFETCH(QString, listName);
    QFETCH(bool, graphic);
    baseblockentity block;
    // The marker name makes an untouched name visible. For type 3 it must turn into "Circle
    // Block"; for type 7 or 31 it must still read "before".
    block.SetNameinList(QStringLiteral("before"));
    block.SetTypeofBlock(static_cast<CommonFunctions::entities>(type));
    QCOMPARE(int(block.TypeofBlock()), type);
    QCOMPARE(block.NameinList(), listName.isEmpty() ? QStringLiteral("before") : listName);
    QCOMPARE(block.isGraphicItem(), graphic);
    // Exactly the type's own predicate answers true.
    for (int other = 0; other <= 20; ++other) {
        if (!Predicates[other])
            continue;
        // For a type outside 0 to 20, such as 22, the right side is false on every pass, so no
        // predicate may answer true. Type 7 ends the same way, because its own entry is skipped.
        QCOMPARE(invokeBool(&block, Predicates[other]), other == type);
    }
}

void tst_model::typeWithoutNameKeepsName_data()
{
    QTest::addColumn<int>("type");
    for (int type : { 7, 14, 16, 18, 19 })
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

// Shows that a name set by the caller survives a type that brings no name, but is overwritten by
// one that does: "Logo" outlives type 14 and becomes "PLT File Block" once the type is Vector.
void tst_model::typeWithoutNameKeepsName()
{
    QFETCH(int, type);
    baseblockentity block;
    block.SetNameinList(QStringLiteral("Logo"));
    // Both values differ from those of a new block, which is enabled and has sort index 0, so a
    // setter that reset these fields would be noticed.
    block.SetEnableMark(false);
    block.SetSortIndex(4);
    block.SetTypeofBlock(static_cast<CommonFunctions::entities>(type));
    QCOMPARE(block.NameinList(), QStringLiteral("Logo"));
    // Setting the type changes no other field.
    QCOMPARE(block.isMarkEnabled(), false);
    QCOMPARE(block.SortIndex(), 4);
    block.SetTypeofBlock(CommonFunctions::Vector);
    QCOMPARE(block.NameinList(), QStringLiteral("PLT File Block"));
}

// Pins the state of a block before any type is set. Unset must behave like a type of no kind: no
// name, not graphic, and false from every predicate in the table.
void tst_model::newBlock()
{
    baseblockentity block;
    QCOMPARE(block.TypeofBlock(), CommonFunctions::Unset);
    QVERIFY(block.NameinList().isEmpty());
    QVERIFY(block.isMarkEnabled());
    QVERIFY(!block.isSkipOnce());
    QCOMPARE(block.SortIndex(), 0);
    QCOMPARE(block.GroupRefNo(), 0);
    QCOMPARE(block.GroupIndex(), 0);
    QVERIFY(!block.isFirstSelected());
    QVERIFY(!block.isLocked());
    QCOMPARE(block.ZCoordinate(), 0.0);
    QVERIFY(block.BlockPropBytes().isEmpty());
    QVERIFY(block.CurveMarkBytes().isEmpty());
    QVERIFY(!block.isGraphicItem());
    for (const char* predicate : Predicates) {
        if (predicate)
            QVERIFY2(!invokeBool(&block, predicate), predicate);
    }
    // A block deleted through the base pointer runs the derived destructor.
    baseblockentity* derived = new nongraphicentity;
    // There is no assertion here; the step passes if the delete returns normally.
    delete derived;
}

void tst_model::nonGraphicBlock()
{
    // Unlike the base fields, the printer location starts with a value. Setting an empty string
    // must really clear it and not bring the default "LPT1" back.
    nongraphicentity block;
    QCOMPARE(block.TimerInterval(), 100);
    QCOMPARE(block.PrinterLocation(), QStringLiteral("LPT1"));
    QVERIFY(block.PRNFileName().isEmpty());
    QVERIFY(block.BarCombination().isEmpty());
    QVERIFY(block.SerialCommandString().isEmpty());
    QCOMPARE(block.TypeofBlock(), CommonFunctions::Unset);
    block.SetPrinterLocation(QString());
    QVERIFY(block.PrinterLocation().isEmpty());
    // The name lookup in SetTypeofBlock must work for the derived class too, which is why the type
    // is set here after a check that it starts as Unset.
    block.SetTypeofBlock(CommonFunctions::BarPrinter);
    QCOMPARE(block.NameinList(), QStringLiteral("BarCode Prn Block"));
}

// Reads each field of a freshly constructed object. A changed default must be changed here as
// well, and a new field needs a new row, since nothing walks the fields automatically.
void tst_model::blockDefaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    standardblock b;
    addRow("name", b.name, "Block Preferences");
    addRow("markingtext", b.markingtext, "12345");
    addRow("markblock", b.markblock, true);
    addRow("aspect", b.aspect, true);
    addRow("angle", b.angle, 0.0);
    addRow("fonttype", b.fonttype, 1);
    addRow("fontfile", b.fontfile, ":STANDARD.mod");
    addRow("DotMarking", b.DotMarking, false);
    addRow("fontheight", b.fontheight, 5.0);
    addRow("spacing", b.spacing, 1.0);
    addRow("timerdelay", b.timerdelay, 1);
    addRow("hatchpat", b.hatchpat, 0);
    addRow("hatchdist", b.hatchdist, 0.5);
    addRow("hatchboundry", b.hatchboundry, false);
    addRow("constwidth", b.constwidth, false);
    addRow("length", b.length, 30.0);
    addRow("curvepercent", b.curvepercent, 0.5);
    addRow("showbase", b.showbase, true);
    addRow("autoadjustspacing", b.autoadjustspacing, true);
    addRow("widthscale", b.widthscale, 1.0);
    // This is also the first entry of yearcodes, so blockCodeTables() depends on the same number.
    addRow("startyear", b.startyear, 17);
    addRow("shift1code", b.shift1code, "1");
    // The first shift's start is held twice, as a QTime here and as the text "08:00" in
    // shift1hour; the two defaults have to agree.
    addRow("shift1time", b.shift1time, QTime(8, 0, 0));
    // Tests for a null QTime, which is not the same as midnight: QTime(0, 0) is valid and would
    // make this row fail.
    addRow("StartDayTime is null", b.StartDayTime.isNull(), true);
    addRow("shift1hour", b.shift1hour, "08:00");
    addRow("shift2code", b.shift2code, "2");
    addRow("shift2hour", b.shift2hour, "08:00");
    addRow("shift3code", b.shift3code, "3");
    addRow("shift3hour", b.shift3hour, "08:00");
    addRow("currentvalue", b.currentvalue, 1);
    addRow("startvalue", b.startvalue, 1);
    addRow("endvalue", b.endvalue, 0);
    addRow("increment", b.increment, 1);
    addRow("currentbatch", b.currentbatch, 0);
    addRow("batch", b.batch, 1);
    addRow("digits", b.digits, 0);
    addRow("resetstop", b.resetstop, true);
    addRow("UniversalCounter", b.UniversalCounter, false);
    addRow("dateformat", b.dateformat, "dd/MM/yyyy");
    addRow("Circular", b.Circular, false);
    addRow("CircleDiameter", b.CircleDiameter, 30.0);
    addRow("SidesofPolygon", b.SidesofPolygon, 3);
    addRow("EMForceCode", b.EMForceCode, 6);
    addRow("tablerowheight", b.tablerowheight, 10.0);
    addRow("tablecolwidth", b.tablecolwidth, 15.0);
    addRow("BarPrefix", b.BarPrefix, "");
    addRow("BarSuffix", b.BarSuffix, "");
    addRow("StartChar", b.StartChar, 0);
    addRow("CharLength", b.CharLength, 0);
    addRow("SelectCondition", b.SelectCondition, 0);
    addRow("MatchStart", b.MatchStart, 0);
    addRow("MatchLen", b.MatchLen, 0);
    addRow("MatchString", b.MatchString, "");
    addRow("Populated", b.Populated, false);
    addRow("AutoSend", b.AutoSend, false);
    addRow("ScanBydflt", b.ScanBydflt, true);
    addRow("Scanned_text", b.Scanned_text, "");
    addRow("AutoWifi", b.AutoWifi, "");
    addRow("AutoPassword", b.AutoPassword, "");
    addRow("ScanDirect", b.ScanDirect, true);
}

// Compares one row of whichever table is active. The other default tests call it as a plain
// function; QFETCH reads the row of the test slot now running, so it works for them as long as
// their columns have these same names and types.
void tst_model::blockDefaults()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

void tst_model::blockCodeTables()
{
    standardblock b;
    // Builds count consecutive numbers as text without leading zeros: numbered(10, 17) gives "17",
    // "18" and so on up to "26", since the last one is first + count - 1.
    const auto numbered = [](int count, int first) {
        QStringList codes;
        for (int i = 0; i < count; ++i)
            codes << QString::number(first + i);
        return codes;
    };
    // The expected lengths are part of the check. The month table holds 13 entries and the date
    // table 32, one more than a calendar needs, so trimming them to 12 and 31 would fail here.
    QCOMPARE(b.monthcodes, numbered(13, 1));
    QCOMPARE(b.datecodes, numbered(32, 1));
    QCOMPARE(b.daycodes, numbered(7, 1));
    QCOMPARE(b.weekcodes, numbered(55, 1));
    QCOMPARE(b.yearcodes, numbered(10, 17));
    QCOMPARE(b.yearcodes.first(), QStringLiteral("17"));
    QCOMPARE(b.yearcodes.last(), QStringLiteral("26"));
    // A later start year leaves the year codes as they were.
    b.startyear = 30;
    QCOMPARE(b.yearcodes.first(), QStringLiteral("17"));
}

void tst_model::designDefaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    standarddesign d;
    addRow("name", d.name, "Design Preferences");
    addRow("ondelay", d.ondelay, 6);
    addRow("offdelay", d.offdelay, 6);
    addRow("markspeed", d.markspeed, 80);
    addRow("movespeed", d.movespeed, 90);
    addRow("stylustype", d.stylustype, 1);
    addRow("dotrepeat", d.dotrepeat, 1);
    addRow("dotdistance", d.dotdistance, 0.5);
    addRow("markrepeat", d.markrepeat, 1);
    addRow("originx", d.originx, 0.0);
    addRow("originy", d.originy, 0.0);
    addRow("originz", d.originz, 0.0);
    addRow("originr", d.originr, 0.0);
    addRow("resetorigin", d.resetorigin, 250);
    addRow("jobdiameter", d.jobdiameter, 30.0);
    addRow("designprotect", d.designprotect, false);
    addRow("designpassword", d.designpassword, "");
    addRow("opendesignprotect", d.opendesignprotect, false);
    addRow("opendesignpassword", d.opendesignpassword, "");
}

// QtTest pairs a test with its table by name, so each table needs a slot of its own even though
// the body is shared.
void tst_model::designDefaults() { blockDefaults(); }

void tst_model::machineDefaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    standardmach m;
    addRow("name", m.name, "Mach Preferences");
    addRow("defaultmachine", m.defaultmachine, "Quendaric_Machine.sem");
    addRow("logperiod", m.logperiod, 1);
    addRow("generatelog", m.generatelog, false);
    // This diameter and the distance per revolution in the next row are separate defaults that do
    // not match: 12 times pi is about 37.7, not 40. New axes take the distance and derive their
    // own diameter, as newAxisFromPreferences() shows.
    addRow("pulleydia", m.pulleydia, 12.0);
    addRow("distperrev", m.distperrev, 40.0);
    addRow("maxsize", m.maxsize, 100.0);
    addRow("revmarkorder", m.revmarkorder, true);
    addRow("savebeforemarking", m.savebeforemarking, true);
    addRow("steps", m.steps, 1600.0);
    addRow("redratio", m.redratio, 1.0);
    addRow("maxback", m.maxback, 0.0);
    addRow("direction", m.direction, false);
    addRow("ipstart", m.ipstart, false);
    addRow("ipaddress", m.ipaddress, "192.168.1.60");
    addRow("mask", m.mask, "255.255.255.0");
    addRow("gateway", m.gateway, "192.168.1.1");
    addRow("port", m.port, 9090);
    addRow("defaultipstart", m.defaultipstart, "192.168.1.60");
    addRow("serialpresent", m.serialpresent, true);
    // The serial line settings are stored as text, so the rows expect "9600" and "8" as strings;
    // the role and mode fields are integers.
    addRow("baud232", m.baud232, "9600");
    addRow("data232", m.data232, "8");
    addRow("stop232", m.stop232, "1");
    addRow("parity232", m.parity232, "None");
    addRow("flow232", m.flow232, "None");
    addRow("role232", m.role232, 0);
    addRow("Mode232", m.Mode232, 0);
    addRow("baud485", m.baud485, "9600");
    addRow("data485", m.data485, "8");
    addRow("stop485", m.stop485, "1");
    addRow("parity485", m.parity485, "None");
    addRow("flow485", m.flow485, "None");
    addRow("role485", m.role485, 0);
    addRow("Mode485", m.Mode485, 0);
    addRow("inputpresent", m.inputpresent, true);
}

void tst_model::machineDefaults() { blockDefaults(); }

void tst_model::softwareDefaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    softwaredefaults s;
    addRow("name", s.name, "Soft Preferences");
    addRow("Unit", s.Unit, false);
    addRow("confirmapp", s.confirmapp, true);
    addRow("confirmsave", s.confirmsave, true);
    addRow("history", s.history, 5);
    addRow("splineseg", s.splineseg, 0);
    addRow("softwarelanguage", s.softwarelanguage, 0);
    addRow("xyzloc", s.xyzloc, 1.0);
    addRow("openprotect", s.openprotect, false);
    addRow("adminpassword", s.adminpassword, "");
    addRow("userpassword", s.userpassword, "");
    addRow("openpassword", s.openpassword, "REREDOVADI");
    addRow("AdvancedProtection", s.AdvancedProtection, true);
    addRow("fullscreenstart", s.fullscreenstart, false);
    addRow("textstretch", s.textstretch, false);
    addRow("Ucurrentvalue", s.Ucurrentvalue, 0);
    addRow("Ucurrentbatch", s.Ucurrentbatch, 0);
    addRow("Ustartvalue", s.Ustartvalue, 1);
    addRow("Uendvalue", s.Uendvalue, 0);
    // The ports are converted to int so that the row holds the same type as the literal next to
    // it.
    addRow("otherport", int(s.otherport), 9080);
    addRow("mainport", int(s.mainport), 9090);
    addRow("TotalMarkingCount", s.TotalMarkingCount, 0);
    addRow("Uresetstop", s.Uresetstop, true);
    addRow("showgrid", s.showgrid, true);
    // Expects a list of fifteen empty strings. The length counts: an empty list would not compare
    // equal, while null and empty strings do compare equal in Qt.
    addRow("InputNum", s.InputNum, QStringList(QVector<QString>(15).toList()));
    addRow("ListofBlocks", s.ListofBlocks, true);
    addRow("MachineProp", s.MachineProp, true);
    addRow("designprop", s.designprop, false);
    addRow("DockProp", s.DockProp, false);
    addRow("CommProp", s.CommProp, false);
    addRow("Statusbar", s.Statusbar, false);
    addRow("maintoolbar", s.maintoolbar, true);
    addRow("barcodecounter", s.barcodecounter, false);
    addRow("aligntoolbar", s.aligntoolbar, false);
    addRow("isdmxenabled", s.isdmxenabled, false);
    addRow("isqrcodeenabled", s.isqrcodeenabled, false);
    addRow("showcounterreset", s.showcounterreset, false);
    addRow("startofday", s.startofday, false);
    addRow("CurvesControl", s.CurvesControl, true);
    addRow("KioskValue", s.KioskValue, false);
    addRow("CurrentDesign", s.CurrentDesign, "Untitled");
    addRow("markingscreen", s.markingscreen, 1);
    addRow("DaysDifference", s.DaysDifference, 0);
    addRow("SecDifference", s.SecDifference, 0);
    addRow("ShowDrawButtons", s.ShowDrawButtons, true);
    addRow("loadscreen", s.loadscreen, false);
    addRow("csvdelimiter", s.csvdelimiter, ",");
    addRow("lastlayoutselected", s.lastlayoutselected, "");
    addRow("ShowRapidScreen", s.ShowRapidScreen, 0);
}

void tst_model::softwareDefaults() { blockDefaults(); }

// The machine is built before init() runs for the first row, and new axes read the global machine
// preferences when they are made. The rows therefore depend on the preceding slot leaving those
// preferences at their defaults.
void tst_model::newMachine_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    machinetype m;
    addRow("NumberofAxis", m.NumberofAxis(), 2);
    // Checked apart from NumberofAxis because the two are held separately;
    // setNumberOfAxisKeepsAxes() shows them differing.
    addRow("axes", m.Axes().size(), 2);
    addRow("XMax", m.XMax(), 100.0);
    // A lone new axis takes its size of 100 from the preferences, so the machine has to give its Y
    // axis the smaller value itself.
    addRow("YMax", m.YMax(), 70.0);
    addRow("MachineName", m.MachineName(), "");
    addRow("MachineType", int(m.MachineType()), 0);
    addRow("HomeAlongAxis", m.HomeAlongAxis(), 2);
    addRow("HomeAfterOperation", m.HomeAfterOperation(), false);
    addRow("IsSystemLanguage", m.IsSystemLanguage(), true);
    addRow("HometoSensors", m.HometoSensors(), true);
    addRow("MotorPower", m.MotorPower(), false);
    addRow("HomeBeforeOperation", m.HomeBeforeOperation(), false);
    addRow("HomeAfterJogging", m.HomeAfterJogging(), true);
    addRow("HomeAtMachineStartup", m.HomeAtMachineStartup(), true);
    addRow("IsSimulation", m.IsSimulation(), false);
    addRow("OutofLimit", m.OutofLimit(), false);
    addRow("IsInputRecieveMode", m.IsInputRecieveMode(), false);
    addRow("BlockSpacing", m.BlockSpacing(), 1.0);
    addRow("TypeofComnPort", int(m.TypeofComnPort()), 0);
    addRow("IsDesignForceCode", m.IsDesignForceCode(), false);
    addRow("IsCSVMarkingMode", m.IsCSVMarkingMode(), false);
    addRow("IsMachineDeviceLocked", m.IsMachineDeviceLocked(), false);
    addRow("ControllerName", m.ControllerName(), "7R-TQ52");
    addRow("MarkingHeadName", m.MarkingHeadName(), "KPX4407");
    addRow("DeviceName", m.DeviceName(), "RVX07");
    addRow("ControllerType", m.ControllerType(), 0);
    addRow("MarkingHeadType", m.MarkingHeadType(), 0);
    addRow("DeviceType", m.DeviceType(), 0);
    addRow("IsConnectatStart", m.IsConnectatStart(), false);
    addRow("IsShowMacTime", m.IsShowMacTime(), false);
    addRow("IsSaveAtSending", m.IsSaveAtSending(), true);
    addRow("DeviceSSID", m.DeviceSSID(), "CQWYPNENCJL2.7");
    addRow("DevicePassword", m.DevicePassword(), "5082719364");
    addRow("DeviceIPAddress", m.DeviceIPAddress(), "192.168.202.60");
    addRow("DeviceUUID", m.DeviceUUID(), "");
    addRow("UUIDResetPassword", m.UUIDResetPassword(), "");
    addRow("LastDesignName", m.LastDesignName(), "");
    addRow("DeviceChannel", m.DeviceChannel(), 0);
    addRow("SerialPort", m.SerialPort(), "");
    addRow("DotDistance", m.DotDistance(), 0.5);
    addRow("DotRepeat", m.DotRepeat(), 1);
    addRow("Repeat", m.Repeat(), 1);
    addRow("MarkSpeed", m.MarkSpeed(), 80);
    // The machine's own default is 80, whereas the design preferences start at 90; the two must
    // not be merged into one constant.
    addRow("MoveSpeed", m.MoveSpeed(), 80);
    addRow("ONDelay", m.ONDelay(), 6);
    addRow("OFFDelay", m.OFFDelay(), 6);
    addRow("StylusType", m.StylusType(), 1);
    addRow("Day", m.Day(), 0);
    addRow("Month", m.Month(), 0);
    addRow("Year", m.Year(), 0);
    addRow("Hour", m.Hour(), 0);
    addRow("Minute", m.Minute(), 0);
    addRow("Seconds", m.Seconds(), 0);
    addRow("TimeoutDelay", m.TimeoutDelay(), 4);
    addRow("EnableHaltFirstPoint", m.EnableHaltFirstPoint(), false);
    addRow("IsOnlyOneMarking", m.IsOnlyOneMarking(), false);
}

void tst_model::newMachine() { blockDefaults(); }

// Shows where a new axis gets its values and that pulley diameter and distance per revolution are
// two stored numbers, linked only when a conversion is asked for.
void tst_model::newAxisFromPreferences()
{
    machineaxis axis;
    QCOMPARE(int(axis.RoleofAxis()), 1);
    QCOMPARE(axis.StepsperRevolution(), 1600.0);
    QCOMPARE(axis.ReductionRatio(), 1.0);
    QCOMPARE(axis.PulleyDia(), 40.0 / 3.141592653589793); // not the stored pulleydia of 12
    // Repeats the previous check against a fixed number, 40 / 3.14159 = 12.7324, so that it does
    // not rest on the same expression as the code.
    QCOMPARE(QString::number(axis.PulleyDia(), 'f', 4), QStringLiteral("12.7324"));
    QCOMPARE(axis.DistPerRev(), 40.0);
    QCOMPARE(axis.MaxSize(), 100.0);
    QCOMPARE(axis.Backlash(), 0.0);
    QCOMPARE(axis.ReverseDirection(), false);
    QCOMPARE(axis.IsResetCurPosAsHome(), false);
    QCOMPARE(axis.SpeedofAxis(), 65);

    // The preferences are read when the axis is made.
    gMachPref->steps = 800.0;
    // These writes go to the global object and outlast this function, so init() has to restore the
    // defaults before the next test.
    gMachPref->direction = true;
    gMachPref->maxback = 0.25;
    machineaxis later;
    QCOMPARE(later.StepsperRevolution(), 800.0);
    QCOMPARE(later.ReverseDirection(), true);
    QCOMPARE(later.Backlash(), 0.25);

    // The two conversions work on the argument and not on the axis's stored values: a diameter of
    // 10 gives about 31.416, and a distance of pi gives a diameter of 1. The check after
    // SetPulleyDiameter still finds 40, so they store nothing in the distance.
    QCOMPARE(axis.GIVEDistperrev(10.0), 10.0 * 3.141592653589793);
    QCOMPARE(axis.GIVEPulleydia(3.141592653589793), 1.0);
    axis.SetPulleyDiameter(2.0);
    QCOMPARE(axis.DistPerRev(), 40.0); // setters do not keep the other in step
    // Recomputing is an explicit step. Only now does the diameter of 2 replace the distance of 40
    // with about 6.283.
    axis.ComputeDistPerRev();
    QCOMPARE(axis.DistPerRev(), 2.0 * 3.141592653589793);
}

// The machine's slots pick an axis by orientation. Each write here is followed by a read of the
// other axis, to show that it did not spill over.
void tst_model::perAxisSlotsTwoAxes()
{
    machinetype m;
    m.SetStepsPerRev(machinetype::XOrientation, 400);
    m.SetRedRatio(machinetype::YOrientation, 2.5);
    m.SetDistRev(machinetype::YOrientation, 25.0);
    QCOMPARE(m.StepsPerRev(machinetype::XOrientation), 400.0);
    QCOMPARE(m.StepsPerRev(machinetype::YOrientation), 1600.0);
    QCOMPARE(m.RedRatio(machinetype::YOrientation), 2.5);
    QCOMPARE(m.DistRev(machinetype::YOrientation), 25.0);
    QCOMPARE(m.DistRev(machinetype::XOrientation), 40.0);
    QCOMPARE(m.PulleyDia(machinetype::YOrientation), 40.0 / 3.141592653589793); // not kept in step
    // Orientation 3 has no axis on a two-axis machine; the getters of role
    // 1/2 only never read it.
    QCOMPARE(m.StepsPerRev(machinetype::FurtherOrientation), 0.0);
    QCOMPARE(m.DistRev(machinetype::FurtherOrientation), 0.0);
    m.SetDistRev(machinetype::FurtherOrientation, 25.0);
    // A write for an orientation without an axis must be dropped. X still reads 40, not 25, so the
    // value was not sent to the first axis as a fallback.
    QCOMPARE(m.DistRev(machinetype::XOrientation), 40.0);
    m.SetStepsPerRev(machinetype::FurtherOrientation, 99);
    QCOMPARE(m.StepsPerRev(machinetype::XOrientation), 400.0);
    // Index 1 is the Y axis, and Axes() hands out the live objects, so a change made directly on
    // one shows up in the machine's own getters.
    m.Axes()[1]->SetReverseDirection(true);
    QVERIFY(!m.IsXDirReverse());
    QVERIFY(m.IsYDirReverse());
}

void tst_model::perAxisSlotsThreeAxes()
{
    machinetype m;
    auto* third = new machineaxis;
    third->SetRoleofAxis(machineaxis::ThirdAxis);
    auto* secondX = new machineaxis;
    secondX->SetRoleofAxis(machineaxis::XAxis);
    // The size differs from the first X axis's 100, so the XMax check further down can tell which
    // of the two was read.
    secondX->SetMaxSize(300.0);
    // The list reuses the two axes the machine already has. They must survive the replacement,
    // since they are read again below; only axes left out of the new list are deleted, as in
    // replaceAxes().
    m.ReplaceAxes({ m.Axes()[0], m.Axes()[1], third, secondX });
    QCOMPARE(m.NumberofAxis(), 4);

    m.SetDistRev(machinetype::FurtherOrientation, 12.5);
    // With a third-role axis present, the same orientation that did nothing on a two-axis machine
    // now reaches a real axis.
    QCOMPARE(m.DistRev(machinetype::FurtherOrientation), 12.5);
    QCOMPARE(third->DistPerRev(), 12.5);
    QCOMPARE(m.DistRev(machinetype::XOrientation), 40.0);
    // Still zero although a third axis exists: this getter serves the first two roles only, unlike
    // DistRev.
    QCOMPARE(m.StepsPerRev(machinetype::FurtherOrientation), 0.0);

    // Two role-1 axes: getters read the first, setters change both.
    QCOMPARE(m.XMax(), 100.0);
    // After this call both X axes read 50, including the one that held 300, and Y keeps its 70
    // because its role differs.
    m.SetXMax(50.0);
    QCOMPARE(m.Axes()[0]->MaxSize(), 50.0);
    QCOMPARE(secondX->MaxSize(), 50.0);
    QCOMPARE(m.YMax(), 70.0);
}

// The ordinary rows fit steps * ratio / (pi * pulley). With 1600 steps and a pulley of 40 / pi
// that is 1600 / 40 = 40, and ratio 2 gives 3200 / 40 = 80.
void tst_model::leastCount_data()
{
    QTest::addColumn<double>("steps");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("pulley");
    QTest::addColumn<double>("expected");
    QTest::newRow("1600 steps, 40 mm a turn") << 1600.0 << 1.0 << 40.0 / 3.141592653589793 << 40.0;
    QTest::newRow("ratio 2") << 1600.0 << 2.0 << 40.0 / 3.141592653589793 << 80.0;
    // A zero diameter would mean dividing by zero, so the expected answer is 0; a negative
    // diameter is treated the same way.
    QTest::newRow("pulley 0") << 1600.0 << 1.0 << 0.0 << 0.0;
    QTest::newRow("pulley negative") << 1600.0 << 1.0 << -3.0 << 0.0;
    // The pulley is positive here, but 1e308 * 1e308 exceeds the range of a double and becomes
    // infinite. The result must then be 0 and not infinity.
    QTest::newRow("pulley tiny") << 1e308 << 1e308 << 1e-300 << 0.0;
}

void tst_model::leastCount()
{
    QFETCH(double, steps);
    QFETCH(double, ratio);
    QFETCH(double, pulley);
    QFETCH(double, expected);
    machinetype m;
    // Both axes get the same values, so one expected number serves for X and Y.
    for (machineaxis* axis : m.Axes()) {
        axis->SetSteps(steps);
        axis->SetReductionRatio(ratio);
        axis->SetPulleyDiameter(pulley);
    }
    // Checked first so that an infinite or undefined result is reported as such and not just as a
    // difference that is too large.
    QVERIFY(std::isfinite(m.XLeastCount()));
    // An absolute tolerance is used because pi is divided out and multiplied back in, which may
    // leave a rounding error.
    QVERIFY(qAbs(m.XLeastCount() - expected) < 1e-9);
    QVERIFY(qAbs(m.YLeastCount() - expected) < 1e-9);

    machinetype noAxes;
    // An empty list leaves both axes in place. What takes the X axis away is the loop below, which
    // gives every axis the third role; the getters must then find no match and return 0.
    noAxes.ReplaceAxes({});
    for (machineaxis* axis : noAxes.Axes())
        axis->SetRoleofAxis(machineaxis::ThirdAxis);
    QCOMPARE(noAxes.XLeastCount(), 0.0);
    QCOMPARE(noAxes.XMax(), 0.0);
}

// The axis count is a stored number of its own. Setting it to 3 neither creates an axis nor
// removes one, so code that walks the axes must use the size of Axes().
void tst_model::setNumberOfAxisKeepsAxes()
{
    machinetype m;
    m.SetNumberofAxis(3);
    QCOMPARE(m.NumberofAxis(), 3);
    QCOMPARE(m.Axes().size(), 2);
    // The setter takes a bool and the getter returns a link type: true maps to Serial, false to
    // Tcp.
    m.SetTypeofComnPort(true);
    QCOMPARE(m.TypeofComnPort(), LinkType::Serial);
    m.SetTypeofComnPort(false);
    QCOMPARE(m.TypeofComnPort(), LinkType::Tcp);
}

void tst_model::replaceAxes()
{
    machinetype m;
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<machineaxis> oldX = m.Axes()[0];
    QList<machineaxis*> read;
    for (int role : { 1, 2, 3 }) {
        auto* axis = new machineaxis;
        axis->SetRoleofAxis(static_cast<machineaxis::axisroles>(role));
        // Gives 111, 222 and 333, so each size tells which role it belongs to.
        axis->SetMaxSize(role * 111.0);
        read << axis;
    }
    m.ReplaceAxes(read);
    // Compares pointers in order: the machine must adopt the very objects it was given, not
    // copies.
    QCOMPARE(m.Axes(), read);
    QCOMPARE(m.NumberofAxis(), 3);
    QCOMPARE(m.XMax(), 111.0);
    QCOMPARE(m.YMax(), 222.0);
    // No event loop runs in between, so this holds only if the old axes are deleted at once; a
    // deferred deletion would leave the pointer set.
    QVERIFY(oldX.isNull()); // the old axes are gone
    // Being the parent makes the machine the owner, so callers must not delete axes they have
    // handed over.
    for (machineaxis* axis : m.Axes())
        QCOMPARE(axis->parent(), &m);
    // An empty list keeps the axes the machine has.
    m.ReplaceAxes({});
    QCOMPARE(m.Axes(), read);
}

// Calls made by name are not checked by the compiler, so a renamed slot or a method that moc no
// longer sees shows up only at run time.
void tst_model::invokeByName()
{
    machinetype m;
    double xmax = 0.0;
    QVERIFY(QMetaObject::invokeMethod(&m, "XMax", Qt::DirectConnection, Q_RETURN_ARG(double, xmax)));
    QCOMPARE(xmax, 100.0);
    // Setter and getter have different names here: the value set through SetMarkingSpeed is read
    // back with MarkSpeed.
    QVERIFY(QMetaObject::invokeMethod(&m, "SetMarkingSpeed", Qt::DirectConnection, Q_ARG(int, 55)));
    QCOMPARE(m.MarkSpeed(), 55);
    double steps = 0.0;
    // The enum type given to Q_ARG takes part in matching the slot, so it is written with its
    // class scope.
    QVERIFY(QMetaObject::invokeMethod(&m, "StepsPerRev", Qt::DirectConnection, Q_RETURN_ARG(double, steps),
                                      Q_ARG(machinetype::orientation, machinetype::YOrientation)));
    QCOMPARE(steps, 1600.0);

    baseblockentity block;
    QVERIFY(QMetaObject::invokeMethod(&block, "SetTypeofBlock", Qt::DirectConnection,
                                      Q_ARG(CommonFunctions::entities, CommonFunctions::Text)));
    // Starts at a value other than the expected one, so a call that left the variable unwritten
    // could not pass.
    CommonFunctions::entities type = CommonFunctions::Unset;
    QVERIFY(QMetaObject::invokeMethod(&block, "TypeofBlock", Qt::DirectConnection,
                                      Q_RETURN_ARG(CommonFunctions::entities, type)));
    QCOMPARE(type, CommonFunctions::Text);
    QString name;
    QVERIFY(QMetaObject::invokeMethod(&block, "NameinList", Qt::DirectConnection, Q_RETURN_ARG(QString, name)));
    QCOMPARE(name, QStringLiteral("Text Block"));
    // The block type is known to the meta-object system by name.
    const QMetaEnum meta = QMetaEnum::fromType<CommonFunctions::entities>();
    // An unregistered value would give a null key and so an empty byte array, which fails the
    // comparison.
    QCOMPARE(QByteArray(meta.valueToKey(CommonFunctions::SerialOutput)), QByteArray("SerialOutput"));
}

// Walks one cursor over the bytes 01 02 a0 ff 7f. Every refused read must leave both the position
// and the output variable alone, since the steps that follow continue from there.
void tst_model::byteCursor()
{
    const QByteArray bytes = QByteArray::fromHex("0102a0ff7f");
    ByteCursor cursor(bytes);
    std::uint16_t le = 0, be = 0;
    // The low byte comes first: 01 02 reads as 0x0201. The big-endian read that follows keeps the
    // order, so a0 ff gives 0xa0ff.
    QVERIFY(cursor.readU16LE(le));
    QCOMPARE(le, std::uint16_t(0x0201));
    QVERIFY(cursor.readU16BE(be));
    QCOMPARE(be, std::uint16_t(0xa0ff));
    std::uint32_t wide = 7;
    QVERIFY(!cursor.readU32LE(wide)); // one byte left: refused, nothing moves
    QCOMPARE(wide, std::uint32_t(7));
    QCOMPARE(cursor.position(), std::size_t(4));
    std::uint8_t last = 0;
    // Peeking returns the byte 7f without moving, so readU8 below gets it again. With an offset of
    // 1 the peek would fall behind the last byte and is refused.
    QVERIFY(cursor.peekU8(last));
    QVERIFY(!cursor.peekU8(last, 1));
    QVERIFY(cursor.readU8(last));
    QCOMPARE(last, std::uint8_t(0x7f));
    QVERIFY(cursor.atEnd());
    // The buffer has five bytes, so position 6 lies outside and the seek fails.
    QVERIFY(!cursor.seek(6));
    QVERIFY(cursor.seek(2));
    std::int16_t negative = 0;
    // Reads a0 ff again, now little-endian and signed: 0xffa0 is 65440, and 65440 - 65536 = -96.
    QVERIFY(cursor.readI16LE(negative));
    QCOMPARE(negative, std::int16_t(-96)); // 0xffa0
    QByteArray copy;
    // One byte is left, so asking for two fails as a whole instead of returning a short copy; the
    // next read still finds 7f.
    QVERIFY(!cursor.readBytes(2, copy));
    QVERIFY(cursor.readBytes(1, copy));
    QCOMPARE(copy, QByteArray("\x7f"));
    QVERIFY(!cursor.skip(1));
    // A null pointer is accepted together with a length of 0 and acts as a cursor already at its
    // end.
    ByteCursor empty(nullptr, 0);
    QVERIFY(empty.atEnd() && !empty.readU8(last));
}

void tst_model::safeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Quendaric_Machine" << true;
    QTest::newRow("spaces and digits") << "Part 42 rev B" << true;
    // The name holds characters of two and three bytes in UTF-8; being outside ASCII is no reason
    // to refuse it.
    QTest::newRow("non-ASCII") << QString::fromUtf8("Stempel-\xc3\xa4\xe6\xbc\xa2") << true;
    QTest::newRow("inner dots") << "a.b.c" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("parent path") << "../../etc/passwd" << false;
    QTest::newRow("leading dot") << ".hidden" << false;
    // Windows drops a trailing dot when it creates a file, so such a name would not match the file
    // on disk.
    QTest::newRow("trailing dot") << "name." << false;
    QTest::newRow("control") << QStringLiteral("a\nb") << false;
    QTest::newRow("colon") << "C:x" << false;
    QTest::newRow("star") << "a*" << false;
    // Reserved Windows device names count in lower case too, and the next row shows that adding an
    // extension does not free them. Only the whole base name matters, so CONSOLE is allowed.
    QTest::newRow("device") << "con" << false;
    QTest::newRow("device with extension") << "LPT1.txt" << false;
    QTest::newRow("device-like longer") << "CONSOLE" << true;
    // Each n takes one byte in UTF-8, so this name meets the limit exactly and the next one
    // exceeds it by a single byte.
    QTest::newRow("longest") << QString(MaxSafeFileNameBytes, QLatin1Char('n')) << true;
    QTest::newRow("too long") << QString(MaxSafeFileNameBytes + 1, QLatin1Char('n')) << false;
    // U+00E9 takes two bytes in UTF-8, so the limit must count bytes, not characters. If it were
    // 200, this name would have 101 characters but 202 bytes.
    QTest::newRow("too long as UTF-8") << QString(MaxSafeFileNameBytes / 2 + 1, QChar(0xE9)) << false;
}

void tst_model::safeFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeFileName(name), safe);
}

// Creates a QCoreApplication only, so the tests need no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_model)
#include "tst_model.moc"
