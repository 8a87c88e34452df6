#ifndef SMALLFILESYSTEM_H
#define SMALLFILESYSTEM_H

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A small filesystem of the test's own, to see what the program does when
// the disk is full: a tmpfs mounted on a fresh folder, or, where a tmpfs may
// not be mounted, an ext2 image on a loop device. Both need mount rights;
// without them isMounted() is false and whyNot() says why, for QSKIP.
// Unmounted and removed again when the object goes.
class SmallFilesystem
{
public:
    explicit SmallFilesystem(int kilobytes = 64);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool isMounted() const { return mounted; }
    QString whyNot() const { return reason; }
    // The mount point, ending in "/".
    QString path() const;

    // Fills the free space with a filler file, then gives back whole blocks
    // until at least bytes are free (a block more at most); false when it
    // could not.
    bool fillLeaving(qint64 bytes);
    qint64 freeBytes() const;

private:
    bool mountTmpfs(int kilobytes);
    bool mountLoopImage(int kilobytes);

    QTemporaryDir folder;
    QString mountPoint;
    bool mounted = false;
    QString reason;
};

#endif
