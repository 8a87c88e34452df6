// Code blocks: the block's path, its dots rendered as squares the way the
// stylus marks them, must read back with zxing-cpp as the block's text.
#include <QtTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <algorithm>

#include "commonviewfunc.h"
#include "dmatrix.h"
#include "layoutrender.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// These are the type numbers a block takes in SetTypeofFont. The data rows carry them in their
// fontType column, and the tests branch on them for the barcode format, the QR size and the matrix
// kind.
constexpr int DataMatrix = 3;
constexpr int QrCode = 4;

// Only the format that belongs to fontType is searched for, so a symbol of the other kind counts
// as unread. A failed read gives "<unread>", which is no row's text, so the comparison in decodes
// fails with something legible.
QString readSymbol(const QImage& image, int fontType)
{
    // The view only borrows the pixels, so image must outlive it. Lum means one byte per pixel,
    // which fits the grayscale image of renderDots. The row stride is passed because QImage pads
    // each row to four bytes: 101 pixels take 104 bytes.
    ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                          image.bytesPerLine());
    ZXing::DecodeHints hints;
    hints.setFormats(fontType == DataMatrix ? ZXing::BarcodeFormat::DataMatrix : ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return QStringLiteral("<unread>");
    // With ZX_USE_UTF8 defined before the include, text() is a UTF-8 std::string, which is what
    // fromStdString expects; umlauts and kanji come through whole.
    return QString::fromStdString(result.text());
}

// Gives a straight, unturned block and leaves height, fixed centre, dot spacing and QR size to the
// caller, as these decide the pitch. Call it before SetAngle, since it sets the angle back to 0.
void makeCodeBlock(textpathitem& block, int fontType, const QString& text)
{
    block.SetTypeofFont(fontType);
    block.SetMarkingString(text);
    block.SetTextonCurve(false);
    block.SetCircularText(false);
    block.SetAngle(0);
}

// The walk starts with a move onto the bottom-left module, which is dark;
// its own line to that point adds nothing to the path. So every element is
// one dark module.
int darkModules(const QPainterPath& path) { return path.elementCount(); }

}

// Qt Test runs a slot once for each row its _data partner adds. The names and types in QFETCH must
// match those in addColumn, or the row stops there.
class tst_symbolblocks : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::resetToDefaults(); }

    void decodes_data();
    void decodes();
    void pitch_data();
    void pitch();
    void refused_data();
    void refused();
    void repeatDrawsTheSymbolBackAndForth();
};

void tst_symbolblocks::decodes_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fontHeight");
    // Chooses the source of the pitch: the font height when false, the dot spacing when true. Each
    // row leaves the source it does not use at 0, so taking the wrong one gives no pitch at all.
    QTest::addColumn<bool>("fixedCentre");
    QTest::addColumn<double>("dotSpacing");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("insertion");

    QTest::newRow("dm-short-h4.5") << DataMatrix << "12345" << 4.5 << false << 0.0 << 0.0 << QPointF(100, 200);
    QTest::newRow("dm-serial-h3") << DataMatrix << "SN 4711-0815/A" << 3.0 << false << 0.0 << 0.0
                                  << QPointF(-37.4, 12.5);
    QTest::newRow("dm-long-h12") << DataMatrix << "Lot 20261212 PART-NO 778899 line 3" << 12.0 << false << 0.0 << 0.0
                                 << QPointF(0, 0);
    QTest::newRow("dm-utf8-fixed0.4") << DataMatrix << QString::fromUtf8("Grüße 25°C") << 0.0 << true << 0.4 << 0.0
                                      << QPointF(55.5, 55.5);
    QTest::newRow("dm-fixed1.0-turned") << DataMatrix << "ABC-123" << 0.0 << true << 1.0 << 90.0 << QPointF(10, 10);
    QTest::newRow("qr-short-h5") << QrCode << "12345" << 5.0 << false << 0.0 << 0.0 << QPointF(100, 200);
    QTest::newRow("qr-url-h8") << QrCode << "HTTP://EXAMPLE.ORG/P?ID=4711" << 8.0 << false << 0.0 << 0.0
                               << QPointF(3, 4);
    QTest::newRow("qr-fixed0.3") << QrCode << "Serial 0815 / lot 12" << 0.0 << true << 0.3 << 0.0 << QPointF(-5, -5);
    QTest::newRow("qr-fixed0.6-turned") << QrCode << "Brivolte" << 0.0 << true << 0.6 << 30.0 << QPointF(0, 0);
    QTest::newRow("qr-kanji-h6") << QrCode << QString::fromUtf8("点刻印") << 6.0 << false << 0.0 << 0.0
                                 << QPointF(0, 0);
}

