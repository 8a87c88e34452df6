/*
 * Moves one row of the current design's block list, and undoes that by making the same call with
 * the two rows swapped; without a current design neither direction does anything.
 */
#include "changemarkingorder.h"

#include "designobj.h"
#include "designeditor.h"

changemarkingorder::changemarkingorder(int fromRow, int toRow, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , fromrow(fromRow)
    , torow(toRow)
    , editor(editor)
{
}

void changemarkingorder::redo()
{
    if (editor->currentdesign())
        editor->currentdesign()->MoveBlockinsideList(fromrow, torow);
}

void changemarkingorder::undo()
{
    if (editor->currentdesign())
        editor->currentdesign()->MoveBlockinsideList(torow, fromrow);
}
