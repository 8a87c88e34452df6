// The clipboard file: blocks written in the design file's "Block" form, to be
// read back as fresh copies.
#include "createmachinexml.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include "baseblockentity.h"
#include "globals.h"
#include "textpathitem.h"
#include "xmlbodywriter.h"

namespace {

// Serves as the root name and as the file's base name, so changing it changes both the format and
// the path.
const QString ClipboardName = QStringLiteral("Clipboard");

// The block behind a scene item; null for handles, control lines and any
// other item that is not a block.
baseblockentity* blockOf(QGraphicsItem* item) { return dynamic_cast<baseblockentity*>(item); }

// Points fall under default and stay out of the clipboard, although createline can write them for
// a design. Text falls there too; ClipboardXML handles it in a branch of its own.
bool isWrittenAsPath(baseblockentity* block)
{
    switch (block->TypeofBlock()) {
    case CommonFunctions::PolyLine:
    case CommonFunctions::Curve:
    case CommonFunctions::Rectangle:
    case CommonFunctions::Circle:
    case CommonFunctions::Ellipse:
    case CommonFunctions::Polygon:
    case CommonFunctions::Arc:
    case CommonFunctions::Hatch:
    case CommonFunctions::Vector:
    case CommonFunctions::Line:
        return true;
    default:
        return false;
    }
}

}

QString createmachinexml::clipboardFilePath() { return gDesignsFolder + ClipboardName + QLatin1String(".clp"); }

// Blocks keep the order of the list. With nothing suitable in it the result is still a complete
// document, with an empty "Blocks" list.
QByteArray createmachinexml::ClipboardXML(const QList<QGraphicsItem*>& selectedItems)
{
    XmlBodyWriter writer;
    writer.startDocument(ClipboardName);
    writer.startList(QLatin1String("Blocks"));
    for (QGraphicsItem* item : selectedItems) {
        baseblockentity* block = blockOf(item);
        // Must come before the type tests, which read from the block.
        if (!block)
            continue;
        if (isWrittenAsPath(block))
            createline(block, writer);
        else if (block->TypeofBlock() == CommonFunctions::Text)
            createtext(block, writer);
    }
    writer.endList();
    return writer.finish();
}

// A null item gives the same empty document.
QByteArray createmachinexml::ClipboardXML(textpathitem* curitem)
{
    XmlBodyWriter writer;
    writer.startDocument(ClipboardName);
    writer.startList(QLatin1String("Blocks"));
    if (curitem)
        createtext(curitem, writer);
    writer.endList();
    return writer.finish();
}

bool createmachinexml::createClipboardXML(const QList<QGraphicsItem*>& selectedItems)
{
    return saveFile(clipboardFilePath(), ClipboardXML(selectedItems));
}

// Without a scene the list is empty, and the file is still written: an earlier clipboard is
// replaced by one without blocks, not kept.
bool createmachinexml::createClipboardXML(QGraphicsScene* myscene)
{
    return createClipboardXML(myscene ? myscene->selectedItems() : QList<QGraphicsItem*>());
}

bool createmachinexml::createClipboardXML(textpathitem* curitem)
{
    return saveFile(clipboardFilePath(), ClipboardXML(curitem));
}