void tst_symbolblocks::decodes()
{
    QFETCH(int, fontType);
    QFETCH(QString, text);
    QFETCH(double, fontHeight);
    QFETCH(bool, fixedCentre);
    QFETCH(double, dotSpacing);
    QFETCH(double, angle);
    QFETCH(QPointF, insertion);

    textpathitem block;
    makeCodeBlock(block, fontType, text);
    block.SetFontHeight(fontHeight);
    block.SetFixedCenter(fixedCentre);
    block.SetDMXDotSpacing(dotSpacing);
    block.SetAngle(angle);
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, insertion);
    QVERIFY(!path.isEmpty());
    QVERIFY(block.isDotMarking());
    QVERIFY(block.isBarcodeFont());

    // The pitch is read after AddFontText because laying out the symbol is what stores it in the
    // block.
    const double step = block.BarcodeIncrement();
    // Also guards the division below: 4 / step pixels per unit makes a module four pixels wide. A
    // step of 5 gives 0.8 pixels per unit.
    QVERIFY(step > 0);
    // A few pixels per module whatever the block's size: what is judged is
    // the placement, not the camera.
    const QImage image = layoutrender::renderDots(path, step, 4 / step, 20, angle);
    // QCOMPARE leaves the function on a mismatch, so the picture of an unread symbol has to be
    // saved before it.
    const QString read = readSymbol(image, fontType);
    if (read != text)
        image.save(layoutrender::renderFolder() + QStringLiteral("/unread-%1.png").arg(QTest::currentDataTag()));
    QCOMPARE(read, text);
}

void tst_symbolblocks::pitch_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fontHeight");
    QTest::addColumn<bool>("fixedCentre");
    QTest::addColumn<double>("dotSpacing");
    QTest::addColumn<int>("modules");
    // Expected pitch in path units, ten to one unit of height or spacing. From the height it is
    // height x 10 / (modules - 1): 4.5 gives 45 / 9 = 5 and 7.2 gives 72 / 24 = 3. Fixed, it is
    // spacing x 10: 0.8 gives 8.
    QTest::addColumn<double>("step");

    // A 10 x 10 symbol: nine steps between the top and bottom row centres.
    QTest::newRow("dm-from-height") << DataMatrix << "12345" << 4.5 << false << 0.9 << 10 << 5.0;
    // The height is still 4.5, which would give 5.0; the expected 8.0 shows that the fixed spacing
    // wins. In the from-height rows the spacing of 0.9 plays the same part the other way round.
    QTest::newRow("dm-fixed") << DataMatrix << "12345" << 4.5 << true << 0.8 << 10 << 8.0;
    QTest::newRow("qr-from-height") << QrCode << "12345" << 7.2 << false << 0.9 << 25 << 3.0;
    QTest::newRow("qr-fixed") << QrCode << "12345" << 7.2 << true << 0.25 << 25 << 2.5;
}

// The module grid: bottom-left dark module at the rounded insertion point,
// growing right and up by one step per module.
void tst_symbolblocks::pitch()
{
    QFETCH(int, fontType);
    QFETCH(QString, text);
    QFETCH(double, fontHeight);
    QFETCH(bool, fixedCentre);
    QFETCH(double, dotSpacing);
    QFETCH(int, modules);
    QFETCH(double, step);

    textpathitem block;
    makeCodeBlock(block, fontType, text);
    block.SetFontHeight(fontHeight);
    block.SetFixedCenter(fixedCentre);
    block.SetDMXDotSpacing(dotSpacing);
    // Version 2 has 4 x 2 + 17 = 25 modules a side, the count the QR rows expect. Five digits
    // would fit version 1 with its 21 modules too, so the size is pinned.
    if (fontType == QrCode)
        block.SetQRSize(2);
    commonviewfunc layout;
    const QPainterPath path = layout.AddFontText(&block, QPointF(20.5, -7.5));

    QCOMPARE(block.BarcodeIncrement(), step);
    // A pitch taken from the height is written back as dot spacing, replacing the 0.9 set above: a
    // step of 5 leaves 0.5. A fixed spacing stays as it was.
    QCOMPARE(block.DMXDotSpacing(), fixedCentre ? dotSpacing : step / 10);
    // The path runs through module centres, so its bounds are one step short of the module count:
    // 10 modules at step 5 span 45. Both halves of the insertion point round away from zero, 20.5
    // to 21 and -7.5 to -8.
    const QRectF bounds = path.boundingRect();
    QCOMPARE(bounds.bottomLeft(), QPointF(21, -8));
    QVERIFY(qAbs(bounds.width() - (modules - 1) * step) < 1e-9);
    QVERIFY(qAbs(bounds.height() - (modules - 1) * step) < 1e-9);
    // The walk starts on the bottom-left module, which is dark in both kinds.
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(21, -8));
    QCOMPARE(block.OriginalWidth(), bounds.width());
}

