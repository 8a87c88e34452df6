// The design file reader and its two peeks.
#include "readallxml.h"

#include <QDebug>

#include <exception>

#include "designassembly.h"
#include "designblockreader.h"
#include "designfilesinks.h"
#include "designobj.h"
#include "elementindex.h"
#include "xmlfileslog.h"
#include "xmlstreamwalker.h"

namespace {

// One walk hands every node to both sinks.
class DesignSink : public XmlStreamSink
{
public:
    explicit DesignSink(ParsedDesign* parsed)
        : blockSink([parsed](const StoredBlock& stored) { parsed->blocks.append(stored); })
    {
    }
    void startElement(const QXmlStreamReader& reader, int depth) override
    {
        header.startElement(reader, depth);
        blockSink.startElement(reader, depth);
    }
    void text(const QString& characters, int depth) override
    {
        header.text(characters, depth);
        blockSink.text(characters, depth);
    }
    void endElement(int depth) override
    {
        header.endElement(depth);
        blockSink.endElement(depth);
    }
    bool wantsText(int depth) const override { return header.wantsText(depth) || blockSink.wantsText(depth); }

    DesignHeaderSink header;
    DesignBlockSink blockSink;
};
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

bool readallxml::parsedesignxml(const QString& filenamewithpath, ParsedDesign* parsed, const std::atomic_bool* cancel)
{
    warnings.clear();
    QByteArray bytes;
    if (!loadFileBytes(filenamewithpath, &bytes, BoundedFile::DesignLimit))
        return false;
    lastStatus = BoundedFile::ReadStatus::Ok;
    return parsedesignbytes(bytes, parsed, cancel);
}

bool readallxml::parsedesignbytes(const QByteArray& bytes, ParsedDesign* parsed, const std::atomic_bool* cancel)
{
    warnings.clear();
    if (!parsed)
        return false;
    // One walk over the bytes, building no tree of the file and no block:
    // the blocks are counted (and a file of too many refused) as they are
    // met, and nothing is made unless the whole file is sound.
    ParsedDesign found;
    try {
        DesignSink sink(&found);
        if (!XmlStreamWalker::walk(bytes, { MaxDesignFileBytes, MaxDesignNodes, MaxDesignBlocks }, &sink, &failure,
                                   cancel))
            return false;
        found.header = sink.header.values();
    } catch (const std::exception& error) {
        qCDebug(lcXmlFiles) << "Design not read:" << error.what();
        failure = QStringLiteral("The design could not be read: %1").arg(QString::fromLocal8Bit(error.what()));
        return false;
    }
    // Nothing is built from a block that lies where no path can go.
    for (int i = 0; i < found.blocks.size(); ++i) {
        const QString refusal = designblockreader::placeRefusal(found.blocks.at(i), i + 1);
        if (!refusal.isEmpty()) {
            failure = refusal;
            return false;
        }
    }
    *parsed = std::move(found);
    return true;
}

bool readallxml::readdesignbytes(const QByteArray& bytes, designobj* mydesign, designblockfactory* myGraphView,
                                 bool isloaddesign)
{
    warnings.clear();
    if (!mydesign)
        return false;
    ParsedDesign parsed;
    if (!parsedesignbytes(bytes, &parsed))
        return false;
    // Blocks and header go to a scratch design and a list of their own: the
    // design changes only once the whole file has been read, so a failed
    // open leaves neither a half-read header nor stray blocks behind.
    DesignAssembly assembly(std::move(parsed), isloaddesign ? myGraphView : nullptr);
    while (!assembly.atEnd()) {
        if (!assembly.step(&failure))
            return false;
    }
    assembly.handOver(mydesign, true);
    warnings = assembly.warnings();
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
        qCDebug(lcXmlFiles) << "Design password not read:" << error.what();
        return false;
    }
}
