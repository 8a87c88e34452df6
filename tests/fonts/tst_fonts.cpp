// The ".mod"/".dot" and ".shm" font readers and the fonts built into the
// program.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "childprocess.h"
#include "modfonthandler.h"
#include "shmfonthandler.h"
#include "testsupport.h"

namespace {

// The leading colon makes this a Qt resource path. File names are appended directly, so the slash
// at the end has to stay.
const QString FontResources = QStringLiteral(":/Calbruneth/Fonts/");

// "M1,-21 L1,-7 ..." for a path of moves and lines (no "-0").
QString pathText(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // An element that is neither a move nor a line prints as C, the control points of a cubic
        // included. A curve in a glyph therefore fails the comparison with an expected text of
        // moves and lines.
        const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : "C";
        // Adding 0.0 turns negative zero into plain zero and leaves other values alone. The
        // readers flip the sign of y, so a point on the baseline can come out as -0.0, which would
        // print differently from 0.
        parts << QStringLiteral("%1%2,%3").arg(QLatin1String(kind)).arg(e.x + 0.0).arg(e.y + 0.0);
    }
    return parts.join(QLatin1Char(' '));
}

// Two bytes, low byte first. Only the low 16 bits are kept, so -1 becomes FF FF, which is how the
// negative glyph count below gets into a file.
QByteArray u16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

// The low half goes first, so the whole number is little-endian: 0xFFFFFFFE is written as FE FF FF
// FF.
QByteArray u32(quint32 value) { return u16(int(value & 0xFFFF)) + u16(int(value >> 16)); }

// A ".mod" file: header, tables, strokes from base - 1 on.
struct ModFile
{
    // The count is written as it stands and is not tied to the sizes of the offset and width
    // tables. A test can thus announce more glyphs than the file holds, and a sound file has to
    // keep all three in step.
    int count = 1;
    int first = 65;
    int base = 20;
    int top = 6;
    QVector<int> offsets { 0 };
    QVector<int> widths { 4 };
    QByteArray strokes = QByteArray::fromHex("800683800000");

    // The header takes 13 bytes, followed by two bytes per offset and one per width. With the
    // defaults the tables end at 13 + 2 + 1 = 16, three zero bytes fill up to base - 1 = 19, and
    // the strokes start there. Tables that already reach past base - 1 get no filling, and the
    // strokes then follow them directly.
    QByteArray bytes() const
    {
        QByteArray out = u16(count);
        out += char(first);
        out += u16(base);
        out += char(0);
        out += char(top);
        out += QByteArray(6, '\0');
        for (int offset : offsets)
            out += u16(offset);
        for (int width : widths)
            out += char(width);
        if (out.size() < base - 1)
            out += QByteArray(base - 1 - out.size(), '\0');
        return out + strokes;
    }
};

// One directory record and its stroke bytes. The defaults of the two overrides mean "write the
// true value"; any other value goes into the directory as given while the stroke bytes stay the
// same.
struct ShmEntry
{
    int code;
    QByteArray steps;
    int lengthOverride = -1;
    // This value stands for "no override" and so cannot itself be written as an offset. The
    // refusal test uses 0xFFFFFFFE for that reason.
    quint32 offsetOverride = 0xFFFFFFFFu;
};

// Four header bytes, then eight per record (code, length, offset), then all strokes in record
// order.
QByteArray shmFile(const QVector<ShmEntry>& entries, int top = 30, int dotFlag = 0)
{
    QByteArray head = u16(entries.size()) + char(top) + char(dotFlag);
    QByteArray directory;
    QByteArray data;
    // Offsets count from the start of the file, so the first strokes of a file with one record lie
    // at 4 + 8 = 12, and with four records at 36.
    const quint32 start = quint32(4 + 8 * entries.size());
    for (const ShmEntry& entry : entries) {
        directory += u16(entry.code);
        directory += u16(entry.lengthOverride >= 0 ? entry.lengthOverride : entry.steps.size());
        // data has not yet grown by this entry, so its size is the distance from start to the
        // entry's own strokes. Appending the steps before this line would point each record at the
        // end of its strokes.
        directory += u32(entry.offsetOverride != 0xFFFFFFFFu ? entry.offsetOverride : start + quint32(data.size()));
        data += entry.steps;
    }
    return head + directory + data;
}

