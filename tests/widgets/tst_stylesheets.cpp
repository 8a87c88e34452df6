// The application style sheets: the generator reproduces the committed
// files, every sheet parses with every form shown, the sizes a widget gets
// follow the size table, and an unchanged sheet is not set again. Pictures of
// sheets 1, 4 and 7 go to $BRIVOLTE_RENDER_DIR (or a temporary folder) for a
// person to look at (xvfb-run -a with QT_QPA_PLATFORM=xcb to see real fonts).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "boolscroll.h"
#include "childprocess.h"
#include "custombox.h"
#include "devicesize.h"
#include "pltfilelist.h"
#include "progressbar.h"
#include "rapidinputdialog.h"
#include "rapidscroll.h"
#include "stylesheets.h"
#include "testsupport.h"

namespace {

// Warnings about the sheets, collected by the message handler.
QMutex parseWarningsLock;
// Guarded by parseWarningsLock: the handler appends to the list and takeParseWarnings() empties
// it.
QStringList parseWarnings;
// The handler that was active before initTestCase() put its own in place. It stays null if none is
// stored, so it is tested before each call.
QtMessageHandler previousHandler = nullptr;

// Qt calls this for each message the program logs. Only the text is examined, not the type, so a
// parse complaint is collected at whatever level it is logged, and every message is still handed
// on to the earlier handler so the test log stays complete.
void collectParseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Could not parse"))) {
        // A message can come from any thread, so the list is locked. The lock ends with this block
        // and is not held while the earlier handler runs.
        QMutexLocker lock(&parseWarningsLock);
        parseWarnings << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Returns what was collected and empties the list under one lock, so no message is lost between
// the copy and the clearing. Each call therefore reports only the warnings since the call before
// it.
QStringList takeParseWarnings()
{
    QMutexLocker lock(&parseWarningsLock);
    QStringList taken = parseWarnings;
    parseWarnings.clear();
    return taken;
}

// Reads a file from disk or, with a path that starts with a colon, from the resources. A file that
// cannot be opened gives an empty array, the same as an empty file, so two missing files would
// compare equal unless the caller rules that out.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// One row of the size table, all in pixels. widgetSizesFollowTable() compares these numbers with
// what the widgets report once a sheet is applied.
struct SheetSizes
{
    // Expected on the label, the line edit and the push button.
    int textFont;
    // Expected on the list only. It is equal to the text font in sheets 1 and 2 and larger from
    // sheet 3 on, such as 35 against 22.
    int listFont;
    // Height and width are the minimum size of a button, which a layout may still exceed.
    int buttonHeight;
    int buttonWidth;
    // Minimum height shared by the line edit, the spin, date and time boxes and the combo box.
    int editHeight;
    // The thickness of each bar: the width of a vertical one and the height of a horizontal one.
    int verticalScrollBar;
    int horizontalScrollBar;
};

// The size table the sheets are made from, sheet 1 first.
const SheetSizes sheetSizes[7] = {
    { 15, 15, 30, 40, 30, 26, 28 },    { 20, 20, 40, 60, 40, 38, 38 },  { 22, 35, 50, 100, 50, 45, 45 },
    { 25, 40, 55, 110, 55, 45, 45 },   { 28, 50, 60, 120, 60, 50, 50 }, { 36, 50, 80, 160, 80, 65, 65 },
    { 45, 70, 100, 200, 100, 80, 80 },
};

// One of each kind of widget the sheets style, with the states they colour.
struct Panel
{
    // Held by value and parent of all the widgets below, so destroying the panel destroys them
    // too. The pointers must not be deleted separately.
    QWidget window;
    QLabel* label;
    QLabel* disabledLabel;
    QPushButton* button;
    QPushButton* defaultButton;
    QPushButton* checkedButton;
    QPushButton* disabledButton;
    QPushButton* flatButton;
    QLineEdit* edit;
    QSpinBox* spin;
    QDoubleSpinBox* doubleSpin;
    QDateEdit* date;
    QTimeEdit* time;
    QComboBox* combo;
    QCheckBox* check;
    QRadioButton* radio;
    QListWidget* list;
    QScrollBar* verticalBar;
    QScrollBar* horizontalBar;
    QStatusBar* status;
    BoolScroll* toggle;

