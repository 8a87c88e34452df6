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

bool CheckedFile::replace(const QString& path, const QByteArray& bytes, QString* reason, QIODevice::OpenMode extraMode)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | extraMode))
        return failed(reason, QStringLiteral("cannot be opened for writing"), file);
    if (file.write(bytes) != bytes.size()) {
        const bool result = failed(reason, QStringLiteral("cannot be written"), file);
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return failed(reason, QStringLiteral("cannot be saved"), file);
    return true;
}
