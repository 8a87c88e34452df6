#ifndef ADDBLOCKCMD_H
#define ADDBLOCKCMD_H

#include <QUndoCommand>

class QGraphicsScene;
class basegraphicentity;
class designeditor;

// What every command that adds a block to the canvas does once its block is
// made: undo takes the block off the scene, redo puts it back (with its
// handles when it is chosen after an undo), and the design hears of both
// through the editor's relays. A command that made no block (a file with no
// outline, a copy that could not be read) does nothing.
class addblockcmd : public QUndoCommand
{
public:
    // A block this command added and then took back again is freed with
    // the command: nothing can bring it back once the command is gone.
    ~addblockcmd() override;

    void undo() override;
    void redo() override;

protected:
    // handlesback: a block chosen when its addition is undone shows its
    // handles again on redo (a logo's come back only when chosen again).
    addblockcmd(designeditor* editor, bool handlesback, QUndoCommand* parent);
    // The block made; it joins the editor's pool.
    void adopt(basegraphicentity* block);
    // The block is no longer this command's (its maker frees it).
    void disown() { added = nullptr; }

    QGraphicsScene* scene = nullptr;
    designeditor* editor = nullptr;

private:
    basegraphicentity* added = nullptr;
    bool handlesback = true;
    bool shown = false;
    bool undone = false;
};

#endif