// A step is five bytes: the type, then x and y in hundredths of a font unit. The mask lets callers
// pass negative numbers as well as raw 16-bit patterns.
QByteArray shmStep(int type, int x, int y) { return QByteArray(1, char(type)) + u16(x & 0xFFFF) + u16(y & 0xFFFF); }

bool isDotFont(const QString& name) { return name.endsWith(QLatin1String(".dot")); }

}

class tst_fonts : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::resetToDefaults(); }

    // Qt Test calls a function ending in _data first and then runs the test of the same name once
    // for each row, with init before each run.
    void builtInFonts_data();
    void builtInFonts();
    void standardGlyphs();
    void dotFontsKeepEveryDot_data();
    void dotFontsKeepEveryDot();
    void modSteps_data();
    void modSteps();
    void modHostileHeaders_data();
    void modHostileHeaders();
    void missingFile();
    void shmCoordinates_data();
    void shmCoordinates();
    void shmOutlinesOnDemand();
    void shmRefusals_data();
    void shmRefusals();
    void builtInShmFont();
    void generatorIsCurrent();
    void renderSamples();
};

void tst_fonts::builtInFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("top");
    QTest::newRow("STANDARD") << "STANDARD.mod" << 21.0;
    QTest::newRow("FASTFTLAN") << "FASTFTLAN.MOD" << 6.0;
    QTest::newRow("5x7") << "5x7 DOT.dot" << 6.0;
    QTest::newRow("7x9") << "7x9 DOT.dot" << 8.0;
    QTest::newRow("11x16") << "11x16 DOT.dot" << 15.0;
}

