#ifndef CHANGEMARKINGORDER_H
#define CHANGEMARKINGORDER_H

#include <QUndoCommand>

class designeditor;

// One block moved to another place in the design's marking order (a row of
// the block list dragged elsewhere).
class changemarkingorder : public QUndoCommand
{
public:
    changemarkingorder(int fromRow, int toRow, designeditor* editor, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    int fromrow = 0;
    int torow = 0;
    designeditor* editor = nullptr;
};

#endif
