/*
 * Fills the window's side area with the panel of the chosen block or with the block list, and
 * keeps that choice in step with the canvas. A canvas selection arrives through singleSelection,
 * selectionSettled or noSelection; a list row or a panel's page number is first turned into a
 * canvas selection, or, for a block that is not on the canvas, into the blockselected flag that
 * selectionSettled uses up. A panel is swapped by dropPanel followed by showPanel, in that order.
 * The side area may come and go between calls, so it is asked for through the hooks each time.
 */
#include "sidepanelhost.h"

#include <QAction>
#include <QDebug>
#include <QGraphicsItem>
#include <QIcon>
#include <QSignalBlocker>

#include "barcodeprinterdialog.h"
#include "basegraphicentity.h"
#include "blocklabelpanel.h"
#include "commonfunctions.h"
#include "custombox.h"
#include "designeditor.h"
#include "designobj.h"
#include "designonshow.h"
#include "fileicon.h"
#include "linecurvepathitem.h"
#include "logoprop.h"
#include "mylistofblocks.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "nongraphicentity.h"
#include "pointprop.h"
#include "rapidjog.h"
#include "rapidscroll.h"
#include "textpathitem.h"
#include "textprop.h"

// Actions and hooks are copied, and the code calls them without checking. Each hook must therefore
// be set, as an empty std::function throws when called, and the action pointers must be valid for
// as long as the host is used.
SidePanelHost::SidePanelHost(QWidget* window, mymainview* view, DesignOnShow* shown, const Actions& actions,
                             const Hooks& hooks)
    : QObject(window)
    , window(window)
    , view(view)
    , shown(shown)
    , actions(actions)
    , hooks(hooks)
{
    setObjectName(QStringLiteral("sidepanelhost"));
}

// Built without parent, the side area takes them.
QWidget* SidePanelHost::makeOtherPanel(OtherPanel kind, baseblockentity* block)
{
    designobj* design = shown->design();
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
        if (auto* printer = qobject_cast<nongraphicentity*>(block))
            return new barcodeprinterDialog(printer, design, nullptr);
        return nullptr;
    case OtherPanel::Jog:
        if (auto* graphic = qobject_cast<basegraphicentity*>(block)) {
            auto* jog = new rapidjog;
            jog->setObjectName(QStringLiteral("rapidjog"));
            jog->populatevalues(graphic, design);
            // From here on selectionSettled gives each newly selected block a jog panel instead of
            // its own kind, until noSelection or setJogActive(false) clears the flag.
            jogflag = true;
            return jog;
        }
        return nullptr;
    }
    return nullptr;
}

QWidget* SidePanelHost::currentPanel() const
{
    rapidscroll* area = hooks.area();
    return area ? area->widget() : nullptr;
}

bool SidePanelHost::showsList() const
{
    rapidscroll* area = hooks.area();
    // listofblocks is a QPointer and turns null when the area deletes the list, so a list that has
    // gone is not mistaken for the current panel.
    return area && area->isVisible() && listofblocks && area->widget() == listofblocks;
}

// The old panel may be the one whose button started this (Prev./Next): it
// goes once its handler has returned.
void SidePanelHost::dropPanel()
{
    rapidscroll* area = hooks.area();
    if (!area)
        return;
    // Taking the panel out moves the focus: a field's last commit must not
    // reach a block that is going (a design closing deletes its blocks
    // first).
    if (auto* text = qobject_cast<textprop*>(area->widget()))
        text->forgetblock();
    // takeWidget hands ownership back to the caller, so from here the panel has to be given a
    // parent or deleted.
    if (QWidget* old = area->takeWidget()) {
        old->hide();
        // Still the window's, so it goes with the window at the latest.
        old->setParent(window);
        // Deletion waits for the event loop; deleting at once would destroy a panel whose button
        // handler is still on the call stack.
        old->deleteLater();
    }
}

