#include "movenodecmd.h"

#include "linecurvepathitem.h"
#include "mymainscene.h"
#include "mymainview.h"

movenodecmd::movenodecmd(linecurvepathitem* block, QPainterPath newPath, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(view ? view->mainscene : nullptr)
    , block(block)
    , oldpath(block->path())
    , newpath(newPath)
    , view(view)
{
}

void movenodecmd::redo()
{
    const QRectF before = editcmdsupport::blockrect(block);
    block->setmyPath(newpath);
    editcmdsupport::notify(view, block);
    editcmdsupport::repaint(scene, before, block);
}

void movenodecmd::undo()
{
    const QRectF before = editcmdsupport::blockrect(block);
    block->NodesVisibility(false);
    block->setmyPath(oldpath);
    editcmdsupport::notify(view, block);
    editcmdsupport::repaint(scene, before, block);
}

bool movenodecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movenodecmd*>(other);
    if (!next || next->block != block || chainclosed)
        return false;
    newpath = block->path();
    return true;
}
