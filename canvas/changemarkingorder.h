#ifndef CHANGEMARKINGORDER_H
#define CHANGEMARKINGORDER_H

#include <QUndoCommand>

class mymainview;

// One block moved to another place in the design's marking order (a row of
// the block list dragged elsewhere).
class changemarkingorder : public QUndoCommand
{
public:
    changemarkingorder(int fromRow, int toRow, mymainview* view, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    int fromrow = 0;
    int torow = 0;
    mymainview* view = nullptr;
};

#endif
