// The text panel as a user works it: a block clicked on the canvas opens it,
// values are typed into its fields and committed with Return or by leaving
// the field, entries are picked from its lists and switches clicked. The
// design file's bytes judge what undo and redo bring back.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include "boolscroll.h"
#include "panelfixture.h"
#include "rapidspinbox.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace panelfixture;

namespace {

// Three plain texts side by side, in marking order.
QString threeTexts(SampleDesign& sample)
{
    // The order of these calls becomes the block index that openTextPanel and blockAt take: ONE is
    // 0, TWO is 1, THREE is 2.
    addText(sample, QStringLiteral("ONE"), 1, QStringLiteral(":STANDARD.mod"), QPointF(100, 150));
    addText(sample, QStringLiteral("TWO"), 1, QStringLiteral(":STANDARD.mod"), QPointF(400, 150));
    addText(sample, QStringLiteral("THREE"), 1, QStringLiteral(":STANDARD.mod"), QPointF(100, 450));
    return writeDesign(sample, QStringLiteral("three texts"));
}

// Only path reaches the window; sample itself is not read. Tests therefore look blocks up again
// with blockAt on the window instead of keeping the pointers that addText returned. A null result
// means that no window came up, the path was empty or the design did not open, so callers check it
// before anything else.
PanelWindow windowWith(SampleDesign& sample, const QString& path)
{
    Q_UNUSED(sample)
    auto window = panelWindow();
    // The window is tested first, because the last operand already calls get() on it.
    if (!window || path.isEmpty() || !openDesign(window.get(), path))
        return nullptr;
    // Qt gives keyboard focus only inside the active window, and the tests commit values by keys
    // and by leaving a field.
    QApplication::setActiveWindow(window.get());
    return window;
}

}

// Each test writes a sample design to a file, opens it in a main window, works the panel's widgets
// through the fixture's helpers and then checks the block, the undo stack or the saved bytes.
// QtTest runs the slots in the order they are declared here, not in the order of the definitions
// below.
class tst_textpanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt can pass this pointer type through queued signals by name once it is registered, so
        // this comes before any window exists.
        qRegisterMetaType<baseblockentity*>();
        initStartupResources();
    }
    // Runs before each test and each data row. inchUnits and dotSpacingSwitch leave
    // gSoftDefaults->Unit set to inches while other tests expect millimetres, so no test may rely
    // on settings left by the one before.
    void init() { testsupport::resetToDefaults(); }
    // What the closed panels and their fading controls left for the event
    // loop goes before the next test.
    void cleanup() { panelfixture::finishDeletes(); }

    void formAsBuilt();
    void blockOfNoDesignStaysAsItIs();
    void clickedBlockFillsPanel();
    void navigation();
    void singleBlockHasNoNeighbours();
    void inchUnits();
    void textEditsOnceForReturnAndFocusOut();
    void threeEditsThreeUndos();
    // QtTest calls the slot ending in _data first, then runs the slot of the same name once per
    // row. Renaming one of a pair means renaming the other.
    void angleWraps_data();
    void angleWraps();
    void fontKinds_data();
    void fontKinds();
    void circularTextWithFixedCentre();
    void circularAngleIsPlaceOnCircle();
    void curveAngleIsPlaceOnCurve();
    void counterAndSpecialCharacters();
    void digitsSetStopMaximum_data();
    void digitsSetStopMaximum();
    void resetTypeStopValue();
    void symbolSizeAndLevelCodes();
    void squareSwitchKeepsListedSize_data();
    void squareSwitchKeepsListedSize();
    void dotSpacingSwitch();
    void germanLocale();
    void plainDigitsInEveryLocale_data();
    void plainDigitsInEveryLocale();
};

// The panel asks the block's editor for every edit and never writes the
// block itself: a block no design holds stays as it is.
void tst_textpanel::blockOfNoDesignStaysAsItIs()
{
    SampleDesign sample;
    textpathitem* block = addText(sample, QStringLiteral("ABC"), 1, QStringLiteral(":STANDARD.mod"), QPointF(100, 150));
    // A snapshot of the block's values. Comparing it at the end covers all five edits at once, so
    // a direct write from any of the fields would show.
    const mtp before = mtpFromBlock(block);
    textprop panel;
    panel.populatevalues(block, &sample.design);
    panel.show();
    // Key events and focus need a window that is really on screen, so the typing waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    Ui::textprop* ui = panel.form();
    typeValue(ui->txt_fontheight, QStringLiteral("8"));
    typeValue(ui->txt_spacing, QStringLiteral("2"));
    typeValue(ui->txt_x, QStringLiteral("30"));
    typeValue(ui->txt_angle, QStringLiteral("45"));
    typeText(ui->txt_marktext, QStringLiteral("XYZ"));
    QVERIFY(mtpFromBlock(block) == before);
}

