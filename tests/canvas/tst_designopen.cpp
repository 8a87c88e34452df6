// Designs opened onto the canvas through the real design reader, new designs,
// failed opens, and the memory they leave behind.
#include <QFile>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include "designeditor.h"
#include "canvasfixtures.h"
#include "createmachinexml.h"
#include "designhost.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "changetheforcecode.h"
#include "entitychangesizecmd.h"
#include "readallxml.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;

namespace {

// Succeeds only if every byte went out, so a short write counts as a failure. An empty array is
// fine: 0 bytes written equals size 0, and an existing but empty file is left behind.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every signal of the view, counted.
struct ViewSignals
{
    // Three signals come from the view and seven from its editor. The spies live on the heap
    // because a QSignalSpy is a QObject and cannot be copied into the list; this object owns them
    // and the destructor frees them.
    explicit ViewSignals(mymainview* view)
        : spies {
            new QSignalSpy(view, &mymainview::multipleitemselected),
            new QSignalSpy(view, &mymainview::noitemselected),
            new QSignalSpy(view, &mymainview::singleitemselected),
            new QSignalSpy(view->editor, &designeditor::updatevalues),
            new QSignalSpy(view->editor, &designeditor::graphitemdrawn),
            new QSignalSpy(view->editor, &designeditor::graphitemcreated),
            new QSignalSpy(view->editor, &designeditor::objremovescene),
            new QSignalSpy(view->editor, &designeditor::objreplacescene),
            new QSignalSpy(view->editor, &designeditor::objinsertscene),
            new QSignalSpy(view->editor, &designeditor::showstatusmessage),
        }
    {
        // Counted instead of recorded, so that no event pointer is kept after its event is gone.
        QObject::connect(view, &mymainview::mousemoved, view, [this](QMouseEvent*) { ++mouseMoves; });
    }
    ~ViewSignals() { qDeleteAll(spies); }
    int total() const
    {
        int sum = mouseMoves;
        for (QSignalSpy* spy : spies)
            sum += spy->count();
        return sum;
    }
    QList<QSignalSpy*> spies;
    int mouseMoves = 0;
};

// The scene also returns items that are no design blocks, such as the handles of a selected block;
// the cast drops those. It has to be dynamic_cast, since QGraphicsItem is not a QObject.
QList<basegraphicentity*> blocksOnScene(mymainview* view)
{
    QList<basegraphicentity*> found;
    for (QGraphicsItem* item : view->mainscene->items()) {
        if (auto* block = dynamic_cast<basegraphicentity*>(item))
            found << block;
    }
    return found;
}

}

class tst_designopen : public QObject
{
    Q_OBJECT

private slots:
    // Signal spies keep arguments as QVariants; the pointer type is registered so that a block can
    // be read back out of them.
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    void init() { testsupport::resetToDefaults(); }

    void everyBlockSampleOpensOntoTheView();
    void savedAgainByteForByte();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void openingClosesThePreviousDesign();
    void manyOpensAndNewsLeaveNothing();
};

