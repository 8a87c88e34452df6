// PLT logos: the plotter commands logo files use, their separators and line
// endings, the built-in shapes and the placement on the block.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

#include "contentlog.h"
#include "globals.h"
#include "pltfileimage.h"
#include "testsupport.h"

namespace {

// Feeds plotter text and plotter files to the PLT importer and compares the returned paths with
// outlines written out by hand, read from JSON or taken from a shape's own lines. parsePLT gives
// the raw path, which describe and strokesOf turn back into plotter units with y up; PLTImage and
// PLTFileimage give the placed one, checked mostly by its bounding rectangle in path units. Unit
// converts between the two: 567 plotter units are 10 path units. Rows of a _data method reach the
// method of the same name through QFETCH.
const double Unit = pltfileimage::UnitsPerPathUnit;

// "M0,0 L100,0" in plotter units (y up) -> the path elements they must give
// with the insertion point at the origin.
QString describe(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A cubic takes three path elements, and the last two are neither move nor line, so they
        // fall through to C as well: one curve reads as three C entries, two control points and
        // then its end.
        const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : "C";
        // Back to plotter units, rounded so the text compares exactly.
        parts << QStringLiteral("%1%2,%3")
                     .arg(QLatin1String(kind))
                     .arg(std::round(e.x * Unit * 1000) / 1000)
                     .arg(std::round(-e.y * Unit * 1000) / 1000);
    }
    // Flipping y can leave a zero with a minus sign, which would spoil a text comparison. The
    // patterns take in the character after the zero, so -100 and -0.5 keep their sign.
    return parts.join(QLatin1Char(' '))
        .replace(QStringLiteral("-0,"), QStringLiteral("0,"))
        .replace(QStringLiteral(",-0 "), QStringLiteral(",0 "));
}

// Path elements in path units, as "M1,2 L1,2".
QString describeElements(const QPainterPath& path)
{
    // Unlike describe, this neither scales nor flips: y grows downwards here, so a point higher on
    // the drawing has the smaller number. Rounding to six decimals hides the noise of the division
    // by Unit.
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        parts << QStringLiteral("%1%2,%3")
                     .arg(QLatin1String(e.isMoveTo()       ? "M"
                                            : e.isLineTo() ? "L"
                                                           : "C"))
                     .arg(std::round(e.x * 1e6) / 1e6)
                     .arg(std::round(e.y * 1e6) / 1e6);
    }
    return parts.join(QLatin1Char(' '));
}

// What a pen plotter traces, in plotter units: its strokes as segments
// (either way round) and the points it is lowered on without moving.
struct Strokes
{
    QVector<QLineF> segments;
    QVector<QPointF> dots;
};

// Turns a path into what differenceBetween can compare. A move adds nothing by itself, since a
// line takes its start from the element before it. Curves are not compared; their presence is
// reported through curve, which stays untouched when there is none, so the caller passes an empty
// string and checks it afterwards.
Strokes strokesOf(const QPainterPath& path, QString* curve)
{
    Strokes strokes;
    const auto plotter = [](const QPainterPath::Element& e) { return QPointF(e.x * Unit, -e.y * Unit); };
    // Starts at 1 because a stroke needs the element before it.
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo())
            *curve = QStringLiteral("a curve at element %1").arg(i);
        // Skips moves, curves and the two data elements that follow a curve's first control point.
        if (!e.isLineTo())
            continue;
        const QPointF from = plotter(path.elementAt(i - 1)), to = plotter(e);
        // A line back to its own start is how a path holds a dot.
        if (from == to)
            strokes.dots << to;
        else
            strokes.segments << QLineF(from, to);
    }
    return strokes;
}

// Reads the strokes a fixture should give: four numbers for a segment (x1, y1, x2, y2), two for a
// dot, in plotter units. A file that cannot be opened ends the run. Text that is not JSON gives no
// strokes, which plotterFiles catches by requiring an extent above zero.
Strokes expectedStrokes(const QString& name)
{
    QFile file(QStringLiteral(BRIVOLTE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    Strokes strokes;
    for (const QJsonValue& s : json.value(QLatin1String("segments")).toArray()) {
        const QJsonArray a = s.toArray();
        strokes.segments << QLineF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    }
    for (const QJsonValue& d : json.value(QLatin1String("dots")).toArray())
        strokes.dots << QPointF(d.toArray()[0].toDouble(), d.toArray()[1].toDouble());
    return strokes;
}

// Each expected stroke must be drawn once, within tolerance at both ends,
// and nothing else: the first difference, or an empty text.
QString differenceBetween(const Strokes& drawn, const Strokes& expected, double tolerance)
{
    // Measures the straight distance between two points, so the tolerance is a radius and not a
    // limit per axis.
    const auto near = [tolerance](const QPointF& a, const QPointF& b) { return QLineF(a, b).length() <= tolerance; };
    // A copy, because matched strokes are taken out of it.
    QVector<QLineF> segments = drawn.segments;
    for (const QLineF& want : expected.segments) {
        // A stroke may be drawn from either end, so both pairings of the end points count as a
        // match.
        const auto found = std::find_if(segments.begin(), segments.end(), [&](const QLineF& got) {
            return (near(got.p1(), want.p1()) && near(got.p2(), want.p2()))
                || (near(got.p1(), want.p2()) && near(got.p2(), want.p1()));
        });
        if (found == segments.end())
            return QStringLiteral("no stroke from (%1, %2) to (%3, %4)")
                .arg(want.x1())
                .arg(want.y1())
                .arg(want.x2())
                .arg(want.y2());
        // Taking the match out keeps one drawn stroke from answering for two expected ones, and
        // leaves doubles behind: a line expected once but drawn twice ends as one stroke too many
        // below.
        segments.erase(found);
    }
    if (!segments.isEmpty())
        return QStringLiteral("%1 strokes too many, the first from (%2, %3) to (%4, %5)")
            .arg(segments.size())
            .arg(segments[0].x1())
            .arg(segments[0].y1())
            .arg(segments[0].x2())
            .arg(segments[0].y2());
    // Dots go through the same matching as segments, with one point to compare instead of two.
    QVector<QPointF> dots = drawn.dots;
    for (const QPointF& want : expected.dots) {
        const auto found = std::find_if(dots.begin(), dots.end(), [&](const QPointF& got) { return near(got, want); });
        if (found == dots.end())
            return QStringLiteral("no dot at (%1, %2)").arg(want.x()).arg(want.y());
        dots.erase(found);
    }
    if (!dots.isEmpty())
        return QStringLiteral("a dot too many at (%1, %2)").arg(dots[0].x()).arg(dots[0].y());
    return QString();
}

// The leading colon selects a built-in shape; the same name without it would be looked up as a
// file in the PLT folder.
const QStringList BuiltInShapes = { ":Circle1.plt",    ":Arrow1.plt",    ":Triangle1.plt", ":Square1.plt",
                                    ":Logo_Short.plt", ":Logo_Long.plt", ":CELogo1.plt" };

}

class tst_pltlogo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so settings
    // changed by one row do not reach the next.
    void init() { testsupport::resetToDefaults(); }

    void commands_data();
    void commands();
    void trailingPenLiftDropped();
    void arcs_data();
    void arcs();
    void wedgeEdges();
    void unreadableEncodedPolylinesAreRefused_data();
    void unreadableEncodedPolylinesAreRefused();
    void dotsOnlyFileImports();
    void plotterFiles_data();
    void plotterFiles();
    void builtInShapes_data();
    void builtInShapes();
    void triangleIsAMoveAndThreeLines();
    void builtInShapesKeepTheirOutline_data();
    void builtInShapesKeepTheirOutline();
    void placement_data();
    void placement();
    void filesMissingOrUnreadable();
    void fileInPltFolder();
};

