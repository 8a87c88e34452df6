/*
 * Lays out a text block when the command is built, either as a new block at a point or as a copy
 * beneath another one. Both constructors adopt the block, set its marking string before asking for
 * the glyph path, and end in finish(), which sets the pen, type and dot marking.
 */
#include "addtextcmd.h"

#include <QLineF>
#include <QPainterPath>
#include <QPen>

#include <cmath>

#include "circlegeometry.h"
#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "globals.h"
#include "machinetype.h"
#include "designeditor.h"
#include "textpathitem.h"

namespace {

constexpr int StrokeFont = 1;
// Scene units per millimetre.
constexpr double UnitsPerMm = 10.0;

QPen blackPen()
{
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

// The circle a new circular text follows, built around the clicked point.
void buildbasecircle(textpathitem* block, QPointF point)
{
    const circlegeometry::circle circle =
        circlegeometry::circlefortext(point, block->CircleCenter(), block->CircleDiameter(), block->Angle(), false);
    block->SetCircleCenter(circle.centre);
    block->SetBaseCurve(circlegeometry::basecircle(circle.centre, circle.radius));
    block->SetCurvePercentage(circlegeometry::circlepercentage(block->Angle()));
}

}

addtextcmd::addtextcmd(QPointF point, designeditor* editor, QUndoCommand* parent)
    : addblockcmd(editor, true, parent)
{
    empty = false;
    block = editor->createthetextitem();
    adopt(block);

    // A block that already has a base curve keeps it. Otherwise the circle must exist before
    // AddFontText runs below, so the first layout has a curve to follow.
    if (block->isCircularText() && block->BaseCurve().isEmpty())
        buildbasecircle(block, point);

    auto* functions = new commonviewfunc;
    block->SetMarkingString(functions->GetMarkingString(block));
    QPainterPath path = functions->AddFontText(block, point, 0);

    // Auto-alignment needs two layouts: the first yields the glyph percents, and the second places
    // the text with the percentage worked out from the first and last of them. A percentage of
    // 0.25 sets the angle to 360 - 90 = 270. Without glyphs the first path stands.
    if (block->TypeOfFont() == StrokeFont && block->isCircularText() && block->isAutoAlignCircular()) {
        const QList<qreal> percents = functions->GetGlyphPercents();
        if (!percents.isEmpty()) {
            const double percentage =
                circlegeometry::autoalignpercentage(percents.first(), percents.last(), block->AutoALignmentAngle(),
                                                    block->isFlipTextCurve());
            block->SetCurvePercentage(percentage);
            block->SetAngle(360.0 - 360.0 * percentage);
            path = functions->AddFontText(block, point, 0);
        }
    }
    block->setmyPath(path);
    delete functions;
    finish(block);
}

addtextcmd::addtextcmd(QPointF point, QPointF heldinsertion, textpathitem* copy, designeditor* editor,
                       QUndoCommand* parent)
    : addblockcmd(editor, true, parent)
    , block(copy)
{
    empty = copy == nullptr;
    if (empty)
        return;
    adopt(block);

    auto* functions = new commonviewfunc;
    block->SetMarkingString(functions->GetMarkingString(block));
    // This first layout serves only to measure the height. With a height of 50 and a spacing of 2,
    // the copy goes 50 + 10 * 2 = 70 units below the held insertion point. Without a machine the
    // spacing is 0.
    const double height = functions->AddFontText(block, point, 0).boundingRect().height();
    const double spacing = gMachine ? gMachine->BlockSpacing() : 0.0;
    const QPointF under(heldinsertion.x(), heldinsertion.y() + height + UnitsPerMm * spacing);
    block->setmyPath(functions->AddFontText(block, under, 0));
    delete functions;
    finish(block);
}

void addtextcmd::finish(textpathitem* target)
{
    target->setPen(blackPen());
    target->SetTypeofBlock(CommonFunctions::Text);
    if (target->TypeOfFont() == StrokeFont)
        target->SetDotMarking(target->FontFileName().contains(QLatin1String("dot"), Qt::CaseInsensitive));
}