// Header values, tops and the ends of the glyph list of each built-in font.
void tst_fonts::builtInFonts()
{
    QFETCH(QString, name);
    QFETCH(double, top);
    QFile file(FontResources + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The shift binds tighter than the bitwise or, so this is low byte plus 256 times the high
    // byte. The 224 codes from 32 on end at 255, which the glyph list confirms below.
    QCOMPARE(quint8(bytes[0]) | quint8(bytes[1]) << 8, 224); // N
    QCOMPARE(int(bytes[2]), 32);                             // F
    QCOMPARE(quint8(bytes[3]) | quint8(bytes[4]) << 8, 785); // B

    MODFontHandler font(FontResources + name);
    QVERIFY(font.isvalidfont());
    QCOMPARE(font.getfontfilename(), FontResources + name);
    QCOMPARE(font.getfontdtop(), top);
    QCOMPARE(font.GetGlyphListCount(), 224);
    QCOMPARE(font.GetGlyphNumber(0), 32);
    QCOMPARE(font.GetGlyphNumber(223), 255);
    // An index outside the list answers 0, at either end.
    QCOMPARE(font.GetGlyphNumber(224), 0);
    QCOMPARE(font.GetGlyphNumber(-1), 0);
    for (uint code = 33; code < 127; ++code) {
        QVERIFY2(font.isvalidglyph(code), qPrintable(QString(QChar(code))));
        // A glyph that is a single vertical stroke may have no width at all, so an outline is
        // accepted in place of one.
        QVERIFY(font.getglyphwidth(code) > 0 || !font.getglyphpath(code).isEmpty());
    }
    QVERIFY(font.isvalidglyph(176)); // the degree sign
    // Code 127 lies within the listed range 32 to 255 and still has to be invalid: being listed is
    // not enough.
    QVERIFY(!font.isvalidglyph(127));
    // 600 is the first code past the highest one the reader accepts, 599.
    QVERIFY(!font.isvalidglyph(600));
    QCOMPARE(font.getglyphwidth(600), 0.0);
}

void tst_fonts::standardGlyphs()
{
    MODFontHandler font(FontResources + "STANDARD.mod");
    QCOMPARE(pathText(font.getglyphpath('!')), QString("M1,-21 L1,-7 M1,-2 L0,-1 L1,0 L2,-1 L1,-2"));
    QCOMPARE(font.getglyphwidth('!'), 2.0);
    QVERIFY(font.getglyphpath(' ').isEmpty());
    QVERIFY(!font.isvalidglyph(' '));
    // The space has no outline and is not a valid glyph, yet its width from the table must still
    // be there.
    QCOMPARE(font.getglyphwidth(' '), 16.0);
    // Every glyph starts with a move, at the left edge of its ink.
    for (uint code = 33; code < 127; ++code) {
        const QPainterPath path = font.getglyphpath(code);
        QVERIFY(path.elementAt(0).isMoveTo());
        QCOMPARE(path.boundingRect().left(), 0.0);
        QCOMPARE(path.boundingRect().width(), font.getglyphwidth(code));
    }
}

void tst_fonts::dotFontsKeepEveryDot_data()
{
    QTest::addColumn<QString>("name");
    // The column type must match the streamed value exactly, so the character literals below are
    // cast to uint.
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("dots");
    // Counted on the hand-drawn grid.
    QTest::newRow("5x7 period") << "5x7 DOT.dot" << uint('.') << 4;
    QTest::newRow("5x7 I") << "5x7 DOT.dot" << uint('I') << 11;
    QTest::newRow("5x7 !") << "5x7 DOT.dot" << uint('!') << 6;
    QTest::newRow("5x7 H") << "5x7 DOT.dot" << uint('H') << 17;
    QTest::newRow("7x9 I") << "7x9 DOT.dot" << uint('I') << 9;
    QTest::newRow("11x16 I") << "11x16 DOT.dot" << uint('I') << 16;
}

// One vertex per dot, none lost at the end, none twice.
void tst_fonts::dotFontsKeepEveryDot()
{
    QFETCH(QString, name);
    QFETCH(uint, code);
    QFETCH(int, dots);
    MODFontHandler font(FontResources + name);
    const QPainterPath path = font.getglyphpath(code);
    // Every dot is one path element, whether stored as a move or as a line, so the element count
    // is the dot count.
    QCOMPARE(path.elementCount(), dots);
    // The element count alone would accept a lost dot made up for by a doubled one. The set counts
    // distinct positions; dots sit on whole numbers, so the conversion to int loses nothing.
    QSet<QPair<int, int>> distinct;
    for (int i = 0; i < path.elementCount(); ++i)
        distinct.insert({ int(path.elementAt(i).x), int(path.elementAt(i).y) });
    QCOMPARE(distinct.size(), dots);
    // Up is negative in these paths, so a dot above the declared top would have a y below -top.
    QVERIFY(path.boundingRect().top() >= -font.getfontdtop());
}

// Each step is a pair of bytes, x and then y, and 00 00 ends the glyph. The low seven bits are a
// signed number and y is negated. As the rows show, the top bit set in both bytes draws a line, in
// x alone it moves, and in y alone it places a dot.
void tst_fonts::modSteps_data()
{
    QTest::addColumn<QByteArray>("strokes");
    QTest::addColumn<QString>("path");
    QTest::newRow("move and line") << QByteArray::fromHex("800683800000") << "M0,-6 L3,0";
    // The low seven bits of 0xC1 are 65, and 65 - 128 = -63. For 0xC0 they are 64, giving -64,
    // which becomes 64 once y is negated.
    QTest::newRow("0xC1 is -63, 0xC0 is -64") << QByteArray::fromHex("8000C1C00000") << "M0,0 L-63,64";
    // Two moves follow each other here, and only the second, to (1, 64), stays in the path.
    QTest::newRow("0x40 is -64 without flag") << QByteArray::fromHex("8000814081810000") << "M1,64 L1,-1";
    QTest::newRow("move before end mark dropped") << QByteArray::fromHex("8006818183000000") << "M0,-6 L1,-1";
    QTest::newRow("dot before end mark dropped") << QByteArray::fromHex("8006818102810000") << "M0,-6 L1,-1";
    // The last dot is stored twice. The step before the end mark is dropped when it is a dot, so
    // the repetition is what keeps the dot at (2, -2).
    QTest::newRow("dots as polyline") << QByteArray::fromHex("0181028202820000") << "M1,-1 L2,-2";
    QTest::newRow("no end mark: stops at end of data") << QByteArray::fromHex("80068383") << "M0,-6 L3,-3";
    QTest::newRow("incomplete last step skipped") << QByteArray::fromHex("8006838383") << "M0,-6 L3,-3";
}

void tst_fonts::modSteps()
{
    QFETCH(QByteArray, strokes);
    QFETCH(QString, path);
    ModFile file;
    file.strokes = strokes;
    MODFontHandler font;
    QVERIFY(font.loadFromBytes(file.bytes()));
    QCOMPARE(pathText(font.getglyphpath('A')), path);
    // The width comes from the table and not from the strokes: it is 4 in every row, although the
    // ink is at most 3 wide in some and 63 in another.
    QCOMPARE(font.getglyphwidth('A'), 4.0);
}

void tst_fonts::modHostileHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    ModFile file;
    QTest::newRow("sound") << file.bytes() << true;
    // One byte less than the 13 of the header.
    QTest::newRow("short header") << file.bytes().left(12) << false;
    file = ModFile();
    file.count = -1;
    QTest::newRow("negative count") << file.bytes() << false;
    file = ModFile();
    file.first = -3;
    QTest::newRow("negative first code") << file.bytes() << false;
    file = ModFile();
    file.first = 127;
    // The highest code is 127 + 473 - 1 = 599, the last one allowed. The tables end at 13 + 3 *
    // 473 = 1432, so a base of 1500 keeps the strokes clear of them and the code limit is all that
    // is tested.
    file.count = 473;
    file.offsets = QVector<int>(473, 0);
    file.widths = QVector<int>(473, 1);
    file.base = 1500;
    QTest::newRow("last code 599") << file.bytes() << true;
    // One glyph more makes the highest code 600. Both tables grow along with the count, and they
    // still end before the strokes, so nothing else can cause the refusal.
    file.count = 474;
    file.offsets.append(0);
    file.widths.append(1);
    QTest::newRow("codes past 599") << file.bytes() << false;
    file = ModFile();
    // Strokes begin at base - 1, which would be before the start of the file.
    file.base = 0;
    QTest::newRow("stroke base 0") << file.bytes() << false;
    file = ModFile();
    file.top = 0;
    QTest::newRow("top 0") << file.bytes() << false;
    file = ModFile();
    // Tables for 40 glyphs need 13 + 80 + 40 = 133 bytes, far more than the file has.
    file.count = 40;
    QTest::newRow("tables past the end") << file.bytes().left(60) << false;
    file = ModFile();
    // The glyph would start at 19 + 500 = 519 in a file of 25 bytes.
    file.offsets = { 500 };
    QTest::newRow("glyph past the end") << file.bytes() << false;
    file = ModFile();
    // The file now ends at byte 19, exactly where the glyph should start: a start equal to the
    // size is refused too.
    file.strokes.clear();
    QTest::newRow("glyph at the end") << file.bytes() << false;
}