    Panel()
    {
        // Passing the window to the layout installs it there, so the cells filled at the end of
        // the constructor place the widgets directly.
        auto* grid = new QGridLayout(&window);
        label = new QLabel("Marking speed", &window);
        disabledLabel = new QLabel("Locked", &window);
        disabledLabel->setEnabled(false);
        button = new QPushButton("Send", &window);
        defaultButton = new QPushButton("OK", &window);
        defaultButton->setDefault(true);
        checkedButton = new QPushButton("Units", &window);
        // A button that is not checkable ignores setChecked(), so this must come first.
        checkedButton->setCheckable(true);
        checkedButton->setChecked(true);
        disabledButton = new QPushButton("Mark", &window);
        disabledButton->setEnabled(false);
        flatButton = new QPushButton("Flat", &window);
        flatButton->setFlat(true);
        edit = new QLineEdit("Serial 0042", &window);
        spin = new QSpinBox(&window);
        // The default range of a spin box ends at 99 and would cut the value 120 down to 99, so
        // the range is widened first.
        spin->setRange(0, 999);
        spin->setValue(120);
        doubleSpin = new QDoubleSpinBox(&window);
        doubleSpin->setValue(2.5);
        // A fixed date and time keep the pictures and the text widths the same from run to run.
        date = new QDateEdit(QDate(2026, 3, 14), &window);
        time = new QTimeEdit(QTime(14, 30), &window);
        combo = new QComboBox(&window);
        combo->addItems({ "Channel 1", "Channel 6", "Channel 11" });
        check = new QCheckBox("Home first", &window);
        check->setChecked(true);
        radio = new QRadioButton("Dots", &window);
        radio->setChecked(true);
        list = new QListWidget(&window);
        list->addItems({ "Text 1", "Logo 2", "Point 3", "Counter 4" });
        // Selects the second row, so the highlight colours appear when the panel is painted.
        list->setCurrentRow(1);
        verticalBar = new QScrollBar(Qt::Vertical, &window);
        verticalBar->setRange(0, 100);
        verticalBar->setValue(30);
        horizontalBar = new QScrollBar(Qt::Horizontal, &window);
        horizontalBar->setRange(0, 100);
        horizontalBar->setValue(60);
        status = new QStatusBar(&window);
        status->showMessage("Connected");
        toggle = new BoolScroll(&window);
        // Limits the switch to the two values 0 and 1. It starts at 1, and
        // everySheetParsesWithEveryForm() flips it between them.
        toggle->setRange(0, 1);
        toggle->setPageStep(1);
        toggle->setValue(1);

        grid->addWidget(label, 0, 0);
        grid->addWidget(disabledLabel, 0, 1);
        grid->addWidget(edit, 0, 2, 1, 2);
        grid->addWidget(button, 1, 0);
        grid->addWidget(defaultButton, 1, 1);
        grid->addWidget(checkedButton, 1, 2);
        grid->addWidget(disabledButton, 1, 3);
        grid->addWidget(flatButton, 1, 4);
        grid->addWidget(spin, 2, 0);
        grid->addWidget(doubleSpin, 2, 1);
        grid->addWidget(date, 2, 2);
        grid->addWidget(time, 2, 3);
        grid->addWidget(combo, 3, 0, 1, 2);
        grid->addWidget(check, 3, 2);
        grid->addWidget(radio, 3, 3);
        grid->addWidget(list, 4, 0, 1, 3);
        grid->addWidget(verticalBar, 4, 3);
        grid->addWidget(horizontalBar, 5, 0, 1, 4);
        grid->addWidget(toggle, 6, 0, 1, 2);
        grid->addWidget(status, 7, 0, 1, 5);
    }
};

}

// Qt Test runs the private slots in the order they are declared. A slot with a matching _data slot
// runs once for each of its rows, with cleanup() after every run.
class tst_stylesheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void generatorReproducesSheets();
    void sizeNumberChoosesSheet_data();
    void sizeNumberChoosesSheet();
    void everySheetParsesWithEveryForm();
    void widgetSizesFollowTable_data();
    void widgetSizesFollowTable();
    void unchangedSheetIsNotSetAgain();
    void renders();
};

// Runs once before the first test. The handler must be in place before any sheet is set, or the
// parse warnings of the early tests would go uncollected.
void tst_stylesheets::initTestCase()
{
    testsupport::resetToDefaults();
    previousHandler = qInstallMessageHandler(collectParseWarnings);
}

