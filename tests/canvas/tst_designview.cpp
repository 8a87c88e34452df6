// The design view as a user meets it: zoom, fit, clicks and drags on the
// viewport, selection reports, the undo stack, blocks put on the canvas and
// the pool that owns them.
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "designeditor.h"
#include "canvasfixtures.h"
#include "designhost.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "changeanglecmd.h"
#include "changetheforcecode.h"
#include "entitychangesizecmd.h"
#include "movenodecmd.h"
#include "movetextblockcmd.h"
#include "changemarkingorder.h"
#include "deletenongraphcmd.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;

namespace {

// A block made the way the design reader makes one, shown as after an open.
linecurvepathitem* showRectangle(designhost& host, QRectF rect)
{
    mymainview* view = host.view;
    // The editor also remembers the block it makes here as its current path item, which
    // guardedPointersForgetGoneBlocks relies on.
    linecurvepathitem* block = view->editor->createthepathitem();
    block->SetTypeofBlock(CommonFunctions::Rectangle);
    QPainterPath path;
    path.addRect(rect);
    block->setmyPath(path);
    block->SetItemSelectable(true);
    block->setAcceptHoverEvents(true);
    block->SetItemMovable(true);
    block->isPlaced = true;
    // After these two calls the block is in the design's list, on the scene and wired to the undo
    // stack. The second call takes the whole design, so a second rectangle sends the first one
    // through it again.
    view->editor->addanobjecttoscene(block);
    view->editor->adddesignblkstoscene(host.design.get());
    return block;
}

void showAndSettle(designhost& host)
{
    // Showing the window starts the fit timer, and the fit changes the view's transform. Tests
    // that turn scene points into pixels call this first, or the fit could move the canvas between
    // a press and its release.
    host.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    auto* fit = host.view->findChild<QTimer*>(QStringLiteral("fittimer"));
    QVERIFY(fit);
    // Keeps the event loop running until the single-shot timer has fired. A failed check in this
    // helper marks the test as failed but returns only from the helper.
    QTRY_VERIFY(!fit->isActive());
}

// Tells which edit request made a command by its type, so tests can compare readable text. An
// unknown type gives an empty string, and so does null, which QUndoStack returns for an index out
// of range.
const char* requestOf(const QUndoCommand* command)
{
    if (dynamic_cast<const changemarkingorder*>(command))
        return "onlistitemdropped";
    if (dynamic_cast<const deletenongraphcmd*>(command))
        return "on_erasebuttonpressed";
    if (dynamic_cast<const changetheforcecode*>(command))
        return "changeforcecode";
    if (dynamic_cast<const movetextblockcmd*>(command))
        return "movetheentity";
    if (dynamic_cast<const movenodecmd*>(command))
        return "entitytransform";
    if (dynamic_cast<const entitychangesizecmd*>(command))
        return "changesize";
    if (dynamic_cast<const changeanglecmd*>(command))
        return "entityanglechange";
    return "";
}

// The marking window (or a part of it) fills the viewport in one direction
// and fits in the other.
// The rect with the thin margin the view keeps right and below fills the
// view one way.
bool fitted(mymainview* view, QRectF rect)
{
    // The margin is 3% of the longer side: 1000 x 700 gets 30 units and is measured as 1030 x 730,
    // 700 x 700 gets 21 and is measured as 721 x 721.
    const double margin = 0.03 * qMax(rect.width(), rect.height());
    const QRect shown = view->mapFromScene(rect.adjusted(0, 0, margin, margin)).boundingRect();
    const QSize port = view->viewport()->size();
    // The filling side may be off by 6 pixels either way. The other side may be shorter by any
    // amount but stick out by at most 2, which leaves room for rounding to whole pixels.
    const bool widthFills = std::abs(shown.width() - port.width()) <= 6 && shown.height() <= port.height() + 2;
    const bool heightFills = std::abs(shown.height() - port.height()) <= 6 && shown.width() <= port.width() + 2;
    return widthFills || heightFills;
}

}

