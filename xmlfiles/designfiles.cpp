#include "designfiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "baseblockentity.h"
#include "boundedfile.h"
#include "checkedfile.h"
#include "createmachinexml.h"
#include "designobj.h"
#include "readallxml.h"
#include "safefilename.h"

namespace {

// Design files hold the open and modify passwords: the user's alone.
const QFileDevice::Permissions DesignFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString tr(const char* text)
{
    return QCoreApplication::translate("DesignFiles", text);
}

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

// Whether the design reader takes the bytes (read in memory, then freed).
bool readableDesign(const QByteArray& bytes)
{
    designobj design;
    const bool read = readallxml().readdesignbytes(bytes, &design, nullptr, false);
    qDeleteAll(design.blocks());
    return read;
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
    // file is the header's. The parser confirms the root holds one.
    QDomDocument doc;
    if (!doc.setContent(bytes) || doc.documentElement().firstChildElement(tag).isNull())
        return QByteArray();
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
    // before it), holding exactly the new text.
    QDomDocument check;
    if (!check.setContent(result)
        || check.documentElement().firstChildElement(tag).text() != createmachinexml::xmlSafeText(text))
        return QByteArray();
    return result;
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

bool clearLoadedFlag(const QString& path, QString* reason)
{
    QString why;
    QByteArray bytes;
    if (!readWhole(path, &bytes, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    QDomDocument doc;
    if (doc.setContent(bytes)
        && doc.documentElement().firstChildElement(QStringLiteral("FalseOrigin")).text().trimmed().toInt() == 0)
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