// Runs after every test and every data row, also after a failed one. The sheet belongs to the
// application and would otherwise carry over to the next test. The warnings are dropped last, so
// any raised by the reset go as well.
void tst_stylesheets::cleanup()
{
    qApp->setStyleSheet(QString());
    takeParseWarnings();
}

// Runs the generator into an empty folder and compares three copies of each file byte by byte: the
// fresh one, the committed one and the one built into the resources. A change to the script or to
// a sheet by hand fails here until all three agree again.
void tst_stylesheets::generatorReproducesSheets()
{
    const QString folder = QStringLiteral(BRIVOLTE_SOURCE_DIR "/resources/stylesheets");
    // The folder and the files in it are removed when this object goes out of scope.
    QTemporaryDir output;
    QVERIFY(output.isValid());
    QProcess generator;
    generator.start("/usr/bin/python3", { folder + "/make_stylesheets.py", output.path() });
    QVERIFY(testsupport::childFinishes(generator));
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
    applySizeSheet(1); // links the resources in
    for (int sheet = 1; sheet <= 7; ++sheet) {
        const QString name = QString("StyleSheettovi%1.css").arg(sheet);
        const QByteArray generated = fileBytes(output.path() + "/" + name);
        // Checked before the comparisons, because fileBytes() also returns an empty array for a
        // missing file and two empty arrays are equal.
        QVERIFY2(!generated.isEmpty(), qPrintable(name));
        QVERIFY2(generated == fileBytes(folder + "/" + name), qPrintable(name + " differs from the generator"));
        QVERIFY2(generated == fileBytes(sheetResourcePath(sheet)), qPrintable(name + " differs in the resources"));
    }
    // The generator must stop at seven sheets; an eighth would have no row in the size table.
    QVERIFY(!QFile::exists(output.path() + "/StyleSheettovi8.css"));
    for (const QString& name : { QString("arrow-up.png"), QString("arrow-down.png") }) {
        const QByteArray generated = fileBytes(output.path() + "/" + name);
        QVERIFY2(generated == fileBytes(folder + "/" + name), qPrintable(name + " differs from the generator"));
        QVERIFY2(generated == fileBytes(":/Calbruneth/Sheets/" + name), qPrintable(name + " differs in the resources"));
        const QImage arrow = QImage::fromData(generated, "PNG");
        // Also catches a missing arrow file: empty data gives a null image of size 0 by 0.
        QCOMPARE(arrow.size(), QSize(48, 48));
        QCOMPARE(qAlpha(arrow.pixel(24, 24)), 255); // solid in the middle
        QCOMPARE(qAlpha(arrow.pixel(2, 2)), 0);     // clear in the corners
    }
}

// Size numbers 1 and 2 both lead to sheet 1, and from 3 to 8 the sheet is the number less one, so
// 5 gives 4. Numbers outside 1 to 8, here 100, 0 and -1, fall to the largest sheet, 7.
void tst_stylesheets::sizeNumberChoosesSheet_data()
{
    QTest::addColumn<int>("sizeNumber");
    QTest::addColumn<int>("sheet");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2 shares sheet 1") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("6") << 6 << 5;
    QTest::newRow("7") << 7 << 6;
    QTest::newRow("8") << 8 << 7;
    QTest::newRow("100") << 100 << 7;
    QTest::newRow("0") << 0 << 7;
    QTest::newRow("-1") << -1 << 7;
}

// Checks the choice in three places: the plain lookup, the number returned when the sheet is
// applied, and the text the application then holds.
void tst_stylesheets::sizeNumberChoosesSheet()
{
    QFETCH(int, sizeNumber);
    QFETCH(int, sheet);
    QCOMPARE(sheetForSizeNumber(sizeNumber), sheet);
    QCOMPARE(applySizeSheet(sizeNumber), sheet);
    const QByteArray stored = fileBytes(sheetResourcePath(sheet));
    // Each sheet carries its own number in its text, for example "sheet 3 of 7", so a resource
    // path that leads to the wrong sheet is noticed even though the file exists.
    QVERIFY(stored.contains(QString("sheet %1 of 7").arg(sheet).toLatin1()));
    QCOMPARE(qApp->styleSheet(), QString::fromLatin1(stored));
}

