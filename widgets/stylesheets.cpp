/*
 * Maps a size number to one of seven embedded style sheets, reads that sheet under a byte limit
 * and gives its text to the running application. A failed read is only logged; the remaining steps
 * still run.
 */
#include "stylesheets.h"

#include <QApplication>
#include <QDebug>

#include "boundedfile.h"
#include "widgetslog.h"

int sheetForSizeNumber(int sizeNumber)
{
    switch (sizeNumber) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return sizeNumber - 1;
    default:
        return 7;
    }
}

QString sheetResourcePath(int sheet) { return QStringLiteral(":/Calbruneth/StyleSheettovi%1.css").arg(sheet); }

int applySizeSheet(int sizeNumber)
{
    // The sheets live in a static library: make sure its resources are linked.
    Q_INIT_RESOURCE(stylesheets);

    const int sheet = sheetForSizeNumber(sizeNumber);
    const QString path = sheetResourcePath(sheet);
    qDebug() << path;

    QByteArray bytes;
    QString reason;
    if (BoundedFile::read(path, BoundedFile::TextTableLimit, &bytes, &reason) != BoundedFile::ReadStatus::Ok)
        qCWarning(lcWidgets).noquote() << BoundedFile::readFailureText(path, reason);
    // Only the text before the first NUL byte counts: "ab\0cd" is applied as "ab".
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString text = QString::fromLatin1(bytes);

    // The cast gives null when no QApplication is running; the sheet number is still returned
    // then.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application && application->styleSheet() != text)
        application->setStyleSheet(text);
    return sheet;
}
