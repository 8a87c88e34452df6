// A design stream read back from the machine: refused whole when it is
// malformed, read block by block when it is sound; a design holding every
// kind of record survives encode, read, encode to the same bytes; and the
// window test and counter values around a sync.
#include <QRandomGenerator>
#include <QtTest>

#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "designobj.h"
#include "fixedclock.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinedesignsync.h"
#include "machinetype.h"
#include "nongraphicentity.h"
#include "streamfixtures.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace streamfixtures;
using Status = commonviewfunc::StreamReadStatus;

// Lets a painter path be a column of test data, as outlinePointsComeBack_data needs.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

// Texts with date codes are encoded more than once in a test and the bytes compared, so the clock
// is held at one moment.
const QDateTime Today(QDate(2026, 2, 1), QTime(10, 20));

// Writes the stream's size into its first two bytes, low byte first: 200 bytes give C8 00, 385
// give 81 01. A stream cut or extended on purpose then agrees with its own length, and the reader
// has to find the intended damage instead of a wrong prefix. The stream needs at least two bytes.
QByteArray withLength(QByteArray stream)
{
    stream[0] = char(stream.size() & 0xFF);
    stream[1] = char((stream.size() >> 8) & 0xFF);
    return stream;
}

// Gives the positions alone, without telling moves from lines; a test that cares about strokes has
// to check the element types as well.
QList<QPointF> pointsOf(const QPainterPath& path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i));
    return points;
}

// A number of tenths between low and high, as the stream carries them.
double tenths(QRandomGenerator& random, int low, int high) { return random.bounded(low, high + 1) / 10.0; }

// A logo of a few strokes on the 0.1 mm grid the stream carries, sized as a
// user sizes it: its width and height are the user's, a little off the
// outline's own box (scaled outlines are cut to 0.1 mm point by point).
linecurvepathitem* generatedLogo(QRandomGenerator& random, int index)
{
    // The origin lies between 150.0 and 250.0 on both axes and a point adds at most 50.0, so the
    // outline stays within 150 to 300 before it is turned.
    const QPointF origin(tenths(random, 1500, 2500), tenths(random, 1500, 2500));
    QList<QPointF> points;
    const int count = random.bounded(2, 12);
    for (int i = 0; i < count; ++i)
        points << origin + QPointF(tenths(random, 0, 500), tenths(random, 0, 500));
    QList<int> moves;
    // Index 1 is never a move, so the first stroke has a line, and neither is the last index,
    // which would leave a move with nothing drawn after it. With two or three points the loop does
    // not run and the logo is a single stroke.
    for (int i = 2; i + 1 < count; ++i) {
        if (random.bounded(4) == 0)
            moves << i;
    }
    linecurvepathitem* logo = logoBlock(pathOfPoints(points, moves), QStringLiteral("logo%1.plt").arg(index));
    const QRectF box = logo->path().boundingRect();
    // The size differs from the box by up to 0.9 either way. A flat or tiny outline could fall to
    // zero or below, so 0.1 is the least: a box 0.4 wide with -0.9 gives 0.1, not -0.5.
    logo->SetWidth(qMax(0.1, box.width() + tenths(random, -9, 9)));
    logo->SetHeight(qMax(0.1, box.height() + tenths(random, -9, 9)));
    logo->SetAngle(tenths(random, 0, 3599));
    logo->SetForceCode(random.bounded(10));
    logo->SetAspect(random.bounded(2) == 1);
    return logo;
}

textpathitem* generatedText(QRandomGenerator& random, int index)
{
    static const QStringList commands = { QStringLiteral("SN@C@"), QStringLiteral("@D@/@M@"), QStringLiteral("A%1"),
                                          QStringLiteral("@C@ %1") };
    // arg() fills the %1 of the last two commands and leaves the first two as they are.
    const QString command = commands.at(random.bounded(commands.size())).arg(index);
    // Far from the window's edges: turned any way about its insertion point,
    // the longest text stays inside.
    const QPointF at(tenths(random, 10000, 20000), tenths(random, 10000, 20000));
    textpathitem* text = textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), command, at, tenths(random, 10, 60));
    text->SetAngle(tenths(random, 0, 3599));
    // The current value ends at 99999 and the stop value begins at 100000, so a counter never
    // starts at or past its stop. Digits, 1 to 8, are drawn apart from the value, so a value may
    // have more digits than the field.
    text->SetCurrentValue(random.bounded(0, 100000));
    text->SetStopValue(random.bounded(100000, 1000000));
    text->SetDigits(random.bounded(1, 9));
    text->SetIncrement(random.bounded(1, 10));
    text->SetForceCode(random.bounded(10));
    text->SetWidthScale(tenths(random, 5, 20));
    text->SetSpacing(tenths(random, 5, 20));
    return text;
}

