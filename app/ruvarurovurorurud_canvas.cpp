// The main window's commands on the canvas, forwarded: the placing tools and
// the rulers to the canvas host, the blocks the editor makes, removes and
// brings back to the side-panel host, undo and redo to the undo group.

#include "ruvarurovurorurud.h"

#include <QAction>
#include <QUndoGroup>

#include "aboutapp.h"
#include "canvashost.h"
#include "commonfunctions.h"
#include "designeditor.h"
#include "globals.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "sidepanelhost.h"
#include "ui_ruvarurovurorurud.h"

rapidscroll* RuvarUrovUrorurud::sideArea() const { return centre->sideArea(); }
double RuvarUrovUrorurud::sideAreaWidthLimit() const { return centre->sideAreaWidthLimit(); }

// The six placing tools share one entry point: each slot passes its own action, and that argument
// is all that differs between the calls.
void RuvarUrovUrorurud::on_actionAddTextBlock_triggered() { centre->toolToggled(ui->actionAddTextBlock); }
void RuvarUrovUrorurud::on_actionAdd_Circular_Text_triggered() { centre->toolToggled(ui->actionAdd_Circular_Text); }
void RuvarUrovUrorurud::on_actionAdd_Barcode_triggered() { centre->toolToggled(ui->actionAdd_Barcode); }
void RuvarUrovUrorurud::on_actionAdd_QRBarcode_triggered() { centre->toolToggled(ui->actionAdd_QRBarcode); }
void RuvarUrovUrorurud::on_actionAdd_Logo_FIle_triggered() { centre->toolToggled(ui->actionAdd_Logo_FIle); }
void RuvarUrovUrorurud::on_actionAdd_Point_Block_triggered() { centre->toolToggled(ui->actionAdd_Point_Block); }
void RuvarUrovUrorurud::on_actionStartSwitch_triggered() { centre->placeStartSwitch(); }
void RuvarUrovUrorurud::on_actionInsert_Barcode_Printer_Block_triggered()
{
    // Unlike the placing tools, this goes straight to the view's editor with the block type, so no
    // tool action is toggled in the canvas host.
    view->editor->placeoffcanvas(CommonFunctions::BarPrinter);
}

void RuvarUrovUrorurud::showstatusmessage(const QString& message) { centre->showStatusMessage(message); }
void RuvarUrovUrorurud::graphitemdrawn(baseblockentity* block) { centre->blockPlaced(block); }
void RuvarUrovUrorurud::graphitemcreated(baseblockentity* block) { panels->blockCreated(block); }
void RuvarUrovUrorurud::objremovescene(baseblockentity* block) { panels->blockRemoved(block); }
// This caller has no list position to give, so it passes -1; objinsertsceneat passes the position
// it received to the same method.
void RuvarUrovUrorurud::objinsertscene(baseblockentity* block) { panels->blockRestored(-1, block); }
void RuvarUrovUrorurud::objinsertsceneat(int place, baseblockentity* block) { panels->blockRestored(place, block); }

void RuvarUrovUrorurud::on_actionUndo_triggered()
{
    // The group forwards to its active stack and does nothing when no stack is active, so no check
    // is needed here.
    undogroup->undo();
    // Only schedules a repaint of the window; the painting happens once control is back in the
    // event loop.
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
void RuvarUrovUrorurud::rulermousetick(QMouseEvent* event) { centre->rulerMouseTick(event); }
void RuvarUrovUrorurud::rulertimerevent() { centre->rulerTick(); }

void RuvarUrovUrorurud::ChangeDisplayMode()
{
    view->makeallitemsSelectable(true);
    // A missing port object counts as not connected, and the test order keeps a null pointer from
    // being followed.
    const bool connected = gPort && gPort->initialised();
    // Sync and Save are opposites here: with a link up Sync shows and Save is hidden, without one
    // the reverse.
    ui->actionSync->setVisible(connected);
    ui->actionSave_Design->setVisible(!connected);
    ui->actionAdd_Point_Block->setVisible(true);
    // Start switch, QR barcode and barcode are hidden whatever the link state; only Sync and Save
    // depend on it.
    ui->actionStartSwitch->setVisible(false);
    ui->actionAdd_QRBarcode->setVisible(false);
    ui->actionAdd_Barcode->setVisible(false);
}

void RuvarUrovUrorurud::on_actionAbout_triggered()
{
    auto* about = new AboutApp(this);
    // Blocks until the dialog closes while events still run, so the link may change meanwhile; the
    // actions are therefore set again afterwards.
    about->exec();
    ChangeDisplayMode();
}
void RuvarUrovUrorurud::on_actionAbout_2_triggered() { on_actionAbout_triggered(); }
