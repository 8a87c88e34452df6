// The design file: what the writer puts in it, a round trip of every kind of
// stored block, the reader's answers to broken, partial and unknown input,
// logos whose file has gone, both reading modes, the peeks and refused names.
#include <QtTest>

#include <memory>
#include <csignal>
#include <sys/resource.h>

#include "createmachinexml.h"
#include "designassembly.h"
#include "designblockfactory.h"
#include "designblockreader.h"
#include "designfields.h"
#include "designsamples.h"
#include "fixedclock.h"
#include "readallxml.h"
#include "testsupport.h"

namespace {

// A fixed time that init hands to the reader as its clock. It is neither midnight nor an empty
// time, so valueKinds can tell a value filled in from the clock from one that was read as empty or
// left at 00:00:00.
const QTime TestClock(13, 14, 15);

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
// Comparing the result with non-empty bytes therefore fails in the test instead of needing a
// separate check here.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so the file holds exactly these bytes afterwards. The QFile
// closes as it leaves scope, which means a reader started after the return sees the whole content.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Names of the direct child elements in document order, with repeats kept. Text and comments
// between them are passed over, so indentation does not matter, and the callers check order as
// well as presence.
QStringList childNames(const QDomElement& parent)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// Block elements of a body, parsed back with Qt's DOM (not our reader).
QList<QDomElement> blockElements(const QByteArray& body, QDomDocument& doc)
{
    // The document is the caller's, because the returned elements are nodes of its tree and
    // callers such as newDesignValues go on to read the header from the same document.
    doc.setContent(body);
    QList<QDomElement> list;
    // Only a Blocks element directly under the root counts. Without one the element is null, the
    // loop ends at once and the list stays empty.
    const QDomElement blocks = doc.documentElement().firstChildElement(QStringLiteral("Blocks"));
    for (QDomElement e = blocks.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        list << e;
    return list;
}

// A small design file: header values then the given block elements.
QByteArray designFile(const QByteArray& header, const QByteArray& blocks, bool withBlocks = true)
{
    // With withBlocks false the Blocks element is left out altogether, which is not the same input
    // as an empty list. headerOnlyFile needs that, and valuesAsTheFileHoldsThem uses it to bring
    // Blocks elements of its own inside the header argument.
    return "<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE GlemoraDesign>\n<GlemoraDesign>" + header
        + (withBlocks ? "<Blocks>" + blocks + "</Blocks>" : QByteArray()) + "</GlemoraDesign>\n";
}

// Each inner vector is x, y and an optional type, kept as text so that a row can spell a number in
// a form the writer does not use, such as 1e129 or -1e2.
QByteArray pointsXml(const QVector<QVector<QByteArray>>& points)
{
    QByteArray xml = "<PathPoints>";
    for (const QVector<QByteArray>& p : points) {
        xml += "<Point><PointX>" + p.value(0) + "</PointX><PointY>" + p.value(1) + "</PointY>";
        // A point of two values gets no Type element at all, which is how the row "missing type
        // moves" is made.
        if (p.size() > 2)
            xml += "<Type>" + p.value(2) + "</Type>";
        xml += "</Point>";
    }
    return xml + "</PathPoints>";
}

// Equal element by element, coordinates to the 4 decimals the file keeps.
bool samePath(const QPainterPath& a, const QPainterPath& b)
{
    // Comparing the counts first keeps elementAt(i) inside both paths in the loop below.
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        // Half a unit of the fourth decimal is the most that rounding can move a coordinate:
        // 1.23456 is stored as 1.2346, which is 0.00004 away. The element type must match exactly,
        // or a line could pass for a move.
        if (x.type != y.type || std::abs(x.x - y.x) > 0.5e-4 || std::abs(x.y - y.y) > 0.5e-4)
            return false;
    }
    return true;
}

// Reals to the 4 decimals the file keeps, everything else exactly.
bool sameValue(designfields::Kind kind, const QVariant& a, const QVariant& b)
{
    // Kind decides the comparison, not the type held in the variant. Only reals lose digits in the
    // file, so a difference in a text, flag, integer or time is an error however small it is.
    if (kind == designfields::Kind::Real)
        return std::abs(a.toDouble() - b.toDouble()) <= 0.5e-4;
    return a == b;
}

// Blocks read in memory belong to the caller.
struct ReadDesign
{
    designobj design;
    // The destructor body runs before the member is destroyed, so the block list can still be read
    // here. A test using this struct must not delete the blocks itself.
    ~ReadDesign() { qDeleteAll(design.blocks()); }
};

// Stands in for the canvas. It keeps what the reader asked to have built apart from what the
// reader reported as ready for the scene, so tests can check both and their order. It deletes
// nothing: a test whose read succeeds has to free the blocks once.
class RecordingFactory : public designblockfactory
{
public:
    linecurvepathitem* createthepathitem() override { return track(new linecurvepathitem); }
    textpathitem* createthetextitem() override { return track(new textpathitem); }
    nongraphicentity* createthenongraphitem() override { return track(new nongraphicentity); }
    // Only notes the pointer. No scene takes the block over, so ownership stays with the test.
    void addanobjecttoscene(baseblockentity* block) override { announced << block; }

    QList<baseblockentity*> made;
    QList<baseblockentity*> announced;

private:
    // A template, so that each create function can return its own block type while the list holds
    // them all as baseblockentity pointers.
    template <class T>
    T* track(T* block)
    {
        made << block;
        return block;
    }
};

}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. init and cleanup run around every row, not just every function, so no row
// sees the settings or the clock of the one before.
class tst_designfile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        testsupport::resetToDefaults();
        // Times missing from a file are filled from this clock. With the real one, expected values
        // such as the shift time in valueKinds would change from second to second.
        readallxml::setClock([] { return TestClock; });
    }
    // The clock is set on the class, not on one reader, so it has to be taken away again after
    // each row.
    void cleanup() { readallxml::setClock({}); }

    void roundTripOfEveryStoredBlock();
    void documentLayout();
    void writtenBytesStayAsTheyWere_data();
    void writtenBytesStayAsTheyWere();
    void blockElementLists_data();
    void blockElementLists();
    void newDesignValues();
    void unsafeDesignNamesAreRefused_data();
    void unsafeDesignNamesAreRefused();
    void failedWriteKeepsOldFile();
    void failedReadLeavesDesignUntouched_data();
    void failedReadLeavesDesignUntouched();
    void headerOnlyFile();
    void tooManyBlocksAreRefusedBeforeBuilding_data();
    void tooManyBlocksAreRefusedBeforeBuilding();
    void unknownBlockTypesAreSkipped();
    void headerIsNotTakenFromBlocks();
    void valueKinds();
    void valuesAsTheFileHoldsThem_data();
    void valuesAsTheFileHoldsThem();
    void pointsBecomePaths_data();
    void pointsBecomePaths();
    void blocksFarOutAreRefused_data();
    void blocksFarOutAreRefused();
    void textsPastTheOutlineBoundAreRefused_data();
    void textsPastTheOutlineBoundAreRefused();
    void missingLogoFileKeepsLogo();
    void logoFileLocations_data();
    void logoFileLocations();
    void loadingModeUsesFactory();
    void peeks();
};

