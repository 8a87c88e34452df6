/*
 * Lays text out at another fraction of its base curve to learn the resulting state, then returns
 * the block to where it was. The base curve itself is not changed here.
 */
#include "movetextoncurvecmd.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

bool movetextoncurvecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movetextoncurvecmd*>(other);
    return next && continuedby(*next) && takeEndOf(next);
}

movetextoncurvecmd::movetextoncurvecmd(textpathitem* block, double newPercentage, designeditor* editor,
                                       QUndoCommand* parent)
    : textstatecmd(block, editor, parent)
    , gesturechain(editor)
{
    block->SetCurvePercentage(newPercentage);
    after.path = textcmdsupport::layout(block, block->InsertionPoint());
    after.percentage = newPercentage;
    after.insertpoint = block->InsertionPoint();
    after.circlecentre = block->CircleCenter();
    // Degrees counterclockwise from the rightward direction, so text straight above the centre
    // gets 90.
    after.angle = QLineF(block->CircleCenter(), block->InsertionPoint()).angle();
    after.originalwidth = block->OriginalWidth();
    after.originalheight = block->OriginalHeight();
    after.dotmarking = block->isDotMarking();
    after.dotspacing = block->DMXDotSpacing();
    // Comes last, since the values above are read from the block as the trial layout left it.
    putBack(block, before);
}
