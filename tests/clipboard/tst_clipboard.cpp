// The clipboard file: what both writers put in it (checked by xmllint), the
// reader's answers to written, partial, foreign and missing files, copies
// that keep their text, and writes that fail.
#include <QtTest>

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <csignal>
#include <sys/resource.h>

#include "childprocess.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "designassembly.h"
#include "designblockfactory.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "readallxml.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// An unreadable file gives the same empty array as an empty one, so compare the result with
// content that is not empty.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly creates the file or empties an existing one. An empty array counts as
// success, since 0 bytes written equals its size; the "empty file" row needs that.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct ToolResult
{
    // Stays -1 when the tool did not finish or crashed, so a comparison with 0 passes on a normal,
    // successful exit and nothing else.
    int exitCode = -1;
    QByteArray output;
};

// xmllint from libxml2, an outside judge of what the writers make.
ToolResult xmllint(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xmllint"), arguments);
    ToolResult result;
    if (!testsupport::childFinishes(process))
        return result;
    // QProcess gives a meaningful exit code after a normal exit; after a crash the value is
    // replaced with -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Both streams are kept because xmllint reports errors on standard error, and the tests print
    // this output when a check fails.
    result.output = process.readAllStandardOutput() + process.readAllStandardError();
    return result;
}

// Trimming drops the newline that xmllint prints after the value. It also drops blanks at the ends
// of the value itself, so this suits values without them.
QString xpathText(const QString& file, const QString& expression)
{
    return QString::fromUtf8(xmllint({ QStringLiteral("--xpath"), expression, file }).output).trimmed();
}

// Builds a text block laid out in the built-in STANDARD font. The fields are set before
// AddFontText is called, as it lays the outline out from the block it is handed. The block has no
// owner yet: the caller keeps it in a unique_ptr or gives it to a scene.
textpathitem* makeText(const QString& name, const QString& command, const QString& marking, QPointF at)
{
    auto* text = new textpathitem;
    text->SetTypeofBlock(CommonFunctions::Text);
    text->SetNameinList(name);
    text->SetTypeofFont(1);
    text->SetFontFile(QStringLiteral(":STANDARD.mod"));
    text->SetFontHeight(5);
    text->SetCommandString(command);
    text->SetMarkingString(marking);
    text->SetInsertPoint(at);
    commonviewfunc functions;
    text->setmyPath(functions.AddFontText(text, at, 0));
    return text;
}

// The path is used as given, with no layout. The caller owns the block until a scene takes it.
linecurvepathitem* makePath(CommonFunctions::entities type, const QString& name, const QPainterPath& path)
{
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(type);
    block->SetNameinList(name);
    block->setmyPath(path);
    return block;
}

QPainterPath lineFrom(QPointF a, QPointF b)
{
    // The constructor already moves to a, so the finished path has two elements.
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// Keeps what the reader asks of it, as the canvas view will.
class RecordingFactory : public designblockfactory
{
public:
    // The three create methods pass through track(), so made lists the blocks in the order the
    // reader asked for them, whatever their type.
    linecurvepathitem* createthepathitem() override { return track(new linecurvepathitem); }
    textpathitem* createthetextitem() override { return track(new textpathitem); }
    nongraphicentity* createthenongraphitem() override { return track(new nongraphicentity); }
    // Records the call and puts nothing on a scene; the tests expect the clipboard reader not to
    // make it.
    void addanobjecttoscene(baseblockentity* block) override { announced << block; }

    // Neither list owns its blocks. The tests delete them through the list the reader returns.
    QList<baseblockentity*> made;
    QList<baseblockentity*> announced;

private:
    template <class T>
    T* track(T* block)
    {
        // The block is stored as its base type but returned as its own, which the overriding
        // methods need.
        made << block;
        return block;
    }
};

// "type:name" of each block, in order.
QString describe(const QList<baseblockentity*>& blocks)
{
    // An empty list gives an empty string, which is what rows with nothing to read expect.
    QStringList parts;
    for (baseblockentity* block : blocks)
        parts << QStringLiteral("%1:%2").arg(int(block->TypeofBlock())).arg(block->NameinList());
    return parts.join(QLatin1Char(' '));
}

// Nothing is escaped: name and more go in as they are, so they must already be well-formed XML
// content.
QByteArray block(int type, const QByteArray& name, const QByteArray& more = QByteArray())
{
    return "<Block><TypeofBlock>" + QByteArray::number(type) + "</TypeofBlock><NameintheList>" + name
        + "</NameintheList>" + more + "</Block>";
}

// The root name is used for the document type as well as the element, so the two agree for any
// name given.
QByteArray clipboard(const QByteArray& inside, const QByteArray& root = "Clipboard")
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE " + root + ">\n<" + root + "><Blocks>" + inside
        + "</Blocks></" + root + ">\n";
}