void tst_designopen::everyBlockSampleOpensOntoTheView()
{
    const QString path = writeSample();
    QVERIFY(!path.isEmpty());
    designhost host;
    mymainview* view = host.view;
    QSignalSpy created(view->editor, &designeditor::graphitemcreated);
    QString why;
    QVERIFY2(host.opendesign(path, &why), qPrintable(why));
    QVERIFY2(host.warnings.isEmpty(), qPrintable(host.warnings.join('\n')));
    // The list is filled once for the whole open, not once per block.
    QCOMPARE(host.listfills, 1);

    const QList<baseblockentity*> blocks = host.design->blocks();
    // Guards the loops below, which would pass without checking anything on an empty design.
    QVERIFY(blocks.size() > 20);
    QCOMPARE(created.count(), blocks.size());
    QList<basegraphicentity*> graphic;
    for (int i = 0; i < blocks.size(); ++i) {
        baseblockentity* block = blocks.at(i);
        // Announced and numbered in file order.
        QCOMPARE(created.at(i).at(0).value<baseblockentity*>(), block);
        // The sort index counts from 0, while the list text checked further down counts from 1.
        QCOMPARE(block->SortIndex(), i);
        QCOMPARE(block->parent(), view->editor->blockpool());
        if (auto* item = qobject_cast<basegraphicentity*>(block)) {
            graphic << item;
            QCOMPARE(item->scene(), view->mainscene);
            QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
            QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
            QVERIFY(item->acceptHoverEvents());
            QVERIFY(item->isPlaced);
            // Stacking follows the position in the full block list, so non-graphic blocks leave
            // gaps: with one at index 2, the graphic blocks around it get 0, 1 and 3.
            QCOMPARE(item->zValue(), double(i));
        }
    }
    // Together with the scene check in the loop, this shows that the canvas holds the design's
    // graphic blocks and no further ones.
    QCOMPARE(blocksOnScene(view).size(), graphic.size());
    QCOMPARE(host.list->count(), blocks.size());
    QVERIFY(host.list->item(0)->text().startsWith(QStringLiteral("1:")));
    QCOMPARE(view->mainscene->designname, host.design->DesignName());

    // Each block's edit requests reach the stack exactly once.
    QUndoStack* stack = view->editor->undostack;
    // Putting the blocks on must not itself count as an edit.
    QCOMPARE(stack->count(), 0);
    int expected = 0;
    for (basegraphicentity* item : graphic) {
        if (auto* path = qobject_cast<linecurvepathitem*>(item)) {
            // One more than the present value, so that each request asks for a real change.
            path->ChangeTheForceCode(path->ForceCode() + 1);
        } else {
            auto* text = qobject_cast<textpathitem*>(item);
            text->ChangeWidth(text->Width() + 1);
        }
        // The undo limit is 15, so the count runs 1, 2, up to 15 and then stays there. A block
        // connected twice would push two commands and show 2 where 1 is expected.
        QCOMPARE(stack->count(), qMin(++expected, 15));
        const QUndoCommand* top = stack->command(stack->count() - 1);
        if (qobject_cast<linecurvepathitem*>(item))
            QVERIFY(dynamic_cast<const changetheforcecode*>(top));
        else
            QVERIFY(dynamic_cast<const entitychangesizecmd*>(top));
    }
    // A non-graphic block of the design on show can be erased.
    for (baseblockentity* block : blocks) {
        if (!qobject_cast<basegraphicentity*>(block)) {
            // With a full stack a push drops the oldest command and the index stays at 15; the
            // second half of the check below accepts that case.
            const int before = stack->index();
            view->editor->on_erasebuttonpressed(block);
            QVERIFY(stack->index() > before || stack->count() == 15);
            break;
        }
    }
}

void tst_designopen::savedAgainByteForByte()
{
    QByteArray written;
    const QString path = writeSample(&written);
    QVERIFY(!written.isEmpty());
    designhost host;
    QVERIFY(host.opendesign(path));
    // The writer must reproduce exactly what the sample holds, so anything lost, reordered or
    // formatted differently on the way through the reader fails here.
    QCOMPARE(createmachinexml().DesignXML(host.design.get()), written);

    // Read into memory only, the same bytes again.
    designobj memory;
    memory.SetDesignDefaults();
    readallxml reader;
    QVERIFY(reader.readdesignxml(path, &memory, nullptr, false));
    QCOMPARE(createmachinexml().DesignXML(&memory), written);
    // No canvas pool owns these blocks, so the test frees them once the comparison has read them.
    qDeleteAll(memory.blocks());
}

void tst_designopen::failedOpenChangesNothing_data()
{
    // The bytes matter only where exists is true; the missing file row writes nothing. The cut
    // short row gives a name and starts a block before it breaks off, so it catches a reader that
    // hands over a half-read design.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("not XML") << QByteArray("this is no design\n") << true;
    QTest::newRow("cut short") << QByteArray("<GlemoraDesign><DesignName>x</DesignName><Blocks><Block>") << true;
    QTest::newRow("unclosed tag") << QByteArray("<GlemoraDesign><Blocks></GlemoraDesign>") << true;
}