textpathitem* generatedSymbol(QRandomGenerator& random, int index)
{
    // The font type and the font file name must agree, so one draw picks both.
    const bool qr = random.bounded(2) == 1;
    const QPointF at(tenths(random, 1500, 2500), tenths(random, 1500, 2500));
    return textBlock(qr ? QrCode : DataMatrix, qr ? QStringLiteral("QR Barcode") : QStringLiteral("Datamatrix Barcode"),
                     QStringLiteral("ID%1").arg(index), at, tenths(random, 30, 80));
}

// One design of every kind of block in a random mix.
void fillGenerated(OwningDesign& d, QRandomGenerator& random, int number)
{
    d.design.SetDesignName(QStringLiteral("Generated %1").arg(number));
    // One to eight blocks, since bounded() leaves out its upper end. The count is at least one
    // because the reader refuses a stream without blocks.
    const int blocks = random.bounded(1, 9);
    for (int i = 0; i < blocks; ++i) {
        switch (random.bounded(6)) {
        case 0:
            d.add(generatedText(random, i));
            break;
        case 1:
            d.add(textBlock(ShmFont, QStringLiteral(":English Sans.shm"), QStringLiteral("AB%1").arg(i),
                            QPointF(tenths(random, 1500, 2500), tenths(random, 1500, 2500)), tenths(random, 20, 80)));
            break;
        case 2:
            d.add(generatedSymbol(random, i));
            break;
        case 3:
            d.add(generatedLogo(random, i));
            break;
        case 4:
            d.add(pointBlock(QPointF(tenths(random, 0, 900), tenths(random, 0, 900))));
            break;
        // Reached by the draw 5 alone. Half of these are timers, which put an empty record among
        // the others.
        default:
            d.add(nonGraphicBlock(random.bounded(2) ? CommonFunctions::StartSwitch : CommonFunctions::Timer));
            break;
        }
    }
    // The printer has no record and comes back last. It is added last here too, so the block lists
    // before and after line up index by index; in the middle it would shift the records that
    // generatedDesignsComeBackByteForByte compares.
    if (random.bounded(3) == 0)
        d.add(nonGraphicBlock(CommonFunctions::BarPrinter));
}

}

// Checks the reader of commonviewfunc and the code around it, mostly by encoding a design from
// streamfixtures, reading the bytes into a second design and comparing bytes, blocks and status.
// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Tests that need a refusal damage a sound stream at known offsets. The machine settings
// are global, so init() has to put them back before each test and row.
class tst_streamreader : public QObject
{
    Q_OBJECT

private slots:
    // windowTest and the generated designs change the window size in gMachine, which would
    // otherwise carry over into the next test.
    void init() { testsupport::resetToDefaults(); }

    void refusedStreams_data();
    void refusedStreams();
    void damagedGlyphTables_data();
    void damagedGlyphTables();
    void onePointComesBack();
    void outlineDecoding();
    void outlinePointsComeBack_data();
    void outlinePointsComeBack();
    void roundTrip();
    void generatedDesignsComeBackByteForByte();
    void leftOutsideTheWindow();
    void machineNameIsData();
    void getcharcode();

    void windowTest();
    void counterValues();
    void machineRecordTakesTheMachinesCounters_data();
    void machineRecordTakesTheMachinesCounters();
    void isNumeric_data();
    void isNumeric();
};

// The damage column picks the change made in refusedStreams, and the reason is a piece of the
// error text that must appear. It shows that the stream was refused for this damage and not for
// some other.
void tst_streamreader::refusedStreams_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("two bytes") << "short"
                               << "header";
    QTest::newRow("prefix 200, 210 arrived") << "prefix"
                                             << "says";
    QTest::newRow("no blocks") << "count0"
                               << "no blocks";
    QTest::newRow("count beyond the table") << "count100"
                                            << "too short";
    QTest::newRow("first offset wrong") << "offset"
                                        << "points outside";
    QTest::newRow("offset past the end") << "offsetpast"
                                         << "points outside";
    QTest::newRow("outline length past the end") << "pointlength"
                                                 << "damaged";
    QTest::newRow("text record cut short") << "textcut"
                                           << "damaged";
}

