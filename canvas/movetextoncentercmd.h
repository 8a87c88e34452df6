#ifndef MOVETEXTONCENTERCMD_H
#define MOVETEXTONCENTERCMD_H

#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

#include "editcmdsupport.h"
#include "editcommandids.h"

class QGraphicsScene;
class mymainview;
class textpathitem;

// Circular text given a new circle centre: its circle is rebuilt about the
// centre and the text laid out where the circle passes nearest to it. The
// steps of one drag of the centre merge; the release ends the chain.
class movetextoncentercmd : public QUndoCommand, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::TextCentre };

    movetextoncentercmd(textpathitem* block, QPointF newCentre, mymainview* view, QUndoCommand* parent = nullptr);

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
