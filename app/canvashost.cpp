#include "canvashost.h"

#include <QAction>
#include <QBoxLayout>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScroller>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

#include "basegraphicentity.h"
#include "commonfunctions.h"
#include "designeditor.h"
#include "globals.h"
#include "messagebox.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "qruler.h"
#include "rapidscroll.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

CanvasHost::CanvasHost(QMainWindow* window, mymainview* view, const Tools& tools)
    : QObject(window)
    , window(window)
    , view(view)
    , tools(tools)
{
    topruler = new qRuler(window);
    connect(topruler, &qRuler::timerupdate, this, &CanvasHost::rulerTick);
    topruler->setrulertype(qRuler::Horizontal);
    // One tick feeds both rulers.
    sideruler = new qRuler(window);
    sideruler->setrulertype(qRuler::Vertical);
    auto* cornerruler = new qRuler(window);
    cornerruler->setrulertype(qRuler::Corner);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(cornerruler, 0, 0);
    grid->addWidget(topruler, 0, 1);
    grid->addWidget(sideruler, 1, 0);
    grid->addWidget(view, 1, 1);

    canvasarea = new QScrollArea(window);
    canvasarea->setObjectName(QStringLiteral("canvasarea"));
    // The canvas inside is hidden from screen readers by the scroll area.
    canvasarea->setAccessibleName(view->accessibleName());
    QScroller::grabGesture(canvasarea, QScroller::LeftMouseButtonGesture);
    sidelayout = new QBoxLayout(QBoxLayout::TopToBottom);
    sidelayout->setContentsMargins(0, 0, 0, 0);
    sidelayout->setSpacing(0);
    sidelayout->addWidget(canvasarea);
    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("centralwidget"));
    central->setLayout(sidelayout);
    window->setCentralWidget(central);
    canvasarea->setLayout(grid);
}

CanvasHost::~CanvasHost()
{
    // The gesture recognizers that the scroll gestures registered go with
    // the areas.
    if (canvasarea)
        QScroller::ungrabGesture(canvasarea);
    if (sidearea)
        QScroller::ungrabGesture(sidearea);
}

// --- placing ----------------------------------------------------------------------

QList<QAction*> CanvasHost::toolActions() const
{
    return { tools.text, tools.circularText, tools.dataMatrix, tools.qrCode, tools.logo, tools.point };
}

void CanvasHost::toolToggled(QAction* tool)
{
    if (!tool->isChecked()) {
        disarmTools();
        return;
    }
    if (tool == tools.text) {
        // A selected plain text block is the template of the next one.
        for (QGraphicsItem* item : view->mainscene->selectedItems()) {
            auto* text = dynamic_cast<textpathitem*>(item);
            if (text && !text->isCircularText() && !text->isBarcodeFont()) {
                view->editor->heldtextitem = text;
                break;
            }
        }
    }
    // One tool at a time: the others go off without running their slots.
    for (QAction* other : toolActions()) {
        if (other != tool && other->isChecked()) {
            const QSignalBlocker blocker(other);
            other->setChecked(false);
        }
    }
    view->viewport()->setCursor(Qt::CrossCursor);
    view->makeallitemsSelectable(false);
    if (tool == tools.logo)
        view->editor->arm(9);
    else if (tool == tools.point)
        view->editor->arm(12);
    else
        view->editor->arm(10, tool == tools.circularText, tool == tools.dataMatrix, tool == tools.qrCode);
}

void CanvasHost::disarmTools()
{
    view->viewport()->setCursor(Qt::ArrowCursor);
    view->makeallitemsSelectable(true);
    view->editor->disarm();
}

void CanvasHost::blockPlaced(baseblockentity* block)
{
    view->makeallitemsSelectable(true);
    if (auto* graphic = dynamic_cast<basegraphicentity*>(block))
        graphic->setSelected(true);
    for (QAction* tool : toolActions()) {
        const QSignalBlocker blocker(tool);
        tool->setChecked(false);
    }
    view->viewport()->setCursor(Qt::ArrowCursor);
}

void CanvasHost::placeStartSwitch()
{
    view->editor->placeoffcanvas(CommonFunctions::StartSwitch);
    messagebox::tell(window, QMessageBox::Information, tr("Start Switch Block added to the Design."));
}

