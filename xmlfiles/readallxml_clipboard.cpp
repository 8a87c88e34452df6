// The clipboard file reader.
#include "readallxml.h"

#include <QDebug>
#include <QFile>

#include <exception>

#include "baseblockentity.h"
#include "createmachinexml.h"
#include "designassembly.h"
#include "designblockreader.h"
#include "xmlfileslog.h"
#include "xmlstreamwalker.h"

// The bytes are in memory before anything is parsed, so the blocks do not depend on the file
// staying on disk. A failed load skips the parsing and returns the empty list.
QList<baseblockentity*> readallxml::readclipboardxml(designblockfactory* myGraphView, bool delfile)
{
    const QString path = createmachinexml::clipboardFilePath();
    QByteArray bytes;
    QList<baseblockentity*> blocks;
    if (loadFileBytes(path, &bytes, MaxDesignFileBytes))
        blocks = readclipboardbytes(bytes, myGraphView);
    // Runs after a failed read as well. A file that cannot be removed costs a log line, not the
    // blocks.
    if (delfile && QFile::exists(path) && !QFile::remove(path))
        qCDebug(lcXmlFiles) << "Cannot remove" << path;
    return blocks;
}

QList<baseblockentity*> readallxml::readclipboardbytes(const QByteArray& bytes, designblockfactory* myGraphView)
{
    warnings.clear();
    // Checked whole first, every block in its place, then read block by
    // block (see readdesignbytes): a copy that fails leaves nothing behind.
    const XmlStreamWalker::Limits limits { MaxDesignFileBytes, MaxDesignNodes, 0 };
    QList<baseblockentity*> blocks;
    int number = 0;
    QString refusal;
    // Keeps the first refusal only; number counts stored blocks from 1, so the message can name
    // the block's position.
    DesignBlockSink placeCheck([&](const StoredBlock& stored) {
        if (refusal.isEmpty())
            refusal = designblockreader::placeRefusal(stored, ++number);
    });
    // Its texts lay out no more than a design's may.
    designblockreader::LayoutAllowance allowance { DesignAssembly::MaxTextElements };
    int built = 0;
    DesignBlockSink blockSink([&](const StoredBlock& stored) {
        // The callback cannot stop the walk, so the blocks after the overrun are passed over
        // unbuilt.
        if (allowance.exceeded)
            return;
        ++built;
        baseblockentity* block = designblockreader::readBlock(stored, nullptr, myGraphView, nullptr,
                                                              designblockreader::Source::Clipboard, &allowance);
        // This block is not in the list yet, so the clean-up after the walk would miss it.
        if (allowance.exceeded) {
            delete block;
            refusal = designblockreader::allowanceRefusal(QStringLiteral("copy"), DesignAssembly::MaxTextElements,
                                                          stored, built);
        } else if (block) {
            blocks.append(block);
        }
    });
    try {
        if (!XmlStreamWalker::walk(bytes, limits, &placeCheck, &failure))
            return blocks;
        if (!refusal.isEmpty()) {
            failure = refusal;
            return blocks;
        }
        const bool walked = XmlStreamWalker::walk(bytes, limits, &blockSink, &failure);
        // The walk clears failure when it starts, so the refusal can only be stored afterwards; a
        // failed walk keeps its own cause.
        if (walked && allowance.exceeded)
            failure = refusal;
        if (!walked || allowance.exceeded) {
            qDeleteAll(blocks);
            blocks.clear();
        }
    } catch (const std::exception& error) {
        // All or nothing: the caller never gets half a copy to clean up.
        qCDebug(lcXmlFiles) << "Clipboard not read:" << error.what();
        // qDeleteAll frees the blocks but leaves their pointers in the list, so clear() must
        // follow before it is returned.
        qDeleteAll(blocks);
        blocks.clear();
    }
    return blocks;
}
