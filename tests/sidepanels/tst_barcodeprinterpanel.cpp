// The barcode-printer panel driven as a user drives it: the template chosen
// in the file chooser, pieces of its text selected with the keyboard and
// added, rows mapped to text blocks, removed, the printer location typed;
// the block's stored string checked after each step. Then the job that the
// stored mapping makes reaches a FIFO standing in for the printer port,
// byte for byte the filled template.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "barcodeprinterdialog.h"
#include "boundedfile.h"
#include "commonviewfunc.h"
#include "damagedentries.h"
#include "globals.h"
#include "designeditor.h"
#include "mymainview.h"
#include "listwidgetpick.h"
#include "modaldriver.h"
#include "panelfixtures.h"
#include "testsupport.h"

using namespace panelfixtures;

namespace {

// NUL ends what the panel shows; the job keeps every byte.
const char TemplateBytes[] = "^XA\n^FDSERIAL^FS\n^FDPART^FS\n^XZ\n\0\x01tail";
// The length is passed because the bytes hold a NUL: built from the pointer alone, the array would
// end after "^XZ\n" and lose the tail. Taking 1 off sizeof drops just the terminator that the
// compiler adds to the literal.
const QByteArray Template(TemplateBytes, sizeof TemplateBytes - 1);
const QString TemplateShown = QStringLiteral("^XA\n^FDSERIAL^FS\n^FDPART^FS\n^XZ\n");

// True when the file opened and took every byte; a short write counts as a failure. The file is
// closed as the QFile goes out of scope, so a reader that comes after the call finds it complete.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Finds a widget of the panel by object name and type together. If either does not match,
// findChild gives null, so a widget renamed in the panel has to be renamed in these tests too.
template <class T>
T* child(QWidget* panel, const char* name)
{
    return panel->findChild<T*>(QString::fromLatin1(name));
}

QTableWidget* table(QWidget* panel) { return child<QTableWidget>(panel, "tab_selected"); }
QPushButton* button(QWidget* panel, const char* name) { return child<QPushButton>(panel, name); }

// Selects with the keyboard in the template box: from the start of a line,
// a number of characters to the right (and lines down).
void selectInTemplate(QWidget* panel, int line, int column, int length, int linesDown = 0)
{
    auto* contents = child<QPlainTextEdit>(panel, "txt_prncontents");
    contents->setFocus();
    QTest::keyClick(contents, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i)
        QTest::keyClick(contents, Qt::Key_Down);
    for (int i = 0; i < column; ++i)
        QTest::keyClick(contents, Qt::Key_Right);
    for (int i = 0; i < linesDown; ++i)
        QTest::keyClick(contents, Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < length; ++i)
        QTest::keyClick(contents, Qt::Key_Right, Qt::ShiftModifier);
}

void clickRow(QWidget* panel, int row)
{
    // Needs an item in column 0 of the row; column 1 holds a combo box as cell widget, which would
    // take the click itself. visualItemRect is in viewport coordinates, which is why the click
    // goes to the viewport and not to the table.
    QTableWidget* rows = table(panel);
    QTableWidgetItem* item = rows->item(row, 0);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->visualItemRect(item).center());
}

// The texts of one row's text-block box.
QStringList choices(QWidget* panel, int row)
{
    auto* combo = qobject_cast<QComboBox*>(table(panel)->cellWidget(row, 1));
    QStringList texts;
    // The combo is tested in the loop condition, so a row without a box in column 1 gives an empty
    // list.
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QStringList rowTexts(QWidget* panel)
{
    QStringList texts;
    for (int row = 0; row < table(panel)->rowCount(); ++row)
        texts << table(panel)->item(row, 0)->text();
    return texts;
}

// Answers the next message box with OK, keeping its text.
void answerMessage(QString* text)
{
    // Has to be called before the click that opens the box, because that click does not return
    // until the box is closed. The string is written later, through the pointer, so it must live
    // until then; it stays as it was if the window is not a message box.
    modaldriver::whenShown([text](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            *text = box->text();
        modaldriver::clickIn(window, QStringLiteral("OK"));
    });
}

}