// Fills a design, writes it, reads it back in memory and compares field by field, then writes the
// result once more. The field tables of designfields drive much of the comparison, so a field
// added to those tables is covered without touching this test.
void tst_designfile::roundTripOfEveryStoredBlock()
{
    // The logo files have to be in the PLT and DXF folders before fillDesign runs, because the
    // sample's logos take their outlines from them. The check on each logo below stops the test if
    // one came out without its file.
    QVERIFY(designsamples::copyFile(QStringLiteral(BRIVOLTE_SOURCE_DIR "/resources/plt/Arrow1.plt"),
                                    gPLTFolder + QStringLiteral("Arrow1.plt")));
    QVERIFY(designsamples::copyFile(QStringLiteral(BRIVOLTE_SOURCE_DIR "/tests/logos/data/polylines_R2000.dxf"),
                                    gDXFFolder + QStringLiteral("polylines_R2000.dxf")));
    designsamples::SampleDesign sample;
    designsamples::fillDesign(sample);
    for (const auto& block : sample.blocks) {
        if (auto* logo = qobject_cast<linecurvepathitem*>(block.get()); logo && logo->isVector()) {
            QVERIFY2(!logo->PLTFileName().isEmpty(), "logo not imaged");
            QVERIFY(logo->path().elementCount() > 4);
        }
    }

    createmachinexml writer;
    QVERIFY(writer.CreateDesignXML(&sample.design));
    const QString path = createmachinexml::designFilePath(sample.design.DesignName());
    const QByteArray written = fileBytes(path);
    // The file must hold exactly what DesignXML returns for the same design. The later comparisons
    // can then use the bytes in memory, and a second call must give the same result as the first.
    QCOMPARE(written, writer.DesignXML(&sample.design));
    // The fuzz target's seeds are this file and the hand-made ones below.
    const QString seeds = qEnvironmentVariable("BRIVOLTE_WRITE_DESIGN_SEEDS");
    // Seeds are written only when the environment variable names a folder, so an ordinary run
    // leaves nothing behind outside the test folders.
    if (!seeds.isEmpty())
        QVERIFY(writeBytes(seeds + QStringLiteral("/every_block.sim"), written));

    ReadDesign read;
    readallxml reader;
    // Without a factory and with false as the last argument the blocks are built in memory, with
    // no canvas involved. The missing warnings checked next show that each logo file was found.
    QVERIFY(reader.readdesignxml(path, &read.design, nullptr, false));
    QVERIFY2(reader.designWarnings().isEmpty(), qPrintable(reader.designWarnings().join('\n')));

    // Header: every field as it was.
    for (const auto& field : designfields::headerFields())
        QVERIFY2(sameValue(field.kind, field.get(read.design), field.get(sample.design)), field.tag);
    // Code tables are read by index through get, so each entry is compared by itself and one
    // shifted by a place would show up.
    for (const auto& table : designfields::headerCodeTables()) {
        for (int i = 0; i < table.count; ++i)
            QCOMPARE(table.get(read.design, i), table.get(sample.design, i));
    }

    // Blocks: the same, in the same order, the table left out.
    QList<baseblockentity*> stored;
    for (baseblockentity* block : sample.design.blocks()) {
        // The writer stores no element for a table, so the expected list is the sample's blocks
        // without it. Comparing against the full list would shift every block after the table by
        // one.
        if (!block->isTable())
            stored << block;
    }
    QCOMPARE(read.design.blocks().size(), stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        baseblockentity* a = stored.at(i);
        baseblockentity* b = read.design.blocks().at(i);
        // Serves as the failure message, such as "3: name". Without it a failing check in this
        // loop would not tell which block was wrong.
        const QByteArray where = QByteArray::number(i) + ": " + a->NameinList().toUtf8();
        // The reader numbers blocks from 0 in file order, with no gap where the table stood.
        QCOMPARE(b->SortIndex(), i);
        QVERIFY2(b->TypeofBlock() == a->TypeofBlock(), where);
        QVERIFY2(b->NameinList() == a->NameinList(), where);
        QVERIFY2(b->isMarkEnabled() == a->isMarkEnabled() && b->isLocked() == a->isLocked(), where);
        QVERIFY2(b->ZCoordinate() == a->ZCoordinate(), where);
        if (auto* pa = qobject_cast<linecurvepathitem*>(a)) {
            auto* pb = qobject_cast<linecurvepathitem*>(b);
            QVERIFY2(pb, where);
            QVERIFY2(samePath(pa->path(), pb->path()), where);
            QVERIFY2(pb->isAspectRatio() == pa->isAspectRatio() && pb->GroupRefNo() == pa->GroupRefNo(), where);
            QVERIFY2(qAbs(pb->Angle() - pa->Angle()) < 0.5e-4 && pb->ForceCode() == pa->ForceCode(), where);
            // InsertionX and InsertionY are written only for logos and points, as
            // blockElementLists shows. For other kinds the file holds nothing to compare.
            if (pa->isVector() || pa->isPoint())
                QVERIFY2(pb->InsertionPoint() == pa->InsertionPoint(), where);
            QVERIFY2(pb->PLTFileName() == pa->PLTFileName(), where);
            QVERIFY2(pb->IsCustomPLTSize() == pa->IsCustomPLTSize(), where);
            // A block read in memory counts as placed but cannot be dragged.
            // loadingModeUsesFactory checks the opposite for blocks made through a factory.
            QVERIFY2(pb->isPlaced && !(pb->flags() & QGraphicsItem::ItemIsMovable), where);
        } else if (auto* ta = qobject_cast<textpathitem*>(a)) {
            auto* tb = qobject_cast<textpathitem*>(b);
            QVERIFY2(tb, where);
            for (const auto& field : designfields::textBlockFields())
                QVERIFY2(sameValue(field.kind, field.get(*tb), field.get(*ta)), where + " " + field.tag);
            QVERIFY2(samePath(tb->path(), ta->path()), where);
            // Two empty paths would also count as the same path, so this makes the comparison
            // above mean that an outline was really laid out from the text.
            QVERIFY2(!tb->path().isEmpty(), where);
            for (const auto& table : designfields::textBlockCodeTables()) {
                for (int j = 0; j < table.count; ++j)
                    QVERIFY2(table.get(*tb, j) == table.get(*ta, j), where + " " + table.word);
            }
            QVERIFY2(samePath(tb->BaseCurve(), ta->BaseCurve()), where);
        } else {
            auto* na = qobject_cast<nongraphicentity*>(a);
            auto* nb = qobject_cast<nongraphicentity*>(b);
            QVERIFY2(na && nb, where);
            // Only a timer stores TimerValue. A block of another kind comes back with the 100 of a
            // newly made one, whatever the sample had set.
            QVERIFY2(nb->TimerInterval() == (na->isTimer() ? na->TimerInterval() : 100), where);
            QVERIFY2(nb->PRNFileName() == na->PRNFileName() && nb->BarCombination() == na->BarCombination(), where);
            // The same rule as for the timer: the location is stored for a barcode printer alone,
            // and the rest keep the LPT1 they are made with.
            QVERIFY2(nb->PrinterLocation() == (na->isBarPrinter() ? na->PrinterLocation() : QStringLiteral("LPT1")),
                     where);
            QVERIFY2(nb->SerialCommandString() == na->SerialCommandString(), where);
        }
    }

    // Writing what was read gives the same file.
    QCOMPARE(writer.DesignXML(&read.design), written);
}

// Fixes the names and the order of the header elements, which the comparison of childNames checks
// as one list. The blocks are there only so that the file has a filled list after the header.
void tst_designfile::documentLayout()
{
    designsamples::SampleDesign sample;
    sample.design.SetDesignDefaults();
    sample.add<textpathitem>(CommonFunctions::Text);
    sample.add<nongraphicentity>(CommonFunctions::Timer);
    const QByteArray body = createmachinexml().DesignXML(&sample.design);
    QVERIFY(body.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE GlemoraDesign>\n<GlemoraDesign>\n"));

    QDomDocument doc;
    QVERIFY(doc.setContent(body));
    const QStringList header =
        QStringLiteral(
            "DesignName FalseOrigin XOrigin YOrigin ZOrigin ROrigin JobDiameter NameofMachine CSVFile DotDistance "
            "DotRepeat MarkRepeat MarkSpeed MoveSpeed ONDelay OFFDelay StylusType TotalMarkCount CSVEnabled "
            "ModifyPasswordEnable OpenPasswordEnable ModificationPassword OpeningPassword StopMarkingCounter "
            "ResetStopMarkingCounter ThreeAxes DesignForceCode LayoutComponent ISLayout NumberofAxis RotaryOrientation "
            "RotaryMode RotaryType isLogFileGenerated startyear shift1code shift2code shift3code shift1time "
            "StartDayTime "
            "shift1hour shift2hour shift3hour")
            .split(' ');
    QStringList expected = header;
    // Each code table becomes one element per entry, numbered from 0, so 13 months run from Month0
    // to Month12 and 55 weeks from Week0 to Week54.
    for (const auto& [word, count] :
         { std::pair("Month", 13), { "Date", 32 }, { "Day", 7 }, { "Week", 55 }, { "Year", 10 } }) {
        for (int i = 0; i < count; ++i)
            expected << QString::fromLatin1(word) + QString::number(i);
    }
    expected << QStringLiteral("Blocks");
    QCOMPARE(childNames(doc.documentElement()), expected);
    // 43 single values, then 13 + 32 + 7 + 55 + 10 = 117 table entries, then Blocks: 161 in all.
    // This guards the expected list itself against a name lost or doubled while editing it.
    QCOMPARE(expected.size(), 43 + 117 + 1);
}

// Files written before the writer went from a DOM document to writing
// element by element are kept in data/: every design and clipboard file
// must come out byte for byte the same (escapes, indents, number forms,
// characters XML cannot hold).
void tst_designfile::writtenBytesStayAsTheyWere_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<QString>("expectedFile");
    // The design column picks the branch that builds the sample, and clipboard picks the writer's
    // call. A clipboard row needs the odd characters, because only that branch sets the text block
    // handed to ClipboardXML.
    QTest::newRow("every stored block") << "every block" << false << "every_block_layout.sim";
    QTest::newRow("odd characters") << "odd characters" << false << "odd_characters.sim";
    QTest::newRow("odd characters, clipboard of a text") << "odd characters" << true << "odd_characters.clp";
}