// Looks at a panel straight from its constructor, without populatevalues, so the limits, captions
// and hidden controls checked here are the form's own and not the result of a loaded block.
void tst_textpanel::formAsBuilt()
{
    textprop panel;
    Ui::textprop* ui = panel.form();
    QCOMPARE(panel.objectName(), QStringLiteral("textprop"));
    // With no block loaded there is no neighbour to go to in either direction.
    QVERIFY(!ui->btn_prev->isEnabled() && !ui->btn_next->isEnabled());
    // Never offered.
    for (QWidget* hidden :
         { static_cast<QWidget*>(ui->btn_selcode), static_cast<QWidget*>(ui->cmb_codetype),
           static_cast<QWidget*>(ui->bool_maxdigit), static_cast<QWidget*>(ui->lbl_maxdigit),
           static_cast<QWidget*>(ui->cmb_orient_2), static_cast<QWidget*>(ui->lbl_Counter_start_value_2) })
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    // qobject_cast gives null unless the widget really is of the custom class, so these three
    // lines fail if the form falls back to a stock Qt control.
    QVERIFY(qobject_cast<BoolScroll*>(ui->bool_square));
    QVERIFY(qobject_cast<RapidSpinbox*>(ui->spinBox_Counter_Start_Value));
    QVERIFY(qobject_cast<RapidSpinbox*>(ui->txt_stopvalue));
    QCOMPARE(ui->txt_x->minimum(), -999.0);
    QCOMPARE(ui->txt_x->maximum(), 999.0);
    QCOMPARE(ui->txt_x->prefix(), QStringLiteral("X:"));
    QCOMPARE(ui->txt_angle->minimum(), -360.0);
    QCOMPARE(ui->txt_angle->suffix(), QStringLiteral(" °"));
    QCOMPARE(ui->txt_widthscale->minimum(), 0.1);
    QCOMPARE(ui->txt_widthscale->maximum(), 5.0);
    // The largest number with nine digits, which matches the limit of 9 in the digits box on the
    // next line.
    QCOMPARE(ui->spinBox_Counter_Start_Value->maximum(), 999999999);
    QCOMPARE(ui->spinBox_Counter_No_of_digits->maximum(), 9);
    QCOMPARE(ui->txt_spechar->maximum(), 255);
    QCOMPARE(ui->txt_marktext->maxLength(), 100);
    QCOMPARE(ui->time_reset->displayFormat(), QStringLiteral("hh:mm"));
    // With keyboard tracking off, a spin box reports its value on Return or on leaving the field,
    // not at each key. Otherwise typing 45 would make one edit for 4 and another for 45, and the
    // undo counts in the other tests would not hold.
    for (QAbstractSpinBox* box : panel.findChildren<QAbstractSpinBox*>())
        QVERIFY2(!box->keyboardTracking(), qPrintable(box->objectName()));
    // "Automatic" plus versions 1 to 40, so the list index equals the version. Index 40 is the
    // symbol with 17 + 4 * 40 = 177 modules a side.
    QCOMPARE(ui->cmb_qrsize->count(), 41);
    QCOMPARE(ui->cmb_qrsize->itemText(40), QStringLiteral("177 x 177 (Version 40)"));
    QCOMPARE(ui->cmb_qrerror->itemText(4), QStringLiteral("~65% (Level H)"));
    // The argument tells whether only square sizes are wanted. False gives the full list of 17,
    // the same count cmb_size shows while the square switch is off.
    QCOMPARE(textprop::matrixSizeCaptions(false).size(), 17);
    // The built-in fonts first, each with ":".
    QCOMPARE(ui->cmb_font->itemText(0).left(1), QStringLiteral(":"));
    QVERIFY(ui->cmb_font->findText(QStringLiteral(":STANDARD.mod")) >= 0);
    QVERIFY(ui->cmb_font->findText(QStringLiteral(":5x7 DOT.dot")) >= 0);
    // The range table: 88 ranges from Basic Latin on.
    QCOMPARE(panel.unicodeRanges().size(), 88);
    QCOMPARE(panel.unicodeRanges().first().name, QStringLiteral("Basic Latin"));
}

void tst_textpanel::clickedBlockFillsPanel()
{
    SampleDesign sample;
    textpathitem* far = addText(sample, QStringLiteral("FAR"), 1, QStringLiteral(":STANDARD.mod"), QPointF(1000, 300));
    Q_UNUSED(far)
    addText(sample, QStringLiteral("NEAR"), 1, QStringLiteral(":STANDARD.mod"), QPointF(200, 300), 6.5);
    // The blocks pass through the design file, so the values checked below, such as the height
    // 6.5, have been written and read back.
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("fill")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    // Scene units are tenths of a millimetre.
    QCOMPARE(ui->txt_x->value(), 100.0);
    QCOMPARE(ui->txt_y->value(), 30.0);
    QCOMPARE(ui->txt_x->suffix(), QStringLiteral(" mm"));
    QCOMPARE(ui->txt_marktext->text(), QStringLiteral("FAR"));
    QCOMPARE(ui->cmb_font->currentText(), QStringLiteral(":STANDARD.mod"));
    // A block of type 1 shows the text frame and not the matrix frame. The counter frame stays
    // hidden because the text holds no @C@, yet the button that adds one is enabled.
    QVERIFY(ui->frm_text->isVisible());
    QVERIFY(!ui->frm_matrix->isVisible());
    QVERIFY(!ui->frm_counter->isVisible());
    QVERIFY(ui->btn_counter->isEnabled());
    // Not circular: no circle controls.
    QVERIFY(!ui->txt_diameter->isVisible() && !ui->cmb_fxdpoint->isVisible());
    // Opening a panel is no edit.
    QCOMPARE(stackOf(window.get())->count(), 0);

    // Clicking another block can replace the panel object, so the checks go on with the new
    // pointer and leave the old panel and ui alone.
    textprop* second = openTextPanel(window.get(), 1);
    QVERIFY(second);
    QCOMPARE(second->form()->txt_fontheight->value(), 6.5);
    QCOMPARE(second->form()->txt_marktext->text(), QStringLiteral("NEAR"));
    QCOMPARE(stackOf(window.get())->count(), 0);
}