void tst_streamreader::refusedStreams()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    OwningDesign source;
    QPainterPath line(QPointF(10, 10));
    line.lineTo(20, 20);
    source.add(logoBlock(line, QStringLiteral("a.plt")));
    source.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("AB"), QPointF(10, 10), 5));
    commonviewfunc functions;
    QByteArray stream = functions.MaketheBytestoSend(&source.design);
    // Pins the layout the offsets below rely on, 385 bytes in all: 177 of header with the block
    // count at 176, a table of two 2-byte offsets, the logo's record of 55 bytes plus two points
    // of 4, and the text's record of 141. The table fills 177 to 180 and the first record starts
    // at 181. If a record changes its size, this fails before a wrong byte is damaged.
    QCOMPARE(stream.size(), 177 + 4 + 55 + 8 + 141);
    if (damage == "short")
        stream = withLength(stream.left(2));
    else if (damage == "prefix")
        stream = withLength(stream.left(200)) + QByteArray(10, 'x');
    else if (damage == "count0")
        stream[176] = 0;
    else if (damage == "count100")
        stream = withLength(stream.left(177) + QByteArray(10, '\0')), stream[176] = 100;
    else if (damage == "offset")
        stream[177] = 4;
    else if (damage == "offsetpast")
        stream[180] = char(0xF0);
    else if (damage == "pointlength")
        stream[181 + 52] = 12;
    else if (damage == "textcut")
        stream = withLength(stream.left(stream.size() - 1));

    // The name stands for a design already open: a refused stream may change neither it nor the
    // block list.
    OwningDesign target;
    target.design.SetDesignName(QStringLiteral("Kept"));
    commonviewfunc reader;
    // The return value says only whether blocks were left out, so a refused stream gives false
    // just as a complete read does. LastReadStatus() tells the two apart.
    QVERIFY(!reader.MaketheDesignfromBytes(&target.design, stream));
    QCOMPARE(reader.LastReadStatus(), Status::Refused);
    QVERIFY2(reader.StreamError().contains(reason), qPrintable(reader.StreamError()));
    QCOMPARE(target.design.DesignName(), QStringLiteral("Kept"));
    QVERIFY(target.design.blocks().isEmpty());
}

// A glyph text comes back as its record and goes to the machine again as it
// came, so its glyph table must be whole: first glyph right after the index,
// whole 2-byte points, each glyph ending with 00 00. A damaged one refuses
// the stream with the reason and changes nothing.
void tst_streamreader::damagedGlyphTables_data()
{
    // The "sound" row has no damage and must be read, which shows that the other rows are refused
    // for their change alone.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sound") << ""
                           << "";
    QTest::newRow("first offset after the index") << "first"
                                                  << "first glyph starts at 38, not right after the glyph index at 36";
    QTest::newRow("odd glyph span") << "odd"
                                    << "glyph 1 has";
    QTest::newRow("glyph without its 00 00") << "end"
                                             << "glyph 1 does not end with 00 00";
}

void tst_streamreader::damagedGlyphTables()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    FixedClock clock(Today);
    OwningDesign source;
    source.add(textBlock(ShmFont, QStringLiteral(":English Sans.shm"), QStringLiteral("AB"), QPointF(10, 10), 5));
    commonviewfunc functions;
    QByteArray stream = functions.MaketheBytestoSend(&source.design);
    // An empty stream means encoding failed; at() below would then run past the end.
    QVERIFY2(!stream.isEmpty(), qPrintable(functions.StreamError()));
    // One block: its record follows the 2-byte offset table; the glyph
    // definitions follow its 143 bytes: 2 + 10 glyphs, 36 index bytes.
    const int definitions = 177 + 2 + 143;
    // With the definitions at 322, the glyph count is byte 322 and the index of twelve 3-byte
    // entries fills 323 to 358. Offsets count from 323, so the first glyph, at offset 36, starts
    // at byte 359.
    QCOMPARE(int(stream.at(definitions)), 2);
    const auto offsetAt = [&](int glyph) {
        // An entry is one byte and then a 2-byte offset, low byte first. Glyph 0 has its offset at
        // 324 and 325, glyph 1 at 327 and 328. The quint8 casts keep bytes of 0x80 and up from
        // turning negative where char is signed.
        const int at = definitions + 1 + 3 * glyph + 1;
        return quint8(stream.at(at)) | (quint8(stream.at(at + 1)) << 8);
    };
    const auto setOffset = [&](int glyph, int offset) {
        const int at = definitions + 1 + 3 * glyph + 1;
        stream[at] = char(offset & 0xFF);
        stream[at + 1] = char(offset >> 8);
    };
    QCOMPARE(offsetAt(0), 36);
    QVERIFY(offsetAt(1) - offsetAt(0) >= 6); // "A" has strokes
    if (damage == "first")
        setOffset(0, 38);
    else if (damage == "odd")
        setOffset(1, offsetAt(1) + 1);
    else if (damage == "end")
        stream[definitions + 1 + offsetAt(1) - 2] = char(0x05);

    OwningDesign target;
    target.design.SetDesignName(QStringLiteral("Kept"));
    commonviewfunc reader;
    reader.MaketheDesignfromBytes(&target.design, stream);
    target.adoptAll();
    if (damage.isEmpty()) {
        QCOMPARE(reader.LastReadStatus(), Status::Read);
        QCOMPARE(target.design.blocks().size(), 1);
        return;
    }
    // The message has to name the block as well as the glyph fault; the design must be as it was
    // before the read.
    QCOMPARE(reader.LastReadStatus(), Status::Refused);
    QVERIFY2(reader.StreamError().contains(QStringLiteral("damaged: block 1")), qPrintable(reader.StreamError()));
    QVERIFY2(reader.StreamError().contains(reason), qPrintable(reader.StreamError()));
    QCOMPARE(target.design.DesignName(), QStringLiteral("Kept"));
    QVERIFY(target.design.blocks().isEmpty());
}