// Each test saves a Fixture as a design file, lets a SideHost read it and works on the block that
// was read, found with printerOf(). The checks compare three things that must agree: what the
// panel shows, the string the block stores and, for edits, the count of undo steps.
class tst_barcodeprinterpanel : public QObject
{
    Q_OBJECT

    // Text blocks at marking positions 1 and 3 ("SN-0042", "P-9"), a point
    // at 2 and the barcode printer at 4.
    struct Fixture
    {
        DesignFile file;
        // Points into the blocks that file owns. It is the block that gets saved, not the one the
        // canvas reads back, so an edit made in the panel never shows here.
        nongraphicentity* printer = nullptr;
        Fixture(const QString& prn = QString(), const QString& combination = QString())
        {
            // The order of these calls fixes the marking positions that the expected strings name.
            // The point takes position 2 without being a text block, so the combo boxes offer 1
            // and 3, and a box's index is not its position.
            file.text(QStringLiteral("SN-0042"), QPointF(100, 100));
            file.point(QPointF(200, 200));
            file.text(QStringLiteral("P-9"), QPointF(300, 300));
            printer = file.barcodePrinter();
            printer->SetPRNFileName(prn);
            printer->SetBarCombination(combination);
        }
    };

    // Gives the first barcode printer among the blocks the host has read, or null when there is
    // none. It is of use only after host.open().
    nongraphicentity* printerOf(SideHost& host)
    {
        for (baseblockentity* block : host.design->blocks()) {
            if (block->isBarPrinter())
                return qobject_cast<nongraphicentity*>(block);
        }
        return nullptr;
    }

    // Wired as the main window wires it: the canvas's notices refresh the
    // panel (its edits go to the block's editor as undo steps).
    barcodeprinterDialog* panelFor(SideHost& host)
    {
        auto* panel = new barcodeprinterDialog(printerOf(host), host.design.get());
        // The panel is the context object of the connection, so the connection ends when the side
        // area deletes the panel and the lambda cannot run on a dead one. Notices for other
        // blocks, or with a false value, are passed over.
        connect(host.view->editor, &designeditor::updatevalues, panel, [panel](baseblockentity* block, bool value) {
            if (value && block == panel->block())
                panel->refreshvalues();
        });
        return host.put(panel);
    }

private slots:
    // Registers the pointer type with the meta-object system, which queued connections and signal
    // spies need for signals that carry a block.
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    void init()
    {
        // Runs before each test function and again before each data row, so no row sees the
        // settings of another. The template is written after the reset, and a test that needs a
        // different file adds it itself.
        testsupport::resetToDefaults();
        QVERIFY(writeFile(gDesignsFolder + QStringLiteral("label.prn"), Template));
    }

    void newBlock();
    void mappingStoredAtEveryStep();
    void reopenedFromTheStoredString_data();
    void reopenedFromTheStoredString();
    void refusedEntries_data();
    void refusedEntries();
    void templateNotAPlainFile_data();
    void templateNotAPlainFile();
    void locationStoredPerKeystroke();
    void editsAreUndoSteps();
    void previousAndNext();
    void jobReachesThePrinterPort();
};

