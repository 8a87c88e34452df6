// Text layout, judged against the fonts' own outlines and widths and plain
// geometry: advances and heights on a line, glyphs standing on a circle,
// turning back at the end of an open curve and wrapping round a closed one,
// flips and turns as transforms of the straight text, and no non-finite
// point from degenerate texts. Also writes the renders people look at.
#include <QtTest>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>

#include <cmath>
#include <limits>

#include "commonviewfunc.h"
#include "curvewalker.h"
#include "globals.h"
#include "layoutrender.h"
#include "modfonthandler.h"
#include "shmfonthandler.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "textpathitem.h"

// Lets a QPainterPath be a test data column, as curveWalkerAgreesWithQt_data needs. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

// The numbers SetTypeofFont takes. The dot fonts (.dot) are laid out as StrokeFont as well; only
// .shm files and installed fonts have a type of their own here.
constexpr int StrokeFont = 1;
constexpr int SystemFont = 2;
constexpr int ShmFont = 6;

// Where FontFacts opens a built-in font directly. A block names the same file with just a colon in
// front: ":STANDARD.mod" there is ":/Calbruneth/Fonts/STANDARD.mod" here.
const QString BuiltIn = QStringLiteral(":/Calbruneth/Fonts/");

// Puts a block into a plain state: straight, unturned, unflipped, natural width. Tests change
// single settings afterwards, so this call must come first or it undoes them. Height and spacing
// are in units of ten path units: a height of 2.1 is 21 high in the path.
void makeTextBlock(textpathitem& block, int fontType, const QString& fontFile, const QString& text, double height,
                   double spacing)
{
    block.SetTypeofFont(fontType);
    block.SetFontFile(fontFile);
    block.SetMarkingString(text);
    block.SetFontHeight(height);
    block.SetSpacing(spacing);
    block.SetTextonCurve(false);
    block.SetCircularText(false);
    block.SetFlipText(false);
    block.SetInverted(false);
    block.SetMirror(false);
    block.SetConstantWidth(false);
    block.SetWidthScale(1.0);
    block.SetAngle(0);
    block.SetAutoAdjustSpacing(false);
    // With no original size recorded, the next layout stores the text's natural size here; tests
    // that lay out one block several times zero it again for a fresh reference.
    block.SetOriginalHeight(0);
    block.SetOriginalWidth(0);
}

// One font as its reader gives it: outline, advance width and top, read
// independently of the layout.
struct FontFacts
{
    // Both readers exist in every object, but only the one isShm selects gets a file, so each
    // accessor has to branch on it before asking.
    MODFontHandler mod;
    shmfonthandler shm;
    bool isShm = false;

    // Takes the bare file name without the colon that blocks use. The ending is compared with
    // case, and anything but ".shm" goes to the MOD reader, "FASTFTLAN.MOD" and the .dot files
    // included.
    explicit FontFacts(const QString& file)
        : isShm(file.endsWith(QLatin1String(".shm")))
    {
        if (isShm)
            shm.setfontfilename(BuiltIn + file);
        else
            mod.setfontfilename(BuiltIn + file);
    }
    // The height of the font in its own units. Tests get their scale from it as height x 10 /
    // top(): height 3.0 with a top of 21 gives 30 / 21.
    double top() { return isShm ? shm.getfontdtop() : mod.getfontdtop(); }
    QPainterPath outline(QChar c) { return isShm ? shm.getglyphpath(c.unicode()) : mod.getglyphpath(c.unicode()); }
    double width(QChar c)
    {
        if (isShm) {
            // A space in an .shm font advances by the width of "A". The outline is read before the
            // width, for the same code.
            const ushort code = c == QLatin1Char(' ') ? 'A' : c.unicode();
            shm.getglyphpath(code);
            return shm.getglyphwidth(code);
        }
        return mod.getglyphwidth(c.unicode());
    }
};

// Compares element by element, so paths that look alike but are split differently, or that start a
// stroke where the other goes on, count as different. The tolerance holds for x and y separately,
// in path units.
bool samePoints(const QPainterPath& a, const QPainterPath& b, double tolerance = 1e-9)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        if (a.elementAt(i).type != b.elementAt(i).type)
            return false;
        if (qAbs(a.elementAt(i).x - b.elementAt(i).x) > tolerance
            || qAbs(a.elementAt(i).y - b.elementAt(i).y) > tolerance)
            return false;
    }
    return true;
}

// Looks at the control points of curves too, as they are elements of their own. An empty path
// passes, so callers test for emptiness separately.
bool allFinite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return false;
    }
    return true;
}

// The turn and shift that carry a glyph's outline onto where it was placed;
// false when no rigid motion does (the glyph was distorted).
bool rigidFit(const QPainterPath& original, const QPainterPath& placed, QTransform& motion)
{
    // A motion needs two points to give a direction. When the function returns false from here or
    // from the check on the farthest point, motion is left untouched.
    if (original.elementCount() != placed.elementCount() || original.elementCount() < 2)
        return false;
    const QPointF o0 = original.elementAt(0);
    const QPointF p0 = placed.elementAt(0);
    // The turn is measured from the first point to the one farthest from it, because rounding in
    // the coordinates disturbs the direction of a long line least.
    int far = 0;
    double farthest = 0;
    for (int i = 1; i < original.elementCount(); ++i) {
        const double d = QLineF(o0, original.elementAt(i)).length();
        if (d > farthest) {
            farthest = d;
            far = i;
        }
    }
    // All points lie on one spot, so there is no direction to compare.
    if (farthest < 1e-6)
        return false;
    // The difference of two counter-clockwise angles. An outline whose line lies at 0 degrees and
    // is placed at 90 has turned by 90, which becomes rotate(-90) below.
    const double turn = QLineF(p0, placed.elementAt(far)).angle() - QLineF(o0, original.elementAt(far)).angle();
    // QLineF angles run counter-clockwise on screen, QTransform::rotate clockwise.
    QTransform rotation;
    rotation.rotate(-turn);
    const QPointF shift = p0 - rotation.map(o0);
    // QTransform products apply the left factor first: rotate about the origin, then shift. The
    // other way round the shift itself would be rotated and p0 missed.
    motion = rotation * QTransform::fromTranslate(shift.x(), shift.y());
    // The motion was fitted to two points only. Trying it on all the others is what shows a
    // stretched, bent or mirrored glyph.
    for (int i = 0; i < original.elementCount(); ++i) {
        if (QLineF(motion.map(QPointF(original.elementAt(i))), placed.elementAt(i)).length() > 1e-6)
            return false;
    }
    return true;
}

