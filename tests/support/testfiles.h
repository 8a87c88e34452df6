#ifndef TESTFILES_H
#define TESTFILES_H

// Whole files read and written by the tests: a file that cannot be read
// reads as "<missing>", which no expected content equals.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True when every byte was written.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}

#endif
