// The "Block" elements of the design file: path, point and logo blocks, text
// blocks, and the blocks without graphics.
#include "createmachinexml.h"

#include <QDebug>
#include <QPainterPath>

#include "designfields.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "textpathitem.h"

namespace {

// One "Point" per path element (x, y, element type), control points of
// curves included, so replaying them gives the same path.
void appendPoints(createmachinexml& writer, QDomDocument& doc, QDomElement& block, const QString& tag,
                  const QPainterPath& path)
{
    QDomElement points = writer.addchildelement(doc, block, tag, QString());
    static const QString pointTag = QStringLiteral("Point");
    static const QString xTag = QStringLiteral("PointX");
    static const QString yTag = QStringLiteral("PointY");
    static const QString typeTag = QStringLiteral("Type");
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        QDomElement point = writer.addchildelement(doc, points, pointTag, QString());
        writer.addtextelement(doc, point, xTag, createmachinexml::realText(element.x));
        writer.addtextelement(doc, point, yTag, createmachinexml::realText(element.y));
        writer.addtextelement(doc, point, typeTag, QString::number(int(element.type)));
    }
}

// A text block has about two hundred elements; their names are made once
// and shared by every element written (the DOM keeps the shared text).
struct TextBlockTags {
    QVector<QString> fields;
    QVector<QVector<QString>> tables;
    TextBlockTags()
    {
        for (const designfields::Field<textpathitem>& field : designfields::textBlockFields())
            fields << QString::fromLatin1(field.tag);
        for (const designfields::CodeTable<textpathitem>& table : designfields::textBlockCodeTables()) {
            QVector<QString> names;
            for (int i = 0; i < table.count; ++i)
                names << QString::fromLatin1(table.word) + QString::number(i);
            tables << names;
        }
    }
};

const TextBlockTags& textBlockTags()
{
    static const TextBlockTags tags;
    return tags;
}

void logLeftOut(baseblockentity* block, const char* expected)
{
    qDebug() << "Block of type" << int(block->TypeofBlock()) << "left out of the design file: it is no" << expected;
}

}

void createmachinexml::createline(baseblockentity* myblk, QDomDocument doc, QDomElement blockElement)
{
    auto* item = qobject_cast<linecurvepathitem*>(myblk);
    if (!item) {
        logLeftOut(myblk, "path block");
        return;
    }
    QDomElement block = addchildelement(doc, blockElement, QStringLiteral("Block"), QString());
    const auto add = [&](const char* tag, const QString& value) {
        addtextelement(doc, block, QString::fromLatin1(tag), value);
    };
    add("MarkEnabled", boolText(item->isMarkEnabled()));
    add("LockEnabled", boolText(item->isLocked()));
    add("ZValue", realText(item->ZCoordinate()));
    add("TypeofBlock", QString::number(int(item->TypeofBlock())));
    add("NameintheList", item->NameinList());
    add("AspectRatio", boolText(item->isAspectRatio()));
    add("GroupRefNo", QString::number(item->GroupRefNo()));
    add("AngleofMark", realText(item->Angle()));
    add("ForceCode", QString::number(item->ForceCode()));
    appendPoints(*this, doc, block, QStringLiteral("PathPoints"), item->path());
    if (item->isPoint()) {
        add("InsertionX", realText(item->InsertionPoint().x()));
        add("InsertionY", realText(item->InsertionPoint().y()));
    }
    if (item->isVector()) {
        add("PLTFileName", item->PLTFileName());
        add("CustomPLTSize", boolText(item->IsCustomPLTSize()));
        add("InsertionX", realText(item->InsertionPoint().x()));
        add("InsertionY", realText(item->InsertionPoint().y()));
    }
}

void createmachinexml::createtext(baseblockentity* myblk, QDomDocument doc, QDomElement blockElement)
{
    auto* item = qobject_cast<textpathitem*>(myblk);
    if (!item) {
        logLeftOut(myblk, "text block");
        return;
    }
    QDomElement block = addchildelement(doc, blockElement, QStringLiteral("Block"), QString());
    const TextBlockTags& tags = textBlockTags();
    const QVector<designfields::Field<textpathitem>>& fields = designfields::textBlockFields();
    for (int f = 0; f < fields.size(); ++f)
        addtextelement(doc, block, tags.fields.at(f), designfields::valueText(fields.at(f).kind, fields.at(f).get(*item)));
    const QVector<designfields::CodeTable<textpathitem>>& tables = designfields::textBlockCodeTables();
    for (int t = 0; t < tables.size(); ++t) {
        for (int i = 0; i < tables.at(t).count; ++i)
            addtextelement(doc, block, tags.tables.at(t).at(i), tables.at(t).get(*item, i));
    }
    appendPoints(*this, doc, block, QStringLiteral("BasePoints"), item->BaseCurve());
}

void createmachinexml::createnongraph(baseblockentity* myblk, QDomDocument doc, QDomElement blockElement)
{
    auto* item = qobject_cast<nongraphicentity*>(myblk);
    if (!item) {
        logLeftOut(myblk, "block without graphics");
        return;
    }
    QDomElement block = addchildelement(doc, blockElement, QStringLiteral("Block"), QString());
    const auto add = [&](const char* tag, const QString& value) {
        addtextelement(doc, block, QString::fromLatin1(tag), value);
    };
    add("MarkEnabled", boolText(item->isMarkEnabled()));
    add("LockEnabled", boolText(item->isLocked()));
    add("TypeofBlock", QString::number(int(item->TypeofBlock())));
    add("ZValue", realText(item->ZCoordinate()));
    add("NameintheList", item->NameinList());
    if (item->isTimer())
        add("TimerValue", QString::number(item->TimerInterval()));
    if (item->isBarPrinter()) {
        add("PRNFileName", item->PRNFileName());
        add("PrinterLocation", item->PrinterLocation());
        add("BarCombination", item->BarCombination());
    }
    if (item->isSerialOutput())
        add("SerialCommandString", item->SerialCommandString());
}