// Every panel that can walk the marking order says so with the same signal.
void SidePanelHost::showPanel(QWidget* panel)
{
    if (!panel)
        return;
    rapidscroll* area = hooks.showArea();
    if (auto* text = qobject_cast<textprop*>(panel))
        connect(text, &textprop::ShowBlockProperties, this, &SidePanelHost::ShowBlockProperties);
    else if (auto* point = qobject_cast<pointprop*>(panel))
        connect(point, &pointprop::ShowBlockProperties, this, &SidePanelHost::ShowBlockProperties);
    else if (auto* logo = qobject_cast<logoprop*>(panel))
        connect(logo, &logoprop::ShowBlockProperties, this, &SidePanelHost::ShowBlockProperties);
    else if (auto* printer = qobject_cast<barcodeprinterDialog*>(panel))
        connect(printer, &barcodeprinterDialog::ShowBlockProperties, this, &SidePanelHost::ShowBlockProperties);
    else if (auto* jog = qobject_cast<rapidjog*>(panel))
        connect(jog, &rapidjog::ShowBlockProperties, this, &SidePanelHost::ShowBlockProperties);
    else if (auto* label = qobject_cast<BlockLabelPanel*>(panel))
        connect(label, &BlockLabelPanel::ShowBlockProperties, this, &SidePanelHost::ShowBlockProperties);
    // QScrollArea takes ownership of the panel and deletes a widget it still holds, so callers
    // take the old one out first with dropPanel.
    area->setWidget(panel);
    area->setWidgetResizable(true);
}

void SidePanelHost::closeArea()
{
    hooks.removeArea();
    blocklistflag = false;
    // Unchecking the action would emit toggled and run whatever is connected to it, so its signals
    // are blocked for this one change.
    if (actions.blockList->isCheckable()) {
        const QSignalBlocker blocker(actions.blockList);
        actions.blockList->setChecked(false);
    }
}

void SidePanelHost::selectionSettled()
{
    // First the block chosen off the canvas, if one is waiting. The flag is cleared afterwards, so
    // that one choice builds one panel.
    if (blockselected) {
        hooks.showArea();
        dropPanel();
        // Only a barcode-printer block has a panel of its own; a timer or a
        // start switch shows its label, with Prev./Next to walk on.
        if (selectednongraphblock && selectednongraphblock->TypeofBlock() == CommonFunctions::BarPrinter)
            showPanel(makeOtherPanel(OtherPanel::BarcodePrinter, selectednongraphblock.data()));
        else if (selectednongraphblock)
            showPanel(new BlockLabelPanel(selectednongraphblock.data(), shown->design()));
    }
    blockselected = false;

    QList<basegraphicentity*> selected;
    // The scene can hold items that are not blocks. QGraphicsItem is no QObject, so dynamic_cast
    // sorts them out where qobject_cast could not.
    for (QGraphicsItem* item : view->mainscene->selectedItems()) {
        if (auto* block = dynamic_cast<basegraphicentity*>(item))
            selected << block;
    }
    actions.erase->setEnabled(true);
    actions.eraseAlso->setEnabled(true);
    actions.jog->setEnabled(hooks.machineConnected());
    // A panel edits one block: with none or, say, three selected, the buttons above are set but
    // the side area stays as it is.
    if (selected.size() != 1)
        return;

    basegraphicentity* block = selected.first();
    hooks.showArea();
    selectedblock = block;
    dropPanel();

    // An active jog panel goes before the block's kind, so jogging carries on from block to block
    // as the selection moves.
    if (jogflag) {
        showPanel(makeOtherPanel(OtherPanel::Jog, block));
        return;
    }
    if (block->isText()) {
        auto* text = qobject_cast<textpathitem*>(block);
        if (!text)
            return;
        auto* panel = new textprop;
        panel->populatevalues(text, shown->design());
        showPanel(panel);
    } else if (block->isPoint()) {
        showPanel(makeOtherPanel(OtherPanel::Point, block));
    } else if (block->isVector()) {
        showPanel(makeOtherPanel(OtherPanel::Logo, block));
    } else {
        showPanel(new BlockLabelPanel(block, shown->design()));
    }
}

