// The machine's Wi-Fi module on the machine properties page: its network
// name, password, channel and two ports. Every module command goes through
// the port object to the module's address.
#include "wifimodulepage.h"
#include "dialogslog.h"
#include "ui_machprop.h"

#include <QDebug>
#include <QTimer>

#include <memory>
#include <utility>

#include "createmachinexml.h"
#include "globals.h"
#include "linkaddresses.h"
#include "machinetype.h"
#include "machprop.h"
#include "portmasterallports.h"
#include "rapidinputdialog.h"
#include "softwaredefaults.h"

namespace {
constexpr int MaxNameLength = 32;
constexpr int MinPasswordLength = 9;
constexpr int MaxPasswordLength = 32;
constexpr int LastPort = 0xFFFE;
}

WifiModulePage::WifiModulePage(QWidget* parentPage, Ui::machprop* form, PortMasterAllPorts* linkPort,
                               PageServices pageServices)
    : QObject(parentPage)
    , page(parentPage)
    , ui(form)
    , port(linkPort)
    , services(std::move(pageServices))
{
    connect(ui->btn_changewifi, &QPushButton::clicked, this, &WifiModulePage::changeWifi);
    connect(ui->btn_savewifi, &QPushButton::clicked, this, &WifiModulePage::resetWifi);
    connect(ui->btn_changechannel, &QPushButton::clicked, this, &WifiModulePage::changeChannel);
    connect(ui->btn_chgmainport, &QPushButton::clicked, this, &WifiModulePage::changeMainPort);
    connect(ui->btn_chginterport, &QPushButton::clicked, this, &WifiModulePage::changeInternalPort);
}

void WifiModulePage::startReadBack()
{
    if (!port)
        return;
    connect(port, &PortMasterAllPorts::SSIDPassReturned, this, &WifiModulePage::SSIDPassReturned, Qt::UniqueConnection);
    connect(port, &PortMasterAllPorts::WifiModuleFailure, this, &WifiModulePage::moduleFailed, Qt::UniqueConnection);
    port->getwifissidpass(LinkAddresses::wifiModuleAddress());
}

void WifiModulePage::SSIDPassReturned()
{
    if (!port)
        return;
    machinetype* machine = gMachine;
    machine->SetDeviceSSID(port->wifissid());
    machine->SetDevicePassword(port->wifipassword());
    machine->SetDeviceChannel(port->wifichannel().toInt(nullptr, 10));
    services.saveMachine();
    ui->txt_wifiname->setText(machine->DeviceSSID());
    ui->txt_password->setText(machine->DevicePassword());
    // Shown only when it is one of the listed channels.
    ui->cmb_channel->setCurrentText(port->wifichannel());
}

void WifiModulePage::moduleFailed(const QString& reason)
{
    // The fields keep what they showed; the page does not wait for the module.
    qCDebug(lcDialogs).noquote() << "Wi-Fi module read-back:" << reason;
}

void WifiModulePage::showStoredWifi()
{
    ui->txt_wifiname->setText(gMachine->DeviceSSID());
    ui->txt_password->setText(gMachine->DevicePassword());
}

void WifiModulePage::changeWifi()
{
    const QString name = rapidinputdialog::gettext(tr("Give Wifi SSID"), QString(), false, false, page).trimmed();
    if (name.isEmpty())
        return;
    if (name.size() > MaxNameLength) {
        services.notice(tr("SSID not more than 32 characters"));
        return;
    }
    const QString password =
        rapidinputdialog::gettext(tr("Give Wifi Password"), QString(), true, false, page).trimmed();
    if (password.isEmpty())
        return;
    if (password.size() < MinPasswordLength) {
        services.notice(tr("Password should be more than 8 characters"));
        return;
    }
    if (password.size() > MaxPasswordLength) {
        services.notice(tr("Password not more than 32 characters"));
        return;
    }
    ui->txt_wifiname->setText(name);
    ui->txt_password->setText(password);
    // The fields show the stored values again unless the module took the
    // new ones.
    if (!services.confirmed(tr("Are you sure you want to save a new SSID and Password to the machine?"))) {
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
        [](WifiModulePage* module) { module->ui->btn_savewifi->setText(tr("Reset Wifi")); },
        [](WifiModulePage* module) { module->showStoredWifi(); });
}

void WifiModulePage::resetWifi()
{
    if (!services.confirmed(tr("Are you sure you want to reset the SSID and Password to the factory default values?")))
        return;
    const bool started = port && port->resetssidtofactorydefaults(LinkAddresses::wifiModuleAddress());
    sendToModule(
        started,
        [] {
            gMachine->SetDeviceSSID(machprop::FactoryWifiName);
            gMachine->SetDevicePassword(machprop::FactoryWifiPassword);
        },
        [](WifiModulePage* module) {
            module->ui->txt_wifiname->setText(machprop::FactoryWifiName);
            module->ui->txt_password->setText(machprop::FactoryWifiPassword);
        });
}