// Walks 0, 1, 2 and back to 1 with the panel's own buttons, checking at each stop that a button is
// enabled exactly when there is a block in its direction.
void tst_textpanel::navigation()
{
    SampleDesign sample;
    auto window = windowWith(sample, threeTexts(sample));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    QCOMPARE(panel->blockIndex(), 0);
    QVERIFY(!panel->form()->btn_prev->isEnabled());
    QVERIFY(panel->form()->btn_next->isEnabled());

    clickButton(panel->form()->btn_next);
    // The change of panel may take a few turns of the event loop, and textPanel can be null in
    // between. QTRY_VERIFY repeats the whole condition, so the null test has to stay in front of
    // each use.
    QTRY_VERIFY(textPanel(window.get()) && textPanel(window.get())->block() == blockAt<textpathitem>(window.get(), 1));
    panel = textPanel(window.get());
    QCOMPARE(panel->blockIndex(), 1);
    QVERIFY(panel->form()->btn_prev->isEnabled() && panel->form()->btn_next->isEnabled());
    // Navigation moves the canvas selection too: the new block is selected and the one left behind
    // is not.
    QVERIFY(blockAt<textpathitem>(window.get(), 1)->isSelected());
    QVERIFY(!blockAt<textpathitem>(window.get(), 0)->isSelected());

    clickButton(panel->form()->btn_next);
    QTRY_VERIFY(textPanel(window.get()) && textPanel(window.get())->blockIndex() == 2);
    panel = textPanel(window.get());
    QVERIFY(panel->form()->btn_prev->isEnabled());
    QVERIFY(!panel->form()->btn_next->isEnabled());

    clickButton(panel->form()->btn_prev);
    QTRY_VERIFY(textPanel(window.get()) && textPanel(window.get())->blockIndex() == 1);
    // Going from block to block refills the fields three times, and none of that may count as an
    // edit.
    QCOMPARE(stackOf(window.get())->count(), 0);
}

// Index 0 is the first and the last block at once, so both ends of the range are tested on the
// same panel.
void tst_textpanel::singleBlockHasNoNeighbours()
{
    SampleDesign sample;
    addText(sample, QStringLiteral("ONLY"), 1, QStringLiteral(":STANDARD.mod"), QPointF(300, 300));
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("one")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    QVERIFY(!panel->form()->btn_prev->isEnabled());
    QVERIFY(!panel->form()->btn_next->isEnabled());
}

void tst_textpanel::inchUnits()
{
    // Set before the window and panel are made, so that suffix, decimals and limits are set up for
    // inches from the start.
    gSoftDefaults->Unit = true;
    SampleDesign sample;
    // Chosen to give round inches: 254 scene units are 25.4 mm or 1 inch, 508 are 2 inches, and
    // the height of 25.4 mm is 1 inch.
    addText(sample, QStringLiteral("INCH"), 1, QStringLiteral(":STANDARD.mod"), QPointF(254, 508), 25.4);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("inch")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    QCOMPARE(ui->txt_fontheight->suffix(), QStringLiteral(" inch"));
    QCOMPARE(ui->txt_fontheight->decimals(), 4);
    QCOMPARE(ui->txt_fontheight->text(), QStringLiteral("1.0000 inch"));
    QCOMPARE(ui->txt_x->value(), 1.0);
    QCOMPARE(ui->txt_y->value(), 2.0);
    QCOMPARE(ui->txt_diameter->maximum(), 9999.0);
    QCOMPARE(ui->txt_spacing->maximum(), 24.0);
    QCOMPARE(ui->txt_dotspacing->minimum(), 0.02);

    typeValue(ui->txt_fontheight, QStringLiteral("0.5"));
    auto* block = blockAt<textpathitem>(window.get(), 0);
    // The block keeps millimetres whatever the panel shows: 0.5 inch * 25.4 = 12.7 mm. The
    // comparison is fuzzy because the conversion is done in floating point.
    QVERIFY(qFuzzyCompare(block->FontHeight(), 12.7));
    QCOMPARE(stackOf(window.get())->count(), 1);
}

void tst_textpanel::textEditsOnceForReturnAndFocusOut()
{
    SampleDesign sample;
    auto window = windowWith(sample, threeTexts(sample));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    QLineEdit* field = panel->form()->txt_marktext;
    // Without a third argument typeText commits with Return. Further down, false leaves the text
    // typed but not committed.
    typeText(field, QStringLiteral("ABC"));
    // Leaving the field after Return changes nothing more.
    QTest::keyClick(field, Qt::Key_Tab);
    // Proves that Tab really moved the focus. If it had not, the count below would say nothing
    // about leaving the field.
    QVERIFY(!field->hasFocus());
    // Return and loss of focus both end an edit, but the second finds the text already stored and
    // must not push another step.
    QCOMPARE(stackOf(window.get())->count(), 1);
    auto* block = blockAt<textpathitem>(window.get(), 0);
    QCOMPARE(block->CommandString(), QStringLiteral("ABC"));
    // The marking string equals the command string here because the text holds no token such as
    // @C@ to be replaced.
    QCOMPARE(block->MarkingString(), QStringLiteral("ABC"));

    // Typed, then committed by leaving the field.
    typeText(field, QStringLiteral("ABD"), false);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(stackOf(window.get())->count(), 2);
    QCOMPARE(block->CommandString(), QStringLiteral("ABD"));
    // Basic Latin is the first range of the table.
    QCOMPARE(block->LanguageNumber(), 1);
}

