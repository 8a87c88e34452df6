#include "fontfile.h"

#include <QDebug>
#include <QFile>

#include "globals.h"

bool readFontFile(const QString& fontfilename, QByteArray& bytes)
{
    if (fontfilename.startsWith(QLatin1Char(':')))
        initCoreResources();
    QFile file(fontfilename);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "Font file cannot be opened:" << fontfilename;
        return false;
    }
    bytes = file.readAll();
    return true;
}
