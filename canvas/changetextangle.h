#ifndef CHANGETEXTANGLE_H
#define CHANGETEXTANGLE_H

#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

#include "editcmdsupport.h"
#include "editcommandids.h"

class QGraphicsScene;
class mymainview;
class textpathitem;

// A text block turned to a new angle; circular text moves round its circle
// (or its circle round the text). Consecutive turns of one block merge.
class changetextangle : public QUndoCommand
{
public:
    enum { Id = editcommandids::TextRotation };

    changetextangle(textpathitem* block, double newAngle, mymainview* view, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

    // What the command writes into the block.
    struct State
    {
        QPainterPath path;
        QPainterPath basecurve;
        QPointF insertpoint;
        QPointF circlecentre;
        double percentage = 0.0;
        double angle = 0.0;
        // What a layout writes back into the block besides the outline.
        double originalwidth = 0.0;
        double originalheight = 0.0;
        bool dotmarking = false;
        double dotspacing = 0.0;
    };

private:
    void apply(const State& state);

    QGraphicsScene* scene = nullptr;
    mymainview* view = nullptr;
    textpathitem* block = nullptr;
    State before;
    State after;
    bool undone = false;
};

#endif
