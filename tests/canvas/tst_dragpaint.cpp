// What the user sees while dragging a block: every step shows what a full
// repaint of the canvas shows, with blocks below and above the dragged one
// in the marking order lying across its path, and after the release too.
#include <QGraphicsView>
#include <QScreen>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

#include "canvasblocks.h"
#include "canvasfixtures.h"
#include "designeditor.h"
#include "designhost.h"
#include "linecurvepathitem.h"
#include "testsupport.h"
#include "viewpixels.h"

using namespace canvasfixtures;
using namespace viewpixels;

class tst_dragpaint : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::resetToDefaults(); }
    void stepsShowWhatARepaintShows();
};

void tst_dragpaint::stepsShowWhatARepaintShows()
{
    designhost host;
    QVERIFY(canvasblocks::showAndSettle(host));
    mymainview* view = host.view;
    // Blocks across the dragged one's way, two before it in the marking
    // order and two after it.
    canvasblocks::showPath(host, square(QPointF(300, 300), 200), CommonFunctions::PolyLine);
    canvasblocks::showPath(host, square(QPointF(420, 340), 120), CommonFunctions::PolyLine);
    linecurvepathitem* dragged =
        canvasblocks::showPath(host, square(QPointF(350, 350), 150), CommonFunctions::PolyLine);
    canvasblocks::showPath(host, square(QPointF(380, 380), 180), CommonFunctions::PolyLine);
    canvasblocks::showPath(host, square(QPointF(460, 330), 60), CommonFunctions::PolyLine);
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    const auto settle = [&] {
        const int before = counter.paints;
        (void)QTest::qWaitFor([&] { return counter.paints > before; }, 2000);
        QCoreApplication::processEvents();
    };

    // The dragged block's outline where nothing else lies over it.
    QPoint pixel = at(view, QPointF(355, 420));
    QCOMPARE(view->itemAt(pixel), static_cast<QGraphicsItem*>(dragged));
    QUndoStack* stack = view->editor->undostack;
    const QRectF start = dragged->sceneBoundingRect();
    QVERIFY(startDrag(view, stack, pixel));
    settle();

    for (int round = 0; round < 4; ++round) {
        // A few steps in a row, as a hand makes them, over the others.
        for (int i = 0; i < 5; ++i) {
            moveHolding(view, pixel += QPoint(4, 3));
            settle();
        }
        const QImage during = shown(view);
        QCOMPARE(during, repainted(view));
    }
    QVERIFY(dragged->sceneBoundingRect().topLeft() != start.topLeft());

    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    settle();
    QCOMPARE(shown(view), repainted(view));

    // Undo puts the block back where it was, and the canvas shows it there.
    stack->undo();
    settle();
    QCOMPARE(dragged->sceneBoundingRect(), start);
    QCOMPARE(shown(view), repainted(view));
}

QTEST_MAIN(tst_dragpaint)
#include "tst_dragpaint.moc"
