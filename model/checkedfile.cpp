#include "checkedfile.h"

#include <QFileInfo>

#include "boundedfile.h"

bool CheckedFile::replace(const QString& path, const QByteArray& bytes, QString* reason, QIODevice::OpenMode,
                          QFileDevice::Permissions permissions)
{
    // Line ends are written as given: every platform the program runs on
    // takes "\n". The files written here are the program's own, named by it
    // in its folders: a link out of the folder is not followed.
    return BoundedFile::replaceInFolder(QFileInfo(path).absolutePath(), path, bytes, reason, permissions);
}
