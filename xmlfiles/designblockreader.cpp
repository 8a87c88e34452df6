/*
 * Turns one stored block into a live one and judges whether its stored place can be accepted.
 * readBlock sorts the type number into a class, gets an object from the factory or makes a plain
 * one, sets its type and list name, and then lets the reader for that class fill in the rest.
 * Paths take their outline from stored points, while texts are laid out again from their values
 * and draw on an allowance the caller shares between reads. placeRefusal works on the stored
 * values alone and is not called by readBlock, so a caller that wants the coordinate bound kept
 * asks it beforehand.
 */
#include "designblockreader.h"

#include <QDebug>
#include <QFileInfo>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "designblockfactory.h"
#include "designfields.h"
#include "designobj.h"
#include "elementindex.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "textlayout.h"
#include "textpathitem.h"
#include "xmlfileslog.h"

namespace {

// Decides which object is made and which reader fills it; None means no block is made at all.
enum class BlockClass { None, Path, Text, NonGraphic };

// Takes a plain int because the number comes straight from the file and may match no enumerator;
// such a number falls to default and gives None.
BlockClass classOf(int type)
{
    switch (type) {
    case CommonFunctions::PolyLine:
    case CommonFunctions::Curve:
    case CommonFunctions::Rectangle:
    case CommonFunctions::Circle:
    case CommonFunctions::Ellipse:
    case CommonFunctions::Polygon:
    case CommonFunctions::Arc:
    case CommonFunctions::Hatch:
    case CommonFunctions::Vector:
    case CommonFunctions::Point:
    case CommonFunctions::Line:
        return BlockClass::Path;
    case CommonFunctions::Text:
        return BlockClass::Text;
    case CommonFunctions::Timer:
    case CommonFunctions::StartSwitch:
    case CommonFunctions::BarPrinter:
    case CommonFunctions::SerialOutput:
        return BlockClass::NonGraphic;
    default:
        return BlockClass::None;
    }
}

// The factory's block, or a plain one in memory (or when the factory gave none).
template <class Block>
Block* made(designblockfactory* factory, Block* (designblockfactory::*create)())
{
    // The member pointer names the factory method to call, and its return type fixes Block, so the
    // fallback is a plain object of that same class.
    if (factory) {
        if (Block* block = (factory->*create)())
            return block;
        qCDebug(lcXmlFiles) << "The view gave no block; reading a plain one";
    }
    return new Block;
}

// The bound itself is allowed: 100000 passes in either direction and 100000.5 does not. A value
// that is no number fails too, because a comparison with NaN is false, so callers need no separate
// test for it.
bool withinReach(double value) { return std::abs(value) <= designblockreader::MaxCoordinate; }

// Shared by placeRefusal and the path reader, so the point that is checked is the point that is
// used.
QPointF insertionPoint(const ElementIndex& values)
{
    const double y = values.real(QStringLiteral("InsertionY"));
    const double x = values.real(QStringLiteral("InsertionX"));
    return QPointF(x, y);
}

// Expects the type and list name to be set already: the type checks below choose the extra values
// to read, and the logo warning quotes the name.
void readPathBlock(linecurvepathitem* block, const StoredBlock& stored, QStringList* warnings, bool lookForLogo)
{
    const ElementIndex& values = stored.values;
    block->SetGroupRefNo(values.integer(QStringLiteral("GroupRefNo")));
    block->SetEnableMark(values.flag(QStringLiteral("MarkEnabled")));
    block->SetLocked(values.flag(QStringLiteral("LockEnabled")));
    block->SetZCoordinate(values.real(QStringLiteral("ZValue")));
    block->SetAspect(values.flag(QStringLiteral("AspectRatio")));
    block->SetAngle(values.real(QStringLiteral("AngleofMark")));
    block->SetForceCode(values.integer(QStringLiteral("ForceCode")));
    block->SetCustomPLTSize(values.flag(QStringLiteral("CustomPLTSize")));
    block->setmyPath(designblockreader::pathFromPoints(stored.pathPoints));

    // Just points and logos take an insertion point here; for other path types the place lies in
    // the outline's own coordinates.
    if (block->isPoint())
        block->SetInsertPoint(insertionPoint(values));
    if (block->isVector()) {
        const QString fileName = values.text(QStringLiteral("PLTFileName"));
        block->SetPLTFile(fileName);
        block->SetInsertPoint(insertionPoint(values));
        // The outline is the stored one either way. A logo whose file has
        // gone stays a logo (so its file, size and place are not lost at the
        // next save); the user is told instead.
        if (lookForLogo && !QFileInfo::exists(designblockreader::logoFilePath(fileName))) {
            const QString warning = QStringLiteral("Logo file \"%1\" of block \"%2\" not found; the logo keeps its "
                                                   "stored outline")
                                        .arg(fileName, block->NameinList());
            // Logged in either case, but collected for the user only when the caller passed a
            // list.
            qWarning().noquote() << warning;
            if (warnings)
                *warnings << warning;
        }
    }
}

// The order matters: base curve, fields and code tables go into the block first, because the
// marking string and then the layout are worked out from the block itself.
void readTextBlock(textpathitem* block, const StoredBlock& stored, designobj* design, bool onCanvas,
                   bool storedMarkingString, designblockreader::LayoutAllowance* allowance)
{
    const ElementIndex& values = stored.values;
    block->SetGroupRefNo(values.integer(QStringLiteral("GroupRefNo")));
    block->SetBaseCurve(designblockreader::pathFromPoints(stored.basePoints));
    for (const designfields::Field<textpathitem>& field : designfields::textBlockFields()) {
        // Rows without a setter are passed over. Type and list name were set by readBlock, and the
        // marking string is dealt with below.
        if (field.set)
            field.set(*block, values.value(field.kind, QString::fromLatin1(field.tag)));
    }
    for (const designfields::CodeTable<textpathitem>& table : designfields::textBlockCodeTables()) {
        const QString word = QString::fromLatin1(table.word);
        // Entries are numbered from 0 after the table's word: Month0, Month1 and so on.
        for (int i = 0; i < table.count; ++i)
            table.set(*block, i, values.text(word + QString::number(i)));
    }

    // A design's stored marking string is not read: it is made again from
    // the command string and the counter, and the text laid out again from
    // it. A copy keeps the marking string of the block it was taken from.
    if (storedMarkingString)
        block->SetMarkingString(values.text(QStringLiteral("MarkingString")));
    else
        block->SetMarkingString(TextLayout::GetMarkingString(block, design));
    TextLayout layout;
    // The limit is what earlier texts left over, not the full allowance. Without an allowance no
    // limit is set.
    if (allowance)
        layout.setElementLimit(allowance->left);
    const QPainterPath laidOut = layout.AddFontText(block, block->InsertionPoint(), 0);
    if (allowance) {
        // Once set, exceeded stays set, whatever later texts do. The elements laid out are then
        // taken off: with 800000 left, a text of 550 elements leaves 799450 for the next.
        allowance->exceeded = allowance->exceeded || layout.cutShort();
        allowance->left -= laidOut.elementCount();
    }
    // Kept at its size: grown glyph by glyph, the laid-out path holds room
    // for up to as many elements again.
    QPainterPath outline;
    outline.reserve(laidOut.elementCount());
    outline.addPath(laidOut);
    // In memory the block keeps the size it was saved with; on the canvas
    // it takes its outline's size when it is made movable.
    const double width = block->Width();
    const double height = block->Height();
    block->setmyPath(outline);
    if (!onCanvas) {
        block->SetWidth(width);
        block->SetHeight(height);
    }
}

void readNonGraphicBlock(nongraphicentity* block, const ElementIndex& values)
{
    block->SetEnableMark(values.flag(QStringLiteral("MarkEnabled")));
    block->SetLocked(values.flag(QStringLiteral("LockEnabled")));
    block->SetZCoordinate(values.real(QStringLiteral("ZValue")));
    // A type that matches none of these three checks keeps just the values set above.
    if (block->isTimer())
        block->SetTimerInterval(values.integer(QStringLiteral("TimerValue")));
    if (block->isBarPrinter()) {
        block->SetPrinterLocation(values.text(QStringLiteral("PrinterLocation")));
        block->SetPRNFileName(values.text(QStringLiteral("PRNFileName")));
        block->SetBarCombination(values.text(QStringLiteral("BarCombination")));
    }
    if (block->isSerialOutput())
        block->SetSerialCommandString(values.text(QStringLiteral("SerialCommandString")));
}

}

