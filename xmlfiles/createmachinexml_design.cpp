// The design file: its header, code tables and the "Blocks" element, and the
// file writer.
#include "createmachinexml.h"

#include <QDebug>

#include "baseblockentity.h"
#include "designfields.h"
#include "designobj.h"
#include "globals.h"
#include "readallxml.h"
#include "safefilename.h"

QString createmachinexml::designFilePath(const QString& designName)
{
    return gDesignsFolder + designName + QLatin1String(".sim");
}

QByteArray createmachinexml::DesignXML(designobj* mydesign)
{
    QDomDocument doc;
    QDomElement root = startDocument(doc, QStringLiteral("GlemoraDesign"));
    designobj& design = *mydesign;

    for (const designfields::Field<designobj>& field : designfields::headerFields())
        addtextelement(doc, root, QString::fromLatin1(field.tag), designfields::valueText(field.kind, field.get(design)));
    for (const designfields::CodeTable<designobj>& table : designfields::headerCodeTables()) {
        const QString word = QString::fromLatin1(table.word);
        for (int i = 0; i < table.count; ++i)
            addtextelement(doc, root, word + QString::number(i), table.get(design, i));
    }

    QDomElement blocks = addchildelement(doc, root, QStringLiteral("Blocks"), QString());
    for (baseblockentity* block : design.blocks()) {
        if (block->isPolyLine() || block->isCurve() || block->isRectangle() || block->isLine() || block->isCircle()
            || block->isEllipse() || block->isPolygon() || block->isArc() || block->isHatch() || block->isVector()
            || block->isPoint())
            createline(block, doc, blocks);
        else if (block->isText())
            createtext(block, doc, blocks);
        else if (block->isTimer() || block->isStartSwitch() || block->isBarPrinter() || block->isSerialOutput())
            createnongraph(block, doc, blocks);
        // Tables, groups, bitmaps and scales have no element: they are not stored.
    }
    return serialise(doc);
}

bool createmachinexml::CreateDesignXML(designobj* mydesign)
{
    if (!mydesign)
        return false;
    // The name comes from the user or the machine and becomes a file name
    // unchanged: it must never lead out of the Designs folder or name a device.
    if (!isSafeFileName(mydesign->DesignName())) {
        qDebug() << "Design file not written: the design name is not a usable file name";
        return false;
    }
    const QByteArray bytes = DesignXML(mydesign);
    // A file the reader would refuse is no save at all; the old file is kept.
    if (bytes.size() > readallxml::MaxDesignFileBytes) {
        qDebug() << "Design file not written: its" << bytes.size() << "bytes exceed what can be read back ("
                 << readallxml::MaxDesignFileBytes << ")";
        return false;
    }
    // Design files hold the open and modify passwords.
    return saveFile(designFilePath(mydesign->DesignName()), bytes, true);
}
