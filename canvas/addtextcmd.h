#ifndef ADDTEXTCMD_H
#define ADDTEXTCMD_H

#include <QPointF>

#include "addblockcmd.h"

class textpathitem;

// Adds a text block: a new one laid out at the clicked point (a circular
// text gets its base circle there), or a copy of a held text block, placed
// under the held block. Layout happens once, here; undo and redo take the
// block off the scene and put it back, with its handles after an undo.
class addtextcmd : public addblockcmd
{
public:
    // A new text block of the kind the editor's text flags give.
    addtextcmd(QPointF point, designeditor* editor, QUndoCommand* parent = nullptr);
    // A copy already read back from the held block (null when none was
    // read: the command is then empty). heldinsertion is the held block's
    // insertion point; the copy goes one text height plus ten times the
    // machine's block spacing below it. The copy joins the editor's pool.
    addtextcmd(QPointF point, QPointF heldinsertion, textpathitem* copy, designeditor* editor,
               QUndoCommand* parent = nullptr);

    textpathitem* entity() const { return block; }
    bool isempty() const { return empty; }

private:
    void finish(textpathitem* target);

    textpathitem* block = nullptr;
    bool empty = false;
};

#endif