// Coordinates come back with their decimal: the machine has tenths.
void tst_streamreader::onePointComesBack()
{
    OwningDesign source;
    source.add(pointBlock(QPointF(12.3, 4.5)));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&source.design);
    OwningDesign target;
    // False here means that no block was left out; the status below confirms that the stream was
    // read at all.
    QVERIFY(!functions.MaketheDesignfromBytes(&target.design, stream));
    target.adoptAll();
    QCOMPARE(functions.LastReadStatus(), Status::Read);
    QCOMPARE(target.design.blocks().size(), 1);
    auto* point = qobject_cast<linecurvepathitem*>(target.design.blocks().first());
    QVERIFY(point && point->isPoint());
    QCOMPARE(point->InsertionPoint(), QPointF(12.3, 4.5));
    QVERIFY(point->isPlaced);
}

// The two-stroke example: move A, line B, move C, line D.
void tst_streamreader::outlineDecoding()
{
    // The 2 makes the third point a move, so the elements are move, line, move, line. The checks
    // on elements 2 and 3 look for that, because pointsOf would not notice two strokes joined into
    // one.
    const QPainterPath strokes = pathOfPoints({ { 1, 2 }, { 10, 2 }, { 20.5, 7 }, { 30, 7 } }, { 2 });
    commonviewfunc functions;
    linecurvepathitem logo;
    logo.SetTypeofBlock(CommonFunctions::Vector);
    logo.SetCurveMarkBytes(functions.MakeBytesfromPath(strokes));
    QVERIFY(functions.GetPLTPathfromBytes(&logo));
    QCOMPARE(pointsOf(logo.path()), pointsOf(strokes));
    QVERIFY(logo.path().elementAt(2).isMoveTo());
    QVERIFY(logo.path().elementAt(3).isLineTo());
    // With no outline bytes there is nothing to decode, and the call has to report it by returning
    // false.
    logo.SetCurveMarkBytes(QByteArray());
    QVERIFY(!functions.GetPLTPathfromBytes(&logo));
}

// Every point of an outline comes back, the ones QPainterPath::lineTo
// would drop too: a dot (a line of no length after its move) wherever it
// lies, and a point the stream's tenths put on the one before. The path
// read back encodes to the bytes it came from.
void tst_streamreader::outlinePointsComeBack_data()
{
    // The dots column lists the dots expected after decoding, in path order. That can differ from
    // the dots drawn, since rounding to the stream's grid may create one.
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QList<QPointF>>("dots");
    using Strokes = QList<QList<QPointF>>;
    const QList<QPointF> stroke { { 10, 10 }, { 40, 10 }, { 40, 30 } };
    const QList<QPointF> second { { 60, 10 }, { 70, 25.5 } };
    QTest::newRow("dot after a stroke") << strokesAndDots(Strokes { stroke, { { 50, 20 } } })
                                        << QList<QPointF> { { 50, 20 } };
    QTest::newRow("dot between two strokes")
        << strokesAndDots(Strokes { stroke, { { 50, 20 } }, second }) << QList<QPointF> { { 50, 20 } };
    QTest::newRow("one dot alone") << strokesAndDots(Strokes { { { 12.3, 45.6 } } })
                                   << QList<QPointF> { { 12.3, 45.6 } };
    const QList<QPointF> dots { { 1, 1 }, { 2, 1 }, { 2, 2 } };
    QTest::newRow("dots alone") << strokesAndDots(Strokes { { dots.at(0) }, { dots.at(1) }, { dots.at(2) } }) << dots;
    QTest::newRow("dot before a stroke") << strokesAndDots(Strokes { { { 5, 5 } }, stroke })
                                         << QList<QPointF> { { 5, 5 } };
    // The dot lies on the end of the line before it and must still come back with a move of its
    // own, not merge into that stroke.
    QTest::newRow("dot where the stroke ended")
        << strokesAndDots(Strokes { stroke, { { 40, 30 } }, second }) << QList<QPointF> { { 40, 30 } };

    // 10.01 and 10.04 are both 100 tenths.
    QTest::newRow("points a tenth cannot tell apart")
        << strokesAndDots(Strokes { { { 10, 10 }, { 10.01, 20 }, { 10.04, 20 }, { 30, 20 } } }) << QList<QPointF>();
    // Both points become 100, 100 in tenths, so the short line has no length when it comes back
    // and counts as a dot at 10, 10.
    QTest::newRow("stroke shorter than a tenth")
        << strokesAndDots(Strokes { { { 10, 10 }, { 10.05, 10.02 } }, second }) << QList<QPointF> { { 10, 10 } };
}

