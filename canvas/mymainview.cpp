#include "mymainview.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QWheelEvent>

#include "basegraphicentity.h"
#include "canvasrenderer.h"
#include "designeditor.h"
#include "designobj.h"
#include "linecurvepathitem.h"
#include "mymainscene.h"
#include "textpathitem.h"

mymainview::mymainview(QWidget* parent)
    : QGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setInteractive(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    mainscene = new mymainscene(this);
    connect(mainscene, &QGraphicsScene::selectionChanged, this, &mymainview::on_sceneselectchange);
    setScene(mainscene);
    fitWithMargin(mymainscene::markingwindow());

    fittimer = new QTimer(this);
    fittimer->setObjectName(QStringLiteral("fittimer"));
    fittimer->setSingleShot(true);
    fittimer->setInterval(FitDelayMs);
    connect(fittimer, &QTimer::timeout, this, &mymainview::zoomall);

    editor = new designeditor(this);
    connect(editor, &designeditor::handlereleased, this, &mymainview::multipleitemselected);

    renderer =
        new canvasrenderer(this, [this](QPainter* painter, const QRectF& rect) { drawBackground(painter, rect); });
    connect(editor, &designeditor::designclosed, renderer, &canvasrenderer::drop);
    // The design's blocks are what costs. A small area (a drag step, a
    // handle) is looked up in the scene's index; over a large one, walking
    // the design's list stops as soon as enough is found, where the scene
    // would first collect every item there.
    renderer->countElements = [this](const QRectF& area, qint64 limit) {
        qint64 elements = 0;
        if (!currentdesign)
            return elements;
        const auto add = [&](const QGraphicsItem* shown) {
            const auto* item = dynamic_cast<const QGraphicsPathItem*>(shown);
            if (!item || !item->isVisible() || item->scene() != mainscene
                || !item->sceneBoundingRect().intersects(area))
                return false;
            elements += qMax(1, item->path().elementCount());
            return elements > limit;
        };
        const QRectF window = mainscene->sceneRect();
        if (area.width() * area.height() * SmallAreaShare < window.width() * window.height()) {
            const QList<QGraphicsItem*> there =
                mainscene->items(area, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
            for (const QGraphicsItem* item : there) {
                if (dynamic_cast<const basegraphicentity*>(item) && add(item))
                    break;
            }
            return elements;
        }
        for (baseblockentity* block : currentdesign->blocks()) {
            if (add(dynamic_cast<const QGraphicsItem*>(block)))
                break;
        }
        return elements;
    };
}

// The editor first (its commands and blocks), then the scene.
mymainview::~mymainview()
{
    disconnect(mainscene, nullptr, this, nullptr);
    delete renderer;
    renderer = nullptr;
    delete editor;
    editor = nullptr;
    setScene(nullptr);
    delete mainscene;
    mainscene = nullptr;
}

// --- zoom ------------------------------------------------------------------

void mymainview::zoomplus() { scale(zoomfactor, zoomfactor); }

void mymainview::zoomminus() { scale(1.0 / zoomfactor, 1.0 / zoomfactor); }

void mymainview::zoomall()
{
    QRectF rect = mymainscene::markingwindow();
    if (mainscene->sceneRect() != rect)
        mainscene->setSceneRect(rect);
    if (zoomtoggle)
        rect.setWidth(rect.height());
    zoomtoggle = !zoomtoggle;
    fitWithMargin(rect);
}

// A thin margin right and below keeps the window's far edges, their ruler
// labels and the design name written along the bottom in sight.
void mymainview::fitWithMargin(const QRectF& rect)
{
    const double margin = 0.03 * qMax(rect.width(), rect.height());
    fitInView(rect.adjusted(0, 0, margin, margin), Qt::KeepAspectRatio);
}

void mymainview::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        zoomplus();
    else
        zoomminus();
    event->accept();
}

// Only the first show fits: restoring a minimised window keeps the zoom.
void mymainview::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (shownBefore)
        return;
    shownBefore = true;
    fittimer->start();
}

// --- mouse -----------------------------------------------------------------