void tst_designfile::writtenBytesStayAsTheyWere()
{
    QFETCH(QString, design);
    QFETCH(bool, clipboard);
    QFETCH(QString, expectedFile);
    // A new text block takes today's day number: the files were written on
    // 13 December 2026, and the design is made on that day again.
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
    designsamples::SampleDesign sample;
    textpathitem* text = nullptr;
    if (design == QLatin1String("every block")) {
        QVERIFY(designsamples::copyFile(QStringLiteral(BRIVOLTE_SOURCE_DIR "/resources/plt/Arrow1.plt"),
                                        gPLTFolder + QStringLiteral("Arrow1.plt")));
        QVERIFY(designsamples::copyFile(QStringLiteral(BRIVOLTE_SOURCE_DIR "/tests/logos/data/polylines_R2000.dxf"),
                                        gDXFFolder + QStringLiteral("polylines_R2000.dxf")));
        designsamples::fillDesign(sample);
    } else {
        // Quotes, markup, "]]>", line ends, control characters, characters
        // beyond the basic plane, lone surrogates and non-characters.
        const QString odd = QString::fromUtf8("q\"u'o <a> & ]]> ]]]> \r\n\t\x01\x7f \xc3\xa9\xe2\x82\xac\xe9\x80\xb1 ")
            + QString::fromUcs4(U"\U0001F600") + QChar(0xD800) + QStringLiteral("x") + QChar(0xDC00) + QChar(0xFFFE)
            + QChar(0xFFFF) + QStringLiteral(" ]]");
        sample.design.SetDesignDefaults();
        sample.design.SetDesignName(QStringLiteral("odd"));
        // The odd string goes into a header value, a code table, block names, a logo file name and
        // command strings, so that each place where the writer puts out text is tried. The design
        // name stays plain.
        sample.design.SetCSVFileName(odd);
        sample.design.shift2hour = QStringLiteral(">");
        sample.design.yearcodes[1] = odd;
        auto* logo = sample.add<linecurvepathitem>(CommonFunctions::Vector, odd);
        logo->SetPLTFile(odd);
        // Coordinates on the edges of four-decimal output: -0.00004 rounds to zero from below,
        // 0.00005 and -0.00005 lie halfway, 99999.99995 is at the point of carrying into a new
        // digit, and 1e9 must come out without an exponent.
        QPainterPath path(QPointF(-0.00004, 1e9));
        path.cubicTo(-1.23456, 2.5, 0.00005, -0.00005, 123456.78915, -99999.99995);
        logo->setmyPath(path);
        text = sample.add<textpathitem>(CommonFunctions::Text, odd);
        text->SetCommandString(odd);
        text->SetTypeofFont(1);
        text->SetFontFile(QStringLiteral(":STANDARD.mod"));
        text->SetResetTimeofDay(QTime(1, 2, 3));
        sample.add<nongraphicentity>(CommonFunctions::SerialOutput, odd)->SetSerialCommandString(odd);
        // A block with neither a name nor a path of its own, so the form of an empty value and an
        // empty point list is part of the comparison too.
        sample.add<linecurvepathitem>(CommonFunctions::PolyLine);
    }
    createmachinexml writer;
    const QByteArray written = clipboard ? writer.ClipboardXML(text) : writer.DesignXML(&sample.design);
    // If the stored file cannot be read, fileBytes gives an empty array and the comparison fails,
    // so a lost data file cannot pass unnoticed.
    QCOMPARE(written, fileBytes(QStringLiteral(BRIVOLTE_TEST_DATA "/") + expectedFile));
}

void tst_designfile::blockElementLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("names");
    // What the line and circle rows expect in full. The point and logo rows add their own names
    // after these, so the insertion point always comes behind the path.
    const QString common = QStringLiteral(
        "MarkEnabled LockEnabled ZValue TypeofBlock NameintheList AspectRatio GroupRefNo AngleofMark ForceCode "
        "PathPoints");
    QTest::newRow("line") << int(CommonFunctions::Line) << common;
    QTest::newRow("circle") << int(CommonFunctions::Circle) << common;
    QTest::newRow("point") << int(CommonFunctions::Point) << common + QStringLiteral(" InsertionX InsertionY");
    QTest::newRow("logo") << int(CommonFunctions::Vector)
                          << common + QStringLiteral(" PLTFileName CustomPLTSize InsertionX InsertionY");
    // Blocks without graphics have TypeofBlock before ZValue, the other way round from the list
    // above. The order is part of what is checked, so the two lists cannot be merged.
    const QString nonGraphic = QStringLiteral("MarkEnabled LockEnabled TypeofBlock ZValue NameintheList");
    QTest::newRow("start switch") << int(CommonFunctions::StartSwitch) << nonGraphic;
    QTest::newRow("timer") << int(CommonFunctions::Timer) << nonGraphic + QStringLiteral(" TimerValue");
    QTest::newRow("barcode printer") << int(CommonFunctions::BarPrinter)
                                     << nonGraphic + QStringLiteral(" PRNFileName PrinterLocation BarCombination");
    QTest::newRow("serial output") << int(CommonFunctions::SerialOutput)
                                   << nonGraphic + QStringLiteral(" SerialCommandString");
    // Only the single values of a text are listed here. The test adds the code tables and
    // BasePoints to them. There is no PathPoints, since the outline of a text is not stored.
    QTest::newRow("text") << int(CommonFunctions::Text)
                          << QStringLiteral(
                                 "MarkEnabled LockEnabled AspectRatio ZValue AngleofMark PathWidth PathHeight "
                                 "OriginalWidth OriginalHeight TypeofBlock NameintheList GroupRefNo CommandString "
                                 "MarkingString fonttype fontfile fontheight spacing inverted mirrored dotmarking "
                                 "textoncurve fliptext textoncircle circleDiameter Length CSVColumnNo DateFormat "
                                 "Percentage WidthScale AutoSpacing ConstWidth startyear shift1code shift2code "
                                 "shift3code shift1time shift1hour shift2hour shift3hour currentvalue startvalue "
                                 "endvalue increment batch currentbatch resetstop digits InsertionX InsertionY "
                                 "CenterPointX CenterPointY UniversalCounter ForceCode SizeofMatrix MatrixSquare "
                                 "MatrixSizeDescription DotSpacing QRERRORCode QRSizeCode QRSizeDescription "
                                 "QRErrorDescription TypeofReset ResetTimeofDay TimeResetDone ResetJulianDay "
                                 "autoAlignCircular AutoALignAngle FixedCenter ScanSuffix ScanPrefix StartChar "
                                 "CharLength Select MatchStart MatchLen MatchString ScanCommandString ScanNumber");
    // An empty list of names stands for a block that must not be written at all.
    QTest::newRow("table") << int(CommonFunctions::Table) << QString();
}

