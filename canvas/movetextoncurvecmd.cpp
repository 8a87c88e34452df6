#include "movetextoncurvecmd.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

namespace {

movetextoncurvecmd::State stateOf(textpathitem* block)
{
    movetextoncurvecmd::State s;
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

void putBack(textpathitem* block, const movetextoncurvecmd::State& s)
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

}

void movetextoncurvecmd::apply(const State& state)
{
    const QRectF oldrect = editcmdsupport::blockrect(block);
    block->setmyPath(state.path);
    putBack(block, state);
    editcmdsupport::repaint(scene, oldrect, block);
}

void movetextoncurvecmd::redo()
{
    if (undone)
        block->NodesVisibility(false);
    apply(after);
    if (undone)
        block->NodesVisibility(true);
    editcmdsupport::notify(view, block);
}

void movetextoncurvecmd::undo()
{
    block->NodesVisibility(false);
    apply(before);
    undone = true;
    editcmdsupport::notify(view, block);
}

bool movetextoncurvecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movetextoncurvecmd*>(other);
    if (!next || next->block != block || chainclosed)
        return false;
    after = next->after;
    return true;
}

movetextoncurvecmd::movetextoncurvecmd(textpathitem* block, double newPercentage, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(view ? view->mainscene : nullptr)
    , view(view)
    , block(block)
{
    before = stateOf(block);
    after = before;
    block->SetCurvePercentage(newPercentage);
    after.path = textcmdsupport::layout(block, block->InsertionPoint());
    after.percentage = newPercentage;
    after.insertpoint = block->InsertionPoint();
    after.circlecentre = block->CircleCenter();
    after.angle = QLineF(block->CircleCenter(), block->InsertionPoint()).angle();
    after.originalwidth = block->OriginalWidth();
    after.originalheight = block->OriginalHeight();
    after.dotmarking = block->isDotMarking();
    after.dotspacing = block->DMXDotSpacing();
    putBack(block, before);
}
