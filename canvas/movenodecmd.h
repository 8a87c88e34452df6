#ifndef MOVENODECMD_H
#define MOVENODECMD_H

#include <QPainterPath>
#include <QUndoCommand>

#include "editcmdsupport.h"
#include "editcommandids.h"

class QGraphicsScene;
class linecurvepathitem;
class designeditor;

// A line or curve block given a new path by a node or handle drag. The steps
// of one drag merge; the release ends the chain.
class movenodecmd : public QUndoCommand, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::NodeEdit };

    movenodecmd(linecurvepathitem* block, QPainterPath newPath, designeditor* editor, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void apply(const QPainterPath& path, bool rebuild);

    bool pushed = false;
    QGraphicsScene* scene = nullptr;
    linecurvepathitem* block = nullptr;
    QPainterPath oldpath;
    QPainterPath newpath;
    designeditor* editor = nullptr;
};

#endif
