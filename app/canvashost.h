#ifndef CANVASHOST_H
#define CANVASHOST_H

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QBoxLayout;
class QMainWindow;
class QMouseEvent;
class QScrollArea;
class QString;
class baseblockentity;
class mymainview;
class qRuler;
class rapidscroll;

// The main window's centre: the canvas view between its rulers in a scroll
// area, the side area beside it (made when a panel first needs it), the
// placing tools that arm the canvas, and the status bar that says what the
// canvas refused. Whenever the canvas gains or gives back room, the whole
// marking window is fitted into it once the layout has settled.
class CanvasHost : public QObject
{
    Q_OBJECT
public:
    // The window's placing tools, one action each.
    struct Tools
    {
        QAction* text = nullptr;
        QAction* circularText = nullptr;
        QAction* dataMatrix = nullptr;
        QAction* qrCode = nullptr;
        QAction* logo = nullptr;
        QAction* point = nullptr;
    };

    // Lays the view out as window's central widget.
    CanvasHost(QMainWindow* window, mymainview* view, const Tools& tools);
    ~CanvasHost() override;

    // --- placing ---
    // The tool's action was toggled: checked, the canvas places its block on
    // the next click (a selected plain text block is the template of a new
    // text block); unchecked, the canvas goes back to selecting.
    void toolToggled(QAction* tool);
    // A block was placed: it is selected and every tool goes off.
    void blockPlaced(baseblockentity* block);
    // A start switch goes into the design, and the user is told.
    void placeStartSwitch();

    // --- rulers and the status bar ---
    void rulerMouseTick(QMouseEvent* event);
    void rulerTick();
    // Shown for a while; the bar is there only while it has something to say.
    void showStatusMessage(const QString& message);

    // --- the side area ---
    // Landscape: the side area to the right of the canvas.
    void setSideBySide();
    // The side area's widest; applied now and to the area made later.
    void setSideAreaWidthLimit(double limit);
    double sideAreaWidthLimit() const { return sidewidthlimit; }
    rapidscroll* sideArea() const;
    // The side area, made on first use.
    rapidscroll* ensureSideArea();
    void showSideArea();
    // The side area goes (its panel must have gone first).
    void removeSideArea();
    // The touch scroll-bar look of the side area.
    static QString sideAreaStyleSheet();

    void fitMarkingWindow();
    // fitMarkingWindow once the layout has settled.
    void fitMarkingWindowLater();

private:
    QList<QAction*> toolActions() const;
    void disarmTools();

    QMainWindow* window = nullptr;
    mymainview* view = nullptr;
    Tools tools;
    qRuler* topruler = nullptr;
    qRuler* sideruler = nullptr;
    QPointer<QScrollArea> canvasarea;
    QBoxLayout* sidelayout = nullptr;
    QPointer<rapidscroll> sidearea;
    double sidewidthlimit = 0.0;
};

#endif
