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

namespace {

}

modifytextcmd::modifytextcmd(textpathitem* block, mtp oldValues, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , editor(editor)
    , oldpath(block->path())
    , oldrecord(oldValues)
{
    newrecord = mtpFromBlock(block);
    std::unique_ptr<commonviewfunc> func(new commonviewfunc);
    if (block->isCircularText()) {
        double angle = newrecord.angle;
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
        block->SetMarkingString(func->GetMarkingString(block));
        newrecord.markingstring = block->MarkingString();
        QPainterPath path = func->AddFontText(block, block->InsertionPoint(), 0);
        const QList<qreal> glyphs = func->GetGlyphPercents();
        if (block->isAutoAlignCircular() && !glyphs.isEmpty()) {
            newrecord.percentage = circlegeometry::autoalignpercentage(
                glyphs.first(), glyphs.last(), block->AutoALignmentAngle(), block->isFlipTextCurve());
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
    block->NodesVisibility(false);
    block->SetAutoAdjustSpacing(r.autospacing);
    block->SetMarkingString(r.markingstring);
    block->SetCommandString(r.commandstring);
    block->SetTypeofFont(r.fonttype);
    block->SetFontFile(r.fontfile);
    block->SetSpacing(r.spacing);
    block->SetFlipText(r.fliptext);
    block->SetFontHeight(r.fontheight);
    block->SetCircularText(r.textoncircle);
    block->SetCircleDiameter(r.circlediameter);
    block->SetCircleCenter(r.centerpoint);
    block->SetBaseCurve(r.basepath);
    block->SetCurvePercentage(r.percentage);
    block->SetConstantWidth(r.constwidth);
    block->SetWidthScale(r.widthscale);
    block->SetLength(r.length);
    block->SetAngle(r.angle);
    block->setmyPath(path);
    block->SetInsertPoint(r.insertionpoint);
    block->SetOriginalHeight(r.originalheight);
    block->SetOriginalWidth(r.originalwidth);
    block->SetDotMarking(r.dotmarking);
    block->SetDMXSize(r.sizeofmatrix);
    block->SetDMXSizeDescription(r.matrixsizedescription);
    block->SetDMXSquareCode(r.matrixsquare);
    block->SetQRERRORcode(r.qrerrorcode);
    block->SetDMXDotSpacing(r.dotspacing);
    block->SetQRSize(r.qrsizecode);
    block->SetQRERRORDescription(r.qrerrordescription);
    block->SetQRSizeDescription(r.qrsizedescription);
    block->SetAutoAlignCircular(r.autoaligncircular);
    block->SetAutoAlignmentAngle(r.autoalignangle);
    block->SetForceCode(r.forcecode);
    block->SetScanPrefix(r.scanprefix);
    block->SetScanSuffix(r.scansuffix);
    block->SetStartChar(r.startchar);
    block->SetCharLength(r.charlength);
    block->SetMatchCondition(r.selectcondition);
    block->SetMatchStart(r.matchstart);
    block->SetMatchLen(r.matchlen);
    block->SetMatchString(r.matchstring);
    block->SetPopulated(r.populated);
    block->SetScanCommandString(r.scancommandstring);
    block->SetCSVColumnNo(r.csvcolumnno);
    block->SetFixedCenter(r.fixedcenter);
    block->SetDigits(r.digits);
    block->SetMaxDigits(r.maxdigits);
    block->SetIncrement(r.increment);
    block->SetCurrentValue(r.currentvalue);
    block->SetStartValue(r.startvalue);
    block->SetStopValue(r.stopvalue);
    block->SetTypeofReset(r.typeofreset);
    block->SetResetTimeofDay(r.resettime);
    block->SetResetJulianDay(r.resetjulianday);
    if (block->isSelected())
        block->NodesVisibility(true);
    editcmdsupport::repaint(editor ? editor->scene() : nullptr, before, block);
    editcmdsupport::notify(editor, block);
}

void modifytextcmd::redo() { apply(newrecord, newpath); }

void modifytextcmd::undo() { apply(oldrecord, oldpath); }
