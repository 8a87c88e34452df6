/*
 * Turns an edit already written into a text block into an undoable step. The constructor reads the
 * edited record from the block, lays the text out, on a rebuilt circle if it is circular, and
 * stores the resulting record and outline. Undo and redo then write a stored record and its
 * outline through apply, with no new layout. The old record has to come from the caller, since the
 * block no longer holds it.
 */
#include "modifytextcmd.h"

#include <QLineF>

#include <memory>

#include "circlegeometry.h"
#include "commonviewfunc.h"
#include "editcmdsupport.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textcmdsupport.h"
#include "textpathitem.h"

modifytextcmd::modifytextcmd(textpathitem* block, mtp oldValues, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , editor(editor)
    , oldpath(block->path())
    , oldrecord(oldValues)
{
    // The block's path was copied above, before any layout here, so oldpath is still the outline
    // from before the edit.
    newrecord = mtpFromBlock(block);
    std::unique_ptr<commonviewfunc> func(new commonviewfunc);
    if (block->isCircularText()) {
        double angle = newrecord.angle;
        // One turn comes off an angle above 360: 370 becomes 10, while exactly 360 stays 360.
        if (angle > 360.0)
            angle -= 360.0;
        const QPointF insertion = block->InsertionPoint();
        const QPointF centre = block->CircleCenter();
        const circlegeometry::circle placed =
            circlegeometry::circlefortext(insertion, centre, newrecord.circlediameter, angle, newrecord.fixedcenter);
        const QPointF newcentre = placed.centre;
        const QPainterPath circle = circlegeometry::basecircle(newcentre, placed.radius);
        newrecord.angle = angle;
        newrecord.centerpoint = newcentre;
        newrecord.percentage = circlegeometry::circlepercentage(angle);
        newrecord.basepath = circle;
        block->SetBaseCurve(circle);
        block->SetCurvePercentage(newrecord.percentage);
        block->SetCircleCenter(newcentre);
        block->SetAngle(angle);
        // The marking string is made again after each change of percentage and angle, and before
        // the layout that follows it.
        block->SetMarkingString(func->GetMarkingString(block));
        newrecord.markingstring = block->MarkingString();
        QPainterPath path = func->AddFontText(block, block->InsertionPoint(), 0);
        // Auto-align needs the places of the first and last glyph on the curve, which are known
        // only after a layout; hence a first pass to measure and a second to place. With no glyphs
        // the first pass stands.
        const QList<qreal> glyphs = func->GetGlyphPercents();
        if (block->isAutoAlignCircular() && !glyphs.isEmpty()) {
            newrecord.percentage =
                circlegeometry::autoalignpercentage(glyphs.first(), glyphs.last(), block->AutoALignmentAngle(),
                                                    block->isFlipTextCurve());
            // The angle runs against the percentage: 0.25 gives 270, and 0 gives 360.
            newrecord.angle = 360.0 - 360.0 * newrecord.percentage;
            block->SetCurvePercentage(newrecord.percentage);
            block->SetAngle(newrecord.angle);
            block->SetMarkingString(func->GetMarkingString(block));
            newrecord.markingstring = block->MarkingString();
            path = func->AddFontText(block, oldrecord.insertionpoint, 0);
        }
        newpath = path;
    } else {
        block->SetMarkingString(func->GetMarkingString(block));
        newrecord.markingstring = block->MarkingString();
        newpath = func->AddFontText(block, block->InsertionPoint(), 0);
    }
    // Read after the last layout in either branch, so the record matches newpath.
    newrecord.insertionpoint = block->InsertionPoint();
    newrecord.originalheight = block->OriginalHeight();
    newrecord.originalwidth = block->OriginalWidth();
    newrecord.dotmarking = block->isDotMarking();
    // A symbol's layout sets its module pitch from the font height.
    newrecord.dotspacing = block->DMXDotSpacing();
    if (block->isCircularText()) {
        // Until the first redo the circle is the one before the edit.
        block->SetBaseCurve(oldrecord.basepath);
        block->SetCurvePercentage(oldrecord.percentage);
        block->SetCircleCenter(oldrecord.centerpoint);
        block->SetAngle(oldrecord.angle);
    }
}

void modifytextcmd::apply(const mtp& r, const QPainterPath& path)
{
    const QRectF before = editcmdsupport::blockrect(block);
    // Handles are off while record and path change, and come back only on a selected block.
    block->NodesVisibility(false);
    mtpToBlock(r, block);
    block->setmyPath(path);
    if (block->isSelected())
        block->NodesVisibility(true);
    editcmdsupport::repaint(editor ? editor->scene() : nullptr, before, block);
    editcmdsupport::notify(editor, block);
}

void modifytextcmd::redo() { apply(newrecord, newpath); }

void modifytextcmd::undo() { apply(oldrecord, oldpath); }
