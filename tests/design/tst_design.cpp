// The design object: defaults of a new design, the block list in marking
// order (renumbering, stacking, moving, the list widget), CSV values and
// counters across the text blocks of a design.
#include <QtTest>

#include <QMetaMethod>

#include <memory>
#include <vector>

#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "mylistofblocks.h"
#include "nongraphicentity.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// A slot read by name, as the design file and the byte stream read it.
QVariant readByName(QObject* object, const char* getter)
{
    // Only a slot or invokable method that takes no arguments is found, because "()" is appended
    // to the name; a plain C++ getter or a misspelt name gives index -1 and an invalid variant,
    // which the caller turns into a test failure.
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(getter) + "()"));
    if (index < 0)
        return QVariant();
    const QMetaMethod method = meta->method(index);
    // The variant is built with the getter's declared return type, so result.data() points at
    // storage of the right size for invoke() to fill. The same type name is passed on, since
    // invoke() refuses a return argument whose type does not match.
    QVariant result(QMetaType::type(method.typeName()), nullptr);
    // The call has to be direct: a queued call cannot hand back a return value.
    if (!method.invoke(object, Qt::DirectConnection, QGenericReturnArgument(method.typeName(), result.data())))
        return QVariant();
    return result;
}

QStringList listTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Blocks of the three classes a design holds, each named by one letter.
struct Blocks
{
    // The design is given raw pointers and the blocks are freed here. Tests declare their Blocks
    // before the design, so the design is destroyed first and never outlives the blocks it lists.
    std::vector<std::unique_ptr<baseblockentity>> owned;

    // T has to derive from baseblockentity and be constructible without arguments. The block is
    // not added to a design here, so a test can also make blocks that stay outside the list.
    template <class T>
    T* make(CommonFunctions::entities type, const QString& name)
    {
        auto* block = new T;
        block->SetTypeofBlock(type);
        block->SetNameinList(name);
        owned.emplace_back(block);
        return block;
    }
    // The marking string is cleared so that the label falls back to the command. Column 0 means
    // the block takes no CSV value, see csvValues() and designTests().
    textpathitem* text(const QString& command, int column = 0)
    {
        textpathitem* block = make<textpathitem>(CommonFunctions::Text, QString());
        block->SetCommandString(command);
        block->SetMarkingString(QString());
        block->SetCSVColumnNo(column);
        return block;
    }
};

// Joins the names in list order, so a whole order reads as one word such as "BCDA". This is
// unambiguous only while each name is a single letter.
QString order(designobj& design)
{
    QString names;
    for (baseblockentity* block : design.blocks())
        names += block->NameinList();
    return names;
}

// Sort indexes equal positions and drawn blocks are stacked in that order.
void verifyNumbering(designobj& design)
{
    // A failing QCOMPARE returns from this helper alone; the failure is recorded, but the calling
    // test goes on with its next line.
    const QList<baseblockentity*>& blocks = design.blocks();
    for (int i = 0; i < blocks.size(); ++i) {
        QCOMPARE(blocks.at(i)->SortIndex(), i);
        // Blocks that are not drawn, such as timers, fail the cast and have no stacking value to
        // check.
        if (auto* item = qobject_cast<basegraphicentity*>(blocks.at(i)))
            QCOMPARE(item->zValue(), double(i));
        // GetBlockfromList() searches by sort index, so this holds only if the index of a block
        // matches its place and no earlier block shares it.
        QCOMPARE(design.GetBlockfromList(i), blocks.at(i));
    }
}

}

// QtTest calls the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row, with objects built afresh as
// locals each time.
class tst_design : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and also before each data row, because tests write to the global
    // preferences and the next row must not see those changes.
    void init() { testsupport::resetToDefaults(); }

    void newDesignDefaults_data();
    void newDesignDefaults();
    void codeTablesAreCopies();
    void resetKeepsListAndTwoAxisFlag();
    void listLabels();
    void moveBlockInsideList_data();
    void moveBlockInsideList();
    void listChanges_data();
    void listChanges();
    void withoutListWidget();
    void blockLookup();
    void csvValues_data();
    void csvValues();
    void countersAcrossDesign();
    void designTests();
    void markCounters();
    void resetGlobalsDropsDesign();
};