// Falls back to the first family listed when DejaVu Sans is not installed, and to an empty text
// when there is none; callers then skip the system font.
QString systemFamily()
{
    const QStringList families = QFontDatabase().families();
    if (families.contains(QStringLiteral("DejaVu Sans")))
        return QStringLiteral("DejaVu Sans");
    return families.isEmpty() ? QString() : families.first();
}

// A ".mod" font whose "A" is one dot: a single move, nothing drawn.
void writeOneDotFont(const QString& file)
{
    QByteArray bytes;
    // Appends the low byte first: 20 becomes the bytes 0x14 0x00.
    auto u16 = [&bytes](int v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char((v >> 8) & 0xFF));
    };
    u16(1);            // glyph count
    bytes.append('A'); // first code
    u16(20);           // strokes from byte 19 on
    bytes.append('\0');
    bytes.append(char(6)); // top
    bytes.append(QByteArray(6, '\0'));
    u16(0);                // offset of "A"
    bytes.append(char(4)); // width of "A"
    // Sixteen bytes are written up to here (2 + 1 + 2 + 1 + 1 + 6 + 2 + 1), so three zeros fill up
    // to byte 19, where the strokes start. A field added above shortens the filling by itself, as
    // long as the header stays within 19 bytes.
    bytes.append(QByteArray(19 - bytes.size(), '\0'));
    // A dot (flag B), then a pen-up move before the end mark, which is dropped.
    bytes.append(QByteArray::fromHex("0181820200000000"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The file is flushed and closed when out goes out of scope, so the font is complete on disk
    // once this function returns.
    out.write(bytes);
}

}

// Most expected values come from FontFacts, Qt's metrics or plain geometry rather than from an
// earlier result of the layout. What AddFontText leaves behind in the layout object (placed
// glyphs, pen position, curve length) is checked beside the path it returns.
class tst_textlayout : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, not just once for each test function.
    void init() { testsupport::resetToDefaults(); }

    void curveWalkerAgreesWithQt_data();
    void curveWalkerAgreesWithQt();
    void straightAdvance_data();
    void straightAdvance();
    void systemFont();
    void onCircle_data();
    void onCircle();
    void autoSpacingIsBounded();
    void openCurveTurnsBack();
    void closedCurveWraps();
    void flipsAndTurns_data();
    void flipsAndTurns();
    void constantWidthAndStretch();
    void degenerateTextsStayFinite_data();
    void degenerateTextsStayFinite();
    void loneDotIsAShortStroke_data();
    void loneDotIsAShortStroke();
    void repeatGoesBackAndForth();
    void markingString_data();
    void markingString();
    void renders();
};

void tst_textlayout::curveWalkerAgreesWithQt_data()
{
    // The rows cover closed and open curves, cubics and straight lines, and corners, where the
    // direction jumps.
    QTest::addColumn<QPainterPath>("curve");

    QPainterPath circle;
    circle.addEllipse(QPointF(30, -20), 150, 150);
    QTest::newRow("circle") << circle;
    QPainterPath wave;
    wave.moveTo(0, 100);
    wave.cubicTo(150, -60, 300, 260, 450, 60);
    wave.cubicTo(500, 0, 520, 0, 600, 50);
    QTest::newRow("s-curve") << wave;
    QPainterPath polyline;
    polyline.moveTo(0, 0);
    polyline.lineTo(100, 0);
    polyline.lineTo(100, 0); // a segment of no length
    polyline.lineTo(100, -80);
    polyline.lineTo(-20, 40);
    QTest::newRow("polyline") << polyline;
    QPainterPath square;
    square.addRect(-50, -50, 100, 100);
    QTest::newRow("square") << square;
}

// The walker answers what Qt's own path functions answer for the same
// length, within Qt's own looseness (its arc lengths of cubics are found by
// a coarse search, off by up to about 0.2 %); on a circle it is held to the
// exact arc (less the cubics' own small departure from a circle).
void tst_textlayout::curveWalkerAgreesWithQt()
{
    QFETCH(QPainterPath, curve);
    const CurveWalker walker(curve);
    const double total = curve.length();
    QVERIFY(qAbs(walker.length() - total) < 1e-3 * total);
    // Starts below 0 and runs past 100 % to reach both ends from outside. Qt answers 0 and 1
    // there, and the walker has to stop at the same ends.
    for (int k = -2; k <= 102; ++k) {
        // The odd 0.37 keeps samples off corners, where two directions are equally right. On the
        // square, 400 long, k = 25 would hit the corner at 100 exactly; it samples 100.37 instead.
        const double length = total * k / 100.0 + 0.37;
        const qreal percent = curve.percentAtLength(length);
        const QString where = QString::number(k);
        QVERIFY2(qAbs(walker.percentAtLength(length) - percent) < 5e-3,
                 qPrintable(QStringLiteral("%1: %2 %3").arg(k).arg(walker.percentAtLength(length)).arg(percent)));
        QVERIFY2(QLineF(walker.pointAtLength(length), curve.pointAtPercent(percent)).length() < 5e-3 * total,
                 qPrintable(where));
        // Folds the difference into 0 to 180 degrees, so that headings on either side of 0 count
        // as close: 359.5 against 0.5 differs by 359, which folds to 1.
        double turn = std::fmod(qAbs(walker.angleAtLength(length) - curve.angleAtPercent(percent)), 360.0);
        turn = std::min(turn, 360 - turn);
        QVERIFY2(turn < 1.0, qPrintable(QStringLiteral("%1: %2").arg(k).arg(turn)));
    }
    // A curve without elements has no length to divide by; the walker answers with the origin and
    // angle 0.
    QCOMPARE(CurveWalker(QPainterPath()).pointAtLength(5), QPointF());
    QCOMPARE(CurveWalker(QPainterPath()).angleAtLength(5), 0.0);

    // The exact formulas below hold for the circle only, so the other rows are done here.
    if (QByteArray(QTest::currentDataTag()) != "circle")
        return;
    // Clockwise on screen from the 3 o'clock point: the arc s long ends at
    // s / r below the x axis, where the curve runs 90 degrees further on.
    const QPointF centre(30, -20);
    const double radius = 150;
    for (int k = 0; k < 100; ++k) {
        // Arc length over radius is the angle in radians. For k = 25, s is about 235.99 and a
        // about 1.573, a little over a quarter turn, so the exact point is near (29.6, 130),
        // straight below the centre since y points down.
        const double s = 2 * M_PI * radius * k / 100.0 + 0.37;
        const double a = s / radius;
        const QPointF exact = centre + radius * QPointF(std::cos(a), std::sin(a));
        QVERIFY2(QLineF(walker.pointAtLength(s), exact).length() < 1e-3 * radius,
                 qPrintable(QStringLiteral("%1: %2").arg(k).arg(QLineF(walker.pointAtLength(s), exact).length())));
        // The heading in Qt's counter-clockwise degrees is -a - 90; the 720 keeps it positive
        // before fmod. At a = 0 this is 270, straight down from 3 o'clock, and at a quarter turn
        // it is 180, leftwards at the bottom.
        double turn =
            std::fmod(qAbs(walker.angleAtLength(s) - (std::fmod(-qRadiansToDegrees(a) - 90 + 720, 360))), 360.0);
        turn = std::min(turn, 360 - turn);
        QVERIFY2(turn < 0.25, qPrintable(QStringLiteral("%1: %2").arg(k).arg(turn)));
    }
}