// Three points joined by two sides, despite the name. The types match QPainterPath's element
// numbers, 0 for a move and 1 for a line, so a block read from this has three path elements.
const QByteArray Square = "<PathPoints>"
                          "<Point><PointX>0</PointX><PointY>0</PointY><Type>0</Type></Point>"
                          "<Point><PointX>10</PointX><PointY>0</PointY><Type>1</Type></Point>"
                          "<Point><PointX>10</PointX><PointY>10</PointY><Type>1</Type></Point>"
                          "</PathPoints>";

// Runs the writer with no file allowed to grow past a few bytes, as on a full disk.
template <class Write>
bool writeOnFullDisk(Write write)
{
    // The limit holds for the whole process, so the old one is saved here and put back as soon as
    // the writer returns.
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error that the writer can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // The soft limit alone is lowered; a process without privileges could not raise a lowered hard
    // limit again.
    limit.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = write();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler returns after the limit has been raised, so there is no moment with a low limit
    // and a deadly signal.
    std::signal(SIGXFSZ, previousHandler);
    return written;
}

}

// Two classes are tested against each other. createmachinexml turns a scene's selection, a list of
// items or one text into XML, either in memory with ClipboardXML or in the clipboard file with
// createClipboardXML. readallxml turns bytes or the file back into blocks that it gets from a
// factory. The returned blocks are on no scene and belong to the test, which deletes them.
class tst_clipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sceneWriterKeepsSelectionOrder_data();
    void sceneWriterKeepsSelectionOrder();
    void textWriterFileIsValid();
    void nonAsciiTextComesBackUnchanged();
    void copyKeepsTextValues();
    void readerCases_data();
    void readerCases();
    void textsPastTheOutlineBoundAreRefused();
    void noDesignsFolderGivesFalseAndNoFile();
    void failedWriteKeepsOldFile();
};

// Runs before every data row. The reset must also bring the Designs folder back, since
// failedWriteKeepsOldFile writes into it after the test before it has removed it.
void tst_clipboard::init() { testsupport::resetToDefaults(); }

void tst_clipboard::sceneWriterKeepsSelectionOrder_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("blockCount");

    // Three of the six are written: both texts and the line. The point, the table and the plain
    // rectangle are dropped.
    QTest::newRow("two texts and a line, point and table left out")
        << QStringList { "text A", "point", "line", "table", "frame", "text B" } << 3;
    QTest::newRow("no selection") << QStringList() << 0;
    QTest::newRow("only blocks that are not written") << QStringList { "point", "table", "frame" } << 0;
}