void tst_barcodeprinterpanel::newBlock()
{
    Fixture fixture;
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    nongraphicentity* printer = printerOf(host);
    QVERIFY(printer);
    barcodeprinterDialog* panel = panelFor(host);
    // The fixture sets no printer location, so this is the value a new block starts with.
    QCOMPARE(child<QLineEdit>(panel, "txt_prnlocation")->text(), QStringLiteral("LPT1"));
    QVERIFY(child<QLineEdit>(panel, "txt_prnfile")->text().isEmpty());
    QVERIFY(child<QPlainTextEdit>(panel, "txt_prncontents")->toPlainText().isEmpty());
    QCOMPARE(table(panel)->rowCount(), 0);
    QCOMPARE(button(panel, "btn_selectprn")->text(), QStringLiteral("Select PRN File"));
    QCOMPARE(table(panel)->horizontalHeaderItem(0)->text(), QStringLiteral("Template text"));
    QCOMPARE(table(panel)->horizontalHeaderItem(1)->text(), QStringLiteral("Text block"));

    // Add follows the selection field: off while it is empty.
    QVERIFY(!button(panel, "btn_addentry")->isEnabled());
    // Remove depends on a chosen row, and an empty table has none to choose.
    QVERIFY(!button(panel, "btn_removeentry")->isEnabled());
    auto* field = child<QLineEdit>(panel, "txt_txtsel");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_X);
    QVERIFY(button(panel, "btn_addentry")->isEnabled());
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(!button(panel, "btn_addentry")->isEnabled());
    // Typing in the selection field alone stores nothing; the mapping changes when Add is clicked.
    QVERIFY(printer->BarCombination().isEmpty());
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT1"));

    // The template chosen in the chooser: cancelled first, then taken.
    const modaldriver::Reply cancelled = modaldriver::whenShown([](QWidget* chooser) {
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btn_cancel")), Qt::LeftButton);
    });
    // The click opens the chooser and comes back only when it has closed, so the reply had to be
    // set up first. Cancel must leave the block without a template name.
    QTest::mouseClick(button(panel, "btn_selectprn"), Qt::LeftButton);
    MODAL_ACTED(cancelled);
    QVERIFY(printer->PRNFileName().isEmpty());
    const modaldriver::Reply taken =
        modaldriver::whenShown([](QWidget* chooser) { listwidgetpick::choose(chooser, QStringLiteral("label.prn")); });
    QTest::mouseClick(button(panel, "btn_selectprn"), Qt::LeftButton);
    MODAL_ACTED(taken);
    QCOMPARE(printer->PRNFileName(), QStringLiteral("label.prn"));
    QCOMPARE(child<QLineEdit>(panel, "txt_prnfile")->text(), QStringLiteral("label.prn"));
    QCOMPARE(child<QPlainTextEdit>(panel, "txt_prncontents")->toPlainText(), TemplateShown);
    // Choosing a template fills the text box but makes no entry, so the mapping is still empty.
    QVERIFY(printer->BarCombination().isEmpty());
}

void tst_barcodeprinterpanel::mappingStoredAtEveryStep()
{
    Fixture fixture(QStringLiteral("label.prn"));
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    nongraphicentity* printer = printerOf(host);
    barcodeprinterDialog* panel = panelFor(host);
    QCOMPARE(child<QPlainTextEdit>(panel, "txt_prncontents")->toPlainText(), TemplateShown);
    auto* field = child<QLineEdit>(panel, "txt_txtsel");

    // "SERIAL" selected with the keyboard lands in the field.
    selectInTemplate(panel, 1, 3, 6);
    QCOMPARE(field->text(), QStringLiteral("SERIAL"));
    QVERIFY(button(panel, "btn_addentry")->isEnabled());
    QTest::mouseClick(button(panel, "btn_addentry"), Qt::LeftButton);
    QCOMPARE(rowTexts(panel), QStringList { "SERIAL" });
    QVERIFY(field->text().isEmpty());
    QVERIFY(!button(panel, "btn_addentry")->isEnabled());
    // Two choices for four blocks: the point at position 2 and the printer at 4 are left out. Each
    // choice begins with the marking position and a colon.
    const QStringList textBlocks = choices(panel, 0);
    QCOMPARE(textBlocks.size(), 2);
    QVERIFY2(textBlocks.at(0).startsWith(QLatin1String("1:")) && textBlocks.at(1).startsWith(QLatin1String("3:")),
             qPrintable(textBlocks.join(QLatin1Char('|'))));
    // The stored form is the template text, a colon, the marking position and a closing semicolon
    // for each row. A new row starts on the first text block, here position 1.
    QCOMPARE(printer->BarCombination(), QStringLiteral("SERIAL:1;"));

    // "PART" mapped to the text block at marking position 3.
    selectInTemplate(panel, 2, 3, 4);
    QCOMPARE(field->text(), QStringLiteral("PART"));
    QTest::mouseClick(button(panel, "btn_addentry"), Qt::LeftButton);
    QCOMPARE(printer->BarCombination(), QStringLiteral("SERIAL:1;PART:1;"));
    // Column 1 of row 1 is the box for "PART". One Down moves it from index 0 to index 1, the
    // second text block, and what gets stored is that block's marking position 3, not the index.
    auto* combo = qobject_cast<QComboBox*>(table(panel)->cellWidget(1, 1));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(printer->BarCombination(), QStringLiteral("SERIAL:1;PART:3;"));

    // A row chosen and removed.
    QVERIFY(!button(panel, "btn_removeentry")->isEnabled());
    // Choosing a row is what turns Remove on. After the removal no row is chosen, so Remove is off
    // again, and "PART" has moved up to row 0 with its position 3 kept.
    clickRow(panel, 0);
    QVERIFY(button(panel, "btn_removeentry")->isEnabled());
    QTest::mouseClick(button(panel, "btn_removeentry"), Qt::LeftButton);
    QCOMPARE(rowTexts(panel), QStringList { "PART" });
    QVERIFY(!button(panel, "btn_removeentry")->isEnabled());
    QCOMPARE(printer->BarCombination(), QStringLiteral("PART:3;"));

    // Removing the only row leaves the string empty.
    clickRow(panel, 0);
    QTest::mouseClick(button(panel, "btn_removeentry"), Qt::LeftButton);
    QCOMPARE(table(panel)->rowCount(), 0);
    QCOMPARE(printer->BarCombination(), QString());
    // Each change of the mapping is a step of its own.
    QCOMPARE(host.undoSteps(), 5);
}

