#include "changetheforcecode.h"

#include "editcmdsupport.h"
#include "linecurvepathitem.h"
#include "mymainview.h"

changetheforcecode::changetheforcecode(linecurvepathitem* block, int newForceCode, bool newAspectLock,
                                       bool newCustomSize, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , view(view)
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
    editcmdsupport::notify(view, block);
}

void changetheforcecode::redo() { apply(newforcecode, newaspect, newcustomsize); }

void changetheforcecode::undo() { apply(oldforcecode, oldaspect, oldcustomsize); }