void tst_streamreader::outlinePointsComeBack()
{
    QFETCH(QPainterPath, path);
    QFETCH(QList<QPointF>, dots);
    commonviewfunc functions;
    const QByteArray bytes = functions.MakeBytesfromPath(path);
    QVERIFY(!bytes.isEmpty());
    linecurvepathitem logo;
    logo.SetTypeofBlock(CommonFunctions::Vector);
    logo.SetCurveMarkBytes(bytes);
    QVERIFY(functions.GetPLTPathfromBytes(&logo));
    // Each path element takes 4 bytes, so a point dropped on decoding shows up as a lower count.
    QCOMPARE(logo.path().elementCount(), bytes.size() / 4);
    QList<QPointF> dotsBack;
    for (int i = 0; i + 1 < logo.path().elementCount(); ++i) {
        const QPainterPath::Element move = logo.path().elementAt(i);
        const QPainterPath::Element line = logo.path().elementAt(i + 1);
        // A dot is a move followed by a line to the same place. Two equal points later in a stroke
        // are line after line and do not count, which is why the row with 10.01 and 10.04 expects
        // no dots.
        if (move.isMoveTo() && line.isLineTo() && QPointF(move) == QPointF(line))
            dotsBack << QPointF(move);
    }
    // The sizes must match first, since the loop below indexes both lists by the length of one.
    QCOMPARE(dotsBack.size(), dots.size());
    for (int i = 0; i < dots.size(); ++i) // the stream carries tenths
        QVERIFY2((dotsBack.at(i) - dots.at(i)).manhattanLength() < 0.1, qPrintable(QStringLiteral("dot %1").arg(i)));
    QCOMPARE(hex(functions.MakeBytesfromPath(logo.path())), hex(bytes));
}

void tst_streamreader::roundTrip()
{
    FixedClock clock(Today);
    OwningDesign source;
    fillEveryKind(source);
    commonviewfunc functions;
    const QByteArray first = functions.MaketheBytestoSend(&source.design);
    QVERIFY2(!first.isEmpty(), qPrintable(functions.StreamError()));

    OwningDesign back;
    commonviewfunc reader;
    // A separate reader object makes sure that nothing left over from encoding helps the decoding.
    QVERIFY(!reader.MaketheDesignfromBytes(&back.design, first));
    back.adoptAll();
    QCOMPARE(reader.LastReadStatus(), Status::Read);
    const QByteArray second = functions.MaketheBytestoSend(&back.design);
    QCOMPARE(hex(second), hex(first));

    // Block by block: the printer, which has no place, comes back last.
    const QList<baseblockentity*> sent = source.design.blocks();
    // Indexes 0 to 5 agree in both lists. After that the sent order is printer, switch, timer and
    // the order read back is switch, timer, printer, so those three are checked by kind, not
    // against the same index.
    const QList<baseblockentity*> got = back.design.blocks();
    QCOMPARE(got.size(), sent.size());
    QCOMPARE(back.design.DesignName(), QStringLiteral("Round trip"));
    QCOMPARE(back.design.shift1code, source.design.shift1code);
    QCOMPARE(back.design.monthcodes[0], source.design.monthcodes[0]);

    auto* text = qobject_cast<textpathitem*>(got.at(0));
    auto* sentText = qobject_cast<textpathitem*>(sent.at(0));
    QVERIFY(text);
    QCOMPARE(text->CommandString(), sentText->CommandString());
    QCOMPARE(text->TypeOfFont(), 1);
    QCOMPARE(text->FontFileName(), QStringLiteral(":STANDARD.mod"));
    QCOMPARE(text->CurrentValue(), 41);
    QCOMPARE(text->Digits(), 4);
    QCOMPARE(text->Increment(), 2);
    // The block was sent with -15; angles come back in the range of a full turn, and -15 + 360 is
    // 345.
    QCOMPARE(text->Angle(), 345.0);
    QCOMPARE(text->InsertionPoint(), sentText->InsertionPoint());
    // The counter is filled in with its four digits, 41 as 0041, while the date codes stay as
    // codes in the marking string.
    QCOMPARE(text->MarkingString(), QStringLiteral("N0041 @D@/@M@ @G@"));
    QVERIFY(!text->path().isEmpty());

    // The glyph text's characters are not in the stream: it comes back as
    // its record, in its place.
    QCOMPARE(got.at(1)->TypeofBlock(), CommonFunctions::Unset);
    QCOMPARE(got.at(1)->BlockPropBytes(), sent.at(1)->BlockPropBytes());

    for (int i : { 2, 3 }) { // symbols come back as dot-marked outlines
        auto* symbol = qobject_cast<linecurvepathitem*>(got.at(i));
        QVERIFY(symbol && symbol->isVector() && symbol->isDotMarking());
        // The sent block is a text and the one read back an outline, so their paths are compared
        // by element count. The symbol's font name returns as the outline's file name.
        QCOMPARE(symbol->path().elementCount(), static_cast<textpathitem*>(sent.at(i))->path().elementCount());
        QCOMPARE(symbol->PLTFileName(), static_cast<textpathitem*>(sent.at(i))->FontFileName());
    }
    auto* logo = qobject_cast<linecurvepathitem*>(got.at(4));
    QVERIFY(logo && logo->isVector() && !logo->isDotMarking() && logo->isAspectRatio());
    QCOMPARE(pointsOf(logo->path()), pointsOf(static_cast<linecurvepathitem*>(sent.at(4))->path()));
    QCOMPARE(logo->PLTFileName(), QStringLiteral("star.plt"));
    // The outline runs from 200 to 300 and from 100 to 150.5, which gives 100 by 50.5.
    QCOMPARE(logo->Width(), 100.0);
    QCOMPARE(logo->Height(), 50.5);

    QVERIFY(got.at(5)->isPoint());
    QVERIFY(got.at(6)->isStartSwitch());
    QCOMPARE(got.at(7)->TypeofBlock(), CommonFunctions::Unset); // the timer's place
    QVERIFY(got.at(7)->BlockPropBytes().isEmpty());
    QVERIFY(got.at(8)->isBarPrinter());
}

