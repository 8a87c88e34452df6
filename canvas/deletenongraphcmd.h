#ifndef DELETENONGRAPHCMD_H
#define DELETENONGRAPHCMD_H

#include <QUndoCommand>

class baseblockentity;
class designeditor;

// A non-graphic block (timer, start switch, printer, serial output) taken
// out of the design. Undo puts it back at its place in the marking order, so
// a start switch that ran first runs first again.
class deletenongraphcmd : public QUndoCommand
{
public:
    deletenongraphcmd(baseblockentity* block, designeditor* editor, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    baseblockentity* block = nullptr;
    designeditor* editor = nullptr;
    int place = -1;
};

#endif
