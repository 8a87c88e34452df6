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
    if (isdragging)
        emit listitemdropped(dragstartrow, currentRow());
}
