#include "checkedfile.h"

#include "boundedfile.h"

bool CheckedFile::replace(const QString& path, const QByteArray& bytes, QString* reason, QIODevice::OpenMode,
                          QFileDevice::Permissions permissions)
{
    // Line ends are written as given: every platform the program runs on
    // takes "\n".
    return BoundedFile::replace(path, bytes, reason, permissions);
}