void tst_textlayout::straightAdvance_data()
{
    // Every text contains a glyph as high as the font's top and none that goes below the baseline,
    // because the test compares the bounding box with exactly those two lines. Keep to that when
    // adding rows.
    QTest::addColumn<QString>("fontFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("spacing");

    // Height 2.1 in a font of top 21: one font unit per path unit.
    QTest::newRow("standard-AB") << "STANDARD.mod"
                                 << "AB" << 2.1 << 0.1;
    // A space inside the text drops the gap on both sides of it, which "AB" cannot show.
    QTest::newRow("standard-A-space-B") << "STANDARD.mod"
                                        << "A B" << 2.1 << 0.1;
    QTest::newRow("fast-HELLO") << "FASTFTLAN.MOD"
                                << "HELLO 42" << 3.0 << 0.5;
    QTest::newRow("dots-5x7") << "5x7 DOT.dot"
                              << "AB12" << 2.0 << 0.3;
    QTest::newRow("dots-11x16") << "11x16 DOT.dot"
                                << "W-8" << 4.0 << 0.25;
    QTest::newRow("shm-A-space-A") << "English Sans.shm"
                                   << "A A" << 3.0 << 0.2;
    QTest::newRow("shm-word") << "English Sans.shm"
                              << "MARK" << 5.0 << 0.0;
}

// Every glyph is the font's outline scaled by height / top, standing on the
// baseline through the insertion point, each after the one before by its
// advance and the spacing (none before or at a space).
void tst_textlayout::straightAdvance()
{
    QFETCH(QString, fontFile);
    QFETCH(QString, text);
    QFETCH(double, height);
    QFETCH(double, spacing);

    const bool shm = fontFile.endsWith(QLatin1String(".shm"));
    textpathitem block;
    // Only .shm files take a type of their own; .mod and .dot go through the same one.
    makeTextBlock(block, shm ? ShmFont : StrokeFont, QLatin1Char(':') + fontFile, text, height, spacing);
    // Fractions on purpose: text keeps its insertion point exactly, whereas code blocks round
    // theirs to whole units.
    const QPointF insertion(123.25, -40.5);
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, insertion);
    QCOMPARE(block.InsertionPoint(), insertion);

    FontFacts font(fontFile);
    const double factor = height * 10 / font.top();
    const double gap = spacing * 10;
    const QList<QPainterPath> placed = layout.GetPlacedGlyphs();
    // Spaces leave no placed glyph, but they do count in the percents, which hold one entry per
    // character and one more. "HELLO 42" gives 7 glyphs and 9 percents.
    QCOMPARE(placed.size(), text.size() - text.count(QLatin1Char(' ')));
    QCOMPARE(layout.GetGlyphPercents().size(), text.size() + 1);

    // x follows the pen, run adds up drawn widths and gaps, and glyph indexes the placed outlines,
    // which fall behind i after each space.
    double x = insertion.x();
    double run = 0;
    int glyph = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The gap follows a character that is neither a space nor right before one. In "A B"
        // neither "A" nor the space gets it, but "B" does, because it is the last character.
        const bool spaced = c != QLatin1Char(' ') && (i == text.size() - 1 || text.at(i + 1) != QLatin1Char(' '));
        if (c != QLatin1Char(' ')) {
            const QPainterPath expected =
                QTransform::fromScale(factor, factor).map(font.outline(c)).translated(x, insertion.y());
            QVERIFY2(samePoints(placed.at(glyph), expected), qPrintable(QStringLiteral("glyph %1").arg(c)));
            // The run takes the width actually drawn, not the advance, so the blank sides of a
            // glyph are left out of it.
            run += expected.boundingRect().width();
            ++glyph;
        }
        x += font.width(c) * factor + (spaced ? gap : 0);
        // After the last glyph the pen still moves on by the gap, but the run length ends with the
        // glyph.
        if (spaced && i != text.size() - 1)
            run += gap;
    }
    // Every text here holds a glyph that reaches the font's top.
    QVERIFY(qAbs(path.boundingRect().height() - height * 10) < 1e-9);
    // y grows downwards, so the lowest edge of the text is the bottom of its rectangle and has to
    // lie on the baseline.
    QVERIFY(qAbs(path.boundingRect().bottom() - insertion.y()) < 1e-9);
    QVERIFY(qAbs(layout.PenPosition().x() - x) < 1e-9);
    QVERIFY(qAbs(layout.RunLength() - run) < 1e-9);
    QCOMPARE(block.OriginalWidth(), path.boundingRect().width());
    QCOMPARE(block.OriginalHeight(), path.boundingRect().height());
    if (shm)
        QVERIFY(!block.isDotMarking());
}

