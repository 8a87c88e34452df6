// The clipboard file reader.
#include "readallxml.h"

#include <QDebug>
#include <QFile>

#include <exception>

#include "baseblockentity.h"
#include "createmachinexml.h"
#include "designblockreader.h"

QList<baseblockentity*> readallxml::readclipboardxml(designblockfactory* myGraphView, bool delfile)
{
    const QString path = createmachinexml::clipboardFilePath();
    QByteArray bytes;
    QList<baseblockentity*> blocks;
    if (loadFileBytes(path, &bytes, MaxDesignFileBytes))
        blocks = readclipboardbytes(bytes, myGraphView);
    if (delfile && QFile::exists(path) && !QFile::remove(path))
        qDebug() << "Cannot remove" << path;
    return blocks;
}

QList<baseblockentity*> readallxml::readclipboardbytes(const QByteArray& bytes, designblockfactory* myGraphView)
{
    warnings.clear();
    bool loaded = false;
    const QDomElement root = parse(bytes, &loaded, MaxDesignFileBytes, MaxDesignNodes);
    QList<baseblockentity*> blocks;
    if (!loaded)
        return blocks;
    try {
        const QDomElement blocksElement = root.firstChildElement(QStringLiteral("Blocks"));
        for (QDomElement element = blocksElement.firstChildElement(QStringLiteral("Block")); !element.isNull();
             element = element.nextSiblingElement(QStringLiteral("Block"))) {
            if (baseblockentity* block = designblockreader::readBlock(element, nullptr, myGraphView, nullptr,
                                                                      designblockreader::Source::Clipboard))
                blocks.append(block);
        }
    } catch (const std::exception& error) {
        // All or nothing: the caller never gets half a copy to clean up.
        qDebug() << "Clipboard not read:" << error.what();
        qDeleteAll(blocks);
        blocks.clear();
    }
    return blocks;
}