QString designblockreader::logoFilePath(const QString& storedName)
{
    // Tested before the endings, since a built-in name may itself end in "plt" and would otherwise
    // be sought in the PLT folder. mid(1) drops the colon.
    if (storedName.startsWith(QLatin1Char(':')))
        return QStringLiteral(":/Calbruneth/PLT/") + storedName.mid(1);
    // Folder and name are joined as they stand, so the folder text has to bring its own closing
    // separator.
    if (storedName.endsWith(QLatin1String("plt"), Qt::CaseInsensitive))
        return gPLTFolder + storedName;
    if (storedName.endsWith(QLatin1String("dxf"), Qt::CaseInsensitive))
        return gDXFFolder + storedName;
    return storedName;
}

QString designblockreader::blockLabel(const StoredBlock& stored, int number)
{
    const QString name = stored.values.text(QStringLiteral("NameintheList"));
    if (name.isEmpty())
        return QStringLiteral("Block %1").arg(number);
    // The name goes in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    return QStringLiteral("Block %1 (\"%2\")").arg(number).arg(name);
}

QString designblockreader::allowanceRefusal(const QString& what, int limit, const StoredBlock& stored, int number)
{
    qCDebug(lcXmlFiles) << "Refusing a" << what << "whose texts pass" << limit << "path elements at block" << number;
    // Each arg call fills both places of its number, which is why three calls serve five
    // placeholders. The label comes last because it may hold a percent sign from the block's name.
    return QStringLiteral("The texts of the %1 make more than %2 points of outline, %3 passing that: a %1 may hold at "
                          "most %2.")
        .arg(what)
        .arg(limit)
        .arg(blockLabel(stored, number));
}