class tst_designview : public QObject
{
    Q_OBJECT

private slots:
    // Needed to read a block pointer back out of the arguments a signal spy has kept.
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    void init() { testsupport::resetToDefaults(); }

    void restState();
    void wheelZoomsOneStep_data();
    void wheelZoomsOneStep();
    void zoomAllAlternates();
    void fitsOnFirstShowOnly();
    void armedToolAndRightRelease();
    void releaseWithoutSelectionReports();
    void selectionReports();
    void clickOnBlockReportsRelease();
    void dragGoesOnTheStackAndLimitHolds();
    void symbolToolsMakeQrWhenBothSet();
    void pointBlockBecomesSquare();
    void streamBlocksAreWiredOnce();
    void editsOfForeignBlocksAreIgnored();
    void stackIsReplacedNotStacked();
    void closingFreesEveryBlock();
    void guardedPointersForgetGoneBlocks();
    void onlyNonGraphicBlocksAddNothing();
    void disarmedViewIgnoresClicks();
};

void tst_designview::restState()
{
    designhost host;
    mymainview* view = host.view;
    // 7 is the mode with no tool armed; the view falls back to it once a tool has placed its
    // block.
    QCOMPARE(view->editor->toolmode, 7);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::AtRest);
    QCOMPARE(view->zoomfactor, 1.01);
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(view->mainscene->itemIndexMethod(), QGraphicsScene::BspTreeIndex);
    QVERIFY(view->editor->undostack);
    QCOMPARE(view->editor->parent(), view);
    // The view owns the editor and the editor owns the stack. That is why searching the view's
    // children finds the stack in the tests that count stacks.
    QCOMPARE(view->editor->undostack->parent(), view->editor);
    // The drag test below fills the stack up to this limit.
    QCOMPARE(view->editor->undostack->undoLimit(), 15);
    QCOMPARE(view->mainscene->sceneRect(), QRectF(0, 0, 1000, 700));
}

void tst_designview::wheelZoomsOneStep_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("factor");
    // Only the sign of the delta counts: 1200 zooms by the same 1.01 as 120. Zero falls on the
    // zoom-out side.
    QTest::newRow("one notch in") << 120 << 1.01;
    QTest::newRow("large delta in") << 1200 << 1.01;
    QTest::newRow("one notch out") << -120 << 1 / 1.01;
    QTest::newRow("zero delta zooms out") << 0 << 1 / 1.01;
}

void tst_designview::wheelZoomsOneStep()
{
    QFETCH(int, delta);
    QFETCH(double, factor);
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    // The scale after the fit depends on the window size, so the test checks the ratio: a scale of
    // 0.8 becomes 0.808 on the way in and about 0.792 on the way out.
    const double before = view->transform().m11();
    const QPoint middle = view->viewport()->rect().center();
    // The pixel delta stays empty and only the vertical angle delta is set. The event goes to the
    // viewport, where a graphics view gets its wheel events.
    QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(qFuzzyCompare(view->transform().m11(), before * factor));
    QVERIFY(qFuzzyCompare(view->transform().m22(), before * factor));
    if (delta != 0)
        QVERIFY(wheel.isAccepted());
}

void tst_designview::zoomAllAlternates()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    // The fit after showing was the first call: the whole window.
    QVERIFY(fitted(view, QRectF(0, 0, 1000, 700)));
    view->zoomall();
    // The second fit takes the square at the window's origin, with the window's height of 700 as
    // its side; the third returns to the whole window.
    QVERIFY(fitted(view, QRectF(0, 0, 700, 700)));
    view->zoomall();
    QVERIFY(fitted(view, QRectF(0, 0, 1000, 700)));
    // Aspect kept: one scene unit is as wide as it is high.
    QCOMPARE(view->transform().m11(), view->transform().m22());
}

