#include "movetextoncentercmd.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

namespace {

movetextoncentercmd::State stateOf(textpathitem* block)
{
    movetextoncentercmd::State s;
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

void putBack(textpathitem* block, const movetextoncentercmd::State& s)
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

void movetextoncentercmd::apply(const State& state)
{
    const QRectF oldrect = editcmdsupport::blockrect(block);
    block->setmyPath(state.path);
    putBack(block, state);
    editcmdsupport::repaint(scene, oldrect, block);
}

void movetextoncentercmd::redo()
{
    if (undone)
        block->NodesVisibility(false);
    apply(after);
    if (undone)
        block->NodesVisibility(true);
    editcmdsupport::notify(view, block);
}

void movetextoncentercmd::undo()
{
    block->NodesVisibility(false);
    apply(before);
    undone = true;
    editcmdsupport::notify(view, block);
}

bool movetextoncentercmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movetextoncentercmd*>(other);
    if (!next || next->block != block || chainclosed)
        return false;
    after = next->after;
    return true;
}

movetextoncentercmd::movetextoncentercmd(textpathitem* block, QPointF newCentre, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(view ? view->mainscene : nullptr)
    , view(view)
    , block(block)
{
    before = stateOf(block);
    after = before;
    after.circlecentre = newCentre;
    const double r = 5.0 * block->CircleDiameter();
    after.basecurve = QPainterPath();
    after.basecurve.addEllipse(QRectF(newCentre.x() - r, newCentre.y() - r, 2 * r, 2 * r));
    std::unique_ptr<CommonFunctions> functions(new CommonFunctions);
    qreal fraction = before.percentage;
    functions->distancepointcurve(block->InsertionPoint(), after.basecurve, &fraction);
    after.percentage = std::isfinite(fraction) ? qBound(0.0, double(fraction), 1.0) : before.percentage;
    block->SetBaseCurve(after.basecurve);
    block->SetCurvePercentage(after.percentage);
    after.path = textcmdsupport::layout(block, block->InsertionPoint());
    after.insertpoint = block->InsertionPoint();
    // Measured from the new centre: the next layout from this angle puts
    // the text where it is now.
    after.angle = QLineF(newCentre, after.insertpoint).angle();
    after.originalwidth = block->OriginalWidth();
    after.originalheight = block->OriginalHeight();
    after.dotmarking = block->isDotMarking();
    after.dotspacing = block->DMXDotSpacing();
    putBack(block, before);
}
