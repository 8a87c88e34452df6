/*
 * Puts one block on the scene and takes it off again, telling the editor each time; shown records
 * which side it is on and so whether the destructor frees it.
 */
#include "addblockcmd.h"

#include "designeditor.h"
#include "editcmdsupport.h"
#include "mymainscene.h"

addblockcmd::addblockcmd(designeditor* editor, bool handlesback, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(editor->scene())
    , editor(editor)
    , handlesback(handlesback)
{
}

addblockcmd::~addblockcmd()
{
    if (added && !shown)
        added->deleteLater();
}

void addblockcmd::adopt(basegraphicentity* block)
{
    added = block;
    if (block)
        block->setParent(editor->blockpool());
}

void addblockcmd::undo()
{
    if (!added)
        return;
    added->NodesVisibility(false);
    scene->removeItem(added);
    editor->removetheobjectfromscene(added);
    shown = false;
    scene->update();
    undone = true;
}

void addblockcmd::redo()
{
    if (!added)
        return;
    // QUndoStack runs redo() on push too, when the block may already be on this scene.
    if (added->scene() != scene)
        scene->addItem(added);
    editcmdsupport::makeeditable(added);
    editor->addanobjecttoscene(added);
    shown = true;
    scene->update();
    if (undone && handlesback)
        added->NodesVisibility(added->isSelected());
}