void tst_designview::fitsOnFirstShowOnly()
{
    designhost host;
    mymainview* view = host.view;
    auto* fit = view->findChild<QTimer*>(QStringLiteral("fittimer"));
    QCOMPARE(fit->interval(), 300);
    QVERIFY(fit->isSingleShot());
    // Resized before the first show, so the fit has to work with the size the window has when the
    // timer fires.
    host.window->resize(900, 500);
    host.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    // The show has only started the timer; the fit comes when it runs out, which the next check
    // waits for.
    QVERIFY(fit->isActive());
    QTRY_VERIFY(fitted(view, QRectF(0, 0, 1000, 700)));
    QVERIFY(!fit->isActive());

    // The user zooms in; minimising and restoring keeps that zoom.
    view->zoomplus();
    // A copy, taken after the user's zoom, to compare with once the window has been hidden and
    // shown again.
    const QTransform zoomed = view->transform();
    host.window->showMinimized();
    host.window->hide();
    host.window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    // Showing the window again must not restart the timer, since another fit would throw away the
    // user's zoom.
    QVERIFY(!fit->isActive());
    QCOMPARE(view->transform(), zoomed);
}

void tst_designview::armedToolAndRightRelease()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    host.armtool(12);
    // A view that is not interactive passes no mouse events to its items, so a click with an armed
    // tool cannot select or drag a block.
    QVERIFY(!view->isInteractive());

    press(view, QPointF(500, 300), Qt::RightButton);
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    release(view, QPointF(500, 300), Qt::RightButton);
    // The right button leaves the tool alone: still armed, nothing placed, no release flagged and
    // panning still on.
    QCOMPARE(view->editor->toolmode, 12);
    QCOMPARE(view->editor->toolstate, designeditor::ToolState::Armed);
    QVERIFY(!view->mousereleased);
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);

    // A left press while armed stops panning and shows the cross.
    press(view, QPointF(500, 300));
    QCOMPARE(view->dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::CrossCursor);
    release(view, QPointF(500, 300));
    // Panning comes back with the release, after the press had switched it off.
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    // The left release placed the point, which is now selected.
    QCOMPARE(host.design->blocks().size(), 1);
    // Placing one block uses the tool up, so a further click would not place another.
    QCOMPARE(view->editor->toolmode, 7);
    // Selecting a block adds handles to the scene, but they are not selected items themselves,
    // hence 1.
    QCOMPARE(view->mainscene->selectedItems().size(), 1);
}

void tst_designview::releaseWithoutSelectionReports()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    QSignalSpy none(view, &mymainview::noitemselected);
    // Counts from before the clicks, so the single move expected at the end also shows that clicks
    // send no move report.
    int moved = 0;
    connect(view, &mymainview::mousemoved, this, [&moved](QMouseEvent*) { ++moved; });
    click(view, QPointF(800, 600));
    click(view, QPointF(820, 610));
    click(view, QPointF(820, 610), Qt::RightButton);
    // All three releases on empty canvas are reported, the right button's too.
    QCOMPARE(none.count(), 3);
    // The window read the left releases and cleared the flag.
    QCOMPARE(host.noselectionreleases, 2);
    QVERIFY(!view->mousereleased);

    moveHolding(view, at(view, QPointF(100, 100)), Qt::NoButton);
    QCOMPARE(moved, 1);
}

void tst_designview::selectionReports()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    linecurvepathitem* first = showRectangle(host, QRectF(100, 100, 100, 80));
    linecurvepathitem* second = showRectangle(host, QRectF(400, 100, 100, 80));
    QSignalSpy single(view, &mymainview::singleitemselected);
    QSignalSpy none(view, &mymainview::noitemselected);

    // A click on a block selects it alone; its handles come with it.
    click(view, QPointF(150, 140));
    QVERIFY(first->isSelected());
    // Not an exact number, because one click may change the selection more than once on its way to
    // the final state.
    QVERIFY(single.count() >= 1);
    // Two blocks alone would give 2; anything above that is the handles of the selected one.
    QVERIFY(view->mainscene->items().size() > 2);

    // One block with another selectable item that is no block: single.
    auto* other = new QGraphicsRectItem(600, 400, 20, 20);
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    // The scene owns the item from here on, so the test does not delete it.
    view->mainscene->addItem(other);
    single.clear();
    QPainterPath area;
    // Covers x 390 to 690 and y 90 to 430: the second block and the small rectangle at (600, 400)
    // lie inside, the first block ends at x 200 and stays out.
    area.addRect(390, 90, 300, 340);
    view->mainscene->setSelectionArea(area);
    QVERIFY(second->isSelected() && other->isSelected() && !first->isSelected());
    QCOMPARE(single.count(), 1);

    // Two blocks: neither report.
    single.clear();
    none.clear();
    QPainterPath both;
    // Covers x 90 to 510 and y 90 to 190, which takes in both blocks and leaves out the small
    // rectangle. A new selection area replaces the old selection.
    both.addRect(90, 90, 420, 100);
    view->mainscene->setSelectionArea(both);
    QVERIFY(first->isSelected() && second->isSelected());
    QCOMPARE(single.count(), 0);
    QCOMPARE(none.count(), 0);
}

