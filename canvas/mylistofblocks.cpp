#include "mylistofblocks.h"

#include <QDragEnterEvent>
#include <QDropEvent>

#include "designobj.h"

mylistofblocks::mylistofblocks(QWidget* parent)
    : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void mylistofblocks::followDesign(designobj* design)
{
    disconnect(changedConnection);
    disconnect(movedConnection);
    followed = design;
    if (design) {
        changedConnection = connect(design, &designobj::blockListChanged, this, &mylistofblocks::fillFromDesign);
        movedConnection = connect(design, &designobj::blockMovedTo, this, [this](int row) { setCurrentRow(row); });
    }
    fillFromDesign();
}

designobj* mylistofblocks::followedDesign() const { return followed.data(); }

void mylistofblocks::fillFromDesign()
{
    clear();
    if (followed)
        addItems(followed->ListLabels());
    repaint();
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
    // Back on its own row the design's order is as it was: the rows show it
    // again, whatever the widget did with them on the way.
    if (from == to && followed)
        QMetaObject::invokeMethod(
            this,
            [this, from] {
                fillFromDesign();
                setCurrentRow(from);
            },
            Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this, [this, from, to] { emit listitemdropped(from, to); }, Qt::QueuedConnection);
}