// Looks at the insertion point first and then at the stored points, and reports the first one
// found outside. Types without a place pass with an empty text.
QString designblockreader::placeRefusal(const StoredBlock& stored, int number)
{
    const BlockClass blockClass = classOf(stored.values.integer(QStringLiteral("TypeofBlock")));
    if (blockClass != BlockClass::Path && blockClass != BlockClass::Text)
        return QString();
    QString what;
    QPointF where;
    const QPointF insertion = insertionPoint(stored.values);
    // One coordinate out of reach is enough.
    const auto outside = [](const QPointF& p) { return !withinReach(p.x()) || !withinReach(p.y()); };
    if (outside(insertion)) {
        what = QStringLiteral("its insertion point");
        where = insertion;
    }
    // A text's outline is laid out again from its text; only its base
    // curve is read.
    const auto look = [&](const QVector<StoredPoint>& points, const QString& kind) {
        // The test on what ends the search at the first hit, and skips it altogether when the
        // insertion point has already failed.
        for (int i = 0; what.isEmpty() && i < points.size(); ++i) {
            const QPointF p(points.at(i).x, points.at(i).y);
            if (outside(p)) {
                what = kind;
                where = p;
            }
        }
    };
    if (blockClass == BlockClass::Path)
        look(stored.pathPoints, QStringLiteral("a point of its outline"));
    else
        look(stored.basePoints, QStringLiteral("a point of its base curve"));
    if (what.isEmpty())
        return QString();
    // The log gives raw canvas units while the message divides by ten: an x of 123456 is shown as
    // 12345.6 mm, and the bound as 10000 mm.
    qCDebug(lcXmlFiles) << "Refusing block" << number << "lying at" << where;
    // Canvas units are tenths of a millimetre.
    return QStringLiteral("%1 lies outside what a marking window can hold: %2 is at x %3 mm, y %4 mm, and no block may "
                          "reach further than %5 mm from the origin.")
        .arg(blockLabel(stored, number))
        .arg(what)
        .arg(where.x() / 10, 0, 'g', 8)
        .arg(where.y() / 10, 0, 'g', 8)
        .arg(MaxCoordinate / 10, 0, 'f', 0);
}

