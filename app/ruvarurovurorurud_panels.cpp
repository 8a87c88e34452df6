// The main window's property panels: which panel belongs to the block chosen
// on the canvas, in the block list or by a panel's Prev./Next, the refresh of
// an open panel when the canvas changes its block, closing the panel when
// nothing is selected, and erasing blocks.

#include "ruvarurovurorurud.h"

#include <QAction>
#include <QBoxLayout>
#include <QDebug>
#include <QGraphicsItem>
#include <QIcon>
#include <QMetaMethod>
#include <QScroller>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include "barcodeprinterdialog.h"
#include "blocklabelpanel.h"
#include "basegraphicentity.h"
#include "commonfunctions.h"
#include "custombox.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "logoprop.h"
#include "mylistofblocks.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "pointprop.h"
#include "rapidjog.h"
#include "nongraphicentity.h"
#include "portmasterallports.h"
#include "rapidscroll.h"
#include "textpathitem.h"
#include "textprop.h"
#include "ui_ruvarurovurorurud.h"

namespace {

bool portConnected() { return gPort && gPort->initialised; }

bool hasSignal(QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature)) >= 0;
}

}

// The point, logo, barcode-printer and jog panels, each for its block; built
// without parent, the side area takes them.
QWidget* RuvarUrovUrorurud::makeOtherPanel(OtherPanel kind, baseblockentity* block)
{
    designobj* design = view->currentdesign.data();
    switch (kind) {
    case OtherPanel::Point:
        if (auto* path = qobject_cast<linecurvepathitem*>(block))
            return new pointprop(path, design, nullptr);
        return nullptr;
    case OtherPanel::Logo:
        if (auto* path = qobject_cast<linecurvepathitem*>(block))
            return new logoprop(path, design, nullptr);
        return nullptr;
    case OtherPanel::BarcodePrinter:
        if (auto* printer = qobject_cast<nongraphicentity*>(block)) {
            auto* panel = new barcodeprinterDialog(printer, design, nullptr);
            // The panel's edits are undo steps like any other: Save, Sync
            // and the quit question see them.
            connect(panel, &barcodeprinterDialog::editRequested, view->editor, &designeditor::changebarcodeprinter);
            return panel;
        }
        return nullptr;
    case OtherPanel::Jog:
        if (auto* graphic = qobject_cast<basegraphicentity*>(block)) {
            auto* jog = new rapidjog;
            jog->setObjectName(QStringLiteral("rapidjog"));
            jog->populatevalues(graphic, design);
            jogflag = true;
            return jog;
        }
        return nullptr;
    }
    return nullptr;
}

QWidget* RuvarUrovUrorurud::currentPanel() const { return sidearea ? sidearea->widget() : nullptr; }

// The old panel may be the one whose button started this (Prev./Next): it
// goes once its handler has returned.
void RuvarUrovUrorurud::dropPanel()
{
    if (!sidearea)
        return;
    // Taking the panel out moves the focus: a field's last commit must not
    // reach a block that is going (a design closing deletes its blocks
    // first).
    if (auto* text = qobject_cast<textprop*>(sidearea->widget()))
        text->forgetblock();
    if (QWidget* old = sidearea->takeWidget()) {
        old->hide();
        // Still the window's, so it goes with the window at the latest.
        old->setParent(this);
        old->deleteLater();
    }
}

void RuvarUrovUrorurud::showPanel(QWidget* panel)
{
    if (!panel)
        return;
    showSideArea();
    if (hasSignal(panel, "ShowBlockProperties(int)"))
        connect(panel, SIGNAL(ShowBlockProperties(int)), this, SLOT(ShowBlockProperties(int)));
    sidearea->setWidget(panel);
    sidearea->setWidgetResizable(true);
}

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

void RuvarUrovUrorurud::on_multipleitemselected()
{
    if (blockselected) {
        showSideArea();
        dropPanel();
        // Only a barcode-printer block has a panel of its own; a timer or a
        // start switch shows its label, with Prev./Next to walk on.
        if (selectednongraphblock && selectednongraphblock->TypeofBlock() == CommonFunctions::BarPrinter)
            showPanel(makeOtherPanel(OtherPanel::BarcodePrinter, selectednongraphblock.data()));
        else if (selectednongraphblock)
            showPanel(new BlockLabelPanel(selectednongraphblock.data(), view->currentdesign.data()));
    }
    blockselected = false;

    QList<basegraphicentity*> selected;
    for (QGraphicsItem* item : view->mainscene->selectedItems()) {
        if (auto* block = dynamic_cast<basegraphicentity*>(item))
            selected << block;
    }
    ui->actionErase_Block->setEnabled(true);
    ui->actionErase_Block_1->setEnabled(true);
    ui->actionJogging->setEnabled(portConnected());
    if (selected.size() != 1)
        return;

    basegraphicentity* block = selected.first();
    showSideArea();
    selectedblock = block;
    dropPanel();

    if (jogflag) {
        showPanel(makeOtherPanel(OtherPanel::Jog, block));
        return;
    }
    if (block->isText()) {
        auto* text = qobject_cast<textpathitem*>(block);
        if (!text)
            return;
        auto* panel = new textprop;
        panel->populatevalues(text, view->currentdesign.data());
        connect(panel, &textprop::UpdateTextItem, view->editor, &designeditor::UpdateTextItem);
        showPanel(panel);
    } else if (block->isPoint()) {
        showPanel(makeOtherPanel(OtherPanel::Point, block));
    } else if (block->isVector()) {
        showPanel(makeOtherPanel(OtherPanel::Logo, block));
    } else {
        showPanel(new BlockLabelPanel(block, view->currentdesign.data()));
    }
}

