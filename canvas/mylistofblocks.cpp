#include "mylistofblocks.h"

#include <QDragEnterEvent>
#include <QDropEvent>

mylistofblocks::mylistofblocks(QWidget* parent)
    : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void mylistofblocks::dragEnterEvent(QDragEnterEvent* event)
{
    dragstartrow = currentRow();
    isdragging = true;
    QAbstractItemView::dragEnterEvent(event);
}

void mylistofblocks::dropEvent(QDropEvent* event)
{
    QListWidget::dropEvent(event);
    if (!isdragging)
        return;
    // Reported once Qt has finished the drag: the design then refills the
    // list in its new order, and no row move of the widget's own comes after.
    const int from = dragstartrow;
    const int to = currentRow();
    QMetaObject::invokeMethod(this, [this, from, to] { emit listitemdropped(from, to); }, Qt::QueuedConnection);
}
