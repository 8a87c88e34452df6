#include "fontfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "globals.h"

bool readFontFile(const QString& fontfilename, QByteArray& bytes)
{
    if (fontfilename.startsWith(QLatin1Char(':')))
        initCoreResources();
    // Font names come from design files too: a device, a pipe or a huge file
    // named there must not hang or exhaust the program.
    const QFileInfo info(fontfilename);
    if (!info.isFile()) {
        qDebug() << "Font file cannot be opened:" << fontfilename;
        return false;
    }
    QFile file(fontfilename);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Font file cannot be opened:" << fontfilename;
        return false;
    }
    bytes = file.read(qint64(MaxFontFileBytes) + 1);
    if (bytes.size() > MaxFontFileBytes) {
        qDebug() << "Font file refused: larger than" << MaxFontFileBytes << "bytes:" << fontfilename;
        bytes.clear();
        return false;
    }
    return true;
}
