/*
 * Builds text blocks in code, turns them into a design file's bytes, and counts the filled texts
 * in a list. The vector keeps ownership throughout: saved() passes the design raw pointers, so the
 * blocks must live until it returns.
 */
#include "saveddesigns.h"

#include <QPointF>

#include "createmachinexml.h"
#include "designobj.h"
#include "textpathitem.h"

namespace saveddesigns {

Blocks strokeTexts(int count)
{
    Blocks blocks;
    for (int i = 0; i < count; ++i) {
        auto* text = new textpathitem;
        blocks.emplace_back(text);
        text->SetTypeofBlock(CommonFunctions::Text);
        text->SetCommandString(QStringLiteral("LOT %1").arg(i, 4, 10, QLatin1Char('0')));
        text->SetTypeofFont(1);
        text->SetFontFile(QStringLiteral(":STANDARD.mod"));
        text->SetFontHeight(3);
        // Remainders keep x in 0..899 and y in 20..669; text 25 lands at (25, 45).
        text->SetInsertPoint(QPointF((i * 37) % 900, 20 + (i * 53) % 650));
    }
    return blocks;
}

QByteArray saved(const QString& name, const Blocks& blocks)
{
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(name);
    for (const auto& block : blocks)
        design.AddBlocktoList(block.get());
    return createmachinexml().DesignXML(&design);
}

int textsWithText(const QList<baseblockentity*>& blocks)
{
    int count = 0;
    for (baseblockentity* block : blocks) {
        // The cast gives null for other kinds of block.
        auto* text = dynamic_cast<textpathitem*>(block);
        if (text && !text->CommandString().isEmpty())
            ++count;
    }
    return count;
}

}
