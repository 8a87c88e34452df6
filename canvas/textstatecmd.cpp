/*
 * Swaps a text block between two full snapshots, so undo and redo recompute no layout.
 * Construction fills both from the block, and a subclass then changes the later one. Redo and undo
 * each write one through the same routine, then notify the editor.
 */
#include "textstatecmd.h"

#include "editcmdsupport.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textpathitem.h"

textstatecmd::textstatecmd(textpathitem* block, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(editor ? editor->scene() : nullptr)
    , editor(editor)
    , block(block)
{
    // The block is read here, so it must not be null, whereas a null editor just leaves the scene
    // null.
    before = stateOf(block);
    after = before;
}

textstatecmd::State textstatecmd::stateOf(textpathitem* block)
{
    State s;
    s.path = block->path();
    s.basecurve = block->BaseCurve();
    s.insertpoint = block->InsertionPoint();
    s.circlecentre = block->CircleCenter();
    s.percentage = block->CurvePercentage();
    s.angle = block->Angle();
    s.originalwidth = block->OriginalWidth();
    s.originalheight = block->OriginalHeight();
    s.dotmarking = block->isDotMarking();
    s.dotspacing = block->DMXDotSpacing();
    return s;
}

void textstatecmd::putBack(textpathitem* block, const State& s)
{
    block->SetBaseCurve(s.basecurve);
    block->SetCurvePercentage(s.percentage);
    block->SetInsertPoint(s.insertpoint);
    block->SetCircleCenter(s.circlecentre);
    block->SetAngle(s.angle);
    block->SetOriginalWidth(s.originalwidth);
    block->SetOriginalHeight(s.originalheight);
    block->SetDotMarking(s.dotmarking);
    block->SetDMXDotSpacing(s.dotspacing);
}

bool textstatecmd::takeEndOf(const textstatecmd* next)
{
    if (!next || next->block != block)
        return false;
    // The earlier start state stays: angle 0 to 10 merged with 10 to 25 undoes straight to 0.
    after = next->after;
    return true;
}

void textstatecmd::apply(const State& state)
{
    // Taken before the path changes, since afterwards the old extent is lost to the repaint.
    const QRectF oldrect = editcmdsupport::blockrect(block);
    block->setmyPath(state.path);
    putBack(block, state);
    editcmdsupport::repaint(scene, oldrect, block);
}

void textstatecmd::redo()
{
    // Skipped on the first redo, which runs when the command is pushed.
    if (undone)
        block->NodesVisibility(false);
    apply(after);
    if (undone)
        block->NodesVisibility(block->isSelected());
    editcmdsupport::notify(editor, block);
}

void textstatecmd::undo()
{
    block->NodesVisibility(false);
    apply(before);
    undone = true;
    editcmdsupport::notify(editor, block);
}
