// A canvas too costly to paint on the window thread: its image is made by a
// worker, and once made the window shows exactly what the ordinary paint
// shows, after a zoom, a scroll, a selection or a drag made while the image
// was being made. A design closed or a view destroyed while a worker draws is
// safe. The threshold of what is costly is lowered so a small design takes
// that way.
#include <QGraphicsView>
#include <QScreen>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <memory>

#include "canvasblocks.h"
#include "canvasfixtures.h"
#include "canvasrenderer.h"
#include "designeditor.h"
#include "designhost.h"
#include "linecurvepathitem.h"
#include "testsupport.h"
#include "viewpixels.h"

using namespace canvasfixtures;
using namespace viewpixels;

namespace {

// A turn of the wheel by steps notches (negative: towards the user).
void wheel(QGraphicsView* view, QPoint pixel, int steps)
{
    for (int i = 0; i < qAbs(steps); ++i) {
        QWheelEvent event(pixel, view->viewport()->mapToGlobal(pixel), QPoint(), QPoint(0, steps > 0 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }
}

// Holds the renderer's worker before it draws until let go, or until the
// renderer stops it.
struct WorkerGate
{
    explicit WorkerGate(canvasrenderer* renderer)
    {
        auto s = state;
        renderer->beforeDrawing = [s](const std::atomic<bool>& stop) {
            ++s->arrived;
            while (!stop.load() && !s->open.load())
                s->go.tryAcquire(1, 20);
        };
    }
    bool holding() const { return state->arrived.load() > 0; }
    void open() const
    {
        state->open = true;
        state->go.release();
    }
    struct State
    {
        std::atomic<int> arrived { 0 };
        std::atomic<bool> open { false };
        QSemaphore go;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

// A grid of squares, the costly design: each square is 5 path elements.
QList<linecurvepathitem*> grid(designhost& host, int side)
{
    QList<linecurvepathitem*> blocks;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            blocks << canvasblocks::showPath(host, square(QPointF(40 + column * 90, 40 + row * 65), 50),
                                             CommonFunctions::PolyLine);
    }
    return blocks;
}

// Waits until a finished image newer than the before-th is shown and
// nothing more is in the making.
bool settleRendered(mymainview* view, QSignalSpy& spy, int before)
{
    return QTest::qWaitFor([&] { return spy.count() > before && !view->renderer->busy(); }, 60000);
}

// A shown 6x6 grid whose canvas is costly while one square and its
// neighbours are not; ready() once its first image is on show.
struct CostlyGrid
{
    designhost host;
    mymainview* view = nullptr;
    QList<linecurvepathitem*> blocks;
    std::unique_ptr<QSignalSpy> finished;

    bool ready()
    {
        if (!canvasblocks::showAndSettle(host))
            return false;
        view = host.view;
        blocks = grid(host, 6);
        view->renderer->setCostlyElements(40);
        finished = std::make_unique<QSignalSpy>(view->renderer, &canvasrenderer::shown);
        return settleRendered(view, *finished, 0);
    }
};

}

class tst_costlypaint : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::resetToDefaults(); }
    void finishedImageIsTheOrdinaryPaint_data();
    void finishedImageIsTheOrdinaryPaint();
    void selectionDuringRenderIsShown();
    void costlyChangeDuringRenderIsShown();
    void closingOrDestroyingDuringRender();
    void dragInCostlyDesign();
    void dragWhileImageInMaking();
    void cheapDesignPaintsAsBefore();
};

void tst_costlypaint::finishedImageIsTheOrdinaryPaint_data()
{
    QTest::addColumn<bool>("sample");
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<int>("scroll");
    QTest::newRow("squares as fitted") << false << 0 << 0;
    QTest::newRow("squares zoomed in") << false << 4 << 0;
    QTest::newRow("squares zoomed in and scrolled") << false << 30 << 60;
    QTest::newRow("squares zoomed out") << false << -6 << 0;
    QTest::newRow("every block as fitted") << true << 0 << 0;
    QTest::newRow("every block zoomed in") << true << 12 << 40;
}

void tst_costlypaint::finishedImageIsTheOrdinaryPaint()
{
    QFETCH(bool, sample);
    QFETCH(int, zoomSteps);
    QFETCH(int, scroll);
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    view->renderer->setCostlyElements(0);
    QSignalSpy finished(view->renderer, &canvasrenderer::shown);
    if (sample) {
        QString why;
        QVERIFY2(host.opendesign(writeSample(), &why), qPrintable(why));
    } else {
        grid(host, 6);
    }
    QVERIFY(settleRendered(view, finished, 0));
    QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);

