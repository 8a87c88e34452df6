/*
 * Takes one block out of the design through the editor's relays. Its index is read afresh at each
 * redo, and -1 makes undo add the block without a place.
 */
#include "deletenongraphcmd.h"

#include "designobj.h"
#include "designeditor.h"

deletenongraphcmd::deletenongraphcmd(baseblockentity* block, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , editor(editor)
{
}

void deletenongraphcmd::redo()
{
    place = editor->currentdesign() ? editor->currentdesign()->blocks().indexOf(block) : -1;
    editor->removetheobjectfromscene(block);
}

void deletenongraphcmd::undo()
{
    if (place >= 0)
        editor->insertanobjectinsceneat(place, block);
    else
        editor->addanobjecttoscene(block);
}
