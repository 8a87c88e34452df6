// The file chooser driven as a user drives it: rows clicked and
// double-clicked, OK, Cancel and Escape, and Browse through Qt's own file
// dialog with the path typed in, messages answered by the modal driver.
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "boundedfile.h"
#include "damagedentries.h"
#include "globals.h"
#include "modaldriver.h"
#include "pltfilelist.h"
#include "testsupport.h"

namespace {

// Creates missing folders, replaces an existing file and returns false on a failed open or a short
// write, which is why callers wrap it in QVERIFY.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so a comparison with expected non-empty content
// fails for a missing file too.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the texts in display order, so comparing the result checks the sorting as well as the
// content.
QStringList rows(QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Widgets are found by object name, so renaming one in the chooser makes these lookups return
// null.
QListWidget* listOf(QWidget* chooser) { return chooser->findChild<QListWidget*>(QStringLiteral("listView")); }

QPushButton* button(QWidget* chooser, const char* name)
{
    return chooser->findChild<QPushButton*>(QString::fromLatin1(name));
}

QPoint rowCentre(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return QPoint(-1, -1);
    // Scrolling comes first because the item's rectangle is given in viewport coordinates and
    // changes with the scroll position. A text that is not in the list gives a point outside the
    // viewport, where no row is hit.
    list->scrollToItem(found.first());
    return list->visualItemRect(found.first()).center();
}

void clickRow(QListWidget* list, const QString& text)
{
    // Item views take mouse events on their viewport, the same widget whose coordinates
    // rowCentre() returns.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, text));
}

// Types path into Qt's file dialog and presses Enter; an empty path
// presses Escape.
void answerFileDialog(QWidget* window, const QString& path)
{
    // A window that is not a file dialog is left untouched.
    auto* dialog = qobject_cast<QFileDialog*>(window);
    if (!dialog)
        return;
    if (path.isEmpty()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    // This is the object name of the line edit in Qt's own dialog; a native platform dialog would
    // have no such child.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    edit->setFocus();
    // Pasted, as a user brings a path from elsewhere: typed key by key on
    // a real display, the dialog steps into each folder as its "/" is
    // typed and can be caught half-way.
    QApplication::clipboard()->setText(path);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The completer's list would take the Enter for itself.
    if (edit->completer() && edit->completer()->popup())
        edit->completer()->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
}

// What a message box said when it was answered.
struct Message
{
    // Kept apart from the text so that a box without a readable label still counts as shown.
    bool shown = false;
    QString text;
};

// Answers the next message box with OK, keeping its text.
void answerMessage(Message* message, QWidget* skip)
{
    // This only arms the answer, which comes later, so the message must live until the box has
    // been dealt with. The skip window is the one already open, which must not be mistaken for the
    // box.
    modaldriver::whenShown(
        [message](QWidget* window) {
            // The text is read before OK is clicked, because the label may be gone once the box
            // closes.
            message->shown = true;
            if (auto* label = window->findChild<QLabel*>(QStringLiteral("lbl_message")))
                message->text = label->text();
            modaldriver::clickIn(window, QStringLiteral("OK"));
        },
        skip);
}

QString renderFolder()
{
    // The environment variable chooses where pictures go; unset or empty, they go to a folder
    // below the system's temporary one. The path is made absolute so that a failure message tells
    // where the file was meant to be.
    QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/brivolte-renders");
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

}

class tst_filechooser : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void logoModeListsShapesAndFolders();
    void prnModeListsTemplates();
    void okNeedsAClickedRow();
    void doubleClickChooses();
    void cancelAndEscapeGiveNothing_data();
    void cancelAndEscapeGiveNothing();
    void okOnEmptyListStaysOpen();
    void browse_data();
    void browse();
    void browsedFileCanBeChosen();
    void browseRefusesWhatIsNoPlainFile_data();
    void browseRefusesWhatIsNoPlainFile();
    void render();

private:
    // Set anew by init() and ending in a slash, so file names are appended to it directly.
    QString elsewhere;
};

void tst_filechooser::init()
{
    // Runs before every test and data row, so files left by one do not show up in the next one's
    // lists. The folder stands for any place outside the chooser's own data folders.
    elsewhere = testsupport::resetToDefaults() + QStringLiteral("/elsewhere/");
    QDir().mkpath(elsewhere);
}

void tst_filechooser::logoModeListsShapesAndFolders()
{
    // Suffixes in both cases are written on purpose. The text file and the template in the designs
    // folder must stay out of a logo list.
    QVERIFY(writeFile(gPLTFolder + "Star.plt", "IN;"));
    QVERIFY(writeFile(gPLTFolder + "BADGE.PLT", "IN;"));
    QVERIFY(writeFile(gPLTFolder + "logo_mine.plt", "IN;")); // the user's own: listed
    QVERIFY(writeFile(gPLTFolder + "notes.txt", "x"));
    QVERIFY(writeFile(gDXFFolder + "plate.dxf", "0\nEOF\n"));
    QVERIFY(writeFile(gDXFFolder + "Frame.DXF", "0\nEOF\n"));
    QVERIFY(writeFile(gDesignsFolder + "label.prn", "x"));

    PLTFileList chooser;
    chooser.fillthelist("Pick a logo", 0);
    QListWidget* list = listOf(&chooser);
    QCOMPARE(chooser.findChild<QLabel*>("titlelabel")->text(), QString("Pick a logo"));

    QStringList expected { ":Arrow1.plt", ":CELogo1.plt", ":Circle1.plt",  ":Square1.plt", ":Triangle1.plt",
                           "Star.plt",    "BADGE.PLT",    "logo_mine.plt", "plate.dxf",    "Frame.DXF" };
    // Plain string order puts the colon before letters and capitals before small letters: the
    // built-in names come first, then BADGE.PLT, Frame.DXF, Star.plt, logo_mine.plt and plate.dxf.
    // Files from both folders are mixed, not grouped.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(rows(list), expected);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // The leading colon marks a built-in shape, which gets a yellow background; a user's file
        // must have no brush at all, so its style is checked as well as its colour.
        const bool builtIn = item->text().startsWith(':');
        QCOMPARE(item->background().color() == QColor(Qt::yellow), builtIn);
        QCOMPARE(item->background().style() == Qt::NoBrush, !builtIn);
    }
    // The first row is current and selected from the start, yet OK stays disabled until the user
    // clicks.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->isSelected());
    QVERIFY(!button(&chooser, "btn_ok")->isEnabled());

    // Filling again starts afresh.
    chooser.fillthelist("Again", 0);
    QCOMPARE(rows(list), expected);
}

void tst_filechooser::prnModeListsTemplates()
{
    QVERIFY(writeFile(gDesignsFolder + "label.prn", "x"));
    QVERIFY(writeFile(gDesignsFolder + "BOX.PRN", "x"));
    QVERIFY(writeFile(gDesignsFolder + "job.sim", "x"));
    QVERIFY(writeFile(gPLTFolder + "Star.plt", "IN;"));
    PLTFileList chooser;
    // Mode 1 lists templates from the designs folder, with no built-in entries, and mode 0 lists
    // logos.
    chooser.fillthelist("Pick a template", 1);
    QCOMPARE(rows(listOf(&chooser)), QStringList({ "BOX.PRN", "label.prn" }));
    QCOMPARE(listOf(&chooser)->currentRow(), 0);
}

void tst_filechooser::okNeedsAClickedRow()
{
    QString answer;
    // Both flags start as true, the failing value, so the test cannot pass if the handler below
    // does not run.
    bool okEnabledBeforeClick = true;
    bool okEnabledAfterKeys = true;
    // The handler has to be armed before choosefile() is called, since that call returns only once
    // the dialog is closed. It runs while the dialog is open.
    modaldriver::whenShown([&](QWidget* window) {
        QListWidget* list = listOf(window);
        okEnabledBeforeClick = button(window, "btn_ok")->isEnabled();
        // Moving the current row with the keyboard enables nothing.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        okEnabledAfterKeys = button(window, "btn_ok")->isEnabled();
        clickRow(list, ":Square1.plt");
        QTest::mouseClick(button(window, "btn_ok"), Qt::LeftButton);
    });
    answer = PLTFileList::choosefile("Pick a logo", 0);
    // The checks wait until the dialog has closed: a failing QVERIFY inside the handler would
    // merely return from the handler and leave the chooser open.
    QVERIFY(!okEnabledBeforeClick);
    QVERIFY(!okEnabledAfterKeys);
    QCOMPARE(answer, QString(":Square1.plt"));
}

void tst_filechooser::doubleClickChooses()
{
    QVERIFY(writeFile(gDXFFolder + "plate.dxf", "0\nEOF\n"));
    modaldriver::whenShown([&](QWidget* window) {
        QListWidget* list = listOf(window);
        // The position is taken once and used for both clicks, so they land on the same spot.
        const QPoint at = rowCentre(list, "plate.dxf");
        // A double click as the mouse makes it: a click, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    QCOMPARE(PLTFileList::choosefile("Pick a logo", 0), QString("plate.dxf"));
}

void tst_filechooser::cancelAndEscapeGiveNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void tst_filechooser::cancelAndEscapeGiveNothing()
{
    QFETCH(bool, escape);
    bool closed = false;
    modaldriver::whenShown([&](QWidget* window) {
        // A row is clicked first so that there is a choice for Cancel or Escape to throw away.
        clickRow(listOf(window), ":Arrow1.plt");
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(button(window, "btn_cancel"), Qt::LeftButton);
        // Read inside the handler, straight after the key or click, to show that this is what
        // closed the dialog.
        closed = !window->isVisible();
    });
    QCOMPARE(PLTFileList::choosefile("Pick a logo", 0), QString());
    QVERIFY(closed);
}

void tst_filechooser::okOnEmptyListStaysOpen()
{
    bool openAfterOk = false;
    modaldriver::whenShown([&](QWidget* window) {
        QListWidget* list = listOf(window);
        // A click on the empty list enables OK, but there is nothing to choose.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // OK is pressed with nothing to choose, and the chooser must stay open. Cancel then has to
        // end it, or choosefile() would not return.
        QTest::mouseClick(button(window, "btn_ok"), Qt::LeftButton);
        openAfterOk = window->isVisible();
        QTest::mouseClick(button(window, "btn_cancel"), Qt::LeftButton);
    });
    // The designs folder holds no templates after the reset, which is what makes the list empty in
    // mode 1.
    QCOMPARE(PLTFileList::choosefile("Pick a template", 1), QString());
    QVERIFY(openAfterOk);
}

void tst_filechooser::browse_data()
{
    QTest::addColumn<int>("mode");
    // A leading "@/" stands for the elsewhere folder; otherwise the part before the first slash is
    // a key of the folder table in browse().
    QTest::addColumn<QString>("picked");      // below the elsewhere folder, or a data folder
    QTest::addColumn<QString>("existing");    // a file of the same name already in the destination
    // A leading minus means that this folder is removed before the chooser opens.
    QTest::addColumn<QString>("destination"); // the folder the file must land in; "" for none
    QTest::addColumn<bool>("newRow");
    QTest::addColumn<QString>("message"); // part of the message shown; "" for none

    QTest::newRow("dxf from elsewhere") << 0 << "@/parts/plate.dxf"
                                        << ""
                                        << "DXF" << true << "";
    QTest::newRow("plt from elsewhere") << 0 << "@/star.plt"
                                        << ""
                                        << "PLT" << true << "";
    QTest::newRow("upper-case suffix") << 0 << "@/BADGE.PLT"
                                       << ""
                                       << "PLT" << true << "";
    // The suffix must be taken from the file name alone; one found anywhere in the path would send
    // this file to the DXF folder.
    QTest::newRow("plt in a folder named like a dxf") << 0 << "@/x.dxf/star.plt"
                                                      << ""
                                                      << "PLT" << true << "";
    QTest::newRow("dxf in a folder named like a plt") << 0 << "@/old.plt/plate.DXF"
                                                      << ""
                                                      << "DXF" << true << "";
    // The file already there holds "new" and the picked one "picked", so the content shows
    // afterwards whether it was overwritten.
    QTest::newRow("existing name refused") << 0 << "@/star.plt"
                                           << "new"
                                           << "PLT" << false << "already";
    // The picked file is written before the list is filled, so it already has its row. Picking it
    // again adds none and brings up no message.
    QTest::newRow("picked from its own folder") << 0 << "PLT/star.plt"
                                                << ""
                                                << "PLT" << false << "";
    QTest::newRow("no vector file") << 0 << "@/notes.txt"
                                    << ""
                                    << "" << false << "not a PLT or DXF file";
    QTest::newRow("prn from elsewhere") << 1 << "@/label.prn"
                                        << ""
                                        << "Designs" << true << "";
    QTest::newRow("prn existing name") << 1 << "@/label.prn"
                                       << "new"
                                       << "Designs" << false << "already";
    QTest::newRow("plt in prn mode") << 1 << "@/star.plt"
                                     << ""
                                     << "" << false << "not a PRN file";
    QTest::newRow("folder gone") << 0 << "@/plate.dxf"
                                 << ""
                                 << "-DXF" << false << "could not be copied";
    // An empty pick leaves the path empty, which answerFileDialog() turns into Escape.
    QTest::newRow("dialog cancelled") << 0 << ""
                                      << ""
                                      << "" << false << "";
}

void tst_filechooser::browse()
{
    QFETCH(int, mode);
    QFETCH(QString, picked);
    QFETCH(QString, existing);
    QFETCH(QString, destination);
    QFETCH(bool, newRow);
    QFETCH(QString, message);

    // An unknown key gives an empty folder, so rows with no destination match none of the three in
    // the check at the end.
    const QHash<QString, QString> folders { { "PLT", gPLTFolder },
                                            { "DXF", gDXFFolder },
                                            { "Designs", gDesignsFolder } };
    // "@/parts/plate.dxf" loses its first two characters and becomes parts/plate.dxf below
    // elsewhere, while "PLT/star.plt" becomes star.plt in the PLT folder.
    QString path;
    if (picked.startsWith('@'))
        path = elsewhere + picked.mid(2);
    else if (!picked.isEmpty())
        path = folders.value(picked.section('/', 0, 0)) + picked.section('/', 1);
    if (!path.isEmpty())
        QVERIFY(writeFile(path, "picked"));

    // "-DXF" sets the flag, and the key without its minus still finds the folder to remove.
    const bool folderGone = destination.startsWith('-');
    const QString folder = folders.value(folderGone ? destination.mid(1) : destination);
    const QString name = QFileInfo(path).fileName();
    if (!existing.isEmpty())
        QVERIFY(writeFile(folder + name, existing.toUtf8()));
    if (folderGone)
        QVERIFY(QDir(folder).removeRecursively());

    PLTFileList chooser;
    // Filled only after the files are in place or the folder is gone, so the rows noted as before
    // describe the state Browse starts from.
    chooser.fillthelist("Pick", mode);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QListWidget* list = listOf(&chooser);
    const QStringList before = rows(list);

    Message shown;
    // The answer to the message is armed before the file dialog is answered, because the box can
    // appear as soon as Enter is pressed. It is armed only for rows that expect a message.
    modaldriver::whenShown([&](QWidget* window) {
        if (!message.isEmpty())
            answerMessage(&shown, window);
        answerFileDialog(window, path);
    });
    QTest::mouseClick(button(&chooser, "btn_browse"), Qt::LeftButton);
    // Rows without a message pass at once, and the text check after it holds for them too, since
    // every string contains the empty one.
    QTRY_COMPARE(shown.shown, !message.isEmpty());
    QVERIFY2(shown.text.contains(message), qPrintable(shown.text));

    QStringList after = before;
    // The new row is expected at its sorted place, not at the end of the list.
    if (newRow) {
        after << name;
        std::sort(after.begin(), after.end());
    }
    QCOMPARE(rows(list), after);
    if (newRow) {
        // The copy must match byte for byte, and its row must not come up selected: the user still
        // has to click it.
        QCOMPARE(fileBytes(folder + name), QByteArray("picked"));
        QVERIFY(!list->findItems(name, Qt::MatchExactly).first()->isSelected());
    } else if (!existing.isEmpty()) {
        // A refused copy leaves the earlier file's content as it was.
        QCOMPARE(fileBytes(folder + name), existing.toUtf8());
    }
    // Nothing lands anywhere else.
    for (const QString& other : folders) {
        if (other != folder && !name.isEmpty())
            QVERIFY(!QFileInfo::exists(other + name));
    }
    // A failed copy must not bring the removed folder back.
    if (folderGone)
        QVERIFY(!QFileInfo::exists(folder));
    // Whatever Browse did, the chooser stays open and nothing counts as chosen yet.
    QVERIFY(chooser.isVisible());
    QVERIFY(chooser.chosenName().isEmpty());
}

void tst_filechooser::browsedFileCanBeChosen()
{
    const QString path = elsewhere + "parts/bracket.dxf";
    QVERIFY(writeFile(path, "0\nEOF\n"));
    modaldriver::whenShown([&](QWidget* chooser) {
        // The inner handler is armed before the click on Browse and is told to skip the chooser,
        // which is already open. By the time the click returns the file has been copied, so its
        // row can be clicked.
        modaldriver::whenShown([&](QWidget* dialog) { answerFileDialog(dialog, path); }, chooser);
        QTest::mouseClick(button(chooser, "btn_browse"), Qt::LeftButton);
        clickRow(listOf(chooser), "bracket.dxf");
        QTest::mouseClick(button(chooser, "btn_ok"), Qt::LeftButton);
    });
    QCOMPARE(PLTFileList::choosefile("Pick a logo", 0), QString("bracket.dxf"));
    // The answer is the bare file name, so the copy in the DXF folder is checked separately.
    QVERIFY(QFileInfo::exists(gDXFFolder + "bracket.dxf"));
}

void tst_filechooser::browseRefusesWhatIsNoPlainFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");    // picked from the elsewhere folder
    QTest::addColumn<QString>("picked");  // what stands there: "pipe", "device", "link to pipe", "oversize"
    QTest::addColumn<QString>("message"); // part of the message shown

    QTest::newRow("plt: a pipe") << 0 << "star.plt"
                                 << "pipe"
                                 << "a pipe";
    QTest::newRow("plt: a device") << 0 << "star.plt"
                                   << "device"
                                   << "a device";
    QTest::newRow("dxf: a link to a pipe") << 0 << "plate.dxf"
                                           << "link to pipe"
                                           << "a pipe";
    QTest::newRow("dxf: oversize") << 0 << "plate.dxf"
                                   << "oversize"
                                   << "larger than";
    QTest::newRow("prn: a pipe") << 1 << "label.prn"
                                 << "pipe"
                                 << "a pipe";
    QTest::newRow("prn: oversize") << 1 << "label.prn"
                                   << "oversize"
                                   << "larger than";
}

// A pipe, a device or a huge file picked in the file dialog is refused with
// its cause: nothing waits on the pipe and nothing lands in the folder.
void tst_filechooser::browseRefusesWhatIsNoPlainFile()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, picked);
    QFETCH(QString, message);