// Preferences are changed first, so each value is seen to come from them.
void tst_design::newDesignDefaults_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QVariant>("expected");
    // The getter name is also the row name, so a failure names the property at once. Each name
    // must be spelled exactly as the slot is, because readByName() looks it up as text.
    const auto row = [](const char* getter, const QVariant& value) { QTest::newRow(getter) << getter << value; };
    row("DesignName", QStringLiteral("Untitled"));
    row("CSVFileName", QStringLiteral("NOFILE"));
    // MachineName, XOrigin, MarkSpeed, NoofSidesofPolygon, IsModifyPasswordEnabled,
    // PasswordtoModify and ForceCode expect the values the test body writes into the preferences;
    // change both places together.
    row("MachineName", QStringLiteral("Other.sem"));
    row("IsDesignLoaded", false);
    row("CSVFileMarking", false);
    row("XOrigin", 12.5);
    row("YOrigin", 0.0);
    row("JobDiameter", 30.0);
    row("DotDistance", 0.5);
    row("DotRepeat", 1);
    row("Repeat", 1);
    row("MarkSpeed", 55);
    row("MoveSpeed", 90);
    row("ONDelay", 6);
    row("OFFDelay", 6);
    row("StylusType", 1);
    row("NoofSidesofPolygon", 7);
    row("IsOpenPasswordEnabled", false);
    row("IsModifyPasswordEnabled", true);
    row("PasswordtoOpen", QString());
    row("PasswordtoModify", QStringLiteral("secret"));
    // The test body counts one mark before the reset, so total, current and reset counters stand
    // at 1 and the zeros here show that they were cleared.
    row("TotalMarkCount", 0);
    row("CurrentMarkCount", 0);
    row("ResetMarkCounter", 0);
    row("StopMarkingCounter", 0);
    row("IsResetStopMarkingCounter", false);
    row("ForceCode", 9);
    row("LayoutComponent", 0);
    row("isDesignLayout", false);
    row("RotaryType", 1);
    row("RotaryOrientation", 1);
    row("RotaryMode", 0);
    // The test body sets 4 axes first, so 2 can only come from the reset.
    row("NumberofAxis", 2);
    row("isLogFileGenerated", false);
}

void tst_design::newDesignDefaults()
{
    QFETCH(QString, getter);
    QFETCH(QVariant, expected);
    gMachPref->defaultmachine = QStringLiteral("Other.sem");
    gDesignPref->originx = 12.5;
    gDesignPref->markspeed = 55;
    gDesignPref->designprotect = true;
    gDesignPref->designpassword = QStringLiteral("secret");
    gBlockPref->SidesofPolygon = 7;
    gBlockPref->EMForceCode = 9;

    designobj design;
    // A used design, so the reset is seen to reset.
    design.SetDesignName(QStringLiteral("Old"));
    design.SetCSVFileName(QStringLiteral("old.csv"));
    design.SetLoadedDesign(true);
    design.SetCSVFileMarking(true);
    design.SetNumberofAxis(4);
    design.SetLogFileGenerated(true);
    design.IncrementMarkCounters();
    design.SetDesignDefaults();

    // The temporary byte array lives until the end of this full expression, so the pointer is
    // valid during the call but must not be stored.
    const QVariant actual = readByName(&design, getter.toLatin1().constData());
    QVERIFY2(actual.isValid(), "getter not invokable by name");
    QCOMPARE(actual, expected);
}

void tst_design::codeTablesAreCopies()
{
    // These entries are changed before the reset, so the design can only have them from the
    // preferences and not from built-in values.
    gBlockPref->monthcodes[0] = QStringLiteral("JAN");
    gBlockPref->shift2code = QStringLiteral("B");
    gBlockPref->startyear = 21;
    designobj design;
    design.SetDesignDefaults();

    QCOMPARE(design.monthcodes[0], QStringLiteral("JAN"));
    // Indexes 54 and 9 probe the far end of the week and year tables, where a copy loop that stops
    // early would show.
    QCOMPARE(design.weekcodes[54], gBlockPref->weekcodes.at(54));
    QCOMPARE(design.yearcodes[9], gBlockPref->yearcodes.at(9));
    QCOMPARE(design.shift2code, QStringLiteral("B"));
    QCOMPARE(design.startyear, 21);
    QCOMPARE(design.shift1time, gBlockPref->shift1time);
    // Midnight is a valid time and differs from a null QTime, so this also checks that the start
    // of the day is really set.
    QCOMPARE(design.startdaytime, QTime(0, 0, 0, 0));

    // Writing to the preferences after the reset must not reach the design, which would happen if
    // it read through to them instead of keeping its own values.
    gBlockPref->monthcodes[0] = QStringLiteral("changed");
    gBlockPref->shift2code = QStringLiteral("changed");
    QCOMPARE(design.monthcodes[0], QStringLiteral("JAN"));
    QCOMPARE(design.shift2code, QStringLiteral("B"));

    // Preferences read from a file with entries missing: the rest is empty.
    gBlockPref->datecodes = QStringList { QStringLiteral("d0") };
    // The second reset copies from a list with one entry, so index 0 gets "d0" and index 31 must
    // become empty, neither keeping the earlier code nor reading past the list.
    design.SetDesignDefaults();
    QCOMPARE(design.datecodes[0], QStringLiteral("d0"));
    QCOMPARE(design.datecodes[31], QString());
}

