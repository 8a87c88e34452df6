// The main window's commands on the canvas: the placing tools, the blocks the
// view reports, undo and redo, the rulers, zoom, the block list and the
// display mode.

#include "ruvarurovurorurud.h"

#include <QAction>
#include <QBoxLayout>
#include <QGraphicsItem>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScroller>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QUndoGroup>

#include "aboutapp.h"
#include "basegraphicentity.h"
#include "commonfunctions.h"
#include "designobj.h"
#include "globals.h"
#include "mylistofblocks.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "nongraphicentity.h"
#include "portmasterallports.h"
#include "qruler.h"
#include "rapidscroll.h"
#include "sidepanelhost.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "ui_ruvarurovurorurud.h"

QList<QAction*> RuvarUrovUrorurud::toolActions() const
{
    return { ui->actionAddTextBlock, ui->actionAdd_Circular_Text, ui->actionAdd_Barcode,
             ui->actionAdd_QRBarcode, ui->actionAdd_Logo_FIle, ui->actionAdd_Point_Block };
}

void RuvarUrovUrorurud::armtool(QAction* tool, int mode, bool setoptions, bool circular, bool datamatrix,
                                bool qrcode)
{
    if (!tool->isChecked()) {
        disarmtools();
        return;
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
    if (setoptions)
        view->editor->arm(mode, circular, datamatrix, qrcode);
    else
        view->editor->arm(mode);
}

void RuvarUrovUrorurud::disarmtools()
{
    view->viewport()->setCursor(Qt::ArrowCursor);
    view->makeallitemsSelectable(true);
    view->editor->disarm();
}

void RuvarUrovUrorurud::on_actionAddTextBlock_triggered()
{
    if (ui->actionAddTextBlock->isChecked()) {
        // A selected plain text block is the template of the next one.
        for (QGraphicsItem* item : view->mainscene->selectedItems()) {
            auto* text = dynamic_cast<textpathitem*>(item);
            if (text && !text->isCircularText() && !text->isBarcodeFont()) {
                view->editor->heldtextitem = text;
                break;
            }
        }
    }
    armtool(ui->actionAddTextBlock, 10, true, false, false, false);
}

void RuvarUrovUrorurud::on_actionAdd_Circular_Text_triggered()
{
    armtool(ui->actionAdd_Circular_Text, 10, true, true, false, false);
}

void RuvarUrovUrorurud::on_actionAdd_Barcode_triggered()
{
    armtool(ui->actionAdd_Barcode, 10, true, false, true, false);
}

void RuvarUrovUrorurud::on_actionAdd_QRBarcode_triggered()
{
    armtool(ui->actionAdd_QRBarcode, 10, true, false, false, true);
}

void RuvarUrovUrorurud::on_actionAdd_Logo_FIle_triggered()
{
    armtool(ui->actionAdd_Logo_FIle, 9, false, false, false, false);
}

void RuvarUrovUrorurud::on_actionAdd_Point_Block_triggered()
{
    armtool(ui->actionAdd_Point_Block, 12, false, false, false, false);
}

void RuvarUrovUrorurud::on_actionStartSwitch_triggered()
{
    view->editor->placeoffcanvas(CommonFunctions::StartSwitch);
    QMessageBox box(QMessageBox::Information, QString(), tr("Start Switch Block added to the Design."),
                    QMessageBox::Ok, this, Qt::Dialog | Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void RuvarUrovUrorurud::on_actionInsert_Barcode_Printer_Block_triggered()
{
    view->editor->placeoffcanvas(CommonFunctions::BarPrinter);
}

// The bar shows only while it has something to say, so the canvas keeps
// its room the rest of the time. It takes that room from the canvas and
// gives it back: each time, the whole marking window is fitted into what
// is left, so nothing along the canvas's bottom (the design name) hides
// behind the bar.
void RuvarUrovUrorurud::showstatusmessage(const QString& message)
{
    constexpr int ShownMs = 15000;
    QStatusBar* bar = statusBar();
    const auto showBar = [this, bar](bool shown) {
        if (bar->isHidden() != shown)
            return;
        bar->setVisible(shown);
        QTimer::singleShot(0, this, &RuvarUrovUrorurud::fitMarkingWindow);
    };
    if (bar->objectName().isEmpty()) {
        bar->setObjectName(QStringLiteral("statusbar"));
        connect(bar, &QStatusBar::messageChanged, this, [showBar](const QString& now) { showBar(!now.isEmpty()); });
    }
    bar->showMessage(message, ShownMs);
    showBar(!message.isEmpty());
}

void RuvarUrovUrorurud::graphitemdrawn(baseblockentity* block)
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

void RuvarUrovUrorurud::graphitemcreated(baseblockentity* block)
{
    if (!view->currentdesign)
        return;
    view->currentdesign->AddBlocktoList(block);
    if (panels->showsList())
        panels->blockList()->followDesign(view->currentdesign);
}

void RuvarUrovUrorurud::objremovescene(baseblockentity* block)
{
    if (!view->currentdesign)
        return;
    view->currentdesign->RemoveBlockfromList(block);
    if (panels->showsList()) {
        view->currentdesign->RepopulateList();
        panels->blockList()->update();
    }
}

void RuvarUrovUrorurud::objinsertscene(baseblockentity* block)
{
    if (view->currentdesign) {
        view->currentdesign->AddBlocktoList(block);
        if (panels->showsList())
            view->currentdesign->RepopulateList();
    }
    view->makeallitemsSelectable(true);
}

void RuvarUrovUrorurud::objinsertsceneat(int place, baseblockentity* block)
{
    if (view->currentdesign) {
        view->currentdesign->InsertBlockintoList(place, block);
        if (panels->showsList())
            view->currentdesign->RepopulateList();
    }
    view->makeallitemsSelectable(true);
}

void RuvarUrovUrorurud::on_actionUndo_triggered()
{
    undogroup->undo();
    update();
}

void RuvarUrovUrorurud::on_actionRedo_triggered()
{
    undogroup->redo();
    update();
}

void RuvarUrovUrorurud::on_canUndoChanged(bool value) { ui->actionUndo->setEnabled(value); }

void RuvarUrovUrorurud::on_canRedoChanged(bool value) { ui->actionRedo->setEnabled(value); }

void RuvarUrovUrorurud::on_actionZoom_All_triggered() { view->zoomall(); }

void RuvarUrovUrorurud::rulermousetick(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    topruler->refreshmousetick(at);
    sideruler->refreshmousetick(at);
}

void RuvarUrovUrorurud::rulertimerevent()
{
    // Only the rulers repaint on their tick, not the whole window.
    const QPolygonF shown = view->mapToScene(view->viewport()->rect());
    const bool inch = gSoftDefaults && gSoftDefaults->Unit;
    topruler->refreshruler(shown, inch);
    sideruler->refreshruler(shown, inch);
}

QString RuvarUrovUrorurud::sideAreaStyleSheet()
{
    return QStringLiteral(
        "QScrollBar:vertical { width: 50px; background: grey; border: none; margin: 0px; }"
        "QScrollBar:horizontal { height: 50px; background: grey; border: none; margin: 0px; }"
        "QScrollBar::handle:vertical, QScrollBar::handle:horizontal { border: 1px solid grey;"
        " border-radius: 6px; min-height: 10px; min-width: 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(4, 117, 55, 255),"
        " stop:0.55 rgba(4, 117, 55, 255), stop:1 white); }"
        "QScrollBar::handle:disabled { background: grey; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }");
}

rapidscroll* RuvarUrovUrorurud::ensureSideArea()
{
    if (!sidearea) {
        sidearea = new rapidscroll(this);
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

// The side area takes room from the canvas when it appears: the whole
// marking window is fitted into what is left, once the layout has settled.
void RuvarUrovUrorurud::showSideArea()
{
    ensureSideArea();
    if (sidearea->isVisible())
        return;
    sidearea->show();
    QTimer::singleShot(0, this, &RuvarUrovUrorurud::fitMarkingWindow);
}

void RuvarUrovUrorurud::fitMarkingWindow()
{
    if (centralWidget() && centralWidget()->layout())
        centralWidget()->layout()->activate();
    view->fitWithMargin(mymainscene::markingwindow());
}

void RuvarUrovUrorurud::ChangeDisplayMode()
{
    view->makeallitemsSelectable(true);
    const bool connected = gPort && gPort->initialised;
    ui->actionSync->setVisible(connected);
    ui->actionSave_Design->setVisible(!connected);
    ui->actionAdd_Point_Block->setVisible(true);
    ui->actionStartSwitch->setVisible(false);
    ui->actionAdd_QRBarcode->setVisible(false);
    ui->actionAdd_Barcode->setVisible(false);
}

// The about box joins with the dialogs; until then only the display mode.
void RuvarUrovUrorurud::on_actionAbout_triggered()
{
    auto* about = new AboutApp(this);
    about->exec();
    ChangeDisplayMode();
}
void RuvarUrovUrorurud::on_actionAbout_2_triggered() { on_actionAbout_triggered(); }
