#ifndef PAINTRECORD_H
#define PAINTRECORD_H

// What a widget paints, as geometry: its paint recorded into a QPicture and
// played back onto a device whose engine keeps every line drawn with a
// visible pen, every filled path and every piece of text, each in the
// widget's own coordinates. A test then asks where things were painted
// instead of guessing from pixels which ink belongs to what.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QStringList>
#include <QTextItem>
#include <QWidget>

namespace paintrecord {

struct Line
{
    QLineF line;
    QColor colour;
    double width = 1;
    // The band the line covers on screen.
    QRectF band() const
    {
        const double half = qMax(width, 1.0) / 2;
        return QRectF(line.p1(), line.p2()).normalized().adjusted(-half, -half, half, half);
    }
};

struct Text
{
    QString text;
    QRectF rect;
};

struct Fill
{
    QRectF rect;
    QColor colour;
};

struct Record
{
    QList<Line> lines;
    QList<Fill> fills;
    QList<Text> texts;

    // Where shapes were filled in that colour, in the order painted.
    QList<QRectF> filledIn(const QColor& colour) const
    {
        QList<QRectF> rects;
        for (const Fill& fill : fills) {
            if (fill.colour == colour)
                rects << fill.rect;
        }
        return rects;
    }
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    Record record;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        if (pen.style() == Qt::NoPen)
            return;
        for (int i = 0; i < count; ++i)
            record.lines << Line { transform.map(lines[i]), pen.color(), pen.widthF() };
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawPath(const QPainterPath& path) override
    {
        if (brush.style() != Qt::NoBrush)
            record.fills << Fill { transform.map(path).boundingRect(), brush.color() };
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode || brush.style() == Qt::NoBrush)
            return;
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        record.fills << Fill { transform.map(polygon).boundingRect(), brush.color() };
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QRectF rect(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        record.texts << Text { item.text(), transform.mapRect(rect) };
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    QPen pen;
    QBrush brush;
    QTransform transform;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize& size)
        : size(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size;
};

// What the widget paints now, in its own coordinates.
inline Record paintOf(QWidget* widget)
{
    QPicture picture;
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    RecordingDevice device(widget->size());
    QPainter painter(&device);
    picture.play(&painter);
    painter.end();
    return device.engine.record;
}

// What is wrong with a ruler's paint, in words (empty when nothing): its
// labels (the shapes filled in black) must lie inside the ruler, no tick (a black
// line) may cross one, and each must start after the one before ends.
inline QString rulerProblems(const Record& painted, const QSizeF& size, bool horizontal)
{
    QStringList problems;
    const QRectF inside(QPointF(0, 0), size);
    const QList<QRectF> labels = painted.filledIn(Qt::black);
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF& label = labels.at(i);
        const QString where = QStringLiteral("label %1,%2 %3x%4")
                                  .arg(label.x(), 0, 'f', 1)
                                  .arg(label.y(), 0, 'f', 1)
                                  .arg(label.width(), 0, 'f', 1)
                                  .arg(label.height(), 0, 'f', 1);
        if (!inside.contains(label))
            problems << where + QStringLiteral(" is not inside the ruler");
        for (const Line& tick : painted.lines) {
            if (tick.colour == QColor(Qt::black) && tick.band().intersects(label))
                problems << where
                        + QStringLiteral(" is crossed by the tick %1,%2-%3,%4")
                              .arg(tick.line.x1())
                              .arg(tick.line.y1())
                              .arg(tick.line.x2())
                              .arg(tick.line.y2());
        }
        if (i > 0) {
            const double end = horizontal ? labels.at(i - 1).right() : labels.at(i - 1).bottom();
            const double start = horizontal ? label.left() : label.top();
            if (start <= end)
                problems << where + QStringLiteral(" runs into the label before it");
        }
    }
    return problems.join(QStringLiteral("; "));
}

}

#endif
