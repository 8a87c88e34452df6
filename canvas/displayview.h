#ifndef DISPLAYVIEW_H
#define DISPLAYVIEW_H

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QRectF>
#include <QString>

#include "designobj.h"

class displayview;
class QMouseEvent;
class QPainter;
class QShowEvent;

// The read-only preview scene of the design manager. It holds no items: the
// design's name, its blocks (as outlines or as the dots the stylus strikes)
// and the machine's marking window as a dotted grid with a frame are all
// painted as the background. The design stays the caller's; the scene only
// watches it, so a design freed while shown leaves the grid alone.
class displayscene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit displayscene(displayview* parent = nullptr);
    ~displayscene() override;

    QString shownName() const { return designname; }
    designobj* shownDesign() const { return previewdesign; }
    bool connected() const { return isconnected; }

public slots:
    void setdesign(designobj* design);
    void setconnected(bool connected);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    QString designname;
    QPointer<designobj> previewdesign;
    bool isconnected = false;
    bool isdesignset = false;
};

// The view of a preview scene; it keeps the whole marking window in sight.
class displayview : public QGraphicsView
{
    Q_OBJECT
public:
    explicit displayview(QWidget* parent = nullptr);
    ~displayview() override;

    static constexpr int FitDelay = 100;

    displayscene* previewScene() const { return previewscene; }

signals:
    void doubleclicked(int index);

public slots:
    void zoomall();
    void sceneRectChanged(const QRectF& rect);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    displayscene* previewscene;
    int indexnumber = 0;
};

#endif
