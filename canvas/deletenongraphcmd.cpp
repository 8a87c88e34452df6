#include "deletenongraphcmd.h"

#include "designobj.h"
#include "mymainview.h"

deletenongraphcmd::deletenongraphcmd(baseblockentity* block, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , view(view)
{
}

void deletenongraphcmd::redo()
{
    place = view->currentdesign ? view->currentdesign->blocks().indexOf(block) : -1;
    view->removetheobjectfromscene(block);
}

void deletenongraphcmd::undo()
{
    if (place >= 0)
        view->insertanobjectinsceneat(place, block);
    else
        view->addanobjecttoscene(block);
}