void tst_designview::clickOnBlockReportsRelease()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 100, 80));
    // Despite its name, this signal reports the release over a single clicked block.
    QSignalSpy released(view, &mymainview::multipleitemselected);
    press(view, QPointF(150, 140));
    block->presstimertimeout(); // the block's press timer ticks once
    release(view, QPointF(150, 140));
    QCOMPARE(released.count(), 1);
    // The flag is still set here, unlike after a release on empty canvas, where the window clears
    // it.
    QVERIFY(view->mousereleased);
}

void tst_designview::dragGoesOnTheStackAndLimitHolds()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 100, 80));
    QUndoStack* stack = view->editor->undostack;

    // A command of another kind at the bottom of the stack, so that it can be recognised when the
    // limit pushes it out.
    block->ChangeTheForceCode(30);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(QByteArray(requestOf(stack->command(0))), QByteArray("changeforcecode"));

    // The moves below advance this pixel one at a time. The retried check does so on each try, so
    // the pointer keeps moving until the drag has produced its command.
    QPoint pixel = at(view, QPointF(150, 140));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    // The drag starts once the block's press timer has ticked twice; its
    // steps are one undo step.
    QTRY_VERIFY((moveHolding(view, pixel += QPoint(1, 0)), stack->count() >= 2));
    for (int i = 0; i < 20; ++i)
        moveHolding(view, pixel += QPoint(1, 0));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    // One command for the force code and one for the whole drag: the 20 further moves were merged
    // into it.
    QCOMPARE(stack->count(), 2);
    QCOMPARE(QByteArray(requestOf(stack->command(1))), QByteArray("movetheentity"));

    // Moves typed into a panel are one step each.
    while (stack->count() < 15)
        block->SetTopLeft(block->TopLeft() + QPointF(1, 0));
    // The loop added 13 commands to the 2 already there. Each starts from the block's present
    // corner, so each is a real move, and none was merged into the drag or its neighbour.
    QCOMPARE(stack->count(), 15);
    QCOMPARE(QByteArray(requestOf(stack->command(0))), QByteArray("changeforcecode"));
    // The sixteenth edit drops the oldest.
    block->SetTopLeft(block->TopLeft() + QPointF(1, 0));
    QCOMPARE(stack->count(), 15);
    // The force code command has gone and the drag has moved down to index 0.
    QCOMPARE(QByteArray(requestOf(stack->command(0))), QByteArray("movetheentity"));
    auto* last = dynamic_cast<const movetextblockcmd*>(stack->command(14));
    QVERIFY(last);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(last->block(), static_cast<basegraphicentity*>(block));
}

void tst_designview::symbolToolsMakeQrWhenBothSet()
{
    designhost host;
    // With the first two flags both on, the result is the QR type, 4. The second call below sets
    // only the middle flag and gets the Datamatrix type, 3.
    host.armtool(10, true, true, true);
    // The block is never put on the canvas, so no pool takes it over and the test has to own it.
    std::unique_ptr<textpathitem> block(host.view->editor->createthetextitem());
    QCOMPARE(block->TypeOfFont(), 4);
    QCOMPARE(block->FontFileName(), QStringLiteral("QR Barcode"));
    QVERIFY(block->isDotMarking());
    // The circle flag is applied last.
    QVERIFY(block->isCircularText());
    QCOMPARE(host.view->editor->currenttextitem.data(), block.get());

    host.armtool(10, false, true, false);
    std::unique_ptr<textpathitem> matrix(host.view->editor->createthetextitem());
    QCOMPARE(matrix->TypeOfFont(), 3);
    QCOMPARE(matrix->FontFileName(), QStringLiteral("Datamatrix Barcode"));
    // The circle flag from the first arming must not carry over to the next block.
    QVERIFY(!matrix->isCircularText());
}

