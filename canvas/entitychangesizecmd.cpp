/*
 * Resizes a block as one undoable step. The constructor records the old geometry and works out the
 * new one by scaling the path, without yet changing the path on the block; redo() and undo() then
 * hand one set or the other to apply(). The undo stack calls redo() when the command is pushed,
 * and mergeWith() folds later sizes of the same gesture chain into this step.
 */
#include "entitychangesizecmd.h"

#include <QtMath>

#include "basegraphicentity.h"
#include "editcmdsupport.h"
#include "mymainscene.h"
#include "designeditor.h"

// Turns a wanted size into scale factors; a side of zero or less keeps its present length. From
// 200 x 100 to 300 x 120 on a straight-edged block gives 1.5 and 1.2. With the aspect locked, the
// side with the larger change sets both, here 1.5, and width wins a tie.
QPointF entitychangesizecmd::scalefactors(const QRectF& controlRect, const QRectF& boundingRect, double newWidth,
                                          double newHeight, bool aspectLock)
{
    if (newHeight <= 0.0)
        newHeight = boundingRect.height();
    if (newWidth <= 0.0)
        newWidth = boundingRect.width();
    const double dw = newWidth - boundingRect.width();
    const double dh = newHeight - boundingRect.height();
    // A side of zero length cannot be scaled to any size: it keeps factor 1.
    const bool canx = !qFuzzyIsNull(controlRect.width());
    const bool cany = !qFuzzyIsNull(controlRect.height());
    const double sx = canx ? dw / controlRect.width() + 1.0 : 1.0;
    const double sy = cany ? dh / controlRect.height() + 1.0 : 1.0;
    if (!aspectLock)
        return QPointF(sx, sy);
    double s = 1.0;
    if (canx && (!cany || qAbs(dw) >= qAbs(dh)))
        s = sx;
    else if (cany)
        s = sy;
    return QPointF(s, s);
}

entitychangesizecmd::entitychangesizecmd(basegraphicentity* block, double newWidth, double newHeight,
                                         designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , gesturechain(editor)
    , scene(editor ? editor->scene() : nullptr)
    , block(block)
    , editor(editor)
{
    oldpath = block->path();
    // The size setters store the requested size before they signal, so the
    // size before the edit is that of the path (setmyPath keeps them equal).
    oldwidth = oldpath.boundingRect().width();
    oldheight = oldpath.boundingRect().height();
    oldcurvebytes = block->CurveMarkBytes();
    // Makes block->transform() below the identity, so t holds the scaling alone.
    block->resetTransform();
    oldinsertpoint = block->InsertionPoint();
    oldcirclecentre = block->CircleCenter();

    const QRectF bounds = oldpath.boundingRect();
    const QRectF control = oldpath.controlPointRect();
    const QPointF factor = scalefactors(control, bounds, newWidth, newHeight, block->isAspectRatio());
    QTransform t = block->transform();
    // Scales about the control rect's top left corner, which stays put: with left at 50 and factor
    // 2, x = 80 goes to 110.
    t.translate(control.left(), control.top());
    t.scale(factor.x(), factor.y());
    t.translate(-control.left(), -control.top());
    newpath = t.map(oldpath);
    // Measured from the scaled path, since a locked aspect can give another size than the one
    // asked for.
    newwidth = newpath.boundingRect().width();
    newheight = newpath.boundingRect().height();
    newinsertpoint = t.map(oldinsertpoint);
    newcirclecentre = t.map(oldcirclecentre);
}

void entitychangesizecmd::apply(const QPainterPath& path, double width, double height, const QPointF& insertion,
                                const QPointF& centre, const QByteArray& bytes, bool undoing)
{
    // Taken before the path changes, so that the repaint also covers the area the block leaves.
    const QRectF before = editcmdsupport::blockrect(block);
    block->NodesVisibility(false);
    block->setmyPath(path);
    block->SetWidth(width);
    block->SetHeight(height);
    if (block->isText()) {
        block->SetInsertPoint(insertion);
        block->SetCircleCenter(centre);
    } else if (block->isPoint()) {
        block->SetInsertPoint(insertion);
    } else {
        // The old point is written back as it was (a turned path's point is
        // no corner of its rect); a new size derives it from the new path.
        if (undoing)
            block->SetInsertPoint(insertion);
        else
            block->SetInsertPoint(4);
        block->SetCurveMarkBytes(bytes);
    }
    editcmdsupport::repaint(scene, before, block);
    editcmdsupport::notify(editor, block);
    block->NodesVisibility(block->isSelected());
}

void entitychangesizecmd::redo()
{
    apply(newpath, newwidth, newheight, newinsertpoint, newcirclecentre, newcurvebytes, false);
}

void entitychangesizecmd::undo()
{
    apply(oldpath, oldwidth, oldheight, oldinsertpoint, oldcirclecentre, oldcurvebytes, true);
}

// Refuses another block, a closed chain or a different gesture, which then stays an undo step of
// its own.
bool entitychangesizecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const entitychangesizecmd*>(other);
    if (!next || next->block != block || !continuedby(*next))
        return false;
    // The stack has already run the newer command's redo(), so the block itself holds the latest
    // state. The old values stay untouched: widths 200 to 250 to 300 undo straight to 200.
    newpath = block->path();
    newinsertpoint = block->InsertionPoint();
    newcirclecentre = block->CircleCenter();
    newwidth = block->Width();
    newheight = block->Height();
    newcurvebytes = block->CurveMarkBytes();
    return true;
}
