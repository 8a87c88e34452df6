#include "canvasrenderer.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QPainter>

#include "canvaslog.h"
#include "paintrecording.h"

// Reaches the renderer from a finished worker, on the window thread, while
// the renderer lives.
struct canvasrenderer::Link
{
    canvasrenderer* owner = nullptr;
};

canvasrenderer::canvasrenderer(QGraphicsView* shown, std::function<void(QPainter*, const QRectF&)> drawBackground)
    : QObject(shown)
    , view(shown)
    , background(std::move(drawBackground))
    , link(std::make_shared<Link>())
{
    link->owner = this;
    // With one thread, a job started after drop() waits until the stopped one has ended. The
    // zero-interval single-shot timer folds several costly paints in one turn of the event loop
    // into one recording.
    pool.setMaxThreadCount(1);
    starter.setSingleShot(true);
    starter.setInterval(0);
    connect(&starter, &QTimer::timeout, this, &canvasrenderer::start);
}

canvasrenderer::~canvasrenderer()
{
    // The owner is cleared before waiting, and a result still queued afterwards finds the link
    // gone, so neither can call into a destroyed renderer.
    link->owner = nullptr;
    if (stopJob)
        stopJob->store(true);
    pool.waitForDone();
}

// The result is meant only for comparison with threshold, because counting stops once it is
// exceeded. An item that is no path item, or has an empty path, still counts as 1, so a crowd of
// simple items can be costly too.
qint64 canvasrenderer::elementsIn(const QRect& pixels) const
{
    QGraphicsScene* scene = view->scene();
    if (!scene || pixels.isEmpty())
        return 0;
    // Two extra pixels on each side take in items whose edges just touch the region.
    const QRectF area = view->mapToScene(pixels.adjusted(-2, -2, 2, 2)).boundingRect();
    if (countElements)
        return countElements(area, threshold);
    const QList<QGraphicsItem*> items =
        scene->items(area, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, view->viewportTransform());
    qint64 elements = 0;
    for (QGraphicsItem* item : items) {
        const auto* shape = dynamic_cast<const QGraphicsPathItem*>(item);
        elements += shape ? qMax(1, shape->path().elementCount()) : 1;
        if (elements > threshold)
            break;
    }
    return elements;
}

// A paint made for the window goes into its backing store; render() and
// grab() paint into a device of their own.
bool canvasrenderer::onScreen() const
{
    QWidget* viewport = view->viewport();
    QBackingStore* store = viewport->window()->backingStore();
    if (!store)
        return false;
    // The probe shows where painting on the viewport really lands, as render() redirects it to
    // another device.
    QPainter probe(viewport);
    return probe.isActive() && probe.paintEngine() && probe.paintEngine()->paintDevice() == store->paintDevice();
}

bool canvasrenderer::lastInPlace() const
{
    return !last.isNull() && !lastMoved && lastTransform == view->viewportTransform()
        && lastSize == view->viewport()->size();
}

QRegion canvasrenderer::paint(const QRegion& region)
{
    if (recordingNow)
        return region;
    // The flag stays set even if the view later returns to the old position. Regions painted in
    // between were noted in other viewport coordinates, so they can't be matched to the image
    // again. jobMoved does the same for the image in flight.
    if (!last.isNull() && !lastInPlace())
        lastMoved = true;
    if (inFlight && (jobTransform != view->viewportTransform() || jobSize != view->viewport()->size()))
        jobMoved = true;
    // While presenting, the cost check is skipped. Otherwise the repaint that should show the
    // finished image would ask for yet another one.
    if (!presenting) {
        if (elementsIn(region.boundingRect()) <= threshold) {
            if ((inFlight || !last.isNull()) && onScreen())
                painted(region);
            return region;
        }
        if (!onScreen())
            return region;
        wanted = true;
        starter.start();
    }
    {
        QPainter painter(view->viewport());
        drawPlaceholder(&painter, region);
    }
    // What was painted over the last image since it was made stays on top
    // of it, where that is cheap.
    if (!lastInPlace())
        return QRegion();
    const QRegion over = region & lastStale;
    return elementsIn(over.boundingRect()) <= threshold ? over : QRegion();
}

void canvasrenderer::painted(const QRegion& region)
{
    lastStale |= region;
    if (inFlight)
        changedSinceJob |= region;
}

void canvasrenderer::drawPlaceholder(QPainter* painter, const QRegion& region)
{
    // The clip is set before any transform, since region is in viewport pixels.
    painter->setClipRegion(region);
    const QTransform now = view->viewportTransform();
    const bool same = lastInPlace();
    if (!same) {
        painter->save();
        painter->setRenderHints(view->renderHints());
        painter->setTransform(now);
        background(painter, view->mapToScene(region.boundingRect()).boundingRect());
        painter->restore();
    }
    if (last.isNull())
        return;
    if (same) {
        painter->drawImage(QPointF(), last);
        return;
    }
    bool invertible = false;
    const QTransform back = lastTransform.inverted(&invertible);
    if (!invertible)
        return;
    // The inverse takes image pixels back to the scene and now takes them to the present viewport.
    // If the zoom went from 2 to 4 with no scroll, pixel 100 maps to scene 50 and then to 200.
    painter->setTransform(back * now);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QPointF(), last);
}

