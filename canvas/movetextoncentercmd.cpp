/*
 * Works out how circular text sits on its circle after the centre moves. The constructor changes
 * the block, lays the text out, records the outcome in after and restores the block from before;
 * undo and redo are inherited.
 */
#include "movetextoncentercmd.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "circlegeometry.h"
#include "commonfunctions.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

bool movetextoncentercmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movetextoncentercmd*>(other);
    return next && continuedby(*next) && takeEndOf(next);
}

movetextoncentercmd::movetextoncentercmd(textpathitem* block, QPointF newCentre, designeditor* editor,
                                         QUndoCommand* parent)
    : textstatecmd(block, editor, parent)
    , gesturechain(editor)
{
    after.circlecentre = newCentre;
    after.basecurve =
        circlegeometry::basecircle(newCentre, circlegeometry::RadiusPerDiameter * block->CircleDiameter());
    std::unique_ptr<CommonFunctions> functions(new CommonFunctions);
    // Starts at the old fraction, so the text keeps its place on the curve if the search writes
    // nothing.
    qreal fraction = before.percentage;
    functions->distancepointcurve(block->InsertionPoint(), after.basecurve, &fraction);
    // A fraction that is not finite falls back to the old one; others are held to 0 to 1, so 1.2
    // becomes 1.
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
    // Everything needed from the trial layout must be in after by now, as this returns the block
    // to its earlier state.
    putBack(block, before);
}
