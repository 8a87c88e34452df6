// The design byte stream as the machine expects it: numbers, outline and
// glyph points, block records and the stream header, each checked against
// the layout's own byte tables and worked examples; and the designs the
// format cannot carry, refused with a reason instead of sent wrapped.
#include <QtTest>

#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "designobj.h"
#include "fixedclock.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "softwaredefaults.h"
#include "streamfixtures.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace streamfixtures;

using PointFlags = QList<QPair<int, int>>;
// QTest::addColumn and QFETCH carry values through QVariant, so QPainterPath must be a declared
// metatype. PointFlags needs no declaration of its own, because Qt registers QList and QPair of
// known types itself.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

// A fixed date keeps the day and year bytes of the text record steady: January has 31 days, so 1
// February gives 32, sent as 20 00, and 2026 gives 1a (26).
const QDateTime Today(QDate(2026, 2, 1), QTime(10, 20)); // day 32 of the year

// The flags of each 4-byte outline point: (bit 7 of byte 0, of byte 2).
PointFlags outlineFlags(const QByteArray& points)
{
    PointFlags flags;
    // The bound i + 3 keeps the read of byte 2 inside the array; a remainder shorter than four
    // bytes adds no flags.
    for (int i = 0; i + 3 < points.size(); i += 4)
        flags << qMakePair(quint8(points[i]) >> 7, quint8(points[i + 2]) >> 7);
    return flags;
}

// GetBlockBytes leaves its result in the block, and BlockPropBytes reads it back from there. The
// writer object is local, so an error it holds is lost here; callers must notice trouble from the
// size or the bytes.
QByteArray recordOf(baseblockentity* block)
{
    commonviewfunc functions;
    functions.GetBlockBytes(block);
    return block->BlockPropBytes();
}

}

// QtTest runs the private slots as tests and pairs a slot named x_data with x, calling x once per
// row. Renaming one of a pair without the other cuts the test off from its rows.
class tst_streamwriter : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and again before each data row. Tests such as
    // curveResolution change gSoftDefaults, which is shared, so a test must set what it needs
    // itself and not rely on an earlier one.
    void init() { testsupport::resetToDefaults(); }

    void numbers_data();
    void numbers();
    void outlinePoints_data();
    void outlinePoints();
    void glyphPoints_data();
    void glyphPoints();
    void pathFlags_data();
    void pathFlags();
    void curveResolution();
    void glyphList();

    void textRecordFields_data();
    void textRecordFields();
    void textFieldKeepsItsWidth();
    void glyphTextRecord();
    void outlineAndPointRecords();
    void anglesNearAWholeTurn_data();
    void anglesNearAWholeTurn();
    void symbolRecord();
    void emptyRecords();

    void headerFields_data();
    void headerFields();
    void onePointDesign();
    void barcodePrinterTakesNoPlace();

    void refusals_data();
    void refusals();
};

// Numbers go low byte first: 300 is 0x012c, sent as 2c 01. Fractions are cut, so 123.9 gives 123,
// yet 6.9999999 must give 7; the cut therefore needs a small tolerance just below a whole number.
// Negative values become 0, and 70000 (0x11170) keeps only 0x1170.
void tst_streamwriter::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("truncated") << 123.9 << bytesFromHex("7b00");
    QTest::newRow("negative") << -0.5 << bytesFromHex("0000");
    QTest::newRow("two bytes") << 300.0 << bytesFromHex("2c01");
    QTest::newRow("low 16 bits") << 70000.0 << bytesFromHex("7011");
    // 0.7 that passed through single precision is a hair below 7 units.
    QTest::newRow("float 0.7 x10") << double(0.7f) * 10 << bytesFromHex("0700");
    QTest::newRow("2.3 x10") << 2.3 * 10 << bytesFromHex("1700");
}

void tst_streamwriter::numbers()
{
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    commonviewfunc functions;
    QCOMPARE(hex(functions.make_point(value)), hex(expected));
    // The four-byte form keeps what the two-byte form loses: 70000 is 0x00011170, sent as 70 11 01
    // 00. A negative value is 0 here too.
    QCOMPARE(hex(functions.make_point_4bytes(70000)), hex(bytesFromHex("70110100")));
    QCOMPARE(hex(functions.make_point_4bytes(-1)), hex(bytesFromHex("00000000")));
}

