#ifndef CHANGEANGLECMD_H
#define CHANGEANGLECMD_H

#include <QByteArray>
#include <QPainterPath>
#include <QUndoCommand>

#include "editcmdsupport.h"
#include "editcommandids.h"

class QGraphicsScene;
class linecurvepathitem;
class designeditor;

// A line or curve block turned about its insertion point to a new angle.
// Consecutive turns of one block are one undo step.
class changeanglecmd : public QUndoCommand, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::PathRotation };

    changeanglecmd(linecurvepathitem* block, double newAngle, designeditor* editor, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void apply(const QPainterPath& path, double angle, const QByteArray& bytes);

    QGraphicsScene* scene = nullptr;
    linecurvepathitem* block = nullptr;
    QPainterPath oldpath;
    QPainterPath newpath;
    designeditor* editor = nullptr;
    double newangle = 0.0;
    double oldangle = 0.0;
    QByteArray newcurvebytes;
    QByteArray oldcurvebytes;
};

#endif
