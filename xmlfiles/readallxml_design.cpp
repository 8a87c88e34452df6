// The design file reader and its two peeks.
#include "readallxml.h"

#include <QDebug>

#include <exception>

#include "baseblockentity.h"
#include "designblockfactory.h"
#include "designblockreader.h"
#include "designfields.h"
#include "designobj.h"
#include "elementindex.h"
#include "xmlstreamwalker.h"

namespace {

void readHeader(const ElementIndex& values, designobj& design)
{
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
    designblockfactory* factory = isloaddesign ? myGraphView : nullptr;
    const XmlStreamWalker::Limits limits { MaxDesignFileBytes, MaxDesignNodes, MaxDesignBlocks };

    // Two walks over the bytes, neither building a tree of the file: the
    // first checks all of it and reads the header, the second makes the
    // blocks one by one. Nothing is made unless the whole file is sound,
    // and text blocks find the whole header in place wherever it stands.
    // Blocks and header go to a scratch design and a list of our own: the
    // design changes only once the whole file has been read, so a failed
    // open leaves neither a half-read header nor stray blocks behind.
    DesignHeaderSink header;
    if (!XmlStreamWalker::walk(bytes, limits, &header, &failure))
        return false;
    designobj staged;
    QList<baseblockentity*> blocks;
    QStringList found;
    DesignBlockSink blockSink([&](const StoredBlock& stored) {
        if (baseblockentity* block = designblockreader::readBlock(stored, &staged, factory, &found))
            blocks.append(block);
    });
    try {
        readHeader(header.values(), staged);
        if (!XmlStreamWalker::walk(bytes, limits, &blockSink, &failure)) {
            qDeleteAll(blocks);
            return false;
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
    QByteArray bytes;
    DesignHeaderSink header;
    if (!loadFileBytes(filenamewithpath, &bytes, MaxDesignFileBytes)
        || !XmlStreamWalker::walk(bytes, { MaxDesignFileBytes, MaxDesignNodes, 0 }, &header, &failure))
        return QString();
    return header.values().text(QStringLiteral("NameofMachine"));
}

bool readallxml::readopenpassindesign(QString filenamewithpath, QString* password, bool* ispassword)
{
    try {
        QByteArray bytes;
        DesignHeaderSink header;
        ElementIndex values;
        if (loadFileBytes(filenamewithpath, &bytes, MaxDesignFileBytes)
            && XmlStreamWalker::walk(bytes, { MaxDesignFileBytes, MaxDesignNodes, 0 }, &header, &failure))
            values = header.values();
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
