/*
 * Reads whole files up to a byte limit, and replaces a file by writing a hidden sibling and
 * renaming it over the target. A read answers with a status and a replacement with a bool; both
 * put the cause as text into an optional reason. A replacement resolves the path through
 * followLinks first, then checks target and folder, and only then creates anything;
 * replaceInFolder puts a test of the location in front of that. Unix builds work with system
 * calls, so the kind of file can be checked on the open descriptor itself, while other platforms
 * go through QFile and QSaveFile. No state is kept in memory between calls.
 */
#include "boundedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Causes, like the system's own error texts (strerror), are in English;
// the messages that carry them are translated where they are shown.
QString cause(const char* text) { return QString::fromLatin1(text); }

// Callers that do not want the cause pass null, so every failure path can report through here
// without testing the pointer.
void say(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

QString limitText(qint64 maxBytes)
{
    return cause("it is larger than %1 bytes, more than such a file can be").arg(maxBytes);
}

#ifdef Q_OS_UNIX

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The wording has to fit into sentences such as "it is %1" and "%1 is %2", hence the articles. The
// mode may come from stat, fstat or lstat.
QString kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return cause("a file");
    if (S_ISDIR(mode))
        return cause("a folder");
    if (S_ISFIFO(mode))
        return cause("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return cause("a device");
    if (S_ISSOCK(mode))
        return cause("a socket");
    // Only lstat can produce this kind, since stat and fstat describe what a link leads to.
    if (S_ISLNK(mode))
        return cause("a link");
    return cause("not a plain file");
}

QString notAFileText(mode_t mode) { return cause("it is %1, not a plain file").arg(kindOfMode(mode)); }

// The hidden name a new file is written under before it takes the place of
// the file at target, up to its random letters. Short, whatever the name's
// length: the temporary name must fit too.
QString temporaryPrefix(const QString& target)
{
    // For a target named "logo.plt" this gives ".logo.plt.new-". The name is cut to 40 characters,
    // and removeStaleTemporaries recognises leftovers by the same prefix, so both must keep using
    // this function.
    return QStringLiteral(".") + QFileInfo(target).fileName().left(40) + QStringLiteral(".new-");
}

// Removes what earlier saves of target left when they were cut short: plain
// files of exactly the temporary form, never a link, a folder or the
// temporary file of another name.
void removeStaleTemporaries(const QString& target)
{
    const QString prefix = temporaryPrefix(target);
    const QDir folder(QFileInfo(target).absolutePath());
    const QStringList found =
        folder.entryList({ QStringLiteral(".*") }, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : found) {
        // What follows the prefix must be the base 36 number that replace appends, which
        // QString::number writes with digits and lower-case letters only. A change to that suffix
        // has to be made here too.
        const QStringRef letters = name.midRef(prefix.size());
        const bool ours =
            name.startsWith(prefix) && !letters.isEmpty() && std::all_of(letters.begin(), letters.end(), [](QChar c) {
                return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
            });
        if (!ours)
            continue;
        const QString path = folder.absoluteFilePath(name);
        struct stat status
        {
        };
        // QDir::System lets pipes, sockets and devices into the listing, so the kind is looked at
        // again without following links before anything is deleted.
        if (::lstat(encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(encoded(path).constData());
    }
}

#endif

// Reads through QFile, which understands ":/" paths. Unix builds come here for those paths only,
// other platforms for every read. Both callers have already emptied *bytes, so a failed open
// leaves it empty.
BoundedFile::ReadStatus readResource(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(reason, file.errorString());
        return file.exists() ? BoundedFile::ReadStatus::Unreadable : BoundedFile::ReadStatus::Missing;
    }
    // Read as much as the resource holds, never a piece of the bound's size:
    // one read of the bound first makes a buffer that large (64 MB for each
    // translation copied at start-up).
    bytes->clear();
    while (bytes->size() <= maxBytes) {
        // At least 4096 bytes are asked for even when nothing is reported as available. The cap
        // lets the total reach maxBytes + 1 at the most, and that one extra byte is what shows
        // below that the limit was passed.
        const qint64 wanted = qMax<qint64>(file.bytesAvailable(), 4096);
        const QByteArray piece = file.read(qMin(wanted, maxBytes + 1 - bytes->size()));
        if (piece.isEmpty())
            break;
        bytes->append(piece);
    }
    if (bytes->size() > maxBytes) {
        bytes->clear();
        say(reason, limitText(maxBytes));
        return BoundedFile::ReadStatus::TooLarge;
    }
    return BoundedFile::ReadStatus::Ok;
}

} // namespace

namespace BoundedFile {

#ifdef Q_OS_UNIX

ReadStatus read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason)
{
    // Emptied before any check, so that each early return leaves the caller with no stale content.
    bytes->clear();
    if (path.startsWith(QLatin1Char(':')))
        return readResource(path, maxBytes, bytes, reason);
    const QByteArray name = encoded(path);
    // Looked at before opening: opening a device can act on it (a serial
    // port, a tape), and opening a pipe waits for a writer.
    struct stat before
    {
    };
    if (::stat(name.constData(), &before) != 0) {
        // errno is copied at once because building the message may change it, and the value is
        // needed again to tell a missing file from an unreadable one.
        const int error = errno;
        say(reason, qt_error_string(error));
        return error == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    }
    if (!S_ISREG(before.st_mode)) {
        say(reason, notAFileText(before.st_mode));
        return ReadStatus::NotAFile;
    }
    // Refuses by the reported size without opening the file. The size can still change afterwards,
    // so the read loop applies the limit a second time.
    if (before.st_size > maxBytes) {
        say(reason, limitText(maxBytes));
        return ReadStatus::TooLarge;
    }
    // The name may lead to something else by now. O_NONBLOCK keeps the open from waiting if it has
    // become a pipe, and O_NOCTTY keeps a terminal from becoming the controlling one. A signal can
    // interrupt the call, in which case it is repeated.
    int descriptor;
    do
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        const int error = errno;
        say(reason, qt_error_string(error));
        return error == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    }
    struct stat opened
    {
    };
    // Asks the descriptor, not the name, so the answer holds for exactly what will be read,
    // whatever happens to the name from here on.
    if (::fstat(descriptor, &opened) != 0) {
        const int error = errno;
        ::close(descriptor);
        say(reason, qt_error_string(error));
        return ReadStatus::Unreadable;
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        say(reason, notAFileText(opened.st_mode));
        return ReadStatus::NotAFile;
    }
    // One byte more than allowed tells a file that grew over the limit.
    const qint64 wanted = std::min<qint64>(std::max<qint64>(opened.st_size, 0), maxBytes) + 1;
    // The extra byte also lets an unchanged file finish without growing the buffer: 100 bytes get
    // a buffer of 101, the first read can fill 100, and the next one asks for 1 byte and gets 0,
    // the end. Sizes are cast to int, so maxBytes + 1 must fit into one.
    QByteArray buffer(int(std::min<qint64>(wanted, maxBytes + 1)), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // A full buffer means the file holds more than its reported size. One that reported 0
        // starts with a buffer of 1 byte and goes on with 1 * 2 + 4096 = 4098. Growth stops at
        // maxBytes + 1, and a buffer filled to that point ends the loop as too large.
        if (total == buffer.size()) {
            if (total > maxBytes)
                break;
            buffer.resize(int(std::min<qint64>(total * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t got = ::read(descriptor, buffer.data() + total, size_t(buffer.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(descriptor);
            say(reason, qt_error_string(error));
            return ReadStatus::Unreadable;
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(descriptor);
    if (total > maxBytes) {
        say(reason, limitText(maxBytes));
        return ReadStatus::TooLarge;
    }
    // Cuts off the uninitialised tail before the buffer is handed over; *bytes is set only on
    // success.
    buffer.resize(int(total));
    *bytes = buffer;
    return ReadStatus::Ok;
}

// Follows links at the last component one hop at a time, because the target at the end may not
// exist yet and must still be returned. A loop uses up the 40 hops and gives an empty string.
QString followLinks(const QString& path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status
        {
        };
        if (::lstat(encoded(current).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t length = ::readlink(encoded(current).constData(), target.data(), size_t(target.size()));
        // readlink neither ends the text with a zero nor reports that it was cut short, so a
        // result that fills the whole buffer counts as a failure.
        if (length <= 0 || length >= target.size())
            return QString();
        target.resize(int(length));
        const QString next = QFile::decodeName(target);
        // A relative target is joined to the folder of the link: "/a/b" pointing to "../c/d"
        // becomes "/a/../c/d" and is cleaned to "/c/d".
        current = QDir::cleanPath(
            QFileInfo(next).isAbsolute() ? next : QFileInfo(current).absolutePath() + QLatin1Char('/') + next);
    }
    return QString();
}

QString kindAt(const QString& path)
{
    struct stat status
    {
    };
    if (::lstat(encoded(path).constData(), &status) != 0)
        return QString();
    return kindOfMode(status.st_mode);
}

bool replace(const QString& path, const QByteArray& bytes, QString* reason, QFileDevice::Permissions permissions)
{
    const QString target = followLinks(path);
    if (target.isEmpty()) {
        say(reason, cause("its links lead nowhere: %1").arg(qt_error_string(ELOOP)));
        return false;
    }
    struct stat existing
    {
    };
    const bool exists = ::lstat(encoded(target).constData(), &existing) == 0;
    // Only "no such entry" means that a new file may be created. With any other error it is
    // unknown what stands there, so nothing is written.
    if (!exists && errno != ENOENT) {
        say(reason, qt_error_string(errno));
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        say(reason,
            cause("%1 is %2 and is not replaced").arg(QDir::toNativeSeparators(target), kindOfMode(existing.st_mode)));
        return false;
    }
    const QString folder = QFileInfo(target).absolutePath();
    struct stat folderStatus
    {
    };
    if (::stat(encoded(folder).constData(), &folderStatus) != 0) {
        say(reason,
            cause("the folder %1 cannot be used: %2").arg(QDir::toNativeSeparators(folder), qt_error_string(errno)));
        return false;
    }
    if (!S_ISDIR(folderStatus.st_mode)) {
        say(reason,
            cause("%1 is %2, not a folder").arg(QDir::toNativeSeparators(folder), kindOfMode(folderStatus.st_mode)));
        return false;
    }

    // The new file, beside the old one, created by this call alone.
    QString temporary;
    int descriptor = -1;
    // O_EXCL makes the open fail if the name is taken, so an existing entry is never written into.
    // Only a taken name or an interrupting signal is worth another random name; other errors end
    // the loop at once.
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        // Short, whatever the name's length: the temporary name must fit too.
        temporary = folder + QLatin1Char('/') + temporaryPrefix(target)
            + QString::number(QRandomGenerator::global()->generate(), 36);
        descriptor = ::open(encoded(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (descriptor < 0) {
        say(reason,
            cause("no new file can be made in %1: %2").arg(QDir::toNativeSeparators(folder), qt_error_string(errno)));
        return false;
    }
    // Gives up while the descriptor is still open: closes it, deletes the temporary file and
    // reports. The error is passed as an argument because close and unlink may overwrite errno.
    // Once the descriptor has been closed this must not be used any more.
    const auto fail = [&](const QString& what, int error) {
        ::close(descriptor);
        ::unlink(encoded(temporary).constData());
        say(reason, what.arg(qt_error_string(error)));
        return false;
    };
    mode_t mode = 0;
    if (permissions != QFileDevice::Permissions()) {
        const auto has = [&](QFileDevice::Permission p) { return permissions.testFlag(p); };
        // Only the Owner, Group and Other flags are mapped, not the User ones. ReadOwner with
        // WriteOwner gives 0400 | 0200 = 0600.
        mode = (has(QFileDevice::ReadOwner) ? S_IRUSR : 0) | (has(QFileDevice::WriteOwner) ? S_IWUSR : 0)
            | (has(QFileDevice::ExeOwner) ? S_IXUSR : 0) | (has(QFileDevice::ReadGroup) ? S_IRGRP : 0)
            | (has(QFileDevice::WriteGroup) ? S_IWGRP : 0) | (has(QFileDevice::ExeGroup) ? S_IXGRP : 0)
            | (has(QFileDevice::ReadOther) ? S_IROTH : 0) | (has(QFileDevice::WriteOther) ? S_IWOTH : 0)
            | (has(QFileDevice::ExeOther) ? S_IXOTH : 0);
    } else if (exists) {
        mode = existing.st_mode & 07777;
    }
    // Done before the first byte is written, so the content never sits under wider permissions.
    // fchmod is not subject to the umask, unlike the 0666 given to open; a mode of 0 leaves that
    // default for a new file.
    if (mode != 0 && ::fchmod(descriptor, mode) != 0)
        return fail(cause("it cannot be given its permissions: %1"), errno);
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return fail(cause("it cannot be written: %1"), errno);
        }
        // A write of nothing sets no errno and would repeat for ever, so it is reported as a full
        // disk.
        if (put == 0)
            return fail(cause("it cannot be written: %1"), ENOSPC);
        written += put;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file, with the old content gone.
    if (::fsync(descriptor) != 0)
        return fail(cause("it cannot be written: %1"), errno);
    // Some file systems report a failed write only at close, so the result counts. The descriptor
    // is not closed a second time here, which is why the lambda above is not used.
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(encoded(temporary).constData());
        say(reason, cause("it cannot be written: %1").arg(qt_error_string(error)));
        return false;
    }
    // Both names are in the same folder, so the rename replaces the old file in one step, and a
    // reader finds either the old content or the new.
    if (::rename(encoded(temporary).constData(), encoded(target).constData()) != 0) {
        const int error = errno;
        ::unlink(encoded(temporary).constData());
        say(reason, cause("it cannot be saved: %1").arg(qt_error_string(error)));
        return false;
    }
    // Runs after the rename, when this save's own file no longer bears a temporary name. Its
    // outcome does not affect the result.
    removeStaleTemporaries(target);
    return true;
}

QString keepAside(const QString& path, QString* reason)
{
    for (int number = 0; number < 1000; ++number) {
        const QString aside =
            path + QStringLiteral(".damaged") + (number == 0 ? QString() : QStringLiteral(".%1").arg(number));
        struct stat status
        {
        };
        // lstat also sees a link whose target is missing. The test is needed because rename would
        // silently replace a file already kept under that name.
        if (::lstat(encoded(aside).constData(), &status) == 0)
            continue;
        if (::rename(encoded(path).constData(), encoded(aside).constData()) != 0) {
            say(reason, qt_error_string(errno));
            return QString();
        }
        return aside;
    }
    say(reason, cause("too many damaged copies are kept already"));
    return QString();
}

#else

ReadStatus read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason)
{
    bytes->clear();
    const QFileInfo info(path);
    // Resource paths skip this test and go straight to the reader, which reports a missing file by
    // itself.
    if (!path.startsWith(QLatin1Char(':')) && info.exists() && !info.isFile()) {
        say(reason, cause("it is not a plain file"));
        return ReadStatus::NotAFile;
    }
    return readResource(path, maxBytes, bytes, reason);
}

QString followLinks(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

QString kindAt(const QString& path)
{
    const QFileInfo info(path);
    // exists() looks through a link, so one with a missing target needs the second test. For the
    // same reason the link is asked about before the folder below.
    if (!info.exists() && !info.isSymLink())
        return QString();
    return info.isSymLink() ? cause("a link") : info.isDir() ? cause("a folder") : cause("a file");
}

bool replace(const QString& path, const QByteArray& bytes, QString* reason, QFileDevice::Permissions permissions)
{
    const QString target = followLinks(path);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile()) {
        say(reason, cause("%1 is not a plain file and is not replaced").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    // QSaveFile writes to a temporary file and renames it in commit(); leaving before that
    // discards it and keeps the old file. Unbuffered makes a write error show up at the write.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        say(reason, file.errorString());
        return false;
    }
    if (permissions != QFileDevice::Permissions())
        file.setPermissions(permissions);
    if (file.write(bytes) != bytes.size()) {
        say(reason, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        say(reason, file.errorString());
        return false;
    }
    return true;
}

QString keepAside(const QString& path, QString* reason)
{
    for (int number = 0; number < 1000; ++number) {
        const QString aside =
            path + QStringLiteral(".damaged") + (number == 0 ? QString() : QStringLiteral(".%1").arg(number));
        if (QFileInfo::exists(aside))
            continue;
        if (!QFile::rename(path, aside)) {
            say(reason, cause("it cannot be renamed"));
            return QString();
        }
        return aside;
    }
    say(reason, cause("too many damaged copies are kept already"));
    return QString();
}

#endif

bool replaceInFolder(const QString& folder, const QString& path, const QByteArray& bytes, QString* reason,
                     QFileDevice::Permissions permissions)
{
    // The folder's own links are the user's choice; only what lies below it counts.
    const QString home = QFileInfo(followLinks(folder)).canonicalFilePath();
    const QString target = followLinks(path);
    if (home.isEmpty()) {
        say(reason, cause("the folder %1 cannot be used").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    if (target.isEmpty()) {
        say(reason, cause("its links lead nowhere"));
        return false;
    }
    // The folder is resolved instead of the file, since canonicalFilePath is empty for a missing
    // entry and the file may be new. This also resolves links among the folders along the way.
    const QString targetFolder = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    // The added slash keeps a sibling with the same beginning out: "/data/designs-old" starts with
    // "/data/designs" but not with "/data/designs/".
    if (targetFolder.isEmpty() || !(targetFolder == home || targetFolder.startsWith(home + QLatin1Char('/')))) {
        say(reason,
            cause("it is a link to %1, outside %2, and is not followed")
                .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(folder)));
        return false;
    }
    return replace(path, bytes, reason, permissions);
}

QString readFailureText(const QString& path, const QString& reason)
{
    // Both values go into a single arg call, so a "%2" inside the path stays as it is and is not
    // filled with the reason.
    return cause("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reason);
}

}
