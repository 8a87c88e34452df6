#ifndef MOVETEXTBLOCKCMD_H
#define MOVETEXTBLOCKCMD_H

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

#include "editcmdsupport.h"
#include "editcommandids.h"

class QGraphicsScene;
class basegraphicentity;
class designeditor;
class textpathitem;

// A graphic block moved by (dx, dy): a drag step, the drag's release, or a
// position typed into a panel. The steps of one drag merge into one command;
// the release step (or a typed move) ends the chain, so two drags, or a drag
// and a typed move, are two undo steps.
class movetextblockcmd : public QUndoCommand, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::BlockMove };

    movetextblockcmd(basegraphicentity* block, double dx, double dy, designeditor* editor, bool finalMove,
                     QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

    basegraphicentity* block() const { return movedblock; }

private:
    void apply(const QPainterPath& path, const QPainterPath& curve, const QPointF& insertion, const QPointF& centre,
               const QByteArray& bytes, bool undoing, const QPointF& shift);

    QGraphicsScene* scene = nullptr;
    basegraphicentity* movedblock = nullptr;
    designeditor* editor = nullptr;
    QTransform translation;
    // The first step's own offset, and the whole chain's once merged.
    QPointF stepoffset, totaloffset;
    QPainterPath oldpath, newpath;
    QPainterPath oldbasecurve, newbasecurve;
    QPointF oldinsertpoint, newinsertpoint;
    QPointF oldcirclecentre, newcirclecentre;
    textpathitem* textblock = nullptr;
    QByteArray newcurvebytes;
    QByteArray oldcurvebytes;
    bool undone = false;
    bool finalmove = false;
    bool pushed = false;
};

#endif