// Shows the forms once and then changes the sheet under them for every size number, collecting
// warnings after each change. The order matters: a check that nothing has been reported yet, a
// broken sheet to prove the collecting works, then the real sheets.
void tst_stylesheets::everySheetParsesWithEveryForm()
{
    // Owns the forms put into it and deletes them when the test ends.
    std::vector<std::unique_ptr<QWidget>> forms;
    forms.emplace_back(new custombox("The design was changed. Save it?", "Save", "Discard", "Cancel", 0));
    forms.emplace_back(new rapidinputdialog("Enter the machine password", "secret", true, true));
    auto* progress = new progressbar;
    progress->initprogress(10, "Sending the design");
    progress->Setvalueofprogress(4);
    forms.emplace_back(progress);
    auto* chooser = new PLTFileList;
    chooser->fillthelist("Pick a logo", 0);
    forms.emplace_back(chooser);
    auto* area = new rapidscroll;
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    for (int i = 0; i < 12; ++i)
        rows->addWidget(new QLineEdit(QString("Field %1").arg(i + 1)));
    area->setWidget(content);
    forms.emplace_back(area);
    // Kept apart from the forms because Panel is a plain struct around a window and not a widget
    // itself.
    auto* panel = new Panel;
    for (const auto& form : forms)
        form->show();
    panel->window.show();
    for (const auto& form : forms)
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&panel->window));
    // A warning raised by merely building and showing the forms fails here, so it cannot be
    // mistaken for one from the sheets applied below.
    QVERIFY(takeParseWarnings().isEmpty());

    // A broken sheet is caught, so a clean run below means something.
    qApp->setStyleSheet("QPushButton { color: white; ");
    // Painting makes the style work out its rules at once, so the complaint is there for the next
    // line.
    panel->window.grab();
    // Taking the warnings also empties the list, so the broken sheet is not counted against size
    // number 1.
    QVERIFY(!takeParseWarnings().isEmpty());

    for (int sizeNumber = 1; sizeNumber <= 8; ++sizeNumber) {
        // Set before the switch and the sheet change, so both are restyled under the same size
        // number.
        gDeviceSize = sizeNumber;
        // Gives 1, 0, 1, 0 and so on, so the value changes on every pass after the first, where
        // the switch already stands at 1.
        panel->toggle->setValue(sizeNumber % 2); // the switch restyles itself too
        applySizeSheet(sizeNumber);
        QApplication::processEvents();
        for (const auto& form : forms)
            form->grab(); // paints every sub-control
        panel->window.grab();
        // Taken once per pass, so the failure text names the size number whose sheet caused the
        // warning.
        const QStringList warnings = takeParseWarnings();
        QVERIFY2(warnings.isEmpty(),
                 qPrintable(QString("size number %1: %2").arg(sizeNumber).arg(warnings.join('\n'))));
    }
    delete panel;
    // cleanup() does not restore this global, so it is put back to 0 here for the tests that
    // follow.
    gDeviceSize = 0;
}

// Eight rows cover all seven sheets, as numbers 1 and 2 share the first. The expected sheet comes
// from sheetForSizeNumber() itself, whose answers are checked against fixed numbers in
// sizeNumberChoosesSheet().
void tst_stylesheets::widgetSizesFollowTable_data()
{
    QTest::addColumn<int>("sizeNumber");
    QTest::addColumn<int>("sheet");
    for (int sizeNumber = 1; sizeNumber <= 8; ++sizeNumber)
        QTest::addRow("size number %d", sizeNumber) << sizeNumber << sheetForSizeNumber(sizeNumber);
}