void tst_textlayout::systemFont()
{
    const QString family = systemFamily();
    if (family.isEmpty())
        QSKIP("no system font is available to Qt here");
    textpathitem block;
    makeTextBlock(block, SystemFont, family, QStringLiteral("AVo"), 2.0, 0.3);
    // Switched on so that the check after the layout proves something: outlines of a system font
    // are stroked, and the layout has to clear the flag.
    block.SetDotMarking(true);
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, QPointF(10, 50));
    QVERIFY(!path.isEmpty());
    QVERIFY(!block.isDotMarking());

    // Qt's own metrics for the same font: advance plus spacing after every
    // character, spaces or not.
    QFont font(family, 20);
    const QFontMetricsF metrics(font);
    const QRawFont raw = QRawFont::fromFont(font);
    // Outlines are the font's own, unhinted: taken at its design size and
    // scaled to the text's.
    QRawFont design = raw;
    // At a pixel size of unitsPerEm, one pixel is one font unit, so the outline comes out in
    // design coordinates. toSize brings it to the text size: with 2048 units per em and 20 pixels,
    // by 20 / 2048.
    design.setPixelSize(raw.unitsPerEm());
    const QTransform toSize =
        QTransform::fromScale(raw.pixelSize() / raw.unitsPerEm(), raw.pixelSize() / raw.unitsPerEm());
    const QList<QPainterPath> placed = layout.GetPlacedGlyphs();
    QCOMPARE(placed.size(), 3);
    double x = 10;
    for (int i = 0; i < 3; ++i) {
        const QChar c = block.MarkingString().at(i);
        // value(0) gives glyph 0 if the font returns no index, where at(0) would assert.
        const QVector<quint32> index = raw.glyphIndexesForString(QString(c));
        const QPainterPath expected = toSize.map(design.pathForGlyph(index.value(0))).translated(x, 50);
        QVERIFY(samePoints(placed.at(i), expected, 1e-6));
        // Each character is measured alone, so a kerned pair such as "AV" gets no correction. The
        // 3 is the spacing of 0.3 times ten.
        x += metrics.horizontalAdvance(c) + 3;
    }
    QVERIFY(qAbs(layout.PenPosition().x() - x) < 1e-6);
}

void tst_textlayout::onCircle_data()
{
    QTest::addColumn<QString>("fontFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("radius");
    // A fraction of the circumference, counted clockwise on screen from 3 o'clock: 0.25 is the
    // bottom of the circle and 0.75 the top.
    QTest::addColumn<double>("startPercent");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<bool>("autoSpacing");

    QTest::newRow("standard") << "STANDARD.mod"
                              << "BRIVOLTE MARKING" << 3.0 << 200.0 << 0.1 << false << false;
    QTest::newRow("standard-flipped") << "STANDARD.mod"
                                      << "BRIVOLTE MARKING" << 3.0 << 200.0 << 0.6 << true << false;
    QTest::newRow("fast-small-circle") << "FASTFTLAN.MOD"
                                       << "SERIAL 0815" << 2.0 << 60.0 << 0.0 << false << true;
    QTest::newRow("shm-flipped-auto") << "English Sans.shm"
                                      << "ROUND AND ROUND" << 2.5 << 90.0 << 0.25 << true << true;
}

// Each glyph keeps its shape and stands on the circle: the two ends of its
// baseline lie on the circle and its middle just inside (a chord). A circle
// path runs clockwise on screen, so the tops face outwards, or the centre
// when flipped.
void tst_textlayout::onCircle()
{
    QFETCH(QString, fontFile);
    QFETCH(QString, text);
    QFETCH(double, height);
    QFETCH(double, radius);
    QFETCH(double, startPercent);
    QFETCH(bool, flip);
    QFETCH(bool, autoSpacing);

    const bool shm = fontFile.endsWith(QLatin1String(".shm"));
    const QPointF centre(300, 200);
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    textpathitem block;
    makeTextBlock(block, shm ? ShmFont : StrokeFont, QLatin1Char(':') + fontFile, text, height, 0.4);
    block.SetCircularText(true);
    // The diameter is given in units of ten path units like the height: 2 x radius / 10. A radius
    // of 200 is a diameter of 40.
    block.SetCircleDiameter(radius / 5);
    block.SetBaseCurve(circle);
    block.SetCurvePercentage(startPercent);
    block.SetFlipText(flip);
    block.SetAutoAdjustSpacing(autoSpacing);
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, QPointF(0, 0));
    QVERIFY(allFinite(path));
    // The point passed to AddFontText was the origin; for text on a curve the block's insertion
    // point is moved onto the curve.
    QVERIFY(qAbs(QLineF(centre, block.InsertionPoint()).length() - radius) < 1e-3 * radius);

    FontFacts font(fontFile);
    const double factor = height * 10 / font.top();
    const QList<QPainterPath> placed = layout.GetPlacedGlyphs();
    int glyph = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        // The outline is scaled but not moved: its origin is the start of the baseline, so motion
        // applied to (0, 0) and (w, 0) gives the two ends of the baseline as placed.
        const QPainterPath original = QTransform::fromScale(factor, factor).map(font.outline(c));
        const double w = font.width(c) * factor;
        QTransform motion;
        QVERIFY2(rigidFit(original, placed.at(glyph), motion), qPrintable(QStringLiteral("glyph %1 distorted").arg(c)));
        // The circle is drawn with cubic arcs: allow their small error.
        const double tolerance = 1e-3 * radius + 1e-6;
        const double start = QLineF(centre, motion.map(QPointF(0, 0))).length();
        const double end = QLineF(centre, motion.map(QPointF(w, 0))).length();
        const double middle = QLineF(centre, motion.map(QPointF(w / 2, 0))).length();
        const double top = QLineF(centre, motion.map(QPointF(w / 2, -height * 10))).length();
        QVERIFY2(qAbs(start - radius) < tolerance,
                 qPrintable(QStringLiteral("%1 starts %2 off").arg(c).arg(start - radius)));
        // Allows a little more at the end, growing with the fourth power of the width: for w = 20
        // on a radius of 60 it adds 160000 / 13824000, about 0.012.
        QVERIFY2(qAbs(end - radius) < tolerance + w * w * w * w / (64 * radius * radius * radius),
                 qPrintable(QStringLiteral("%1 ends %2 off").arg(c).arg(end - radius)));
        QVERIFY(middle <= radius + tolerance);
        // The middle of a chord lies w x w / (8 x radius) inside its circle. A glyph 16 wide on a
        // radius of 200 dips by 256 / 1600 = 0.16.
        QVERIFY(middle >= radius - w * w / (8 * radius) - tolerance);
        // The top is nearer the centre than the baseline exactly when the text is flipped.
        QCOMPARE(top < radius, flip);
        ++glyph;
    }
    // Catches glyphs placed beyond those the text asks for, which the loop would not look at.
    QCOMPARE(glyph, placed.size());
}

