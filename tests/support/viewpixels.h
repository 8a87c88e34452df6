#ifndef VIEWPIXELS_H
#define VIEWPIXELS_H

// What canvas tests and benches look at on a shown view: its paints
// counted, its pixels as the window shows them, and the same viewport
// painted afresh the ordinary way.
#include <QEvent>
#include <QGraphicsView>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace viewpixels {

// Counts the paints a widget gets (installed as its event filter).
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A closed square outline with its top-left corner at `at`.
inline QPainterPath square(QPointF at, double side)
{
    QPainterPath path(at);
    path.lineTo(at + QPointF(side, 0));
    path.lineTo(at + QPointF(side, side));
    path.lineTo(at + QPointF(0, side));
    path.closeSubpath();
    return path;
}

// The viewport's pixels as the window shows them now.
inline QImage shown(QGraphicsView* view)
{
    QWidget* window = view->window();
    const QPoint origin = view->viewport()->mapTo(window, QPoint(0, 0));
    const QSize size = view->viewport()->size();
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The viewport painted whole the ordinary way, from the scene as it is now.
inline QImage repainted(QGraphicsView* view)
{
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}

#endif