// Coordinates are tenths in 15 bits, high byte first, unlike the record fields. 12.3 becomes 123
// (00 7b), and bit 7 of each high byte is a flag: both set for a drawn point, only the first for a
// stroke end, neither for the first or last point. 300.0 is 3000 (0b b8), which reads 8b b8 with
// its flag.
void tst_streamwriter::outlinePoints_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("moveto");
    QTest::addColumn<bool>("lastpt");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("drawn, sign of y dropped") << 12.3 << -4.5 << false << false << bytesFromHex("807b802d");
    QTest::newRow("stroke end") << 12.3 << 4.5 << true << false << bytesFromHex("807b002d");
    QTest::newRow("first or last") << 12.3 << 4.5 << true << true << bytesFromHex("007b002d");
    QTest::newRow("high bytes") << 3276.7 << 300.0 << false << false << bytesFromHex("ffff8bb8");
}

void tst_streamwriter::outlinePoints()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, moveto);
    QFETCH(bool, lastpt);
    QFETCH(QByteArray, expected);
    commonviewfunc functions;
    QCOMPARE(hex(functions.makepltpoint(x, y, moveto, lastpt)), hex(expected));
    // The row with 3276.7 gives 32767, the largest value 15 bits can hold, so it must still pass
    // without an error.
    QVERIFY(functions.StreamError().isEmpty());
}

// A glyph point is two bytes, x then y, each a signed 7-bit count of ten units with a flag in bit
// 7: set on x for a move, on y for a drawn point. y is negated first, so (20, -30) gives 2 and 3,
// which is 82 03 as a move and 02 83 when drawn.
void tst_streamwriter::glyphPoints_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("moveto");
    QTest::addColumn<bool>("lastpt");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("move") << 20.0 << -30.0 << true << false << bytesFromHex("8203");
    QTest::newRow("drawn") << 20.0 << -30.0 << false << false << bytesFromHex("0283");
    // -30 gives -3, which is 7d in seven bits; bit 7 stays clear because the point is not a move.
    QTest::newRow("negative x") << -30.0 << -30.0 << false << false << bytesFromHex("7d83");
    // Halves go up: 2.5 -> 3, -2.5 -> -2.
    QTest::newRow("half up") << 25.0 << 25.0 << false << false << bytesFromHex("03fe");
    QTest::newRow("negative half") << -25.0 << 0.0 << true << false << bytesFromHex("fe00");
    // Values that round to 0 keep the flags of a point at 0, whatever the
    // raw sign; a dot at the origin is never the 00 00 end mark.
    QTest::newRow("rounds to zero") << -2.0 << 2.0 << false << false << bytesFromHex("0080");
    QTest::newRow("dot at zero") << 0.0 << 2.0 << false << true << bytesFromHex("0080");
    QTest::newRow("move rounds to zero") << -2.0 << 2.0 << true << false << bytesFromHex("8000");
    // The range is -64 to 63. x = -640 gives -64 (40), and y = -634.9 gives 63.49, rounded to 63
    // (3f, or bf with the flag). The next row's -635 gives 63.5, which rounds up to 64, does not
    // fit and yields no bytes.
    QTest::newRow("edges") << -640.0 << -634.9 << false << false << bytesFromHex("40bf");
    QTest::newRow("beyond the edge") << 0.0 << -635.0 << false << false << QByteArray();
}

void tst_streamwriter::glyphPoints()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, moveto);
    QFETCH(bool, lastpt);
    QFETCH(QByteArray, expected);
    commonviewfunc functions;
    QCOMPARE(hex(functions.makefontpoint(x, y, moveto, lastpt)), hex(expected));
}

// The flags depend on a point's neighbours. A point inside a stroke has (1, 1); the end of one
// stroke and the start of the next both have (1, 0); the very first and last points have (0, 0).
void tst_streamwriter::pathFlags_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<PointFlags>("flags");
    QPainterPath stroke(QPointF(0, 0));
    stroke.lineTo(10, 0);
    stroke.lineTo(10, 10);
    QTest::newRow("one stroke") << stroke << PointFlags { { 0, 0 }, { 1, 1 }, { 0, 0 } };
    QPainterPath two(QPointF(0, 0));
    two.lineTo(10, 0);
    two.moveTo(20, 0);
    two.lineTo(30, 0);
    QTest::newRow("two strokes") << two << PointFlags { { 0, 0 }, { 1, 0 }, { 1, 0 }, { 0, 0 } };
    QPainterPath trailing = stroke;
    // The path now has four elements but only three points come out: the final move is left out,
    // and the point before it is flagged as a stroke end, (1, 0), not as the last point.
    trailing.moveTo(50, 50);
    QTest::newRow("trailing move") << trailing << PointFlags { { 0, 0 }, { 1, 1 }, { 1, 0 } };
}

