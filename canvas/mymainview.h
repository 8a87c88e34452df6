#ifndef MYMAINVIEW_H
#define MYMAINVIEW_H

#include <QGraphicsView>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include "dragbackdrop.h"

class basegraphicentity;
class canvasrenderer;
class designeditor;
class designobj;
class mymainscene;

// The design canvas: shows the scene fitted into the window, zooms, pans by
// dragging the background, reports selection changes and turns mouse
// gestures into requests to its editor, which makes the blocks and keeps
// every edit as a command on its undo stack. The view shows the design
// (currentdesign) and tells the editor which gesture an edit belongs to.
class mymainview : public QGraphicsView
{
    Q_OBJECT
public:
    // The gesture an edit belongs to: a left press on the canvas starts one
    // and the release ends it. Its number is new at every press (0 means
    // no gesture: a value typed into a panel); the handle is the item the
    // press took hold of. Undo steps merge only within one gesture on one
    // block and one handle.
    struct editgesture
    {
        int number = 0;
        const void* handle = nullptr;
    };

    explicit mymainview(QWidget* parent = nullptr);
    ~mymainview() override;

    static constexpr int FitDelayMs = 300;
    // An area under this share of the marking window is small: the scene's
    // index finds what lies there.
    static constexpr double SmallAreaShare = 16;

    mymainscene* mainscene = nullptr;
    // Makes the blocks and keeps the edits; a child of this view.
    designeditor* editor = nullptr;
    // Paints a costly view off the window thread; a child of this view.
    canvasrenderer* renderer = nullptr;
    double zoomfactor = 1.01;
    // The design on show.
    QPointer<designobj> currentdesign;
    bool mousereleased = false;
    bool zoomtoggle = false;

    // The gesture under way, or gesture 0 when no button is held.
    editgesture gesture() const { return gestureOpen ? currentGesture : editgesture(); }

signals:
    void mousemoved(QMouseEvent* event);
    void multipleitemselected();
    void noitemselected();
    void singleitemselected();

public slots:
    void zoomplus();
    void zoomminus();
    void zoomall();
    // Fits rect (scene units) into the view, with a thin margin.
    void fitWithMargin(const QRectF& rect);
    void on_sceneselectchange();
    void makeallitemsSelectable(bool on);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void begingesture();
    // The block the held left button is dragging, if any.
    basegraphicentity* draggedblock() const;

    // What stands still around a dragged block, so a step repaints only it.
    dragbackdrop backdrop;

    editgesture currentGesture;
    bool gestureOpen = false;

    QTimer* fittimer = nullptr;
    bool shownBefore = false;
};

#endif