// Undo and Redo take the mapping, the template and the location back and
// forth, and the panel shows what the block holds after each.
void tst_barcodeprinterpanel::editsAreUndoSteps()
{
    // Starts without a template, so that choosing one is itself the first undo step.
    Fixture fixture;
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    nongraphicentity* printer = printerOf(host);
    barcodeprinterDialog* panel = panelFor(host);
    QUndoStack* stack = host.view->editor->undostack;
    QVERIFY(stack->isClean());

    const modaldriver::Reply taken =
        modaldriver::whenShown([](QWidget* chooser) { listwidgetpick::choose(chooser, QStringLiteral("label.prn")); });
    QTest::mouseClick(button(panel, "btn_selectprn"), Qt::LeftButton);
    MODAL_ACTED(taken);
    QCOMPARE(stack->count(), 1);
    selectInTemplate(panel, 1, 3, 6);
    QTest::mouseClick(button(panel, "btn_addentry"), Qt::LeftButton);
    QCOMPARE(printer->BarCombination(), QStringLiteral("SERIAL:1;"));
    QCOMPARE(stack->count(), 2);

    // Keystrokes of one run of typing are one step; Return ends the run.
    auto* location = child<QLineEdit>(panel, "txt_prnlocation");
    location->setFocus();
    // End puts the cursor behind "LPT1", so the keys add to the default location and do not
    // replace it.
    QTest::keyClick(location, Qt::Key_End);
    QTest::keyClicks(location, QStringLiteral("-A"));
    QTest::keyClick(location, Qt::Key_Return);
    QTest::keyClicks(location, QStringLiteral("B"));
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT1-AB"));
    // Four steps: the template, the mapping, "-A" and "B". Without the Return between them, "-A"
    // and "B" would be one run and the count would be 3.
    QCOMPARE(stack->count(), 4);

    stack->undo();
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT1-A"));
    QCOMPARE(location->text(), QStringLiteral("LPT1-A"));
    stack->undo();
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT1"));
    QCOMPARE(location->text(), QStringLiteral("LPT1"));
    stack->undo();
    QCOMPARE(printer->BarCombination(), QString());
    QCOMPARE(table(panel)->rowCount(), 0);
    stack->undo();
    QVERIFY(printer->PRNFileName().isEmpty());
    QVERIFY(child<QLineEdit>(panel, "txt_prnfile")->text().isEmpty());
    QVERIFY(child<QPlainTextEdit>(panel, "txt_prncontents")->toPlainText().isEmpty());
    // Four undos for four steps bring the stack back to the state it was in when the design was
    // opened.
    QVERIFY(stack->isClean());

    // The first two redos bring back the template and then the mapping; the next two bring back
    // the two runs of typing, giving "LPT1-A" and then "LPT1-AB".
    stack->redo();
    stack->redo();
    QCOMPARE(child<QPlainTextEdit>(panel, "txt_prncontents")->toPlainText(), TemplateShown);
    QCOMPARE(rowTexts(panel), QStringList { "SERIAL" });
    QCOMPARE(printer->BarCombination(), QStringLiteral("SERIAL:1;"));
    stack->redo();
    stack->redo();
    QCOMPARE(location->text(), QStringLiteral("LPT1-AB"));
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT1-AB"));

    // Typed back to where the run began: the run leaves no step.
    QTest::keyClick(location, Qt::Key_Return);
    QTest::keyClicks(location, QStringLiteral("C"));
    QCOMPARE(stack->count(), 5);
    QTest::keyClick(location, Qt::Key_Backspace);
    QCOMPARE(printer->PrinterLocation(), QStringLiteral("LPT1-AB"));
    QCOMPARE(stack->count(), 4);
}