void tst_design::resetKeepsListAndTwoAxisFlag()
{
    Blocks blocks;
    designobj design;
    mylistofblocks list;
    // Unlike the values in newDesignDefaults(), this flag, the blocks and the link to the list
    // widget have to survive SetDesignDefaults().
    design.SetOperatingAsTwoAxis(true);
    list.followDesign(&design);
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::Timer, QStringLiteral("A")));
    design.SetDesignDefaults();
    QVERIFY(design.IsOperatingAsTwoAxis());
    QCOMPARE(design.blocks().size(), 1);
    // The list still follows the design.
    design.RepopulateList();
    QCOMPARE(listTexts(list), QStringList({ "1:A" }));
}

void tst_design::listLabels()
{
    Blocks blocks;
    designobj design;
    mylistofblocks list;
    list.followDesign(&design);
    // The five blocks cover the label choices in turn: a marking string wins over the command, the
    // command is used when there is no marking string, and a text with neither gets only its
    // number.
    textpathitem* marked = blocks.text(QStringLiteral("cmd@C@"));
    marked->SetMarkingString(QStringLiteral("ABC1"));
    design.AddBlocktoList(marked);
    design.AddBlocktoList(blocks.text(QStringLiteral("only command")));
    design.AddBlocktoList(blocks.text(QString()));
    // Built by hand because make() would set a name; the label "PolyLine Block" has to come from
    // the type alone.
    auto* polyline = new linecurvepathitem;
    blocks.owned.emplace_back(polyline);
    polyline->SetTypeofBlock(CommonFunctions::PolyLine);
    design.AddBlocktoList(polyline);
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::Timer, QStringLiteral("Timer Block")));
    // Adding blocks does not fill the widget, so it is filled explicitly before the rows are
    // compared.
    design.RepopulateList();

    QCOMPARE(listTexts(list), QStringList({ "1:ABC1", "2:only command", "3:", "4:PolyLine Block", "5:Timer Block" }));
    QCOMPARE(design.ListLabels(), listTexts(list));
}

// Blocks A (drawn), B (not drawn), C (text, drawn), D (point, drawn).
void tst_design::moveBlockInsideList_data()
{
    // The target is the place the block has after the move: taking A from 0 to 3 closes the gap
    // and gives BCDA. A current row of -1 marks a refused move, where the widget was never filled.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("currentRow");
    QTest::newRow("first to last") << 0 << 3 << "BCDA" << 3;
    QTest::newRow("last to first") << 3 << 0 << "DABC" << 0;
    // Both neighbour swaps give ACBD; only the current row, 2 or 1, tells which block was moved,
    // because the selection follows the moved block.
    QTest::newRow("one down") << 1 << 2 << "ACBD" << 2;
    QTest::newRow("one up") << 2 << 1 << "ACBD" << 1;
    // Moving a block onto itself changes no order but still fills the widget and selects the row.
    QTest::newRow("same place") << 2 << 2 << "ABCD" << 2;
    QTest::newRow("from before the list") << -1 << 2 << "ABCD" << -1;
    // With four blocks the last valid target is 3, so 4 is refused rather than treated as an
    // append.
    QTest::newRow("to past the end") << 0 << 4 << "ABCD" << -1;
}

