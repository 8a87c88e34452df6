#include "rapidscroll.h"

#include <QDebug>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>

rapidscroll::rapidscroll(QWidget* parent)
    : QScrollArea(parent)
{
}

rapidscroll::~rapidscroll() = default;

void rapidscroll::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    qDebug() << "Scroll Resized";
    fitContentWidth();
}

bool rapidscroll::viewportEvent(QEvent* event)
{
    const bool handled = QScrollArea::viewportEvent(event);
    // The viewport also changes width without the area resizing: when the
    // content grows past the bottom and the vertical bar appears.
    if (event->type() == QEvent::Resize)
        fitContentWidth();
    return handled;
}

void rapidscroll::fitContentWidth()
{
    QWidget* content = widget();
    if (!content)
        return;
    const QSize visible = viewport()->size();
    if (content->width() == visible.width() && content->minimumWidth() == visible.width())
        return;
    qDebug() << visible << content->minimumSize() << QSize(int(visible.width() * 0.9), content->height());
    content->setFixedWidth(visible.width());
}