void tst_textpanel::threeEditsThreeUndos()
{
    SampleDesign sample;
    auto window = windowWith(sample, threeTexts(sample));
    QVERIFY(window);
    Ui::RuvarUrovUrorurud* main = window->form();
    textprop* panel = openTextPanel(window.get(), 1);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();

    // bytes.at(n) is the design after n edits, with index 0 the state as opened. The undo and redo
    // loops below use the same numbering.
    QList<QByteArray> bytes;
    bytes << designBytes(window.get());
    typeText(ui->txt_marktext, QStringLiteral("TWO2"));
    bytes << designBytes(window.get());
    typeValue(ui->txt_fontheight, QStringLiteral("8"));
    bytes << designBytes(window.get());
    typeValue(ui->txt_widthscale, QStringLiteral("1.5"));
    bytes << designBytes(window.get());
    QCOMPARE(stackOf(window.get())->count(), 3);
    // Every edit has to alter the file. If two neighbouring snapshots were equal, the undo and
    // redo checks would pass without proving anything.
    for (int i = 1; i < bytes.size(); ++i)
        QVERIFY2(bytes.at(i) != bytes.at(i - 1), qPrintable(QString::number(i)));

    // From three edits the first undo must give snapshot 2, then 1, then 0.
    for (int i = 2; i >= 0; --i) {
        QVERIFY(mainwindowfixture::clickTool(window.get(), main->actionUndo));
        QVERIFY2(designBytes(window.get()) == bytes.at(i), qPrintable(QStringLiteral("undo to %1").arg(i)));
    }
    // The open panel follows an undo as well: its field shows the old text again, not just the
    // block.
    QCOMPARE(ui->txt_marktext->text(), QStringLiteral("TWO"));
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(mainwindowfixture::clickTool(window.get(), main->actionRedo));
        QVERIFY2(designBytes(window.get()) == bytes.at(i), qPrintable(QStringLiteral("redo to %1").arg(i)));
    }
    // An edit after an undo is undone back to the undone state, not to the
    // state when the panel was filled.
    QVERIFY(mainwindowfixture::clickTool(window.get(), main->actionUndo));
    typeValue(ui->txt_spacing, QStringLiteral("2.5"));
    QVERIFY(mainwindowfixture::clickTool(window.get(), main->actionUndo));
    QCOMPARE(designBytes(window.get()), bytes.at(2));
}

// The field accepts values down to -360, while the block stores the angle from 0 up to but not
// including 360: -90 becomes 270, 360 becomes 0, and 45 stays.
void tst_textpanel::angleWraps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("-90") << "-90" << 270.0;
    QTest::newRow("360") << "360" << 0.0;
    QTest::newRow("45") << "45" << 45.0;
}

void tst_textpanel::angleWraps()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    SampleDesign sample;
    addText(sample, QStringLiteral("TURN"), 1, QStringLiteral(":STANDARD.mod"), QPointF(300, 300));
    textpathitem* block =
        sample.design.blocks().isEmpty() ? nullptr : qobject_cast<textpathitem*>(sample.design.blocks().first());
    // A starting angle that no row types, so each row is a real change and the undo at the end has
    // a value of its own to return to.
    block->SetAngle(10);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("angle")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    typeValue(panel->form()->txt_angle, typed);
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->Angle(), stored);
    // One undo step per angle, undone to the angle before.
    QCOMPARE(stackOf(window.get())->count(), 1);
    stackOf(window.get())->undo();
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->Angle(), 10.0);
}

// Each row gives the font picked, then the font type, the dot marking flag and the state of the
// counter button that must follow from it.
void tst_textpanel::fontKinds_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dots");
    QTest::addColumn<bool>("counterOffered");
    QTest::newRow("dot font") << ":5x7 DOT.dot" << 1 << true << true;
    QTest::newRow("stroke font") << ":STANDARD.mod" << 1 << false << true;
    // The ending has to be recognised whatever its case: .MOD gives the same type as .mod.
    QTest::newRow("upper-case ending") << ":FASTFTLAN.MOD" << 1 << false << true;
    QTest::newRow("shm without the word") << "Krillic Sans.shm" << 6 << false << false;
    QTest::newRow("shm with the word") << "Krillic dive.shm" << 6 << false << true;
}