void tst_streamwriter::pathFlags()
{
    QFETCH(QPainterPath, path);
    QFETCH(PointFlags, flags);
    commonviewfunc functions;
    // Only the flag bits are compared here; the coordinates under them are covered by
    // outlinePoints.
    QCOMPARE(outlineFlags(functions.MakeBytesfromPath(path)), flags);
}

// The curve resolution decides how finely a curve is sampled: 1/8 and 1/16
// of the curve give 8 and 16 lines after the start.
void tst_streamwriter::curveResolution()
{
    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(10, 40, 30, 40, 40, 0);
    commonviewfunc functions;
    gSoftDefaults->splineseg = 1;
    // Nine points of four bytes make 36 bytes: the start and the ends of eight lines. At setting 2
    // the same curve needs 17 points, or 68 bytes.
    QCOMPARE(functions.MakeBytesfromPath(curve).size(), 9 * 4);
    gSoftDefaults->splineseg = 2;
    QCOMPARE(functions.MakeBytesfromPath(curve).size(), 17 * 4);
    const QByteArray points = functions.MakeBytesfromPath(curve);
    // The sampling must finish on the curve's own end point: 40.0 is 400 tenths (0x0190), with
    // both flags clear because it is the last point.
    QCOMPARE(hex(points.right(4)), hex(bytesFromHex("01900000"))); // ends at (40, 0)
}

void tst_streamwriter::glyphList()
{
    QPainterPath glyph(QPointF(0, 0));
    glyph.lineTo(20, -30);
    glyph.moveTo(40, 0);
    commonviewfunc functions;
    // The trailing move draws nothing, so it is left out and the 00 00 end mark follows the drawn
    // point directly.
    QCOMPARE(hex(functions.MakeBytesfromPathfontdef(glyph, false)), hex(bytesFromHex("8000 0283 0000")));
    // Dot marking: every point is struck, the trailing move too.
    QCOMPARE(hex(functions.MakeBytesfromPathfontdef(glyph, true)), hex(bytesFromHex("0080 0283 0480 0000")));
    // An empty path still yields the end mark, so a reader of the list finds its end even for a
    // glyph with no points.
    QCOMPARE(hex(functions.MakeBytesfromPathfontdef(QPainterPath(), false)), hex(bytesFromHex("0000")));
}

// Each row names a slice of one 141-byte record. The offsets must follow the layout: the text
// field fills bytes 2 to 102, so the fields behind it start at 103, and the four-byte start value
// at 137 closes the record.
void tst_streamwriter::textRecordFields_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("kind, font number") << 0 << bytesFromHex("0105");
    QTest::newRow("text") << 2 << QByteArray("AB@C@\r    ");
    QTest::newRow("insertion x, y") << 103 << bytesFromHex("7b00 2d00");
    // Negative angles are sent as their positive equal: -15 is 345 degrees, 3450 tenths, 0x0d7a,
    // low byte first.
    QTest::newRow("angle -15 as 345") << 107 << bytesFromHex("7a0d");
    QTest::newRow("height 4.5") << 109 << bytesFromHex("2d00");
    QTest::newRow("radius of diameter 50") << 111 << bytesFromHex("fa00");
    QTest::newRow("current, stop") << 113 << bytesFromHex("07000000 e7030000");
    QTest::newRow("reset, circular, not fixed") << 121 << bytesFromHex("02 01 01");
    // One byte each, in tenths with the rest cut off: 1.25 gives 12 (0c) and 0.55 gives 5. The
    // increment is sent as it stands.
    QTest::newRow("width 1.25, spacing 0.55, increment") << 124 << bytesFromHex("0c 05 03");
    QTest::newRow("flip, force 25 as 6, digits") << 127 << bytesFromHex("00 06 04");
    QTest::newRow("reset time") << 130 << bytesFromHex("0617");
    QTest::newRow("day 32, year 26") << 132 << bytesFromHex("2000 1a");
    QTest::newRow("max digits, 0, start") << 135 << bytesFromHex("01 00 01000000");
}