// Every left press is a gesture of its own; what the press takes hold of
// (a handle, a block) is the one thing its steps may change together.
void mymainview::begingesture()
{
    backdrop.clear();
    ++currentGesture.number;
    currentGesture.handle = nullptr;
    gestureOpen = true;
}

void mymainview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        begingesture();
        if (editor->isarmed()) {
            setDragMode(QGraphicsView::NoDrag);
            viewport()->setCursor(Qt::CrossCursor);
        }
    }
    QGraphicsView::mousePressEvent(event);
    if (gestureOpen && !currentGesture.handle)
        currentGesture.handle = mainscene->mouseGrabberItem();
}

// A double click (a node put in or taken out) is a gesture complete in
// itself: nothing after it joins its step.
void mymainview::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        begingesture();
    QGraphicsView::mouseDoubleClickEvent(event);
    if (left)
        gestureOpen = false;
}

void mymainview::mouseMoveEvent(QMouseEvent* event)
{
    emit mousemoved(event);
    const QGraphicsItem* grabbed = mainscene->mouseGrabberItem();
    const QRectF before = grabbed ? grabbed->sceneBoundingRect() : QRectF();
    QGraphicsView::mouseMoveEvent(event);
    // From the first step of a block's drag on, its steps are painted over
    // a still image of the rest: the one on show, or one painted here where
    // that is cheap. A costly view without an image on show (its image is
    // still in the making, or the view was zoomed) paints its steps as any
    // other change until the image comes.
    if (basegraphicentity* block = draggedblock()) {
        if (!backdrop.holds(block)) {
            QRegion stale;
            const QImage shown = renderer->currentImage(&stale);
            if (!shown.isNull() || (!renderer->busy() && !renderer->costly(viewport()->rect())))
                backdrop.build(*this, block, before, shown, stale);
        }
    } else {
        backdrop.clear();
    }
}

basegraphicentity* mymainview::draggedblock() const
{
    if (!gestureOpen || !mainscene)
        return nullptr;
    auto* block = dynamic_cast<basegraphicentity*>(mainscene->mouseGrabberItem());
    return block && block->isMoved ? block : nullptr;
}

void mymainview::paintEvent(QPaintEvent* event)
{
    if (renderer->recording()) {
        QGraphicsView::paintEvent(event);
        return;
    }
    basegraphicentity* block = draggedblock();
    if (block && backdrop.paint(*this, block, event->region())) {
        renderer->painted(event->region());
        return;
    }
    // Something besides the dragged block changed, or no block is dragged:
    // the next step makes a new image.
    backdrop.clear();
    // A costly paint is made off the window thread; what is left is
    // painted here.
    const QRegion ordinary = renderer->paint(event->region());
    if (ordinary.isEmpty())
        return;
    if (ordinary == event->region()) {
        QGraphicsView::paintEvent(event);
        return;
    }
    QPaintEvent part(ordinary);
    QGraphicsView::paintEvent(&part);
}

void mymainview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mousereleased = true;
        if (editor->isarmed())
            editor->place(mapToScene(event->pos()));
    }
    backdrop.clear();
    QGraphicsView::mouseReleaseEvent(event);
    // The steps the release itself reports belong to the gesture; after
    // it, nothing does.
    if (event->buttons() == Qt::NoButton)
        gestureOpen = false;
    if (mainscene->selectedItems().isEmpty())
        emit noitemselected();
    setDragMode(QGraphicsView::ScrollHandDrag);
}

// --- selection -------------------------------------------------------------

void mymainview::on_sceneselectchange()
{
    const QList<QGraphicsItem*> selection = mainscene->selectedItems();
    if (selection.isEmpty()) {
        emit noitemselected();
        return;
    }
    int blocks = 0;
    for (QGraphicsItem* item : selection) {
        if (dynamic_cast<basegraphicentity*>(item))
            ++blocks;
    }
    if (blocks == 1)
        emit singleitemselected();
}

void mymainview::makeallitemsSelectable(bool on)
{
    if (!on) {
        const QList<QGraphicsItem*> items = mainscene->items();
        for (QGraphicsItem* item : items) {
            if (dynamic_cast<linecurvepathitem*>(item) || dynamic_cast<textpathitem*>(item))
                item->setSelected(false);
        }
    }
    setInteractive(on);
}
