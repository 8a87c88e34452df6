/*
 * Creates an undrawn block once, in the constructor, so that undo and redo pass that same block to
 * the editor for removal and adding. The shown flag records which came last and decides whether
 * the destructor frees the block.
 */
#include "addnongraphic.h"

#include "commonfunctions.h"
#include "designeditor.h"
#include "nongraphicentity.h"

addnongraphic::addnongraphic(int timerinterval, designeditor* editor, int blocktype, QUndoCommand* parent)
    : QUndoCommand(parent)
    , editor(editor)
{
    block = editor->createthenongraphitem();
    block->setParent(editor->blockpool());
    block->SetTimerInterval(timerinterval);
    block->SetTypeofBlock(static_cast<CommonFunctions::entities>(blocktype));
}

addnongraphic::~addnongraphic()
{
    // A command never redone also ends here, since shown starts false. While shown is true the
    // block outlives the command.
    if (block && !shown)
        block->deleteLater();
}

void addnongraphic::undo()
{
    editor->removetheobjectfromscene(block);
    shown = false;
}

void addnongraphic::redo()
{
    editor->addanobjecttoscene(block);
    shown = true;
}
