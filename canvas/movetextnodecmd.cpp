#include "movetextnodecmd.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

namespace {

movetextnodecmd::State stateOf(textpathitem* block)
{
    movetextnodecmd::State s;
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

void putBack(textpathitem* block, const movetextnodecmd::State& s)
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

void movetextnodecmd::apply(const State& state)
{
    const QRectF oldrect = editcmdsupport::blockrect(block);
    block->setmyPath(state.path);
    putBack(block, state);
    editcmdsupport::repaint(scene, oldrect, block);
}

void movetextnodecmd::redo()
{
    if (undone)
        block->NodesVisibility(false);
    apply(after);
    if (undone)
        block->NodesVisibility(true);
    editcmdsupport::notify(view, block);
}

void movetextnodecmd::undo()
{
    block->NodesVisibility(false);
    apply(before);
    undone = true;
    editcmdsupport::notify(view, block);
}

bool movetextnodecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movetextnodecmd*>(other);
    if (!next || next->block != block || chainclosed)
        return false;
    after = next->after;
    return true;
}

movetextnodecmd::movetextnodecmd(textpathitem* block, QTransform transform, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(view ? view->mainscene : nullptr)
    , view(view)
    , block(block)
{
    before = stateOf(block);
    after = before;
    after.path = transform.map(before.path);
    after.basecurve = transform.map(before.basecurve);
    after.insertpoint = transform.map(before.insertpoint);
    after.circlecentre = transform.map(before.circlecentre);
}