void tst_designfile::blockElementLists()
{
    QFETCH(int, type);
    QFETCH(QString, names);
    designsamples::SampleDesign sample;
    const auto entity = static_cast<CommonFunctions::entities>(type);
    // Each type has to be built as the class that holds it, or the writer would be asked for
    // fields the object lacks. Point and Table are named beside isGraphicType so that they are
    // built as linecurvepathitem whatever it answers for them.
    if (type == CommonFunctions::Text)
        sample.add<textpathitem>(entity);
    else if (CommonFunctions::isGraphicType(type) || type == CommonFunctions::Point || type == CommonFunctions::Table)
        sample.add<linecurvepathitem>(entity);
    else
        sample.add<nongraphicentity>(entity);

    QDomDocument doc;
    const QByteArray body = createmachinexml().DesignXML(&sample.design);
    const QString seeds = qEnvironmentVariable("BRIVOLTE_WRITE_DESIGN_SEEDS");
    // The type number keeps the seeds apart, one file for each row: a timer, type 11, gives
    // block_11.sim.
    if (!seeds.isEmpty())
        QVERIFY(writeBytes(seeds + QStringLiteral("/block_%1.sim").arg(type), body));
    const QList<QDomElement> blocks = blockElements(body, doc);
    // This has to return before the split below: splitting an empty string gives a list with one
    // empty name, not an empty list.
    if (names.isEmpty()) {
        QVERIFY(blocks.isEmpty());
        return;
    }
    QCOMPARE(blocks.size(), 1);
    QStringList expected = names.split(' ');
    // The tables of a text have the same names and sizes as those of the header and follow its
    // single values. The list of base points closes the element.
    if (type == CommonFunctions::Text) {
        for (const auto& [word, count] :
             { std::pair("Month", 13), { "Date", 32 }, { "Day", 7 }, { "Week", 55 }, { "Year", 10 } }) {
            for (int i = 0; i < count; ++i)
                expected << QString::fromLatin1(word) + QString::number(i);
        }
        expected << QStringLiteral("BasePoints");
    }
    QCOMPARE(childNames(blocks.first()), expected);
}

// Looks at the text of single values: the defaults of a new design, then values set here whose
// element has another name than the setter, and the number form with four decimals.
void tst_designfile::newDesignValues()
{
    designsamples::SampleDesign sample;
    sample.design.SetDesignDefaults();
    sample.design.SetOriginX(12.5);
    sample.design.SetOriginY(-3.25);
    auto* text = sample.add<textpathitem>(CommonFunctions::Text);
    text->SetIncrement(-1);
    text->SetMaxDigits(true);
    text->SetMatchCondition(3);
    text->SetNewScan(false);
    text->SetCommandString(QStringLiteral("A@C@"));
    auto* line = sample.add<linecurvepathitem>(CommonFunctions::Line);
    QPainterPath segment(QPointF(0, 0));
    segment.lineTo(10, 5);
    line->setmyPath(segment);
    QDomDocument doc;
    const QByteArray body = createmachinexml().DesignXML(&sample.design);
    const QList<QDomElement> blocks = blockElements(body, doc);
    const QDomElement root = doc.documentElement();
    // A missing element gives an empty string, the same as an empty one. That is enough because
    // the values compared through it are not empty.
    const auto value = [](const QDomElement& parent, const char* tag) {
        return parent.firstChildElement(QString::fromLatin1(tag)).text();
    };
    QCOMPARE(value(root, "DesignName"), QStringLiteral("Untitled"));
    QCOMPARE(value(root, "CSVFile"), QStringLiteral("NOFILE"));
    QCOMPARE(value(root, "FalseOrigin"), QStringLiteral("0"));
    QCOMPARE(value(root, "NumberofAxis"), QStringLiteral("2"));
    QCOMPARE(value(root, "RotaryType"), QStringLiteral("1"));
    QCOMPARE(value(root, "StartDayTime"), QStringLiteral("00:00:00"));
    QCOMPARE(value(root, "XOrigin"), QStringLiteral("12.5000"));
    QCOMPARE(value(root, "YOrigin"), QStringLiteral("-3.2500"));

    const QDomElement t = blocks.at(0);
    QCOMPARE(value(t, "increment"), QStringLiteral("-1"));
    // The element names differ from the setters: SetMaxDigits(true) arrives as resetstop 1,
    // SetMatchCondition(3) as Select 3 and SetNewScan(false) as ScanNumber 0. A flag is written as
    // 0 or 1, not as a word.
    QCOMPARE(value(t, "resetstop"), QStringLiteral("1"));
    QCOMPARE(value(t, "Select"), QStringLiteral("3"));
    QCOMPARE(value(t, "ScanNumber"), QStringLiteral("0"));
    QCOMPARE(value(t, "CommandString"), QStringLiteral("A@C@"));
    QCOMPARE(value(t, "MatrixSizeDescription"), QStringLiteral("Automatic"));
    QCOMPARE(value(t, "DotSpacing"), QStringLiteral("0.5000"));
    QCOMPARE(value(t, "AutoALignAngle"), QStringLiteral("0.7500"));
    // No base curve was set, so the list holds no point. That the BasePoints element itself is
    // written is checked by blockElementLists.
    QVERIFY(t.firstChildElement(QStringLiteral("BasePoints")).firstChildElement().isNull());

    const QDomElement l = blocks.at(1);
    const QDomElement points = l.firstChildElement(QStringLiteral("PathPoints"));
    QStringList values;
    for (QDomElement p = points.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
        values << value(p, "PointX") + ',' + value(p, "PointY") + ',' + value(p, "Type");
    // The type numbers are those of QPainterPath's elements: 0 starts a subpath and 1 draws a line
    // to the point, so the segment from (0, 0) to (10, 5) gives exactly these two points.
    QCOMPARE(values, QStringList({ "0.0000,0.0000,0", "10.0000,5.0000,1" }));
}

void tst_designfile::unsafeDesignNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // The design name becomes a file name. The rows cover an empty name, ways into another folder
    // with either slash, Windows device names with and without an ending, a drive-like colon, a
    // control character, wildcards and a trailing dot, which Windows drops.
    for (const char* name :
         { "", "..", "../escape", "a/b", "a\\b", "CON", "lpt1.sim", "x:y", "tab\there", "why?", "star*", "trailing." })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_designfile::unsafeDesignNamesAreRefused()
{
    QFETCH(QString, name);
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(name);
    QVERIFY(!createmachinexml().CreateDesignXML(&design));
    // Hidden files are listed as well, so a temporary file left by a refused write would be found,
    // not only a finished design.
    QVERIFY(QDir(gDesignsFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // Looks one folder up, which is where "../escape" would land if the name were simply joined to
    // the designs folder.
    QVERIFY(QDir(gDesignsFolder + QStringLiteral("..")).entryList({ "*.sim" }, QDir::Files).isEmpty());
}

// Makes the write itself fail halfway by limiting the file size, and expects the earlier file to
// survive whole. A writer that opened the old file for writing at once would already have emptied
// it.
void tst_designfile::failedWriteKeepsOldFile()
{
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(QStringLiteral("Kept"));
    const QString path = createmachinexml::designFilePath(design.DesignName());
    QVERIFY(writeBytes(path, "old"));
    // No file may grow past 100 bytes, as on a full disk.
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write call return an error instead, as it would on a full disk.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards without special rights.
    limit.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The result is kept and checked later. A failing QVERIFY returns from the function at once,
    // which here would leave the limit and the ignored signal in force for all tests that follow.
    const bool written = createmachinexml().CreateDesignXML(&design);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!written);
    QCOMPARE(fileBytes(path), QByteArray("old"));
}

void tst_designfile::failedReadLeavesDesignUntouched_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not xml") << QByteArray("abc") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QByteArray good;
    {
        designsamples::SampleDesign sample;
        sample.design.SetDesignDefaults();
        sample.add<nongraphicentity>(CommonFunctions::Timer);
        good = createmachinexml().DesignXML(&sample.design);
    }
    // The closing root tag alone takes 16 bytes, so cutting 30 surely removes it. The header is
    // complete by then, so a reader that applied values while parsing would have changed the
    // design already.
    QTest::newRow("cut short") << good.left(good.size() - 30) << true;
    // The first root is a complete, valid design and the error comes only after it. The reader may
    // therefore apply nothing before it has reached the end of the input.
    QTest::newRow("two roots") << good + "<GlemoraDesign/>" << true;
    // Every tag is closed, so the XML itself is well formed. What is refused is the depth of 40
    // nested elements.
    QTest::newRow("too deep") << designFile(QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40), "")
                              << true;
}