void tst_design::moveBlockInsideList()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    QFETCH(int, currentRow);
    Blocks blocks;
    designobj design;
    mylistofblocks list;
    list.followDesign(&design);
    design.AddBlocktoList(blocks.make<linecurvepathitem>(CommonFunctions::Rectangle, QStringLiteral("A")));
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::Timer, QStringLiteral("B")));
    design.AddBlocktoList(blocks.make<textpathitem>(CommonFunctions::Text, QStringLiteral("C")));
    design.AddBlocktoList(blocks.make<linecurvepathitem>(CommonFunctions::Point, QStringLiteral("D")));
    // The label of a text block shows its marking string, so it is given the same letter as the
    // name to match the labels built below.
    qobject_cast<textpathitem*>(design.blocks().at(2))->SetMarkingString(QStringLiteral("C"));

    design.MoveBlockinsideList(from, to);
    QCOMPARE(order(design), expected);
    verifyNumbering(design);
    QCOMPARE(list.currentRow(), currentRow);
    QStringList labels;
    for (int i = 0; i < expected.size(); ++i)
        labels << QString::number(i + 1) + ':' + expected.at(i);
    // After a refused move the widget is still empty, so there are no rows to compare.
    if (currentRow >= 0)
        QCOMPARE(listTexts(list), labels);

    // The marking-order command undoes by moving back.
    design.MoveBlockinsideList(to, from);
    QCOMPARE(order(design), QStringLiteral("ABCD"));
    verifyNumbering(design);
}

// Each row starts from A B C and applies one list operation.
void tst_design::listChanges_data()
{
    // The position is ignored by the remove and append rows. The last column tells whether the
    // operation fills the widget: accepted inserts and replacements do, while removals and refused
    // calls leave it empty.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("listed");
    QTest::newRow("remove first") << "remove A" << 0 << "BC" << false;
    QTest::newRow("remove middle") << "remove B" << 0 << "AC" << false;
    QTest::newRow("remove last") << "remove C" << 0 << "AB" << false;
    QTest::newRow("remove a block not in the list") << "remove X" << 0 << "ABC" << false;
    QTest::newRow("remove null") << "remove null" << 0 << "ABC" << false;
    QTest::newRow("insert at the front") << "insert" << 0 << "XABC" << true;
    QTest::newRow("insert in the middle") << "insert" << 2 << "ABXC" << true;
    QTest::newRow("insert at the end") << "insert" << 3 << "ABCX" << true;
    // Insert accepts 0 to 3 for three blocks, the last meaning append, whereas replace accepts
    // only 0 to 2 because it needs a block to take the place of.
    QTest::newRow("insert past the end") << "insert" << 4 << "ABC" << false;
    QTest::newRow("insert before the list") << "insert" << -1 << "ABC" << false;
    QTest::newRow("insert null") << "insert null" << 1 << "ABC" << false;
    QTest::newRow("replace first") << "replace" << 0 << "XBC" << true;
    QTest::newRow("replace last") << "replace" << 2 << "ABX" << true;
    QTest::newRow("replace past the end") << "replace" << 3 << "ABC" << false;
    QTest::newRow("append null") << "append null" << 0 << "ABC" << false;
}

void tst_design::listChanges()
{
    QFETCH(QString, operation);
    QFETCH(int, position);
    QFETCH(QString, expected);
    QFETCH(bool, listed);
    Blocks blocks;
    designobj design;
    mylistofblocks list;
    list.followDesign(&design);
    QMap<QString, baseblockentity*> byName;
    // X is made but not added; it is the block to insert or put in place, and the stranger in
    // "remove X".
    for (const char* name : { "A", "B", "C", "X" })
        byName[name] = blocks.make<linecurvepathitem>(CommonFunctions::Circle, QString::fromLatin1(name));
    design.AddBlocktoList(byName["A"]);
    design.AddBlocktoList(byName["B"]);
    design.AddBlocktoList(byName["C"]);
    // Someone renumbered behind the design's back: any change renumbers.
    byName["A"]->SetSortIndex(7);

    // "remove " has seven characters, so mid(7) leaves the block name, "A" from "remove A". The
    // null case is picked out first, as there is no block called "null".
    if (operation.startsWith("remove"))
        design.RemoveBlockfromList(operation == "remove null" ? nullptr : byName.value(operation.mid(7)));
    else if (operation == "insert")
        design.InsertBlockintoList(position, byName["X"]);
    else if (operation == "insert null")
        design.InsertBlockintoList(position, nullptr);
    else if (operation == "replace")
        design.ReplaceBlockinList(position, byName["X"]);
    else if (operation == "append null")
        design.AddBlocktoList(nullptr);

    QCOMPARE(order(design), expected);
    // Removal has to renumber even when nothing was removed, so A's index 7 is back to 0 for X and
    // null too. Refused inserts, replacements and appends are not checked for numbering.
    if (operation.startsWith("remove"))
        verifyNumbering(design);
    if (listed) {
        verifyNumbering(design);
        QCOMPARE(list.count(), expected.size());
    } else {
        QCOMPARE(list.count(), 0);
    }
}