// Pairs plotter text with the text describe must give for it. Numbers are plotter units with y up,
// and since the insertion point is the origin they come back unshifted. Successive pen-up moves
// leave one M, the last.
void tst_pltlogo::commands_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<QString>("expected");

    // Two sides of a square, left open on purpose: many rows spell these same strokes differently,
    // and a lost, doubled or misread command changes the text.
    const QString square = QStringLiteral("M0,0 L100,0 L100,100");
    QTest::newRow("blank between coordinates") << QByteArray("PU0 0;PD100 0;PD100 100;") << square;
    QTest::newRow("comma between coordinates") << QByteArray("PU0,0;PD100,0;PD100,100;") << square;
    QTest::newRow("runs of blanks and commas") << QByteArray("PU0 ,  0;PD100,,0;PD100 100;") << square;
    QTest::newRow("blanks around commands") << QByteArray("  PU0 0 ;  PD100 0 ;\tPD100 100 ; ") << square;
    QTest::newRow("LF endings") << QByteArray("PU0 0;\nPD100 0;\nPD100 100;\n") << square;
    QTest::newRow("CR endings") << QByteArray("PU0 0;\rPD100 0;\rPD100 100;\r") << square;
    QTest::newRow("CRLF endings") << QByteArray("PU0 0;\r\nPD100 0;\r\nPD100 100;\r\n") << square;
    QTest::newRow("one per line, no semicolons") << QByteArray("IN\nSP1\nPU0 0\nPD100 0\nPD100 100\n") << square;
    QTest::newRow("glued without separators") << QByteArray("PU0,0PD100,0PD100,100") << square;
    QTest::newRow("several pairs in one command") << QByteArray("PU0,0;PD100,0,100,100;") << square;
    QTest::newRow("lower case") << QByteArray("pu0,0;pd100,0;pd100,100;") << square;
    // The length has to be given: built from the literal alone, QByteArray would stop at the NUL
    // and the text after it would not be part of the test.
    QTest::newRow("text after NUL ignored") << QByteArray("PU0,0;PD100,0;PD100,100;\0PD500,500;", 34) << square;

    // If PA failed to end relative mode, the line would run to 30,30 instead of 20,20.
    QTest::newRow("PA after PR") << QByteArray("PR;PU10,10;PA;PD20,20;") << QStringLiteral("M10,10 L20,20");
    // Each pair counts from the point before it, not from where the command began: 0 + 10 = 10,
    // then 10 + 10 = 20.
    QTest::newRow("PR steps") << QByteArray("PU0,0;PR;PD10,0,10,0;") << QStringLiteral("M0,0 L10,0 L20,0");
    QTest::newRow("PUPA") << QByteArray("PR;PU5,5;PUPA0,0;PD10,0;") << QStringLiteral("M0,0 L10,0");
    // The mode glued behind PU outlives its command: 5,5 plus 10,0 is 15,5, and the following PD
    // is still relative, so it ends at 15,15.
    QTest::newRow("PUPR") << QByteArray("PU5,5;PUPR10,0;PD0,10;") << QStringLiteral("M15,5 L15,15");
    QTest::newRow("PDPA") << QByteArray("PR;PU10,10;PDPA0,0;") << QStringLiteral("M10,10 L0,0");
    QTest::newRow("PDPR") << QByteArray("PU5,5;PDPR10,0,0,10;") << QStringLiteral("M5,5 L15,5 L15,15");
    QTest::newRow("PAPU and PAPD") << QByteArray("PR;PAPU5,5;PAPD15,5;") << QStringLiteral("M5,5 L15,5");
    QTest::newRow("PRPU and PRPD") << QByteArray("PU5,5;PRPU5,5;PRPD10,0;") << QStringLiteral("M10,10 L20,10");
    // With no move before it, the first stroke starts at 0,0, where the pen rests at the
    // beginning.
    QTest::newRow("pen down before any move starts at the pen")
        << QByteArray("PD10,0;") << QStringLiteral("M0,0 L10,0");

    QTest::newRow("SP and IN change nothing")
        << QByteArray("SP1;PU0,0;IN;PD10,10;SP0;") << QStringLiteral("M0,0 L10,10");
    // IP's four numbers are corner points for scaling. Read as coordinates they would leave
    // strokes or a different start.
    QTest::newRow("IP alone moves nothing") << QByteArray("IP0,0,50,50;PD10,0;") << QStringLiteral("M0,0 L10,0");

    // Commands a plotter draws nothing with neither move nor draw, with the
    // pen down too, whatever their numbers.
    QTest::newRow("set-up commands between strokes")
        << QByteArray("BP5,1;PS42000,29700;NP8;PC1,255,0,0;PU0,0;PD100,0;PC1,255,0,0;LA1,4,2,4;PW0.35,1;TR0;"
                      "SI0.2,0.3;SR1,2;DI1,0;DR0,1;IW0,0,50,50;RO90;SP2;LT4,2;VS10;WU0;QL100;PD100,100;")
        << square;
    // The line to 100,0 still starts at 0,0, which shows that these commands leave the pen's
    // position alone too.
    QTest::newRow("fills draw nothing") << QByteArray("PU0,0;RA50,50;RR10,10;WG10,0,90;FT1;FP;PD100,0,100,100;")
                                        << square;
    // Mnemonics glued to a command without numbers are read two letters at
    // a time; a lone letter is no command.
    QTest::newRow("glued behind commands without numbers")
        << QByteArray("PU0,0;PM2FTFPPE=G\xC2\xBF;PA100,100;") << square;
    QTest::newRow("glued pairs in lower case") << QByteArray("pu0,0pd100,0pdpa100,100") << square;
    // If the numbers behind X were handed to the PD before it, a stroke to 5,5 would appear.
    QTest::newRow("a lone letter is passed over with its numbers")
        << QByteArray("PU0,0;PD100,0;X5,5;PD100,100;") << square;
    // The character after the 1 is the letter O. PD is left with a single 1, which has no partner,
    // so the pen goes down without moving and strikes a dot at 0,0; the O is passed over with
    // 0,50.
    QTest::newRow("a letter ends the numbers") << QByteArray("PU0,0;PD1O0,50;") << QStringLiteral("M0,0 L0,0");
    // The quoted name holds a semicolon and whole pen commands, so the quotes have to be honoured
    // before the text is cut into commands.
    QTest::newRow("quoted picture name") << QByteArray("BP1,\"PD500,500;PA0,0\",5,1;PU0,0;PD100,0;PD100,100;")
                                         << square;
    // The count before W says how many raw bytes follow, and those must be skipped unread: 6 bytes
    // are PD9,9; including the semicolon. A lower-case w lets the same escape sequence go on, so
    // 2W then takes the two bytes PD.
    QTest::newRow("raster data between plotter text")
        << QByteArray("\x1b%1A\x1b*r1A\x1b*b6WPD9,9;\x1b*b6wPD9,9;2WPD\x1b*rC\x1b%1BPU0,0;PD100,0,100,100;") << square;
    // The literal is split after \x1b because the E that follows is a hexadecimal digit and would
    // otherwise become part of the escape.
    QTest::newRow("job language lines") << QByteArray(
        "\x1b%-12345X@PJL SET PAPER=A4\r\n@PJL ENTER LANGUAGE=HPGL2\r\n\x1b"
        "E\x1b%0BIN;"
        "PU0,0;PD100,0,100,100;\x1b%0A\x1b%-12345X@PJL EOJ\r\n")
                                        << square;

    // SC's user units land on IP's points P1 and P2.
    QTest::newRow("SC maps user units onto P1 and P2")
        << QByteArray("IP1000,1000,3000,2000;SC0,100,0,50;PU0,0;PD100,0,100,50;")
        << QStringLiteral("M1000,1000 L3000,1000 L3000,2000");
    // One user unit is 2000 / 100 = 20 plotter units across and 1000 / 50 = 20 up. The move to
    // 10,10 lands on 1000 + 200 = 1200; the step of 10 adds 200 and the step of 5 adds 100. Adding
    // P1 to a step as well would throw it 1000 units off.
    QTest::newRow("SC steps scale without the origin")
        << QByteArray("IP1000,1000,3000,2000;SC0,100,0,50;PU10,10;PR;PD10,0,0,5;")
        << QStringLiteral("M1200,1200 L1400,1200 L1400,1300");
    // The range SC gave has to be remembered, since P1 and P2 arrive after it: 500 / 100 makes a
    // factor of 5.
    QTest::newRow("IP after SC scales anew")
        << QByteArray("SC0,100,0,100;IP0,0,500,500;PU0,0;PD100,100;") << QStringLiteral("M0,0 L500,500");
    // P2 moves along with P1, from 500,500 to 600,600, so the factor stays 5 and 100 lands on 100
    // + 500 = 600.
    QTest::newRow("IP with P1 alone keeps the size")
        << QByteArray("IP0,0,500,500;SC0,100,0,100;IP100,100;PU0,0;PD100,100;") << QStringLiteral("M100,100 L600,600");
    // The smaller factor rules both axes: 4000 / 10 is 400 but 1000 / 10 is 100. The range then
    // fills 1000 of the 4000 units, and half of the remaining 3000 goes to the left, so x starts
    // at 1500.
    QTest::newRow("SC isotropic, spare room shared")
        << QByteArray("IP0,0,4000,1000;SC0,10,0,10,1;PU0,0;PD10,10;") << QStringLiteral("M1500,0 L2500,1000");
    // The two extra numbers give the share of spare room on the left and at the bottom. With 0 the
    // range starts at P1 and the 3000 spare units stay on the right.
    QTest::newRow("SC isotropic, spare room on the right")
        << QByteArray("IP0,0,4000,1000;SC0,10,0,10,1,0,0;PU0,0;PD10,10;") << QStringLiteral("M0,0 L1000,1000");
    // With type 2 the values are a minimum and a factor per axis, and P2 plays no part. The point
    // 0,0 becomes 100 + 10 x 2 = 120 and 200 + 20 x 3 = 260.
    QTest::newRow("SC point factor") << QByteArray("IP100,200,5000,5000;SC-10,2,-20,3,2;PU-10,-20;PD0,0;")
                                     << QStringLiteral("M100,200 L120,260");
    // Without IP there are no points to stretch the range onto, so a user unit counts as a plotter
    // unit and 100 stays 100.
    QTest::newRow("SC without IP keeps the user units' size")
        << QByteArray("SC0,1,0,1;PU0,0;PD100,0;PD100,50;") << QStringLiteral("M0,0 L100,0 L100,50");
    // The range runs from 10 at P1 to 0 at P2, so x = 0 lands on 100 and x = 1 ten units to its
    // left.
    QTest::newRow("SC with a reversed range mirrors")
        << QByteArray("IP0,0,100,100;SC10,0,0,10;PU0,0;PD1,0;") << QStringLiteral("M100,0 L90,0");
    // A point reached before scaling ends keeps its place: 1,1 was drawn to as 10,10, while 50,50
    // is already in plotter units.
    QTest::newRow("SC alone turns scaling off")
        << QByteArray("IP0,0,100,100;SC0,10,0,10;PU1,1;SC;PD50,50;") << QStringLiteral("M10,10 L50,50");
    QTest::newRow("IN turns scaling off")
        << QByteArray("IP0,0,100,100;SC0,10,0,10;IN;PU1,1;PD2,2;") << QStringLiteral("M1,1 L2,2");
    // A range from 5 to 5 would mean a division by zero. The whole command is dropped, so the
    // usable y range has no effect either.
    QTest::newRow("SC with an empty range changes nothing")
        << QByteArray("SC5,5,0,10;PU1,1;PD2,2;") << QStringLiteral("M1,1 L2,2");
    QTest::newRow("SC with one value changes nothing")
        << QByteArray("SC100;PU0,0;PD10,0;") << QStringLiteral("M0,0 L10,0");
    // Encoded points pass through the same scaling as plain ones: the step of 1 user unit is 1000
    // / 10 = 100 plotter units.
    QTest::newRow("PE in user units") << QByteArray("IP0,0,1000,1000;SC0,10,0,10;PE<=\xBF\xBF\xC1\xBF;")
                                      << QStringLiteral("M0,0 L100,0");

    // Edges are strokes, drawn whatever the pen; the pen stays put.
    QTest::newRow("EA") << QByteArray("PU10,10;EA50,30;PD10,0;")
                        << QStringLiteral("M10,10 L50,10 L50,30 L10,30 L10,10 M10,10 L10,0");
    // The corner is relative to the pen: 10 + 40 and 10 + 20 give 50,30, the same rectangle as EA
    // above. The closing move puts the pen back at its start.
    QTest::newRow("ER") << QByteArray("PU10,10;ER40,20;")
                        << QStringLiteral("M10,10 L50,10 L50,30 L10,30 L10,10 M10,10");
    // A polygon is only defined between PM0 and PM2: filled it draws
    // nothing, edged each subpolygon is closed.
    QTest::newRow("polygon filled") << QByteArray("PU0,0;PM0;PD100,0,100,100,0,100;PM2;FP;PU200,200;PD300,200;")
                                    << QStringLiteral("M200,200 L300,200");
    // The line back to a subpolygon's first point is added by edging and does not carry the pen
    // along: it ends at 30,30, the last point given, and not at 20,20 where the second outline
    // closes.
    QTest::newRow("polygon edged") << QByteArray("PU0,0;PM0;PD100,0,100,100;PM1;PU20,20;PD30,20,30,30;PM2;EP;")
                                   << QStringLiteral("M0,0 L100,0 L100,100 L0,0 M20,20 L30,20 L30,30 L20,20 M30,30");

    // The move made inside polygon mode is not drawn but still counts as the pen's position, so
    // the next stroke starts at 100,100.
    QTest::newRow("DF leaves polygon mode, the pen where it is")
        << QByteArray("PU0,0;PD10,0;PM0;PU100,100;DF;PD;PA50,50;") << QStringLiteral("M0,0 L10,0 M100,100 L50,50");

    // One unreadable number costs its own value and not its pair: x becomes 0 and y stays 50, so
    // the numbers after it do not shift.
    QTest::newRow("not a number reads as 0") << QByteArray("PU0,0;PD1.2.3,50;") << QStringLiteral("M0,0 L0,50");
    // 400 digits exceed what a double can hold, in either sign. Infinite coordinates would ruin
    // the bounds the placement relies on, so such a value reads as 0 while its partner is kept.
    QTest::newRow("huge numbers read as 0")
        << (QByteArray("PU5,5;PD") + QByteArray(400, '9') + QByteArray(",7;PD-1") + QByteArray(400, '0') + ",9;")
        << QStringLiteral("M5,5 L0,7 L0,9");
    QTest::newRow("value without partner ignored") << QByteArray("PU0,0;PD10,10,20;") << QStringLiteral("M0,0 L10,10");
    QTest::newRow("empty") << QByteArray() << QString();

    // Label text and comments are text, not coordinates, whatever digits
    // or letters they hold.
    QTest::newRow("LB text to ETX") << QByteArray("PU0,0;PD100,0;LBPart 12,34 PD 50,50\x03;PD100,100;") << square;
    // With @ as terminator, the semicolon and the PA3,3 inside the label are still text. DT
    // without a value brings ETX back, which the second label then relies on.
    QTest::newRow("LB text to the terminator DT sets")
        << QByteArray("PU0,0;PD100,0;DT@,1;LBLot 7;8 PA3,3@PD100,100;DT;LB9,9\x03") << square;
    QTest::newRow("CO comment") << QByteArray("PU0,0;CO \"rev 2: 10,20 PD5,5\";PD100,0;PD100,100;") << square;
    // SM takes the character behind it as a symbol, so the 5 is no number; SM alone ends symbol
    // mode.
    QTest::newRow("SM symbol") << QByteArray("PU0,0;SM5;PD100,0;SM;PD100,100;") << square;
    // The escape beginning with a dot runs to its colon, so the semicolons inside it must not be
    // taken for ends of commands.
    QTest::newRow("escapes around plotter text")
        << QByteArray("\x1b%-1BIN;PU0,0;PD100,0;\x1b.I81;;17:PD100,100;\x1b%0A") << square;

    // Encoded polylines: in base 64 (0 is \xBF, 100 is G\xC2, -100 H\xC2), an
    // absolute pen-up start, then steps relative to it.
    QTest::newRow("PE base 64") << QByteArray("PE<=\xBF\xBFG\xC2\xBF\xBFG\xC2;") << square;
    // The 7 selects base 32, where digits that go on count from byte 63 and the closing digit from
    // 95, lowest first. G is 71 - 63 = 8 and e is 101 - 95 = 6, making 8 + 6 x 32 = 200. The
    // lowest bit is the sign and the rest the value, hence 100.
    QTest::newRow("PE base 32") << QByteArray("PE7<=__Ge__Ge;") << square;
    // The byte behind > decodes to 2 fraction bits, so coordinates are divided by 4 and the 100
    // becomes 25.
    QTest::newRow("PE fraction bits") << QByteArray("PE>\xC3<=\xBF\xBFG\xC2\xBF;") << QStringLiteral("M0,0 L25,0");
    // Without the < flag the pen is down inside PE, so even the absolute jump to 0,0 is drawn.
    QTest::newRow("PE negative and absolute")
        << QByteArray("PU10,10;PE=\xBF\xBFH\xC2\xBF;PU;") << QStringLiteral("M10,10 L0,0 L-100,0");
    // The number behind the colon is a pen and not a coordinate. The < lifts the pen for the next
    // point alone: 100,100 is a move, and the step of -100 after it draws again.
    QTest::newRow("PE pen number and pen up in between") << QByteArray("PE:\xC1<=\xBF\xBFG\xC2\xBF<\xBFG\xC2\xBFH\xC2;")
                                                         << QStringLiteral("M0,0 L100,0 M100,100 L100,0");
    // "_PD_" in base 32 is the point (0, -88), not a pen command.
    QTest::newRow("PE data that reads like PD") << QByteArray("PU0,0;PE7=_PD_;") << QStringLiteral("M0,0 L0,-88");
    // Bytes 128-160 and 255 are ignored, and so is a flag's eighth bit.
    QTest::newRow("PE ignored bytes") << QByteArray("PE<=\x80\xBF\xA0\xBFG\xFF\xC2\x9B\xBF\xBFG\xC2;") << square;
    // Bytes BA, BC and BD are the flags for pen number, pen up and absolute with their top bit
    // set; without it they are :, < and =.
    QTest::newRow("PE flags with the eighth bit")
        << QByteArray("PE\xBA\xC1\xBC\xBD\xBF\xBFG\xC2\xBF\xBFG\xC2;") << square;
    QTest::newRow("PE base 32 flag with the eighth bit") << QByteArray("PE\xB7<=__Ge__Ge;") << square;
    // PE leaves the pen down and at its last point, so the plain PA after it draws from 100,0.
    QTest::newRow("PE then plain commands")
        << QByteArray("PE<=\xBF\xBFG\xC2\xBF;PA100,100;") << QStringLiteral("M0,0 L100,0 L100,100");

    // Three points in a row lie on no circle of finite radius, so the arc falls back to a straight
    // line to its end.
    QTest::newRow("AT in a line draws a line") << QByteArray("PU0,0;PD;AT50,0,100,0;") << QStringLiteral("M0,0 L100,0");
    QTest::newRow("AT with the pen up moves to its end")
        << QByteArray("PU100,0;AT0,100,-100,0;PD-100,50;") << QStringLiteral("M-100,0 L-100,50");
    // A Bezier curve's control points are the command's own.
    QTest::newRow("BZ") << QByteArray("PU0,0;PD;BZ0,100,100,100,100,0,100,-50,200,-50,200,0;")
                        << QStringLiteral("M0,0 C0,100 C100,100 C100,0 C100,-50 C200,-50 C200,0");
    // All three points of a curve count from that curve's start, not from one another: the first
    // starts at 10,10 and ends at 110,10, so the second's 0,-50 becomes 110,-40.
    QTest::newRow("BR steps from each curve's start")
        << QByteArray("PU10,10;PD;BR0,100,100,100,100,0,0,-50,100,-50,100,0;")
        << QStringLiteral("M10,10 C10,110 C110,110 C110,10 C110,-40 C210,-40 C210,10");
    // Pen up, a curve shrinks to a move to its last point, with no cubic left in the path.
    QTest::newRow("BZ with the pen up moves to its end")
        << QByteArray("PU0,0;BZ0,100,100,100,100,0;PD100,50;") << QStringLiteral("M100,0 L100,50");
    QTest::newRow("AA with the pen up moves to the arc's end")
        << QByteArray("PU100,0;AA0,0,90;PD0,50;") << QStringLiteral("M0,100 L0,50");

    // A pen lowered and lifted without moving strikes a dot.
    QTest::newRow("dots of PD without coordinates")
        << QByteArray("PU10,10;PD;PU;PU20,20;PD;PU;") << QStringLiteral("M10,10 L10,10 M20,20 L20,20");
    // parsePLT keeps the final move; dropping it is left to PLTImage, which trailingPenLiftDropped
    // checks.
    QTest::newRow("dot of PD to the pen's position")
        << QByteArray("PU5,5;PD5,5;PU30,0;") << QStringLiteral("M5,5 L5,5 M30,0");
    // The end of the file counts as a lift, so a pen still down without having moved leaves its
    // dot.
    QTest::newRow("dot at the end of the file") << QByteArray("PU5,5;PD;") << QStringLiteral("M5,5 L5,5");
    // Lowering the pen must not leave a dot at once: the PD that follows turns the mark into the
    // start of a line.
    QTest::newRow("a line is no dot") << QByteArray("PU0,0;PD;PD10,0;PU;") << QStringLiteral("M0,0 L10,0");
    QTest::newRow("repeated point in a line is no dot")
        << QByteArray("PU0,0;PD10,0,10,0,20,0;PU;") << QStringLiteral("M0,0 L10,0 L20,0");
    QTest::newRow("only separators") << QByteArray(";;\r\n;,;") << QString();
}

