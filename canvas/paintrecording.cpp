/*
 * Turns the painting of a widget into a list of commands that can be drawn again later by another
 * painter, also on another thread. PaintRecording stands in as the paint device and answers with
 * the widget's metrics, while its RecordingEngine receives what each painter begun on it does.
 * Every command lands in RecordedSteps as an entry in one ordered list plus its data in a list for
 * that type of data. The static replay() walks that order and issues the commands on the target
 * painter, putting state and clips back as it goes. The steps are shared by pointer, so they can
 * outlive the device that recorded them.
 */
#include "paintrecording.h"

#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTextItem>
#include <QVector>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "strokeimagecache.h"

// A change of the painter's state, as the painter hands it to its engine.
// The transform is always kept: a clip is set under the transform of the
// moment, which a painter's restore() changes without saying so.
struct RecordedState
{
    // Tells which of the fields below were filled. The others hold plain defaults, so replay must
    // test the flag before applying one, or it would reset state the painter never touched.
    QPaintEngine::DirtyFlags flags;
    QTransform transform;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    // Holds a value only when the font changed; replay tests this instead of the flag.
    std::optional<QFont> font;
    Qt::ClipOperation clipOperation = Qt::NoClip;
    QRegion clipRegion;
    QPainterPath clipPath;
    bool clipEnabled = false;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1;
};

// One drawn image or pixmap. When tiled is set, source carries only a point, the offset into the
// tile, and its size is empty.
struct RecordedImage
{
    QRectF target;
    QImage image;
    QRectF source;
    Qt::ImageConversionFlags flags;
    bool tiled = false;
};

// A run of text in one font; at is the start of its baseline, the point QPainter::drawText()
// expects.
struct RecordedText
{
    QPointF at;
    QString text;
    QFont font;
};

// The order of the steps and their data. A step finds its data by kind and index, so the lists may
// only grow at the end: removing an entry would shift the index of all later ones. Points share
// the polygons list, and an ellipse is kept in the rects list.
struct RecordedSteps
{
    enum Kind : quint8 { Begin, State, Path, Polygon, Points, Rects, Ellipse, Lines, Image, Text, Code };
    struct Step
    {
        Kind kind;
        // The QPaintEngine::PolygonDrawMode of a Polygon step; 0 for the other kinds.
        quint8 mode;
        int index;
    };
    // Deques: growing one moves nothing already kept.
    std::deque<Step> order;
    // One region for each Begin step: the system clip of that painter.
    std::deque<QRegion> clips;
    std::deque<RecordedState> states;
    std::deque<QPainterPath> paths;
    std::deque<QPolygonF> polygons;
    std::deque<QVector<QRectF>> rects;
    std::deque<QVector<QLineF>> lines;
    std::deque<RecordedImage> images;
    std::deque<RecordedText> texts;
    std::deque<std::function<void(QPainter*)>> code;
    // The widget's size in device pixels, against which replay checks whether a system clip limits
    // anything.
    QSize pixels;

    // Appends a step and its data together. The index is the list's size before the item goes in,
    // so the third path gets index 2; pushing the item first would make every index one too high.
    template <typename List, typename Item>
    void add(Kind kind, List& list, Item&& item, int mode = 0)
    {
        order.push_back(Step { kind, quint8(mode), int(list.size()) });
        list.push_back(std::forward<Item>(item));
    }
};

// Keeps every command of the painters begun on its device.
class RecordingEngine : public QPaintEngine, public DeferredDrawing
{
public:
    // Claiming every feature keeps the painter from working transforms or opacity into the
    // commands itself; they arrive as state changes instead.
    RecordingEngine()
        : QPaintEngine(AllFeatures)
    {
    }

    // Several painters may begin on the device in turn, and all add to the same recording. The
    // Begin step marks where replay must return to a fresh state, and keeps the clip that holds
    // for this painter. Returning false would leave the painter inactive.
    bool begin(QPaintDevice*) override
    {
        if (!steps)
            steps = std::make_shared<RecordedSteps>();
        steps->add(RecordedSteps::Begin, steps->clips, systemClip());
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return Type(StrokeImageCache::RecorderEngineType); }