void tst_designfile::failedReadLeavesDesignUntouched()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString path = gDesignsFolder + QStringLiteral("broken.sim");
    if (exists)
        QVERIFY(writeBytes(path, bytes));

    // The open design has a name, an origin and a block, so a read that failed after changing any
    // of the three would show.
    designsamples::SampleDesign before;
    before.design.SetDesignName(QStringLiteral("open before"));
    before.design.SetOriginX(7);
    auto* kept = before.add<nongraphicentity>(CommonFunctions::StartSwitch);
    RecordingFactory factory;
    QVERIFY(!readallxml().readdesignxml(path, &before.design));
    // The same file again in loading mode. No block may have been asked of the factory, since one
    // built before the failure would belong to nobody.
    QVERIFY(!readallxml().readdesignxml(path, &before.design, &factory, true));
    QCOMPARE(before.design.DesignName(), QStringLiteral("open before"));
    QCOMPARE(before.design.XOrigin(), 7.0);
    QCOMPARE(before.design.blocks(), QList<baseblockentity*>({ kept }));
    QVERIFY(factory.made.isEmpty());
    QVERIFY(factory.announced.isEmpty());
}

void tst_designfile::tooManyBlocksAreRefusedBeforeBuilding_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("read");
    // Refusals first: the peak memory they add is measured.
    QTest::newRow("100000") << 100000 << false;
    // One above the limit and exactly at it, so an off-by-one in the count fails one of the two
    // rows. The numbers follow the constant and stay right when it changes.
    QTest::newRow("one over") << readallxml::MaxDesignBlocks + 1 << false;
    QTest::newRow("at the limit") << readallxml::MaxDesignBlocks << true;
}

void tst_designfile::tooManyBlocksAreRefusedBeforeBuilding()
{
    QFETCH(int, count);
    QFETCH(bool, read);
    const QString path = gDesignsFolder + QStringLiteral("many.sim");
    // An empty Block element is the smallest input that counts as a block, so the file stays small
    // and memory use comes from the reader. At the limit each of them is still built, as the size
    // check below shows.
    QVERIFY(writeBytes(path, designFile("<DesignName>many</DesignName>", QByteArray("<Block/>").repeated(count))));
    // ru_maxrss is the highest use so far and does not fall when memory is freed. A difference
    // between two calls therefore shows only growth beyond any earlier peak, which is why the row
    // that builds all its blocks has to run last.
    rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    designsamples::SampleDesign design;
    RecordingFactory factory;
    readallxml reader;
    QCOMPARE(reader.readdesignxml(path, &design.design, &factory, true), read);
    rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    if (read) {
        QCOMPARE(design.design.blocks().size(), count);
        qDeleteAll(design.design.blocks());
        return;
    }
    // The peak the refusal adds (kilobytes): the parse stops at the limit.
    QVERIFY2(after.ru_maxrss - before.ru_maxrss < 100 * 1024, qPrintable(QString::number(after.ru_maxrss)));
    QVERIFY(factory.made.isEmpty());
    QVERIFY(design.design.blocks().isEmpty());
    QVERIFY2(reader.lastFailure().contains(QStringLiteral("more than %1 blocks").arg(readallxml::MaxDesignBlocks)),
             qPrintable(reader.lastFailure()));
}

// A file without a Blocks element is a valid design. Its empty list replaces the blocks that were
// open before, unlike a failed read, which leaves them in place.
void tst_designfile::headerOnlyFile()
{
    const QString path = gDesignsFolder + QStringLiteral("header.sim");
    QVERIFY(writeBytes(path, designFile("<DesignName>Only</DesignName><XOrigin>1.5</XOrigin>", "", false)));
    designsamples::SampleDesign sample;
    auto* old = sample.add<nongraphicentity>(CommonFunctions::Timer);
    QVERIFY(readallxml().readdesignxml(path, &sample.design, nullptr, false));
    QCOMPARE(sample.design.DesignName(), QStringLiteral("Only"));
    QCOMPARE(sample.design.XOrigin(), 1.5);
    QVERIFY(sample.design.blocks().isEmpty());
    // Dropped from the list, not deleted.
    QCOMPARE(old->TimerInterval(), 100);
}

void tst_designfile::unknownBlockTypesAreSkipped()
{
    QByteArray blocks;
    // Of these, 11, 13, 20 and 15 are built and the rest are passed over without failing the read.
    // Known and unknown types are mixed, so a skipped one stands before, between and after those
    // that stay.
    const QList<int> types = { 11, 7, 13, 19, 99, -1, 14, 16, 18, 20, 15 };
    for (int type : types)
        blocks += "<Block><TypeofBlock>" + QByteArray::number(type) + "</TypeofBlock><NameintheList>n"
            + QByteArray::number(type) + "</NameintheList></Block>";
    // Type 11 is known, but this Block is not a direct child of Blocks, so the whole Other element
    // is passed over and adds no name to the result.
    blocks += "<Other><Block><TypeofBlock>11</TypeofBlock></Block></Other>";
    ReadDesign read;
    QVERIFY(readallxml().readdesignbytes(designFile("", blocks), &read.design, nullptr, false));
    QStringList names;
    for (int i = 0; i < read.design.blocks().size(); ++i) {
        names << read.design.blocks().at(i)->NameinList();
        // The index counts the blocks that were kept, not their place in the file: n20 is the
        // tenth element of the list but has index 2.
        QCOMPARE(read.design.blocks().at(i)->SortIndex(), i);
    }
    QCOMPARE(names, QStringList({ "n11", "n13", "n20", "n15" }));
}

// A value missing from the header is never taken from a block, and a
// block's own code tables stay its own.
void tst_designfile::headerIsNotTakenFromBlocks()
{
    const QByteArray block = "<Block><TypeofBlock>10</TypeofBlock><startyear>2031</startyear>"
                             "<NameofMachine>inner</NameofMachine><Month3>block march</Month3></Block>";
    ReadDesign read;
    // The header lacks startyear and NameofMachine while the block has both, and Month3 stands in
    // both places with different texts. A search for a name through the whole document would mix
    // them up.
    QVERIFY(readallxml().readdesignbytes(designFile("<Month3>header march</Month3>", block), &read.design));
    // The missing year falls back to 0 and the machine name to an empty string, although 2031 and
    // "inner" stand further down in the block.
    QCOMPARE(read.design.startyear, 0);
    QCOMPARE(read.design.MachineName(), QString());
    QCOMPARE(read.design.monthcodes[3], QStringLiteral("header march"));
    auto* text = qobject_cast<textpathitem*>(read.design.blocks().value(0));
    QVERIFY(text);
    QCOMPARE(text->StartYear(), 2031);
    QCOMPARE(text->MonthCode(3), QStringLiteral("block march"));
}