void tst_barcodeprinterpanel::reopenedFromTheStoredString_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("current"); // each row's text block
    QTest::newRow("two entries") << "SERIAL:1;PART:3;" << QStringList { "SERIAL", "PART" } << QStringList { "1", "3" };
    // An entry counts only when its semicolon is there. In "SERIAL:3;PART:1" the first entry is
    // closed and the second is not, so one row is left.
    QTest::newRow("final ; missing: the last entry is lost")
        << "SERIAL:3;PART:1" << QStringList { "SERIAL" } << QStringList { "3" };
    QTest::newRow("text no longer in the template")
        << "GONE:1;PART:3;" << QStringList { "PART" } << QStringList { "3" };
    // Position 2 exists but is the point, and "x" is no number; both rows fall back to the first
    // text block, position 1.
    QTest::newRow("position of no text block: the first")
        << "SERIAL:2;PART:x;" << QStringList { "SERIAL", "PART" } << QStringList { "1", "1" };
}

void tst_barcodeprinterpanel::reopenedFromTheStoredString()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, current);
    // The stored string goes through the saved design file, so the panel gets it as the canvas
    // read it and not straight from the test.
    Fixture fixture(QStringLiteral("label.prn"), stored);
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    nongraphicentity* printer = printerOf(host);
    barcodeprinterDialog* panel = panelFor(host);
    QCOMPARE(rowTexts(panel), rows);
    for (int row = 0; row < rows.size(); ++row) {
        auto* combo = qobject_cast<QComboBox*>(table(panel)->cellWidget(row, 1));
        // Takes the part before the first colon, which is the marking position, so the check does
        // not depend on the text shown behind it.
        QCOMPARE(combo->currentText().section(QLatin1Char(':'), 0, 0), current.at(row));
    }
    // Opening stores nothing; the next change stores what is shown.
    QCOMPARE(printer->BarCombination(), stored);
    QVERIFY(child<QLineEdit>(panel, "txt_txtsel")->text().isEmpty());
    QVERIFY(!child<QPlainTextEdit>(panel, "txt_prncontents")->textCursor().hasSelection());
    // Choosing a row is enough to make the panel store its rows. A stored "SERIAL:2;PART:x;" then
    // becomes "SERIAL:1;PART:1;", and "GONE:1;PART:3;" becomes "PART:3;".
    clickRow(panel, 0);
    QString expected;
    for (int row = 0; row < rows.size(); ++row)
        expected += rows.at(row) + QLatin1Char(':') + current.at(row) + QLatin1Char(';');
    QCOMPARE(printer->BarCombination(), expected);
}

