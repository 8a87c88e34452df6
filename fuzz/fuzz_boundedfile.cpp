// Feeds arbitrary bytes to the one file reader and replacer through a real
// file system entry of a kind the input chooses: a plain file, a link to
// one, a pipe, a folder, a link to a pipe, a link that leads nowhere or
// nothing at all. Byte 0 picks the kind, bytes 1-2 the read limit, the rest
// is the file's content. The reader must never wait, must give a plain file
// back exactly when it fits the limit and refuse everything else; the
// replacer must replace only plain or missing files and leave a pipe or a
// folder as it was.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "boundedfile.h"
#include "fuzzsupport.h"

namespace {

enum Kind { Plain, LinkToPlain, Pipe, Folder, LinkToPipe, Dangling, Nothing, KindCount };

QByteArray name(const QString& path) { return QFile::encodeName(path); }

mode_t modeAt(const QString& path)
{
    struct stat status
    {
    };
    return ::lstat(name(path).constData(), &status) == 0 ? status.st_mode : 0;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::silenceLog();
    static QTemporaryDir scratch;
    FUZZ_CHECK(scratch.isValid());
    if (size < 3)
        return 0;
    const Kind kind = Kind(data[0] % KindCount);
    const qint64 limit = qint64(data[1]) | (qint64(data[2]) << 8);
    const QByteArray content(reinterpret_cast<const char*>(data + 3), int(size - 3));

    const QString folder = scratch.path() + QStringLiteral("/case");
    QDir(folder).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/file");
    const QString target = folder + QStringLiteral("/target");
    switch (kind) {
    case Plain:
    case LinkToPlain: {
        QFile file(kind == Plain ? path : target);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        if (kind == LinkToPlain)
            FUZZ_CHECK(::symlink("target", name(path).constData()) == 0);
        break;
    }
    case Pipe:
        FUZZ_CHECK(::mkfifo(name(path).constData(), 0600) == 0);
        break;
    case LinkToPipe:
        FUZZ_CHECK(::mkfifo(name(target).constData(), 0600) == 0);
        FUZZ_CHECK(::symlink("target", name(path).constData()) == 0);
        break;
    case Folder:
        FUZZ_CHECK(::mkdir(name(path).constData(), 0700) == 0);
        break;
    case Dangling:
        FUZZ_CHECK(::symlink("missing/nowhere", name(path).constData()) == 0);
        break;
    case Nothing:
    case KindCount:
        break;
    }

    QByteArray bytes;
    QString reason;
    const BoundedFile::ReadStatus status = BoundedFile::read(path, limit, &bytes, &reason);
    const bool plain = kind == Plain || kind == LinkToPlain;
    if (plain && content.size() <= limit) {
        FUZZ_CHECK(status == BoundedFile::ReadStatus::Ok && bytes == content);
    } else {
        FUZZ_CHECK(status != BoundedFile::ReadStatus::Ok && bytes.isEmpty() && !reason.isEmpty());
        if (plain)
            FUZZ_CHECK(status == BoundedFile::ReadStatus::TooLarge);
        if (kind == Pipe || kind == LinkToPipe || kind == Folder)
            FUZZ_CHECK(status == BoundedFile::ReadStatus::NotAFile);
        if (kind == Nothing)
            FUZZ_CHECK(status == BoundedFile::ReadStatus::Missing);
    }

    // Replacing: plain files (through their link) and missing ones only.
    const mode_t before = modeAt(kind == LinkToPipe || kind == LinkToPlain ? target : path);
    const bool replaced = BoundedFile::replace(path, content, &reason);
    switch (kind) {
    case Plain:
    case Nothing:
        FUZZ_CHECK(replaced && S_ISREG(modeAt(path)));
        break;
    case LinkToPlain:
        // The link stays a link; the file it leads to takes the bytes.
        FUZZ_CHECK(replaced && S_ISLNK(modeAt(path)) && S_ISREG(modeAt(target)));
        break;
    case Pipe:
    case Folder:
        FUZZ_CHECK(!replaced && modeAt(path) == before && !reason.isEmpty());
        break;
    case LinkToPipe:
        FUZZ_CHECK(!replaced && modeAt(target) == before && S_ISLNK(modeAt(path)));
        break;
    case Dangling:
        // The folder the link leads into is missing: nothing is made.
        FUZZ_CHECK(!replaced && S_ISLNK(modeAt(path)));
        break;
    case KindCount:
        break;
    }
    if (replaced) {
        FUZZ_CHECK(BoundedFile::read(path, content.size(), &bytes) == BoundedFile::ReadStatus::Ok && bytes == content);
    }
    // No temporary file is left beside the entry.
    FUZZ_CHECK(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size()
               <= 2);
    return 0;
}
