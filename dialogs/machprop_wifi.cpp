// The machine's Wi-Fi module (network name, password, channel, its two
// ports) and the communication type, on the machine properties page. Every
// module command goes through the port object to the module's address.
#include "machprop.h"
#include "ui_machprop.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "createmachinexml.h"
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
    connect(port, &PortMasterAllPorts::SSIDPassReturned, this, &machprop::SSIDPassReturned, Qt::UniqueConnection);
    connect(port, &PortMasterAllPorts::WifiModuleFailure, this, &machprop::wifiModuleFailed, Qt::UniqueConnection);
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
    const bool started = port && port->sendssidpasstowifimodule(LinkAddresses::wifiModuleAddress(), name, password);
    sendToModule(
        started,
        [name, password] {
            gMachine->SetDeviceSSID(name);
            gMachine->SetDevicePassword(password);
        },
        [](machprop* page) { page->ui->btn_savewifi->setText(tr("Reset Wifi")); },
        [](machprop* page) { page->showStoredWifi(); });
}

void machprop::on_btn_savewifi_clicked()
{
    if (!confirmed(tr("Are you sure you want to reset the SSID and Password to the factory default values?")))
        return;
    const bool started = port && port->resetssidtofactorydefaults(LinkAddresses::wifiModuleAddress());
    sendToModule(
        started,
        [] {
            gMachine->SetDeviceSSID(FactoryWifiName);
            gMachine->SetDevicePassword(FactoryWifiPassword);
        },
        [](machprop* page) {
            page->ui->txt_wifiname->setText(FactoryWifiName);
            page->ui->txt_password->setText(FactoryWifiPassword);
        });
}

void machprop::on_btn_changechannel_clicked()
{
    if (!confirmed(tr("Are you sure you want to change the Wifi Channel of the machine?")))
        return;
    const int channel = ui->cmb_channel->currentText().toInt(nullptr, 10);
    const bool started = port && port->sendwifichannel(LinkAddresses::wifiModuleAddress(), char(channel));
    sendToModule(
        started, [channel] { gMachine->SetDeviceChannel(channel); },
        [](machprop* page) { page->ui->btn_savewifi->setText(tr("Reset Wifi")); });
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
    const bool started = port && (mainPort ? port->sendmainportnumber(module, ushort(number))
                                           : port->sendinternalportnumber(module, ushort(number)));
    sendToModule(
        started,
        [mainPort, number] {
            if (mainPort)
                gSoftDefaults->mainport = quint16(number);
            else
                gSoftDefaults->otherport = quint16(number);
        },
        [mainPort, number](machprop* page) {
            (mainPort ? page->ui->txt_mainport : page->ui->txt_intport)->setValue(number);
        },
        {}, true);
    return started;
}

// A module command taken by the port goes on without the page: the page
// waits for its end with the module's buttons off and the rest of it in use.
// What the command changes is stored once every byte went out, whether or
// not the page is still open; the page then shows it and says so. A command
// not taken, or not sent whole, is reported and changes nothing.
void machprop::sendToModule(bool started, const std::function<void()>& store,
                            const std::function<void(machprop*)>& show,
                            const std::function<void(machprop*)>& showFailure, bool preferences)
{
    if (!started) {
        notice(tr("Failed to transfer details."));
        if (showFailure)
            showFailure(this);
        return;
    }
    setModuleButtonsEnabled(false);
    QPointer<machprop> page(this);
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(port, &PortMasterAllPorts::WifiModuleCommandDone, port, [=](bool sent) {
        QObject::disconnect(*once);
        if (sent) {
            store();
            saveModuleChange(page, preferences);
        }
        if (!page)
            return;
        page->setModuleButtonsEnabled(true);
        // The message waits for the port to finish its own step.
        QTimer::singleShot(0, page, [page, sent, show, showFailure] {
            if (sent) {
                if (show)
                    show(page);
                page->notice(tr("Transferred Successfully. Restart the machine to reflect changes"));
            } else {
                page->notice(tr("Failed to transfer details."));
                if (showFailure)
                    showFailure(page);
            }
        });
    });
}

// The machine file (network name, password, channel) or the preferences
// (the ports) written with what the module took; through the page while it
// is open, so that a failed write is reported there.
void machprop::saveModuleChange(machprop* page, bool preferences)
{
    if (page) {
        if (preferences)
            page->savesoftwareprefs();
        else
            page->savemachinefile();
        return;
    }
    createmachinexml writer;
    if (!(preferences ? writer.CreateSoftPrefXML(gSoftDefaults) : writer.CreateMXML(gMachine)))
        qWarning().noquote() << "A Wi-Fi module change could not be written to its file";
}

// Greyed buttons say why, on hover and to a screen reader.
void machprop::setModuleButtonsEnabled(bool enabled)
{
    const QString why = enabled ? QString() : tr("The Wi-Fi module is still taking the last change.");
    for (QPushButton* button :
         { ui->btn_changewifi, ui->btn_savewifi, ui->btn_changechannel, ui->btn_chgmainport, ui->btn_chginterport }) {
        button->setEnabled(enabled);
        button->setToolTip(why);
        button->setAccessibleDescription(why);
    }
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