void tst_barcodeprinterpanel::refusedEntries_data()
{
    QTest::addColumn<QString>("prn");
    QTest::addColumn<QString>("typed"); // typed into the field; else selected
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("linesDown");
    QTest::addColumn<QString>("why");
    QTest::newRow("colon") << "label.prn"
                           << "A:B" << 0 << 0 << 0 << 0 << "\":\" or \";\"";
    QTest::newRow("semicolon") << "label.prn"
                               << "A;B" << 0 << 0 << 0 << 0 << "\":\" or \";\"";
    QTest::newRow("across a line end") << "label.prn"
                                       << "" << 0 << 1 << 4 << 1 << "more than one line";
    QTest::newRow("not UTF-8") << "latin1.prn"
                               << "" << 1 << 3 << 6 << 0 << "not UTF-8";
}

void tst_barcodeprinterpanel::refusedEntries()
{
    QFETCH(QString, prn);
    QFETCH(QString, typed);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, length);
    QFETCH(int, linesDown);
    QFETCH(QString, why);
    // In UTF-8 the byte 0xD6 opens a two-byte sequence, but the "S" behind it cannot continue one,
    // so the file is not valid UTF-8.
    QVERIFY(writeFile(gDesignsFolder + QStringLiteral("latin1.prn"), QByteArray("^XA\n^FDGR\xd6SSE^FS\n^XZ\n")));
    Fixture fixture(prn, QStringLiteral("SERIAL:1;"));
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    nongraphicentity* printer = printerOf(host);
    barcodeprinterDialog* panel = panelFor(host);
    // Counted and not assumed: label.prn contains "SERIAL", so its panel opens with one row, while
    // latin1.prn does not, so its panel opens with none.
    const int rowsBefore = table(panel)->rowCount();
    auto* field = child<QLineEdit>(panel, "txt_txtsel");
    if (!typed.isEmpty()) {
        field->setFocus();
        QTest::keyClicks(field, typed);
    } else {
        selectInTemplate(panel, line, column, length, linesDown);
    }
    // Add is off while the field is empty, so without text here the click would do nothing and no
    // message would come.
    QVERIFY(!field->text().isEmpty());
    QString told;
    answerMessage(&told);
    QTest::mouseClick(button(panel, "btn_addentry"), Qt::LeftButton);
    QVERIFY2(told.contains(why), qPrintable(told));
    QCOMPARE(table(panel)->rowCount(), rowsBefore);
    // A refusal must not store anything. For latin1.prn this also shows that an entry without a
    // row stays in the block's string.
    QCOMPARE(printer->BarCombination(), QStringLiteral("SERIAL:1;"));
}

void tst_barcodeprinterpanel::templateNotAPlainFile_data()
{
    QTest::addColumn<QString>("damage"); // what stands where the template's name leads
    QTest::addColumn<QString>("cause");
    QTest::newRow("a pipe") << "pipe"
                            << "a pipe";
    QTest::newRow("a device") << "device"
                              << "a device";
    QTest::newRow("a link out of the folder to a pipe") << "link to pipe"
                                                        << "a pipe";
    QTest::newRow("oversize") << "oversize"
                              << "larger than";
}