// Compares the parser's raw output, before any placement, so a failure here lies in reading the
// commands and not in scaling or moving the logo.
void tst_pltlogo::commands()
{
    QFETCH(QByteArray, plt);
    QFETCH(QString, expected);
    QCOMPARE(describe(pltfileimage::parsePLT(plt, QPointF(0, 0))), expected);
}

void tst_pltlogo::trailingPenLiftDropped()
{
    const QPainterPath raw = pltfileimage::parsePLT("PU0,0;PD100,0;PU300,300;", QPointF(0, 0));
    QCOMPARE(describe(raw), QStringLiteral("M0,0 L100,0 M300,300"));
    // Starts from a value the import should not leave, so the comparison below proves that the
    // status was written.
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath placed = pltfileimage::PLTImage(LogoPlacement(), "PU0,0;PD100,0;PU300,300;", &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    QCOMPARE(placed.elementCount(), 2);
    // The width is that of the drawn line, 100 units. The stray move to 300 must not count, or it
    // would shift and shrink logos that are fitted to a block.
    QCOMPARE(placed.boundingRect().width(), 100 / Unit);

    // A file of moves only draws nothing, and says so.
    QVERIFY(pltfileimage::PLTImage(LogoPlacement(), "PU0,0;PU50,50;", &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::NothingDrawn);
}

// Arcs and circles in plotter units (y up): the pen's path must run on the
// circle through centre and the start, counter-clockwise for a positive
// sweep, and end where the sweep does, within the import's 2 um at the
// largest logo size (checked on the curve itself, far finer here).
void tst_pltlogo::arcs_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<QPointF>("after"); // where the pen is afterwards

    // The four values behind the text are the circle's centre, the arc's start, its signed sweep
    // in degrees and the pen's place afterwards. Here a quarter turn from 100,0 about the origin
    // ends at 0,100.
    QTest::newRow("AA quarter") << QByteArray("PU100,0;PD;AA0,0,90;") << QPointF(0, 0) << QPointF(100, 0) << 90.0
                                << QPointF(0, 100);
    // The fourth number is a chord angle. The arc must still come out as smooth curves, as the
    // check along the curve would find chords of 5 degrees off the circle.
    QTest::newRow("AA with chord angle, clockwise") << QByteArray("PA300,200;PD;AA200,200,-180,5;") << QPointF(200, 200)
                                                    << QPointF(300, 200) << -180.0 << QPointF(100, 200);
    // The centre is relative to the pen: 50 - 50 = 0 across and 50 + 0 = 50 up, a radius of 50.
    // Three quarters of a turn from the right-hand side end at the bottom, 0,0.
    QTest::newRow("AR relative centre") << QByteArray("PU50,50;PD;AR-50,0,270;") << QPointF(0, 50) << QPointF(50, 50)
                                        << 270.0 << QPointF(0, 0);
    QTest::newRow("AA full turn") << QByteArray("PU10,0;PD;AA0,0,360;") << QPointF(0, 0) << QPointF(10, 0) << 360.0
                                  << QPointF(10, 0);
    QTest::newRow("AT through a point") << QByteArray("PU100,0;PD;AT0,100,-100,0;") << QPointF(0, 0) << QPointF(100, 0)
                                        << 180.0 << QPointF(-100, 0);
    // The middle point decides the direction. The short way from 100,0 to 0,100 is +90 degrees but
    // misses 0,-100, so the arc has to go clockwise through 270.
    QTest::newRow("AT the long way round")
        << QByteArray("PU100,0;PD;AT0,-100,0,100;") << QPointF(0, 0) << QPointF(100, 0) << -270.0 << QPointF(0, 100);
    // Both points are relative to the pen. The circle is centred on 100,0, and passing over its
    // top from left to right is clockwise.
    QTest::newRow("RT clockwise") << QByteArray("PU0,0;PD;RT100,100,200,0;") << QPointF(100, 0) << QPointF(0, 0)
                                  << -180.0 << QPointF(200, 0);
    // With start and end the same, three points do not fix a circle; the middle point is taken as
    // the opposite end of a diameter, which puts the centre halfway at 50,0.
    QTest::newRow("AT back to the start is a circle")
        << QByteArray("PU0,0;PD;AT100,0,0,0;") << QPointF(50, 0) << QPointF(0, 0) << 360.0 << QPointF(0, 0);
    // Here the pen is the centre, so the arc starts a radius away at 110,20 and the pen returns to
    // 10,20.
    QTest::newRow("EW about the pen") << QByteArray("PU10,20;EW100,0,90;") << QPointF(10, 20) << QPointF(110, 20)
                                      << 90.0 << QPointF(10, 20);
    // A negative radius turns the zero direction round: the arc starts left of the pen, and the
    // sign of the sweep still sets the direction.
    QTest::newRow("EW negative radius, clockwise")
        << QByteArray("PU0,0;EW-50,0,-45;") << QPointF(0, 0) << QPointF(-50, 0) << -45.0 << QPointF(0, 0);
    QTest::newRow("CI about the pen, pen up")
        << QByteArray("PU40,40;CI25;") << QPointF(40, 40) << QPointF(65, 40) << 360.0 << QPointF(40, 40);
    QTest::newRow("CI with chord angle, pen down")
        << QByteArray("PA0,0;PD;CI1000,10;") << QPointF(0, 0) << QPointF(1000, 0) << 360.0 << QPointF(0, 0);
}

// Finds the arc in the parsed path, samples its cubics and checks distance from the centre, total
// turn, end point and the pen's final place. Straight edges before or after the arc, as a wedge
// has, are left to wedgeEdges.
void tst_pltlogo::arcs()
{
    QFETCH(QByteArray, plt);
    QFETCH(QPointF, centre);
    QFETCH(QPointF, start);
    QFETCH(double, sweep);
    QFETCH(QPointF, after);
    // Back in plotter units.
    const QPainterPath path = pltfileimage::parsePLT(plt, QPointF(0, 0));
    const auto plotter = [](const QPointF& p) { return QPointF(p.x() * Unit, -p.y() * Unit); };
    const double radius = QLineF(centre, start).length();
    const double startAngle = std::atan2(start.y() - centre.y(), start.x() - centre.x());

    // The arc's own pieces: the first cubic's start is the arc's.
    int first = -1;
    // The element before the first curve is the arc's start, be it a move or the end of a wedge's
    // edge.
    for (int i = 0; i < path.elementCount() && first < 0; ++i)
        if (path.elementAt(i).isCurveTo())
            first = i - 1;
    QVERIFY(first >= 0);
    QCOMPARE(plotter(path.elementAt(first)), start);
    // The end is computed from centre, radius and sweep, independently of the points the importer
    // produced.
    const QPointF sweptTo = centre
        + QPointF(radius * std::cos(startAngle + sweep * M_PI / 180),
                  radius * std::sin(startAngle + sweep * M_PI / 180));
    // Allowed: 2 um at the largest size the arc (and so its logo) can take.
    const double extent = std::fabs(sweep) >= 180 ? 2 * radius : QLineF(start, sweptTo).length() / M_SQRT2;
    // The quotient is the largest magnification a logo of this extent can get, so the tolerance is
    // divided by it and brought back to plotter units. For the quarter arc of radius 100 the chord
    // is 141.4 and the extent 100, which allows about 0.00043 units.
    const double allowed = 0.02 / (3276.8 * M_SQRT2 / (extent / Unit)) * Unit;
    double travelled = 0;
    double previousAngle = startAngle;
    QPointF end;
    // Steps over three elements at a time, one cubic, and stops at the first line or move, such as
    // a wedge's edge back to its centre.
    for (int i = first + 1; i + 2 < path.elementCount() && path.elementAt(i).isCurveTo(); i += 3) {
        const QPointF p0 = plotter(path.elementAt(i - 1)), p1 = plotter(path.elementAt(i)),
                      p2 = plotter(path.elementAt(i + 1)), p3 = plotter(path.elementAt(i + 2));
        // Sampling inside the cubic matters: its end points could lie on the circle while the
        // curve bulges off it between them.
        for (int step = 1; step <= 64; ++step) {
            const double t = step / 64.0, u = 1 - t;
            const QPointF p = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            QVERIFY2(std::fabs(QLineF(centre, p).length() - radius) <= allowed,
                     qPrintable(QStringLiteral("off the circle by %1").arg(QLineF(centre, p).length() - radius)));
            const double angle = std::atan2(p.y() - centre.y(), p.x() - centre.x());
            // atan2 jumps from 180 to -180 degrees, so the difference is brought into half a turn
            // either way: from 179 to -179 counts as +2 and not -358. Summing these steps keeps
            // the direction and tells a full circle from no turn at all.
            travelled += std::remainder(angle - previousAngle, 2 * M_PI);
            previousAngle = angle;
        }
        end = p3;
    }
    // Comparing the summed turn catches an arc drawn the wrong way round, which distance and end
    // point alone would accept.
    QVERIFY2(std::fabs(travelled * 180 / M_PI - sweep) < 1e-6, qPrintable(QString::number(travelled * 180 / M_PI)));
    QVERIFY(QLineF(end, sweptTo).length() < 1e-9);
    // The pen goes on from where the command leaves it.
    QVERIFY(QLineF(plotter(path.currentPosition()), after).length() < 1e-9);
}

// A wedge's edges run out from its centre, round its arc and back, drawn
// whatever the pen; a full turn is the circle alone, and so is a circle's
// polygon when edged.
void tst_pltlogo::wedgeEdges()
{
    const QStringList wedge =
        describe(pltfileimage::parsePLT("PU0,0;EW100,0,90;", QPointF(0, 0))).split(QLatin1Char(' '));
    QVERIFY(wedge.size() > 6);
    // The first edge runs from the centre to the arc's start, before any curve.
    QCOMPARE(wedge.mid(0, 2), QStringList({ "M0,0", "L100,0" }));
    // The arc ends at 0,100, the second edge returns to the centre, and the last move restores the
    // pen.
    QCOMPARE(wedge.mid(wedge.size() - 3), QStringList({ "C0,100", "L0,0", "M0,0" }));
    const QStringList circle =
        describe(pltfileimage::parsePLT("PU0,0;EW100,0,360;", QPointF(0, 0))).split(QLatin1Char(' '));
    // A full turn starts on the circle itself, with no line out from the centre.
    QCOMPARE(circle.first(), QStringLiteral("M100,0"));
    QCOMPARE(circle.mid(circle.size() - 2), QStringList({ "C100,0", "M0,0" }));
    // No L may appear: the circle already ends where it began, so closing the polygon must add
    // neither a line of no length nor one from the centre.
    const QString polygon = describe(pltfileimage::parsePLT("PU0,0;PM0;CI100;PM2;EP;", QPointF(0, 0)));
    QVERIFY2(polygon.startsWith(QLatin1String("M100,0 C")) && polygon.endsWith(QLatin1String(" C100,0 M0,0"))
                 && !polygon.contains(QLatin1Char('L')),
             qPrintable(polygon));
}

// Pairs text that breaks the encoding with a fragment of the reason the debug log must give.
void tst_pltlogo::unreadableEncodedPolylinesAreRefused_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<QString>("why");
    // The good stroke in front makes clear that the whole file is refused, not just the broken
    // command.
    QTest::newRow("point without its y") << QByteArray("PU0,0;PD10,0;PE<=\xBF;") << QStringLiteral("without its y");
    // G is a digit that announces more, so the semicolon arrives inside a number.
    QTest::newRow("number cut short by ;") << QByteArray("PE<=\xBFG;PD5,5;") << QStringLiteral("cut short");
    QTest::newRow("byte outside the encoding") << QByteArray("PE!\xBF;") << QStringLiteral("byte 33");
    // Each ? is a digit 0 that does not close the number, so it is the count of digits and not the
    // value that goes too far.
    QTest::newRow("number too long") << QByteArray("PE????????????\xBF\xBF;") << QStringLiteral("longer");
    // The number decodes to 100 fraction bits; the point after it is complete, which leaves the
    // fraction as the one fault.
    QTest::newRow("fraction bits beyond a double") << QByteArray("PE>G\xC2\xBF\xBF;") << QStringLiteral("fraction");
}

