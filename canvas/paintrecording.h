#ifndef PAINTRECORDING_H
#define PAINTRECORDING_H

#include <QPaintDevice>
#include <QRegion>
#include <QSize>

#include <atomic>
#include <memory>

class QPainter;
class QWidget;
class RecordingEngine;
struct RecordedSteps;

// A paint device that keeps what is drawn on it instead of drawing it: the
// paths, rectangles, lines, images and texts with the pen, brush, transform,
// clip, hints and opacity of each, as implicitly shared copies. Painted like
// the widget it stands for (same size, resolution and pixel ratio), it is
// drawn again later, on any thread, onto an image of that widget's device
// pixels, where the strokes are made. Recording costs what building the
// commands costs, not what stroking them costs.
//
// Its engine reports StrokeImageCache::RecorderEngineType as its type, so an
// item that keeps images of its own strokes records plain strokes instead.
class PaintRecording : public QPaintDevice
{
public:
    explicit PaintRecording(const QWidget* like);
    ~PaintRecording() override;
    PaintRecording(const PaintRecording&) = delete;
    PaintRecording& operator=(const PaintRecording&) = delete;

    QPaintEngine* paintEngine() const override;

    // What was drawn, for another thread: the device may go while they are
    // replayed.
    std::shared_ptr<const RecordedSteps> steps() const;
    // Device pixels of the widget the recording stands for.
    QSize pixelSize() const;

    // Draws the steps onto painter (begun on an image of pixelSize(), at
    // pixel ratio 1: the recorded transforms hold the widget's ratio).
    // Stops early, leaving the image unfinished, once stop is set. Draws
    // only within `within` (device pixels) when that is not empty.
    static void replay(const RecordedSteps& steps, QPainter* painter, const std::atomic<bool>* stop = nullptr,
                       const QRegion& within = QRegion());
    // The number of elements of the paths recorded so far (each rectangle,
    // line or text counting one).
    static qint64 elementCount(const RecordedSteps& steps);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<RecordingEngine> engine;
    int metrics[PdmDevicePixelRatioScaled + 1] = {};
};

#endif
