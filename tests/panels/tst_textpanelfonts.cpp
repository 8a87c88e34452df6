// The text panel's text against the block's font: characters the font
// cannot draw are dropped and named, a font that cannot be read is named,
// and the field never shows a text the block does not hold.
#include <QLabel>
#include <QtTest>

#include "panelfixture.h"
#include "testsupport.h"

using namespace panelfixture;

namespace {

// Low byte first, so 500 (0x01F4) becomes the bytes F4 01. Bits above the sixteenth are dropped,
// which limits sizes and offsets in the font to 65535.
QByteArray u16(int value) { return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF); }

// One stroke step takes five bytes: the type, then x and y as two bytes each.
QByteArray shmStep(int type, int x, int y) { return QByteArray(1, char(type)) + u16(x) + u16(y); }

// A ".shm" font that draws A and B only.
QByteArray twoLetterFont()
{
    // Both letters share this outline of three steps, 15 bytes in all.
    const QByteArray glyph = shmStep(1, 0, 0) + shmStep(2, 500, 1000) + shmStep(2, 1000, 0);
    const int codes[] = { 65, 66 };
    QByteArray head = u16(2) + char(30) + char(0);
    QByteArray directory;
    QByteArray data;
    // Glyph data begins after the 4 header bytes and two directory entries of 8 bytes, at byte 20.
    // A third letter needs this factor and the count in the header raised along with the list of
    // codes.
    const int start = 4 + 8 * 2;
    for (int code : codes) {
        // The offset is taken before the glyph is appended, so A points to byte 20 and B to byte
        // 35, and the file ends at 50.
        directory += u16(code) + u16(glyph.size()) + u16(start + data.size()) + u16(0);
        data += glyph;
    }
    return head + directory + data;
}

// WriteOnly truncates an existing file, so a second call with the same path replaces the font
// instead of adding to it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}

// QtTest runs the private slots by name: a slot ending in _data fills the table for its namesake,
// and init() and cleanup() surround each row, so no row inherits the panel of the one before.
class tst_textpanelfonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<baseblockentity*>();
        initStartupResources();
    }
    void init()
    {
        testsupport::resetToDefaults();
        QVERIFY(writeFile(gFontsFolder + QStringLiteral("AB Pair.shm"), twoLetterFont()));
    }
    // What the closed panels and their fading controls left for the event
    // loop goes before the next test.
    void cleanup() { panelfixture::finishDeletes(); }

    void glyphFilter_data();
    void glyphFilter();
    void everyCharacterKeptWithoutStrokeFont_data();
    void everyCharacterKeptWithoutStrokeFont();
    void unreadableFontIsNamed();
};

void tst_textpanelfonts::glyphFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("updates");
    QTest::newRow("euro dropped") << QString::fromUtf8("AB€") << "AB" << QString::fromUtf8("€") << 1;
    QTest::newRow("spaces kept") << "A B"
                                 << "A B" << QString() << 1;
    // Nothing drawable is left of this input, so the block keeps its old "BA" and no update is
    // recorded, yet both characters are still named.
    QTest::newRow("only unknown") << QString::fromUtf8("€x") << "BA" << QString::fromUtf8("€x") << 0;
    // The block already starts with "BA"; typing the same text must not add an update.
    QTest::newRow("unchanged") << "BA"
                               << "BA" << QString() << 0;
}

