/*
 * Draws marking paths into images. writeBlockRender takes a text block with its path, turns the
 * path into dots if the block is dot marked, fits everything into a picture with a margin and
 * saves it as a PNG in the folder that renderFolder picks. renderDots works apart from that: it
 * stamps one square on every path element and returns the image in memory.
 */
#include "layoutrender.h"

#include <QDebug>
#include <QDir>
#include <QPainter>

#include <cmath>

#include "commonfunctions.h"
#include "textpathitem.h"

namespace layoutrender {

// The environment variable is read on every call and wins when set. The temporary folder is made,
// and its place reported, only on the first call that needs it.
QString renderFolder()
{
    const QString wanted = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
    if (!wanted.isEmpty()) {
        QDir().mkpath(wanted);
        return QDir(wanted).absolutePath();
    }
    // One fixed folder, overwritten by each run, so runs leave no litter.
    static const QString folder = [] {
        const QString path = QDir::tempPath() + QStringLiteral("/brivolte-renders");
        QDir().mkpath(path);
        qInfo().noquote() << "Renders are written to" << path;
        return path;
    }();
    return folder;
}

QString writeBlockRender(const QString& name, textpathitem* block, const QPainterPath& path)
{
    const bool dots = block->isDotMarking();
    CommonFunctions geometry;
    QPainterPath drawn = dots ? geometry.dotisepath(path, block->BarcodeIncrement(), true, block->ForceCode()) : path;
    // Winding fill keeps overlapping dots solid; the default odd-even rule would leave white holes
    // where two overlap.
    drawn.setFillRule(Qt::WindingFill);
    const QPainterPath guide = block->isTextonCurve() || block->isCircularText() ? block->BaseCurve() : QPainterPath();

    QRectF area = drawn.boundingRect() | guide.boundingRect();
    // Brings the insertion point into the picture even when it lies away from the text, and gives
    // an empty path an area of at least 1 by 1.
    area |= QRectF(block->InsertionPoint(), QSizeF(1, 1));
    const double longest = std::max(area.width(), area.height());
    // The longer side becomes 760 pixels. An area of 380 by 95 gets scale 2 and an image of 801 by
    // 231, with 20 pixels of margin on each side.
    const double scale = longest > 0 ? 760.0 / longest : 1.0;
    const QSize size(int(area.width() * scale) + 41, int(area.height() * scale) + 41);

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Points pass through these three steps from last to first: the area's corner moves to zero,
    // then the scale applies, then the margin in plain pixels.
    painter.translate(20, 20);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());

    QPen thin(QColor(190, 190, 190), 0);
    painter.setPen(thin);
    painter.drawPath(guide);

    if (dots) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(drawn);
    } else {
        QPen pen(Qt::black, 1.5);
        // A cosmetic pen is measured in pixels, so line width does not grow with the scale.
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(block->TypeOfFont() == 2 ? QBrush(QColor(60, 60, 60)) : QBrush(Qt::NoBrush));
        painter.drawPath(drawn);
    }

    QPen marker(Qt::red, 2);
    marker.setCosmetic(true);
    painter.setPen(marker);
    const QPointF at = block->InsertionPoint();
    // Divided by the scale so that the cross has arms of 6 pixels in every picture.
    const double arm = 6 / scale;
    painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
    painter.end();

    const QString file = renderFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    // An empty string tells the caller that the image could not be saved.
    return image.save(file) ? file : QString();
}

QImage renderDots(const QPainterPath& path, double dotSize, double pixelsPerUnit, int quietPixels, double angle)
{
    // Half the diagonal is about 0.707 of the side, so 0.75 leaves room for a square turned to any
    // angle.
    const double reach = dotSize * 0.75; // half a square's diagonal, and some
    const QRectF bounds = path.boundingRect().adjusted(-reach, -reach, reach, reach);
    const QSize size(int(std::ceil(bounds.width() * pixelsPerUnit)) + 2 * quietPixels,
                     int(std::ceil(bounds.height() * pixelsPerUnit)) + 2 * quietPixels);
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.translate(quietPixels, quietPixels);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-bounds.topLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Every element counts as a dot centre, whatever its kind, so a path with curves would get
    // squares on its control points too.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        painter.save();
        painter.translate(e.x, e.y);
        // Qt turns clockwise for positive angles because y points down; the minus makes the angle
        // counter-clockwise. Coming after the translate, the turn is about the dot's own centre.
        painter.rotate(-angle);
        painter.drawRect(QRectF(-dotSize / 2, -dotSize / 2, dotSize, dotSize));
        painter.restore();
    }
    painter.end();
    return image;
}

}