void tst_designfile::valueKinds()
{
    // Numbers that are not finite, a number with decimals where an integer is expected, a lone
    // space and an empty time. The shift time is left out on purpose, because missing and empty
    // are treated differently.
    const QByteArray header = "<DotDistance>0.1</DotDistance><XOrigin>nan</XOrigin><YOrigin>inf</YOrigin>"
                              "<shift1code> </shift1code><StartDayTime></StartDayTime><DotRepeat>12.5</DotRepeat>";
    // Carriage returns are given as character references, since an XML parser turns a raw one into
    // a line feed before the reader sees it. Device command texts depend on the exact characters.
    const QByteArray blocks =
        "<Block><TypeofBlock>10</TypeofBlock><ScanPrefix>\t</ScanPrefix><ScanSuffix>&#13;\n</ScanSuffix>"
        "<MarkingString>stale</MarkingString><CommandString>A&amp;B@C@</CommandString>"
        "<currentvalue>7</currentvalue><digits>3</digits></Block>"
        "<Block><TypeofBlock>11</TypeofBlock></Block>"
        "<Block><TypeofBlock>15</TypeofBlock></Block>"
        "<Block><TypeofBlock>20</TypeofBlock><SerialCommandString> &#13;\n</SerialCommandString></Block>";
    ReadDesign read;
    QVERIFY(readallxml().readdesignbytes(designFile(header, blocks), &read.design, nullptr, false));
    designobj& d = read.design;
    QCOMPARE(d.DotDistance(), 0.1); // a double, not the nearest float
    QCOMPARE(d.XOrigin(), 0.0);
    QCOMPARE(d.YOrigin(), 0.0);
    // 12.5 is not an integer, so the value becomes 0. It is not cut down to 12.
    QCOMPARE(d.DotRepeat(), 0);
    QCOMPARE(d.shift1code, QStringLiteral(" "));
    QCOMPARE(d.shift1time, TestClock); // missing: the time of reading
    QVERIFY(d.startdaytime.isNull());  // empty: no time
    QCOMPARE(d.blocks().size(), 4);

    auto* text = qobject_cast<textpathitem*>(d.blocks().at(0));
    QCOMPARE(text->ScanPrefix(), QStringLiteral("\t"));
    QCOMPARE(text->ScanSuffix(), QStringLiteral("\r\n"));
    QCOMPARE(text->CommandString(), QStringLiteral("A&B@C@"));
    // The counter in the command string is replaced by the current value, filled with zeros to the
    // number of digits: 7 with 3 digits gives 007, after the fixed text A&B.
    QCOMPARE(text->MarkingString(), QStringLiteral("A&B007")); // rebuilt, not the stored one
    // Not every missing time takes the clock. The reset time stays invalid, while the shift start
    // below gets the time of reading.
    QVERIFY(!text->ResetTimeofDay().isValid());
    QCOMPARE(text->ShiftStartTime(), TestClock);
    QCOMPARE(text->TypeOfFont(), 0);

    auto* timer = qobject_cast<nongraphicentity*>(d.blocks().at(1));
    // A timer whose file lacks TimerValue reads as 0, not as the 100 a new block starts with.
    // Likewise the printer below gets an empty location instead of LPT1.
    QCOMPARE(timer->TimerInterval(), 0);
    auto* printer = qobject_cast<nongraphicentity*>(d.blocks().at(2));
    QCOMPARE(printer->PrinterLocation(), QString());
    auto* serial = qobject_cast<nongraphicentity*>(d.blocks().at(3));
    QCOMPARE(serial->SerialCommandString(), QStringLiteral(" \r\n"));
}

// The reader takes values where a tree of the file has them: the first of a
// name, the text before any child element, the first "Blocks" list only,
// whatever stands where.
void tst_designfile::valuesAsTheFileHoldsThem_data()
{
    QTest::addColumn<QByteArray>("body"); // the root's children
    QTest::addColumn<QString>("designName");
    QTest::addColumn<QStringList>("blockNames");
    const QByteArray n1 = "<Block><TypeofBlock>11</TypeofBlock><NameintheList>n1</NameintheList></Block>";
    const QByteArray n2 = "<Block><TypeofBlock>15</TypeofBlock><NameintheList>n2</NameintheList></Block>";
    QTest::newRow("header after the list") << "<Blocks>" + n1 + "</Blocks><DesignName>late</DesignName>"
                                           << "late" << QStringList { "n1" };
    QTest::newRow("second list passed over") << "<Blocks>" + n1 + "</Blocks><Blocks>" + n2 + "</Blocks>"
                                             << "" << QStringList { "n1" };
    // The first Block stands beside the list, not in it, so neither it nor the n2 inside it is
    // read. The line breaks within Blocks do no harm.
    QTest::newRow("block outside the list") << "<Block>" + n2 + "</Block><Blocks>\n " + n1 + "\n</Blocks>"
                                            << "" << QStringList { "n1" };
    QTest::newRow("first of a name") << QByteArray(
        "<DesignName>a</DesignName><DesignName>b</DesignName><Blocks>"
        "<Block><TypeofBlock>11</TypeofBlock><NameintheList>x</NameintheList>"
        "<NameintheList>y</NameintheList></Block></Blocks>")
                                     << "a" << QStringList { "x" };
    // A comment or a processing instruction does not end a text. The pieces around it are joined
    // and the leading space is kept.
    QTest::newRow("comment inside") << QByteArray("<DesignName> <!-- c -->x<?pi?>y</DesignName>") << " xy"
                                    << QStringList();
    QTest::newRow("cdata and entities") << QByteArray("<DesignName><![CDATA[a<b]]>&amp;c</DesignName>") << "a<b&c"
                                        << QStringList();
    // The line break and space before the child do not count as a value, and the y after it is no
    // longer read, so the name is empty. The next row shows that white space is kept when it is
    // all the element holds.
    QTest::newRow("element before text") << QByteArray("<DesignName>\n <b>x</b>y</DesignName>") << "" << QStringList();
    QTest::newRow("only whitespace") << QByteArray("<DesignName> \t </DesignName>") << " \t " << QStringList();
}

void tst_designfile::valuesAsTheFileHoldsThem()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, designName);
    QFETCH(QStringList, blockNames);
    ReadDesign read;
    // A name is set beforehand, so rows without a DesignName show that a missing value is reset
    // and does not keep what the design had.
    read.design.SetDesignName(QStringLiteral("before"));
    QVERIFY(readallxml().readdesignbytes(designFile(body, "", false), &read.design, nullptr, false));
    QCOMPARE(read.design.DesignName(), designName);
    QStringList names;
    for (baseblockentity* block : read.design.blocks())
        names << block->NameinList();
    QCOMPARE(names, blockNames);
}

void tst_designfile::pointsBecomePaths_data()
{
    QTest::addColumn<QByteArray>("points");
    QTest::addColumn<QString>("elements"); // type:x:y of each element
    QTest::newRow("polyline") << pointsXml({ { "0", "0", "0" }, { "10", "0", "1" }, { "10", "5.5", "1" } })
                              << "0:0:0 1:10:0 1:10:5.5";
    // One curve takes three points: type 2 for the first control point and two of type 3 for the
    // second control point and the end.
    QTest::newRow("cubic") << pointsXml({ { "0", "0", "0" }, { "1", "2", "2" }, { "3", "4", "3" }, { "5", "6", "3" } })
                           << "0:0:0 2:1:2 3:3:4 3:5:6";
    // A type 3 point has a meaning only behind a type 2. Alone it is left out, and the line goes
    // on from the point before it.
    QTest::newRow("lone type 3 ignored") << pointsXml({ { "0", "0", "0" }, { "9", "9", "3" }, { "1", "1", "1" } })
                                         << "0:0:0 1:1:1";
    // The curve has only two of its three points. Both are dropped, and the path ends at the last
    // complete element, (1, 1).
    QTest::newRow("cut-short curve dropped")
        << pointsXml({ { "0", "0", "0" }, { "1", "1", "1" }, { "2", "2", "2" }, { "3", "3", "3" } }) << "0:0:0 1:1:1";
    // The point without a type starts a new subpath at (7, 7), so no line is drawn to it from (4,
    // 4).
    QTest::newRow("missing type moves") << pointsXml(
        { { "0", "0", "0" }, { "4", "4", "1" }, { "7", "7" }, { "8", "8", "1" } })
                                        << "0:0:0 1:4:4 0:7:7 1:8:8";
    QTest::newRow("unknown type passed over")
        << pointsXml({ { "0", "0", "0" }, { "4", "4", "9" }, { "8", "8", "1" } }) << "0:0:0 1:8:8";
    QTest::newRow("more precision than written")
        << pointsXml({ { "0.123456789", "-1e2", "0" } }) << "0:0.123456789:-100";
    // The replacement gives the point two PointX values, 5 and then 1, and a second list follows.
    // Only the first of each counts, which leaves a single move to (5, 2).
    QTest::newRow("first list and first values")
        << pointsXml({ { "1", "2", "0" } }).replace("<PointX>", "<PointX>5</PointX><PointX>")
            + pointsXml({ { "3", "4", "0" } })
        << "0:5:2";
    // A logo's dot: a line of no length after its move, one strike.
    QTest::newRow("dot kept") << pointsXml(
        { { "0", "0", "0" }, { "10", "0", "1" }, { "20", "5", "0" }, { "20", "5", "1" } })
                              << "0:0:0 1:10:0 0:20:5 1:20:5";
    // A point held twice (a tenth of a millimetre cannot tell two apart),
    // sent to the machine twice as it came.
    QTest::newRow("point held twice kept")
        << pointsXml({ { "0", "0", "0" }, { "10", "0", "1" }, { "10", "0", "1" }, { "10", "5", "1" } })
        << "0:0:0 1:10:0 1:10:0 1:10:5";
    QTest::newRow("empty") << QByteArray("<PathPoints/>") << "";
    QTest::newRow("absent") << QByteArray() << "";
}

