/*
 * Turns a block by swapping in a path computed once in the constructor, with the old path, angle
 * and curve bytes kept for undo. Both directions go through apply(), and later turns of the same
 * block can fold into this command.
 */
#include "changeanglecmd.h"

#include <QTransform>

#include "editcmdsupport.h"
#include "linecurvepathitem.h"
#include "mymainscene.h"
#include "designeditor.h"

changeanglecmd::changeanglecmd(linecurvepathitem* block, double newAngle, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , gesturechain(editor)
    , scene(editor ? editor->scene() : nullptr)
    , block(block)
    , oldpath(block->path())
    , editor(editor)
    , newangle(newAngle)
    , oldangle(block->Angle())
    , oldcurvebytes(block->CurveMarkBytes())
{
    const QPointF p = block->InsertionPoint();
    QTransform t = block->transform();
    t.translate(p.x(), p.y());
    t.rotate(oldangle, Qt::ZAxis);
    // The two rotations add up to oldangle - newangle about the insertion point, so going from 30
    // to 90 degrees rotates the path by -60.
    t.rotate(-newangle, Qt::ZAxis);
    t.translate(-p.x(), -p.y());
    newpath = t.map(oldpath);
}

void changeanglecmd::apply(const QPainterPath& path, double angle, const QByteArray& bytes)
{
    // The old rectangle must be read before the path changes, so that the area the block leaves is
    // repainted too.
    const QRectF before = editcmdsupport::blockrect(block);
    block->NodesVisibility(false);
    block->setmyPath(path);
    block->SetAngle(angle);
    if (block->isVector())
        block->SetCurveMarkBytes(bytes);
    editcmdsupport::notify(editor, block);
    editcmdsupport::repaint(scene, before, block);
    block->NodesVisibility(block->isSelected());
}

void changeanglecmd::redo() { apply(newpath, newangle, newcurvebytes); }

void changeanglecmd::undo() { apply(oldpath, oldangle, oldcurvebytes); }

bool changeanglecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const changeanglecmd*>(other);
    if (!next || next->block != block || !continuedby(*next))
        return false;
    // Only the new state moves on. Turns from 0 to 10 and from 10 to 25 become one step, whose
    // undo goes back to 0.
    newpath = next->newpath;
    newangle = next->newangle;
    return true;
}