void tst_textpanel::fontKinds()
{
    QFETCH(QString, font);
    QFETCH(int, type);
    QFETCH(bool, dots);
    QFETCH(bool, counterOffered);
    // Both .shm names are copies of one file, so the differing counter state in the last two rows
    // can come only from the file name. The copies must be there before the window is made, so
    // that the font list can offer them.
    for (const QString& name : { QStringLiteral("Krillic Sans.shm"), QStringLiteral("Krillic dive.shm") })
        QVERIFY(designsamples::copyFile(QStringLiteral(":/Calbruneth/Fonts/Krillic Sans.shm"), gFontsFolder + name));
    SampleDesign sample;
    // This font is in none of the rows, so every choice below is a change and pushes a step.
    addText(sample, QStringLiteral("AB 12"), 1, QStringLiteral(":11x16 DOT.dot"), QPointF(300, 300));
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("fonts")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    const QString preferences = gSettingsFolder + QStringLiteral("Soft_Preferences.sep");
    // The file is removed and markingscreen set to 0 so that finding the file and the value 1
    // afterwards can only be the work of the font change.
    QFile::remove(preferences);
    gSoftDefaults->markingscreen = 0;

    QVERIFY(chooseEntry(panel->form()->cmb_font, font));
    auto* block = blockAt<textpathitem>(window.get(), 0);
    QCOMPARE(block->FontFileName(), font);
    QCOMPARE(block->TypeOfFont(), type);
    QCOMPARE(block->isDotMarking(), dots);
    QVERIFY(panel->isFontLoaded());
    QCOMPARE(panel->form()->btn_counter->isEnabled(), counterOffered);
    // A font change rewrites the software preferences.
    QCOMPARE(gSoftDefaults->markingscreen, 1);
    QVERIFY(QFile::exists(preferences));
    // Name, type and dot marking change together as a single step, and one undo brings the old
    // font back.
    QCOMPARE(stackOf(window.get())->count(), 1);
    stackOf(window.get())->undo();
    QCOMPARE(block->FontFileName(), QStringLiteral(":11x16 DOT.dot"));
}

void tst_textpanel::circularTextWithFixedCentre()
{
    SampleDesign sample;
    // The last argument fixes the centre of the circle, which the panel shows as entry 1 of
    // cmb_fxdpoint. circularAngleIsPlaceOnCircle passes false for the other case.
    addCircularText(sample, QStringLiteral("ROUND"), QPointF(500, 200), 30.0, true);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("circle")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    QVERIFY(ui->txt_diameter->isVisible() && ui->cmb_orient->isVisible() && ui->cmb_fxdpoint->isVisible());
    QCOMPARE(ui->cmb_fxdpoint->currentIndex(), 1);
    auto* block = blockAt<textpathitem>(window.get(), 0);
    // With a fixed centre the X and Y fields stand for this point and not for the insertion point,
    // so typing into them has to move the circle as a whole.
    const QPointF centre = block->CircleCenter();
    // The boxes show the centre.
    QCOMPARE(ui->txt_x->value(), centre.x() / 10.0);
    const QPointF insertion = block->InsertionPoint();
    // The field is in millimetres and the scene in tenths, so 5.0 more here moves the centre by
    // 50.0 in x and leaves y as it was.
    typeValue(ui->txt_x, QString::number(centre.x() / 10.0 + 5.0));
    QCOMPARE(block->CircleCenter().x(), centre.x() + 50.0);
    QCOMPARE(block->CircleCenter().y(), centre.y());
    QVERIFY(block->InsertionPoint() != insertion || block->CircleCenter() != centre);
    // The panel stays through the move.
    QCOMPARE(textPanel(window.get()), panel);

    // Diameter and orientation are edits of their own.
    const int before = stackOf(window.get())->count();
    QVERIFY(chooseEntry(ui->cmb_orient, QStringLiteral("Inside Circle")));
    // "Inside Circle" is stored in the block as the flip flag.
    QVERIFY(block->isFlipTextCurve());
    typeValue(ui->txt_diameter, QStringLiteral("40"));
    QCOMPARE(block->CircleDiameter(), 40.0);
    // One step for the orientation and one for the diameter; they must not merge into one.
    QCOMPARE(stackOf(window.get())->count(), before + 2);
}

// On circular text the angle field sets a place on the circle as a fraction, 1 - angle / 360, and
// not a rotation: 90 gives 0.75 and 180 gives 0.5.
void tst_textpanel::circularAngleIsPlaceOnCircle()
{
    SampleDesign sample;
    addCircularText(sample, QStringLiteral("ROUND"), QPointF(500, 200), 30.0, false);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("circle angle")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    // A spin box signals only when its value changes. Going through 30 first makes sure the 90
    // that follows is a change, whatever angle the panel opened with.
    typeValue(panel->form()->txt_angle, QStringLiteral("30"));
    typeValue(panel->form()->txt_angle, QStringLiteral("90"));
    auto* block = blockAt<textpathitem>(window.get(), 0);
    QCOMPARE(block->CurvePercentage(), 0.75);
    typeValue(panel->form()->txt_angle, QStringLiteral("180"));
    QCOMPARE(block->CurvePercentage(), 0.5);
}

void tst_textpanel::curveAngleIsPlaceOnCurve()
{
    SampleDesign sample;
    textpathitem* block =
        addText(sample, QStringLiteral("ALONG"), 1, QStringLiteral(":STANDARD.mod"), QPointF(200, 300));
    QPainterPath curve(QPointF(200, 300));
    curve.cubicTo(QPointF(400, 100), QPointF(600, 500), QPointF(800, 300));
    block->SetTextonCurve(true);
    block->SetBaseCurve(curve);
    // The place the final undo has to return to; neither of the typed angles leads to it.
    block->SetCurvePercentage(0.1);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("curve")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    auto* onCurve = blockAt<textpathitem>(window.get(), 0);
    QVERIFY(onCurve->isTextonCurve());
    // Degrees become the place along the curve as on a circle: 1 - a / 360.
    typeValue(panel->form()->txt_angle, QStringLiteral("90"));
    QCOMPARE(onCurve->CurvePercentage(), 0.75);
    // The fraction wraps as well: 1 + 45 / 360 = 1.125, which is brought back to 0.125.
    typeValue(panel->form()->txt_angle, QStringLiteral("-45"));
    QCOMPARE(onCurve->CurvePercentage(), 0.125);
    // Slides along the curve in a row are one undo step, as on the canvas.
    QCOMPARE(stackOf(window.get())->count(), 1);
    // Since both slides share one step, this goes from 0.125 straight to 0.1 and does not stop at
    // 0.75.
    stackOf(window.get())->undo();
    QCOMPARE(onCurve->CurvePercentage(), 0.1);
}

