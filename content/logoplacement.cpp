/*
 * Provides the common steps of a logo import. readLogoFile and checkSize vet the input and answer
 * with a status that statusMessage turns into text; removeTrailingMove and the placing functions
 * work on the outline. Placing measures the bounds, builds a transform and writes the new
 * coordinates into the same elements: one pass for an unturned logo, up to two for a turned one,
 * whose height has to be measured after the turn. No state is kept between calls.
 */
#include "logoplacement.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "commonfunctions.h"
#include "contentlog.h"

namespace logoimport {

// A painter path offers no way to drop its last element, so the others are copied into a new one.
// A path that is a single move comes back empty.
QPainterPath removeTrailingMove(const QPainterPath& path)
{
    const int count = path.elementCount();
    if (count == 0 || !path.elementAt(count - 1).isMoveTo())
        return path;
    QPainterPath rebuilt;
    // A new path starts with the odd-even rule; without this line a winding outline would be
    // filled differently.
    rebuilt.setFillRule(path.fillRule());
    for (int i = 0; i < count - 1; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            rebuilt.moveTo(element.x, element.y);
            break;
        // A plain lineTo ignores a line to the point it already stands on, so a dot would be lost
        // without appendDot.
        case QPainterPath::LineToElement:
            // A dot (a line of no length after its move) is kept.
            if (i > 0 && path.elementAt(i - 1).isMoveTo() && QPointF(path.elementAt(i - 1)) == QPointF(element))
                CommonFunctions::appendDot(rebuilt, element);
            else
                rebuilt.lineTo(element.x, element.y);
            break;
        case QPainterPath::CurveToElement:
            // A cubic is one CurveTo followed by its two data elements; all
            // three lie before the trailing move.
            if (i + 2 < count - 1) {
                const QPainterPath::Element second = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                rebuilt.cubicTo(element.x, element.y, second.x, second.y, end.x, end.y);
                // With the loop's own step this passes all three elements. In a path of move,
                // curve, two data elements and trailing move, the curve at index 1 uses 2 and 3,
                // and the loop ends at 4.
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

// Rewrites positions only: the number, kinds and order of elements stay. The first write detaches
// a shared path, so other copies keep their coordinates.
template <typename Map>
void mapElements(QPainterPath& path, Map map)
{
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        double x = e.x, y = e.y;
        map(&x, &y);
        path.setElementPositionAt(i, x, y);
    }
}

// Maps every element as QTransform::map() maps a point, with the same
// arithmetic for each kind of transform, but without a call per element.
void transformInPlace(QPainterPath& path, const QTransform& transform)
{
    const double m11 = transform.m11(), m12 = transform.m12(), m21 = transform.m21(), m22 = transform.m22();
    const double dx = transform.dx(), dy = transform.dy();
    // The type tells which matrix terms matter, so each case leaves out those that are 0 or 1.
    switch (transform.type()) {
    case QTransform::TxNone:
        return;
    case QTransform::TxTranslate:
        mapElements(path, [=](double* x, double* y) {
            *x = *x + dx;
            *y = *y + dy;
        });
        return;
    case QTransform::TxScale:
        mapElements(path, [=](double* x, double* y) {
            *x = m11 * *x + dx;
            *y = m22 * *y + dy;
        });
        return;
    case QTransform::TxRotate:
    case QTransform::TxShear: {
        mapElements(path, [=](double* x, double* y) {
            // Both old values are saved first, because y also depends on the old x, which is
            // overwritten before y is computed.
            const double fx = *x, fy = *y;
            *x = m11 * fx + m21 * fy + dx;
            *y = m12 * fx + m22 * fy + dy;
        });
        return;
    }
    // A projection needs a division for each point, which is left to QTransform::map below. The
    // placements built in this file only move, turn and scale.
    case QTransform::TxProject:
        break;
    }
    mapElements(path, [&](double* x, double* y) {
        const QPointF p = transform.map(QPointF(*x, *y));
        *x = p.x();
        *y = p.y();
    });
}

}

void placeLogoPathInPlace(QPainterPath& path, const LogoPlacement& placement)
{
    // A path holding just a move also counts as empty and stays where it is.
    if (path.isEmpty())
        return;
    const QPointF origin = placement.insertionPoint;
    const QRectF bounds = path.boundingRect();
    // An extent that has overflowed cannot be scaled back to a usable size, so the outline is
    // emptied for the caller to notice.
    if (!std::isfinite(bounds.width()) || !std::isfinite(bounds.height())) {
        qCDebug(lcContent) << "Logo is too large to place";
        path = QPainterPath();
        return;
    }
    // The width only helps to decide whether to fit. The factor comes from the height and applies
    // to both axes, so proportions are kept. An angle that is not finite is treated as no turn.
    const bool fit = placement.height > 0 && placement.width > 0;
    // Unturned, the height to fit is known already: one pass does it all.
    if (!std::isfinite(placement.angle) || placement.angle == 0.0) {
        // Comes to the wanted height over the present one: 50 for a drawing 200 high gives -150 /
        // 200 + 1 = 0.25. A flat drawing gets 0, which the test below turns away, leaving its size
        // alone.
        const double factor = bounds.height() > 0 ? (placement.height - bounds.height()) / bounds.height() + 1 : 0.0;
        // The call made last acts on the points first: the corner goes to zero, is scaled there,
        // then moves to the insertion point. In another order the insertion point itself would be
        // scaled.
        QTransform place;
        place.translate(origin.x(), origin.y());
        if (fit && std::isfinite(factor) && factor > 0)
            place.scale(factor, factor);
        // Here bottom() is the largest y, the lower edge where y grows downwards.
        place.translate(-bounds.left(), -bounds.bottom());
        transformInPlace(path, place);
        return;
    }
    // Bottom-left corner onto the insertion point, then turned about it.
    QTransform place;
    place.translate(origin.x(), origin.y());
    // QTransform turns clockwise for a positive angle where y grows downwards, so the minus makes
    // the block's angle count counter-clockwise.
    place.rotate(-placement.angle);
    place.translate(-origin.x(), -origin.y());
    place.translate(origin.x() - bounds.left(), origin.y() - bounds.bottom());
    transformInPlace(path, place);
    // A drawing without height (a single horizontal line) cannot be fitted
    // to a height; it keeps its natural size.
    if (fit) {
        // Measured again because turning changes the height: 100 by 20 turned by 90 degrees is 100
        // high, so a wanted height of 50 needs 0.5, where the unturned height would have given
        // 2.5.
        const double pathHeight = path.boundingRect().height();
        const double factor = pathHeight > 0 ? (placement.height - pathHeight) / pathHeight + 1 : 0.0;
        if (std::isfinite(factor) && factor > 0) {
            QTransform scale;
            // Scaling about the insertion point keeps the corner placed there from drifting away.
            scale.translate(origin.x(), origin.y());
            scale.scale(factor, factor);
            scale.translate(-origin.x(), -origin.y());
            transformInPlace(path, scale);
        }
    }
}

// The argument is left unchanged: the copy shares its elements only until the first write.
QPainterPath placeLogoPath(const QPainterPath& path, const LogoPlacement& placement)
{
    QPainterPath placed = path;
    placeLogoPathInPlace(placed, placement);
    return placed;
}

// Maps each read result to an import status and logs it. Whether the file holds anything is not
// tested here but in checkSize.
LogoImportStatus readLogoFile(const QString& filePath, QByteArray* bytes)
{
    // Only a regular file has an end: a device, a pipe or a socket would be
    // read for ever, and opening a pipe waits for a writer.
    QString reason;
    switch (BoundedFile::read(filePath, MaximumFileSize, bytes, &reason)) {
    case BoundedFile::ReadStatus::Ok:
        return LogoImportStatus::Ok;
    case BoundedFile::ReadStatus::Missing:
        qCDebug(lcContent).noquote() << "Logo file not found:" << filePath;
        return LogoImportStatus::FileMissing;
    case BoundedFile::ReadStatus::NotAFile:
        qCDebug(lcContent).noquote() << "Logo file refused:" << BoundedFile::readFailureText(filePath, reason);
        return LogoImportStatus::NotAFile;
    case BoundedFile::ReadStatus::TooLarge:
        qCDebug(lcContent).noquote() << "Logo file refused:" << BoundedFile::readFailureText(filePath, reason);
        return LogoImportStatus::FileTooLarge;
    // Shares the ending below with a status not listed here, so the function returns a failure for
    // either.
    case BoundedFile::ReadStatus::Unreadable:
        break;
    }
    qCDebug(lcContent).noquote() << "Logo file refused:" << BoundedFile::readFailureText(filePath, reason);
    return LogoImportStatus::FileUnreadable;
}

// Applies the same limit to bytes already in memory, whichever way they were obtained. Exactly
// MaximumFileSize bytes still pass.
LogoImportStatus checkSize(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        qCDebug(lcContent) << "Logo file is empty";
        return LogoImportStatus::FileEmpty;
    }
    if (bytes.size() > MaximumFileSize) {
        qCDebug(lcContent) << "Logo of" << bytes.size() << "bytes is over the" << MaximumFileSize << "read";
        return LogoImportStatus::FileTooLarge;
    }
    return LogoImportStatus::Ok;
}

QString statusMessage(LogoImportStatus status)
{
    // Stays null for a status without a case, which then yields an empty string, as Ok does.
    const char* text = nullptr;
    switch (status) {
    case LogoImportStatus::Ok:
        return QString();
    case LogoImportStatus::FileMissing:
        // The macro only marks the text for the translation tools. The lookup happens in the last
        // line, which must name the same context or the translation is not found.
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file does not exist.");
        break;
    case LogoImportStatus::FileUnreadable:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file cannot be opened or read.");
        break;
    case LogoImportStatus::NotReadable:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file is not a drawing that can be read.");
        break;
    case LogoImportStatus::NothingDrawn:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file draws nothing.");
        break;
    case LogoImportStatus::TooLarge:
        text = QT_TRANSLATE_NOOP("LogoImport", "The drawing is too large for a logo.");
        break;
    case LogoImportStatus::NotAFile:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo is not a plain file (a folder, a device or a pipe).");
        break;
    case LogoImportStatus::FileEmpty:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file is empty.");
        break;
    case LogoImportStatus::FileTooLarge:
        // Translated on the spot because the number goes in after the lookup: the catalogue holds
        // the text with %1. A megabyte is counted as 1000000 bytes.
        return QCoreApplication::translate("LogoImport", "The logo file is larger than %1 MB.")
            .arg(MaximumFileSize / 1000000);
    case LogoImportStatus::BinaryDxf:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file is a binary DXF; only DXF text is read.");
        break;
    case LogoImportStatus::NotText:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file holds NUL bytes: it is not DXF text.");
        break;
    case LogoImportStatus::LineTooLong:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file has a line longer than a DXF line may be.");
        break;
    case LogoImportStatus::InLayout:
        text = QT_TRANSLATE_NOOP("LogoImport", "The drawing is in a layout, not in model space.");
        break;
    case LogoImportStatus::EncodedPolyline:
        text = QT_TRANSLATE_NOOP("LogoImport", "The logo file holds encoded polylines (PE) that cannot be read.");
        break;
    }
    return text ? QCoreApplication::translate("LogoImport", text) : QString();
}

}