void canvasrenderer::start()
{
    QWidget* viewport = view->viewport();
    // A request made during a job keeps wanted set, and arrived() restarts the timer for it. For a
    // hidden or empty viewport the request is dropped, and the next costly paint on screen makes a
    // new one.
    if (inFlight || !wanted)
        return;
    wanted = false;
    if (!viewport->isVisible() || viewport->size().isEmpty())
        return;
    QElapsedTimer took;
    took.start();
    PaintRecording recording(viewport);
    recordingNow = true;
    viewport->render(&recording, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    recordingNow = false;
    qCDebug(lcCanvas) << "canvas recorded in" << took.elapsed() << "ms";

    inFlight = true;
    jobTransform = view->viewportTransform();
    jobSize = viewport->size();
    changedSinceJob = QRegion();
    jobMoved = false;
    stopJob = std::make_shared<std::atomic<bool>>(false);
    const int number = ++generation;
    const std::shared_ptr<const RecordedSteps> steps = recording.steps();
    const QSize pixels = recording.pixelSize();
    // Dots per metre come from dots per inch over 0.0254, so 96 dpi gives 3780. This keeps sizes
    // that depend on the device's resolution the same as on the viewport.
    const int dotsX = qRound(viewport->logicalDpiX() / 0.0254);
    const int dotsY = qRound(viewport->logicalDpiY() / 0.0254);
    const std::shared_ptr<std::atomic<bool>> stop = stopJob;
    const std::weak_ptr<Link> reach = link;
    const auto hold = beforeDrawing;
    // The window's own pixel format, so blending rounds as it does there.
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    QBackingStore* store = viewport->window()->backingStore();
    if (store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image)
        format = static_cast<const QImage*>(store->paintDevice())->format();
    // The job captures copies and shared pointers but never this, so it reads no renderer member
    // while the window thread changes them.
    pool.start([steps = steps, stop, reach, number, pixels, dotsX, dotsY, hold, format]() mutable {
        if (hold)
            hold(*stop);
        QImage image(pixels, format);
        if (image.isNull())
            return;
        image.setDotsPerMeterX(dotsX);
        image.setDotsPerMeterY(dotsY);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            PaintRecording::replay(*steps, &painter, stop.get());
        }
        // Freed here, before the image is handed over: freed after, it
        // would contend with the window thread's next recording for the
        // allocator and the shared paths' counts.
        steps.reset();
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [reach, number, image]() {
                const std::shared_ptr<Link> to = reach.lock();
                if (to && to->owner)
                    to->owner->arrived(number, image);
            },
            Qt::QueuedConnection);
    });
}

void canvasrenderer::arrived(int number, const QImage& made)
{
    // drop() or a newer job changes the number, which makes this result stale. The test is
    // repeated below because sending the posted events can run other code that changes the state.
    if (number != generation || !inFlight)
        return;
    // Paints already on their way to the screen are made first, so every
    // change after the recording is among those painted since.
    QWidget* viewport = view->viewport();
    QCoreApplication::sendPostedEvents(viewport->window(), QEvent::UpdateRequest);
    if (number != generation || !inFlight)
        return;
    inFlight = false;
    QImage image = made;
    const bool same = !jobMoved && jobTransform == view->viewportTransform() && jobSize == viewport->size();
    if (same && !wanted && elementsIn(changedSinceJob.boundingRect()) <= threshold) {
        patch(&image, changedSinceJob);
        changedSinceJob = QRegion();
    } else {
        wanted = true;
    }
    // Set only after patch(), which addresses the image in device pixels.
    image.setDevicePixelRatio(viewport->devicePixelRatioF());
    last = image;
    lastTransform = jobTransform;
    lastSize = jobSize;
    lastMoved = !same;
    lastStale = changedSinceJob;
    changedSinceJob = QRegion();
    present();
    // shown() is held back while another image is due, so it marks the end of the whole chain.
    if (wanted)
        starter.start();
    else
        emit shown();
}

void canvasrenderer::patch(QImage* image, const QRegion& region)
{
    if (region.isEmpty())
        return;
    QWidget* viewport = view->viewport();
    PaintRecording recording(viewport);
    recordingNow = true;
    // The region's top-left corner is passed as the target offset, so the recorded drawing stays
    // at its viewport position instead of moving to the origin.
    viewport->render(&recording, region.boundingRect().topLeft(), region, QWidget::DrawWindowBackground);
    recordingNow = false;
    const qreal ratio = viewport->devicePixelRatioF();
    QRegion pixels;
    // Widget rectangles become device pixels for the replay. At a ratio of 1.5, a rectangle at x
    // 10 with width 20 covers 30 pixels from x 15.
    for (const QRect& rect : region)
        pixels |= QRect((QPointF(rect.topLeft()) * ratio).toPoint(), (QSizeF(rect.size()) * ratio).toSize());
    QPainter painter(image);
    PaintRecording::replay(*recording.steps(), &painter, nullptr, pixels);
}

void canvasrenderer::present()
{
    presenting = true;
    // repaint() paints before it returns, so presenting is true for exactly that paint. update()
    // would paint later, with the flag already cleared.
    view->viewport()->repaint();
    presenting = false;
}

// When a null image is returned, stale is left untouched, so callers must test the image first.
QImage canvasrenderer::currentImage(QRegion* stale) const
{
    if (!lastInPlace())
        return QImage();
    if (stale)
        *stale = lastStale;
    return last;
}

void canvasrenderer::drop()
{
    // Raising the number also turns away a result already queued, which the stop flag can no
    // longer hold back.
    ++generation;
    inFlight = false;
    if (stopJob)
        stopJob->store(true);
    last = QImage();
    lastStale = QRegion();
    changedSinceJob = QRegion();
}