void tst_textpanel::counterAndSpecialCharacters()
{
    SampleDesign sample;
    addText(sample, QStringLiteral("NO"), 1, QStringLiteral(":STANDARD.mod"), QPointF(200, 200));
    addText(sample, QStringLiteral("QR"), 4, QStringLiteral("QR Barcode"), QPointF(500, 300), 10);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("tokens")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    QVERIFY(!ui->frm_counter->isVisible());
    QVERIFY(ui->btn_counter->isEnabled());
    // The button appends the token @C@ to the text. The counter frame appears because of that
    // token, and the button is disabled once the text has its counter.
    clickButton(ui->btn_counter);
    auto* text = blockAt<textpathitem>(window.get(), 0);
    QCOMPARE(text->CommandString(), QStringLiteral("NO@C@"));
    QCOMPARE(ui->txt_marktext->text(), QStringLiteral("NO@C@"));
    QVERIFY(ui->frm_counter->isVisible());
    QVERIFY(!ui->btn_counter->isEnabled());
    // The counter as digits: 7 at 4 digits.
    typeValue(ui->spinBox_Counter_No_of_digits, QStringLiteral("4"));
    typeValue(ui->spinBox_Counter_Start_Value, QStringLiteral("7"));
    QCOMPARE(text->Digits(), 4);
    // This box edits the counter's current value, despite its name. The block's start value
    // belongs to txt_resetvalue, as resetTypeStopValue shows.
    QCOMPARE(text->CurrentValue(), 7);
    // The token is replaced by the current value, padded with zeros to the number of digits: 7 at
    // 4 digits gives 0007 after NO.
    QCOMPARE(text->MarkingString(), QStringLiteral("NO0007"));
    typeValue(ui->spinBox_Counter_Increment, QStringLiteral("3"));
    QCOMPARE(text->Increment(), 3);

    textprop* qr = openTextPanel(window.get(), 1);
    QVERIFY(qr);
    QVERIFY(qr->form()->btn_SP_charAdd->isVisible());
    // A special character goes into the text as its code between @X and @, so 65 appends @X65@ to
    // QR.
    typeValue(qr->form()->txt_spechar, QStringLiteral("65"));
    clickButton(qr->form()->btn_SP_charAdd);
    QCOMPARE(blockAt<textpathitem>(window.get(), 1)->CommandString(), QStringLiteral("QR@X65@"));
    // "Add Counter" on an empty field.
    typeText(qr->form()->txt_marktext, QString(), false);
    clickButton(qr->form()->btn_counter);
    // The new text is built from the emptied field. Had the stored text been used, QR@X65@ would
    // still stand in front of the token.
    QCOMPARE(blockAt<textpathitem>(window.get(), 1)->CommandString(), QStringLiteral("@C@"));
}

// With n digits the highest stop value is n nines, so 4 digits give 9999. 0 digits sets no such
// limit and leaves the full range of nine nines.
void tst_textpanel::digitsSetStopMaximum_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("maximum");
    QTest::newRow("0") << "0" << 999999999;
    QTest::newRow("4") << "4" << 9999;
    QTest::newRow("9") << "9" << 999999999;
    QTest::newRow("1") << "1" << 9;
}

void tst_textpanel::digitsSetStopMaximum()
{
    QFETCH(QString, digits);
    QFETCH(int, maximum);
    SampleDesign sample;
    textpathitem* block =
        addText(sample, QStringLiteral("N@C@"), 1, QStringLiteral(":STANDARD.mod"), QPointF(200, 200));
    // Two digits allow stop values up to 99, so the 50 set below fits, and no row starts from the
    // digits it is going to type.
    block->SetDigits(2);
    block->SetTypeofReset(1);
    block->SetStopValue(50);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("digits")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    QCOMPARE(panel->form()->txt_stopvalue->maximum(), 99);
    typeValue(panel->form()->spinBox_Counter_No_of_digits, digits);
    // In the row with 1 digit the limit drops to 9, below the stop value of 50. A QSpinBox then
    // pulls its own value down to the new maximum.
    QCOMPARE(panel->form()->txt_stopvalue->maximum(), maximum);
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->Digits(), digits.toInt());
}