    if (zoomSteps != 0) {
        const int before = finished.count();
        wheel(view, view->viewport()->rect().center(), zoomSteps);
        QVERIFY(settleRendered(view, finished, before));
    }
    if (scroll != 0) {
        const int before = finished.count();
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + scroll);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + scroll);
        // A scroll repaints only what comes into sight, off the window
        // thread where that holds anything. (A strip painted alone starts
        // the grid's dotted lines where the painter's clip starts them:
        // the whole canvas is painted again to compare it.)
        QTRY_VERIFY_WITH_TIMEOUT(!view->renderer->busy(), 60000);
        view->viewport()->update();
        QVERIFY(settleRendered(view, finished, before));
    }
    QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
}

// A block selected while the worker draws the whole canvas (a cheap paint
// of its own) is in the image once it is shown.
void tst_costlypaint::selectionDuringRenderIsShown()
{
    CostlyGrid costly;
    QVERIFY(costly.ready());
    mymainview* view = costly.view;
    const QList<linecurvepathitem*>& blocks = costly.blocks;
    QSignalSpy& finished = *costly.finished;

    WorkerGate gate(view->renderer);
    view->viewport()->update();
    QTRY_VERIFY_WITH_TIMEOUT(gate.holding(), 30000);
    linecurvepathitem* picked = blocks.at(14);
    click(view, picked->sceneBoundingRect().center() + QPointF(0, 25));
    QTRY_VERIFY_WITH_TIMEOUT(picked->isSelected(), 30000);
    QCoreApplication::processEvents();
    QVERIFY(view->renderer->busy());
    const int before = finished.count();
    gate.open();
    QVERIFY(settleRendered(view, finished, before));
    QVERIFY(picked->isSelected());
    QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
}

// A change too costly to patch in (every block selected) while an image is in
// flight: another image is made, and that one is shown.
void tst_costlypaint::costlyChangeDuringRenderIsShown()
{
    CostlyGrid costly;
    QVERIFY(costly.ready());
    mymainview* view = costly.view;
    const QList<linecurvepathitem*>& blocks = costly.blocks;
    QSignalSpy& finished = *costly.finished;

    WorkerGate gate(view->renderer);
    view->viewport()->update();
    QTRY_VERIFY_WITH_TIMEOUT(gate.holding(), 30000);
    for (linecurvepathitem* block : blocks)
        block->setSelected(true);
    QCoreApplication::processEvents();
    const int before = finished.count();
    gate.open();
    QVERIFY(settleRendered(view, finished, before));
    QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
}