void tst_clipboard::sceneWriterKeepsSelectionOrder()
{
    QFETCH(QStringList, selected);
    QFETCH(int, blockCount);

    QGraphicsScene scene;
    // QHash has no fixed order, so the items may enter the scene in a different order from run to
    // run. The test therefore never assumes one.
    QHash<QString, QGraphicsItem*> items;
    items["text A"] = makeText("text A", "ABC", "ABC", QPointF(10, 20));
    items["text B"] = makeText("text B", "XY 12", "XY 12", QPointF(40, 80));
    items["line"] = makePath(CommonFunctions::Line, "line", lineFrom(QPointF(0, 0), QPointF(50, 25)));
    items["point"] = makePath(CommonFunctions::Point, "point", lineFrom(QPointF(5, 5), QPointF(5.1, 5)));
    QPainterPath grid;
    grid.addRect(0, 0, 30, 20);
    items["table"] = makePath(CommonFunctions::Table, "table", grid);
    items["frame"] = new QGraphicsRectItem(0, 0, 100, 100); // no block at all
    for (QGraphicsItem* item : qAsConst(items)) {
        scene.addItem(item);
        // setSelected() does nothing on an item without this flag, so it must be set before the
        // selection is made.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
    }
    for (const QString& name : selected)
        items.value(name)->setSelected(true);

    QVERIFY(createmachinexml().createClipboardXML(&scene));
    const QString file = createmachinexml::clipboardFilePath();
    const QByteArray bytes = fileBytes(file);
    QVERIFY(bytes.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE Clipboard>\n<Clipboard>"));

    // With --noout xmllint parses the file and prints nothing but errors, so this checks that the
    // XML is well formed.
    const ToolResult lint = xmllint({ "--noout", file });
    QVERIFY2(lint.exitCode == 0, lint.output.constData());
    // The Blocks element must be there even when nothing was written into it, and the last of
    // these counts shows it is the root's one child.
    QCOMPARE(xpathText(file, "count(/Clipboard/Blocks)"), QString("1"));
    QCOMPARE(xpathText(file, "count(/Clipboard/Blocks/Block)"), QString::number(blockCount));
    QCOMPARE(xpathText(file, "count(/Clipboard/*)"), QString("1"));

    // The blocks in the order the scene lists its selection.
    QStringList expected;
    // Qt promises no particular order for selectedItems(), so the expected names come from the
    // scene itself and not from the order in the data row.
    for (QGraphicsItem* item : scene.selectedItems()) {
        // A reverse lookup from pointer to name; it is unambiguous because each item was stored
        // under one name.
        const QString name = items.key(item);
        if (name == "text A" || name == "text B" || name == "line")
            expected << name;
    }
    QStringList written;
    // XPath counts positions from 1, hence the loop bounds. With a count of 0 both lists stay
    // empty and still compare equal.
    for (int i = 1; i <= blockCount; ++i)
        written << xpathText(file, QStringLiteral("string(/Clipboard/Blocks/Block[%1]/NameintheList)").arg(i));
    QCOMPARE(written, expected);

    // The list form takes the items in the order given.
    std::reverse(expected.begin(), expected.end());
    // The reversed list still holds the items that are not written, so the writer has to drop them
    // here too. Names expected as A, line, B must come back as B, line, A.
    QList<QGraphicsItem*> reversed = scene.selectedItems();
    std::reverse(reversed.begin(), reversed.end());
    RecordingFactory factory;
    const QList<baseblockentity*> back =
        readallxml().readclipboardbytes(createmachinexml().ClipboardXML(reversed), &factory);
    QStringList readBack;
    for (baseblockentity* b : back)
        readBack << b->NameinList();
    // The blocks are deleted before the comparison, which returns from the test when it fails. The
    // names have been copied out by then.
    qDeleteAll(back);
    QCOMPARE(readBack, expected);
}

void tst_clipboard::textWriterFileIsValid()
{
    std::unique_ptr<textpathitem> text(makeText("held", "LOT 7", "LOT 7", QPointF(30, 40)));
    QVERIFY(createmachinexml().createClipboardXML(text.get()));
    const QString file = createmachinexml::clipboardFilePath();
    QVERIFY(fileBytes(file).startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE Clipboard>\n"));
    const ToolResult lint = xmllint({ "--noout", file });
    QVERIFY2(lint.exitCode == 0, lint.output.constData());
    QCOMPARE(xpathText(file, "count(/Clipboard/Blocks/Block)"), QString("1"));
    // 10 is the number stored for a text block; readerCases expects the same one in "10:held
    // text".
    QCOMPARE(xpathText(file, "string(/Clipboard/Blocks/Block/TypeofBlock)"), QString("10"));
}

void tst_clipboard::nonAsciiTextComesBackUnchanged()
{
    // The emoji lies outside the basic plane: a surrogate pair in a QString and four bytes in
    // UTF-8, so code that handles one unit at a time would break it.
    const QString words = QString::fromUtf8("Zürich № 週 Ω ✓ 😀");
    // The marking text has a tail that the command text lacks, so swapping the two fields would
    // show.
    std::unique_ptr<textpathitem> text(makeText(words, words, words + " 0042", QPointF(10, 10)));
    QVERIFY(createmachinexml().createClipboardXML(text.get()));
    const QString file = createmachinexml::clipboardFilePath();
    QCOMPARE(xmllint({ "--noout", file }).exitCode, 0);
    // libxml2 reads the same characters from the bytes.
    QCOMPARE(xpathText(file, "string(//CommandString)"), words);
    QCOMPARE(xpathText(file, "string(//MarkingString)"), words + " 0042");

    RecordingFactory factory;
    // Reads the file just written; the second argument asks for it to be removed afterwards.
    const QList<baseblockentity*> blocks = readallxml().readclipboardxml(&factory, true);
    QCOMPARE(blocks.size(), 1);
    auto* copy = qobject_cast<textpathitem*>(blocks.first());
    QVERIFY(copy);
    QCOMPARE(copy->CommandString(), words);
    QCOMPARE(copy->MarkingString(), words + " 0042");
    QCOMPARE(copy->NameinList(), words);
    qDeleteAll(blocks);
}

void tst_clipboard::copyKeepsTextValues()
{
    // The marking string differs from the command string (a counter was
    // filled in): the copy keeps what the held block shows.
    std::unique_ptr<textpathitem> text(makeText("held", "SN @C@", "SN 0042", QPointF(30.25, 40.5)));
    // These values are set after makeText has laid the text out, so the outline is made again
    // below. Otherwise the turned copy would be compared with an unturned original.
    text->SetAngle(15);
    text->SetForceCode(33);
    text->SetCurrentValue(42);
    text->SetDigits(4);
    commonviewfunc functions;
    text->setmyPath(functions.AddFontText(text.get(), text->InsertionPoint(), 0));

    // This round trip stays in memory and does not touch the clipboard file.
    const QByteArray bytes = createmachinexml().ClipboardXML(text.get());
    RecordingFactory factory;
    const QList<baseblockentity*> blocks = readallxml().readclipboardbytes(bytes, &factory);
    QCOMPARE(blocks.size(), 1);
    auto* copy = qobject_cast<textpathitem*>(blocks.first());
    QVERIFY(copy);
    QVERIFY(copy != text.get());
    QCOMPARE(copy->MarkingString(), QString("SN 0042"));
    QCOMPARE(copy->CommandString(), QString("SN @C@"));
    QCOMPARE(copy->Angle(), 15.0);
    QCOMPARE(copy->ForceCode(), 33);
    // Fractions in both coordinates show that the position is not rounded to whole units.
    QCOMPARE(copy->InsertionPoint(), QPointF(30.25, 40.5));
    // Laid out again from the stored marking string: the same outline.
    QCOMPARE(copy->path().elementCount(), text->path().elementCount());
    const QRectF a = copy->path().boundingRect();
    const QRectF b = text->path().boundingRect();
    // The edges and sizes may differ by less than 0.001, which leaves room for numbers that went
    // through text and a second layout.
    QVERIFY2(qAbs(a.left() - b.left()) < 1e-3 && qAbs(a.top() - b.top()) < 1e-3 && qAbs(a.width() - b.width()) < 1e-3
                 && qAbs(a.height() - b.height()) < 1e-3,
             "outline differs");
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(copy->acceptHoverEvents());
    QVERIFY(copy->isPlaced);
    // Reading makes the copy ready for the mouse but leaves putting it on a scene to the caller.
    QVERIFY(!copy->scene());
    qDeleteAll(blocks);
}

void tst_clipboard::readerCases_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<bool>("delfile");
    QTest::addColumn<QString>("blocks");   // "type:name" in order
    QTest::addColumn<QString>("logoFile"); // of the first logo, when there is one

    // Qt Test runs a data function before the first init(), so the reset is called here, ahead of
    // the text layout below.
    testsupport::resetToDefaults();
    std::unique_ptr<textpathitem> text(makeText("held text", "ABC", "ABC", QPointF(10, 10)));
    // Real writer output is used for the first two rows, which differ in whether the reader is to
    // remove the file.
    const QByteArray written = createmachinexml().ClipboardXML(text.get());

    QTest::newRow("text writer's file, removed") << written << true << "10:held text"
                                                 << "";
    QTest::newRow("text writer's file, kept") << written << false << "10:held text"
                                              << "";
    QTest::newRow("no type reads as a polyline")
        << clipboard("<Block><NameintheList>untyped</NameintheList>" + Square + "</Block>") << false << "0:untyped"
        << "";
    // "Pass" means stepped over: types 18 and 19 give no block, while 17 and 3 around them are
    // kept in order.
    QTest::newRow("scale and table pass, neighbours stay") << clipboard(
        block(17, "first", Square) + block(18, "scale", Square) + block(19, "table", Square) + block(3, "last", Square))
                                                           << true << "17:first 3:last"
                                                           << "";
    QTest::newRow("unknown and unset types pass")
        << clipboard(block(7, "unset") + block(99, "unknown") + block(-1, "negative") + block(12, "point", Square))
        << false << "12:point"
        << "";
    // Gone.plt is not provided, so the outline has to come from the stored points. readerCases
    // checks for the three elements of Square.
    QTest::newRow("logo without its file stays a logo")
        << clipboard(block(9, "logo", Square + "<PLTFileName>Gone.plt</PLTFileName><InsertionX>1</InsertionX>")) << true
        << "9:logo"
        << "Gone.plt";
    QTest::newRow("blocks without graphics")
        << clipboard(block(13, "start") + block(15, "printer", "<PRNFileName>a.prn</PRNFileName>") + block(11, "timer")
                     + block(20, "serial"))
        << false << "13:start 15:printer 11:timer 20:serial"
        << "";
    // A block counts when it sits directly in the Blocks element directly under the root. The one
    // inside Group and the one under Other are both ignored.
    QTest::newRow("nested block and nested blocks not read")
        << QByteArray("<Clipboard><Blocks><Group>" + block(0, "inner", Square) + "</Group>" + block(1, "direct", Square)
                      + "</Blocks><Other><Blocks>" + block(2, "deep", Square) + "</Blocks></Other></Clipboard>")
        << false << "1:direct"
        << "";
    // An unknown element must not end the reading, or block b would be lost.
    QTest::newRow("other elements between blocks stepped over")
        << clipboard(block(0, "a", Square) + "<Note>x</Note>" + block(0, "b", Square)) << false << "0:a 0:b"
        << "";
    QTest::newRow("any root name") << clipboard(block(4, "e", Square), "GlemoraDesign") << true << "4:e"
                                   << "";
    // A dot further out than a path can hold: nothing is pasted.
    const QByteArray farDot = "<PathPoints><Point><PointX>1e129</PointX><PointY>5</PointY><Type>0</Type></Point>"
                              "<Point><PointX>1e129</PointX><PointY>5</PointY><Type>1</Type></Point></PathPoints>";
    // The good block stands first and is still not returned. As readerCases compares the factory's
    // made list with the empty result, the reader has to find the far dot before it asks for any
    // block.
    QTest::newRow("a block far out, none read")
        << clipboard(block(3, "near", Square) + block(0, "far", farDot)) << true << ""
        << "";
    QTest::newRow("empty Blocks") << clipboard("") << true << ""
                                  << "";
    QTest::newRow("no Blocks") << QByteArray("<Clipboard/>") << false << ""
                               << "";
    // The file is removed on request even when it cannot be parsed.
    QTest::newRow("not xml, removed") << QByteArray("<Clipboard><Blocks>") << true << ""
                                      << "";
    // QByteArray("") is empty but not null, so a file of zero bytes is written. The default
    // QByteArray() in the next row is null and no file is made.
    QTest::newRow("empty file") << QByteArray("") << false << ""
                                << "";
    QTest::newRow("no file") << QByteArray() << true << ""
                             << "";
}

void tst_clipboard::readerCases()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, delfile);
    QFETCH(QString, blocks);
    QFETCH(QString, logoFile);

    const QString path = createmachinexml::clipboardFilePath();
    if (!file.isNull())
        QVERIFY(writeBytes(path, file));

    RecordingFactory factory;
    const QList<baseblockentity*> read = readallxml().readclipboardxml(&factory, delfile);
    QCOMPARE(describe(read), blocks);
    // The file remains in one case: it was written and its removal was not asked for.
    QCOMPARE(QFile::exists(path), !file.isNull() && !delfile);

    // Every block from the factory, none announced, none on a scene; the
    // graphic ones ready for the mouse.
    QCOMPARE(factory.made, read);
    QVERIFY(factory.announced.isEmpty());
    for (baseblockentity* b : read) {
        if (auto* path = qobject_cast<linecurvepathitem*>(b)) {
            QVERIFY(path->flags() & QGraphicsItem::ItemIsSelectable);
            QVERIFY(path->flags() & QGraphicsItem::ItemIsMovable);
            QVERIFY(path->acceptHoverEvents());
            QVERIFY(path->isPlaced);
            QVERIFY(!path->scene());
            // For logos the stored file name must survive and the outline must be the three points
            // of Square, read from the clipboard and not from the logo's own file.
            if (path->TypeofBlock() == CommonFunctions::Vector) {
                QCOMPARE(path->PLTFileName(), logoFile);
                QCOMPARE(path->path().elementCount(), 3);
            } else if (path->TypeofBlock() != CommonFunctions::Point) {
                QVERIFY(!path->path().isEmpty());
            }
        }
    }

    // A file left in place gives a second, separate set of blocks.
    if (QFile::exists(path)) {
        RecordingFactory second;
        const QList<baseblockentity*> again = readallxml().readclipboardxml(&second, false);
        QCOMPARE(describe(again), blocks);
        // The first set is still alive here, so a shared pointer can only mean a reused block. Had
        // the first set been deleted earlier, new blocks could land at the same addresses.
        for (baseblockentity* b : again)
            QVERIFY(!read.contains(b));
        qDeleteAll(again);
    }
    qDeleteAll(read);
}