void tst_textpanel::resetTypeStopValue()
{
    SampleDesign sample;
    textpathitem* block =
        addText(sample, QStringLiteral("N@C@"), 1, QStringLiteral(":STANDARD.mod"), QPointF(200, 200));
    // Reset type 1 is the one that works with a stop value: the panel shows the stop and reset
    // fields and keeps the time field hidden.
    block->SetTypeofReset(1);
    block->SetStopValue(500);
    block->SetStartValue(3);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("reset")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    QVERIFY(ui->txt_stopvalue->isVisible() && ui->lbl_stopvalue->isVisible());
    QVERIFY(ui->txt_resetvalue->isVisible());
    QVERIFY(!ui->time_reset->isVisible());
    QVERIFY(!ui->cmb_orient_2->isVisible());
    QCOMPARE(ui->txt_stopvalue->value(), 500);
    // The reset value shown is the block's start value, the 3 set above.
    QCOMPARE(ui->txt_resetvalue->value(), 3);
    typeValue(ui->txt_stopvalue, QStringLiteral("600"));
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->StopValue(), 600);
    // Still there after the edit's refresh.
    QVERIFY(ui->txt_stopvalue->isVisible());
    typeValue(ui->txt_resetvalue, QStringLiteral("4"));
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->StartValue(), 4);
    QCOMPARE(stackOf(window.get())->count(), 2);
}

void tst_textpanel::symbolSizeAndLevelCodes()
{
    SampleDesign sample;
    textpathitem* dm =
        addText(sample, QStringLiteral("DM 42"), 3, QStringLiteral("Datamatrix Barcode"), QPointF(200, 200), 10);
    // Square-only is turned off so that the size list also holds rectangular sizes such as 16 x
    // 48.
    dm->SetDMXSquareCode(false);
    addText(sample, QStringLiteral("QR 42"), 4, QStringLiteral("QR Barcode"), QPointF(600, 200), 10);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("symbols")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    QVERIFY(!ui->frm_text->isVisible() && ui->frm_matrix->isVisible());
    QVERIFY(ui->cmb_size->isVisible() && ui->bool_square->isVisible());
    QVERIFY(!ui->cmb_qrsize->isVisible() && !ui->cmb_qrerror->isVisible());
    QCOMPARE(ui->cmb_size->count(), 17);
    auto* block = blockAt<textpathitem>(window.get(), 0);
    QVERIFY(chooseEntry(ui->cmb_size, QStringLiteral("16 x 48")));
    // The stored code is not always the row in the list, which has just 17 entries: the
    // rectangular 16 x 48 has code 30. For the square 32 x 32 below, the code is 10.
    QCOMPARE(block->DMXSize(), 30);
    QCOMPARE(block->DMXSizeDescription(), QStringLiteral("16 x 48"));
    QVERIFY(chooseEntry(ui->cmb_size, QStringLiteral("32 x 32")));
    QCOMPARE(block->DMXSize(), 10);

    textprop* qr = openTextPanel(window.get(), 1);
    QVERIFY(qr);
    // The QR block has a panel of its own, so ui must point to that form before the checks go on.
    ui = qr->form();
    QVERIFY(!ui->cmb_size->isVisible() && !ui->bool_square->isVisible());
    QVERIFY(ui->cmb_qrsize->isVisible() && ui->cmb_qrerror->isVisible());
    auto* code = blockAt<textpathitem>(window.get(), 1);
    QVERIFY(chooseEntry(ui->cmb_qrsize, QStringLiteral("25 x 25 (Version 2)")));
    // For QR the stored size is the version: version 2 has 17 + 4 * 2 = 25 modules a side, and 0
    // means automatic.
    QCOMPARE(code->QRSize(), 2);
    QCOMPARE(code->QRSizeDescription(), QStringLiteral("25 x 25 (Version 2)"));
    QVERIFY(chooseEntry(ui->cmb_qrerror, QStringLiteral("~55% (Level Q)")));
    QCOMPARE(code->QRERRORcode(), 3);
    QVERIFY(chooseEntry(ui->cmb_qrsize, QStringLiteral("Automatic")));
    QCOMPARE(code->QRSize(), 0);
}

// The kept code is 0, automatic, when the chosen size is not in the square list. The first two
// rows are the largest and the smallest square size in that list.
void tst_textpanel::squareSwitchKeepsListedSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("keptCode");
    QTest::newRow("32 x 32 stays") << "32 x 32" << 10;
    QTest::newRow("10 x 10 stays") << "10 x 10" << 1;
    QTest::newRow("16 x 48 falls back") << "16 x 48" << 0;
}

void tst_textpanel::squareSwitchKeepsListedSize()
{
    QFETCH(QString, size);
    QFETCH(int, keptCode);
    SampleDesign sample;
    textpathitem* dm =
        addText(sample, QStringLiteral("DM 42"), 3, QStringLiteral("Datamatrix Barcode"), QPointF(300, 300), 10);
    dm->SetDMXSquareCode(false);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("square")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    QCOMPARE(ui->bool_square->value(), 0);
    // Picked while the full list is shown, since 16 x 48 is not offered once the switch is on.
    QVERIFY(chooseEntry(ui->cmb_size, size));
    clickSwitch(ui->bool_square, true);
    QCOMPARE(ui->bool_square->value(), 1);
    auto* block = blockAt<textpathitem>(window.get(), 0);
    QVERIFY(block->isDMXSquareCode());
    // Automatic and ten square sizes. In this shorter list the index equals the code, which is why
    // keptCode is compared with both below.
    QCOMPARE(ui->cmb_size->count(), 11);
    QCOMPARE(block->DMXSize(), keptCode);
    QCOMPARE(ui->cmb_size->currentIndex(), keptCode);
    // Off again: the square sizes are still offered and kept.
    clickSwitch(ui->bool_square, false);
    QCOMPARE(ui->cmb_size->count(), 17);
    // Going back to the full list does not bring a dropped size back: after 16 x 48 the code stays
    // 0.
    QCOMPARE(block->DMXSize(), keptCode);
    QVERIFY(!block->isDMXSquareCode());
}