    // Called by the painter when changed state is due to reach the engine. Only values whose flag
    // is set are read, so a step holds a change and not the full state; replay gets the full state
    // by applying the steps in order.
    void updateState(const QPaintEngineState& s) override
    {
        RecordedState r;
        r.flags = s.state();
        r.transform = s.transform();
        if (r.flags & DirtyPen)
            r.pen = s.pen();
        if (r.flags & DirtyBrush)
            r.brush = s.brush();
        if (r.flags & DirtyBrushOrigin)
            r.brushOrigin = s.brushOrigin();
        if (r.flags & DirtyBackground)
            r.background = s.backgroundBrush();
        if (r.flags & DirtyBackgroundMode)
            r.backgroundMode = s.backgroundMode();
        if (r.flags & DirtyFont)
            r.font = s.font();
        // A single operation serves both forms of clip, path and region.
        if (r.flags & (DirtyClipPath | DirtyClipRegion))
            r.clipOperation = s.clipOperation();
        if (r.flags & DirtyClipPath)
            r.clipPath = s.clipPath();
        if (r.flags & DirtyClipRegion)
            r.clipRegion = s.clipRegion();
        if (r.flags & DirtyClipEnabled)
            r.clipEnabled = s.isClipEnabled();
        if (r.flags & DirtyHints)
            r.hints = s.renderHints();
        if (r.flags & DirtyCompositionMode)
            r.composition = s.compositionMode();
        if (r.flags & DirtyOpacity)
            r.opacity = s.opacity();
        steps->add(RecordedSteps::State, steps->states, std::move(r));
    }

    void drawPath(const QPainterPath& path) override { steps->add(RecordedSteps::Path, steps->paths, path); }
    // The points belong to the caller and are valid only during the call, so they are copied, here
    // as in the calls below. The integer forms of these calls end up here too, since the base
    // class converts them to the floating ones.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        steps->add(RecordedSteps::Polygon, steps->polygons, QPolygonF(QVector<QPointF>(points, points + count)),
                   int(mode));
    }
    void drawPoints(const QPointF* points, int count) override
    {
        steps->add(RecordedSteps::Points, steps->polygons, QPolygonF(QVector<QPointF>(points, points + count)));
    }
    void drawRects(const QRectF* rects, int count) override
    {
        steps->add(RecordedSteps::Rects, steps->rects, QVector<QRectF>(rects, rects + count));
    }
    void drawEllipse(const QRectF& rect) override
    {
        steps->add(RecordedSteps::Ellipse, steps->rects, QVector<QRectF> { rect });
    }
    void drawLines(const QLineF* lines, int count) override
    {
        steps->add(RecordedSteps::Lines, steps->lines, QVector<QLineF>(lines, lines + count));
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        steps->add(RecordedSteps::Image, steps->images, RecordedImage { target, image, source, flags });
    }
    // Pixmaps belong to the window thread: the replay gets their images.
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        steps->add(RecordedSteps::Image, steps->images,
                   RecordedImage { target, pixmap.toImage(), source, Qt::AutoColor });
    }
    // The point at is the place inside the tile that falls on the target's top-left corner; it
    // travels as the top-left of source.
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& at) override
    {
        steps->add(RecordedSteps::Image, steps->images,
                   RecordedImage { target, pixmap.toImage(), QRectF(at, QSizeF()), Qt::AutoColor, true });
    }
    // A run of text in one font; its decorations come as rectangles of their
    // own.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        QFont font = item.font();
        // With the decorations left on, the replayed text would draw them a second time, over the
        // recorded rectangles.
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        steps->add(RecordedSteps::Text, steps->texts, RecordedText { at, item.text(), font });
    }

    std::shared_ptr<RecordedSteps> steps;

protected:
    // Keeps a piece of drawing code at its place in the order, to run only at replay. Whatever it
    // captures must still be valid then, on the thread that replays.
    void keep(std::function<void(QPainter*)> draw) override
    {
        steps->add(RecordedSteps::Code, steps->code, std::move(draw));
    }
};

namespace {

// Puts a recorded clip change on the painter. It moves the transform about while doing so, and
// sets it to current at the end.
void applyClip(QPainter* painter, const RecordedState& r, const QRegion& system, const QTransform& current)
{
    const bool path = r.flags & QPaintEngine::DirtyClipPath;
    const bool region = r.flags & QPaintEngine::DirtyClipRegion;
    const bool enabled = r.flags & QPaintEngine::DirtyClipEnabled;
    if (!path && !region && !enabled)
        return;
    // The widget's own clip (the region the paint was for) holds whatever
    // the painter sets: a clip replaced or switched off falls back to it.
    const auto toSystem = [&]() {
        // The system clip is in device pixels, so it is set under the identity transform. An empty
        // region stands for no limit, so clipping is then switched off.
        painter->setTransform(QTransform());
        if (system.isEmpty())
            painter->setClipping(false);
        else
            painter->setClipRegion(system, Qt::ReplaceClip);
    };
    if (path || region) {
        Qt::ClipOperation operation = r.clipOperation;
        // A replacing clip must not reach past the system clip, so that clip is set first and the
        // new one intersected with it. With a system clip of 0 to 100 and a recorded clip of 50 to
        // 150, 50 to 100 remains. An intersecting clip skips this and narrows the clip already
        // set.
        if (operation == Qt::NoClip || (operation == Qt::ReplaceClip && !system.isEmpty())) {
            toSystem();
            operation = Qt::IntersectClip;
        }
        // For NoClip the work is done: only the system clip is left in force.
        if (r.clipOperation != Qt::NoClip) {
            painter->setTransform(r.transform);
            if (path)
                painter->setClipPath(r.clipPath, operation);
            else
                painter->setClipRegion(r.clipRegion, operation);
        }
    } else if (!r.clipEnabled) {
        toSystem();
    }
    painter->setTransform(current);
}

}

