#include "xmlstreamwalker.h"

#include <QBuffer>
#include <QDebug>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

#include "readallxml.h"
#include "xmlfileslog.h"

namespace {

// Parser messages may quote pieces of the document (an entity name inside a
// password, for one); the log keeps only quoted punctuation such as '>'.
QString withoutQuotedText(const QString& message)
{
    static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
    QString kept;
    int from = 0;
    QRegularExpressionMatchIterator matches = quoted.globalMatch(message);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString piece = match.captured();
        const bool hasText = std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isLetterOrNumber(); });
        kept += message.midRef(from, match.capturedStart() - from);
        kept += hasText ? QStringLiteral("'...'") : piece;
        from = match.capturedEnd();
    }
    return kept + message.midRef(from);
}

}

void XmlStreamSink::startElement(const QXmlStreamReader&, int) {}
void XmlStreamSink::text(const QString&, int) {}
void XmlStreamSink::endElement(int) {}
bool XmlStreamSink::wantsText(int) const { return false; }

bool XmlStreamWalker::walk(const QByteArray& bytes, const Limits& limits, XmlStreamSink* sink, QString* failure,
                           const std::atomic_bool* cancel)
{
    XmlStreamSink ignored;
    if (!sink)
        sink = &ignored;
    QString reason;
    const auto refuse = [&](const QString& why) {
        if (failure)
            *failure = why;
        return false;
    };
    if (failure)
        failure->clear();
    if (bytes.size() > limits.maxBytes) {
        qCDebug(lcXmlFiles) << "Refusing XML of" << bytes.size() << "bytes";
        return refuse(QStringLiteral("The file is larger than %1 bytes.").arg(limits.maxBytes));
    }

    // Read through a device, the reader decodes the text a few kilobytes at
    // a time; given the bytes it would decode all of them into one string
    // twice their size first, fresh memory on every read of a large file.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    int nodes = 0;
    int blockCount = 0;
    // The element open at depth 2 is a "Blocks" list.
    bool inBlockList = false;
    // Whether the open element's last node so far is an element.
    bool lastChildIsElement = false;
    // Text met since the last tag: its characters (where the sink wants
    // them), length and whether it is all whitespace.
    QString pendingText;
    int pendingLength = 0;
    bool hasPendingText = false;
    bool pendingBlank = true;
    const auto clearPending = [&]() {
        pendingText.resize(0);
        pendingLength = 0;
        hasPendingText = false;
        pendingBlank = true;
    };
    // Indentation between elements is no value and would double the nodes
    // of a large file.
    const auto dropIndentation = [&]() {
        if (hasPendingText && pendingBlank)
            clearPending();
    };
    const auto flushText = [&]() {
        if (hasPendingText) {
            sink->text(pendingText, depth);
            ++nodes;
            lastChildIsElement = false;
            clearPending();
        }
    };

    int tokens = 0;
    while (!reader.atEnd()) {
        if (cancel && ++tokens % 4096 == 0 && cancel->load(std::memory_order_relaxed))
            return refuse(QStringLiteral("The reading was cancelled."));
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            dropIndentation();
            flushText();
            if (++depth > readallxml::MaxNestingDepth) {
                qCDebug(lcXmlFiles) << "Refusing XML nested deeper than" << readallxml::MaxNestingDepth << "levels";
                return refuse(
                    QStringLiteral("The file is nested deeper than %1 levels.").arg(readallxml::MaxNestingDepth));
            }
            if (++nodes > limits.maxNodes) {
                qCDebug(lcXmlFiles) << "Refusing XML of more than" << limits.maxNodes << "nodes";
                return refuse(QStringLiteral("The file holds more than %1 elements.").arg(limits.maxNodes));
            }
            const QStringRef name = reader.qualifiedName();
            if (depth == 2)
                inBlockList = name == QLatin1String("Blocks");
            // Counted before any block is built.
            if (limits.maxBlocks > 0 && depth == 3 && inBlockList && name == QLatin1String("Block")
                && ++blockCount > limits.maxBlocks) {
                qCDebug(lcXmlFiles) << "Refusing a design of more than" << limits.maxBlocks << "blocks";
                return refuse(
                    QStringLiteral("The design holds more than %1 blocks; a design for the machine holds at most %2.")
                        .arg(limits.maxBlocks)
                        .arg(readallxml::MachineBlockLimit));
            }
            sink->startElement(reader, depth);
            lastChildIsElement = false;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (lastChildIsElement)
                dropIndentation();
            flushText();
            sink->endElement(depth);
            --depth;
            lastChildIsElement = true;
            break;
        case QXmlStreamReader::Characters:
            // Outside the root there is only whitespace, which no reader wants.
            if (depth > 0) {
                const QStringRef piece = reader.text();
                if (pendingBlank)
                    pendingBlank = std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.isSpace(); });
                pendingLength += piece.size();
                if (sink->wantsText(depth))
                    pendingText += piece;
                hasPendingText = true;
                if (pendingLength > limits.maxBytes) {
                    qCDebug(lcXmlFiles) << "Refusing XML whose entities expand beyond" << limits.maxBytes
                                        << "characters";
                    return refuse(QStringLiteral("The file's text is longer than %1 characters.").arg(limits.maxBytes));
                }
            }
            break;
        default:
            // Comments, processing instructions and the DOCTYPE carry no values.
            break;
        }
    }
    if (reader.hasError()) {
        qCDebug(lcXmlFiles).nospace().noquote()
            << "Error: Parse error at line " << reader.lineNumber() << ", column " << reader.columnNumber() << ": "
            << withoutQuotedText(reader.errorString());
        return refuse(QStringLiteral("The file is not well-formed XML (line %1, column %2).")
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber()));
    }
    return true;
}
