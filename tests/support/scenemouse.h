#ifndef SCENEMOUSE_H
#define SCENEMOUSE_H

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

// Helpers for tests that drive canvas items the way a view would.

inline void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// One mouse event sent to the scene the way a view would send it.
inline void sendMouse(QGraphicsScene& scene, QEvent::Type type, QPointF position, QPointF last, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(position);
    event.setLastScenePos(last);
    event.setScreenPos(position.toPoint());
    event.setLastScreenPos(last.toPoint());
    event.setButtonDownScenePos(button, last);
    event.setButton(button);
    event.setButtons(buttons);
    event.setModifiers(modifiers);
    QApplication::sendEvent(&scene, &event);
}

#endif