void tst_designfile::pointsBecomePaths()
{
    QFETCH(QByteArray, points);
    QFETCH(QString, elements);
    ReadDesign read;
    const QByteArray block = "<Block><TypeofBlock>0</TypeofBlock>" + points + "</Block>";
    QVERIFY(readallxml().readdesignbytes(designFile("", block), &read.design, nullptr, false));
    auto* item = qobject_cast<linecurvepathitem*>(read.design.blocks().value(0));
    QVERIFY(item);
    QStringList got;
    const QPainterPath path = item->path();
    // Seventeen significant digits are enough to tell any two doubles apart, so the text
    // comparison is exact and does not hide a coordinate that was rounded on the way.
    for (int i = 0; i < path.elementCount(); ++i)
        got << QStringLiteral("%1:%2:%3")
                   .arg(int(path.elementAt(i).type))
                   .arg(path.elementAt(i).x, 0, 'g', 17)
                   .arg(path.elementAt(i).y, 0, 'g', 17);
    QCOMPARE(got.join(' '), elements);
}

// Blocks may stand beside the marking window, but a point further out than
// any window reaches (10 m) is refused as the file is read, the block named;
// far enough out (1e129) a path could not even hold it.
void tst_designfile::blocksFarOutAreRefused_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("told"); // "" when the file is read
    // A sound line first and then a dot, a move and a line to the same point. The far point is
    // thus not the first of the outline, and the check has to go through all the points to find
    // it.
    const auto dot = [](const QByteArray& x, const QByteArray& y) {
        return pointsXml({ { "10", "10", "0" }, { "20", "10", "1" }, { x, y, "0" }, { x, y, "1" } });
    };
    const QByteArray polyline = "<TypeofBlock>0</TypeofBlock><NameintheList>far</NameintheList>";
    const QByteArray text = "<TypeofBlock>10</TypeofBlock><NameintheList>far</NameintheList>"
                            "<CommandString>AB</CommandString><fontheight>5</fontheight>";
    // Stored coordinates are tenths of a millimetre and the message gives millimetres, so 1e129 is
    // told as 1e+128 mm and 5 as 0.5 mm.
    QTest::newRow("dot at 1e129") << polyline + dot("1e129", "5")
                                  << "Block 2 (\"far\") lies outside what a marking window can hold: a point of its "
                                     "outline is at x 1e+128 mm, y 0.5 mm, and no block may reach further than "
                                     "10000 mm from the origin.";
    QTest::newRow("dot beyond 2^53") << polyline + dot("5", "9007199254740994") << "y 9.0071993e+14 mm";
    // 100000 units are the 10000 mm allowed. Half a unit more, 10000.05 mm, is refused, while the
    // next row stands exactly on the limit in both directions and is read.
    QTest::newRow("just beyond 10 m") << polyline + dot("-100000.5", "0") << "x -10000.05 mm";
    QTest::newRow("at 10 m either way") << polyline + dot("-100000", "100000") << "";
    QTest::newRow("beside the window") << polyline + dot("-3000", "9000") << "";
    QTest::newRow("without a name") << "<TypeofBlock>17</TypeofBlock>" + dot("1e6", "0")
                                    << "Block 2 lies outside what a marking window can hold";
    // The outline is close to the origin and only the insertion point is out of range, so both
    // have to be checked: 1e6 units are 100000 mm.
    QTest::newRow("logo placed far out") << "<TypeofBlock>9</TypeofBlock><InsertionX>1e6</InsertionX>" + dot("1", "1")
                                         << "its insertion point is at x 100000 mm";
    QTest::newRow("text placed far out") << text + "<InsertionY>-2e5</InsertionY>"
                                         << "Block 2 (\"far\") lies outside what a marking window can hold: its "
                                            "insertion point is at x 0 mm, y -20000 mm";
    // Replacing the name changes the opening and the closing tag alike, which turns the same
    // points into the base curve the text runs along.
    QTest::newRow("text on a far base curve")
        << text + "<textoncurve>1</textoncurve>" + dot("1e129", "5").replace("PathPoints", "BasePoints")
        << "a point of its base curve is at x 1e+128 mm";
    // A text's outline is laid out again from its text, never read.
    QTest::newRow("text with a far stored outline") << text + dot("1e129", "5") << "";
    // A timer has no place on the marking area. Coordinates in its element are not used and so do
    // not lead to a refusal.
    QTest::newRow("timer with far values")
        << "<TypeofBlock>11</TypeofBlock><InsertionX>1e200</InsertionX>" + dot("1e129", "1") << "";
}

void tst_designfile::blocksFarOutAreRefused()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, told);
    // A sound block comes first, so the one under test is the second. That is why the messages say
    // "Block 2": they count from 1, unlike SortIndex.
    const QByteArray near =
        "<Block><TypeofBlock>0</TypeofBlock>" + pointsXml({ { "0", "0", "0" }, { "10", "0", "1" } }) + "</Block>";
    const QString path = gDesignsFolder + QStringLiteral("far.sim");
    QVERIFY(writeBytes(path, designFile("<DesignName>far</DesignName>", near + "<Block>" + block + "</Block>")));
    designsamples::SampleDesign before;
    before.design.SetDesignName(QStringLiteral("open before"));
    RecordingFactory factory;
    readallxml reader;
    const bool read = reader.readdesignxml(path, &before.design, &factory, true);
    if (told.isEmpty()) {
        QVERIFY2(read, qPrintable(reader.lastFailure()));
        QCOMPARE(before.design.blocks().size(), 2);
        qDeleteAll(factory.made);
        return;
    }
    QVERIFY(!read);
    QVERIFY2(reader.lastFailure().contains(told), qPrintable(reader.lastFailure()));
    // Even the sound first block must not have been made, so the positions of all blocks are
    // checked before the factory is asked for any.
    QVERIFY(factory.made.isEmpty());
    QCOMPARE(before.design.DesignName(), QStringLiteral("open before"));
    QVERIFY(before.design.blocks().isEmpty());
}

// The texts of a design lay out at most DesignAssembly::MaxTextElements
// path elements between them; the text that would pass the bound is laid
// out no further (a single text of 200,000 characters alone would take
// gigabytes) and the design is refused, that block named.
void tst_designfile::textsPastTheOutlineBoundAreRefused_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("told"); // "" when the design is read
    const QString bound = QStringLiteral("The texts of the design make more than %1 points of outline")
                              .arg(DesignAssembly::MaxTextElements);
    // The timer put in front of the texts is Block 1, so a single long text is named as Block 2.
    // The next row leaves the block open, since which text passes the bound depends on the size of
    // the outlines.
    QTest::newRow("one text of 200,000 characters") << 1 << 200000 << bound + ", Block 2 (\"long\") passing that";
    QTest::newRow("2,000 texts of 100 characters") << 2000 << 100 << bound;
    // 200 texts of 100 characters are 20,000 characters, a tenth of the two rows above, and stay
    // within the bound. This keeps the limit from refusing an ordinary large design.
    QTest::newRow("200 texts of 100 characters") << 200 << 100 << "";
}

