// The ports and the communication type on the machine properties page;
// the Wi-Fi module's buttons are a WifiModulePage of their own.
#include "machprop.h"
#include "ui_machprop.h"

#include <QDebug>

#include "createmachinexml.h"
#include "globals.h"
#include "machinetype.h"
#include "softwaredefaults.h"

void machprop::on_txt_mainport_valueChanged(int value)
{
    if (!filled)
        return;
    qDebug() << "ARG1:" << value;
    gSoftDefaults->mainport = quint16(value);
    savesoftwareprefs();
}

void machprop::on_txt_intport_valueChanged(int value)
{
    if (!filled)
        return;
    gSoftDefaults->otherport = quint16(value);
    savesoftwareprefs();
}

void machprop::on_cmb_porttype_currentIndexChanged(int index)
{
    if (!filled)
        return;
    const bool cable = index != 0;
    gMachine->SetTypeofComnPort(cable);
    savemachinefile();
    // The port object keeps its link type until the next start.
    restartNotice();
    showWifiRows(!cable);
}
