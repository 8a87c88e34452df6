// QR Code and Data Matrix blocks read from a design file and changed in the
// text panel: after each change the canvas, rendered to an image, must read
// back with zxing-cpp as the block's text.
#include <QImage>
#include <QPainter>
#include <QtTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "panelfixture.h"
#include "testsupport.h"

using namespace panelfixture;

namespace {

// readBack() clicks here to deselect, so the spot has to stay clear of every block placed by the
// tests.
QPointF emptySpot() { return QPointF(950, 680); }

// The canvas around the block, 4 pixels per scene unit, as a grey image.
QImage renderAround(RuvarUrovUrorurud* window, basegraphicentity* block)
{
    // The margin of 30 units leaves 120 white pixels on each side of the block. A block of 100 x
    // 50 units gives a source of 160 x 110 and an image of 640 x 440.
    QGraphicsScene* scene = window->canvasView()->mainscene;
    const QRectF source = block->sceneBoundingRect().adjusted(-30, -30, 30, 30);
    QImage image((source.size() * 4).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background has to be filled before the scene is
    // drawn over it.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())), source);
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QString decode(const QImage& image, bool qr)
{
    // The view only points into the image, which must outlive the read. The row length is passed
    // separately because QImage pads rows to 4 bytes: 641 grey pixels take 644.
    ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                          image.bytesPerLine());
    ZXing::DecodeHints hints;
    // Only the expected symbology is searched, so a block drawn as the other kind comes back as
    // "<unread>" and fails the comparison with a visible cause.
    hints.setFormats(qr ? ZXing::BarcodeFormat::QRCode : ZXing::BarcodeFormat::DataMatrix);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QStringLiteral("<unread>");
}

// Deselects (the panel closes), renders and reads the block.
QString readBack(RuvarUrovUrorurud* window, textpathitem* block, bool qr)
{
    // Deselecting comes before rendering, and the pending events are handled in between. As the
    // panel closes here, callers must open a new one before the next change.
    canvasfixtures::click(window->canvasView(), emptySpot());
    QCoreApplication::processEvents();
    if (block->isSelected())
        return QStringLiteral("<still selected>");
    return decode(renderAround(window, block), qr);
}

}

class tst_textpanelsymbols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<baseblockentity*>();
        initStartupResources();
    }
    void init() { testsupport::resetToDefaults(); }
    // What the closed panels and their fading controls left for the event
    // loop goes before the next test.
    void cleanup() { panelfixture::finishDeletes(); }

    void qrChangesReadBack();
    void dataMatrixChangesReadBack();
};

void tst_textpanelsymbols::qrChangesReadBack()
{
    SampleDesign sample;
    addText(sample, QStringLiteral("https://brivolte.invalid/42"), 4, QStringLiteral("QR Barcode"), QPointF(300, 200),
            20);
    auto window = panelWindow();
    QVERIFY(window);
    QVERIFY(openDesign(window.get(), writeDesign(sample, QStringLiteral("qr"))));
    QApplication::setActiveWindow(window.get());
    auto* block = blockAt<textpathitem>(window.get(), 0);
    // Taken once after loading and used as the reference for every step, since size and error
    // level must not alter the text.
    const QString text = block->MarkingString();
    QCOMPARE(readBack(window.get(), block, true), text);

    // The flag picks the list the entry is chosen from: true for the symbol size, false for the
    // error level.
    const struct
    {
        const char* entry;
        bool size;
    } steps[] = {
        { "37 x 37 (Version 5)", true }, { "~65% (Level H)", false }, { "~20% (Level L)", false }, { "Automatic", true }
    };
    // Expected state after each step, in the same order as the steps, so a new step needs an entry
    // in both arrays. Changes add up: version 5 (17 + 4 * 5 = 37 modules) survives both level
    // changes, and "Automatic" sets the version to 0 but leaves the level at 1.
    int expectedVersion[] = { 5, 5, 5, 0 };
    int expectedLevel[] = { 0, 4, 1, 1 };
    int i = 0;
    for (const auto& step : steps) {
        textprop* panel = openTextPanel(window.get(), 0);
        QVERIFY(panel);
        QComboBox* list = step.size ? panel->form()->cmb_qrsize : panel->form()->cmb_qrerror;
        QVERIFY2(chooseEntry(list, QString::fromLatin1(step.entry)), step.entry);
        QCOMPARE(block->QRSize(), expectedVersion[i]);
        QCOMPARE(block->QRERRORcode(), expectedLevel[i]);
        QVERIFY2(readBack(window.get(), block, true) == text, step.entry);
        ++i;
    }
    // A new text and height, read back too.
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    // Both edits are made in one panel session and read once, so the text and the height must hold
    // together.
    typeText(panel->form()->txt_marktext, QStringLiteral("LOT 7/2026"));
    typeValue(panel->form()->txt_barheight, QStringLiteral("30"));
    QCOMPARE(readBack(window.get(), block, true), QStringLiteral("LOT 7/2026"));
}

void tst_textpanelsymbols::dataMatrixChangesReadBack()
{
    SampleDesign sample;
    textpathitem* dm =
        addText(sample, QStringLiteral("SN 4711-0815"), 3, QStringLiteral("Datamatrix Barcode"), QPointF(300, 200), 15);
    // Set before the design is written, so the file carries it and the rectangular 16 x 36 can be
    // chosen below. The block under test is the one loaded from that file, not this one.
    dm->SetDMXSquareCode(false);
    auto window = panelWindow();
    QVERIFY(window);
    QVERIFY(openDesign(window.get(), writeDesign(sample, QStringLiteral("dm"))));
    QApplication::setActiveWindow(window.get());
    auto* block = blockAt<textpathitem>(window.get(), 0);
    const QString text = block->MarkingString();
    QCOMPARE(readBack(window.get(), block, false), text);

    // The order matters: 18 x 18 comes last because the square-only check below starts from it.
    for (const char* size : { "16 x 36", "32 x 32", "18 x 18" }) {
        textprop* panel = openTextPanel(window.get(), 0);
        QVERIFY(panel);
        QVERIFY2(chooseEntry(panel->form()->cmb_size, QString::fromLatin1(size)), size);
        QCOMPARE(block->DMXSizeDescription(), QString::fromLatin1(size));
        QVERIFY2(readBack(window.get(), block, false) == text, size);
    }
    // Square only: 18 x 18 stays and still reads.
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    clickSwitch(panel->form()->bool_square, true);
    QVERIFY(block->isDMXSquareCode());
    // 5 is the value for 18 x 18, so turning the switch on must not move a size that is already
    // square.
    QCOMPARE(block->DMXSize(), 5);
    QCOMPARE(readBack(window.get(), block, false), text);
    // Adjusted dot spacing.
    panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    // The switch goes on before the spacing is typed. Only readability is checked afterwards, not
    // the stored spacing.
    clickSwitch(panel->form()->bool_dotspace, true);
    typeValue(panel->form()->txt_dotspacing, QStringLiteral("0.8"));
    QCOMPARE(readBack(window.get(), block, false), text);
}

QTEST_MAIN(tst_textpanelsymbols)
#include "tst_textpanelsymbols.moc"