void WifiModulePage::changeChannel()
{
    if (!services.confirmed(tr("Are you sure you want to change the Wifi Channel of the machine?")))
        return;
    const int channel = ui->cmb_channel->currentText().toInt(nullptr, 10);
    const bool started = port && port->sendwifichannel(LinkAddresses::wifiModuleAddress(), char(channel));
    sendToModule(
        started, [channel] { gMachine->SetDeviceChannel(channel); },
        [](WifiModulePage* module) { module->ui->btn_savewifi->setText(tr("Reset Wifi")); });
}

bool WifiModulePage::changePort(bool mainPort)
{
    const QString label = mainPort ? tr("Give new Main Port number of machine communication")
                                   : tr("Give new Internal Port number of machine communication");
    const QString text = rapidinputdialog::gettext(label, QString(), false, false, page);
    bool isNumber = false;
    const int number = text.toInt(&isNumber, 10);
    if (text.isEmpty() || !isNumber || number < 1 || number > LastPort)
        return false;
    const QString address = LinkAddresses::wifiModuleAddress();
    const bool started = port
        && (mainPort ? port->sendmainportnumber(address, ushort(number))
                     : port->sendinternalportnumber(address, ushort(number)));
    sendToModule(
        started,
        [mainPort, number] {
            if (mainPort)
                gSoftDefaults->mainport = quint16(number);
            else
                gSoftDefaults->otherport = quint16(number);
        },
        [mainPort, number](WifiModulePage* module) {
            (mainPort ? module->ui->txt_mainport : module->ui->txt_intport)->setValue(number);
        },
        {}, true);
    return started;
}

// A module command taken by the port goes on without the page: the page
// waits for its end with the module's buttons off and the rest of it in use.
// What the command changes is stored once every byte went out, whether or
// not the page is still open; the page then shows it and says so. A command
// not taken, or not sent whole, is reported and changes nothing.
void WifiModulePage::sendToModule(bool started, const std::function<void()>& store,
                                  const std::function<void(WifiModulePage*)>& show,
                                  const std::function<void(WifiModulePage*)>& showFailure, bool preferences)
{
    if (!started) {
        services.notice(tr("Failed to transfer details."));
        if (showFailure)
            showFailure(this);
        return;
    }
    setModuleButtonsEnabled(false);
    QPointer<WifiModulePage> module(this);
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(port, &PortMasterAllPorts::WifiModuleCommandDone, port, [=](bool sent) {
        QObject::disconnect(*once);
        if (sent) {
            store();
            saveModuleChange(module, preferences);
        }
        if (!module)
            return;
        module->setModuleButtonsEnabled(true);
        // The message waits for the port to finish its own step.
        QTimer::singleShot(0, module, [module, sent, show, showFailure] {
            if (sent) {
                if (show)
                    show(module);
                module->services.notice(tr("Transferred Successfully. Restart the machine to reflect changes"));
            } else {
                module->services.notice(tr("Failed to transfer details."));
                if (showFailure)
                    showFailure(module);
            }
        });
    });
}

// The machine file (network name, password, channel) or the preferences
// (the ports) written with what the module took; through the page while it
// is open, so that a failed write is reported there.
void WifiModulePage::saveModuleChange(WifiModulePage* module, bool preferences)
{
    if (module) {
        if (preferences)
            module->services.savePreferences();
        else
            module->services.saveMachine();
        return;
    }
    createmachinexml writer;
    if (!(preferences ? writer.CreateSoftPrefXML(gSoftDefaults) : writer.CreateMXML(gMachine)))
        qCWarning(lcDialogs).noquote() << "A Wi-Fi module change could not be written to its file";
}

// Greyed buttons say why, on hover and to a screen reader.
void WifiModulePage::setModuleButtonsEnabled(bool enabled)
{
    const QString why = enabled ? QString() : tr("The Wi-Fi module is still taking the last change.");
    for (QPushButton* button :
         { ui->btn_changewifi, ui->btn_savewifi, ui->btn_changechannel, ui->btn_chgmainport, ui->btn_chginterport }) {
        button->setEnabled(enabled);
        button->setToolTip(why);
        button->setAccessibleDescription(why);
    }
}

void WifiModulePage::changeMainPort() { changePort(true); }

void WifiModulePage::changeInternalPort() { changePort(false); }