void tst_symbolblocks::refused_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("qrVersion");
    QTest::addColumn<double>("fontHeight");
    QTest::addColumn<bool>("fixedCentre");
    QTest::addColumn<double>("dotSpacing");

    // These 33 characters are all in QR's alphanumeric set, of which version 1 holds at most 25.
    const QString tooLongForVersion1 = QStringLiteral("THIS TEXT NEEDS VERSION 2 OR MORE");
    QTest::newRow("qr-version-too-small") << QrCode << tooLongForVersion1 << 1 << 5.0 << false << 0.5;
    QTest::newRow("dm-empty") << DataMatrix << QString() << 0 << 5.0 << false << 0.5;
    // Four UTF-8 bytes make one code point above U+FFFF, which a QString holds as two surrogates.
    QTest::newRow("qr-beyond-bmp") << QrCode << QString::fromUtf8("\xF0\x9F\x98\x80") << 0 << 5.0 << false << 0.5;
    // Without a positive pitch every module would be struck on one spot.
    QTest::newRow("dm-height-0") << DataMatrix << "12345" << 0 << 0.0 << false << 0.5;
    // The height of 5.0 is usable, but with a fixed centre it must not stand in for the missing
    // spacing.
    QTest::newRow("qr-spacing-0") << QrCode << "12345" << 0 << 5.0 << true << 0.0;
    QTest::newRow("dm-height-negative") << DataMatrix << "12345" << 0 << -3.0 << false << 0.5;
}

void tst_symbolblocks::refused()
{
    QFETCH(int, fontType);
    QFETCH(QString, text);
    QFETCH(int, qrVersion);
    QFETCH(double, fontHeight);
    QFETCH(bool, fixedCentre);
    QFETCH(double, dotSpacing);

    textpathitem block;
    makeCodeBlock(block, fontType, text);
    block.SetQRSize(qrVersion);
    block.SetFontHeight(fontHeight);
    block.SetFixedCenter(fixedCentre);
    block.SetDMXDotSpacing(dotSpacing);
    // A recognisable pitch set beforehand: if a refused symbol wrote its own pitch, the
    // comparisons with 1.25 below would fail.
    block.SetBarcodeIncrement(1.25);

    commonviewfunc layout;
    QVERIFY(layout.generatematrix(&block, fontType == DataMatrix ? 1 : 2).isEmpty());
    QCOMPARE(block.DMXDotSpacing(), dotSpacing);
    QCOMPARE(block.BarcodeIncrement(), 1.25);
    QVERIFY(layout.AddFontText(&block, QPointF(5, 5)).isEmpty());

    // A kind that is neither symbol leaves the block alone too.
    block.SetMarkingString(QStringLiteral("12345"));
    QVERIFY(layout.generatematrix(&block, 5).isEmpty());
    QCOMPARE(block.BarcodeIncrement(), 1.25);
}

void tst_symbolblocks::repeatDrawsTheSymbolBackAndForth()
{
    textpathitem block;
    makeCodeBlock(block, DataMatrix, QStringLiteral("12345"));
    block.SetFontHeight(4.5);
    commonviewfunc layout;
    const QPainterPath once = layout.AddFontText(&block, QPointF(0, 0));
    const QPainterPath thrice = layout.AddFontText(&block, QPointF(0, 0), 3);
    QCOMPARE(thrice.elementCount(), 3 * once.elementCount());
    // Three passes are there, back and there again. With n = 3 the elements of once appear as 0 1
    // 2, 2 1 0, 0 1 2, so element n + i of thrice is element n - 1 - i of once.
    const int n = once.elementCount();
    for (int i = 0; i < n; ++i) {
        QCOMPARE(QPointF(thrice.elementAt(i)), QPointF(once.elementAt(i)));
        QCOMPARE(QPointF(thrice.elementAt(n + i)), QPointF(once.elementAt(n - 1 - i)));
        QCOMPARE(QPointF(thrice.elementAt(2 * n + i)), QPointF(once.elementAt(i)));
    }
    int width = 0;
    int height = 0;
    int sizeIndex = 0;
    char* matrix =
        dmatrix_encode(&width, &height, &sizeIndex, reinterpret_cast<const unsigned char*>("12345"), 5, true, 0);
    QVERIFY(matrix);
    // Each row takes width + 1 characters, so a 10 x 10 symbol is a run of 110. The dark modules
    // are the stars among them, counted straight from the encoder and without the layout.
    const int stars = int(std::count(matrix, matrix + (width + 1) * height, '*'));
    // Freed before the last comparison, which would leave the function on a mismatch and keep the
    // buffer allocated.
    dmatrix_free(matrix);
    QCOMPARE(darkModules(once), stars);
}

QTEST_MAIN(tst_symbolblocks)
#include "tst_symbolblocks.moc"