// Designs made for previews have no list following them; a list that goes
// away is simply no longer filled.
void tst_design::withoutListWidget()
{
    Blocks blocks;
    designobj design;
    design.AddBlocktoList(blocks.make<linecurvepathitem>(CommonFunctions::Line, QStringLiteral("A")));
    design.AddBlocktoList(blocks.make<linecurvepathitem>(CommonFunctions::Line, QStringLiteral("B")));
    design.InsertBlockintoList(0, blocks.make<linecurvepathitem>(CommonFunctions::Line, QStringLiteral("C")));
    // The insert made the order CAB; taking C from 0 to 2 gives ABC.
    design.MoveBlockinsideList(0, 2);
    QCOMPARE(order(design), QStringLiteral("ABC"));
    verifyNumbering(design);

    auto list = std::make_unique<mylistofblocks>();
    // Following a design fills the widget at once, without a call to RepopulateList().
    list->followDesign(&design);
    QCOMPARE(list->count(), 3);
    // The move after this would touch freed memory if the design still held on to the destroyed
    // widget. It takes C from 2 to 0, giving CAB.
    list.reset();
    design.MoveBlockinsideList(2, 0);
    QCOMPARE(order(design), QStringLiteral("CAB"));

    // A design that goes away leaves its list empty on the next fill, and
    // the list follows the next design alone.
    mylistofblocks shown;
    {
        // Block G belongs to the outer Blocks, so only the design disappears at the end of this
        // scope.
        designobj gone;
        shown.followDesign(&gone);
        gone.AddBlocktoList(blocks.make<linecurvepathitem>(CommonFunctions::Line, QStringLiteral("G")));
        gone.RepopulateList();
        QCOMPARE(listTexts(shown), QStringList({ "1:G" }));
    }
    QCOMPARE(shown.followedDesign(), nullptr);
    shown.followDesign(&design);
    QCOMPARE(listTexts(shown), QStringList({ "1:C", "2:A", "3:B" }));
    designobj other;
    // This design is empty, so if the widget still reacted to designs it does not follow, its
    // three rows would be gone.
    other.RepopulateList();
    QCOMPARE(shown.count(), 3);
}

void tst_design::blockLookup()
{
    Blocks blocks;
    designobj design;
    // An empty list, an index past the end and a negative index all give null, so callers have to
    // test the result.
    QCOMPARE(design.GetBlockfromList(0), nullptr);
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::Timer, QStringLiteral("A")));
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::Timer, QStringLiteral("B")));
    QCOMPARE(design.GetBlockfromList(1)->NameinList(), QStringLiteral("B"));
    QCOMPARE(design.GetBlockfromList(2), nullptr);
    QCOMPARE(design.GetBlockfromList(-1), nullptr);
    // Numbers set by hand are still found by sort index, not by place.
    design.blocks().at(0)->SetSortIndex(5);
    QCOMPARE(design.GetBlockfromList(5)->NameinList(), QStringLiteral("A"));
    // Place 0 is still occupied, but by the block now numbered 5, so no block answers to index 0.
    QCOMPARE(design.GetBlockfromList(0), nullptr);

    design.blocks().at(0)->SetFirstSelected(true);
    QVERIFY(design.RemoveALLFirstSelect());
    QVERIFY(!design.blocks().at(0)->isFirstSelected());
}

// Text blocks on columns 1, 2, 3 and 5, and one on column 0; each starts
// with the text "old".
void tst_design::csvValues_data()
{
    // The four expected values belong to columns 1, 2, 3 and 5 in that order. Column 4 has no
    // block, so with "1,2,3,4,5,6" the fourth value is "5", and fields 4 and 6 are dropped.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty field") << "a,,c" << QStringList { "a", "old", "c", "old" };
    QTest::newRow("blanks kept around a value") << " x ,y,z" << QStringList { " x ", "y", "z", "old" };
    QTest::newRow("blank fields") << "   ,b,\t" << QStringList { "old", "b", "old", "old" };
    // The line is split at each comma, even inside quotes: the fields are "q then r" then s, with
    // the quote characters kept, so a quoted value takes up two columns.
    QTest::newRow("quotes are plain text") << "\"q,r\",s" << QStringList { "\"q", "r\"", "s", "old" };
    QTest::newRow("fewer fields than columns") << "only" << QStringList { "only", "old", "old", "old" };
    QTest::newRow("empty line") << "" << QStringList { "old", "old", "old", "old" };
    QTest::newRow("all columns") << "1,2,3,4,5,6" << QStringList { "1", "2", "3", "5" };
    QTest::newRow("fifth field blank") << "1,2,3,4, " << QStringList { "1", "2", "3", "old" };
}