void tst_fonts::modHostileHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    MODFontHandler font;
    QCOMPARE(font.loadFromBytes(bytes), accepted);
    QCOMPARE(font.isvalidfont(), accepted);
    if (!accepted) {
        // A refused file leaves the handler empty, with no half-read list or top.
        QCOMPARE(font.GetGlyphListCount(), 0);
        QCOMPARE(font.getfontdtop(), 0.0);
    }
}

void tst_fonts::missingFile()
{
    const QString missing = QStringLiteral(BRIVOLTE_TEST_DATA "/no such font.mod");
    // Both handlers start with a good font, so the checks show that a failed load also drops the
    // font held before.
    MODFontHandler mod(FontResources + "STANDARD.mod");
    QVERIFY(!mod.setfontfilename(missing));
    QCOMPARE(mod.GetGlyphListCount(), 0);
    QVERIFY(!mod.isvalidfont());
    QVERIFY(!mod.isvalidglyph('A'));
    shmfonthandler shm(FontResources + "English Sans.shm");
    QVERIFY(!shm.setfontfilename(missing));
    QCOMPARE(shm.GetGlyphListCount(), 0);
    QVERIFY(!shm.isvalidfont());
    QVERIFY(!shm.isvalidglyph('A'));
}

void tst_fonts::shmCoordinates_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<double>("value");
    // Raw values above 0x8000 have 65536 taken off, and the result is in hundredths: 0x8001 gives
    // 32769 - 65536 = -32767, that is -327.67. 0x8000 itself is not wrapped, unlike in an ordinary
    // signed 16-bit number.
    QTest::newRow("0x8000 stays positive") << 0x8000 << 327.68;
    QTest::newRow("0x8001") << 0x8001 << -327.67;
    QTest::newRow("0x7FFF") << 0x7FFF << 327.67;
    QTest::newRow("10000") << 10000 << 100.0;
    QTest::newRow("0xFFFF") << 0xFFFF << -0.01;
    QTest::newRow("0") << 0 << 0.0;
}