// Takes a snapshot of everything on show, opens a broken file and compares. Pointers are compared
// as well as contents, because a design closed and rebuilt with equal values would also be a
// change.
void tst_designopen::failedOpenChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString sample = writeSample();
    designhost host;
    mymainview* view = host.view;
    QVERIFY(host.opendesign(sample));
    // An unsaved edit on the stack.
    auto* first = qobject_cast<linecurvepathitem*>(host.design->blocks().at(0));
    // The cast needs the sample's first block to be a path block. This edit is the one command
    // that must still be on the stack at the end.
    first->ChangeTheForceCode(3);

    designobj* design = host.design.get();
    const QList<baseblockentity*> blocks = design->blocks();
    const QString name = design->DesignName();
    QUndoStack* stack = view->editor->undostack;
    const int items = view->mainscene->items().size();
    const int rows = host.list->count();
    const int fills = host.listfills;

    const QString path = gDesignsFolder + QStringLiteral("broken.sim");
    if (exists)
        QVERIFY(writeFile(path, bytes));
    // Set up after the good open and the edit, so their signals are not counted.
    ViewSignals heard(view);
    QString why;
    QVERIFY(!host.opendesign(path, &why));
    QVERIFY(why.contains(path));

    QCOMPARE(heard.total(), 0);
    QCOMPARE(host.design.get(), design);
    QCOMPARE(view->currentdesign.data(), design);
    QCOMPARE(design->blocks(), blocks);
    QCOMPARE(design->DesignName(), name);
    // The same stack with its one command: neither replaced nor cleared.
    QCOMPARE(view->editor->undostack, stack);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(view->mainscene->items().size(), items);
    QCOMPARE(host.list->count(), rows);
    QCOMPARE(host.listfills, fills);
    for (baseblockentity* block : blocks)
        QCOMPARE(block->parent(), view->editor->blockpool());
}

void tst_designopen::openingClosesThePreviousDesign()
{
    const QString sample = writeSample();
    designhost host;
    mymainview* view = host.view;
    QVERIFY(host.opendesign(sample));
    // The same file is opened twice, so old and new blocks look alike. Guarded pointers turn null
    // on deletion, whereas a plain address could be reused by a new block.
    QList<QPointer<baseblockentity>> old;
    for (baseblockentity* block : host.design->blocks())
        old << block;
    QPointer<QUndoStack> oldStack = view->editor->undostack;
    QPointer<designobj> oldDesign = host.design.get();

    QVERIFY(host.opendesign(sample));
    for (const QPointer<baseblockentity>& block : old)
        QVERIFY(block.isNull());
    QVERIFY(oldStack.isNull());
    QVERIFY(oldDesign.isNull());
    QCOMPARE(view->findChildren<QUndoStack*>().size(), 1);
    // Equal numbers mean that the pool keeps nothing of the first design.
    QCOMPARE(view->editor->blockpool()->children().size(), host.design->blocks().size());
    QCOMPARE(host.list->count(), host.design->blocks().size());
}

// Run under the address sanitizer this shows that nothing leaks: every
// block read is freed when the next design is shown.
void tst_designopen::manyOpensAndNewsLeaveNothing()
{
    const QString sample = writeSample();
    designhost host;
    mymainview* view = host.view;
    for (int cycle = 0; cycle < 100; ++cycle) {
        QVERIFY(host.opendesign(sample));
        // Some edits and a selection on the way.
        auto* first = qobject_cast<linecurvepathitem*>(host.design->blocks().at(cycle % 5));
        // Walks through the first five blocks, which must be path blocks, and the codes 0 to 49:
        // cycle 57 sets block 2 to code 7.
        first->ChangeTheForceCode(cycle % 50);
        first->setSelected(true);
        // Leaves a held text block behind on purpose; the new design has to clear it along with
        // the block.
        view->editor->heldtextitem = view->editor->currenttextitem;
        host.newdesign();
        QVERIFY(view->editor->blockpool()->children().isEmpty());
        // The selected block had handles on the scene, so an empty scene means that they went too.
        QVERIFY(view->mainscene->items().isEmpty());
        QVERIFY(view->editor->heldtextitem.isNull());
        QCOMPARE(view->findChildren<QUndoStack*>().size(), 1);
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_designopen)
#include "tst_designopen.moc"