// Copies all it needs from the widget and keeps no pointer to it. Text and lines are then laid out
// as on the widget, because the painter reads resolution and pixel ratio from these metrics.
PaintRecording::PaintRecording(const QWidget* like)
    : engine(std::make_unique<RecordingEngine>())
{
    metrics[PdmWidth] = like->width();
    metrics[PdmHeight] = like->height();
    metrics[PdmWidthMM] = like->widthMM();
    metrics[PdmHeightMM] = like->heightMM();
    // A widget has no colour table to tell of (asking prints a warning):
    // as for an image of true colour, none.
    metrics[PdmNumColors] = 0;
    metrics[PdmDepth] = like->depth();
    metrics[PdmDpiX] = like->logicalDpiX();
    metrics[PdmDpiY] = like->logicalDpiY();
    metrics[PdmPhysicalDpiX] = like->physicalDpiX();
    metrics[PdmPhysicalDpiY] = like->physicalDpiY();
    metrics[PdmDevicePixelRatio] = like->devicePixelRatio();
    // metric() returns whole numbers, so a ratio such as 1.5 keeps its fraction only in this
    // scaled form.
    metrics[PdmDevicePixelRatioScaled] = int(like->devicePixelRatioF() * devicePixelRatioFScale());
    engine->steps = std::make_shared<RecordedSteps>();
    // A widget of 800 by 600 at a ratio of 1.5 gives 1200 by 900.
    engine->steps->pixels = like->size() * like->devicePixelRatioF();
}

// Defined here, where RecordingEngine is a complete type, as deleting the engine requires.
PaintRecording::~PaintRecording() = default;

QPaintEngine* PaintRecording::paintEngine() const { return engine.get(); }

int PaintRecording::metric(PaintDeviceMetric metric) const
{
    return metric >= 0 && metric <= PdmDevicePixelRatioScaled ? metrics[metric] : 0;
}

// Hands out the engine's own list, not a copy. A painter begun later on this device would still
// add to it, so pass it to another thread only after the last painter has ended.
std::shared_ptr<const RecordedSteps> PaintRecording::steps() const { return engine->steps; }

QSize PaintRecording::pixelSize() const { return engine->steps->pixels; }

// A rough measure of how much there is to draw. A text counts as one, an ellipse as one through
// its rectangle, images and kept code not at all: a path of 5 elements, two lines and a text make
// 8.
qint64 PaintRecording::elementCount(const RecordedSteps& steps)
{
    qint64 count = qint64(steps.texts.size());
    for (const QPainterPath& path : steps.paths)
        count += path.elementCount();
    for (const QPolygonF& polygon : steps.polygons)
        count += polygon.size();
    for (const QVector<QRectF>& rects : steps.rects)
        count += rects.size();
    for (const QVector<QLineF>& lines : steps.lines)
        count += lines.size();
    return count;
}