void tst_fonts::shmCoordinates()
{
    QFETCH(int, raw);
    QFETCH(double, value);
    shmfonthandler font;
    QVERIFY(font.loadFromBytes(shmFile({ { 65, shmStep(1, raw, raw) } })));
    const QPainterPath path = font.getglyphpath('A');
    QCOMPARE(path.elementCount(), 1);
    QCOMPARE(path.elementAt(0).x, value);
    QCOMPARE(path.elementAt(0).y, -value);
}

void tst_fonts::shmOutlinesOnDemand()
{
    // Step type 1 moves and type 2 draws a line, here through (1, 0), (3.5, 0) and (2, 20). Type 9
    // is not known to the reader, and the two bytes at the end are the start of a step that breaks
    // off.
    const QByteArray triangle = shmStep(1, 100, 0) + shmStep(2, 350, 0) + shmStep(9, 0, 0) + shmStep(2, 200, 2000)
        + QByteArray::fromHex("0201");
    const QByteArray bytes = shmFile({ { 65, triangle },
                                       { 32, QByteArray() },
                                       { 66, shmStep(7, 1, 1) },
                                       { 65, shmStep(1, 0, 0) + shmStep(2, 9900, 0) } },
                                     20, 1);
    shmfonthandler font;
    QVERIFY(font.loadFromBytes(bytes));
    QVERIFY(font.isvalidfont());
    QVERIFY(font.isdotfont());
    QCOMPARE(font.getfontdtop(), 20.0);
    // The list keeps both records of code 65; only the lookup by code prefers the first.
    QCOMPARE(font.GetGlyphListCount(), 4);
    QCOMPARE(font.GetGlyphNumber(3), 65);
    QCOMPARE(font.GetGlyphNumber(4), 0);
    QCOMPARE(font.GetGlyphNumber(-1), 0);
    // A record without strokes is a valid glyph here, whereas the other reader calls its space
    // invalid.
    QVERIFY(font.isvalidglyph(32));
    QVERIFY(!font.isvalidglyph(67));

    // The width is known once the outline has been read; the first of two
    // records with one code wins; an unknown step type and a torn last
    // step add nothing.
    QCOMPARE(font.getglyphwidth('A'), 0.0);
    QCOMPARE(pathText(font.getglyphpath('A')), QString("M1,0 L3.5,0 L2,-20"));
    // The width is that of the ink, 3.5 - 1 = 2.5. The outline itself keeps its start at x = 1.
    QCOMPARE(font.getglyphwidth('A'), 2.5);
    // The second request must give the same outline as the first, with nothing appended to it.
    QCOMPARE(pathText(font.getglyphpath('A')), QString("M1,0 L3.5,0 L2,-20"));

    // Empty outlines stay empty however often they are asked for.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(font.getglyphpath(' ').isEmpty());
        QVERIFY(font.getglyphpath('B').isEmpty());
        QCOMPARE(font.getglyphwidth(' '), 0.0);
    }
    QVERIFY(font.getglyphpath('C').isEmpty());
    QCOMPARE(font.getglyphwidth('C'), 0.0);

    // Reloading empties the kept outlines.
    QVERIFY(font.loadFromBytes(shmFile({ { 65, shmStep(1, 0, 0) } })));
    QVERIFY(!font.isdotfont());
    // A width of 2.5 here would mean that the outline of the previous font had survived.
    QCOMPARE(font.getglyphwidth('A'), 0.0);
}