// The design names the template; what stands under that name is not read
// unless it is a plain file of a sensible size, and the panel says why.
void tst_barcodeprinterpanel::templateNotAPlainFile()
{
    QFETCH(QString, damage);
    QFETCH(QString, cause);
    const QString path = gDesignsFolder + QStringLiteral("odd.prn");
    // File names are appended straight to the folder's name, so it ends in a slash and
    // absolutePath() gives the folder itself; "/../" then puts the pipe beside it. mkfifo fails on
    // a name that exists, so each data row needs a fresh place.
    const QString outside = QFileInfo(gDesignsFolder).absolutePath() + QStringLiteral("/../outside-pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(outside).constData(), 0600), 0);
    QString pipe = outside;
    if (damage == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        pipe = path;
    } else if (damage == "device") {
        // Making a device node takes rights that an ordinary user does not have, so this row is
        // skipped, not failed, without them.
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
    } else if (damage == "link to pipe") {
        QVERIFY(QFile::link(outside, path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte above the limit is the smallest size that must be refused. resize() sets the
        // length without the test having to write the data.
        QVERIFY(file.resize(BoundedFile::PrinterTemplateLimit + 1));
    }

    Fixture fixture(QStringLiteral("odd.prn"), QStringLiteral("SERIAL:1;"));
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    barcodeprinterDialog* panel = nullptr;
    {
        // Opening a pipe for reading normally waits until a writer comes, so a panel that opened
        // it that way would hang the test. The watchdog covers just the making of the panel, and
        // it watches the pipe that the template's name leads to in the two pipe rows.
        testsupport::PipeWatchdog watchdog(pipe, 20000);
        panel = panelFor(host);
        QVERIFY2(!watchdog.hasFired(), "the panel waited on the pipe");
    }
    auto* contents = child<QPlainTextEdit>(panel, "txt_prncontents");
    QVERIFY(contents->toPlainText().isEmpty());
    QVERIFY2(contents->placeholderText().contains(QStringLiteral("odd.prn"))
                 && contents->placeholderText().contains(cause),
             qPrintable(contents->placeholderText()));
    // The stored "SERIAL:1;" gives no row, as there is no template text to find it in.
    QCOMPARE(table(panel)->rowCount(), 0);
    // The block keeps what the design said.
    QCOMPARE(printerOf(host)->PRNFileName(), QStringLiteral("odd.prn"));
    QCOMPARE(printerOf(host)->BarCombination(), QStringLiteral("SERIAL:1;"));
}

void tst_barcodeprinterpanel::locationStoredPerKeystroke()
{
    Fixture fixture(QStringLiteral("label.prn"));
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    nongraphicentity* printer = printerOf(host);
    barcodeprinterDialog* panel = panelFor(host);
    auto* location = child<QLineEdit>(panel, "txt_prnlocation");
    location->setFocus();
    location->selectAll();
    // An emptied location is stored as empty; the default "LPT1" does not come back.
    QTest::keyClick(location, Qt::Key_Backspace);
    QCOMPARE(printer->PrinterLocation(), QString());
    QString typed;
    // One key at a time, so the block must hold "L", "LP", "LPT" and "LPT2" in turn, with no
    // Return and no change of focus.
    for (const QChar c : QStringLiteral("LPT2")) {
        QTest::keyClicks(location, QString(c));
        typed += c;
        QCOMPARE(printer->PrinterLocation(), typed);
    }
}

void tst_barcodeprinterpanel::previousAndNext()
{
    Fixture fixture(QStringLiteral("label.prn"));
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    barcodeprinterDialog* panel = panelFor(host);
    // The printer is the last of four blocks.
    QVERIFY(button(panel, "btn_prev")->isEnabled());
    QVERIFY(!button(panel, "btn_next")->isEnabled());
    QSignalSpy asked(panel, &barcodeprinterDialog::ShowBlockProperties);
    // Both buttons are clicked, but Next is off, so a single signal comes. It carries the index in
    // the block list counted from 0: the printer is at 3, so Previous asks for 2.
    QTest::mouseClick(button(panel, "btn_prev"), Qt::LeftButton);
    QTest::mouseClick(button(panel, "btn_next"), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().toInt(), 2);

    // First in the list: Next only.
    DesignFile first;
    // The printer is added before the point, so it has index 0 and Next must ask for 1.
    nongraphicentity* printer = first.barcodePrinter();
    printer->SetPRNFileName(QStringLiteral("label.prn"));
    first.point(QPointF(100, 100));
    SideHost other;
    QVERIFY(other.open(first));
    barcodeprinterDialog* firstPanel = panelFor(other);
    QVERIFY(!button(firstPanel, "btn_prev")->isEnabled());
    QVERIFY(button(firstPanel, "btn_next")->isEnabled());
    QSignalSpy nextAsked(firstPanel, &barcodeprinterDialog::ShowBlockProperties);
    QTest::mouseClick(button(firstPanel, "btn_next"), Qt::LeftButton);
    QCOMPARE(nextAsked.count(), 1);
    QCOMPARE(nextAsked.first().first().toInt(), 1);

    // A block that is not in the design has no neighbours.
    nongraphicentity stray;
    stray.SetTypeofBlock(CommonFunctions::BarPrinter);
    // Built directly, because panelFor() would look up the printer that is in the design. The
    // panel gets the address of a local block and a design that does not contain it.
    auto* strayPanel = other.put(new barcodeprinterDialog(&stray, other.design.get()));
    QVERIFY(!button(strayPanel, "btn_prev")->isEnabled());
    QVERIFY(!button(strayPanel, "btn_next")->isEnabled());
    QSignalSpy strayAsked(strayPanel, &barcodeprinterDialog::ShowBlockProperties);
    QTest::mouseClick(button(strayPanel, "btn_prev"), Qt::LeftButton);
    QTest::mouseClick(button(strayPanel, "btn_next"), Qt::LeftButton);
    QCOMPARE(strayAsked.count(), 0);
    // Setting a new widget deletes the stray panel now. The stray block is destroyed before the
    // host at the end of the test, so the panel would otherwise outlive the block it points to.
    other.side->setWidget(new QWidget);
}

void tst_barcodeprinterpanel::jobReachesThePrinterPort()
{
    QTemporaryDir devices;
    const QString fifo = devices.filePath(QStringLiteral("lpt1"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Sends output for the location "LPT1", which the block has by default, to the FIFO. It must
    // be set before the job runs.
    qputenv("BRIVOLTE_PRINTER_DEVICE_LPT1", fifo.toLocal8Bit());

    Fixture fixture(QStringLiteral("label.prn"));
    SideHost host;
    QVERIFY(host.open(fixture.file));
    QVERIFY(host.showWindow());
    nongraphicentity* printer = printerOf(host);
    barcodeprinterDialog* panel = panelFor(host);
    selectInTemplate(panel, 1, 3, 6);
    QTest::mouseClick(button(panel, "btn_addentry"), Qt::LeftButton);
    selectInTemplate(panel, 2, 3, 4);
    QTest::mouseClick(button(panel, "btn_addentry"), Qt::LeftButton);
    auto* combo = qobject_cast<QComboBox*>(table(panel)->cellWidget(1, 1));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(printer->BarCombination(), QStringLiteral("SERIAL:1;PART:3;"));

    // What the printer must get: the template, every byte, with the two
    // pieces replaced by the marking strings of the blocks they name.
    const QList<baseblockentity*> blocks = host.design->blocks();
    // The list counts from 0, so marking positions 1 and 3 are at 0 and 2.
    const QString serial = qobject_cast<textpathitem*>(blocks.at(0))->MarkingString();
    const QString part = qobject_cast<textpathitem*>(blocks.at(2))->MarkingString();
    QCOMPARE(serial, QStringLiteral("SN-0042"));
    QCOMPARE(part, QStringLiteral("P-9"));
    // Starts from the whole template, with the NUL and the tail behind it, so a job that stops at
    // the NUL fails the comparison. The first field becomes "^FDSN-0042^FS".
    QByteArray expected = Template;
    expected.replace("SERIAL", serial.toLatin1());
    expected.replace("PART", part.toLatin1());

    // The reading end is opened before the job, so that the writer finds a reader. With O_NONBLOCK
    // the open returns at once though nobody writes yet.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    commonviewfunc jobs;
    // The job runs in this same thread with nobody reading meanwhile, so its output has to fit in
    // the pipe's buffer. The small template does.
    QCOMPARE(jobs.GenPRNTempFile(host.design.get()), 0);
    QByteArray received;
    char buffer[4096];
    ssize_t got;
    // Ends at 0, when the writer has closed its end, and also at -1, when the pipe is empty but
    // still open. Either way, what counts is what the job had written by the time it returned.
    while ((got = ::read(reader, buffer, sizeof buffer)) > 0)
        received.append(buffer, int(got));
    ::close(reader);
    // Compared as hex so that a failure shows the NUL and the control byte as well.
    QCOMPARE(received.toHex(), expected.toHex());
    qunsetenv("BRIVOLTE_PRINTER_DEVICE_LPT1");
}

QTEST_MAIN(tst_barcodeprinterpanel)
#include "tst_barcodeprinterpanel.moc"
