#ifndef CHECKEDFILE_H
#define CHECKEDFILE_H

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

// Writing files that cannot report success for bytes that never reached
// the disk. Through a buffer a short write (disk full, file size limit) is
// lost without a word and the save still "succeeds"; here every write goes
// straight to the file and its result is checked.
class CheckedFile
{
public:
    // Replaces the file at path by bytes in one step
    // (BoundedFile::replaceInFolder with the file's own folder: a regular or
    // missing file only, never a device, a pipe or a link leading out of
    // the folder): on any
    // failure the old file is left whole, the new bytes are dropped and false
    // is returned with the reason in *reason. extraMode adds open flags
    // (QIODevice::Text for native line ends). Non-empty permissions are
    // given to the new file before it takes the old one's place, so a file
    // holding passwords is never readable by others, not even for a moment.
    static bool replace(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                        QIODevice::OpenMode extraMode = QIODevice::NotOpen,
                        QFileDevice::Permissions permissions = QFileDevice::Permissions());
};

#endif