void tst_streamwriter::textRecordFields()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    // The day and year bytes at 132 come from the clock, so it is fixed before the record is
    // built.
    FixedClock clock(Today);
    OwningDesign d;
    textpathitem* text =
        d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("AB@C@"), QPointF(12.3, 4.5), 4.5));
    text->SetAngle(-15);
    text->SetCircleDiameter(50);
    text->SetCircularText(true);
    text->SetCurrentValue(7);
    text->SetStopValue(999);
    text->SetTypeofReset(2);
    text->SetFixedCenter(false);
    text->SetWidthScale(1.25);
    text->SetSpacing(0.55);
    text->SetIncrement(3);
    text->SetFlipText(false);
    text->SetForceCode(25);
    text->SetDigits(4);
    text->SetResetTimeofDay(QTime(6, 23));
    text->SetMaxDigits(true);
    text->SetStartValue(1);
    const QByteArray record = recordOf(text);
    QCOMPARE(record.size(), 141);
    // The whole record is built again for each row, but only the row's slice is compared, so a
    // failure names the field that moved or changed.
    QCOMPARE(hex(record.mid(offset, expected.size())), hex(expected));
    // The limited force is also what the block itself reports afterwards, not just what the record
    // holds.
    QCOMPARE(text->ForceCode(), 6);
}

// One byte per character: a character outside Latin-1 becomes "?" and no
// later field moves.
void tst_streamwriter::textFieldKeepsItsWidth()
{
    FixedClock clock(Today);
    OwningDesign d;
    textpathitem* text = d.add(
        textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral(" Äx€y "), QPointF(12.3, 4.5), 4.5));
    const QByteArray record = recordOf(text);
    QCOMPARE(record.size(), 141);
    // The blanks around the text do not reach the record: it starts with c4, and the carriage
    // return follows y at once. The euro sign takes one byte as "?". In the literal, the x after
    // \xc4 ends the escape because it is not a hex digit.
    QCOMPARE(hex(record.mid(2, 6)), hex(QByteArray("\xc4x?y\r ")));
    // A multi-byte encoding of Ä or € would push the insertion point away from offset 103.
    QCOMPARE(hex(record.mid(103, 4)), hex(bytesFromHex("7b00 2d00")));
}

// "AB@C@" in a font the machine lacks: the mask travels, then the glyphs of
// A, B and the ten digits, indexed from 3 x 12 = 36 on.
void tst_streamwriter::glyphTextRecord()
{
    FixedClock clock(Today);
    OwningDesign d;
    textpathitem* text =
        d.add(textBlock(ShmFont, QStringLiteral(":English Sans.shm"), QStringLiteral("AB@C@"), QPointF(100, 100), 5));
    const QByteArray record = recordOf(text);
    QCOMPARE(int(record.at(0)), 5);
    // A and B are masked with dots because their shapes travel as glyphs, while @C@ stays readable
    // in the text field.
    QCOMPARE(hex(record.mid(2, 7)), hex(QByteArray("..@C@\r ")));
    const QByteArray glyphs = text->CurveMarkBytes();
    QCOMPARE(record.size(), 143 + glyphs.size());
    // The glyph data follows the 141 bytes of the ordinary text record, led by its own length in
    // two bytes, low byte first.
    QCOMPARE(hex(record.mid(141, 2)), hex(QByteArray(1, char(glyphs.size() & 0xFF)) + char(glyphs.size() >> 8)));
    QCOMPARE(hex(record.mid(143)), hex(glyphs));
    QCOMPARE(int(glyphs.at(0)), 2);
    // Offsets count from byte 1 of the glyph data, where the index starts. The first is 0x24 = 36,
    // just past twelve entries of three bytes (width, offset low, offset high), so the first
    // glyph's points begin at byte 37.
    QCOMPARE(hex(glyphs.mid(2, 2)), hex(bytesFromHex("2400")));
    // Every glyph's points lie where the index says and end with 00 00.
    for (int g = 0; g < 12; ++g) {
        const int start = 1 + quint8(glyphs[1 + 3 * g + 1]) + (quint8(glyphs[1 + 3 * g + 2]) << 8);
        // A glyph has no length of its own, so it ends where the next one starts, and the twelfth
        // ends with the data. This holds only while the glyphs lie in index order without gaps.
        const int end = g < 11 ? 1 + quint8(glyphs[1 + 3 * (g + 1) + 1]) + (quint8(glyphs[1 + 3 * (g + 1) + 2]) << 8)
                               : glyphs.size();
        // Four bytes are one two-byte point plus the end mark; anything shorter would be a glyph
        // that marks nothing.
        QVERIFY2(end - start >= 4, qPrintable(QStringLiteral("glyph %1 is empty").arg(g)));
        QCOMPARE(hex(glyphs.mid(end - 2, 2)), hex(bytesFromHex("0000")));
        QVERIFY(quint8(glyphs[1 + 3 * g]) > 0); // width
    }
}