// With auto spacing a glyph overlapping the one before moves on in steps of
// 0.1, at most nine times: the text ends later, but not without bound.
void tst_textlayout::autoSpacingIsBounded()
{
    QPainterPath circle;
    circle.addEllipse(QPointF(0, 0), 100, 100);
    textpathitem block;
    makeTextBlock(block, StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("WWWWMMMM"), 3.0, 0.0);
    block.SetCircularText(true);
    block.SetCircleDiameter(20);
    block.SetBaseCurve(circle);
    block.SetCurvePercentage(0);

    // Each layout object keeps the curve length at which its text ended, so the texts to be
    // compared are laid out by separate objects.
    commonviewfunc tight;
    tight.AddFontText(&block, QPointF());
    block.SetAutoAdjustSpacing(true);
    commonviewfunc spaced;
    spaced.AddFontText(&block, QPointF());
    // Nothing wrapped: the text is shorter than the circle either way.
    QVERIFY(tight.CurrentCurveLength() < circle.length());
    // The difference means something only because neither text wrapped; a wrap would take the
    // whole circumference, about 628, off one of the lengths.
    const double moved = spaced.CurrentCurveLength() - tight.CurrentCurveLength();
    QVERIFY2(moved > 0, qPrintable(QString::number(moved)));
    // Eight glyphs, at most nine steps of 0.1 each: 7.2 in all.
    QVERIFY(moved <= 8 * 9 * 0.1 + 1e-9);

    // A circle smaller than the font height turns auto spacing off.
    block.SetCircleDiameter(2.9);
    commonviewfunc small;
    // The block still asks for auto spacing and its curve is unchanged, so the same end as in the
    // tight layout shows that the request was dropped.
    small.AddFontText(&block, QPointF());
    QCOMPARE(small.CurrentCurveLength(), tight.CurrentCurveLength());
}

// "A" of the standard font at height 2.1 is 16 wide; with spacing 0.4 each
// glyph takes 20 of a 100-long line. At the end the text turns back.
void tst_textlayout::openCurveTurnsBack()
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    textpathitem block;
    makeTextBlock(block, StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("AAAAAAAA"), 2.1, 0.4);
    block.SetTextonCurve(true);
    block.SetBaseCurve(line);
    block.SetCurvePercentage(0);
    commonviewfunc layout;
    // An insertion point far from the line shows that it is ignored for text on a curve; the start
    // comes from the percentage.
    layout.AddFontText(&block, QPointF(999, 999));
    QCOMPARE(block.InsertionPoint(), QPointF(0, 0));

    // Five glyphs fit, starting at 0 to 80. The sixth starts on the end itself, at 100, and from
    // there the steps of 20 run back to 80 and 60.
    const QList<double> starts = { 0, 20, 40, 60, 80, 100, 80, 60 };
    const QList<QPainterPath> placed = layout.GetPlacedGlyphs();
    QCOMPARE(placed.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QCOMPARE(placed.at(i).boundingRect().bottomLeft(), QPointF(starts.at(i), 0));
    QVERIFY(layout.isWalkingBackwards());
    QCOMPARE(layout.CurveDirection(), -1);
    // The pen rests one step beyond the last glyph's start: 60 - 20. Put differently, 160 walked
    // on a line of 100 leaves 60 on the way back.
    QCOMPARE(layout.CurrentCurveLength(), 40.0);
}

// A closed square of side 100 walked from 90 %: the fourth glyph starts
// past the corner where the square began again.
void tst_textlayout::closedCurveWraps()
{
    QPainterPath square;
    square.addRect(0, 0, 100, 100);
    textpathitem block;
    makeTextBlock(block, StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("AAAA"), 2.1, 0.4);
    block.SetTextonCurve(true);
    block.SetBaseCurve(square);
    block.SetCurvePercentage(0.9);
    commonviewfunc layout;
    layout.AddFontText(&block, QPointF());
    // The perimeter is 400, so 90 % is 360. The first three sides take 300 and the last one climbs
    // from (0, 100), so 60 of it leads to (0, 40).
    QCOMPARE(block.InsertionPoint(), QPointF(0, 40));

    FontFacts font(QStringLiteral("STANDARD.mod"));
    const QPainterPath a = font.outline(QLatin1Char('A'));
    // Lengths 360, 380, 400 and 420: the third glyph stands right on the corner, and the fourth
    // wraps to 20 on the top side.
    const QList<QPointF> starts = { QPointF(0, 40), QPointF(0, 20), QPointF(0, 0), QPointF(20, 0) };
    const QList<QPainterPath> placed = layout.GetPlacedGlyphs();
    QCOMPARE(placed.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i) {
        QTransform motion;
        // Height 2.1 is a scale of 1 in this font, so the raw outline can be fitted directly. The
        // glyphs on the left side are turned, so their start is found through the motion and not
        // through a bounding box.
        QVERIFY(rigidFit(a, placed.at(i), motion));
        QVERIFY2(QLineF(motion.map(QPointF(0, 0)), starts.at(i)).length() < 1e-9, qPrintable(QString::number(i)));
    }
    QVERIFY(!layout.isWalkingBackwards());
    // 360 plus four steps of 20 is 440, less one round of 400.
    QCOMPARE(layout.CurrentCurveLength(), 40.0);
}

void tst_textlayout::flipsAndTurns_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("mirror");

    QTest::newRow("turned-30") << 30.0 << false << false;
    QTest::newRow("turned-minus-90") << -90.0 << false << false;
    QTest::newRow("inverted") << 0.0 << true << false;
    QTest::newRow("mirror") << 0.0 << false << true;
    QTest::newRow("both") << 0.0 << true << true;
    // The row that tells the order of turn and flip apart: flipping first and turning afterwards
    // would lean the text the other way.
    QTest::newRow("turned-45-inverted") << 45.0 << true << false;
}

