/*
 * Builds a point block as a small square path around the given position, hands it to the base
 * command through adopt, and records the position as its insertion point.
 */
#include "addpointcmd.h"

#include <QPainterPath>

#include "commonfunctions.h"
#include "linecurvepathitem.h"
#include "designeditor.h"

addpointcmd::addpointcmd(QPointF point, designeditor* editor, QUndoCommand* parent)
    : addblockcmd(editor, true, parent)
{
    block = editor->createthepathitem();
    adopt(block);
    QPainterPath square;
    // HalfSide is added on both sides, so a click at (100, 50) gives a square from (80, 30) to
    // (120, 70). The insertion point is its centre, not a corner.
    square.addRect(QRectF(QPointF(point.x() - HalfSide, point.y() - HalfSide),
                          QPointF(point.x() + HalfSide, point.y() + HalfSide)));
    block->setmyPath(square);
    block->SetInsertPoint(point);
    block->SetTypeofBlock(CommonFunctions::Point);
}
