// Placing with the view's own hooks, as a user meets them: the logo tool
// opens the real file chooser (answered with the mouse through the modal
// window), and a held text block is copied in memory, needing nothing of
// the Designs folder.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include "designeditor.h"
#include "canvasfixtures.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "designhost.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "modaldriver.h"
#include "pltfilelist.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;

namespace {

// Looks the list up by object name at whatever depth it sits under the chooser, so the name must
// match the one the dialog gives its widget.
QListWidget* listOf(QWidget* chooser) { return chooser->findChild<QListWidget*>(QStringLiteral("listView")); }

QPushButton* button(QWidget* chooser, const char* name)
{
    return chooser->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Clicks the row showing text; false when the list has no such row.
bool clickRow(QListWidget* list, const QString& text)
{
    // Qt::MatchExactly compares the whole row text, so a built-in shape has to be asked for with
    // its colon, as in ":Square1.plt".
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // A row scrolled out of sight has its rectangle outside the viewport and the click below would
    // miss it, so the scroll has to come first.
    list->scrollToItem(found.first());
    // visualItemRect gives viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
    return true;
}

// What the chooser showed and what was done in it.
struct chooserseen
{
    // The defaults are the failing answers: if no chooser opens, nothing here changes and the
    // checks on the struct fail.
    bool shown = false;
    // True when the chooser's parent widget is the view passed to answerChooser.
    bool overview = false;
    QString title;
    bool rowfound = false;
    bool closed = false;
};

// Answers the next chooser: clicks the row, then OK or Cancel.
void answerChooser(chooserseen* seen, QWidget* view, const QString& row, bool ok)
{
    // A window that is not the chooser is closed with a warning, and
    // seen->shown stays false for the test to fail on.
    modaldriver::whenShownChecked(
        QStringLiteral("answer the file chooser"), [=](QWidget* window, modaldriver::Outcome& reply) {
            auto* chooser = qobject_cast<PLTFileList*>(window);
            if (!chooser) {
                reply.failure =
                    QStringLiteral("the modal window \"%1\" is not the file chooser").arg(window->windowTitle());
                return false;
            }
            // The lambda copies its captures, and seen is a pointer, so the answers land in the
            // caller's struct. That struct must still exist when the window opens.
            seen->shown = true;
            seen->overview = chooser->parentWidget() == view;
            if (auto* label = chooser->findChild<QLabel*>(QStringLiteral("titlelabel")))
                seen->title = label->text();
            // A row that is not found is recorded and not returned on, so the button below is
            // still clicked and the modal window is not left waiting.
            seen->rowfound = clickRow(listOf(chooser), row);
            QTest::mouseClick(button(chooser, ok ? "btn_ok" : "btn_cancel"), Qt::LeftButton);
            // QTest::mouseClick delivers its events before it returns, so the button's handler has
            // run by the time visibility is read.
            seen->closed = !chooser->isVisible();
            return true;
        });
}

// A file that cannot be opened gives a marker text instead of an empty array, so it cannot be
// mistaken for an empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Gives a folder its old permissions back when the test ends, however it ends.
struct permissionsback
{
    QString folder;
    QFile::Permissions old;
    // QVERIFY and QCOMPARE leave a test function by returning from it when they fail, so a
    // destructor runs on that path as well as at the normal end.
    ~permissionsback() { QFile::setPermissions(folder, old); }
};

// Hidden entries are listed too, so a stray dot file counts as a change. Sorting by name lets two
// listings be compared as lists.
QStringList folderListing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}

// Each test drives the view with mouse gestures through a designhost, then checks the same places:
// the design's blocks, the block pool, the undo stack and the drawn signal. Qt Test calls init()
// before every data row, so no row starts from the settings of the one before.
class tst_placingwindow : public QObject
{
    Q_OBJECT

private slots:
    // The type must be registered for QSignalSpy to store the signal's block pointer, which the
    // tests read back with value().
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    void init() { testsupport::resetToDefaults(); }

