#include "changetextangle.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

bool changetextangle::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const changetextangle*>(other);
    return takeEndOf(next);
}

changetextangle::changetextangle(textpathitem* block, double newAngle, mymainview* view, QUndoCommand* parent)
    : textstatecmd(block, view, parent)
{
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
