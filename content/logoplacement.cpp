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

namespace {

void transformInPlace(QPainterPath& path, const QTransform& transform)
{
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = transform.map(QPointF(e.x, e.y));
        path.setElementPositionAt(i, p.x(), p.y());
    }
}

}

void placeLogoPathInPlace(QPainterPath& path, const LogoPlacement& placement)
{
    if (path.isEmpty())
        return;
    const QPointF origin = placement.insertionPoint;
    const QRectF bounds = path.boundingRect();
    if (!std::isfinite(bounds.width()) || !std::isfinite(bounds.height())) {
        qDebug() << "Logo is too large to place";
        path = QPainterPath();
        return;
    }
    const bool fit = placement.height > 0 && placement.width > 0;
    // Unturned, the height to fit is known already: one pass does it all.
    if (!std::isfinite(placement.angle) || placement.angle == 0.0) {
        const double factor = bounds.height() > 0 ? (placement.height - bounds.height()) / bounds.height() + 1 : 0.0;
        QTransform place;
        place.translate(origin.x(), origin.y());
        if (fit && std::isfinite(factor) && factor > 0)
            place.scale(factor, factor);
        place.translate(-bounds.left(), -bounds.bottom());
        transformInPlace(path, place);
        return;
    }
    // Bottom-left corner onto the insertion point, then turned about it.
    QTransform place;
    place.translate(origin.x(), origin.y());
    place.rotate(-placement.angle);
    place.translate(-origin.x(), -origin.y());
    place.translate(origin.x() - bounds.left(), origin.y() - bounds.bottom());
    transformInPlace(path, place);
    // A drawing without height (a single horizontal line) cannot be fitted
    // to a height; it keeps its natural size.
    if (fit) {
        const double pathHeight = path.boundingRect().height();
        const double factor = pathHeight > 0 ? (placement.height - pathHeight) / pathHeight + 1 : 0.0;
        if (std::isfinite(factor) && factor > 0) {
            QTransform scale;
            scale.translate(origin.x(), origin.y());
            scale.scale(factor, factor);
            scale.translate(-origin.x(), -origin.y());
            transformInPlace(path, scale);
        }
    }
}

QPainterPath placeLogoPath(const QPainterPath& path, const LogoPlacement& placement)
{
    QPainterPath placed = path;
    placeLogoPathInPlace(placed, placement);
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