// The design closed and another opened, or the view destroyed, while the
// worker is held: nothing of the old design is shown, and nothing breaks.
void tst_costlypaint::closingOrDestroyingDuringRender()
{
    auto host = std::make_unique<designhost>();
    QVERIFY(canvasblocks::showAndSettle(*host));
    mymainview* view = host->view;
    view->renderer->setCostlyElements(0);
    grid(*host, 5);
    QSignalSpy finished(view->renderer, &canvasrenderer::shown);
    QVERIFY(settleRendered(view, finished, 0));

    {
        WorkerGate gate(view->renderer);
        view->viewport()->update();
        QTRY_VERIFY_WITH_TIMEOUT(gate.holding(), 30000);
        QString why;
        QVERIFY2(host->opendesign(writeSample(), &why), qPrintable(why));
        QCoreApplication::processEvents();
        const int before = finished.count();
        gate.open();
        QVERIFY(settleRendered(view, finished, before));
        QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
    }

    view->renderer->beforeDrawing = nullptr;
    WorkerGate gate(view->renderer);
    view->viewport()->update();
    QTRY_VERIFY_WITH_TIMEOUT(gate.holding(), 30000);
    host.reset();
    QCoreApplication::processEvents();
}

// A block dragged across a costly canvas: every step and the end show what
// the ordinary paint shows.
void tst_costlypaint::dragInCostlyDesign()
{
    CostlyGrid costly;
    QVERIFY(costly.ready());
    mymainview* view = costly.view;
    linecurvepathitem* dragged = costly.blocks.at(8);
    QPoint pixel = at(view, QPointF(dragged->path().elementAt(0)) + QPointF(0, 25));
    QCOMPARE(view->itemAt(pixel), static_cast<QGraphicsItem*>(dragged));
    const QRectF start = dragged->sceneBoundingRect();
    QVERIFY(startDrag(view, view->editor->undostack, pixel));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i)
            moveHolding(view, pixel += QPoint(5, 3));
        QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QVERIFY(dragged->sceneBoundingRect().topLeft() != start.topLeft());
    QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
}

// A drag begun while the canvas's image is still being made (just after
// opening or zooming a large design) paints each step as any other change,
// never the whole canvas on the window thread; once the image comes, the
// canvas shows the ordinary paint.
void tst_costlypaint::dragWhileImageInMaking()
{
    CostlyGrid costly;
    QVERIFY(costly.ready());
    mymainview* view = costly.view;
    const QList<linecurvepathitem*>& blocks = costly.blocks;
    QSignalSpy& finished = *costly.finished;

    // Zoomed in a notch: the image on show no longer fits, and the new one
    // is held in the making.
    WorkerGate gate(view->renderer);
    wheel(view, view->viewport()->rect().center(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(gate.holding(), 30000);
    struct LargestPaint : QObject
    {
        QSize largest;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                largest = largest.expandedTo(static_cast<QPaintEvent*>(event)->rect().size());
            return QObject::eventFilter(watched, event);
        }
    } paints;
    view->viewport()->installEventFilter(&paints);

    linecurvepathitem* dragged = blocks.at(8);
    QPoint pixel = at(view, QPointF(dragged->path().elementAt(0)) + QPointF(0, 25));
    QVERIFY(startDrag(view, view->editor->undostack, pixel));
    for (int i = 0; i < 8; ++i)
        moveHolding(view, pixel += QPoint(5, 3));
    QCoreApplication::processEvents();
    QVERIFY(view->renderer->busy());
    view->viewport()->removeEventFilter(&paints);
    const QSize whole = view->viewport()->size();
    QVERIFY2(paints.largest.width() < whole.width() || paints.largest.height() < whole.height(),
             qPrintable(QStringLiteral("%1x%2").arg(paints.largest.width()).arg(paints.largest.height())));

    const int before = finished.count();
    gate.open();
    QVERIFY(settleRendered(view, finished, before));
    for (int i = 0; i < 4; ++i)
        moveHolding(view, pixel += QPoint(-4, 2));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
}

// Under the threshold nothing is made off the window thread.
void tst_costlypaint::cheapDesignPaintsAsBefore()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    QSignalSpy finished(view->renderer, &canvasrenderer::shown);
    grid(host, 4);
    view->viewport()->update();
    wheel(view, view->viewport()->rect().center(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(shown(view), repainted(view), 30000);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!view->renderer->busy());
}

QTEST_MAIN(tst_costlypaint)
#include "tst_costlypaint.moc"