void RuvarUrovUrorurud::on_actionProperties_triggered() { on_multipleitemselected(); }

void RuvarUrovUrorurud::ShowBlockProperties(int page)
{
    designobj* design = view->currentdesign.data();
    if (!design)
        return;
    const QList<baseblockentity*> blocks = design->blocks();
    // Only a place in the list: anything else does nothing.
    if (page < 0 || page >= blocks.size())
        return;
    baseblockentity* chosen = blocks.at(page);
    auto* graphic = dynamic_cast<basegraphicentity*>(chosen);
    auto* nongraphic = qobject_cast<nongraphicentity*>(chosen);
    if (nongraphic) {
        // Set first: deselecting the canvas must not close the side area
        // before the chosen block's panel is shown.
        selectedblock = nongraphic;
        selectednongraphblock = nongraphic;
    }
    if (graphic)
        graphic->setSelected(true);
    for (baseblockentity* other : blocks) {
        if (other == chosen)
            continue;
        if (auto* item = dynamic_cast<basegraphicentity*>(other))
            item->setSelected(false);
    }
    if (nongraphic) {
        blockselected = true;
        ui->actionErase_Block->setEnabled(true);
        ui->actionErase_Block_1->setEnabled(true);
        on_multipleitemselected();
    }
}

void RuvarUrovUrorurud::on_singleitemselected()
{
    qDebug() << "Single ItemSelected Triggered";
    ui->actionErase_Block->setEnabled(true);
    ui->actionErase_Block_1->setEnabled(true);
    ui->actionJogging->setEnabled(portConnected());
    for (QGraphicsItem* item : view->mainscene->selectedItems()) {
        if (auto* block = dynamic_cast<basegraphicentity*>(item)) {
            selectedblock = block;
            break;
        }
    }
    if (sidearea && sidearea->isVisible()) {
        if (sideAreaHoldsList()) {
            if (selectedblock)
                listofblocks->setCurrentRow(selectedblock->SortIndex());
        } else {
            on_multipleitemselected();
        }
    }
    blockselected = false;
}

void RuvarUrovUrorurud::on_noitemselected()
{
    ui->actionErase_Block->setEnabled(false);
    ui->actionErase_Block_1->setEnabled(false);
    ui->actionJogging->setEnabled(false);
    blockselected = false;
    qDebug() << "Jog Mode Active" << (jogflag ? "true" : "false");
    if (jogflag && portConnected())
        gPort->gotolocation(0.0, 0.0);
    jogflag = false;
    if (!sidearea)
        return;
    if (blocklistflag && !view->mousereleased)
        return;
    view->mousereleased = false;
    removeSideArea();
}

void RuvarUrovUrorurud::updatevalues(baseblockentity* block, bool value)
{
    qDebug() << "Update Values Called";
    if (!value || !sidearea || !block)
        return;
    QWidget* panel = sidearea->widget();
    if (auto* printer = qobject_cast<barcodeprinterDialog*>(panel)) {
        if (printer->block() == block)
            printer->refreshvalues();
        return;
    }
    if (!dynamic_cast<basegraphicentity*>(block))
        return;
    if (auto* text = qobject_cast<textprop*>(panel)) {
        text->refreshvalues();
        return;
    }
    if (auto* point = qobject_cast<pointprop*>(panel))
        point->refreshvalues();
    else if (auto* logo = qobject_cast<logoprop*>(panel))
        logo->refreshvalues();
}

// Erases the block chosen in the list or by navigation when it is not on the
// canvas, else the blocks selected on the canvas; each erase is one step on
// the undo stack. Only "Yes" erases: "No" and a box closed without an
// answer keep the blocks.
void RuvarUrovUrorurud::on_actionErase_Block_triggered()
{
    ui->actionErase_Block_1->setIcon(QIcon(QStringLiteral(":/Calbruneth/Images/Deletenew-green.png")));
    const int answer = custombox::showcustombox(tr("Do you really want to delete the block?"), QString(),
                                                tr("Yes"), tr("No"), 0, this);
    if (answer != 2)
        return;
    // The block chosen in the list or by Prev./Next when it is not on the
    // canvas (its panel, when it has one, has cleared the chosen flag).
    const bool chosenOffCanvas = blockselected
        || (selectednongraphblock && selectedblock == selectednongraphblock.data()
            && view->mainscene->selectedItems().isEmpty());
    if (chosenOffCanvas) {
        blockselected = false;
        if (selectednongraphblock)
            view->editor->on_erasebuttonpressed(selectednongraphblock.data());
        selectedblock = nullptr;
        selectednongraphblock = nullptr;
        on_noitemselected();
        return;
    }
    view->editor->on_erasebuttonpressed();
}

void RuvarUrovUrorurud::on_actionErase_Block_1_triggered() { on_actionErase_Block_triggered(); }
