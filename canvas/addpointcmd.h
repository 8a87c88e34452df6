#ifndef ADDPOINTCMD_H
#define ADDPOINTCMD_H

#include <QPointF>
#include <QUndoCommand>

class QGraphicsScene;
class linecurvepathitem;
class designeditor;

// Adds a point block: a 40 by 40 square (4 mm) centred on the clicked point.
// The block is made once here; undo and redo take it off the scene and put
// it back, with its handles after an undo.
class addpointcmd : public QUndoCommand
{
public:
    static constexpr double HalfSide = 20.0;

    addpointcmd(QPointF point, designeditor* editor, QUndoCommand* parent = nullptr);

    // A block this command added and then took back again is freed with
    // the command: nothing can bring it back once the command is gone.
    ~addpointcmd() override;

    void undo() override;
    void redo() override;

    linecurvepathitem* entity() const { return block; }

private:
    QGraphicsScene* scene = nullptr;
    linecurvepathitem* block = nullptr;
    designeditor* editor = nullptr;
    bool shown = false;
    bool undone = false;
};

#endif
