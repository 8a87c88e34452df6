/*
 * Switches three settings of a path block as one step. The constructor reads the old values while
 * the block still has them, then redo and undo both go through apply() with the new or the old
 * set, and apply() notifies the editor once all three are in place.
 */
#include "changetheforcecode.h"

#include "editcmdsupport.h"
#include "linecurvepathitem.h"
#include "designeditor.h"

changetheforcecode::changetheforcecode(linecurvepathitem* block, int newForceCode, bool newAspectLock,
                                       bool newCustomSize, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , editor(editor)
    , oldforcecode(block->ForceCode())
    , newforcecode(newForceCode)
    , newaspect(newAspectLock)
    , oldaspect(block->isAspectRatio())
    , newcustomsize(newCustomSize)
    , oldcustomsize(block->IsCustomPLTSize())
{
}

void changetheforcecode::apply(int forcecode, bool aspect, bool customsize)
{
    block->SetForceCode(forcecode);
    block->SetAspect(aspect);
    block->SetCustomPLTSize(customsize);
    editcmdsupport::notify(editor, block);
}

void changetheforcecode::redo() { apply(newforcecode, newaspect, newcustomsize); }

void changetheforcecode::undo() { apply(oldforcecode, oldaspect, oldcustomsize); }