// A copy whose texts would lay out past what a design may hold (each
// character some ten path elements) is refused whole: nothing is pasted.
void tst_clipboard::textsPastTheOutlineBoundAreRefused()
{
    // Ten digits repeated 50,000 times make 500,000 characters, or about five million path
    // elements at ten for each character.
    const QByteArray longText = "<MarkingString>" + QByteArray("1234567890").repeated(50000) + "</MarkingString>"
        + "<fonttype>1</fonttype><fontfile>:STANDARD.mod</fontfile><fontheight>5</fontheight>";
    RecordingFactory factory;
    // The reader is a named object here, unlike in the other tests, because it is asked for its
    // failure message after the call.
    readallxml reader;
    const QList<baseblockentity*> read = reader.readclipboardbytes(
        clipboard(block(3, "near", Square) + block(10, "long", longText) + block(3, "after", Square)), &factory);
    QVERIFY(read.isEmpty());
    // The message counts blocks from 1, so the long text between its two neighbours is block 2.
    // The limit is taken from MaxTextElements, so the check follows a change to it.
    QVERIFY2(reader.lastFailure().contains(QStringLiteral("The texts of the copy make more than %1 points of outline, "
                                                          "Block 2 (\"long\") passing that")
                                               .arg(DesignAssembly::MaxTextElements)),
             qPrintable(reader.lastFailure()));
    QVERIFY(factory.announced.isEmpty());
}

