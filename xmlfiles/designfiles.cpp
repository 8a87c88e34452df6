#include "designfiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QXmlStreamReader>

#include "baseblockentity.h"
#include "boundedfile.h"
#include "checkedfile.h"
#include "createmachinexml.h"
#include "designfilesinks.h"
#include "designobj.h"
#include "readallxml.h"
#include "safefilename.h"
#include "xmlstreamwalker.h"

namespace {

// Design files hold the open and modify passwords: the user's alone.
const QFileDevice::Permissions DesignFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString tr(const char* text) { return QCoreApplication::translate("DesignFiles", text); }

// The text as the design writer puts it between the tags: the same
// replacement of characters XML cannot hold and the same DOM escaping.
QByteArray escapedText(const QString& text)
{
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("x"));
    element.appendChild(doc.createTextNode(createmachinexml::xmlSafeText(text)));
    doc.appendChild(element);
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    doc.save(stream, -1);
    stream.flush();
    const int start = bytes.indexOf('>');
    const int end = bytes.lastIndexOf("</x>");
    if (start < 0 || end < start)
        return QByteArray();
    return bytes.mid(start + 1, end - start - 1);
}

// Whether the design reader takes the bytes: checked whole and taken apart
// as the reader does first (building blocks fails only where memory runs
// out), so that it may run beside the window.
bool readableDesign(const QByteArray& bytes, ParsedDesign* parsed = nullptr, QString* failure = nullptr)
{
    ParsedDesign scratch;
    readallxml reader;
    const bool read = reader.parsedesignbytes(bytes, parsed ? parsed : &scratch);
    if (!read && failure)
        *failure = reader.lastFailure();
    return read;
}

// The bytes with an element tag holding text added as the root's first
// child; empty when the root's start tag cannot be found in plain bytes.
QByteArray withHeaderAdded(const QByteArray& bytes, const QString& tag, const QString& text)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (!reader.isStartElement())
        return QByteArray();
    // The offset counts characters: only bytes of plain ASCII before it
    // make it a byte offset.
    const qint64 end = reader.characterOffset();
    if (end <= 0 || end > bytes.size() || bytes.at(int(end) - 1) != '>' || (end > 1 && bytes.at(int(end) - 2) == '/'))
        return QByteArray();
    for (int i = 0; i < end; ++i) {
        if (bytes.at(i) <= 0)
            return QByteArray();
    }
    QByteArray result = bytes;
    result.insert(int(end), "\n <" + tag.toUtf8() + ">" + escapedText(text) + "</" + tag.toUtf8() + ">");
    return result;
}

bool flagSet(const ParsedDesign& parsed)
{
    return parsed.header.text(QStringLiteral("FalseOrigin")).trimmed().toInt() != 0;
}

bool readWhole(const QString& path, QByteArray* bytes, QString* reason)
{
    return BoundedFile::read(path, readallxml::MaxDesignFileBytes, bytes, reason) == BoundedFile::ReadStatus::Ok;
}

}