void tst_design::csvValues()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    Blocks blocks;
    designobj design;
    QList<textpathitem*> columns;
    for (int column : { 1, 2, 3, 5 }) {
        columns << blocks.text(QStringLiteral("old"), column);
        design.AddBlocktoList(columns.last());
    }
    textpathitem* untouched = blocks.text(QStringLiteral("old"), 0);
    design.AddBlocktoList(untouched);
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::SerialOutput, QStringLiteral("S")));
    // The spy has to exist before the call, since it records only signals sent after it was made.
    QSignalSpy refreshed(&design, &designobj::refreshalltextblocks);

    design.AssignCSVValues(line);
    QStringList actual;
    for (textpathitem* block : columns)
        actual << block->CommandString();
    QCOMPARE(actual, expected);
    QCOMPARE(untouched->CommandString(), QStringLiteral("old"));
    // One signal for the whole line, not one per block, and it is sent even when the line is empty
    // and no text changes.
    QCOMPARE(refreshed.count(), 1);
}

void tst_design::countersAcrossDesign()
{
    Blocks blocks;
    designobj design;
    // Only commands containing @C@ count. Two steps take the first from 5 to 7 and the second from
    // 0 by -2 to -4, while the plain text stays at 3 although it has an increment.
    textpathitem* up = blocks.text(QStringLiteral("@C@"));
    up->SetCurrentValue(5);
    up->SetIncrement(1);
    textpathitem* down = blocks.text(QStringLiteral("N@C@"));
    down->SetCurrentValue(0);
    down->SetIncrement(-2);
    textpathitem* plain = blocks.text(QStringLiteral("12345"));
    plain->SetCurrentValue(3);
    plain->SetIncrement(1);
    design.AddBlocktoList(up);
    // The timer sits between the counters to show that a block without text is passed over and
    // does not end the walk.
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::Timer, QStringLiteral("T")));
    design.AddBlocktoList(down);
    design.AddBlocktoList(plain);

    design.IncrementCounterBlocks();
    design.IncrementCounterBlocks();
    QCOMPARE(up->CurrentValue(), 7);
    QCOMPARE(down->CurrentValue(), -4);
    QCOMPARE(plain->CurrentValue(), 3);

    // Each counter that resets asks for the texts to be drawn again.
    QSignalSpy refreshed(&design, &designobj::refreshalltextblocks);
    design.ResetCounterBlocks();
    QCOMPARE(refreshed.count(), 2);
}

void tst_design::designTests()
{
    Blocks blocks;
    designobj design;
    QVERIFY(!design.IsCSVDefined());
    QVERIFY(!design.IsUserInputDefined());
    QVERIFY(!design.IsBarcodePrinterBlockDefined());

    // Neither a text on column 0 nor a timer may switch on a property; the text on column 2 and
    // the printer block added later each do.
    design.AddBlocktoList(blocks.text(QStringLiteral("x"), 0));
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::Timer, QStringLiteral("T")));
    QVERIFY(!design.IsCSVDefined());
    QVERIFY(!design.IsBarcodePrinterBlockDefined());

    design.AddBlocktoList(blocks.text(QStringLiteral("y"), 2));
    design.AddBlocktoList(blocks.make<nongraphicentity>(CommonFunctions::BarPrinter, QStringLiteral("P")));
    QVERIFY(design.IsCSVDefined());
    QVERIFY(design.IsBarcodePrinterBlockDefined());
}

void tst_design::markCounters()
{
    designobj design;
    design.SetDesignDefaults();
    // One call advances all three counters together; they start from 0 because the defaults were
    // applied first.
    for (int i = 0; i < 3; ++i)
        design.IncrementMarkCounters();
    QCOMPARE(design.CurrentMarkCount(), 3);
    QCOMPARE(design.TotalMarkCount(), 3);
    QCOMPARE(design.ResetMarkCounter(), 3);
}

void tst_design::resetGlobalsDropsDesign()
{
    // Allocated on the heap because resetGlobals() destroys it. The QPointer turns null only when
    // the object is really deleted, so merely clearing the global pointer would not pass.
    gDesign = new designobj;
    QPointer<designobj> design(gDesign);
    resetGlobals();
    QVERIFY(design.isNull());
    QCOMPARE(gDesign, nullptr);
}

// Widgets need an application object, which this macro creates. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_design)
#include "tst_design.moc"