void tst_fonts::shmRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray sound = shmFile({ { 65, shmStep(1, 0, 0) } });
    QTest::newRow("short header") << sound.left(3);
    QTest::newRow("top 0") << shmFile({ { 65, shmStep(1, 0, 0) } }, 0);
    // Header and directory need 4 + 8 = 12 bytes, so ten cut the only record short.
    QTest::newRow("directory past the end") << sound.left(10);
    // The record claims six bytes of strokes where the file has five.
    QTest::newRow("strokes past the end") << shmFile({ { 65, shmStep(1, 0, 0), 6 } });
    // Added to the length of 5, this offset exceeds 32 bits, so a sum kept in 32 bits would wrap
    // to a small number and look valid.
    QTest::newRow("offset past the end") << shmFile({ { 65, shmStep(1, 0, 0), 5, 0xFFFFFFFEu } });
}

void tst_fonts::shmRefusals()
{
    QFETCH(QByteArray, bytes);
    shmfonthandler font;
    QVERIFY(!font.loadFromBytes(bytes));
    QVERIFY(!font.isvalidfont());
    QCOMPARE(font.GetGlyphListCount(), 0);
    QVERIFY(font.getglyphpath('A').isEmpty());
}

void tst_fonts::builtInShmFont()
{
    shmfonthandler font(FontResources + "English Sans.shm");
    QVERIFY(font.isvalidfont());
    QVERIFY(!font.isdotfont());
    QCOMPARE(font.getfontdtop(), 30.0);
    QCOMPARE(font.GetGlyphListCount(), 95);
    QCOMPARE(font.GetGlyphNumber(0), 32);
    QCOMPARE(font.GetGlyphNumber(94), 126);
    QVERIFY(font.isvalidglyph(' '));
    QVERIFY(font.getglyphpath(' ').isEmpty());
    const QRectF capital = font.getglyphpath('H').boundingRect();
    QCOMPARE(capital.bottom(), 0.0);
    // The capital fills the height from the baseline to the font's top of 30 exactly, which ties
    // the outlines to the header value.
    QCOMPARE(capital.top(), -30.0);
    QCOMPARE(capital.left(), 0.0);
    QCOMPARE(font.getglyphwidth('H'), capital.width());
}

// The committed fonts are what the generator makes from the Hershey data.
void tst_fonts::generatorIsCurrent()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python) || !QFile::exists(QStringLiteral("/usr/share/hershey-fonts/rowmans.jhf")))
        QSKIP("python3 or the Hershey font data is not installed");
    const QString folder = QStringLiteral(BRIVOLTE_SOURCE_DIR "/resources/fonts/");
    // Declared before the process, so the folder is removed only after the process object is gone.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess generator;
    // The arguments go as a list without a shell, so spaces in the paths need no quoting.
    generator.start(python, { folder + "generate.py", "--out", out.path() });
    QVERIFY(testsupport::childFinishes(generator));
    QCOMPARE(generator.exitCode(), 0);
    const QStringList names = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 7);
    for (const QString& name : names) {
        QFile made(out.filePath(name));
        QFile committed(folder + name);
        QVERIFY(made.open(QIODevice::ReadOnly));
        QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(made.readAll() == committed.readAll(), qPrintable(name + " is out of date"));
        // A font in the source folder also has to be listed in the resources, or the program could
        // not load it.
        QVERIFY2(QFile::exists(FontResources + name), qPrintable(name + " is not in the resources"));
    }
}