namespace DesignFiles {

bool writeDesign(designobj* design, QString* reason)
{
    QString why;
    bool written = false;
    if (!design) {
        why = tr("There is no design.");
    } else if (!isSafeFileName(design->DesignName())) {
        why = tr("The design name is not a usable file name.");
    } else {
        createmachinexml writer;
        const QByteArray bytes = writer.DesignXML(design);
        if (bytes.size() > readallxml::MaxDesignFileBytes)
            why = tr("The design is too large to be opened again.");
        else
            written = CheckedFile::replace(createmachinexml::designFilePath(design->DesignName()), bytes, &why,
                                           QIODevice::Text, DesignFilePermissions);
    }
    if (reason)
        *reason = why;
    return written;
}

QByteArray withHeaderText(const QByteArray& bytes, const QString& tag, const QString& text)
{
    // The header elements come first below the root, before "Blocks", and
    // no block holds an element of a header's name: the first one in the
    // file is the header's. Checked with a stream reader, as the design
    // reader reads: a tree of a large design file would take seconds and
    // ten times the file's size.
    const QByteArray open = "<" + tag.toUtf8() + ">";
    const QByteArray close = "</" + tag.toUtf8() + ">";
    const QByteArray empty = "<" + tag.toUtf8() + "/>";
    const QByteArray value = escapedText(text);
    QByteArray result = bytes;
    const int start = bytes.indexOf(open);
    const int emptyAt = bytes.indexOf(empty);
    if (start >= 0 && (emptyAt < 0 || start < emptyAt)) {
        const int end = bytes.indexOf(close, start + open.size());
        if (end < 0)
            return QByteArray();
        result.replace(start + open.size(), end - start - open.size(), value);
    } else if (emptyAt >= 0) {
        result.replace(emptyAt, empty.size(), open + value + close);
    } else {
        return QByteArray();
    }
    // The element changed must be the header's (not one inside a comment
    // before it), holding exactly the new text, in a well-formed file.
    QString found;
    if (!headerText(result, tag, &found) || found != createmachinexml::xmlSafeText(text))
        return QByteArray();
    return result;
}

bool headerText(const QByteArray& bytes, const QString& tag, QString* text)
{
    // The header as the design reader takes it, in one walk over the file.
    DesignHeaderSink header;
    QString failure;
    if (!XmlStreamWalker::walk(bytes, { readallxml::MaxDesignFileBytes, readallxml::MaxDesignNodes, 0 }, &header,
                               &failure))
        return false;
    if (text)
        *text = header.values().text(tag);
    return true;
}

bool renameDesign(const QString& source, const QString& target, const QString& newName, QString* reason)
{
    QString why;
    QByteArray bytes;
    bool done = false;
    if (readWhole(source, &bytes, &why)) {
        const QByteArray renamed = withHeaderText(bytes, QStringLiteral("DesignName"), newName);
        if (renamed.isEmpty() || !readableDesign(renamed))
            why = tr("The file is no design file the program can read.");
        else if (CheckedFile::replace(target, renamed, &why, QIODevice::NotOpen, DesignFilePermissions)) {
            done = true;
            const bool sameFile = QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath();
            if (!sameFile && !QFile::remove(source))
                qWarning().noquote() << "Renamed design kept its old file too:" << source;
        }
    }
    if (reason)
        *reason = why;
    return done;
}

bool duplicateDesign(const QString& source, const QString& target, const QString& newName, QString* reason,
                     bool* readable)
{
    QString why;
    QByteArray bytes;
    ParsedDesign parsed;
    bool read = false;
    bool done = false;
    const BoundedFile::ReadStatus status = BoundedFile::read(source, BoundedFile::DesignLimit, &bytes, &why);
    if (status != BoundedFile::ReadStatus::Ok)
        why = BoundedFile::readFailureText(source, why);
    else
        read = readableDesign(bytes, &parsed, &why);
    // Only the header is wanted of what was read.
    parsed.blocks.clear();
    if (read) {
        // Each change is checked as the reader will take it: well-formed,
        // the header holding the new text.
        QByteArray copy = withHeaderText(bytes, QStringLiteral("DesignName"), newName);
        if (copy.isEmpty() && parsed.header.text(QStringLiteral("DesignName")).isEmpty()) {
            copy = withHeaderAdded(bytes, QStringLiteral("DesignName"), newName);
            QString named;
            if (!headerText(copy, QStringLiteral("DesignName"), &named)
                || named != createmachinexml::xmlSafeText(newName))
                copy.clear();
        }
        if (!copy.isEmpty() && flagSet(parsed))
            copy = withHeaderText(copy, QStringLiteral("FalseOrigin"), QStringLiteral("0"));
        if (copy.size() > readallxml::MaxDesignFileBytes)
            why = tr("The design is too large to be opened again.");
        else if (copy.isEmpty())
            why = tr("The file is no design file the program can read.");
        else
            done = CheckedFile::replace(target, copy, &why, QIODevice::NotOpen, DesignFilePermissions);
    }
    if (reason)
        *reason = why;
    if (readable)
        *readable = read;
    return done;
}

bool clearLoadedFlag(const QString& path, QString* reason)
{
    QString why;
    QByteArray bytes;
    if (!readWhole(path, &bytes, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    QString flag;
    if (headerText(bytes, QStringLiteral("FalseOrigin"), &flag) && flag.trimmed().toInt() == 0)
        return true;
    const QByteArray cleared = withHeaderText(bytes, QStringLiteral("FalseOrigin"), QStringLiteral("0"));
    if (cleared.isEmpty()) {
        if (reason)
            *reason = tr("The file is no design file the program can read.");
        return false;
    }
    const bool written = CheckedFile::replace(path, cleared, &why, QIODevice::NotOpen, DesignFilePermissions);
    if (reason)
        *reason = why;
    return written;
}

QString notSavedMessage(const QString& path, const QString& reason)
{
    return tr("Design could not be saved:\n%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

}