void tst_designview::pointBlockBecomesSquare()
{
    designhost host;
    mymainview* view = host.view;
    QSignalSpy drawn(view->editor, &designeditor::graphitemdrawn);
    auto* point = new linecurvepathitem;
    point->SetTypeofBlock(CommonFunctions::Point);
    point->SetInsertPoint(QPointF(300, 200));
    // The block joins the design's list first; addpointblock then takes care of the canvas side.
    host.design->AddBlocktoList(point);
    view->editor->addpointblock(point);
    // The square has a side of 40 and its centre on the insert point: 300 - 20 = 280 and 200 - 20
    // = 180.
    QCOMPARE(point->path().boundingRect(), QRectF(280, 180, 40, 40));
    QCOMPARE(point->scene(), view->mainscene);
    QCOMPARE(point->parent(), view->editor->blockpool());
    QVERIFY(point->isPlaced);
    QVERIFY(point->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(point->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.at(0).at(0).value<baseblockentity*>(), point);
    // A newly placed point is selected right away.
    QVERIFY(point->isSelected());
}

void tst_designview::streamBlocksAreWiredOnce()
{
    designhost host;
    mymainview* view = host.view;
    QUndoStack* stack = view->editor->undostack;

    auto* text = new textpathitem;
    text->SetTypeofBlock(CommonFunctions::Text);
    QPainterPath glyph(QPointF(10, 10));
    glyph.lineTo(60, 40);
    text->setmyPath(glyph);
    auto* logo = new linecurvepathitem;
    logo->SetTypeofBlock(CommonFunctions::Vector);
    QPainterPath outline(QPointF(100, 100));
    outline.lineTo(150, 160);
    logo->setmyPath(outline);
    auto* point = new linecurvepathitem;
    point->SetTypeofBlock(CommonFunctions::Point);
    point->SetInsertPoint(QPointF(500, 500));
    for (baseblockentity* block : QList<baseblockentity*> { text, logo, point })
        host.design->AddBlocktoList(block);
    // Putting a block on twice wires it once.
    view->editor->addtextobject(text);
    // The second call must not connect the signals again, or one edit would push two commands.
    view->editor->addtextobject(text);
    view->editor->addvectorblock(logo);
    view->editor->addvectorblock(logo);
    view->editor->addpointblock(point);
    // The insertion point is the left and bottom edge of the outline. It runs from (100, 100) to
    // (150, 160), which gives x 100 and y 160, as y grows downwards.
    QCOMPARE(logo->InsertionPoint(), QPointF(100, 160));
    // Width 0 is Qt's cosmetic pen: one pixel wide at any zoom.
    QCOMPARE(logo->pen().widthF(), 0.0);
    QCOMPARE(logo->pen().color(), QColor(Qt::black));

    text->ChangeAngle(15);
    // Exactly one command per edit from here on, although the text and the logo were put on twice.
    QCOMPARE(stack->count(), 1);
    logo->ChangeTheForceCode(40);
    QCOMPARE(stack->count(), 2);
    point->ChangeTheForceCode(41);
    QCOMPARE(stack->count(), 3);
    // A node edit of the logo (as its handles report one).
    emit logo->entitytransform(logo, outline.translated(5, 5));
    QCOMPARE(stack->count(), 4);
    QCOMPARE(QByteArray(requestOf(stack->command(3))), QByteArray("entitytransform"));
    for (baseblockentity* block : QList<baseblockentity*> { text, logo, point })
        QCOMPARE(block->parent(), view->editor->blockpool());
}

void tst_designview::editsOfForeignBlocksAreIgnored()
{
    designhost host;
    mymainview* view = host.view;
    QUndoStack* stack = view->editor->undostack;

    // Made by the view but never shown: not on the canvas.
    std::unique_ptr<linecurvepathitem> loose(view->editor->createthepathitem());
    // The signals of this block may reach the editor, but it is not on the canvas, so its edit is
    // dropped.
    loose->ChangeTheForceCode(31);
    QCOMPARE(stack->count(), 0);

    // A non-graphic block counts only while the design on show holds it.
    std::unique_ptr<nongraphicentity> stranger(view->editor->createthenongraphitem());
    // Made by the same editor but never added to the design, so there is nothing to erase.
    view->editor->on_erasebuttonpressed(stranger.get());
    QCOMPARE(stack->count(), 0);
    nongraphicentity* timer = view->editor->createthenongraphitem();
    timer->SetTypeofBlock(CommonFunctions::Timer);
    view->editor->addanobjecttoscene(timer);
    nongraphicentity* kept = view->editor->createthenongraphitem();
    kept->SetTypeofBlock(CommonFunctions::Timer);
    view->editor->addanobjecttoscene(kept);
    view->editor->on_erasebuttonpressed(timer);
    QCOMPARE(stack->count(), 1);
    // The erased timer has left the design's list and the other one stays in place.
    QCOMPARE(host.design->blocks(), (QList<baseblockentity*> { kept }));

    // Erasing with nothing selected does nothing.
    view->editor->on_erasebuttonpressed();
    QCOMPARE(stack->count(), 1);
    // Out-of-range list moves do nothing, and neither does a drop in place.
    view->editor->onlistitemdropped(0, 5);
    // One block is left in the list, so 0 is the only valid position: 5 and -1 are out of range,
    // and 0 to 0 changes nothing.
    view->editor->onlistitemdropped(-1, 0);
    view->editor->onlistitemdropped(0, 0);
    QCOMPARE(stack->count(), 1);

    // Without a stack nothing at all.
    linecurvepathitem* shown = showRectangle(host, QRectF(10, 10, 50, 50));
    // This also closes the design and frees its blocks, so the rectangle just made must not be
    // touched after this line.
    view->editor->removeundostack();
    QVERIFY(!view->editor->undostack);
    // Requests that arrive between closing one design and starting the next must cope with a null
    // stack.
    view->editor->onlistitemdropped(0, 0);
    view->editor->on_erasebuttonpressed();
    view->editor->initialiseundostack();
    QCOMPARE(view->editor->undostack->count(), 0);
    Q_UNUSED(shown)
}

void tst_designview::stackIsReplacedNotStacked()
{
    designhost host;
    mymainview* view = host.view;
    QPointer<QUndoStack> first = view->editor->undostack;
    view->editor->initialiseundostack();
    // The old stack is deleted within the call, not later through the event loop, so two stacks
    // never exist side by side.
    QVERIFY(first.isNull());
    QCOMPARE(view->findChildren<QUndoStack*>().size(), 1);
    host.newdesign();
    host.newdesign();
    QCOMPARE(view->findChildren<QUndoStack*>().size(), 1);
}

void tst_designview::closingFreesEveryBlock()
{
    designhost host;
    mymainview* view = host.view;
    // The three blocks are held in different ways: this one by the scene, the list and the pool,
    // the timer by the list alone, the last one by the pool alone. Closing must find all of them
    // and delete each once.
    QPointer<linecurvepathitem> shown = showRectangle(host, QRectF(10, 10, 50, 50));
    // A timer in the design's list that never reached the pool.
    QPointer<nongraphicentity> timer = view->editor->createthenongraphitem();
    host.design->AddBlocktoList(timer);
    // A block the pool holds off the scene (as a deleted block is kept).
    auto* offscene = new linecurvepathitem;
    // The parent is set by hand, with neither the scene nor the list told about the block.
    offscene->setParent(view->editor->blockpool());
    QPointer<linecurvepathitem> kept = offscene;
    // A plain pointer is enough, because closing empties the design but does not delete it.
    designobj* design = host.design.get();

    // Removing the stack is what closes the design on show: blocks, scene, pool and list are all
    // cleared by this one call.
    view->editor->removeundostack();
    QVERIFY(shown.isNull());
    QVERIFY(timer.isNull());
    QVERIFY(kept.isNull());
    QVERIFY(design->blocks().isEmpty());
    QVERIFY(view->mainscene->items().isEmpty());
    QVERIFY(view->editor->blockpool()->children().isEmpty());
    QCOMPARE(host.list->count(), 0);
    view->editor->initialiseundostack();
}

void tst_designview::guardedPointersForgetGoneBlocks()
{
    designhost host;
    mymainview* view = host.view;
    linecurvepathitem* shown = showRectangle(host, QRectF(10, 10, 50, 50));
    QCOMPARE(view->editor->currentpathitem.data(), shown);
    textpathitem* text = view->editor->createthetextitem();
    host.design->AddBlocktoList(text);
    view->editor->addtextobject(text);
    // Held by hand here, as a text block being worked on would be.
    view->editor->heldtextitem = text;
    nongraphicentity* timer = view->editor->createthenongraphitem();
    view->editor->addanobjecttoscene(timer);
    view->editor->adddesignblkstoscene(host.design.get());

    // The held block is handed out as long as it is on the scene.
    QCOMPARE(view->editor->heldblock(), text);
    // Taken off the canvas (as a delete does, keeping it for undo): forgotten.
    view->mainscene->removeItem(text);
    // The text block still exists at this point, so a guarded pointer alone would not notice;
    // being off the scene is what counts.
    QCOMPARE(view->editor->heldblock(), nullptr);
    QVERIFY(view->editor->heldtextitem.isNull());
    view->mainscene->addItem(text);
    // The pointer was cleared above and has to be set again, so that the new design below has
    // something to forget.
    view->editor->heldtextitem = text;

    host.newdesign();
    // The new design deletes the old blocks, and all four pointers must follow.
    QVERIFY(view->editor->currentpathitem.isNull());
    QVERIFY(view->editor->currenttextitem.isNull());
    QVERIFY(view->editor->currentnongraphitem.isNull());
    QVERIFY(view->editor->heldtextitem.isNull());

    // The design on show going away is forgotten too.
    host.view->editor->removeundostack();
    host.design.reset();
    QVERIFY(view->currentdesign.isNull());
    host.newdesign();
}

void tst_designview::onlyNonGraphicBlocksAddNothing()
{
    designhost host;
    mymainview* view = host.view;
    nongraphicentity* start = view->editor->createthenongraphitem();
    start->SetTypeofBlock(CommonFunctions::StartSwitch);
    view->editor->addanobjecttoscene(start);
    view->editor->adddesignblkstoscene(host.design.get());
    // A block without a shape has nothing to draw, but the pool still has to own it, or it would
    // not be freed with the design.
    QVERIFY(view->mainscene->items().isEmpty());
    QCOMPARE(start->parent(), view->editor->blockpool());
}

void tst_designview::disarmedViewIgnoresClicks()
{
    designhost host;
    showAndSettle(host);
    mymainview* view = host.view;
    linecurvepathitem* block = showRectangle(host, QRectF(100, 100, 100, 80));
    block->setSelected(true);
    host.armtool(12);
    // Arming a tool clears the selection.
    QVERIFY(!block->isSelected());
    click(view, QPointF(150, 140));
    QVERIFY(!block->isSelected());
    // That click placed a point over the block; it is taken back.
    QCOMPARE(host.design->blocks().size(), 2);
    // The point lies over the rectangle and would catch the last click, so it has to go before the
    // block can be selected.
    view->editor->undostack->undo();
    // Makes the view interactive again, so that the same click as before now reaches the block.
    host.disarm();
    click(view, QPointF(150, 140));
    QVERIFY(block->isSelected());
}

// Supplies main() with an application object, which the widgets in these tests need; the moc
// output follows because the test class is defined in this source file.
QTEST_MAIN(tst_designview)
#include "tst_designview.moc"
