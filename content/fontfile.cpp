#include "fontfile.h"

#include <QDebug>

#include "boundedfile.h"
#include "contentlog.h"
#include "globals.h"

bool readFontFile(const QString& fontfilename, QByteArray& bytes)
{
    if (fontfilename.startsWith(QLatin1Char(':')))
        initCoreResources();
    // Font names come from design files too: a device, a pipe or a huge file
    // named there must not hang or exhaust the program.
    QString reason;
    if (BoundedFile::read(fontfilename, MaxFontFileBytes, &bytes, &reason) != BoundedFile::ReadStatus::Ok) {
        qCWarning(lcContent).noquote() << "Font file refused:" << BoundedFile::readFailureText(fontfilename, reason);
        return false;
    }
    return true;
}
