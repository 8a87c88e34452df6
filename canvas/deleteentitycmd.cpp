/*
 * Takes the selected blocks out of the scene and the design, and puts them back on undo. The
 * constructor only records the selection, which redo clears; redo notes the places and then
 * removes, and undo reinserts from those places. Group blocks may be recorded, but deletable()
 * makes both directions skip them.
 */
#include "deleteentitycmd.h"

#include <algorithm>

#include "basegraphicentity.h"
#include "designobj.h"
#include "mymainscene.h"
#include "designeditor.h"

namespace {

basegraphicentity* deletable(baseblockentity* block)
{
    if (!block || block->isGroup())
        return nullptr;
    return qobject_cast<basegraphicentity*>(block);
}

}

deleteentitycmd::deleteentitycmd(designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(editor->scene())
    , editor(editor)
{
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    for (QGraphicsItem* item : selection) {
        if (auto* block = dynamic_cast<baseblockentity*>(item))
            blocks.append(block);
    }
}

void deleteentitycmd::redo()
{
    // Every place is taken before any block leaves, so each is a place in
    // the list as it stood.
    places.clear();
    for (baseblockentity* block : blocks) {
        if (!deletable(block))
            continue;
        // A place of -1 marks a block that is not in the list; undo then inserts it without a
        // place.
        const int place = editor->currentdesign() ? editor->currentdesign()->blocks().indexOf(block) : -1;
        places.append(qMakePair(place, block));
    }
    // With B and D deleted from A B C D the places are 1 and 3: B must return at 1 first, or 3
    // would not yet be D's place.
    std::stable_sort(places.begin(), places.end(),
                     [](const QPair<int, baseblockentity*>& a, const QPair<int, baseblockentity*>& b) {
                         return a.first < b.first;
                     });
    QRectF dirty;
    for (baseblockentity* block : blocks) {
        basegraphicentity* item = deletable(block);
        if (!item)
            continue;
        // The bounds are taken while the item is still on the scene, to repaint the area it
        // leaves.
        dirty |= item->sceneBoundingRect();
        item->setSelected(false);
        item->NodesVisibility(false);
        if (item->scene() == scene)
            scene->removeItem(item);
        editor->removetheobjectfromscene(block);
    }
    scene->update(dirty.adjusted(-2, -2, 2, 2));
}

void deleteentitycmd::undo()
{
    // Ascending, so each block finds the blocks before it already back.
    QRectF dirty;
    for (const auto& entry : places) {
        basegraphicentity* item = deletable(entry.second);
        if (!item)
            continue;
        if (item->scene() != scene)
            scene->addItem(item);
        dirty |= item->sceneBoundingRect();
        if (entry.first >= 0)
            editor->insertanobjectinsceneat(entry.first, entry.second);
        else
            editor->insertanobjectinscene(entry.second);
    }
    scene->update(dirty.adjusted(-2, -2, 2, 2));
}