    void logoChosenInTheChooser_data();
    void logoChosenInTheChooser();
    void cancelledChooserAddsNothing();
    void heldTextCopiedWithoutTheDesignsFolder_data();
    void heldTextCopiedWithoutTheDesignsFolder();
};

void tst_placingwindow::logoChosenInTheChooser_data()
{
    QTest::addColumn<QString>("row");
    // An empty source means that nothing is copied beforehand; otherwise it is the file to be
    // placed in a folder under the row's name.
    QTest::addColumn<QString>("source");
    QTest::newRow("built-in shape") << ":Square1.plt" << QString();
    QTest::newRow("PLT folder") << "arrow.plt" << BRIVOLTE_SOURCE_DIR "/resources/plt/Arrow1.plt";
    QTest::newRow("DXF folder") << "plate.dxf" << BRIVOLTE_SOURCE_DIR "/tests/logos/data/polylines_R2000.dxf";
}

void tst_placingwindow::logoChosenInTheChooser()
{
    QFETCH(QString, row);
    QFETCH(QString, source);
    // The copy must be made before the chooser opens, as the row has to be in its list. The ending
    // picks the folder: "plate.dxf" goes to gDXFFolder, "arrow.plt" to gPLTFolder. The name is
    // appended without a separator, so both folder strings need a trailing one. QFile::copy does
    // not overwrite, so an existing target fails the test.
    if (!source.isEmpty())
        QVERIFY(QFile::copy(source, (row.endsWith(QLatin1String(".dxf")) ? gDXFFolder : gPLTFolder) + row));
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    chooserseen seen;
    // The answer is set up before the gesture, because the modal window opens during it and holds
    // it up until a button is clicked.
    answerChooser(&seen, view, row, true);
    host.armtool(CommonFunctions::Vector);
    // The two points differ so that the position check further down can tell them apart: the logo
    // is expected at the second one.
    pressMoveRelease(view, QPointF(500, 400), QPointF(200, 300));

    QVERIFY(seen.shown);
    QVERIFY(seen.overview);
    QCOMPARE(seen.title, QStringLiteral("Select PLT File from the List"));
    QVERIFY2(seen.rowfound, qPrintable(row));
    QVERIFY(seen.closed);
    // The chooser must be destroyed and not just hidden, or it would still be found as a child of
    // the view.
    QVERIFY(view->findChildren<PLTFileList*>().isEmpty());

    QCOMPARE(host.design->blocks().size(), 1);
    auto* block = qobject_cast<linecurvepathitem*>(host.design->blocks().first());
    QVERIFY(block);
    QCOMPARE(block->TypeofBlock(), CommonFunctions::Vector);
    QCOMPARE(block->PLTFileName(), row);
    QVERIFY(!block->path().isEmpty());
    // bottomLeft() pairs the left edge with the largest y, so this corner has to lie less than one
    // unit from (200, 300).
    const QRectF shape = block->path().controlPointRect();
    QVERIFY2(QLineF(shape.bottomLeft(), QPointF(200, 300)).length() < 1.0,
             qPrintable(QStringLiteral("logo at %1,%2").arg(shape.left()).arg(shape.bottom())));
    QCOMPARE(block->parent(), view->editor->blockpool());
    QCOMPARE(view->editor->undostack->count(), 1);
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.first().first().value<baseblockentity*>(), static_cast<baseblockentity*>(block));
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);

    // Undo takes the block off the scene without destroying it, so the same pointer can be checked
    // here and again after redo.
    view->editor->undostack->undo();
    QVERIFY(host.design->blocks().isEmpty());
    QVERIFY(!block->scene());
    view->editor->undostack->redo();
    // value(0) gives null for an empty list where first() would not be allowed, so a redo that
    // does nothing shows as a failed comparison.
    QCOMPARE(host.design->blocks().value(0), static_cast<baseblockentity*>(block));
    QCOMPARE(block->scene(), view->mainscene);
}

// A row clicked and then Cancel: nothing is placed, nothing is pushed, and
// the drawn notice names no block, not the last path block made.
void tst_placingwindow::cancelledChooserAddsNothing()
{
    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    host.armtool(CommonFunctions::Point);
    click(view, QPointF(100, 100));
    // A path block must exist before the cancelled placing; without it the null pointer expected
    // in the signal would prove nothing about a stale one.
    QVERIFY(view->editor->currentpathitem);
    const int pooled = view->editor->blockpool()->children().size();

    // The spy starts after the point is placed, so the single signal expected below belongs to the
    // cancelled logo.
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    chooserseen seen;
    answerChooser(&seen, view, QStringLiteral(":Arrow1.plt"), false);
    host.armtool(CommonFunctions::Vector);
    click(view, QPointF(300, 300));

    QVERIFY(seen.shown);
    QVERIFY(seen.rowfound);
    QVERIFY(seen.closed);
    QVERIFY(view->findChildren<PLTFileList*>().isEmpty());
    // The one block and the one undo command are those of the point placed first.
    QCOMPARE(host.design->blocks().size(), 1);
    QCOMPARE(view->editor->undostack->count(), 1);
    QCOMPARE(view->editor->blockpool()->children().size(), pooled);
    QCOMPARE(drawn.count(), 1);
    QVERIFY(!drawn.first().first().value<baseblockentity*>());
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);
}

// At most one flag is set in a row, so each row covers one kind of text block.
void tst_placingwindow::heldTextCopiedWithoutTheDesignsFolder_data()
{
    QTest::addColumn<bool>("circular");
    QTest::addColumn<bool>("datamatrix");
    QTest::addColumn<bool>("qrcode");
    QTest::newRow("straight") << false << false << false;
    QTest::newRow("circular") << true << false << false;
    QTest::newRow("Data Matrix") << false << true << false;
    QTest::newRow("QR Code") << false << false << true;
}

