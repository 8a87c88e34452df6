/*
 * Builds the blocks, paths and sample designs that the stream tests encode and read back. The
 * block builders return bare heap pointers; add() puts one into a design, and OwningDesign deletes
 * what its design lists when it goes. The path builders supply outlines for logoBlock, and
 * fillEveryKind combines the builders into one design whose block order and values the tests check
 * by index.
 */
#include "streamfixtures.h"

#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "textpathitem.h"

namespace streamfixtures {

OwningDesign::OwningDesign() = default;

OwningDesign::~OwningDesign()
{
    // add() leaves owned untouched, so the blocks are collected here, also when a failed check
    // left the test early. The design's list is emptied before the delete, so it holds no dangling
    // pointers.
    adoptAll();
    design.setBlocks({});
    qDeleteAll(owned);
}

void OwningDesign::adoptAll()
{
    for (baseblockentity* block : design.blocks()) {
        // The destructor runs this again after a test did; a block listed twice would be deleted
        // twice.
        if (!owned.contains(block))
            owned.append(block);
    }
}

textpathitem* textBlock(int fontType, const QString& fontFile, const QString& command, const QPointF& at, double height)
{
    auto* text = new textpathitem();
    text->SetTypeofBlock(CommonFunctions::Text);
    text->SetTypeofFont(fontType);
    text->SetFontFile(fontFile);
    text->SetCommandString(command);
    text->SetFontHeight(height);
    text->SetInsertPoint(at);
    text->SetAngle(0);
    text->SetWidthScale(1.0);
    text->SetSpacing(1.0);
    text->SetCircularText(false);
    text->SetTextonCurve(false);
    commonviewfunc functions;
    // Both calls take the block itself, so its properties are set first, and the marking string
    // before the layout.
    text->SetMarkingString(functions.GetMarkingString(text));
    text->setmyPath(functions.AddFontText(text, at));
    return text;
}

linecurvepathitem* logoBlock(const QPainterPath& path, const QString& file)
{
    auto* logo = new linecurvepathitem();
    logo->SetTypeofBlock(CommonFunctions::Vector);
    logo->SetPLTFile(file);
    logo->setmyPath(path);
    logo->SetInsertPoint(path.boundingRect().topLeft());
    return logo;
}

linecurvepathitem* pointBlock(const QPointF& at)
{
    auto* point = new linecurvepathitem();
    point->SetTypeofBlock(CommonFunctions::Point);
    point->SetInsertPoint(at);
    return point;
}

linecurvepathitem* polylineBlock()
{
    auto* line = new linecurvepathitem();
    line->SetTypeofBlock(CommonFunctions::PolyLine);
    QPainterPath path(QPointF(10, 10));
    path.lineTo(50, 10);
    line->setmyPath(path);
    return line;
}

nongraphicentity* nonGraphicBlock(int type)
{
    auto* block = new nongraphicentity();
    block->SetTypeofBlock(CommonFunctions::entities(type));
    return block;
}

QPainterPath pathOfPoints(const QList<QPointF>& points, const QList<int>& moves)
{
    QPainterPath path;
    for (int i = 0; i < points.size(); ++i) {
        // Index 0 starts a stroke whatever moves holds. Five points with moves { 3 } give one
        // stroke of points 0 to 2 and another of 3 and 4.
        if (i == 0 || moves.contains(i))
            path.moveTo(points.at(i));
        else
            path.lineTo(points.at(i));
    }
    return path;
}

QPainterPath strokesAndDots(const QList<QList<QPointF>>& strokes)
{
    QPainterPath path;
    for (const QList<QPointF>& stroke : strokes) {
        // lineTo() drops a line to the current position, so a dot needs appendDot. A stroke must
        // hold at least one point, as first() is called on it.
        if (stroke.size() == 1) {
            CommonFunctions::appendDot(path, stroke.first());
            continue;
        }
        path.moveTo(stroke.first());
        for (int i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke.at(i));
    }
    return path;
}

void fillEveryKind(OwningDesign& d)
{
    d.design.SetDesignName(QStringLiteral("Round trip"));
    textpathitem* counter = d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"),
                                            QStringLiteral("N@C@ @D@/@M@ @G@"), QPointF(100, 300), 5));
    // Tests count on these numbers: 41 in 4 digits marks as 0041, and one step of 2 makes 43.
    counter->SetCurrentValue(41);
    counter->SetStopValue(9999);
    counter->SetDigits(4);
    counter->SetIncrement(2);
    counter->SetAngle(-15);
    d.add(textBlock(ShmFont, QStringLiteral(":English Sans.shm"), QStringLiteral("AB@C@"), QPointF(100, 500), 4));
    d.add(
        textBlock(DataMatrix, QStringLiteral("Datamatrix Barcode"), QStringLiteral("SN12345"), QPointF(600, 300), 4.5));
    d.add(textBlock(QrCode, QStringLiteral("QR Barcode"), QStringLiteral("HELLO"), QPointF(750, 300), 4.5));
    linecurvepathitem* logo = d.add(
        logoBlock(pathOfPoints({ { 200, 100 }, { 300, 100 }, { 300, 150.5 }, { 250, 120 }, { 260.3, 130 } }, { 3 }),
                  QStringLiteral("star.plt")));
    logo->SetAspect(true);
    d.add(pointBlock(QPointF(12.3, 4.5)));
    // The printer has no record and stands before two blocks, so it changes place on the way back.
    d.add(nonGraphicBlock(CommonFunctions::BarPrinter));
    d.add(nonGraphicBlock(CommonFunctions::StartSwitch));
    d.add(nonGraphicBlock(CommonFunctions::Timer));
}

QByteArray hex(const QByteArray& bytes) { return bytes.toHex(' '); }

QByteArray bytesFromHex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

}
