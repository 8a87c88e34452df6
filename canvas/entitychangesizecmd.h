#ifndef ENTITYCHANGESIZECMD_H
#define ENTITYCHANGESIZECMD_H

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

// A graphic block scaled to a new width and height about the top-left corner
// of its path. A side of zero length (a line, a point) keeps its size; under
// the aspect lock both sides take the factor of the side that can scale.
// Consecutive resizes of one block are one undo step.
class entitychangesizecmd : public QUndoCommand, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::Resize };

    entitychangesizecmd(basegraphicentity* block, double newWidth, double newHeight, designeditor* editor,
                        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

    // The factors (x, y) a resize of a path with this control-point rect and
    // bounding rect to the given size scales by.
    static QPointF scalefactors(const QRectF& controlRect, const QRectF& boundingRect, double newWidth,
                                double newHeight, bool aspectLock);

private:
    void apply(const QPainterPath& path, double width, double height, const QPointF& insertion, const QPointF& centre,
               const QByteArray& bytes, bool undoing);

    QGraphicsScene* scene = nullptr;
    basegraphicentity* block = nullptr;
    designeditor* editor = nullptr;
    QPainterPath oldpath, newpath;
    QPointF oldinsertpoint, newinsertpoint;
    QPointF oldcirclecentre, newcirclecentre;
    double newwidth = 0.0, newheight = 0.0;
    double oldwidth = 0.0, oldheight = 0.0;
    QByteArray newcurvebytes;
    QByteArray oldcurvebytes;
};

#endif
