#include "changetextangle.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

namespace {

changetextangle::State stateOf(textpathitem* block)
{
    changetextangle::State s;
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

void putBack(textpathitem* block, const changetextangle::State& s)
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

void changetextangle::apply(const State& state)
{
    const QRectF oldrect = editcmdsupport::blockrect(block);
    block->setmyPath(state.path);
    putBack(block, state);
    editcmdsupport::repaint(scene, oldrect, block);
}

void changetextangle::redo()
{
    if (undone)
        block->NodesVisibility(false);
    apply(after);
    if (undone)
        block->NodesVisibility(true);
    editcmdsupport::notify(view, block);
}

void changetextangle::undo()
{
    block->NodesVisibility(false);
    apply(before);
    undone = true;
    editcmdsupport::notify(view, block);
}

bool changetextangle::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const changetextangle*>(other);
    if (!next || next->block != block)
        return false;
    after = next->after;
    return true;
}

changetextangle::changetextangle(textpathitem* block, double newAngle, mymainview* view, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(view ? view->mainscene : nullptr)
    , view(view)
    , block(block)
{
    before = stateOf(block);
    after = before;
    if (block->isCircularText()) {
        if (newAngle > 360.0)
            newAngle -= 360.0;
        after.percentage = textcmdsupport::circlepercentage(newAngle);
        if (!block->isFixedCenter()) {
            QLineF line(before.insertpoint, before.circlecentre);
            if (line.p1() != line.p2())
                line.setLength(5.0 * block->CircleDiameter());
            line.setAngle(180.0 + newAngle);
            after.circlecentre = line.p2();
            const double r = line.length();
            after.basecurve = QPainterPath();
            after.basecurve.addEllipse(QRectF(after.circlecentre.x() - r, after.circlecentre.y() - r, 2 * r, 2 * r));
        }
        block->SetBaseCurve(after.basecurve);
        block->SetCurvePercentage(after.percentage);
    }
    after.angle = newAngle;
    // Straight text is laid out turned to the new angle.
    block->SetAngle(newAngle);
    after.path = textcmdsupport::layout(block, before.insertpoint);
    after.insertpoint = block->InsertionPoint();
    after.originalwidth = block->OriginalWidth();
    after.originalheight = block->OriginalHeight();
    after.dotmarking = block->isDotMarking();
    after.dotspacing = block->DMXDotSpacing();
    putBack(block, before);
}
