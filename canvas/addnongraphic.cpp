#include "addnongraphic.h"

#include "commonfunctions.h"
#include "mymainview.h"
#include "nongraphicentity.h"

addnongraphic::addnongraphic(int timerinterval, mymainview* view, int blocktype, QUndoCommand* parent)
    : QUndoCommand(parent)
    , view(view)
{
    block = view->createthenongraphitem();
    block->setParent(view->blockpool());
    block->SetTimerInterval(timerinterval);
    block->SetTypeofBlock(static_cast<CommonFunctions::entities>(blocktype));
}

addnongraphic::~addnongraphic()
{
    if (block && !shown)
        block->deleteLater();
}

void addnongraphic::undo()
{
    view->removetheobjectfromscene(block);
    shown = false;
}

void addnongraphic::redo()
{
    view->addanobjecttoscene(block);
    shown = true;
}