// Many designs of every kind of block, encoded, read back and encoded again:
// each block keeps every field its record carried, so the second stream is
// the first, record by record.
void tst_streamreader::generatedDesignsComeBackByteForByte()
{
    FixedClock clock(Today);
    // A window that holds every generated block, turned as it may be about
    // its insertion point.
    gMachine->SetXMax(3000);
    gMachine->SetYMax(3000);
    // The seed is fixed so that the design number in a failure message leads to the same design
    // when the test runs again.
    QRandomGenerator random(4049);
    QMap<int, int> kinds;
    for (int number = 0; number < 200; ++number) {
        OwningDesign source;
        fillGenerated(source, random, number);
        commonviewfunc writer;
        const QByteArray first = writer.MaketheBytestoSend(&source.design);
        QVERIFY2(!first.isEmpty(), qPrintable(QStringLiteral("design %1: %2").arg(number).arg(writer.StreamError())));
        QList<QByteArray> sentRecords;
        for (baseblockentity* block : source.design.blocks()) {
            // Taken after encoding, so these are the records that went into the stream. The first
            // byte of a record is its kind; a timer's record is empty and has no byte to count.
            sentRecords << block->BlockPropBytes();
            if (!block->BlockPropBytes().isEmpty())
                ++kinds[quint8(block->BlockPropBytes().at(0))];
        }

        OwningDesign back;
        commonviewfunc reader;
        reader.MaketheDesignfromBytes(&back.design, first);
        back.adoptAll();
        QVERIFY2(reader.LastReadStatus() == Status::Read, qPrintable(QStringLiteral("design %1").arg(number)));
        const QByteArray second = writer.MaketheBytestoSend(&back.design);
        QList<QByteArray> gotRecords;
        for (baseblockentity* block : back.design.blocks())
            gotRecords << block->BlockPropBytes();
        // Comparing record by record before the whole stream lets a failure name the design and
        // the block. qMin keeps the index inside both lists; a missing or extra record is still
        // caught by the comparison of the streams.
        for (int i = 0; i < qMin(sentRecords.size(), gotRecords.size()); ++i)
            QVERIFY2(gotRecords.at(i) == sentRecords.at(i),
                     qPrintable(QStringLiteral("design %1, block %2:\nsent %3\ngot  %4")
                                    .arg(number)
                                    .arg(i + 1)
                                    .arg(QString::fromLatin1(hex(sentRecords.at(i))),
                                         QString::fromLatin1(hex(gotRecords.at(i))))));
        QCOMPARE(hex(second), hex(first));
    }
    // Every kind of record came up: machine-font text, glyph text, outline,
    // point and start switch.
    for (int kind : { 1, 2, 3, 4, 5 })
        QVERIFY2(kinds.value(kind) > 10,
                 qPrintable(QStringLiteral("record kind %1 came up %2 times").arg(kind).arg(kinds.value(kind))));
}

