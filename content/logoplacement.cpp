#include "logoplacement.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <cmath>

namespace logoimport {

QPainterPath removeTrailingMove(const QPainterPath& path)
{
    const int count = path.elementCount();
    if (count == 0 || !path.elementAt(count - 1).isMoveTo())
        return path;
    QPainterPath rebuilt;
    rebuilt.setFillRule(path.fillRule());
    for (int i = 0; i < count - 1; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            rebuilt.moveTo(element.x, element.y);
            break;
        case QPainterPath::LineToElement:
            rebuilt.lineTo(element.x, element.y);
            break;
        case QPainterPath::CurveToElement:
            // A cubic is one CurveTo followed by its two data elements; all
            // three lie before the trailing move.
            if (i + 2 < count - 1) {
                const QPainterPath::Element second = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                rebuilt.cubicTo(element.x, element.y, second.x, second.y, end.x, end.y);
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return rebuilt;
}

QPainterPath placeLogoPath(const QPainterPath& path, const LogoPlacement& placement)
{
    if (path.isEmpty())
        return path;
    const QPointF origin = placement.insertionPoint;
    const QRectF bounds = path.boundingRect();
    if (!std::isfinite(bounds.width()) || !std::isfinite(bounds.height())) {
        qDebug() << "Logo is too large to place";
        return QPainterPath();
    }
    QPainterPath placed = path.translated(origin.x() - bounds.left(), origin.y() - bounds.bottom());
    if (std::isfinite(placement.angle) && placement.angle != 0.0) {
        QTransform turn;
        turn.translate(origin.x(), origin.y());
        turn.rotate(-placement.angle);
        turn.translate(-origin.x(), -origin.y());
        placed = turn.map(placed);
    }
    // A drawing without height (a single horizontal line) cannot be fitted
    // to a height; it keeps its natural size.
    const double pathHeight = placed.boundingRect().height();
    if (placement.height > 0 && placement.width > 0 && pathHeight > 0) {
        const double factor = (placement.height - pathHeight) / pathHeight + 1;
        if (std::isfinite(factor) && factor > 0) {
            QTransform scale;
            scale.translate(origin.x(), origin.y());
            scale.scale(factor, factor);
            scale.translate(-origin.x(), -origin.y());
            placed = scale.map(placed);
        }
    }
    return placed;
}

LogoImportStatus readLogoFile(const QString& filePath, QByteArray* bytes)
{
    bytes->clear();
    QFileInfo info(filePath);
    if (!info.exists()) {
        qDebug() << "Logo file not found:" << filePath;
        return LogoImportStatus::FileMissing;
    }
    if (info.isDir()) {
        qDebug() << "Logo file is a folder:" << filePath;
        return LogoImportStatus::FileUnreadable;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Logo file cannot be opened:" << filePath << file.errorString();
        return LogoImportStatus::FileUnreadable;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qDebug() << "Logo file cannot be read:" << filePath << file.errorString();
        bytes->clear();
        return LogoImportStatus::FileUnreadable;
    }
    return LogoImportStatus::Ok;
}

}
