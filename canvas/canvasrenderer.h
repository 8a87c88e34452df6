#ifndef CANVASRENDERER_H
#define CANVASRENDERER_H

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QSize>
#include <QThreadPool>
#include <QTimer>
#include <QTransform>

#include <atomic>
#include <functional>
#include <memory>

class QGraphicsView;
class QPainter;

// Paints a costly view off the window thread. A paint on screen of a region
// holding more than costlyElements() path elements is not stroked there:
// the view's own paint is recorded (PaintRecording, the cost of walking the
// items, not of stroking them) in the next turn of the event loop, and a
// worker thread draws it onto an image of the viewport. Meanwhile the region
// shows the scene's background and the last image, moved to where the zoom
// and scroll of now put it (with the small changes painted since over it).
// Once the image is made, the changes painted since its recording are
// painted into it the ordinary way and it is shown whole: the pixels the
// view's own paint makes. A paint of fewer elements (a selection, one
// block's edit, a handle) is painted the ordinary way.
//
// Paints made for a render() or grab() of the viewport are always ordinary:
// they hold the window as long as they did before.
class canvasrenderer : public QObject
{
    Q_OBJECT
public:
    // About 25 ms of stroking on the window thread.
    static constexpr qint64 DefaultCostlyElements = 20000;

    // drawBackground draws the scene's background (the view's own) for a
    // rect of the scene.
    canvasrenderer(QGraphicsView* view, std::function<void(QPainter*, const QRectF&)> drawBackground);
    // Stops the worker and waits for it.
    ~canvasrenderer() override;

    qint64 costlyElements() const { return threshold; }
    void setCostlyElements(qint64 elements) { threshold = elements; }

    // The view's own paint is being recorded: paint the ordinary way.
    bool recording() const { return recordingNow; }
    // Takes on what it can of a paint event of region on the viewport and
    // returns the part the view must paint the ordinary way itself.
    QRegion paint(const QRegion& region);
    // A region the view painted by other means (a drag step).
    void painted(const QRegion& region);

    // A paint of these pixels of the viewport would be made off the window
    // thread.
    bool costly(const QRect& pixels) const { return elementsIn(pixels) > threshold; }
    // An image is being made or waits to be.
    bool busy() const { return inFlight || wanted; }
    // The last image made, when it was made at the zoom, scroll and size
    // of now (else a null image); stale is what was painted over the view
    // since it was recorded.
    QImage currentImage(QRegion* stale = nullptr) const;
    // The design was closed: the image and any in flight are dropped.
    void drop();

    // Counts the path elements of what lies in a rect of the scene, up to
    // about limit (the count may stop there). Unset, the scene's items
    // there are counted.
    std::function<qint64(const QRectF& area, qint64 limit)> countElements;

    // Called on the worker thread before it draws, with the flag that stops
    // it: a test holds the worker there to act while an image is in flight.
    std::function<void(const std::atomic<bool>& stop)> beforeDrawing;

signals:
    // A finished image is on screen.
    void shown();

private:
    struct Job;
    struct Link;

    qint64 elementsIn(const QRect& pixels) const;
    // The last image is where the view is now.
    bool lastInPlace() const;
    bool onScreen() const;
    void drawPlaceholder(QPainter* painter, const QRegion& region);
    void start();
    void arrived(int generation, const QImage& image);
    // Draws the view's paint of region into image, the ordinary way.
    void patch(QImage* image, const QRegion& region);
    void present();

    QGraphicsView* view;
    std::function<void(QPainter*, const QRectF&)> background;
    qint64 threshold = DefaultCostlyElements;
    bool recordingNow = false;
    bool presenting = false;

    // The last image made: where it was made, and the region painted over
    // the view since it was recorded. Once the view scrolled, zoomed or
    // changed size away from it, that region no longer says where it is
    // stale: it is only drawn moved, as a stand-in, from then on.
    QImage last;
    QTransform lastTransform;
    QSize lastSize;
    QRegion lastStale;
    bool lastMoved = false;

    // The image in flight, and what was painted on the view since its
    // recording.
    bool inFlight = false;
    bool wanted = false;
    int generation = 0;
    QTransform jobTransform;
    QSize jobSize;
    QRegion changedSinceJob;
    bool jobMoved = false;
    std::shared_ptr<std::atomic<bool>> stopJob;

    QTimer starter;
    QThreadPool pool;
    std::shared_ptr<Link> link;
};

#endif