void tst_streamreader::leftOutsideTheWindow()
{
    // The logo reaches 1200, outside the default window, yet it is encoded; the window is applied
    // on reading. The read then returns true, skips that block and keeps the point.
    OwningDesign source;
    QPainterPath far(QPointF(900, 10));
    far.lineTo(1200, 10);
    source.add(logoBlock(far, QStringLiteral("far.plt")));
    source.add(pointBlock(QPointF(5, 5)));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&source.design);
    OwningDesign target;
    QVERIFY(functions.MaketheDesignfromBytes(&target.design, stream));
    target.adoptAll();
    QCOMPARE(functions.LastReadStatus(), Status::LeftOut);
    QCOMPARE(functions.LeftOutCount(), 1);
    QCOMPARE(target.design.blocks().size(), 1);
}

// A name from the machine is kept as it came; whoever makes a path of it
// asks first.
void tst_streamreader::machineNameIsData()
{
    OwningDesign source;
    source.design.SetDesignName(QStringLiteral("../../evil"));
    source.add(pointBlock(QPointF(5, 5)));
    commonviewfunc functions;
    OwningDesign target;
    functions.MaketheDesignfromBytes(&target.design, functions.MaketheBytestoSend(&source.design));
    target.adoptAll();
    QCOMPARE(target.design.DesignName(), QStringLiteral("../../evil"));
    QVERIFY(!commonviewfunc::IsSafeDesignName(target.design.DesignName()));
    // An ordinary name with spaces and a digit has to pass the same check.
    QVERIFY(commonviewfunc::IsSafeDesignName(QStringLiteral("Gear plate 2")));
}

void tst_streamreader::getcharcode()
{
    commonviewfunc functions;
    // A byte held in a signed char may arrive as a negative number; -1 is the byte 0xFF, so its
    // code is 255.
    QCOMPARE(functions.getcharcode(-1), 255);
    QCOMPARE(functions.getcharcode(65), 65);
}

void tst_streamreader::windowTest()
{
    OwningDesign d;
    d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("IN"), QPointF(100, 300), 5));
    QPainterPath far(QPointF(900, 10));
    far.lineTo(1001, 10);
    linecurvepathitem* logo = d.add(logoBlock(far, QStringLiteral("far.plt")));
    commonviewfunc functions;
    // The test reports for the design as a whole and also marks the block that lies outside, here
    // the logo with its end at 1001. Widening the window to 200 brings that end inside, so the
    // same design then passes.
    QVERIFY(functions.TestOutofWindow(&d.design));
    QVERIFY(logo->isOutofMarkingWindow());
    gMachine->SetXMax(200);
    QVERIFY(!functions.TestOutofWindow(&d.design));
}

void tst_streamreader::counterValues()
{
    OwningDesign d;
    d.add(pointBlock(QPointF(1, 1)));
    textpathitem* first =
        d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("A@C@"), QPointF(10, 10), 5));
    d.add(nonGraphicBlock(CommonFunctions::BarPrinter));
    textpathitem* plain =
        d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("B"), QPointF(10, 10), 5));
    textpathitem* second =
        d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("C@C@"), QPointF(10, 10), 5));
    textpathitem* beyond =
        d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("D@C@"), QPointF(10, 10), 5));
    // Values the answer must not touch: plain has no counter, and beyond gets no value because the
    // answer ends before it.
    plain->SetCurrentValue(5);
    beyond->SetCurrentValue(77);
    // One 4-byte value per record, low byte first. The point takes ffffffff, first gets 10, the
    // printer has no record and uses up no value, plain's 99 is ignored and second gets 0x03E8, or
    // 1000.
    const QByteArray bytes = bytesFromHex("ffffffff 0a000000 63000000 e8030000");
    commonviewfunc functions;
    // An answer that ends early still returns true here, although beyond is left without a value.
    QVERIFY(functions.AssignCounterValues(&d.design, bytes));
    QCOMPARE(first->CurrentValue(), 10);
    QCOMPARE(plain->CurrentValue(), 5);
    QCOMPARE(second->CurrentValue(), 1000);
    QCOMPARE(beyond->CurrentValue(), 77);
}

void tst_streamreader::machineRecordTakesTheMachinesCounters_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answerBytes");
    QTest::addColumn<bool>("known");
    // The answer holds a value for each of the eight records; the printer
    // has none.
    QTest::newRow("every counter answered") << QString() << 32 << true;
    QTest::newRow("answer beyond the records") << QString() << 36 << true;
    QTest::newRow("design on show moved meanwhile") << "move" << 32 << true;
    QTest::newRow("counter's stop value changed meanwhile") << "stop" << 32 << true;
    QTest::newRow("answer lacks the glyph text's counter") << QString() << 7 << false;
    QTest::newRow("no answer") << QString() << 0 << false;
    QTest::newRow("machine's stream unreadable") << "garbage" << 32 << false;
}

