#include "checkedfile.h"

#include <QSaveFile>

namespace {
bool failed(QString* reason, const QString& what, const QSaveFile& file)
{
    if (reason)
        *reason = what + QStringLiteral(": ") + file.errorString();
    return false;
}
}

bool CheckedFile::replace(const QString& path, const QByteArray& bytes, QString* reason, QIODevice::OpenMode extraMode,
                          QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | extraMode))
        return failed(reason, QStringLiteral("cannot be opened for writing"), file);
    // Set on the temporary file, which the commit renames into place.
    if (permissions != QFileDevice::Permissions() && !file.setPermissions(permissions)) {
        const bool result = failed(reason, QStringLiteral("cannot be given its permissions"), file);
        file.cancelWriting();
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        const bool result = failed(reason, QStringLiteral("cannot be written"), file);
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return failed(reason, QStringLiteral("cannot be saved"), file);
    return true;
}
