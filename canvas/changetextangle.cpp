/*
 * Works out a text rotation while the command is built: the block is given the new angle, laid
 * out, read back into after, and then returned to before. The block therefore serves as the
 * calculator and leaves the constructor in its old state.
 */
#include "changetextangle.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "circlegeometry.h"
#include "commonfunctions.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

bool changetextangle::mergeWith(const QUndoCommand* other)
{
    // The tests run left to right, so takeEndOf() is reached only for another text rotation that
    // the gesture chain accepts.
    auto* next = dynamic_cast<const changetextangle*>(other);
    return next && continuedby(*next) && takeEndOf(next);
}

changetextangle::changetextangle(textpathitem* block, double newAngle, designeditor* editor, QUndoCommand* parent)
    : textstatecmd(block, editor, parent)
    , gesturechain(editor)
{
    if (block->isCircularText()) {
        // One turn comes off, so 370 becomes 10 while exactly 360 stays; the reduced value is also
        // the angle stored below.
        if (newAngle > 360.0)
            newAngle -= 360.0;
        after.percentage = circlegeometry::circlepercentage(newAngle);
        if (!block->isFixedCenter()) {
            const circlegeometry::circle circle =
                circlegeometry::circlefortext(before.insertpoint, before.circlecentre, block->CircleDiameter(),
                                              newAngle, false);
            after.circlecentre = circle.centre;
            after.basecurve = circlegeometry::basecircle(circle.centre, circle.radius);
        }
        block->SetBaseCurve(after.basecurve);
        block->SetCurvePercentage(after.percentage);
    }
    after.angle = newAngle;
    // Straight text is laid out turned to the new angle.
    block->SetAngle(newAngle);
    // Layout comes after the curve and angle are set, and the values below are read after layout.
    after.path = textcmdsupport::layout(block, before.insertpoint);
    after.insertpoint = block->InsertionPoint();
    after.originalwidth = block->OriginalWidth();
    after.originalheight = block->OriginalHeight();
    after.dotmarking = block->isDotMarking();
    after.dotspacing = block->DMXDotSpacing();
    putBack(block, before);
}