void tst_streamwriter::outlineAndPointRecords()
{
    OwningDesign d;
    QPainterPath star(QPointF(20, 10));
    star.lineTo(30, 10);
    star.lineTo(30, 15);
    linecurvepathitem* logo = d.add(logoBlock(star, QStringLiteral("star.plt")));
    logo->SetAspect(true);
    logo->SetAngle(-90);
    logo->SetForceCode(9);
    commonviewfunc functions;
    // The outline points are made in a pass over the whole design before the single record is
    // asked for. anglesNearAWholeTurn keeps the same order.
    functions.MaketheVectorBytestoSend(&d.design);
    const QByteArray record = recordOf(logo);
    QCOMPARE(record.size(), 55 + 12);
    // The file name is padded with blanks to 40 bytes: 8 characters and 32 blanks. The \x02 escape
    // ends at the s; a name starting with a digit or a to f would be swallowed by it.
    QCOMPARE(hex(record.left(1 + 40)), hex(QByteArray("\x02star.plt") + QByteArray(32, ' ')));
    // After the first byte come x 200, y 100, the angle -90 as 2700 (0x0a8c), width 100, height
    // 50, 12 bytes of points and force 9. The points are (200, 100), (300, 100) with both flags
    // set, and (300, 150).
    QCOMPARE(hex(record.mid(41)),
             hex(bytesFromHex("01 c800 6400 8c0a 6400 3200 0c00 09"
                              "00c8 0064 812c 8064 012c 0096")));
    QCOMPARE(logo->ForceCode(), 9);

    QCOMPARE(hex(recordOf(d.add(pointBlock(QPointF(12.3, 4.5))))), hex(bytesFromHex("03 7b00 2d00")));
    // An insertion point left of zero is sent as 0, like any negative number in a record field.
    QCOMPARE(hex(recordOf(d.add(pointBlock(QPointF(-3, 4.5))))), hex(bytesFromHex("03 0000 2d00")));
    QCOMPARE(hex(recordOf(d.add(nonGraphicBlock(CommonFunctions::StartSwitch)))), hex(bytesFromHex("04")));
}

// The angle field holds 0 to 3599 tenths: an angle a hair below a whole
// turn (a rotation back to 0 that left -1e-9) goes as 0, in the text record
// (at 107) and in the outline record (at 46) alike.
void tst_streamwriter::anglesNearAWholeTurn_data()
{
    // Adding a turn to -1e-9 gives 359.999999999. Cutting its tenths would give 3599 and rounding
    // them 3600, which is outside the field; the result has to wrap to 0. The rows 359.9 and -0.1
    // guard the other side: a true 3599 must not be pulled to 0.
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("tenths");
    QTest::newRow("-1e-9") << -1e-9 << 0;
    QTest::newRow("-1e-13") << -1e-13 << 0;
    QTest::newRow("359.99999999") << 359.99999999 << 0;
    QTest::newRow("719.99999999") << 719.99999999 << 0;
    QTest::newRow("359.9") << 359.9 << 3599;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("-0.1") << -0.1 << 3599;
    QTest::newRow("360") << 360.0 << 0;
    QTest::newRow("-360.00000001") << -360.00000001 << 0;
}

