// The main window's side of its property panels: the selection on the
// canvas, the panel buttons and the erase actions go to the side-panel host;
// the side area the panels sit in is the canvas host's.

#include "ruvarurovurorurud.h"

#include <QDebug>

#include "canvashost.h"
#include "globals.h"
#include "portmasterallports.h"
#include "sidepanelhost.h"
#include "ui_ruvarurovurorurud.h"

namespace {

// The null test comes first, so this can be asked before a port exists. A true answer is also what
// lets on_noitemselected use gPort.
bool portConnected() { return gPort && gPort->initialised(); }

}

// Ties the panel host to the window: the actions are handed over as they are now, while the hooks
// look up the side area each time they are called, because it comes and goes. The ui, view and
// shown must therefore be set before this runs.
SidePanelHost* RuvarUrovUrorurud::createPanelHost()
{
    SidePanelHost::Actions actions;
    actions.erase = ui->actionErase_Block;
    actions.eraseAlso = ui->actionErase_Block_1;
    actions.jog = ui->actionJogging;
    actions.blockList = ui->actionListview;
    SidePanelHost::Hooks hooks;
    hooks.area = [this] { return centre->sideArea(); };
    hooks.showArea = [this] {
        // The area is fetched after it has been shown, so the host gets the one in place then and
        // not an earlier pointer.
        centre->showSideArea();
        return centre->sideArea();
    };
    // Goes through the window's own removeSideArea, so the panel is dropped before its area here
    // too.
    hooks.removeArea = [this] { removeSideArea(); };
    hooks.machineConnected = portConnected;
    return new SidePanelHost(this, view, shown, actions, hooks);
}

QWidget* RuvarUrovUrorurud::currentPanel() const { return panels->currentPanel(); }
mylistofblocks* RuvarUrovUrorurud::blockList() const { return panels->blockList(); }
baseblockentity* RuvarUrovUrorurud::selectedBlock() const { return panels->selectedBlock(); }
bool RuvarUrovUrorurud::isJogActive() const { return panels->isJogActive(); }
void RuvarUrovUrorurud::setJogActive(bool on) { panels->setJogActive(on); }

// The panel sits in the area, so the host drops it first and is not left with a panel whose area
// has gone. With no area the call does nothing, which lets callers such as DisplayProgress use it
// freely.
void RuvarUrovUrorurud::removeSideArea()
{
    if (!centre->sideArea())
        return;
    panels->dropPanel();
    centre->removeSideArea();
}

void RuvarUrovUrorurud::on_multipleitemselected() { panels->selectionSettled(); }

void RuvarUrovUrorurud::on_actionProperties_triggered() { panels->selectionSettled(); }

void RuvarUrovUrorurud::ShowBlockProperties(int page) { panels->ShowBlockProperties(page); }

void RuvarUrovUrorurud::on_singleitemselected() { panels->singleSelection(); }

// Leaving jog mode sends the head home.
void RuvarUrovUrorurud::on_noitemselected()
{
    qDebug() << "Jog Mode Active" << (panels->isJogActive() ? "true" : "false");
    // Jog mode is read before noSelection runs, so nothing that call does to the mode can cancel
    // the move to 0, 0. Without a working link the move is skipped and the selection is still
    // cleared.
    if (panels->isJogActive() && portConnected())
        gPort->gotolocation(0.0, 0.0);
    panels->noSelection();
}

void RuvarUrovUrorurud::updatevalues(baseblockentity* block, bool value) { panels->updatevalues(block, value); }

void RuvarUrovUrorurud::on_actionJogging_triggered() { panels->showJogPanel(); }

void RuvarUrovUrorurud::on_actionErase_Block_triggered() { panels->eraseChosen(); }

void RuvarUrovUrorurud::on_actionErase_Block_1_triggered() { panels->eraseChosen(); }

void RuvarUrovUrorurud::on_actionListview_triggered(bool) { panels->showList(); }

void RuvarUrovUrorurud::listclicked(QModelIndex index) { panels->listclicked(index); }

void RuvarUrovUrorurud::listitemdropped(int from, int to) { panels->listitemdropped(from, to); }