// First checks the table against itself, then applies one sheet to a visible panel and compares
// fonts, sizes and colours with the row for that sheet.
void tst_stylesheets::widgetSizesFollowTable()
{
    // A larger size number never makes anything smaller.
    for (int i = 1; i < 7; ++i) {
        // Neighbouring rows are compared in pairs. With i at 1 these are sheets 1 and 2, text
        // fonts 15 and 20, and a failure is reported as sheet 2.
        const SheetSizes& smaller = sheetSizes[i - 1];
        const SheetSizes& larger = sheetSizes[i];
        QVERIFY2(larger.textFont >= smaller.textFont && larger.listFont >= smaller.listFont
                     && larger.buttonHeight >= smaller.buttonHeight && larger.buttonWidth >= smaller.buttonWidth
                     && larger.editHeight >= smaller.editHeight && larger.verticalScrollBar >= smaller.verticalScrollBar
                     && larger.horizontalScrollBar >= smaller.horizontalScrollBar,
                 qPrintable(QStringLiteral("sheet %1").arg(i + 1)));
    }
    QFETCH(int, sizeNumber);
    QFETCH(int, sheet);
    // Sheets count from 1 and the array from 0: size number 5 gives sheet 4 and so row 3, with
    // text font 25 and buttons of 110 by 55.
    const SheetSizes& sizes = sheetSizes[sheet - 1];
    Panel panel;
    panel.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    // Applied after the window is shown, so the test covers widgets that are restyled while
    // visible.
    QCOMPARE(applySizeSheet(sizeNumber), sheet);
    // Lets pending layout and style events run, so the heights below are measured after the new
    // sheet has taken effect.
    QApplication::processEvents();

    // pixelSize() is -1 for a font sized in points, so this also requires the sheet to give its
    // sizes in pixels.
    QCOMPARE(panel.label->font().pixelSize(), sizes.textFont);
    QCOMPARE(panel.edit->font().pixelSize(), sizes.textFont);
    QCOMPARE(panel.button->font().pixelSize(), sizes.textFont);
    QCOMPARE(panel.list->font().pixelSize(), sizes.listFont);
    // family() returns the name asked for, not the font found, so this passes on a system without
    // that font.
    QCOMPARE(panel.label->font().family(), QString("Ubuntu"));
    for (QPushButton* button : { panel.button, panel.defaultButton, panel.checkedButton, panel.disabledButton })
        QCOMPARE(button->minimumSize(), QSize(sizes.buttonWidth, sizes.buttonHeight));
    for (QWidget* field : std::initializer_list<QWidget*> { panel.edit, panel.spin, panel.doubleSpin, panel.date,
                                                            panel.time, panel.combo }) {
        // Two different things: the minimum comes from the sheet, while the real height shows that
        // the layout respected it.
        QCOMPARE(field->minimumHeight(), sizes.editHeight);
        QVERIFY2(field->height() >= sizes.editHeight, field->metaObject()->className());
    }
    // A bar may be stretched by the grid, so its thickness is read from the size hint and not from
    // its actual size.
    QCOMPARE(panel.verticalBar->sizeHint().width(), sizes.verticalScrollBar);
    QCOMPARE(panel.horizontalBar->sizeHint().height(), sizes.horizontalScrollBar);

    // The colours are the same in every sheet.
    const QColor green(4, 117, 55);
    const QColor gray(128, 128, 128);
    // The style sheet's colours are written into the palette of a styled widget, so most of them
    // can be read back without painting.
    QCOMPARE(panel.label->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(panel.label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(panel.disabledLabel->palette().color(QPalette::Disabled, QPalette::WindowText), gray);
    QCOMPARE(panel.button->palette().color(QPalette::Button), green);
    QCOMPARE(panel.button->palette().color(QPalette::ButtonText), QColor(Qt::white));
    // The checked state shows only when painted: white ground instead of green.
    const auto groundOf = [](QPushButton* button) {
        // Grabs the button and reads one point of its ground, 8 pixels from the left edge and
        // halfway down; for an image 100 pixels high that is (8, 50).
        const QImage image = button->grab().toImage();
        return image.pixelColor(8, image.height() / 2).rgb();
    };
    QCOMPARE(groundOf(panel.button), green.rgb());
    QCOMPARE(groundOf(panel.checkedButton), QColor(Qt::white).rgb());
    QCOMPARE(panel.disabledButton->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(panel.disabledButton->palette().color(QPalette::Disabled, QPalette::Button), gray);
    QCOMPARE(panel.edit->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(panel.edit->palette().color(QPalette::Highlight), green);
    QCOMPARE(panel.list->palette().color(QPalette::Highlight), green);
    QCOMPARE(panel.list->palette().color(QPalette::HighlightedText), QColor(Qt::black));
}

// Counts the style change events that reach a visible label. Applying a sheet that is already in
// force must cause none, because restyling every widget is slow.
void tst_stylesheets::unchangedSheetIsNotSetAgain()
{
    struct StyleChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++count;
            // The filter only counts; returning false lets the label handle the event as usual.
            return false;
        }
    } changes;
    // Declared after the filter, so it is destroyed first and never outlives the object watching
    // it.
    QLabel label("Marking speed");
    label.installEventFilter(&changes);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    // cleanup() left the application without a sheet, so this is a real change: size number 4
    // selects sheet 3.
    QCOMPARE(applySizeSheet(4), 3);
    QApplication::processEvents();
    QVERIFY(changes.count > 0); // a new sheet reaches the widgets
    // Copying a QString shares its buffer. Keeping this copy also keeps the buffer alive, so its
    // address cannot be reused by another string before the comparison below.
    const QString applied = qApp->styleSheet();
    changes.count = 0;

    QCOMPARE(applySizeSheet(4), 3);
    QCOMPARE(applySizeSheet(4), 3);
    QApplication::processEvents();
    QCOMPARE(changes.count, 0);
    // Comparing addresses is stricter than comparing text: an equal string loaded anew would have
    // a buffer of its own and fail here.
    QVERIFY(qApp->styleSheet().constData() == applied.constData()); // the same string, never set again

    QCOMPARE(applySizeSheet(1), 1); // 1 and 2 share a sheet
    QApplication::processEvents();
    QVERIFY(changes.count > 0);
    changes.count = 0;
    // The size number changes from 1 to 2 but the sheet does not, so no event may arrive.
    QCOMPARE(applySizeSheet(2), 1);
    QApplication::processEvents();
    QCOMPARE(changes.count, 0);
}

// Saves a picture of the panel and of a question box for three sizes, then checks by measurement
// that no text is cut off. The pictures are saved first, so they are there to look at when a width
// check fails.
void tst_stylesheets::renders()
{
    QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/brivolte-renders");
    // mkpath() also succeeds when the folder already exists, so repeated runs overwrite the same
    // pictures.
    QVERIFY(QDir().mkpath(folder));
    // These size numbers select sheets 1, 4 and 7: the smallest, the middle and the largest.
    for (int sizeNumber : { 1, 5, 8 }) {
        gDeviceSize = sizeNumber;
        const int sheet = applySizeSheet(sizeNumber);
        Panel panel;
        panel.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
        panel.edit->setFocus();
        // The focus ends on the combo box, so the picture shows that widget focused and the line
        // edit without focus.
        panel.combo->setFocus();
        // Shrinks or grows the window to what its layout asks for under this sheet, which the
        // width checks below depend on.
        panel.window.adjustSize();
        QApplication::processEvents();
        // Named by sheet and not by size number, so size number 5 is saved as stylesheet-4.png.
        const QString path = QString("%1/stylesheet-%2.png").arg(folder).arg(sheet);
        QVERIFY2(panel.window.grab().save(path), qPrintable(path));

        custombox box("The design was changed. Save it before opening another one?", "Save", "Discard", "Cancel", 0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QString boxPath = QString("%1/stylesheet-%2-questionbox.png").arg(folder).arg(sheet);
        QVERIFY2(box.grab().save(boxPath), qPrintable(boxPath));

        // Nothing is clipped: texts fit their widgets, and the editors of
        // the spin, date and time boxes hold their whole text.
        for (QWidget* widget : std::initializer_list<QWidget*> { panel.label, panel.button, panel.defaultButton,
                                                                 panel.checkedButton, panel.check, panel.radio })
            QVERIFY2(widget->width() >= widget->sizeHint().width(), widget->metaObject()->className());
        // Within this loop the name box means the spin box and hides the question box above.
        for (QAbstractSpinBox* box :
             std::initializer_list<QAbstractSpinBox*> { panel.spin, panel.doubleSpin, panel.date, panel.time }) {
            // The text of a spin, date or time box is shown by a line edit inside it, narrower
            // than the box by the room for the buttons, so that editor is what gets measured.
            const QLineEdit* editor = box->findChild<QLineEdit*>();
            QVERIFY(editor);
            const int textWidth = editor->fontMetrics().horizontalAdvance(editor->text());
            // The editor must be at least four pixels wider than its text: a text of 60 pixels
            // needs 64.
            QVERIFY2(editor->width() >= textWidth + 4,
                     qPrintable(QString("%1 in sheet %2: %3 < %4")
                                    .arg(box->metaObject()->className())
                                    .arg(sheet)
                                    .arg(editor->width())
                                    .arg(textWidth + 4)));
        }
    }
    gDeviceSize = 0;
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(tst_stylesheets)
#include "tst_stylesheets.moc"