void tst_textpanel::dotSpacingSwitch()
{
    gSoftDefaults->Unit = true;
    SampleDesign sample;
    textpathitem* dm =
        addText(sample, QStringLiteral("DM 42"), 3, QStringLiteral("Datamatrix Barcode"), QPointF(300, 300), 10);
    // Adjusted dot spacing: the symbol keeps its own module pitch.
    dm->SetFixedCenter(true);
    dm->SetDMXDotSpacing(1.0);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("dot spacing")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    auto* block = blockAt<textpathitem>(window.get(), 0);
    QVERIFY(!ui->txt_barheight->isVisible() && ui->txt_dotspacing->isVisible());
    // The spacing is stored in millimetres and shown with four decimals: 1.0 / 25.4 = 0.03937,
    // rounded to 0.0394.
    QCOMPARE(ui->txt_dotspacing->text(), QStringLiteral("0.0394 inch"));
    clickSwitch(ui->bool_dotspace, false);
    // Height and dot spacing exclude each other, so exactly one of the two fields is shown,
    // together with its label.
    QVERIFY(ui->txt_barheight->isVisible() && !ui->txt_dotspacing->isVisible());
    QVERIFY(ui->lbl_barheight->isVisible() && !ui->lbl_DotSpacing->isVisible());
    QVERIFY(!block->isFixedCenter());
    clickSwitch(ui->bool_dotspace, true);
    QVERIFY(!ui->txt_barheight->isVisible() && ui->txt_dotspacing->isVisible());
    QVERIFY(!ui->lbl_barheight->isVisible() && ui->lbl_DotSpacing->isVisible());
    QVERIFY(block->isFixedCenter());
    typeValue(ui->txt_dotspacing, QStringLiteral("0.05"));
    // 0.05 inch * 25.4 = 1.27 mm.
    QVERIFY(qFuzzyCompare(block->DMXDotSpacing(), 1.27));
}

void tst_textpanel::germanLocale()
{
    // The default locale holds for the whole process. A default-constructed QLocale is a copy of
    // the present one, kept so that it can be put back at the end for later tests.
    const QLocale previous;
    // Widgets take the default locale when they are created, so this has to come before the window
    // and its panel.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SampleDesign sample;
    textpathitem* block =
        addText(sample, QStringLiteral("N@C@"), 1, QStringLiteral(":STANDARD.mod"), QPointF(200, 200), 5.5);
    // Long enough for German grouping to write 1.234.567, while the counter field must show the
    // digits without separators.
    block->SetCurrentValue(1234567);
    auto window = windowWith(sample, writeDesign(sample, QStringLiteral("german")));
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    Ui::textprop* ui = panel->form();
    QCOMPARE(ui->txt_fontheight->text(), QStringLiteral("5,5 mm"));
    QCOMPARE(ui->spinBox_Counter_Start_Value->text(), QStringLiteral("1234567"));
    // The user types the decimal comma of the locale, and the block has to receive 7.5.
    typeValue(ui->txt_fontheight, QStringLiteral("7,5"));
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->FontHeight(), 7.5);
    typeValue(ui->spinBox_Counter_Start_Value, QStringLiteral("2345678"));
    QCOMPARE(blockAt<textpathitem>(window.get(), 0)->CurrentValue(), 2345678);
    const QByteArray saved = designBytes(window.get());
    const QRegularExpressionMatch height =
        QRegularExpression(QStringLiteral("<fontheight>([^<]*)</fontheight>")).match(QString::fromUtf8(saved));
    QVERIFY2(height.hasMatch(), saved.constData());
    bool plain = false;
    QCOMPARE(height.captured(1).toDouble(&plain), 7.5);
    QVERIFY(plain);
    QVERIFY(!saved.contains("7,5"));
    QLocale::setDefault(previous);
}

// The locales differ in what they could do to a number: German groups with a dot, Egyptian Arabic
// has digits of its own, and Swiss German groups with an apostrophe.
void tst_textpanel::plainDigitsInEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("Swiss grouping") << QLocale(QLocale::German, QLocale::Switzerland);
}

void tst_textpanel::plainDigitsInEveryLocale()
{
    QFETCH(QLocale, locale);
    // The spin box is tested alone, without a panel, so the plain digits must come from the class
    // itself and not from the form's settings.
    RapidSpinbox box;
    box.setLocale(locale);
    box.setRange(0, 999999999);
    // Nine digits, so a locale that groups would put two separators into the text.
    box.setValue(123456789);
    QCOMPARE(box.text(), QStringLiteral("123456789"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QApplication::setActiveWindow(&box);
    QSignalSpy changed(&box, qOverload<int>(&QSpinBox::valueChanged));
    box.setFocus();
    // Selects the old number so that the typed digits replace it and are not added to it.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    // A grouping character typed in is refused; the digits are taken.
    QTest::keyClicks(&box, QStringLiteral("12.345"));
    // Typing alone must not signal. The value goes out once, with Return, as the count of 1 at the
    // end confirms.
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.value(), 12345);
    QCOMPARE(box.text(), QStringLiteral("12345"));
    QCOMPARE(changed.count(), 1);
}

// Supplies main with the QApplication that widgets need. The class with Q_OBJECT is defined in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(tst_textpanel)
#include "tst_textpanel.moc"