void tst_streamwriter::anglesNearAWholeTurn()
{
    QFETCH(double, angle);
    QFETCH(int, tenths);
    // Low byte first: 3599 is 0x0e0f, sent as 0f 0e.
    const QByteArray expected = QByteArray(1, char(tenths & 0xFF)) + char(tenths >> 8);
    FixedClock clock(Today);
    OwningDesign d;
    textpathitem* text =
        d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("AB"), QPointF(12.3, 4.5), 4.5));
    text->SetAngle(angle);
    const QByteArray textRecord = recordOf(text);
    QCOMPARE(textRecord.size(), 141);
    QCOMPARE(hex(textRecord.mid(107, 2)), hex(expected));

    QPainterPath bar(QPointF(20, 10));
    bar.lineTo(30, 10);
    linecurvepathitem* logo = d.add(logoBlock(bar, QStringLiteral("bar.plt")));
    logo->SetAngle(angle);
    commonviewfunc functions;
    functions.MaketheVectorBytestoSend(&d.design);
    const QByteArray outline = recordOf(logo);
    // The fixed part of an outline record is 55 bytes, so a longer one shows that the points are
    // attached.
    QVERIFY(outline.size() > 55);
    QCOMPARE(int(outline.at(0)), 2);
    QCOMPARE(hex(outline.mid(46, 2)), hex(expected));
}

void tst_streamwriter::symbolRecord()
{
    OwningDesign d;
    textpathitem* symbol = d.add(
        textBlock(DataMatrix, QStringLiteral("Datamatrix Barcode"), QStringLiteral("SN@C@"), QPointF(100, 300), 4.5));
    // Without this check an empty path could pass the comparison below, as empty bytes equal to
    // empty bytes.
    QVERIFY(!symbol->path().isEmpty());
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&d.design);
    QVERIFY2(!stream.isEmpty(), qPrintable(functions.StreamError()));
    const QByteArray record = symbol->BlockPropBytes();
    // A barcode symbol goes out as an outline (kind 2), not as text (kind 1). Byte 41 is 3, where
    // the plain outline in outlineAndPointRecords has 1.
    QCOMPARE(int(record.at(0)), 2);
    QCOMPARE(int(record.at(41)), 3);
    QCOMPARE(record.mid(55), functions.MakeBytesfromPath(symbol->path()));
    QCOMPARE(record.size(), 55 + symbol->CurveMarkBytes().size());
    // A symbol whose text holds @C@ leaves this shared flag set once the stream is built.
    QVERIFY(gSoftDefaults->barcodecounter);
}

void tst_streamwriter::emptyRecords()
{
    OwningDesign d;
    // The polyline and the timer yield no bytes of their own but still take a place in the count
    // and the offset table, unlike a barcode printer. The point block gives the design something
    // to send.
    d.add(polylineBlock());
    d.add(nonGraphicBlock(CommonFunctions::Timer));
    d.add(pointBlock(QPointF(1, 2)));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&d.design);
    QVERIFY2(!stream.isEmpty(), qPrintable(functions.StreamError()));
    QCOMPARE(int(stream.at(176)), 3);
    // Both empty records point at the point record, which follows the table.
    QCOMPARE(hex(stream.mid(177, 6)), hex(bytesFromHex("0700 0700 0700")));
    // The count ends the first 177 bytes, three offsets take 6 and the point record 5. Offsets
    // count from the count byte at 176, so 7 means 183, the first byte after the table.
    QCOMPARE(stream.size(), 177 + 6 + 5);
}

// The code tables are two bytes per entry: 12 months from 60, 8 years from 84, 31 dates from 100
// and 7 days from 162, ending at 176 where the count stands. The rows for the last month and date
// catch a table that is one entry short.
void tst_streamwriter::headerFields_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("expected");
    // 0xb8 is 184, the size of the whole stream: 177 bytes, one two-byte offset and a five-byte
    // point record.
    QTest::newRow("length") << 0 << bytesFromHex("b800");
    QTest::newRow("name cut to 40") << 2 << QByteArray("0123456789012345678901234567890123456789");
    QTest::newRow("start year") << 42 << bytesFromHex("11");
    QTest::newRow("start of day unset") << 43 << bytesFromHex("ffff");
    QTest::newRow("shift 1 start") << 45 << bytesFromHex("0600");
    // Hours go as hour and minute bytes: "08:00" is 08 00 and "23:48" is 17 30. "7.30" has no
    // colon and is sent as ff ff, the same mark as an unset start of day.
    QTest::newRow("shift hours, 7.30 unparsed") << 47 << bytesFromHex("0800 ffff 1730");
    QTest::newRow("no barcode printer") << 53 << bytesFromHex("00");
    // A short code is padded on the left, a long one keeps its first two characters, and an empty
    // one becomes two blanks.
    QTest::newRow("shift codes A, ABC, empty") << 54 << QByteArray(" AAB  ");
    // A three-letter month code keeps its first and last characters, so ABC gives AC, while the
    // same text as a shift code gives AB. The two cuts are not interchangeable.
    QTest::newRow("month codes") << 60 << QByteArray("ACxy 1 2");
    QTest::newRow("last month sent") << 82 << QByteArray(" L");
    QTest::newRow("year codes") << 84 << QByteArray("17181920");
    QTest::newRow("date codes") << 100 << QByteArray(" 1 2");
    QTest::newRow("last date sent") << 160 << QByteArray("31");
    QTest::newRow("day codes") << 162 << QByteArray("MOTU");
    QTest::newRow("count, offset") << 176 << bytesFromHex("01 0300");
}

