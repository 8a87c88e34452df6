// The main window's side of its property panels: the selection on the
// canvas, the panel buttons and the erase actions go to the side-panel host;
// the side area the panels sit in is the window's.

#include "ruvarurovurorurud.h"

#include <QBoxLayout>
#include <QDebug>
#include <QScroller>
#include <QTimer>

#include "globals.h"
#include "portmasterallports.h"
#include "rapidscroll.h"
#include "sidepanelhost.h"
#include "ui_ruvarurovurorurud.h"

namespace {

bool portConnected() { return gPort && gPort->initialised; }

}

SidePanelHost* RuvarUrovUrorurud::createPanelHost()
{
    SidePanelHost::Actions actions;
    actions.erase = ui->actionErase_Block;
    actions.eraseAlso = ui->actionErase_Block_1;
    actions.jog = ui->actionJogging;
    actions.blockList = ui->actionListview;
    SidePanelHost::Hooks hooks;
    hooks.area = [this] { return sidearea; };
    hooks.showArea = [this] {
        showSideArea();
        return sidearea;
    };
    hooks.removeArea = [this] { removeSideArea(); };
    hooks.machineConnected = portConnected;
    return new SidePanelHost(this, view, actions, hooks);
}

QWidget* RuvarUrovUrorurud::currentPanel() const { return panels->currentPanel(); }
mylistofblocks* RuvarUrovUrorurud::blockList() const { return panels->blockList(); }
baseblockentity* RuvarUrovUrorurud::selectedBlock() const { return panels->selectedBlock(); }
bool RuvarUrovUrorurud::isJogActive() const { return panels->isJogActive(); }
void RuvarUrovUrorurud::setJogActive(bool on) { panels->setJogActive(on); }

QWidget* RuvarUrovUrorurud::makeOtherPanel(OtherPanel kind, baseblockentity* block)
{
    return panels->makeOtherPanel(kind, block);
}

void RuvarUrovUrorurud::showPanel(QWidget* panel) { panels->showPanel(panel); }

void RuvarUrovUrorurud::dropPanel() { panels->dropPanel(); }

void RuvarUrovUrorurud::removeSideArea()
{
    if (!sidearea)
        return;
    dropPanel();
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
    QTimer::singleShot(0, this, &RuvarUrovUrorurud::fitMarkingWindow);
}

void RuvarUrovUrorurud::on_multipleitemselected() { panels->selectionSettled(); }

void RuvarUrovUrorurud::on_actionProperties_triggered() { panels->selectionSettled(); }

void RuvarUrovUrorurud::ShowBlockProperties(int page) { panels->ShowBlockProperties(page); }

void RuvarUrovUrorurud::on_singleitemselected() { panels->singleSelection(); }

// Leaving jog mode sends the head home.
void RuvarUrovUrorurud::on_noitemselected()
{
    qDebug() << "Jog Mode Active" << (panels->isJogActive() ? "true" : "false");
    if (panels->isJogActive() && portConnected())
        gPort->gotolocation(0.0, 0.0);
    panels->noSelection();
}

void RuvarUrovUrorurud::updatevalues(baseblockentity* block, bool value) { panels->updatevalues(block, value); }

void RuvarUrovUrorurud::on_actionErase_Block_triggered() { panels->eraseChosen(); }

void RuvarUrovUrorurud::on_actionErase_Block_1_triggered() { panels->eraseChosen(); }

void RuvarUrovUrorurud::on_actionListview_triggered(bool) { panels->showList(); }

void RuvarUrovUrorurud::listclicked(QModelIndex index) { panels->listclicked(index); }

void RuvarUrovUrorurud::listitemdropped(int from, int to) { panels->listitemdropped(from, to); }
