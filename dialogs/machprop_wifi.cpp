// The machine's Wi-Fi module (network name, password, channel, its two
// ports) and the communication type, on the machine properties page. Every
// module command goes through the port object to the module's address.
#include "machprop.h"
#include "ui_machprop.h"

#include <QDebug>

#include "globals.h"
#include "linkaddresses.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "rapidinputdialog.h"
#include "softwaredefaults.h"

namespace {
constexpr int MaxNameLength = 32;
constexpr int MinPasswordLength = 9;
constexpr int MaxPasswordLength = 32;
constexpr int LastPort = 0xFFFE;
}

void machprop::startWifiReadBack()
{
    if (!port)
        return;
    connect(port, SIGNAL(SSIDPassReturned()), this, SLOT(SSIDPassReturned()), Qt::UniqueConnection);
    connect(port, SIGNAL(WifiModuleFailure(QString)), this, SLOT(wifiModuleFailed(QString)), Qt::UniqueConnection);
    port->getwifissidpass(LinkAddresses::wifiModuleAddress());
}

void machprop::SSIDPassReturned()
{
    if (!port)
        return;
    machinetype* machine = gMachine;
    machine->SetDeviceSSID(port->wifissid);
    machine->SetDevicePassword(port->wifipassword);
    machine->SetDeviceChannel(port->wifichannel.toInt(nullptr, 10));
    savemachinefile();
    ui->txt_wifiname->setText(machine->DeviceSSID());
    ui->txt_password->setText(machine->DevicePassword());
    // Shown only when it is one of the listed channels.
    ui->cmb_channel->setCurrentText(port->wifichannel);
}

void machprop::wifiModuleFailed(const QString& reason)
{
    // The fields keep what they showed; the page does not wait for the module.
    qDebug().noquote() << "Wi-Fi module read-back:" << reason;
}

void machprop::showStoredWifi()
{
    ui->txt_wifiname->setText(gMachine->DeviceSSID());
    ui->txt_password->setText(gMachine->DevicePassword());
}

void machprop::on_btn_changewifi_clicked()
{
    const QString name = rapidinputdialog::gettext(tr("Give Wifi SSID"), QString(), false, false, this).trimmed();
    if (name.isEmpty())
        return;
    if (name.size() > MaxNameLength) {
        notice(tr("SSID not more than 32 characters"));
        return;
    }
    const QString password =
        rapidinputdialog::gettext(tr("Give Wifi Password"), QString(), true, false, this).trimmed();
    if (password.isEmpty())
        return;
    if (password.size() < MinPasswordLength) {
        notice(tr("Password should be more than 8 characters"));
        return;
    }
    if (password.size() > MaxPasswordLength) {
        notice(tr("Password not more than 32 characters"));
        return;
    }
    ui->txt_wifiname->setText(name);
    ui->txt_password->setText(password);
    // The fields show the stored values again unless the module took the
    // new ones.
    if (!confirmed(tr("Are you sure you want to save a new SSID and Password to the machine?"))) {
        showStoredWifi();
        return;
    }
    if (!port || !port->sendssidpasstowifimodule(LinkAddresses::wifiModuleAddress(), name, password)) {
        notice(tr("Failed to transfer details."));
        showStoredWifi();
        return;
    }
    notice(tr("Transferred Successfully. Restart the machine to reflect changes"));
    gMachine->SetDeviceSSID(name);
    gMachine->SetDevicePassword(password);
    savemachinefile();
    ui->btn_savewifi->setText(tr("Reset Wifi"));
}

void machprop::on_btn_savewifi_clicked()
{
    if (!confirmed(tr("Are you sure you want to reset the SSID and Password to the factory default values?")))
        return;
    if (!port || !port->resetssidtofactorydefaults(LinkAddresses::wifiModuleAddress())) {
        notice(tr("Failed to transfer details."));
        return;
    }
    notice(tr("Transferred Successfully. Restart the machine to reflect changes"));
    ui->txt_wifiname->setText(FactoryWifiName);
    ui->txt_password->setText(FactoryWifiPassword);
    gMachine->SetDeviceSSID(FactoryWifiName);
    gMachine->SetDevicePassword(FactoryWifiPassword);
    savemachinefile();
}

void machprop::on_btn_changechannel_clicked()
{
    if (!confirmed(tr("Are you sure you want to change the Wifi Channel of the machine?")))
        return;
    const int channel = ui->cmb_channel->currentText().toInt(nullptr, 10);
    if (!port || !port->sendwifichannel(LinkAddresses::wifiModuleAddress(), char(channel))) {
        notice(tr("Failed to transfer details."));
        return;
    }
    notice(tr("Transferred Successfully. Restart the machine to reflect changes"));
    gMachine->SetDeviceChannel(channel);
    savemachinefile();
    ui->btn_savewifi->setText(tr("Reset Wifi"));
}

bool machprop::changePort(bool mainPort)
{
    const QString label = mainPort ? tr("Give new Main Port number of machine communication")
                                   : tr("Give new Internal Port number of machine communication");
    const QString text = rapidinputdialog::gettext(label, QString(), false, false, this);
    bool isNumber = false;
    const int number = text.toInt(&isNumber, 10);
    if (text.isEmpty() || !isNumber || number < 1 || number > LastPort)
        return false;
    const QString module = LinkAddresses::wifiModuleAddress();
    const bool sent = port && (mainPort ? port->sendmainportnumber(module, ushort(number))
                                        : port->sendinternalportnumber(module, ushort(number)));
    if (!sent) {
        notice(tr("Failed to transfer details."));
        return false;
    }
    notice(tr("Transferred Successfully. Restart the machine to reflect changes"));
    if (mainPort)
        gSoftDefaults->mainport = quint16(number);
    else
        gSoftDefaults->otherport = quint16(number);
    savesoftwareprefs();
    (mainPort ? ui->txt_mainport : ui->txt_intport)->setValue(number);
    return true;
}

void machprop::on_btn_chgmainport_clicked()
{
    changePort(true);
}

void machprop::on_btn_chginterport_clicked()
{
    changePort(false);
}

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