// --- rulers and the status bar ----------------------------------------------------

void CanvasHost::rulerMouseTick(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    topruler->refreshmousetick(at);
    sideruler->refreshmousetick(at);
}

void CanvasHost::rulerTick()
{
    // Only the rulers repaint on their tick, not the whole window.
    const QPolygonF shown = view->mapToScene(view->viewport()->rect());
    const bool inch = gSoftDefaults && gSoftDefaults->Unit;
    topruler->refreshruler(shown, inch);
    sideruler->refreshruler(shown, inch);
}

// The bar shows only while it has something to say, so the canvas keeps
// its room the rest of the time. It takes that room from the canvas and
// gives it back: each time, the whole marking window is fitted into what
// is left, so nothing along the canvas's bottom (the design name) hides
// behind the bar.
void CanvasHost::showStatusMessage(const QString& message)
{
    constexpr int ShownMs = 15000;
    QStatusBar* bar = window->statusBar();
    const auto showBar = [this, bar](bool shown) {
        if (bar->isHidden() != shown)
            return;
        bar->setVisible(shown);
        fitMarkingWindowLater();
    };
    if (bar->objectName().isEmpty()) {
        bar->setObjectName(QStringLiteral("statusbar"));
        connect(bar, &QStatusBar::messageChanged, this, [showBar](const QString& now) { showBar(!now.isEmpty()); });
    }
    bar->showMessage(message, ShownMs);
    showBar(!message.isEmpty());
}

// --- the side area ----------------------------------------------------------------

rapidscroll* CanvasHost::sideArea() const { return sidearea; }

void CanvasHost::setSideBySide() { sidelayout->setDirection(QBoxLayout::LeftToRight); }

void CanvasHost::setSideAreaWidthLimit(double limit)
{
    sidewidthlimit = limit;
    if (sidearea)
        sidearea->setMaximumWidth(int(sidewidthlimit));
}

QString CanvasHost::sideAreaStyleSheet()
{
    return QStringLiteral("QScrollBar:vertical { width: 50px; background: grey; border: none; margin: 0px; }"
                          "QScrollBar:horizontal { height: 50px; background: grey; border: none; margin: 0px; }"
                          "QScrollBar::handle:vertical, QScrollBar::handle:horizontal { border: 1px solid grey;"
                          " border-radius: 6px; min-height: 10px; min-width: 10px;"
                          " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(4, 117, 55, 255),"
                          " stop:0.55 rgba(4, 117, 55, 255), stop:1 white); }"
                          "QScrollBar::handle:disabled { background: grey; }"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }");
}

rapidscroll* CanvasHost::ensureSideArea()
{
    if (!sidearea) {
        sidearea = new rapidscroll(window);
        sidearea->setObjectName(QStringLiteral("sidearea"));
        QScroller::grabGesture(sidearea, QScroller::LeftMouseButtonGesture);
        sidelayout->addWidget(sidearea);
        sidearea->setWidgetResizable(true);
        sidearea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        sidearea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sidearea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        sidearea->setMaximumWidth(int(sidewidthlimit));
        sidearea->setStyleSheet(sideAreaStyleSheet());
    }
    return sidearea;
}

// The side area takes room from the canvas when it appears.
void CanvasHost::showSideArea()
{
    ensureSideArea();
    if (sidearea->isVisible())
        return;
    sidearea->show();
    fitMarkingWindowLater();
}

void CanvasHost::removeSideArea()
{
    if (!sidearea)
        return;
    rapidscroll* old = sidearea;
    sidearea = nullptr;
    old->hide();
    sidelayout->removeWidget(old);
    // The click that led here may still be passing the side area's touch
    // gesture: its recognizer goes once that event is done.
    QTimer::singleShot(0, old, [old]() {
        QScroller::ungrabGesture(old);
        old->deleteLater();
    });
    // The canvas has the room back: the whole marking window is shown.
    fitMarkingWindowLater();
}

void CanvasHost::fitMarkingWindow()
{
    if (window->centralWidget() && window->centralWidget()->layout())
        window->centralWidget()->layout()->activate();
    view->fitWithMargin(mymainscene::markingwindow());
}

void CanvasHost::fitMarkingWindowLater() { QTimer::singleShot(0, this, &CanvasHost::fitMarkingWindow); }