void tst_clipboard::noDesignsFolderGivesFalseAndNoFile()
{
    QVERIFY(QDir(gDesignsFolder).removeRecursively());
    std::unique_ptr<textpathitem> text(makeText("held", "ABC", "ABC", QPointF(10, 10)));
    QGraphicsScene scene;
    auto* line = makePath(CommonFunctions::Line, "line", lineFrom(QPointF(0, 0), QPointF(5, 5)));
    scene.addItem(line);
    // The line has to be selectable and selected, so that the scene writer has a block to write
    // and the absent folder is what makes it fail.
    line->setFlag(QGraphicsItem::ItemIsSelectable);
    line->setSelected(true);

    QVERIFY(!createmachinexml().createClipboardXML(text.get()));
    QVERIFY(!createmachinexml().createClipboardXML(&scene));
    // A writer must report the failure and not create the folder for itself.
    QVERIFY(!QFileInfo::exists(gDesignsFolder));
    QVERIFY(!QFileInfo::exists(createmachinexml::clipboardFilePath()));

    RecordingFactory factory;
    // With no file to read the result is an empty list, the same as for a file without blocks.
    QVERIFY(readallxml().readclipboardxml(&factory, true).isEmpty());
}

void tst_clipboard::failedWriteKeepsOldFile()
{
    const QString path = createmachinexml::clipboardFilePath();
    // The older content differs from what both writers would produce, so a partial or complete
    // overwrite changes the bytes.
    const QByteArray old = clipboard(block(17, "older copy", Square));
    QVERIFY(writeBytes(path, old));

    std::unique_ptr<textpathitem> text(makeText("held", "A LONGER TEXT", "A LONGER TEXT", QPointF(10, 10)));
    // The limit of 100 bytes is back to normal once writeOnFullDisk returns, so the comparison
    // that follows reads the file under ordinary conditions.
    QVERIFY(!writeOnFullDisk([&] { return createmachinexml().createClipboardXML(text.get()); }));
    QCOMPARE(fileBytes(path), old);

    QGraphicsScene scene;
    auto* line = makePath(CommonFunctions::Line, "line", lineFrom(QPointF(0, 0), QPointF(5, 5)));
    scene.addItem(line);
    line->setFlag(QGraphicsItem::ItemIsSelectable);
    line->setSelected(true);
    // The scene form is held to the same rule as the text form: false is returned and the old
    // bytes stay.
    QVERIFY(!writeOnFullDisk([&] { return createmachinexml().createClipboardXML(&scene); }));
    QCOMPARE(fileBytes(path), old);
    // A temporary or half-written file left behind by either failed write would show as a second
    // entry.
    QCOMPARE(QDir(gDesignsFolder).entryList(QDir::Files), QStringList { "Clipboard.clp" });
}

// The main function made here creates the application object before the tests run, which scenes
// and text layout depend on.
QTEST_MAIN(tst_clipboard)
#include "tst_clipboard.moc"