// Turns are about the insertion point, counter-clockwise on screen for a
// positive angle; inverted mirrors left-right and mirror upside down, after
// the turn. Placed glyphs follow the turn but not the flips.
void tst_textlayout::flipsAndTurns()
{
    QFETCH(double, angle);
    QFETCH(bool, inverted);
    QFETCH(bool, mirror);

    const QPointF insertion(50, 80);
    textpathitem block;
    makeTextBlock(block, StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("R2-D2"), 3.0, 0.5);
    commonviewfunc layout;
    const QPainterPath straight = layout.AddFontText(&block, insertion);
    // Taken before the second layout, after which the same object holds the turned glyphs instead.
    const QList<QPainterPath> straightGlyphs = layout.GetPlacedGlyphs();

    block.SetAngle(angle);
    block.SetInverted(inverted);
    block.SetMirror(mirror);
    block.SetOriginalHeight(0);
    const QPainterPath turned = layout.AddFontText(&block, insertion);

    // Shifts the insertion point to the origin, applies t there and shifts back; the factors work
    // from left to right.
    auto about = [&insertion](const QTransform& t) {
        return QTransform::fromTranslate(-insertion.x(), -insertion.y()) * t
            * QTransform::fromTranslate(insertion.x(), insertion.y());
    };
    // The matrix below sends (x, y) to (x cos + y sin, y cos - x sin). At 90 degrees (1, 0)
    // becomes (0, -1), which is upwards on screen.
    const double radians = qDegreesToRadians(angle);
    // Counter-clockwise on screen with y pointing down.
    const QTransform turn =
        about(QTransform(std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians), 0, 0));
    // Inverted negates x and mirror negates y, both about the insertion point. The comparison
    // below maps the straight text through turn first and flip second.
    const QTransform flip = about(QTransform::fromScale(inverted ? -1 : 1, mirror ? -1 : 1));
    QVERIFY(samePoints(turned, flip.map(turn.map(straight)), 1e-9));
    const QList<QPainterPath> glyphs = layout.GetPlacedGlyphs();
    QCOMPARE(glyphs.size(), straightGlyphs.size());
    for (int i = 0; i < glyphs.size(); ++i)
        QVERIFY(samePoints(glyphs.at(i), turn.map(straightGlyphs.at(i)), 1e-9));
}

void tst_textlayout::constantWidthAndStretch()
{
    const QPointF insertion(20, 30);
    textpathitem block;
    makeTextBlock(block, StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("WIDE"), 2.0, 0.2);
    commonviewfunc layout;
    const QPainterPath natural = layout.AddFontText(&block, insertion);

    // Constant width: exactly the block's length (x 10) wide, from the
    // insertion point, height unchanged.
    block.SetConstantWidth(true);
    block.SetLength(15);
    const QPainterPath fixed = layout.AddFontText(&block, insertion);
    QVERIFY(qAbs(fixed.boundingRect().width() - 150) < 1e-9);
    // The scaling is about the insertion point, not the left edge of the ink: a blank of 2 before
    // the first glyph grows by the same factor as the glyphs.
    const double factor = 150 / natural.boundingRect().width();
    QVERIFY(
        qAbs(fixed.boundingRect().left() - (insertion.x() + (natural.boundingRect().left() - insertion.x()) * factor))
        < 1e-9);
    QCOMPARE(fixed.boundingRect().height(), natural.boundingRect().height());
    // The placed glyphs are stretched along with the path, so both end at the same right edge.
    QVERIFY(qAbs(layout.GetPlacedGlyphs().last().boundingRect().right() - fixed.boundingRect().right()) < 1e-9);

    // Stretch: a block made twice as wide by its handles draws the text
    // twice as wide about the insertion point; the block keeps the natural
    // width as its original width.
    block.SetConstantWidth(false);
    gSoftDefaults->textstretch = true;
    // Drops the size recorded by the constant-width layout, so that the next call stores the
    // natural one for the stretch to be measured from.
    block.SetOriginalWidth(0);
    block.SetOriginalHeight(0);
    const QPainterPath before = layout.AddFontText(&block, insertion);
    const double naturalWidth = block.OriginalWidth();
    QCOMPARE(naturalWidth, before.boundingRect().width());
    block.SetWidth(2 * naturalWidth);
    // With the height equal to the original, only x is scaled, as twice expects.
    block.SetHeight(block.OriginalHeight());
    const QPainterPath stretched = layout.AddFontText(&block, insertion);
    const QTransform twice = QTransform::fromTranslate(-insertion.x(), -insertion.y()) * QTransform::fromScale(2, 1)
        * QTransform::fromTranslate(insertion.x(), insertion.y());
    QVERIFY(samePoints(stretched, twice.map(before), 1e-9));
    // The stretch compares the block's width with this one. Storing the stretched width instead
    // would make the next layout see nothing to stretch.
    QCOMPARE(block.OriginalWidth(), naturalWidth);

    // Without the preference nothing is fitted.
    gSoftDefaults->textstretch = false;
    // The block is still twice as wide as its text here; with the preference off the text keeps
    // its natural width all the same.
    QVERIFY(samePoints(layout.AddFontText(&block, insertion), before));
}

