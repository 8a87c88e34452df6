// The design file: its header, code tables and the "Blocks" element, and the
// file writer.
#include "createmachinexml.h"

#include <QDebug>
#include <QPainterPath>

#include <algorithm>

#include "baseblockentity.h"
#include "designfields.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "readallxml.h"
#include "safefilename.h"
#include "textpathitem.h"
#include "xmlbodywriter.h"
#include "xmlfileslog.h"

namespace {

// What a design's file takes, a little over, so that its buffer is taken
// once and is not much larger than the file: the header with its code tables some
// 4 kB, a block's own values some 400 bytes (a text block's 5.4 kB), a
// path element's "Point" some 84 bytes.
constexpr qint64 HeaderBytes = 4 * 1024;
constexpr qint64 BlockBytes = 512;
constexpr qint64 TextBlockBytes = 6 * 1024;
constexpr qint64 PointBytes = 88;

int expectedBytes(designobj& design)
{
    qint64 bytes = HeaderBytes;
    for (baseblockentity* block : design.blocks()) {
        if (auto* path = qobject_cast<linecurvepathitem*>(block))
            bytes += BlockBytes + PointBytes * path->path().elementCount();
        else if (auto* text = qobject_cast<textpathitem*>(block))
            bytes += TextBlockBytes + PointBytes * text->BaseCurve().elementCount();
        else
            bytes += BlockBytes;
    }
    return int(std::min<qint64>(bytes, readallxml::MaxDesignFileBytes));
}

}

QString createmachinexml::designFilePath(const QString& designName)
{
    return gDesignsFolder + designName + QLatin1String(".sim");
}

QByteArray createmachinexml::DesignXML(designobj* mydesign)
{
    designobj& design = *mydesign;
    XmlBodyWriter writer(expectedBytes(design));
    writer.startDocument(QStringLiteral("GlemoraDesign"));

    for (const designfields::Field<designobj>& field : designfields::headerFields())
        writer.textElement(QLatin1String(field.tag), designfields::valueText(field.kind, field.get(design)));
    for (const designfields::CodeTable<designobj>& table : designfields::headerCodeTables()) {
        const QByteArray word(table.word);
        for (int i = 0; i < table.count; ++i)
            writer.textElement(word + QByteArray::number(i), table.get(design, i));
    }

    writer.startList(QLatin1String("Blocks"));
    for (baseblockentity* block : design.blocks()) {
        if (block->isPolyLine() || block->isCurve() || block->isRectangle() || block->isLine() || block->isCircle()
            || block->isEllipse() || block->isPolygon() || block->isArc() || block->isHatch() || block->isVector()
            || block->isPoint())
            createline(block, writer);
        else if (block->isText())
            createtext(block, writer);
        else if (block->isTimer() || block->isStartSwitch() || block->isBarPrinter() || block->isSerialOutput())
            createnongraph(block, writer);
        // Tables, groups, bitmaps and scales have no element: they are not stored.
    }
    writer.endList();
    return writer.finish();
}
bool createmachinexml::CreateDesignXML(designobj* mydesign)
{
    if (!mydesign)
        return false;
    // The name comes from the user or the machine and becomes a file name
    // unchanged: it must never lead out of the Designs folder or name a device.
    if (!isSafeFileName(mydesign->DesignName())) {
        qCDebug(lcXmlFiles) << "Design file not written: the design name is not a usable file name";
        return false;
    }
    const QByteArray bytes = DesignXML(mydesign);
    // A file the reader would refuse is no save at all; the old file is kept.
    if (bytes.size() > readallxml::MaxDesignFileBytes) {
        qCDebug(lcXmlFiles) << "Design file not written: its" << bytes.size() << "bytes exceed what can be read back ("
                            << readallxml::MaxDesignFileBytes << ")";
        return false;
    }
    // Design files hold the open and modify passwords.
    return saveFile(designFilePath(mydesign->DesignName()), bytes, true);
}