void tst_streamwriter::headerFields()
{
    QFETCH(int, position);
    QFETCH(QByteArray, expected);
    OwningDesign d;
    designobj& design = d.design;
    design.SetDesignName(QStringLiteral("012345678901234567890123456789012345678912345"));
    design.startyear = 17;
    design.startdaytime = QTime();
    design.shift1time = QTime(6, 0);
    design.shift1hour = QStringLiteral("08:00");
    design.shift2hour = QStringLiteral("7.30");
    design.shift3hour = QStringLiteral("23:48");
    design.shift1code = QStringLiteral("A");
    design.shift2code = QStringLiteral("ABC");
    design.shift3code = QString();
    design.monthcodes[0] = QStringLiteral("ABC");
    design.monthcodes[1] = QStringLiteral("xy");
    design.monthcodes[11] = QStringLiteral("L");
    // Months 3 to 11 get the codes 1 to 9, so the one-digit padding shows right after the two
    // special codes.
    for (int i = 2; i < 11; ++i)
        design.monthcodes[std::size_t(i)] = QString::number(i - 1);
    for (int i = 0; i < 8; ++i)
        design.yearcodes[std::size_t(i)] = QString::number(17 + i);
    for (int i = 0; i < 31; ++i)
        design.datecodes[std::size_t(i)] = QString::number(i + 1);
    const char* days[] = { "MO", "TU", "WE", "TH", "FR", "SA", "SU" };
    for (int i = 0; i < 7; ++i)
        design.daycodes[std::size_t(i)] = QLatin1String(days[i]);
    d.add(pointBlock(QPointF(12.3, 4.5)));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&design);
    QVERIFY2(!stream.isEmpty(), qPrintable(functions.StreamError()));
    QCOMPARE(hex(stream.mid(position, expected.size())), hex(expected));
}

void tst_streamwriter::onePointDesign()
{
    OwningDesign d;
    d.design.SetDesignName(QStringLiteral("Dé"));
    d.add(pointBlock(QPointF(12.3, 4.5)));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&d.design);
    QCOMPARE(stream.size(), 184);
    // The length 4 is given because the literal holds a zero byte, where a plain C string would
    // end. It is split after \x00 because D is a hex digit and would otherwise join the escape. é
    // is the single byte e9.
    QCOMPARE(hex(stream.left(4)),
             hex(QByteArray("\xb8\x00"
                            "D\xe9",
                            4)));
    QCOMPARE(hex(stream.mid(4, 38)), hex(QByteArray(38, ' ')));
    QCOMPARE(hex(stream.mid(176)), hex(bytesFromHex("01 0300 03 7b00 2d00")));
}

// However many barcode printers a design has, none is counted or indexed;
// the flag alone tells the machine.
void tst_streamwriter::barcodePrinterTakesNoPlace()
{
    OwningDesign d;
    d.add(nonGraphicBlock(CommonFunctions::BarPrinter));
    d.add(pointBlock(QPointF(1, 2)));
    d.add(nonGraphicBlock(CommonFunctions::BarPrinter));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&d.design);
    // The flag is 1 although there are two printers: it tells that one is present, not how many.
    QCOMPARE(int(stream.at(53)), 1);
    QCOMPARE(hex(stream.mid(176)), hex(bytesFromHex("01 0300 03 0a00 1400")));
}

