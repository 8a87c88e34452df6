#ifndef CANVASFIXTURES_H
#define CANVASFIXTURES_H

// A user's hand on the canvas: presses, moves with the button held and
// releases on the view's viewport at the pixels where scene points show.

#include <QApplication>
#include <QGraphicsView>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "createmachinexml.h"
#include "designsamples.h"
#include "globals.h"

namespace canvasfixtures {

inline QPoint at(QGraphicsView* view, QPointF scenePoint) { return view->mapFromScene(scenePoint); }

// A finger resting on a pressed block: at least ms, and until the block's
// press timer (1 ms ticks from the press) has ticked a few times, since a
// block takes a press it has counted no ticks for as a tremor, not a click
// or a drag. On a loaded machine those ticks may take far longer than ms.
// A timer of the same interval started after the press fires after the
// block's, so its ticks are a lower bound on the block's.
inline void restFinger(int ms)
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    QElapsedTimer rested;
    rested.start();
    (void)QTest::qWaitFor([&] { return ticks >= 3 && rested.elapsed() >= ms; }, 30000);
}

inline void press(QGraphicsView* view, QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(view->viewport(), button, Qt::NoModifier, at(view, scenePoint));
}

inline void release(QGraphicsView* view, QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(view->viewport(), button, Qt::NoModifier, at(view, scenePoint));
}

// QTest's own move carries no button; a drag needs the button held.
inline void moveHolding(QGraphicsView* view, QPoint pixel, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseMove, pixel, view->viewport()->mapToGlobal(pixel), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

// Presses at pixel and moves right a pixel at a time with the button held
// until the drag has taken its first step on stack (a block starts moving
// only once its press timer has ticked); pixel follows the hand.
inline bool startDrag(QGraphicsView* view, QUndoStack* stack, QPoint& pixel)
{
    const int steps = stack->index();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    return QTest::qWaitFor(
        [&] {
            moveHolding(view, pixel += QPoint(1, 0));
            return stack->index() != steps;
        },
        5000);
}

inline void click(QGraphicsView* view, QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton)
{
    press(view, scenePoint, button);
    release(view, scenePoint, button);
}

// Pressed at one point, dragged through the middle, released at another.
inline void pressMoveRelease(QGraphicsView* view, QPointF pressed, QPointF released)
{
    press(view, pressed);
    moveHolding(view, at(view, (pressed + released) / 2));
    moveHolding(view, at(view, released));
    release(view, released);
}

// The every-block sample saved in the Designs folder, its logo files in place.
// Returns the file's path and its bytes.
inline QString writeSample(QByteArray* bytes = nullptr)
{
    designsamples::copyFile(QStringLiteral(BRIVOLTE_SOURCE_DIR "/resources/plt/Arrow1.plt"),
                            gPLTFolder + QStringLiteral("Arrow1.plt"));
    designsamples::copyFile(QStringLiteral(BRIVOLTE_SOURCE_DIR "/tests/logos/data/polylines_R2000.dxf"),
                            gDXFFolder + QStringLiteral("polylines_R2000.dxf"));
    designsamples::SampleDesign sample;
    designsamples::fillDesign(sample);
    createmachinexml writer;
    if (!writer.CreateDesignXML(&sample.design))
        return QString();
    if (bytes)
        *bytes = writer.DesignXML(&sample.design);
    return createmachinexml::designFilePath(sample.design.DesignName());
}

}

#endif