// The Designs folder is made read-only and holds another program's
// clipboard file. (Tests may run as root, where the mode stops no write, so
// the folder is also compared entry by entry and byte for byte.)
void tst_placingwindow::heldTextCopiedWithoutTheDesignsFolder()
{
    QFETCH(bool, circular);
    QFETCH(bool, datamatrix);
    QFETCH(bool, qrcode);
    // The copy's expected position depends on this spacing: the offset of 25.0 used below is ten
    // times the 2.5 set here.
    gMachine->SetBlockSpacing(2.5);
    const QString clipboard = createmachinexml::clipboardFilePath();
    // If the clipboard file lay elsewhere, watching the Designs folder would prove nothing.
    QVERIFY(clipboard.startsWith(gDesignsFolder));
    const QByteArray foreign = "<?xml version=\"1.0\"?>\n<!DOCTYPE Clipboard>\n<Clipboard><Blocks><Block>"
                               "<TypeofBlock>2</TypeofBlock><MarkingString>NOT THIS</MarkingString>"
                               "</Block></Blocks></Clipboard>\n";
    {
        // The enclosing braces destroy the QFile, which flushes and closes it before the folder's
        // mode changes and the bytes are read again.
        QFile file(clipboard);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(foreign), qint64(foreign.size()));
    }
    // The old mode is read before the next statement changes it.
    const permissionsback restore { gDesignsFolder, QFile::permissions(gDesignsFolder) };
    // Read and execute stay, so the folder can still be listed. This mode stops entries from being
    // created or removed but not an existing file from being rewritten, hence the byte comparison
    // as well.
    QVERIFY(QFile::setPermissions(gDesignsFolder,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::ExeOther));
    const QStringList listed = folderListing(gDesignsFolder);

    designhost host;
    QVERIFY(host.showOneToOne());
    mymainview* view = host.view;
    host.armtool(CommonFunctions::Text, circular, datamatrix, qrcode);
    click(view, QPointF(200, 200));
    auto* held = qobject_cast<textpathitem*>(host.design->blocks().value(0));
    QVERIFY(held);
    const QPointF heldAt = held->InsertionPoint();
    const double height = held->path().boundingRect().height();
    const int pooled = view->editor->blockpool()->children().size();

    QSignalSpy status(view->editor, &designeditor::showstatusmessage);
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    // Setting the held item is what turns the next text click into a copy. It must be null again
    // afterwards.
    view->editor->heldtextitem = held;
    // Armed without the three flags, so a circular copy has to take its shape from the held block.
    host.armtool(CommonFunctions::Text);
    click(view, QPointF(600, 500));

    QCOMPARE(folderListing(gDesignsFolder), listed);
    QCOMPARE(readAll(clipboard), foreign);

    QCOMPARE(status.count(), 0);
    QCOMPARE(host.design->blocks().size(), 2);
    auto* copy = qobject_cast<textpathitem*>(host.design->blocks().value(1));
    QVERIFY(copy && copy != held);
    QVERIFY(!view->editor->heldtextitem);
    QCOMPARE(view->editor->blockpool()->children().size(), pooled + 1);
    QCOMPARE(copy->parent(), view->editor->blockpool());
    QCOMPARE(copy->scene(), view->mainscene);
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.first().first().value<baseblockentity*>(), static_cast<baseblockentity*>(copy));
    QCOMPARE(view->editor->undostack->count(), 2);
    // The copy is the held block's, not the foreign file's.
    QCOMPARE(copy->TypeofBlock(), held->TypeofBlock());
    QCOMPARE(copy->MarkingString(), held->MarkingString());
    QCOMPARE(copy->CommandString(), held->CommandString());
    QCOMPARE(copy->TypeOfFont(), held->TypeOfFont());
    QCOMPARE(copy->FontFileName(), held->FontFileName());
    QCOMPARE(copy->FontHeight(), held->FontHeight());
    QCOMPARE(copy->isCircularText(), held->isCircularText());
    QVERIFY(!copy->path().isEmpty());
    if (!circular) {
        // The copy goes below the held block, not to the clicked point (600, 500). A held block at
        // (200, 200) with an outline 50 high would give (200, 275).
        const QPointF expected(heldAt.x(), heldAt.y() + height + 25.0);
        QVERIFY2(QLineF(copy->InsertionPoint(), expected).length() < 1e-6,
                 qPrintable(
                     QStringLiteral("copy at %1,%2").arg(copy->InsertionPoint().x()).arg(copy->InsertionPoint().y())));
    }

    // The stack holds the held block's command and then the copy's, so one undo removes the copy
    // and leaves one block.
    view->editor->undostack->undo();
    QCOMPARE(host.design->blocks().size(), 1);
    QVERIFY(!copy->scene());
    view->editor->undostack->redo();
    QCOMPARE(host.design->blocks().value(1), static_cast<baseblockentity*>(copy));
    QCOMPARE(copy->scene(), view->mainscene);
}

// The class is declared in a .cpp file, so its moc output has to be included here after it.
QTEST_MAIN(tst_placingwindow)
#include "tst_placingwindow.moc"
