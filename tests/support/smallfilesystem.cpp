/*
 * Gives a test a tiny filesystem of real blocks that it can fill until writes fail. The
 * constructor makes a temporary folder and mounts onto a subfolder of it, first by the mount
 * system call, then, if that is refused, through mkfs.ext2 and mount run as child processes; each
 * failed attempt adds to one shared reason text. Filling refuses to start without a mount, and it
 * steers by the free space read back from the mounted filesystem.
 */
#include "smallfilesystem.h"

#include "childprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
bool run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!testsupport::childFinishes(process)) {
        *output = program + QStringLiteral(" did not start");
        return false;
    }
    *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}

SmallFilesystem::SmallFilesystem(int kilobytes)
{
    if (!folder.isValid()) {
        reason = QStringLiteral("no temporary folder");
        return;
    }
    mountPoint = folder.path() + QStringLiteral("/mount");
    QDir().mkpath(mountPoint);
    // The loop image is tried only when the tmpfs was refused, and it gets at least 1024 KB: the
    // default 64 becomes 1024 there.
    mounted = mountTmpfs(kilobytes) || mountLoopImage(qMax(kilobytes, 1024));
}

SmallFilesystem::~SmallFilesystem()
{
    // This body runs before the folder member is destroyed, so the mount is off before the
    // temporary folder is deleted. A mount still in use is detached lazily instead.
    if (mounted && ::umount2(QFile::encodeName(mountPoint).constData(), 0) != 0)
        ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
}

bool SmallFilesystem::mountTmpfs(int kilobytes)
{
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    if (::mount("brivolte-test", QFile::encodeName(mountPoint).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData())
        == 0)
        return true;
    // Set, not appended: the loop attempt adds its own text after this. The text stays even if
    // that attempt succeeds, so it has meaning only while mounted is false.
    reason = QStringLiteral("a tmpfs cannot be mounted (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool SmallFilesystem::mountLoopImage(int kilobytes)
{
    const QString image = folder.path() + QStringLiteral("/image");
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(kilobytes) * 1024)) {
        reason += QStringLiteral("; no image file");
        return false;
    }
    file.close();
    QString output;
    // -F lets mkfs.ext2 work on a plain file, and -m 0 keeps no blocks back for root.
    if (!run(QStringLiteral("mkfs.ext2"),
             { QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"), QStringLiteral("0"), image },
             &output)) {
        reason += QStringLiteral("; mkfs.ext2 failed: ") + output;
        return false;
    }
    if (!run(QStringLiteral("mount"), { QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint }, &output)) {
        reason += QStringLiteral("; a loop image cannot be mounted: ") + output;
        return false;
    }
    return true;
}

QString SmallFilesystem::path() const { return mountPoint + QLatin1Char('/'); }

qint64 SmallFilesystem::freeBytes() const
{
    struct statvfs info;
    if (::statvfs(QFile::encodeName(mountPoint).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

bool SmallFilesystem::fillLeaving(qint64 bytes)
{
    if (!mounted)
        return false;
    const QByteArray filler = QFile::encodeName(path() + QStringLiteral("filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    off_t size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), std::size_t(block.size()));
        if (written <= 0)
            break;
        size += written;
    }
    // Full now: give back a block at a time until bytes are free (a
    // filesystem with indirect blocks frees those as well on the way).
    struct statvfs info;
    bool ok = ::fsync(fd) == 0 && ::statvfs(filler.constData(), &info) == 0;
    const off_t blockSize = ok ? off_t(info.f_frsize) : 4096;
    // With 4096-byte blocks, nothing free and 10000 bytes asked for, three blocks go back: 4096
    // and 8192 are too few, 12288 is enough.
    while (ok && size > 0 && freeBytes() < bytes) {
        size = size > blockSize ? size - blockSize : 0;
        ok = ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
    }
    ::close(fd);
    return ok && freeBytes() >= bytes;
}