void SidePanelHost::ShowBlockProperties(int page)
{
    designobj* design = shown->design();
    if (!design)
        return;
    // The local list keeps the loop below steady even if a slot run by a selection change alters
    // the design's own list. With three blocks, page can be 0, 1 or 2.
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
    // The chosen block is selected before the others are deselected, so the canvas selection is
    // not empty in between, which noSelection would answer by taking the area away.
    if (graphic)
        graphic->setSelected(true);
    for (baseblockentity* other : blocks) {
        if (other == chosen)
            continue;
        if (auto* item = dynamic_cast<basegraphicentity*>(other))
            item->setSelected(false);
    }
    if (nongraphic) {
        // Set only after the deselecting above, because noSelection clears this flag. A block off
        // the canvas causes no selection change of its own, so selectionSettled is called
        // directly.
        blockselected = true;
        actions.erase->setEnabled(true);
        actions.eraseAlso->setEnabled(true);
        selectionSettled();
    }
}

void SidePanelHost::singleSelection()
{
    qDebug() << "Single ItemSelected Triggered";
    actions.erase->setEnabled(true);
    actions.eraseAlso->setEnabled(true);
    actions.jog->setEnabled(hooks.machineConnected());
    // The first block found is enough. When no block is selected, selectedblock keeps its earlier
    // value.
    for (QGraphicsItem* item : view->mainscene->selectedItems()) {
        if (auto* block = dynamic_cast<basegraphicentity*>(item)) {
            selectedblock = block;
            break;
        }
    }
    rapidscroll* area = hooks.area();
    if (area && area->isVisible()) {
        if (showsList()) {
            // Moving the current row does not emit clicked, so the list follows the canvas without
            // selectlistrow running and changing the selection again.
            if (selectedblock)
                listofblocks->setCurrentRow(selectedblock->SortIndex());
        } else {
            selectionSettled();
        }
    }
    blockselected = false;
}

void SidePanelHost::noSelection()
{
    actions.erase->setEnabled(false);
    actions.eraseAlso->setEnabled(false);
    actions.jog->setEnabled(false);
    blockselected = false;
    // Jogging ends with the selection: the next block selected gets the panel of its own kind
    // again.
    jogflag = false;
    if (!hooks.area())
        return;
    // With the block list asked for, the area goes only after a mouse release seen by the view.
    // selectlistrow clears mousereleased before it deselects, so a click in the list does not
    // remove the list.
    if (blocklistflag && !view->mousereleased)
        return;
    view->mousereleased = false;
    hooks.removeArea();
}