void tst_textpanelfonts::glyphFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, named);
    QFETCH(int, updates);
    SampleDesign sample;
    addText(sample, QStringLiteral("BA"), 6, QStringLiteral("AB Pair.shm"), QPointF(300, 300));
    auto window = panelWindow();
    QVERIFY(window);
    QVERIFY(openDesign(window.get(), writeDesign(sample, QStringLiteral("pair"))));
    QApplication::setActiveWindow(window.get());
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    QVERIFY(panel->isFontLoaded());
    // Hidden before typing, so a notice seen later can only come from the typed text.
    QVERIFY(!panel->form()->lbl_textnotice->isVisible());

    typeText(panel->form()->txt_marktext, typed);
    auto* block = blockAt<textpathitem>(window.get(), 0);
    QCOMPARE(block->CommandString(), stored);
    QCOMPARE(panel->form()->txt_marktext->text(), stored);
    // This is the whole count, not a difference: opening the design and the panel must leave the
    // stack empty for the rows that expect 0.
    QCOMPARE(stackOf(window.get())->count(), updates);
    QLabel* notice = panel->form()->lbl_textnotice;
    QCOMPARE(notice->isVisible(), !named.isEmpty());
    if (!named.isEmpty()) {
        // The dropped characters must stand together in typing order, as "€x" does in the third
        // row.
        QVERIFY(notice->text().contains(named));
        QVERIFY(notice->text().contains(QStringLiteral("AB Pair.shm")));
    }
}

void tst_textpanelfonts::everyCharacterKeptWithoutStrokeFont_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<QString>("font");
    QTest::newRow("system font") << 2 << "DejaVu Sans";
    QTest::newRow("Data Matrix") << 3 << "Datamatrix Barcode";
    QTest::newRow("QR Code") << 4 << "QR Barcode";
}

void tst_textpanelfonts::everyCharacterKeptWithoutStrokeFont()
{
    QFETCH(int, fontType);
    QFETCH(QString, font);
    SampleDesign sample;
    addText(sample, QStringLiteral("AB"), fontType, font, QPointF(300, 300), 8);
    auto window = panelWindow();
    QVERIFY(window);
    QVERIFY(openDesign(window.get(), writeDesign(sample, QStringLiteral("kept"))));
    QApplication::setActiveWindow(window.get());
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    // Umlaut, sharp s, euro sign, spaces and a digit must all reach the block unchanged for these
    // three font types, whereas type 6 is filtered in glyphFilter().
    const QString text = QString::fromUtf8("Größe € 5");
    typeText(panel->form()->txt_marktext, text);
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->CommandString(), text);
}

void tst_textpanelfonts::unreadableFontIsNamed()
{
    // The font is damaged after the design was opened and laid out.
    QVERIFY(writeFile(gFontsFolder + QStringLiteral("Broken.shm"), twoLetterFont()));
    SampleDesign sample;
    addText(sample, QStringLiteral("AB"), 6, QStringLiteral("Broken.shm"), QPointF(300, 300));
    auto window = panelWindow();
    QVERIFY(window);
    QVERIFY(openDesign(window.get(), writeDesign(sample, QStringLiteral("broken"))));
    // Overwritten before the panel is opened, so the panel meets a file that no longer parses
    // although the block was laid out from the good one.
    QVERIFY(writeFile(gFontsFolder + QStringLiteral("Broken.shm"), QByteArray("not a font")));
    QApplication::setActiveWindow(window.get());
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    QVERIFY(!panel->isFontLoaded());
    QLabel* notice = panel->form()->lbl_textnotice;
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("Broken.shm")));

    // With no readable font even letters the old file could draw are refused: block and field both
    // stay at "AB", and the stack stays empty.
    typeText(panel->form()->txt_marktext, QStringLiteral("BA"));
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->CommandString(), QStringLiteral("AB"));
    QCOMPARE(panel->form()->txt_marktext->text(), QStringLiteral("AB"));
    QVERIFY(notice->isVisible());
    QCOMPARE(stackOf(window.get())->count(), 0);

    // Another font that loads makes the text editable again.
    QVERIFY(chooseEntry(panel->form()->cmb_font, QStringLiteral("AB Pair.shm")));
    // init() wrote this font before the test, so choosing it both clears the notice and lets the
    // "BA" refused above go through.
    QVERIFY(panel->isFontLoaded());
    QVERIFY(!notice->isVisible());
    typeText(panel->form()->txt_marktext, QStringLiteral("BA"));
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->CommandString(), QStringLiteral("BA"));
}

QTEST_MAIN(tst_textpanelfonts)
#include "tst_textpanelfonts.moc"