// Draws every printable glyph of each built-in font into a PNG, so a person
// can look at them: in $BRIVOLTE_RENDER_DIR when set, else in a folder
// removed after the run.
void tst_fonts::renderSamples()
{
    QTemporaryDir scratch;
    QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
    if (folder.isEmpty())
        folder = scratch.path();
    QVERIFY(QDir().mkpath(folder));
    const QStringList names { "STANDARD.mod", "FASTFTLAN.MOD", "5x7 DOT.dot",
                              "7x9 DOT.dot",  "11x16 DOT.dot", "English Sans.shm" };
    const int cell = 64;
    // Sixteen columns and the six rows of the image make 96 cells, one for each code from 32 to
    // 127.
    const int columns = 16;
    for (const QString& name : names) {
        MODFontHandler mod;
        shmfonthandler shm;
        const bool isShm = name.endsWith(QLatin1String(".shm"));
        // Only the handler that fits the file is loaded; the other stays empty and is not asked
        // again.
        QVERIFY(isShm ? shm.setfontfilename(FontResources + name) : mod.setfontfilename(FontResources + name));
        const double top = isShm ? shm.getfontdtop() : mod.getfontdtop();
        // Scales each font so that its top is 0.6 of a cell, 38.4 pixels, whatever its own units
        // are.
        const double scale = cell * 0.6 / top;
        QImage image(columns * cell, 6 * cell, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QString emptyGlyphs;
        for (uint code = 32; code < 128; ++code) {
            const QPainterPath glyph = isShm ? shm.getglyphpath(code) : mod.getglyphpath(code);
            const int index = int(code) - 32;
            // The glyph's origin is on the baseline, three quarters down the cell. For 'A' the
            // index is 33, so column 1 and row 2, which puts the origin at (76.8, 176). The row
            // relies on integer division.
            const QPointF origin((index % columns) * cell + cell * 0.2, (index / columns) * cell + cell * 0.75);
            painter.setPen(QPen(QColor(220, 220, 255), 1));
            painter.drawLine(origin, origin + QPointF(cell * 0.6, 0));
            QTransform place;
            // QTransform applies the later call to the points first: the glyph is scaled and then
            // moved. In the other order the origin would be scaled as well and the glyphs would
            // leave their cells.
            place.translate(origin.x(), origin.y());
            place.scale(scale, scale);
            const QPainterPath placed = place.map(glyph);
            if (isDotFont(name)) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::black);
                // The path of a dot font joins its dots with lines, so the vertices are drawn one
                // by one instead of the path.
                for (int i = 0; i < placed.elementCount(); ++i)
                    painter.drawEllipse(QPointF(placed.elementAt(i).x, placed.elementAt(i).y), 2.2, 2.2);
                painter.setBrush(Qt::NoBrush);
            } else {
                painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPath(placed);
            }
            // Only the space and code 127 may be without an outline. Others are collected, so that
            // one failure names all of them for the font.
            if (glyph.elementCount() == 0 && code != ' ' && code != 127)
                emptyGlyphs += QChar(code);
        }
        // The painter has to let go of the image before it is saved.
        painter.end();
        QVERIFY2(emptyGlyphs.isEmpty(), qPrintable(name + ": " + emptyGlyphs));
        QString file = name;
        file.replace(QLatin1Char(' '), QLatin1Char('_'));
        QVERIFY(image.save(folder + "/" + file + ".png"));
    }
}

QTEST_MAIN(tst_fonts)
#include "tst_fonts.moc"
