#ifndef MOVETEXTONCURVECMD_H
#define MOVETEXTONCURVECMD_H

#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

#include "editcmdsupport.h"
#include "editcommandids.h"

class QGraphicsScene;
class mymainview;
class textpathitem;

// Text slid along its base curve to a new place (a fraction of the curve).
// The steps of one slide merge; the release ends the chain.
class movetextoncurvecmd : public QUndoCommand, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::TextSlide };

    movetextoncurvecmd(textpathitem* block, double newPercentage, mymainview* view, QUndoCommand* parent = nullptr);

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
