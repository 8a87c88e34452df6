// The main window's jog action: the jog panel for the selected block in the
// side area.

#include "ruvarurovurorurud.h"

#include <QGraphicsItem>

#include "basegraphicentity.h"
#include "designobj.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "rapidjog.h"
#include "rapidscroll.h"

// The graphic block the jog panel is for: the block the selection chose,
// else the one block selected on the canvas.
basegraphicentity* RuvarUrovUrorurud::jogTarget() const
{
    if (auto* chosen = qobject_cast<basegraphicentity*>(selectedBlock()))
        return chosen;
    basegraphicentity* only = nullptr;
    for (QGraphicsItem* item : view->mainscene->selectedItems()) {
        auto* block = dynamic_cast<basegraphicentity*>(item);
        if (!block)
            continue;
        if (only)
            return nullptr;
        only = block;
    }
    return only;
}

void RuvarUrovUrorurud::on_actionJogging_triggered()
{
    basegraphicentity* block = jogTarget();
    if (!block)
        return;
    // The panel it replaces may be the one whose button led here.
    dropPanel();
    showPanel(makeOtherPanel(OtherPanel::Jog, block));
}