// The expected log message may be announced only when debug output is on, because Qt Test fails a
// test whose announced message does not arrive. The status and its sentence are checked either
// way.
void tst_pltlogo::unreadableEncodedPolylinesAreRefused()
{
    QFETCH(QByteArray, plt);
    QFETCH(QString, why);
    LogoImportStatus status = LogoImportStatus::Ok;
    // The reason is in the debug log, when the user's logging rules let it.
    if (lcContent().isDebugEnabled())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("PE.*") + why));
    QVERIFY(pltfileimage::PLTImage(LogoPlacement(), plt, &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::EncodedPolyline);
    QVERIFY(logoimport::statusMessage(status).contains(QLatin1String("(PE)")));
}

// Instrument plots mark nothing but dots: such a file is a logo of dots,
// placed by their extent.
void tst_pltlogo::dotsOnlyFileImports()
{
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = pltfileimage::PLTImage(LogoPlacement { QPointF(50, 30), 0, 0, 0 },
                                                     "IN;SP1;PU0,0;PD;PU567,0;PD;PU567,567;PD;PU;SP0;", &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    // Plotter points 0,0, 567,0 and 567,567 lie 10 path units apart, and the lowest left one goes
    // to 50,30. As y points down in the path, the upper dot is at 30 - 10 = 20.
    QCOMPARE(describeElements(path), QStringLiteral("M50,30 L50,30 M60,30 L60,30 M60,20 L60,20"));
}

// Plots as CAD programs and instruments write them (make_plt_fixtures.py
// writes each from its geometry, with the strokes a pen plotter traces for
// it): the logo must hold those strokes and no others, within a thousandth
// of the drawing's size, upright and at the plot's scale.
void tst_pltlogo::plotterFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("HPGL/2 plot of a CAD program") << QStringLiteral("cad_plot");
    QTest::newRow("instrument plot in user units") << QStringLiteral("instrument_sc");
}

