#ifndef DELETEENTITYCMD_H
#define DELETEENTITYCMD_H

#include <QList>
#include <QUndoCommand>

class QGraphicsScene;
class baseblockentity;
class designeditor;

// The graphic blocks selected on the scene taken out of the design (group
// blocks stay). The blocks stay in memory; undo puts each back at the place
// in the marking order it had when it was deleted.
class deleteentitycmd : public QUndoCommand
{
public:
    explicit deleteentitycmd(designeditor* editor, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    const QList<baseblockentity*>& deletedblocks() const { return blocks; }

private:
    QGraphicsScene* scene = nullptr;
    designeditor* editor = nullptr;
    QList<baseblockentity*> blocks;
    // (place in the marking order, block), ascending, taken at each redo.
    QList<QPair<int, baseblockentity*>> places;
};

#endif
