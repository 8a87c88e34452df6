#include "changemarkingorder.h"

#include "designobj.h"
#include "mymainview.h"

changemarkingorder::changemarkingorder(int fromRow, int toRow, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , fromrow(fromRow)
    , torow(toRow)
    , view(view)
{
}

void changemarkingorder::redo()
{
    if (view->currentdesign)
        view->currentdesign->MoveBlockinsideList(fromrow, torow);
}

void changemarkingorder::undo()
{
    if (view->currentdesign)
        view->currentdesign->MoveBlockinsideList(torow, fromrow);
}
