/*
 * Sends the block's starting geometry through one transform and keeps the result as the state
 * after the step. No text is laid out here, and undo and redo come from textstatecmd.
 */
#include "movetextnodecmd.h"

#include <QLineF>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

bool movetextnodecmd::mergeWith(const QUndoCommand* other)
{
    auto* next = dynamic_cast<const movetextnodecmd*>(other);
    // takeEndOf runs only once the cast and continuedby have both passed.
    return next && continuedby(*next) && takeEndOf(next);
}

movetextnodecmd::movetextnodecmd(textpathitem* block, QTransform transform, designeditor* editor, QUndoCommand* parent)
    : textstatecmd(block, editor, parent)
    , gesturechain(editor)
{
    after.path = transform.map(before.path);
    after.basecurve = transform.map(before.basecurve);
    after.insertpoint = transform.map(before.insertpoint);
    after.circlecentre = transform.map(before.circlecentre);
}
