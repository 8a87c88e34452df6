// The "Block" elements of the design file: path, point and logo blocks, text
// blocks, and the blocks without graphics.
#include "createmachinexml.h"

#include <QDebug>
#include <QPainterPath>

#include "designfields.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "textpathitem.h"
#include "xmlbodywriter.h"
#include "xmlfileslog.h"

namespace {

QByteArray realBytes(double value) { return QByteArray::number(value, 'f', 4); }

QByteArray boolBytes(bool value) { return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"); }

// One "Point" per path element (x, y, element type), control points of
// curves included, so replaying them gives the same path.
void appendPoints(XmlBodyWriter& writer, QLatin1String tag, const QPainterPath& path)
{
    // The type is the number of Qt's element type: 0 for a move, 1 for a line, 2 for the start of
    // a curve and 3 for its further data. One cubic curve thus takes three points, of types 2, 3
    // and 3. An empty path gives an empty list.
    writer.startList(tag);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        writer.startList(QLatin1String("Point"));
        writer.plainElement(QLatin1String("PointX"), realBytes(element.x));
        writer.plainElement(QLatin1String("PointY"), realBytes(element.y));
        writer.plainElement(QLatin1String("Type"), QByteArray::number(int(element.type)));
        writer.endList();
    }
    writer.endList();
}

// A text block has about two hundred elements; their names are made once.
struct TextBlockTags
{
    // fields[f] is the tag of entry f in textBlockFields(), and tables[t][i] the tag of code i in
    // table t. A table with the word "W" and a count of 3 gives W0, W1 and W2.
    QVector<QByteArray> fields;
    QVector<QVector<QByteArray>> tables;
    TextBlockTags()
    {
        for (const designfields::Field<textpathitem>& field : designfields::textBlockFields())
            fields << QByteArray(field.tag);
        for (const designfields::CodeTable<textpathitem>& table : designfields::textBlockCodeTables()) {
            QVector<QByteArray> names;
            for (int i = 0; i < table.count; ++i)
                names << QByteArray(table.word) + QByteArray::number(i);
            tables << names;
        }
    }
};

const TextBlockTags& textBlockTags()
{
    // Filled on the first call and kept until the program ends. The names stay right only as long
    // as the designfields lists keep their order and size while the program runs.
    static const TextBlockTags tags;
    return tags;
}

// Reads the block's type, so the block must not be null.
void logLeftOut(baseblockentity* block, const char* expected)
{
    qCDebug(lcXmlFiles) << "Block of type" << int(block->TypeofBlock()) << "left out of the design file: it is no"
                        << expected;
}

}

// The class is checked before anything is written, so a block that does not fit leaves no
// half-open "Block" behind. Each startList needs its endList on the way out.
void createmachinexml::createline(baseblockentity* myblk, XmlBodyWriter& writer)
{
    auto* item = qobject_cast<linecurvepathitem*>(myblk);
    if (!item) {
        logLeftOut(myblk, "path block");
        return;
    }
    writer.startList(QLatin1String("Block"));
    // Used for numbers and flags already formed as bytes; strings taken from the block go through
    // textElement instead.
    const auto plain = [&](const char* tag, const QByteArray& value) {
        writer.plainElement(QLatin1String(tag), value);
    };
    plain("MarkEnabled", boolBytes(item->isMarkEnabled()));
    plain("LockEnabled", boolBytes(item->isLocked()));
    plain("ZValue", realBytes(item->ZCoordinate()));
    plain("TypeofBlock", QByteArray::number(int(item->TypeofBlock())));
    writer.textElement(QLatin1String("NameintheList"), item->NameinList());
    plain("AspectRatio", boolBytes(item->isAspectRatio()));
    plain("GroupRefNo", QByteArray::number(item->GroupRefNo()));
    plain("AngleofMark", realBytes(item->Angle()));
    plain("ForceCode", QByteArray::number(item->ForceCode()));
    appendPoints(writer, QLatin1String("PathPoints"), item->path());
    // Only points and logos store an insertion point; for other path blocks the coordinates in
    // PathPoints are all that gives the position.
    if (item->isPoint()) {
        plain("InsertionX", realBytes(item->InsertionPoint().x()));
        plain("InsertionY", realBytes(item->InsertionPoint().y()));
    }
    // A logo stores its file name in addition to the outline already written as PathPoints.
    if (item->isVector()) {
        writer.textElement(QLatin1String("PLTFileName"), item->PLTFileName());
        plain("CustomPLTSize", boolBytes(item->IsCustomPLTSize()));
        plain("InsertionX", realBytes(item->InsertionPoint().x()));
        plain("InsertionY", realBytes(item->InsertionPoint().y()));
    }
    writer.endList();
}

// Driven by the designfields lists: the single fields come first, then the code tables, then the
// base curve. A field added to those lists is written without a change here.
void createmachinexml::createtext(baseblockentity* myblk, XmlBodyWriter& writer)
{
    auto* item = qobject_cast<textpathitem*>(myblk);
    if (!item) {
        logLeftOut(myblk, "text block");
        return;
    }
    writer.startList(QLatin1String("Block"));
    const TextBlockTags& tags = textBlockTags();
    const QVector<designfields::Field<textpathitem>>& fields = designfields::textBlockFields();
    // Tag and value are paired by index, which is why TextBlockTags must be filled in the order of
    // the same lists.
    for (int f = 0; f < fields.size(); ++f)
        writer.textElement(tags.fields.at(f), designfields::valueText(fields.at(f).kind, fields.at(f).get(*item)));
    const QVector<designfields::CodeTable<textpathitem>>& tables = designfields::textBlockCodeTables();
    for (int t = 0; t < tables.size(); ++t) {
        for (int i = 0; i < tables.at(t).count; ++i)
            writer.textElement(tags.tables.at(t).at(i), tables.at(t).get(*item, i));
    }
    // The base curve takes the same "Point" form as PathPoints, under a tag of its own.
    appendPoints(writer, QLatin1String("BasePoints"), item->BaseCurve());
    writer.endList();
}

// Writes the values common to these blocks, then those of the block's own kind. A start switch has
// none of its own and ends after its name.
void createmachinexml::createnongraph(baseblockentity* myblk, XmlBodyWriter& writer)
{
    auto* item = qobject_cast<nongraphicentity*>(myblk);
    if (!item) {
        logLeftOut(myblk, "block without graphics");
        return;
    }
    writer.startList(QLatin1String("Block"));
    const auto plain = [&](const char* tag, const QByteArray& value) {
        writer.plainElement(QLatin1String(tag), value);
    };
    const auto text = [&](const char* tag, const QString& value) { writer.textElement(QLatin1String(tag), value); };
    plain("MarkEnabled", boolBytes(item->isMarkEnabled()));
    plain("LockEnabled", boolBytes(item->isLocked()));
    // TypeofBlock comes before ZValue here, while createline writes them the other way round.
    plain("TypeofBlock", QByteArray::number(int(item->TypeofBlock())));
    plain("ZValue", realBytes(item->ZCoordinate()));
    text("NameintheList", item->NameinList());
    if (item->isTimer())
        plain("TimerValue", QByteArray::number(item->TimerInterval()));
    // These three strings are written only for a barcode printer; in other blocks the elements are
    // absent, not empty.
    if (item->isBarPrinter()) {
        text("PRNFileName", item->PRNFileName());
        text("PrinterLocation", item->PrinterLocation());
        text("BarCombination", item->BarCombination());
    }
    if (item->isSerialOutput())
        text("SerialCommandString", item->SerialCommandString());
    writer.endList();
}