// Draws the steps in their order. The stop flag, which may be null, is read before each step: a
// step under way is finished, and the picture is left incomplete. A region in within, in device
// pixels, limits the drawing further; an empty one sets no limit.
void PaintRecording::replay(const RecordedSteps& steps, QPainter* painter, const std::atomic<bool>* stop,
                            const QRegion& within)
{
    const QRect whole(QPoint(), steps.pixels);
    QRegion system;
    QTransform current;
    painter->save();
    for (const RecordedSteps::Step& step : steps.order) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        switch (step.kind) {
        case RecordedSteps::Begin:
            // Drops what the previous painter left behind and opens a new saved level, so exactly
            // one is open at any time for the restore() at the end. The caller's transform is
            // replaced, since recorded transforms are complete in themselves.
            painter->restore();
            painter->save();
            current = QTransform();
            painter->setTransform(current);
            system = steps.clips[size_t(step.index)];
            // A system clip that covers the whole surface limits nothing and is treated as none,
            // which spares the painter a clip.
            if ((QRegion(whole) - system).isEmpty())
                system = QRegion();
            if (!within.isEmpty())
                system = system.isEmpty() ? within : system & within;
            if (!system.isEmpty())
                painter->setClipRegion(system);
            break;
        case RecordedSteps::State: {
            const RecordedState& r = steps.states[size_t(step.index)];
            if (r.flags & QPaintEngine::DirtyTransform) {
                current = r.transform;
                painter->setTransform(current);
            }
            if (r.flags & QPaintEngine::DirtyPen)
                painter->setPen(r.pen);
            if (r.flags & QPaintEngine::DirtyBrush)
                painter->setBrush(r.brush);
            if (r.flags & QPaintEngine::DirtyBrushOrigin)
                painter->setBrushOrigin(r.brushOrigin);
            if (r.flags & QPaintEngine::DirtyBackground)
                painter->setBackground(r.background);
            if (r.flags & QPaintEngine::DirtyBackgroundMode)
                painter->setBackgroundMode(r.backgroundMode);
            if (r.font)
                painter->setFont(*r.font);
            if (r.flags & QPaintEngine::DirtyHints) {
                // Setting hints to true only adds to those already on, so the hints that are
                // absent from the recorded set are switched off first.
                painter->setRenderHints(~r.hints, false);
                painter->setRenderHints(r.hints, true);
            }
            if (r.flags & QPaintEngine::DirtyCompositionMode)
                painter->setCompositionMode(r.composition);
            if (r.flags & QPaintEngine::DirtyOpacity)
                painter->setOpacity(r.opacity);
            // Comes after the transform, because applyClip() ends by setting current, which must
            // already be the new one.
            applyClip(painter, r, system, current);
            break;
        }
        case RecordedSteps::Path:
            painter->drawPath(steps.paths[size_t(step.index)]);
            break;
        case RecordedSteps::Polygon: {
            const QPolygonF& points = steps.polygons[size_t(step.index)];
            switch (QPaintEngine::PolygonDrawMode(step.mode)) {
            case QPaintEngine::PolylineMode:
                painter->drawPolyline(points);
                break;
            case QPaintEngine::ConvexMode:
                painter->drawConvexPolygon(points);
                break;
            case QPaintEngine::OddEvenMode:
                painter->drawPolygon(points, Qt::OddEvenFill);
                break;
            case QPaintEngine::WindingMode:
                painter->drawPolygon(points, Qt::WindingFill);
                break;
            }
            break;
        }
        case RecordedSteps::Points:
            painter->drawPoints(steps.polygons[size_t(step.index)]);
            break;
        case RecordedSteps::Rects:
            painter->drawRects(steps.rects[size_t(step.index)]);
            break;
        case RecordedSteps::Ellipse:
            // drawEllipse() stores exactly one rectangle per step, so the list is not empty here.
            painter->drawEllipse(steps.rects[size_t(step.index)].constFirst());
            break;
        case RecordedSteps::Lines:
            painter->drawLines(steps.lines[size_t(step.index)]);
            break;
        case RecordedSteps::Image: {
            const RecordedImage& image = steps.images[size_t(step.index)];
            if (image.tiled) {
                QBrush tiles(image.image);
                // Shifts the tile pattern so that the recorded offset meets the target's corner:
                // with the target at x 10 and an offset of 3, a tile starts at 7, and the pixel
                // drawn at 10 is the tile's column 3.
                tiles.setTransform(QTransform::fromTranslate(image.target.x() - image.source.x(),
                                                             image.target.y() - image.source.y()));
                painter->fillRect(image.target, tiles);
            } else {
                painter->drawImage(image.target, image.image, image.source, image.flags);
            }
            break;
        }
        case RecordedSteps::Code:
            // Kept code may change the painter freely. Later State steps hold only differences, so
            // without this pair its changes would leak into the steps that follow.
            painter->save();
            steps.code[size_t(step.index)](painter);
            painter->restore();
            break;
        case RecordedSteps::Text: {
            const RecordedText& text = steps.texts[size_t(step.index)];
            // Each text step sets its own font, so one left over from here does not affect a later
            // text.
            painter->setFont(text.font);
            painter->drawText(text.at, text.text);
            break;
        }
        }
    }
    // Closes the one level still open, also after a stop, and gives the caller's painter its own
    // state back.
    painter->restore();
}