void tst_textlayout::degenerateTextsStayFinite_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<QString>("fontFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<bool>("constantWidth");
    QTest::addColumn<int>("shape"); // 0 straight, 1 circle, 2 circle without curve
    QTest::addColumn<bool>("stretchToNothing");
    // Whether the path should hold no elements. That is a separate question from being finite:
    // some rows with a useless size still draw something, others nothing.
    QTest::addColumn<bool>("empty");

    const QString standard = QStringLiteral(":STANDARD.mod");
    QTest::newRow("empty") << StrokeFont << standard << "" << 3.0 << 0.5 << false << 0 << false << true;
    QTest::newRow("spaces") << StrokeFont << standard << "   " << 3.0 << 0.5 << false << 0 << false << true;
    QTest::newRow("empty-constant-width") << StrokeFont << standard << "" << 3.0 << 0.5 << true << 0 << false << true;
    // "I" has no width: constant width cannot stretch it.
    QTest::newRow("I-constant-width") << StrokeFont << standard << "I" << 3.0 << 0.5 << true << 0 << false << false;
    QTest::newRow("height-0-constant-width")
        << StrokeFont << standard << "AB" << 0.0 << 0.5 << true << 0 << false << false;
    QTest::newRow("stretch-into-flat-block")
        << StrokeFont << standard << "AB" << 3.0 << 0.5 << false << 0 << true << false;
    QTest::newRow("empty-on-circle") << StrokeFont << standard << "" << 3.0 << 0.5 << false << 1 << false << true;
    QTest::newRow("circle-without-curve")
        << StrokeFont << standard << "AB C" << 3.0 << 0.5 << false << 2 << false << false;
    QTest::newRow("shm-empty") << ShmFont << ":English Sans.shm"
                               << "" << 3.0 << 0.5 << false << 0 << false << true;
    QTest::newRow("missing-font") << StrokeFont << "no such font.mod"
                                  << "AB" << 3.0 << 0.5 << false << 0 << false << true;
    // 9 is no known type. The layout has to return nothing and leave the original size at 0.
    QTest::newRow("unknown-type") << 9 << standard << "AB" << 3.0 << 0.5 << false << 0 << false << true;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A height that is not a number leaves nothing to draw, while the row after it still draws its
    // text although its spacing is not a number.
    QTest::newRow("height-nan") << StrokeFont << standard << "AB" << nan << 0.5 << false << 0 << false << true;
    QTest::newRow("spacing-nan") << StrokeFont << standard << "A B" << 3.0 << nan << false << 1 << false << false;
    QTest::newRow("system-height-0") << SystemFont << "DejaVu Sans"
                                     << "AB" << 0.0 << 0.5 << false << 0 << false << true;
}

void tst_textlayout::degenerateTextsStayFinite()
{
    QFETCH(int, fontType);
    QFETCH(QString, fontFile);
    QFETCH(QString, text);
    QFETCH(double, height);
    QFETCH(double, spacing);
    QFETCH(bool, constantWidth);
    QFETCH(int, shape);
    QFETCH(bool, stretchToNothing);
    QFETCH(bool, empty);

    textpathitem block;
    makeTextBlock(block, fontType, fontFile, text, height, spacing);
    block.SetConstantWidth(constantWidth);
    block.SetLength(12);
    // Shape 2 keeps circular text switched on but hands over an empty curve, so there is no length
    // to walk along. Auto spacing is on for both circle shapes.
    if (shape > 0) {
        QPainterPath circle;
        if (shape == 1)
            circle.addEllipse(QPointF(0, 0), 50, 50);
        block.SetCircularText(true);
        block.SetCircleDiameter(20);
        block.SetBaseCurve(circle);
        block.SetAutoAdjustSpacing(true);
    }
    if (stretchToNothing) {
        gSoftDefaults->textstretch = true;
        // An original size of 40 x 30 against a block of 0 x 0 would scale the text by zero. The
        // check on the width further down demands that it stays visible.
        block.SetOriginalWidth(40);
        block.SetOriginalHeight(30);
        block.SetWidth(0);
        block.SetHeight(0);
    }
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, QPointF(7, 9));
    QVERIFY(allFinite(path));
    QCOMPARE(path.isEmpty(), empty);
    const QRectF bounds = path.boundingRect();
    QVERIFY(std::isfinite(bounds.width()) && std::isfinite(bounds.height()));
    QVERIFY(std::isfinite(block.OriginalWidth()) && std::isfinite(block.OriginalHeight()));
    // The percents come from dividing by the curve's length, so they are looked at apart from the
    // points.
    for (qreal percent : layout.GetGlyphPercents())
        QVERIFY(std::isfinite(percent));
    if (stretchToNothing)
        QVERIFY(bounds.width() > 0);
    if (fontType == 9) {
        QCOMPARE(block.OriginalWidth(), 0.0);
        QCOMPARE(block.OriginalHeight(), 0.0);
    }
}

void tst_textlayout::loneDotIsAShortStroke_data()
{
    QTest::addColumn<bool>("onCurve");
    QTest::newRow("straight") << false;
    QTest::newRow("on-curve") << true;
}

// A glyph that is one dot is struck as a stroke of 0.01, wherever the text
// lies; it is never joined to the glyph before it.
void tst_textlayout::loneDotIsAShortStroke()
{
    QFETCH(bool, onCurve);
    // Written into the fonts folder, because the block names this font without the colon that
    // marks the built-in ones.
    writeOneDotFont(gFontsFolder + QStringLiteral("onedot.mod"));
    textpathitem block;
    // Height 0.6 is 6 path units, the font's top, so the scale is 1. Each dot advances by its
    // width of 4 and a gap of 10.
    makeTextBlock(block, StrokeFont, QStringLiteral("onedot.mod"), QStringLiteral("AAA"), 0.6, 1.0);
    if (onCurve) {
        QPainterPath arc;
        arc.moveTo(0, 0);
        arc.cubicTo(50, -40, 100, 40, 150, 0);
        block.SetTextonCurve(true);
        block.SetBaseCurve(arc);
        block.SetCurvePercentage(0.1);
    }
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, QPointF(10, 10));
    // Three dots of one move and one line each. The move at the start of every pair is what keeps
    // a dot from being joined to the one before.
    QCOMPARE(path.elementCount(), 6);
    for (int i = 0; i < 6; i += 2) {
        QVERIFY(path.elementAt(i).isMoveTo());
        QVERIFY(path.elementAt(i + 1).isLineTo());
        QVERIFY(qAbs(QLineF(path.elementAt(i), path.elementAt(i + 1)).length() - 0.01) < 1e-9);
    }
}

// Repeated glyphs are drawn there, back and there again.
void tst_textlayout::repeatGoesBackAndForth()
{
    FontFacts font(QStringLiteral("STANDARD.mod"));
    const QPainterPath dash = font.outline(QLatin1Char('-'));
    // The expected order below is written out for a single stroke, so the test first makes sure
    // that the dash is one.
    QCOMPARE(dash.elementCount(), 2);
    textpathitem block;
    // Height 2.1 is a scale of 1 and the text stands at the origin, so the font's own points can
    // be compared unchanged.
    makeTextBlock(block, StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("-"), 2.1, 0.0);
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, QPointF(0, 0), 3);
    const QPointF p = dash.elementAt(0);
    const QPointF q = dash.elementAt(1);
    // Passes p to q, q to p and p to q. Each begins with its own move, so the moves are at the
    // even places.
    const QList<QPointF> expected = { p, q, q, p, p, q };
    QCOMPARE(path.elementCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(QPointF(path.elementAt(i)), expected.at(i));
        QCOMPARE(path.elementAt(i).isMoveTo(), i % 2 == 0);
    }
}