// The first column picks a branch in refusals(), the second is a piece of the expected message. A
// name without a branch leaves the design empty and is refused with "no block", so a new row needs
// its branch too.
void tst_streamwriter::refusals_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no blocks") << "empty"
                               << "no block";
    QTest::newRow("only a barcode printer") << "printer"
                                            << "no block";
    QTest::newRow("only records the machine ignores") << "polyline"
                                                      << "no block";
    QTest::newRow("128 blocks") << "128"
                                << "at most 127";
    // 3276.8 is 32768 tenths, which would run into bit 7 of the high byte, where the point's flag
    // sits.
    QTest::newRow("outline beyond 3276.7") << "far"
                                           << "3276.8";
    // Four bytes a point: 16383 points make 65532 bytes and still fit a two-byte length, 16384
    // make 65536 and do not.
    QTest::newRow("outline longer than 65535 bytes") << "long"
                                                     << "at most 16383";
    // Two outlines of 10000 points hold 40000 bytes each. Either one is within the limit for an
    // outline; only their sum passes 65535.
    QTest::newRow("stream longer than 65535") << "big"
                                              << "at most 65535";
    // The scale is sent in tenths in one byte, and 30 would need 300, above 255.
    QTest::newRow("width scale 30") << "widthscale"
                                    << "width scale";
    QTest::newRow("increment 300") << "increment"
                                   << "counter increment";
    QTest::newRow("negative increment") << "decrement"
                                        << "counter increment";
    // The text field is 101 bytes and one of them is the closing carriage return, which leaves 100
    // for characters.
    QTest::newRow("text of 101 characters") << "longtext"
                                            << "at most 100";
    QTest::newRow("start year 300") << "startyear"
                                    << "start year";
    QTest::newRow("insertion beyond 6553.5") << "farinsertion"
                                             << "insertion point x";
    QTest::newRow("glyph font missing") << "nofont"
                                        << "draws no character";
}

void tst_streamwriter::refusals()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    OwningDesign d;
    auto text = [&d] {
        return d.add(
            textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(10, 10), 5));
    };
    // The count includes the start point. x swings between 0 and 10 and y keeps rising, so no
    // point repeats its neighbour, which QPainterPath::lineTo would drop. Even at 16384 points y
    // stays below 1639, so the length is refused and not the range.
    auto logoWithPoints = [&d](int count) {
        QPainterPath path(QPointF(0, 0));
        for (int i = 1; i < count; ++i)
            path.lineTo(i % 2 ? 10 : 0, i * 0.1 + 0.05);
        return d.add(logoBlock(path, QStringLiteral("long.plt")));
    };
    if (what == "printer")
        d.add(nonGraphicBlock(CommonFunctions::BarPrinter));
    else if (what == "polyline")
        d.add(polylineBlock());
    else if (what == "128")
        for (int i = 0; i < 128; ++i)
            d.add(pointBlock(QPointF(i, 1)));
    else if (what == "far") {
        QPainterPath path(QPointF(0, 0));
        path.lineTo(3276.8, 10);
        d.add(logoBlock(path, QStringLiteral("far.plt")));
    } else if (what == "long")
        logoWithPoints(16384);
    else if (what == "big") {
        logoWithPoints(10000);
        logoWithPoints(10000);
    } else if (what == "widthscale")
        text()->SetWidthScale(30);
    else if (what == "increment")
        text()->SetIncrement(300);
    else if (what == "decrement")
        text()->SetIncrement(-1);
    else if (what == "longtext")
        text()->SetCommandString(QString(101, QLatin1Char('X')));
    else if (what == "startyear") {
        d.add(pointBlock(QPointF(1, 1)));
        d.design.startyear = 300;
    } else if (what == "nofont")
        d.add(textBlock(ShmFont, QStringLiteral("missing.shm"), QStringLiteral("AB"), QPointF(10, 10), 5));
    else if (what == "farinsertion")
        d.add(pointBlock(QPointF(6553.6, 1)));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&d.design);
    // A refusal must give no bytes at all; if some come out, the first 16 are shown.
    QVERIFY2(stream.isEmpty(), qPrintable(hex(stream.left(16))));
    // Checking the reason as well keeps a case from passing because the design was refused for
    // something else.
    QVERIFY2(functions.StreamError().contains(reason), qPrintable(functions.StreamError()));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class; without it the test slots have no meta-object code and the program does
// not link.
QTEST_MAIN(tst_streamwriter)
#include "tst_streamwriter.moc"
