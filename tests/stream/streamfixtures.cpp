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
    adoptAll();
    design.setBlocks({});
    qDeleteAll(owned);
}

void OwningDesign::adoptAll()
{
    for (baseblockentity* block : design.blocks()) {
        if (!owned.contains(block))
            owned.append(block);
    }
}

textpathitem* textBlock(int fontType, const QString& fontFile, const QString& command, const QPointF& at,
                        double height)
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

QByteArray hex(const QByteArray& bytes)
{
    return bytes.toHex(' ');
}

QByteArray bytesFromHex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

}