// What the machine holds after it reported its stepped counters is made from
// the stream it confirmed and those values: a design on show that took the
// same values counts as held, one changed meanwhile does not, and an answer
// that leaves a counter out, or a stream that does not read back, leaves
// the machine's design unknown.
void tst_streamreader::machineRecordTakesTheMachinesCounters()
{
    QFETCH(QString, change);
    QFETCH(int, answerBytes);
    QFETCH(bool, known);
    FixedClock clock(Today);
    OwningDesign onShow;
    fillEveryKind(onShow);
    MachineDesignSync machine;
    QByteArray confirmed = MachineDesignSync::streamOf(&onShow.design);
    QVERIFY(!confirmed.isEmpty());
    // Half of the stream cannot be read back, so the counter values have no design to go into.
    if (change == QLatin1String("garbage"))
        confirmed = confirmed.left(confirmed.size() / 2);
    machine.confirm(confirmed);

    auto* strokeCounter = qobject_cast<textpathitem*>(onShow.design.blocks().at(0));
    auto* glyphCounter = qobject_cast<textpathitem*>(onShow.design.blocks().at(1));
    QVERIFY(strokeCounter && glyphCounter && glyphCounter->isCounterPresent());
    // Both changes come after the confirmed stream was made, so the design on show differs from
    // the machine's by more than its counters.
    if (change == QLatin1String("move"))
        strokeCounter->SetInsertPoint(strokeCounter->InsertionPoint() + QPointF(1, 0));
    if (change == QLatin1String("stop"))
        strokeCounter->SetStopValue(5000);

    // 0x2b is 43, the counter's 41 plus its step of 2, and 34 12 read low byte first is 0x1234.
    // The last value is the one beyond the records.
    const QByteArray answer =
        bytesFromHex("2b000000 34120000 00000000 00000000 00000000 00000000 00000000 00000000 07000000")
            .left(answerBytes);
    QCOMPARE(machine.countersStepped(answer), known);
    QCOMPARE(machine.knowsMachineDesign(), known);
    // Without a known machine design there are no machine bytes to compare, so the remaining
    // checks apply to the other rows only.
    if (!known)
        return;
    // The read-back gives the design on show the same values.
    commonviewfunc functions;
    QVERIFY(functions.AssignCounterValues(&onShow.design, answer));
    QCOMPARE(strokeCounter->CurrentValue(), 43);
    QCOMPARE(glyphCounter->CurrentValue(), 0x1234);
    // Only the rows without a change match: the counters agree in all of them, but a moved text or
    // a new stop value gives other bytes.
    QCOMPARE(machine.holdsBytes(MachineDesignSync::streamOf(&onShow.design)), change.isEmpty());

    // The machine's stream reads back with its new values, and is what the
    // design as it was sent encodes to with them.
    OwningDesign back;
    commonviewfunc reader;
    QVERIFY(!reader.MaketheDesignfromBytes(&back.design, machine.machineBytes()));
    back.adoptAll();
    auto* backCounter = qobject_cast<textpathitem*>(back.design.blocks().at(0));
    QVERIFY(backCounter);
    QCOMPARE(backCounter->CurrentValue(), 43);
    // The glyph text comes back as its bare record and not as a text block, so its counter is
    // checked in the bytes, four from offset 113.
    QCOMPARE(back.design.blocks().at(1)->BlockPropBytes().mid(113, 4), bytesFromHex("34120000"));
    // A fresh design is used because the one on show may have been changed above; with the clock
    // fixed it encodes to what was confirmed, apart from the counters.
    OwningDesign sent;
    fillEveryKind(sent);
    QVERIFY(functions.AssignCounterValues(&sent.design, answer));
    QCOMPARE(hex(machine.machineBytes()), hex(MachineDesignSync::streamOf(&sent.design)));
}

void tst_streamreader::isNumeric_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("numeric");
    // The characters are checked and not the form of the number: digits, dot and minus pass in any
    // order, an empty text passes as it has no wrong character, and a letter or space fails.
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("12.5") << QByteArray("12.5") << true;
    QTest::newRow("order not checked") << QByteArray("1-.2") << true;
    QTest::newRow("1e5") << QByteArray("1e5") << false;
    QTest::newRow("space") << QByteArray("1 2") << false;
}

void tst_streamreader::isNumeric()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, numeric);
    commonviewfunc functions;
    QCOMPARE(functions.IsNumeric(text.constData()), numeric);
}

// The test class is declared in this .cpp, so its moc output has to be included below, after the
// class.
QTEST_MAIN(tst_streamreader)
#include "tst_streamreader.moc"