QPainterPath designblockreader::pathFromPoints(const QVector<StoredPoint>& points)
{
    QPainterPath path;
    // The index moves by the number of points used, one for a move or line and three for a curve,
    // so it is advanced inside the cases.
    for (int i = 0; i < points.size();) {
        const StoredPoint& p = points.at(i);
        switch (p.type) {
        case QPainterPath::MoveToElement:
            path.moveTo(p.x, p.y);
            ++i;
            break;
        // The comparison is exact and looks at the stored point just before. A move to (5, 5)
        // followed by a line to (5, 5) goes to appendDot; a line to (8, 5) goes to appendLine.
        case QPainterPath::LineToElement:
            // A dot (a line of no length after its move) is kept, and so is
            // a point held twice (a logo read back from the machine).
            if (i > 0 && points.at(i - 1).type == QPainterPath::MoveToElement && points.at(i - 1).x == p.x
                && points.at(i - 1).y == p.y)
                CommonFunctions::appendDot(path, QPointF(p.x, p.y));
            else
                CommonFunctions::appendLine(path, QPointF(p.x, p.y));
            ++i;
            break;
        case QPainterPath::CurveToElement:
            // A curve uses points i to i + 2. With 7 points one starting at 4 still fits, while
            // one starting at 5 ends the path with what was built so far. The types of the two
            // following points are not looked at.
            if (i + 2 >= points.size())
                return path;
            path.cubicTo(p.x, p.y, points.at(i + 1).x, points.at(i + 1).y, points.at(i + 2).x, points.at(i + 2).y);
            i += 3;
            break;
        // Still has to advance, or the loop would stay on this point for ever.
        default:
            ++i;
            break;
        }
    }
    return path;
}

baseblockentity* designblockreader::readBlock(const StoredBlock& stored, designobj* design, designblockfactory* factory,
                                              QStringList* warnings, Source source, LayoutAllowance* allowance)
{
    const bool clipboard = source == Source::Clipboard;
    // A clipboard block counts as interactive even without a factory, so its text keeps the size
    // setmyPath gives it and it is made movable.
    const bool interactive = factory || clipboard;
    const ElementIndex& values = stored.values;
    const int type = values.integer(QStringLiteral("TypeofBlock"));
    const BlockClass blockClass = classOf(type);
    // Leaves before the factory is asked, so the view makes no object for a type that is not read.
    if (blockClass == BlockClass::None)
        return nullptr;

    baseblockentity* block = nullptr;
    switch (blockClass) {
    case BlockClass::Path:
        block = made(factory, &designblockfactory::createthepathitem);
        break;
    case BlockClass::Text:
        block = made(factory, &designblockfactory::createthetextitem);
        break;
    case BlockClass::NonGraphic:
        block = made(factory, &designblockfactory::createthenongraphitem);
        break;
    // Already returned above; listed so that the switch covers the whole enum.
    case BlockClass::None:
        break;
    }
    // Owned here until it is complete: a failure part-way leaves nothing behind.
    std::unique_ptr<baseblockentity> owner(block);
    // Set before the readers run, as they ask the block which type it is.
    block->SetTypeofBlock(static_cast<CommonFunctions::entities>(type));
    block->SetNameinList(values.text(QStringLiteral("NameintheList")));

    if (auto* path = qobject_cast<linecurvepathitem*>(block))
        readPathBlock(path, stored, warnings, !clipboard);
    else if (auto* text = qobject_cast<textpathitem*>(block))
        readTextBlock(text, stored, design, interactive, clipboard, allowance);
    else if (auto* other = qobject_cast<nongraphicentity*>(block))
        readNonGraphicBlock(other, values);

    // On the canvas a block takes the mouse; in memory it stays passive.
    if (interactive) {
        // Blocks without graphics match neither cast and are left as they are.
        if (auto* path = qobject_cast<linecurvepathitem*>(block)) {
            path->SetItemSelectable(true);
            path->setAcceptHoverEvents(true);
            path->SetItemMovable(true);
        } else if (auto* text = qobject_cast<textpathitem*>(block)) {
            text->SetItemSelectable(true);
            text->setAcceptHoverEvents(true);
            text->SetItemMovable(true);
        }
    }
    if (auto* path = qobject_cast<linecurvepathitem*>(block))
        path->isPlaced = true;
    else if (auto* text = qobject_cast<textpathitem*>(block))
        text->isPlaced = true;
    // Nothing that can fail follows, so ownership passes to the caller here.
    return owner.release();
}
