// The machine properties dialog of the main window.

#include "ruvarurovurorurud.h"

#include "designobj.h"
#include "globals.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "showmachprop.h"

void RuvarUrovUrorurud::on_actionMachine_Properties_triggered()
{
    if (!gPort || !gPort->initialised) {
        invokeproperties();
        return;
    }
    if (gPort->markinginprogress) {
        showmarkinginprogress();
        return;
    }
    // The dialog shows what the machine holds now: it opens when the
    // machine's settings have been read (command 0x83).
    openpropertiesaftersetup = true;
    gPort->getmachinesetup();
}

void RuvarUrovUrorurud::invokeproperties()
{
    designobj* design = view && view->currentdesign ? view->currentdesign.data() : gDesign;
    auto* dialog = new showmachprop(this);
    propertiesdialog = dialog;
    dialog->loadproperties(gPort, design);
    dialog->exec();
    dialog->close();
    dialog->deleteLater();

    if (design && design->DesignName() != QLatin1String("Untitled"))
        savecurrentdesign();
    if (gPort && gPort->initialised)
        MachineStatusChanged();
}

showmachprop* RuvarUrovUrorurud::propertiesDialog() const
{
    return propertiesdialog.data();
}