    const QString path = elsewhere + name;
    const QString pipe = elsewhere + "pipe";
    // The pipe is made for every row, although the device and oversize rows do not pick it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (picked == "pipe") {
        // Renaming moves the pipe to the picked name, so nothing is left under its old one; the
        // link row keeps both names.
        QVERIFY(QFile::rename(pipe, path));
    } else if (picked == "device") {
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
    } else if (picked == "link to pipe") {
        QVERIFY(QFile::link(pipe, path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. Resizing gets there
        // without writing any content, and the limit depends on the mode.
        QVERIFY(file.resize((mode == 0 ? BoundedFile::VectorFileLimit : BoundedFile::PrinterTemplateLimit) + 1));
    }
    const QString folder = mode == 0 ? (name.endsWith(".dxf") ? gDXFFolder : gPLTFolder) : gDesignsFolder;
    // Noted before the chooser opens and compared at the end, so a partial or leftover file shows
    // up as well as a complete copy.
    const auto folderBefore = testsupport::entryStates(folder);

    PLTFileList chooser;
    chooser.fillthelist("Pick", mode);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    const QStringList before = rows(listOf(&chooser));

    Message shown;
    {
        // The watchdog needs the pipe's current name: its own if it is still there, otherwise the
        // picked path it was renamed to. The block ends its life before the final checks.
        testsupport::PipeWatchdog watchdog(QFileInfo::exists(pipe) ? pipe : path, 20000);
        const modaldriver::Reply reply = modaldriver::whenShown([&](QWidget* window) {
            answerMessage(&shown, window);
            answerFileDialog(window, path);
        });
        QTest::mouseClick(button(&chooser, "btn_browse"), Qt::LeftButton);
        QTRY_VERIFY(shown.shown);
        // The reply tells whether the handler really acted and, if not, gives the reason for the
        // failure output.
        QVERIFY2(reply->acted, qPrintable(reply->why()));
        QVERIFY2(!watchdog.hasFired(), "the copy waited on the pipe");
    }
    // The message has to name the particular cause in addition to saying that the copy failed.
    QVERIFY2(shown.text.contains("could not be copied") && shown.text.contains(message), qPrintable(shown.text));
    QCOMPARE(rows(listOf(&chooser)), before);
    QCOMPARE(testsupport::entryStates(folder), folderBefore);
}

void tst_filechooser::render()
{
    QVERIFY(writeFile(gPLTFolder + "Star.plt", "IN;"));
    QVERIFY(writeFile(gDXFFolder + "plate.dxf", "0\nEOF\n"));
    PLTFileList chooser;
    chooser.fillthelist("Select Logo", 0);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    const QString path = renderFolder() + "/filechooser-logos.png";
    // The picture is saved before the layout checks, so it is there to look at when one of them
    // fails.
    QVERIFY2(chooser.grab().save(path), qPrintable(path));

    QListWidget* list = listOf(&chooser);
    auto* title = chooser.findChild<QLabel*>("titlelabel");
    QCOMPARE(chooser.size(), QSize(800, 576));
    QVERIFY(list->width() >= 600 && list->height() >= 300);
    QVERIFY(title->geometry().bottom() < list->geometry().top());
    // Starting at -1 lets the first button sit at the very top. After that each button must begin
    // below the previous one, which checks the order Cancel, OK, Browse and rules out overlaps.
    int lastBottom = -1;
    for (const char* name : { "btn_cancel", "btn_ok", "btn_browse" }) {
        QPushButton* b = button(&chooser, name);
        QVERIFY(b->height() >= 37);
        // The buttons form a column that ends left of the list.
        QVERIFY(b->geometry().right() < list->geometry().left());
        QVERIFY(b->geometry().top() > lastBottom);
        lastBottom = b->geometry().bottom();
    }
    // Every row fits the list without a sideways scroll.
    for (int row = 0; row < list->count(); ++row)
        QVERIFY(list->visualItemRect(list->item(row)).right() <= list->viewport()->width());
}

QTEST_MAIN(tst_filechooser)
#include "tst_filechooser.moc"
