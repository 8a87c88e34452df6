#include "movenodecmd.h"

#include "linecurvepathitem.h"
#include "mymainscene.h"
#include "designeditor.h"

movenodecmd::movenodecmd(linecurvepathitem* block, QPainterPath newPath, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , gesturechain(editor)
    , scene(editor ? editor->scene() : nullptr)
    , block(block)
    , oldpath(block->path())
    , newpath(newPath)
    , editor(editor)
{
}

// A drag step moves its own handle, which must stay under the pointer. A
// node put in or taken out, and every redo or undo after the first step,
// makes the handles again, so each one numbers the node it is drawn on;
// they show only on a selected block.
void movenodecmd::apply(const QPainterPath& path, bool rebuild)
{
    const QRectF before = editcmdsupport::blockrect(block);
    if (rebuild)
        block->NodesVisibility(false);
    block->setmyPath(path);
    if (rebuild)
        block->NodesVisibility(block->isSelected());
    editcmdsupport::notify(editor, block);
    editcmdsupport::repaint(scene, before, block);
}

void movenodecmd::redo()
{
    apply(newpath, pushed || newpath.elementCount() != block->path().elementCount());
    pushed = true;
}

void movenodecmd::undo() { apply(oldpath, true); }

bool movenodecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movenodecmd*>(other);
    if (!next || next->block != block || !continuedby(*next))
        return false;
    newpath = block->path();
    return true;
}