void SidePanelHost::updatevalues(baseblockentity* block, bool value)
{
    qDebug() << "Update Values Called";
    QWidget* panel = currentPanel();
    if (!value || !panel || !block)
        return;
    // The printer panel is refreshed only when its own block changed; the text, point and logo
    // panels re-read their values on a change to any graphic block.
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
void SidePanelHost::eraseChosen()
{
    actions.eraseAlso->setIcon(toolbarIcon(QStringLiteral(":/Calbruneth/Images/Deletenew-green.png")));
    const int answer = custombox::showcustombox(tr("Do you really want to delete the block?"), QString(), tr("Yes"),
                                                tr("No"), 0, window);
    if (answer != 2)
        return;
    // The block chosen in the list or by Prev./Next when it is not on the
    // canvas (its panel, when it has one, has cleared the chosen flag).
    const bool chosenOffCanvas = blockselected
        || (selectednongraphblock && selectedblock == selectednongraphblock.data()
            && view->mainscene->selectedItems().isEmpty());
    // Example: Next leads to a timer, and its panel has already used up blockselected, but
    // selectedblock and selectednongraphblock still agree and the canvas selection is empty, so
    // the timer is erased. Once a canvas block is selected, selectedblock moves on and the test
    // fails.
    if (chosenOffCanvas) {
        blockselected = false;
        if (selectednongraphblock)
            view->editor->on_erasebuttonpressed(selectednongraphblock.data());
        // A QPointer clears itself only when its object is destroyed, and an erase that can be
        // undone may keep the block alive, so both are cleared by hand. The canvas selection did
        // not change, hence the direct call to noSelection.
        selectedblock = nullptr;
        selectednongraphblock = nullptr;
        noSelection();
        return;
    }
    view->editor->on_erasebuttonpressed();
}

void SidePanelHost::showList()
{
    // Deselecting comes before asking for the area, since noSelection may take the area away.
    view->mainscene->clearSelection();
    rapidscroll* area = hooks.showArea();
    // This also deletes an earlier block list, which clears listofblocks before the new one is
    // made. An empty area gives null, which delete ignores.
    delete area->takeWidget();

    listofblocks = new mylistofblocks(window);
    listofblocks->setObjectName(QStringLiteral("listofblocks"));
    connect(listofblocks, &mylistofblocks::listitemdropped, this, &SidePanelHost::listitemdropped);
    connect(listofblocks, &QAbstractItemView::clicked, this, &SidePanelHost::listclicked);
    area->setWidget(listofblocks);
    area->setWidgetResizable(true);

    if (designobj* design = shown->design())
        listofblocks->followDesign(design);
    blocklistflag = true;
}

void SidePanelHost::listclicked(QModelIndex index) { selectlistrow(index.row()); }

void SidePanelHost::listitemdropped(int from, int to)
{
    // The editor moves the block first, so that row to is looked up in the new order and the moved
    // block ends up selected.
    view->editor->onlistitemdropped(from, to);
    selectlistrow(to);
}

void SidePanelHost::selectlistrow(int row)
{
    view->mousereleased = false;
    blockselected = false;
    selectedblock = nullptr;
    designobj* design = shown->design();
    if (!design)
        return;
    for (baseblockentity* block : design->blocks()) {
        if (auto* graphic = dynamic_cast<basegraphicentity*>(block))
            graphic->setSelected(false);
    }
    // A graphic block only needs selecting, as the canvas slots then record it. Any other block is
    // recorded by hand, after the deselecting above, because noSelection would clear the flag and
    // switch the erase actions off again. Its panel is not built here but by the next
    // selectionSettled.
    baseblockentity* block = design->GetBlockfromList(row);
    if (auto* graphic = dynamic_cast<basegraphicentity*>(block)) {
        graphic->setSelected(true);
        return;
    }
    if (auto* nongraphic = dynamic_cast<nongraphicentity*>(block)) {
        actions.erase->setEnabled(true);
        actions.eraseAlso->setEnabled(true);
        blockselected = true;
        selectedblock = nongraphic;
        selectednongraphblock = nongraphic;
    }
}

void SidePanelHost::blockCreated(baseblockentity* block)
{
    designobj* design = shown->design();
    if (!design)
        return;
    design->AddBlocktoList(block);
    if (showsList())
        listofblocks->followDesign(design);
}

void SidePanelHost::blockRemoved(baseblockentity* block)
{
    designobj* design = shown->design();
    if (!design)
        return;
    // The block leaves the marking order before the list is filled again, or its row would come
    // back.
    design->RemoveBlockfromList(block);
    if (showsList()) {
        design->RepopulateList();
        listofblocks->update();
    }
}

void SidePanelHost::blockRestored(int place, baseblockentity* block)
{
    if (designobj* design = shown->design()) {
        if (place < 0)
            design->AddBlocktoList(block);
        else
            design->InsertBlockintoList(place, block);
        if (showsList())
            design->RepopulateList();
    }
    // Done without a design too, unlike the steps above.
    view->makeallitemsSelectable(true);
}

void SidePanelHost::showJogPanel()
{
    // The chosen block comes first. When it is unset or not graphic, the cast gives null and the
    // canvas selection decides.
    auto* block = qobject_cast<basegraphicentity*>(selectedblock.data());
    if (!block) {
        for (QGraphicsItem* item : view->mainscene->selectedItems()) {
            auto* selected = dynamic_cast<basegraphicentity*>(item);
            if (!selected)
                continue;
            // A second selected block makes the choice ambiguous, so nothing is shown and the
            // present panel stays.
            if (block)
                return;
            block = selected;
        }
    }
    if (!block)
        return;
    // The panel it replaces may be the one whose button led here.
    dropPanel();
    // makeOtherPanel also sets jogflag, so the blocks selected after this one get jog panels as
    // well.
    showPanel(makeOtherPanel(OtherPanel::Jog, block));
}