void tst_designfile::textsPastTheOutlineBoundAreRefused()
{
    QFETCH(int, count);
    QFETCH(int, characters);
    QFETCH(QString, told);
    QByteArray text;
    for (int i = 0; i < characters; ++i)
        text += char('1' + i % 9);
    const QByteArray block = "<Block><TypeofBlock>10</TypeofBlock><NameintheList>long</NameintheList><CommandString>"
        + text + "</CommandString><fonttype>1</fonttype><fontfile>:STANDARD.mod</fontfile><fontheight>5</fontheight>"
        + "<InsertionX>100</InsertionX><InsertionY>100</InsertionY></Block>";
    const QByteArray timer = "<Block><TypeofBlock>11</TypeofBlock></Block>";
    RecordingFactory factory;
    designsamples::SampleDesign before;
    readallxml reader;
    const bool read = reader.readdesignbytes(designFile("<DesignName>long</DesignName>", timer + block.repeated(count)),
                                             &before.design, &factory, true);
    if (told.isEmpty()) {
        QVERIFY2(read, qPrintable(reader.lastFailure()));
        QCOMPARE(before.design.blocks().size(), count + 1);
        qDeleteAll(factory.made);
        return;
    }
    QVERIFY(!read);
    QVERIFY2(reader.lastFailure().contains(told), qPrintable(reader.lastFailure()));
    QVERIFY(before.design.blocks().isEmpty());
    // Texts ahead of the bound have been laid out by now, but none may have reached the scene or
    // the design's list.
    QVERIFY(factory.announced.isEmpty());
}

// With the file gone, the logo is kept from what the design itself stores: its points, size flag
// and insertion point. The read succeeds and reports the missing file as a warning, not as a
// failure.
void tst_designfile::missingLogoFileKeepsLogo()
{
    const QByteArray block = "<Block><MarkEnabled>1</MarkEnabled><TypeofBlock>9</TypeofBlock>"
                             "<NameintheList>My logo</NameintheList>"
        + pointsXml({ { "1", "1", "0" }, { "5", "1", "1" }, { "5", "4", "1" } })
        + "<PLTFileName>gone.plt</PLTFileName><CustomPLTSize>1</CustomPLTSize>"
          "<InsertionX>3.5</InsertionX><InsertionY>-2</InsertionY></Block>";
    ReadDesign read;
    readallxml reader;
    QVERIFY(reader.readdesignbytes(designFile("", block), &read.design, nullptr, false));
    auto* logo = qobject_cast<linecurvepathitem*>(read.design.blocks().value(0));
    QVERIFY(logo);
    QCOMPARE(int(logo->TypeofBlock()), int(CommonFunctions::Vector));
    QCOMPARE(logo->NameinList(), QStringLiteral("My logo"));
    QCOMPARE(logo->PLTFileName(), QStringLiteral("gone.plt"));
    QVERIFY(logo->IsCustomPLTSize());
    QCOMPARE(logo->InsertionPoint(), QPointF(3.5, -2));
    QCOMPARE(logo->path().elementCount(), 3);
    QCOMPARE(reader.designWarnings().size(), 1);
    QVERIFY(reader.designWarnings().first().contains(QStringLiteral("gone.plt")));

    // Saved again, nothing of it is lost.
    const QByteArray again = createmachinexml().DesignXML(&read.design);
    QVERIFY(again.contains("<PLTFileName>gone.plt</PLTFileName>"));
    QVERIFY(again.contains("<TypeofBlock>9</TypeofBlock>"));
}

// A leading colon means a built-in logo, and otherwise the ending picks the folder, whatever its
// case. The name itself keeps its case, and a path with another ending is returned unchanged.
void tst_designfile::logoFileLocations_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("built-in") << ":Circle1.plt"
                              << ":/Calbruneth/PLT/Circle1.plt";
    QTest::newRow("upper-case PLT") << "shape.PLT"
                                    << "<PLT>shape.PLT";
    QTest::newRow("mixed-case Dxf") << "plate.Dxf"
                                    << "<DXF>plate.Dxf";
    QTest::newRow("other ending") << "/somewhere/logo.hpgl"
                                  << "/somewhere/logo.hpgl";
}

void tst_designfile::logoFileLocations()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // The rows carry marks in place of the two folders, whose paths are variables of the program.
    // They are filled in here, just before the comparison.
    expected.replace(QLatin1String("<PLT>"), gPLTFolder).replace(QLatin1String("<DXF>"), gDXFFolder);
    QCOMPARE(designblockreader::logoFilePath(stored), expected);
}

void tst_designfile::loadingModeUsesFactory()
{
    designsamples::SampleDesign sample;
    sample.design.SetDesignDefaults();
    auto* line = sample.add<linecurvepathitem>(CommonFunctions::Rectangle);
    QPainterPath rectangle;
    rectangle.addRect(2, 3, 40, 10);
    line->setmyPath(rectangle);
    // A size that is wrong for the 40 wide rectangle, so the Width check below can tell whether
    // loading took the stored 1 or measured the path.
    line->SetWidth(1); // the canvas takes the size from the path
    auto* text = sample.add<textpathitem>(CommonFunctions::Text);
    text->SetWidth(55.5);
    sample.add<nongraphicentity>(CommonFunctions::Timer);
    const QByteArray body = createmachinexml().DesignXML(&sample.design);

    RecordingFactory factory;
    designobj loaded;
    QVERIFY(readallxml().readdesignbytes(body, &loaded, &factory, true));
    QCOMPARE(factory.made.size(), 3);
    // Each block is announced once, in the order it was made, and the design's list has that same
    // order, which the file gives.
    QCOMPARE(factory.announced, factory.made);
    QCOMPARE(loaded.blocks(), factory.made);
    auto* path = qobject_cast<linecurvepathitem*>(loaded.blocks().at(0));
    QVERIFY(path->isPlaced);
    QVERIFY(path->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(path->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(path->acceptHoverEvents());
    QCOMPARE(path->Width(), 40.0);

    // In memory the same file gives passive blocks keeping their stored size.
    ReadDesign memory;
    // The factory is passed here too, but false as the last argument means it is not asked: its
    // list still holds the three blocks of the first read.
    QVERIFY(readallxml().readdesignbytes(body, &memory.design, &factory, false));
    QCOMPARE(factory.made.size(), 3);
    auto* passive = qobject_cast<textpathitem*>(memory.design.blocks().at(1));
    QVERIFY(passive->isPlaced);
    QVERIFY(!(passive->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(passive->Width(), 55.5);
    // Frees the blocks of the first read, which the design named loaded does not do for itself in
    // this test. Those of the second read belong to ReadDesign and are freed by it.
    qDeleteAll(factory.made);
}

// Reads the machine name and the opening password straight from the file, without a design to
// fill. Markup characters in the name must come back unescaped, and the blanks around the password
// must stay.
void tst_designfile::peeks()
{
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(QStringLiteral("Peek"));
    design.SetMachineName(QStringLiteral("Line 4 & <5>"));
    design.SetOpenPasswordEnable(true);
    design.SetPasswordOpen(QStringLiteral(" secret "));
    QVERIFY(createmachinexml().CreateDesignXML(&design));
    const QString path = createmachinexml::designFilePath(QStringLiteral("Peek"));

    readallxml reader;
    QCOMPARE(reader.readmacnameindesign(path), QStringLiteral("Line 4 & <5>"));
    QString password;
    bool asked = false;
    QVERIFY(reader.readopenpassindesign(path, &password, &asked));
    QVERIFY(asked);
    QCOMPARE(password, QStringLiteral(" secret "));
    QVERIFY(reader.readopenpassindesign(path));

    const QString missing = gDesignsFolder + QStringLiteral("none.sim");
    QCOMPARE(reader.readmacnameindesign(missing), QString());
    // A missing file asks for no password. The variables still hold the answers of the peek
    // before, so this also shows that both are overwritten and not left as they were.
    QVERIFY(reader.readopenpassindesign(missing, &password, &asked));
    QVERIFY(!asked);
    QCOMPARE(password, QString());
}

// The test class is declared in a source file, so the code moc generates for its Q_OBJECT has to
// be included here, after the class, for the program to link.
QTEST_MAIN(tst_designfile)
#include "tst_designfile.moc"
