#ifndef ADDTEXTCMD_H
#define ADDTEXTCMD_H

#include <QPointF>
#include <QUndoCommand>

class QGraphicsScene;
class designeditor;
class textpathitem;

// Adds a text block: a new one laid out at the clicked point (a circular
// text gets its base circle there), or a copy of a held text block, placed
// under the held block. Layout happens once, here; undo and redo take the
// block off the scene and put it back, with its handles after an undo.
class addtextcmd : public QUndoCommand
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

    // A block this command added and then took back again is freed with
    // the command: nothing can bring it back once the command is gone.
    ~addtextcmd() override;

    void undo() override;
    void redo() override;

    textpathitem* entity() const { return block; }
    bool isempty() const { return empty; }

private:
    void finish(textpathitem* target);

    QGraphicsScene* scene = nullptr;
    textpathitem* block = nullptr;
    designeditor* editor = nullptr;
    bool shown = false;
    bool undone = false;
    bool empty = false;
};

#endif