void tst_textlayout::markingString_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("marking");

    QTest::newRow("padded") << "N@C@" << 7 << 3 << "N007";
    QTest::newRow("one-digit") << "N@C@" << 7 << 1 << "N7";
    // The digits are a minimum: a longer value is written in full, and every counter code in the
    // text is replaced.
    QTest::newRow("longer-than-digits") << "@C@-@C@" << 12345 << 3 << "12345-12345";
    // Only the counter code is filled in here; the other codes stay as they are in the marking
    // string.
    QTest::newRow("other-codes-kept") << "@D@/@M@ #@C@ @K@" << 42 << 4 << "@D@/@M@ #0042 @K@";
    QTest::newRow("no-counter") << "LOT 7" << 3 << 5 << "LOT 7";
    // The minus sign does not use up one of the three digits.
    QTest::newRow("negative") << "@C@" << -5 << 3 << "-005";
}

void tst_textlayout::markingString()
{
    QFETCH(QString, command);
    QFETCH(int, value);
    QFETCH(int, digits);
    QFETCH(QString, marking);

    textpathitem block;
    block.SetCommandString(command);
    block.SetCurrentValue(value);
    block.SetDigits(digits);
    commonviewfunc functions;
    QCOMPARE(functions.GetMarkingString(&block), marking);
    // The command keeps its codes, so that a later counter value can be filled in again.
    QCOMPARE(block.CommandString(), command);
}

// Pictures for people: look at them after a change to the layout.
void tst_textlayout::renders()
{
    struct Render
    {
        const char* name;
        int fontType;
        const char* fontFile;
        const char* text;
        double height;
        // Not the numbering of degenerateTextsStayFinite, where 1 is a circle and 2 a circle
        // without its curve.
        int shape; // 0 straight, 1 cubic curve, 2 circle
        bool flip;
        double angle;
    };
    const Render renders[] = {
        { "straight-standard", StrokeFont, ":STANDARD.mod", "Brivolte 0815/A", 5.0, 0, false, 0 },
        { "straight-fast-turned", StrokeFont, ":FASTFTLAN.MOD", "LOT 20261212", 4.0, 0, false, 20 },
        { "curve-standard", StrokeFont, ":STANDARD.mod", "ALONG A CURVE", 3.0, 1, false, 0 },
        { "curve-flipped", StrokeFont, ":STANDARD.mod", "ALONG A CURVE", 3.0, 1, true, 0 },
        { "circle-standard", StrokeFont, ":STANDARD.mod", "AROUND THE CIRCLE *", 3.0, 2, false, 0 },
        { "circle-flipped-shm", ShmFont, ":English Sans.shm", "Around the circle", 3.0, 2, true, 0 },
        { "dots-5x7", StrokeFont, ":5x7 DOT.dot", "DOT 5x7 123", 3.0, 0, false, 0 },
        { "dots-11x16-circle", StrokeFont, ":11x16 DOT.dot", "DOTS AROUND", 3.0, 2, false, 0 },
        { "shm-straight", ShmFont, ":English Sans.shm", "English Sans 42", 5.0, 0, false, 0 },
        { "system-font", SystemFont, "", "System Qt", 5.0, 0, false, 0 },
        { "symbol-datamatrix", 3, "", "SN 4711-0815/A", 8.0, 0, false, 0 },
        { "symbol-qr", 4, "", "HTTP://EXAMPLE.ORG/P?ID=4711", 12.0, 0, false, 0 },
    };
    for (const Render& r : renders) {
        QString fontFile = QString::fromLatin1(r.fontFile);
        // The table cannot name an installed font, so the family is looked up at run time; without
        // one, this picture is left out and the others are still written.
        if (r.fontType == SystemFont) {
            fontFile = systemFamily();
            if (fontFile.isEmpty())
                continue;
        }
        textpathitem block;
        makeTextBlock(block, r.fontType, fontFile, QString::fromLatin1(r.text), r.height, 0.5);
        // Fonts of dots are drawn as struck dots, the others as lines; the ending in the table
        // decides.
        block.SetDotMarking(QByteArray(r.fontFile).endsWith(".dot"));
        block.SetAngle(r.angle);
        block.SetFlipText(r.flip);
        if (r.shape == 1) {
            QPainterPath curve;
            curve.moveTo(0, 100);
            curve.cubicTo(150, -60, 300, 260, 450, 60);
            block.SetTextonCurve(true);
            block.SetBaseCurve(curve);
            // Flipped text walks backwards: start it far enough along.
            block.SetCurvePercentage(r.flip ? 0.7 : 0.05);
        } else if (r.shape == 2) {
            QPainterPath circle;
            circle.addEllipse(QPointF(200, 200), 150, 150);
            block.SetCircularText(true);
            // Twice the radius of 150 in units of ten, matching the ellipse above.
            block.SetCircleDiameter(30);
            block.SetBaseCurve(circle);
            // Counted clockwise from 3 o'clock, 0.5 is 9 o'clock, from where upright text runs
            // over the top. Flipped text walks the other way, from the top at 0.75 down the left
            // side.
            block.SetCurvePercentage(r.flip ? 0.75 : 0.5);
            block.SetAutoAdjustSpacing(true);
        }
        commonviewfunc layout;
        const QPainterPath path = layout.AddFontText(&block, QPointF(0, 0));
        QVERIFY2(!path.isEmpty(), r.name);
        // Nothing judges the look of the picture here; the test fails only when the path is empty
        // or the file could not be written.
        const QString file = layoutrender::writeBlockRender(QString::fromLatin1(r.name), &block, path);
        QVERIFY2(!file.isEmpty(), r.name);
    }
}

QTEST_MAIN(tst_textlayout)
#include "tst_textlayout.moc"