// Checks the raw strokes first and the placed size afterwards. The fixture's .plt and .json share
// a name, and the JSON is the reference for both steps.
void tst_pltlogo::plotterFiles()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(BRIVOLTE_TEST_DATA "/") + name + QStringLiteral(".plt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray plt = file.readAll();
    const Strokes expected = expectedStrokes(name + QStringLiteral(".json"));
    QRectF extent;
    // A segment may run left or down, which gives a rectangle of negative size, so it is
    // normalized before it joins the extent. Dots are not counted, so the proportions below rely
    // on them lying within the segments.
    for (const QLineF& segment : expected.segments)
        extent |= QRectF(segment.p1(), segment.p2()).normalized();
    // Catches a fixture without strokes, which an empty drawing would otherwise match, and keeps
    // the division by the height below valid.
    QVERIFY(extent.width() > 0 && extent.height() > 0);

    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = pltfileimage::parsePLT(plt, QPointF(0, 0), &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    QString curve;
    const QString difference =
        differenceBetween(strokesOf(path, &curve), expected, 0.001 * std::max(extent.width(), extent.height()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // A curve would be missing from the comparison, so its presence is a failure by itself.
    QVERIFY2(curve.isEmpty(), qPrintable(curve));

    // Placed on a block it keeps the plot's proportions.
    const QRectF placed =
        pltfileimage::PLTImage(LogoPlacement { QPointF(10, 20), 0, 30, 12 }, plt, &status).boundingRect();
    QCOMPARE(status, LogoImportStatus::Ok);
    QVERIFY(qAbs(placed.height() - 12) < 1e-9);
    // The block's width of 30 does not limit the logo: the width follows from the height and the
    // plot's own ratio.
    QVERIFY(qAbs(placed.width() - 12 * extent.width() / extent.height()) < 1e-6);
}

void tst_pltlogo::builtInShapes_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : BuiltInShapes)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_pltlogo::builtInShapes()
{
    QFETCH(QString, name);
    LogoPlacement placement;
    // Width and height differ here, so a logo fitted to the width would fail the height check
    // below.
    placement.insertionPoint = QPointF(200, 300);
    placement.width = 50;
    placement.height = 40;
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = pltfileimage::PLTFileimage(placement, name, &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    const QRectF bounds = path.boundingRect();
    // The least a closed shape needs is a move and three lines.
    QVERIFY(path.elementCount() >= 4);
    QVERIFY(qAbs(bounds.left() - 200) < 1e-9);
    QVERIFY(qAbs(bounds.bottom() - 300) < 1e-9);
    QVERIFY(qAbs(bounds.height() - 40) < 1e-9);
}

void tst_pltlogo::triangleIsAMoveAndThreeLines()
{
    QFile file(QStringLiteral(":/Calbruneth/PLT/Triangle1.plt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Pins the shape's own text, since the size expected below comes from it: y runs from 747 down
    // to -1, which is 748 units, as wide as the shape is.
    QCOMPARE(file.readAll(), QByteArray("SP1;\r\nPU0 747;\r\nPD748 -1;\r\nPD0 -1;\r\nPD0 747;\r\nSP0;\r\n"));

    LogoPlacement placement;
    placement.insertionPoint = QPointF(10, 20);
    const QPainterPath path = pltfileimage::PLTFileimage(placement, QStringLiteral(":Triangle1.plt"));
    QCOMPARE(path.elementCount(), 4);
    QVERIFY(path.elementAt(0).isMoveTo());
    QVERIFY(path.elementAt(1).isLineTo() && path.elementAt(2).isLineTo() && path.elementAt(3).isLineTo());
    // Bottom-left corner on the insertion point, natural size kept.
    QCOMPARE(path.boundingRect(), QRectF(10, 20 - 748 / Unit, 748 / Unit, 748 / Unit));
}

// Designs hold a built-in shape by its name and image it again when they
// open: each shape must keep exactly the outline its lines say (a move for
// every "PU x y", a line for every "PD x y") and so its size and bounding
// rectangle, whatever else the reader learns.
void tst_pltlogo::builtInShapesKeepTheirOutline_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("bounds"); // plotter units, y up
    QTest::newRow("Circle1") << QStringLiteral("Circle1.plt") << QRectF(0, 0, 748, 748);
    QTest::newRow("Arrow1") << QStringLiteral("Arrow1.plt") << QRectF(0, 0, 748, 748);
    QTest::newRow("Triangle1") << QStringLiteral("Triangle1.plt") << QRectF(0, -1, 748, 748);
    QTest::newRow("Square1") << QStringLiteral("Square1.plt") << QRectF(0, 0, 748, 748);
    QTest::newRow("Logo_Short") << QStringLiteral("Logo_Short.plt") << QRectF(0, 0, 748, 748);
    QTest::newRow("Logo_Long") << QStringLiteral("Logo_Long.plt") << QRectF(0, 0, 2992, 748);
    QTest::newRow("CELogo1") << QStringLiteral("CELogo1.plt") << QRectF(0, 0, 1409, 748);
}

// Builds the expected outline from the file's lines with a regular expression, apart from the
// parser under test, then checks the raw path, the natural size and the size fitted to a block.
void tst_pltlogo::builtInShapesKeepTheirOutline()
{
    QFETCH(QString, name);
    QFETCH(QRectF, bounds);
    QFile file(QStringLiteral(":/Calbruneth/PLT/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QStringList expected;
    // Multiline mode makes ^ and $ work per line. The \r is spelled out because $ matches before
    // the line feed, and these files end their lines with both. Lines such as SP1; do not match
    // and are left out.
    const QRegularExpression line(QStringLiteral("^P([UD])(-?\\d+) (-?\\d+);\r$"), QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(QString::fromLatin1(text)); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        expected << QStringLiteral("%1%2,%3")
                        .arg(m.captured(1) == QLatin1String("U") ? QLatin1String("M") : QLatin1String("L"))
                        .arg(m.captured(2))
                        .arg(m.captured(3));
    }
    // Guards against a pattern that finds nothing, which would leave no outline to compare.
    QVERIFY(expected.size() >= 4);
    const QPainterPath raw = pltfileimage::parsePLT(text, QPointF(0, 0));
    QCOMPARE(describe(raw), expected.join(QLatin1Char(' ')));

    // Natural size at the insertion point, and fitted to a block's height.
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath natural =
        pltfileimage::PLTFileimage(LogoPlacement { QPointF(10, 20), 0, 0, 0 }, QLatin1Char(':') + name, &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    // The insertion point is the bottom-left corner, so the top lies one height above it, at a
    // smaller y.
    QCOMPARE(natural.boundingRect(),
             QRectF(10, 20 - bounds.height() / Unit, bounds.width() / Unit, bounds.height() / Unit));
    const QPainterPath fitted =
        pltfileimage::PLTFileimage(LogoPlacement { QPointF(10, 20), 0, 30, 12 }, QLatin1Char(':') + name, &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    const QRectF fittedBounds = fitted.boundingRect();
    QVERIFY(qAbs(fittedBounds.left() - 10) < 1e-12 && qAbs(fittedBounds.bottom() - 20) < 1e-12);
    QVERIFY(qAbs(fittedBounds.height() - 12) < 1e-12);
    // For Logo_Long, 12 x 2992 / 748 gives a width of 48, wider than the block's 30.
    QVERIFY(qAbs(fittedBounds.width() - 12 * bounds.width() / bounds.height()) < 1e-12);
}

void tst_pltlogo::placement_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRectF>("expected");

    // A 567 x 283.5 rectangle is 10 x 5 path units.
    const QByteArray rectangle("PU100,100;PD667,100;PD667,383.5;PD100,383.5;PD100,100;");
    // The rectangle starts at 100,100 in the file, but that offset is lost: its bottom-left corner
    // goes to 50,30, so the top is 30 - 5 = 25.
    QTest::newRow("natural size") << rectangle << 0.0 << 0.0 << 0.0 << QRectF(50, 25, 10, 5);
    // Fitting needs both sizes; a 0 in either leaves the natural size.
    QTest::newRow("height 0 keeps size") << rectangle << 0.0 << 30.0 << 0.0 << QRectF(50, 25, 10, 5);
    QTest::newRow("width 0 keeps size") << rectangle << 0.0 << 0.0 << 30.0 << QRectF(50, 25, 10, 5);
    // The factor is 20 / 5 = 4, making 40 by 20. The width of 1 switches fitting on but sets no
    // limit.
    QTest::newRow("fitted to height") << rectangle << 0.0 << 1.0 << 20.0 << QRectF(50, 10, 40, 20);
    // Turned a quarter counter-clockwise on screen about the insertion point.
    QTest::newRow("turned 90") << rectangle << 90.0 << 0.0 << 0.0 << QRectF(45, 20, 5, 10);
    // Turning comes first, so the height to fit is 10 and the factor 2. The turned logo lies left
    // of the insertion point, and scaling about that point takes its left side from 45 to 40.
    QTest::newRow("turned 90 then fitted") << rectangle << 90.0 << 1.0 << 20.0 << QRectF(40, 10, 10, 20);
    // A horizontal line has no height to fit: it keeps its length.
    QTest::newRow("horizontal line not fitted")
        << QByteArray("PU0,0;PD567,0;") << 0.0 << 10.0 << 10.0 << QRectF(50, 30, 10, 0);
}

void tst_pltlogo::placement()
{
    QFETCH(QByteArray, plt);
    QFETCH(double, angle);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRectF, expected);
    LogoPlacement placement { QPointF(50, 30), angle, width, height };
    const QRectF bounds = pltfileimage::PLTImage(placement, plt).boundingRect();
    // An absolute tolerance, since one row expects a height of 0, where a relative one has nothing
    // to work with.
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    QVERIFY2(near(bounds.left(), expected.left()) && near(bounds.top(), expected.top())
                 && near(bounds.width(), expected.width()) && near(bounds.height(), expected.height()),
             qPrintable(QStringLiteral("got %1 %2 %3 %4")
                            .arg(bounds.left())
                            .arg(bounds.top())
                            .arg(bounds.width())
                            .arg(bounds.height())));
}

// A name that leads nowhere gives one status, whether it is a file, a built-in shape or empty. A
// folder is told apart from these because something does exist under its name.
void tst_pltlogo::filesMissingOrUnreadable()
{
    LogoImportStatus status = LogoImportStatus::Ok;
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QStringLiteral("nothere.plt"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::FileMissing);
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QStringLiteral(":NoSuchShape.plt"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::FileMissing);
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QString(), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::FileMissing);
    // A folder in the file's place is not read: only plain files are.
    QVERIFY(QDir().mkpath(gPLTFolder + QStringLiteral("folder.plt")));
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QStringLiteral("folder.plt"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::NotAFile);
}

void tst_pltlogo::fileInPltFolder()
{
    // The folder may not be there yet, and opening a file for writing does not create it.
    QVERIFY(QDir().mkpath(gPLTFolder));
    QFile file(gPLTFolder + QStringLiteral("mine.plt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("IN;PU0 0;PD567 0;PD567 567;");
    // Closing writes out the buffered text before the importer opens the file.
    file.close();
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path =
        pltfileimage::PLTFileimage(LogoPlacement { QPointF(5, 5), 0, 0, 0 }, QStringLiteral("mine.plt"), &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    // 567 units are 10 path units, so the box is 10 by 10 and, with its bottom at y = 5, its top
    // is at -5.
    QCOMPARE(path.boundingRect(), QRectF(5, -5, 10, 10));
}

// Painter paths need no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(tst_pltlogo)
#include "tst_pltlogo.moc"
