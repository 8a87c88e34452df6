// The design file reader and its two peeks.
#include "readallxml.h"

#include <QDebug>

#include <exception>
#include <memory>

#include "baseblockentity.h"
#include "designblockfactory.h"
#include "designblockreader.h"
#include "designfields.h"
#include "designobj.h"
#include "elementindex.h"

namespace {

void readHeader(const QDomElement& root, designobj& design)
{
    const ElementIndex values(root);
    for (const designfields::Field<designobj>& field : designfields::headerFields())
        field.set(design, values.value(field.kind, QString::fromLatin1(field.tag)));
    for (const designfields::CodeTable<designobj>& table : designfields::headerCodeTables()) {
        const QString word = QString::fromLatin1(table.word);
        for (int i = 0; i < table.count; ++i)
            table.set(design, i, values.text(word + QString::number(i)));
    }
}

// Only the values the file carries: the rest of the design stays as it was.
void copyHeader(designobj& from, designobj& to)
{
    for (const designfields::Field<designobj>& field : designfields::headerFields())
        field.set(to, field.get(from));
    for (const designfields::CodeTable<designobj>& table : designfields::headerCodeTables()) {
        for (int i = 0; i < table.count; ++i)
            table.set(to, i, table.get(from, i));
    }
}

}

bool readallxml::readdesignxml(QString filenamewithpath, designobj* mydesign, designblockfactory* myGraphView,
                               bool isloaddesign)
{
    warnings.clear();
    QByteArray bytes;
    if (!loadFileBytes(filenamewithpath, &bytes, BoundedFile::DesignLimit))
        return false;
    lastStatus = BoundedFile::ReadStatus::Ok;
    return readdesignbytes(bytes, mydesign, myGraphView, isloaddesign);
}

bool readallxml::readdesignbytes(const QByteArray& bytes, designobj* mydesign, designblockfactory* myGraphView,
                                 bool isloaddesign)
{
    warnings.clear();
    if (!mydesign)
        return false;
    bool loaded = false;
    const QDomElement root = parse(bytes, &loaded, MaxDesignFileBytes, MaxDesignNodes, MaxDesignBlocks);
    if (!loaded)
        return false;
    designblockfactory* factory = isloaddesign ? myGraphView : nullptr;

    // Everything is read into a scratch design and a list of our own first;
    // the design changes only once the whole file has been read, so a failed
    // open leaves neither a half-read header nor stray blocks behind.
    designobj staged;
    QList<baseblockentity*> blocks;
    QStringList found;
    try {
        readHeader(root, staged);
        const QDomElement blocksElement = root.firstChildElement(QStringLiteral("Blocks"));
        for (QDomElement element = blocksElement.firstChildElement(QStringLiteral("Block")); !element.isNull();
             element = element.nextSiblingElement(QStringLiteral("Block"))) {
            if (baseblockentity* block = designblockreader::readBlock(element, &staged, factory, &found))
                blocks.append(block);
        }
    } catch (const std::exception& error) {
        qDebug() << "Design not read:" << error.what();
        failure = QStringLiteral("The design could not be read: %1").arg(QString::fromLocal8Bit(error.what()));
        qDeleteAll(blocks);
        return false;
    }

    copyHeader(staged, *mydesign);
    if (factory) {
        for (baseblockentity* block : qAsConst(blocks))
            factory->addanobjecttoscene(block);
    }
    mydesign->setBlocks(blocks);
    warnings = found;
    return true;
}

QString readallxml::readmacnameindesign(QString filenamewithpath)
{
    bool loaded = false;
    QByteArray bytes;
    if (!loadFileBytes(filenamewithpath, &bytes, MaxDesignFileBytes))
        return QString();
    const QDomElement root = parse(bytes, &loaded, MaxDesignFileBytes, MaxDesignNodes);
    return ElementIndex::elementText(root.firstChildElement(QStringLiteral("NameofMachine")));
}

bool readallxml::readopenpassindesign(QString filenamewithpath, QString* password, bool* ispassword)
{
    try {
        bool loaded = false;
        QByteArray bytes;
        QDomElement root;
        if (loadFileBytes(filenamewithpath, &bytes, MaxDesignFileBytes))
            root = parse(bytes, &loaded, MaxDesignFileBytes, MaxDesignNodes);
        const ElementIndex values(root);
        if (ispassword)
            *ispassword = values.flag(QStringLiteral("OpenPasswordEnable"));
        if (password)
            *password = values.text(QStringLiteral("OpeningPassword"));
        return true;
    } catch (const std::exception& error) {
        qDebug() << "Design password not read:" << error.what();
        return false;
    }
}
