#include "movetextblockcmd.h"

#include "basegraphicentity.h"
#include "editcmdsupport.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textpathitem.h"

movetextblockcmd::movetextblockcmd(basegraphicentity* block, double dx, double dy, designeditor* editor, bool finalMove,
                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , gesturechain(editor)
    , scene(editor ? editor->scene() : nullptr)
    , movedblock(block)
    , editor(editor)
    , finalmove(finalMove)
{
    translation.translate(dx, dy);
    stepoffset = totaloffset = QPointF(dx, dy);
    oldpath = block->path();
    oldinsertpoint = block->InsertionPoint();
    oldcirclecentre = block->CircleCenter();
    oldcurvebytes = block->CurveMarkBytes();
    newpath = translation.map(oldpath);
    newinsertpoint = translation.map(oldinsertpoint);
    newcirclecentre = translation.map(oldcirclecentre);
    if (block->isText()) {
        textblock = qobject_cast<textpathitem*>(block);
        if (textblock) {
            oldbasecurve = textblock->BaseCurve();
            newbasecurve = translation.map(oldbasecurve);
        }
    }
}

void movetextblockcmd::apply(const QPainterPath& path, const QPainterPath& curve, const QPointF& insertion,
                             const QPointF& centre, const QByteArray& bytes, bool undoing, const QPointF& shift)
{
    // Shown handles and control lines go along with the block, the same
    // items moved by the step: nothing is rebuilt at a drag step.
    if (movedblock->hasHandles())
        movedblock->shiftHandles(movedblock->mapToScene(shift) - movedblock->mapToScene(QPointF()));
    movedblock->setmyPath(path);
    if (textblock) {
        movedblock->SetInsertPoint(insertion);
        textblock->SetBaseCurve(curve);
        movedblock->SetCircleCenter(centre);
    } else if (movedblock->isPoint()) {
        movedblock->SetInsertPoint(insertion);
    } else {
        // A turned path's insertion point is not a corner of its rect: the
        // point it had is written back on undo, not derived again.
        if (undoing)
            movedblock->SetInsertPoint(insertion);
        else
            movedblock->SetInsertPoint(4);
        if (movedblock->isVector())
            movedblock->SetCurveMarkBytes(bytes);
    }
}

void movetextblockcmd::redo()
{
    const QRectF before = editcmdsupport::blockrect(movedblock);
    // The first redo applies this step alone; a redo after undo, the chain.
    apply(newpath, newbasecurve, newinsertpoint, newcirclecentre, newcurvebytes, false,
          pushed ? totaloffset : stepoffset);
    // Drag steps leave the panel alone; the release, and every later redo,
    // refresh it.
    if (finalmove || pushed)
        editcmdsupport::notify(editor, movedblock);
    pushed = true;
    editcmdsupport::repaint(scene, before, movedblock);
}

void movetextblockcmd::undo()
{
    const QRectF before = editcmdsupport::blockrect(movedblock);
    apply(oldpath, oldbasecurve, oldinsertpoint, oldcirclecentre, oldcurvebytes, true, -totaloffset);
    undone = true;
    editcmdsupport::notify(editor, movedblock);
    editcmdsupport::repaint(scene, before, movedblock);
}

bool movetextblockcmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movetextblockcmd*>(other);
    if (!next || next->movedblock != movedblock || finalmove || !continuedby(*next))
        return false;
    newpath = next->newpath;
    newinsertpoint = next->newinsertpoint;
    newcirclecentre = next->newcirclecentre;
    newcurvebytes = next->newcurvebytes;
    if (textblock)
        newbasecurve = next->newbasecurve;
    finalmove = next->finalmove;
    totaloffset += next->stepoffset;
    return true;
}
