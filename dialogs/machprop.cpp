// Building and filling the machine properties page, its messages, the
// style-sheet refresh and the saves every edit ends with.
#include "machprop.h"
#include "ui_machprop.h"

#include <QDir>
#include <QDebug>

#include <cmath>
#include <QResizeEvent>
#include <QTimer>

#include "createmachinexml.h"
#include "custombox.h"
#include "globals.h"
#include "machinetype.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "stylesheets.h"
#include "wifimodulepage.h"

const QString machprop::MasterPassword = QStringLiteral("REREDOVADI");
const QString machprop::LockedPropertiesPassword = QStringLiteral("K4W9Q2E7%3&LM#T");
const QString machprop::FactoryWifiName = QStringLiteral("XIJBXUUVJpvn");
const QString machprop::FactoryWifiPassword = QStringLiteral("5082719364");

machprop::machprop(PortMasterAllPorts* linkPort, designobj* currentDesign, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::machprop)
    , port(linkPort)
    , design(currentDesign)
{
    filled = false;
    ui->setupUi(this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    wifi = new WifiModulePage(this, ui, port,
                              { [this](const QString& text) { notice(text); },
                                [this](const QString& text) { return confirmed(text); },
                                [this] { return savemachinefile(); }, [this] { return savesoftwareprefs(); } });

    machinetype* machine = gMachine;
    softwaredefaults* soft = gSoftDefaults;
    wifiConnected = port && port->initialised();

    unitfactor = soft->Unit ? 25.4 : 1.0;
    setUnitFormats();

    if (wifiConnected) {
        ui->lbl_macstatus->setText(tr("Machine is Online"));
    } else {
        ui->lbl_macstatus->setText(tr("Machine is Offline"));
        ui->btn_lockmobile->hide();
        ui->lbl_lockmobile->hide();
    }

    // The language list is usable only while the system language is not
    // followed.
    ui->cmb_language->setEnabled(false);
    ui->bool_syslan->setValue(machine->IsSystemLanguage() ? 1 : 0);
    ui->cmb_language->setEnabled(!machine->IsSystemLanguage());
    ui->cmb_language->setCurrentIndex(soft->softwarelanguage);

    ui->txt_markspeed->setValue(machine->MarkSpeed() / 7);
    ui->txt_dotdist->setValue(machine->DotDistance() / unitfactor);
    ui->txt_stydelay->setValue(machine->ONDelay());
    ui->txt_markrepeat->setValue(machine->Repeat());
    ui->bool_stylus->setValue(machine->StylusType() != 0 ? 1 : 0);
    ui->bool_homebeforemark->setValue(machine->HomeBeforeOperation() ? 1 : 0);
    ui->bool_homeaftermark->setValue(machine->HomeAfterOperation() ? 1 : 0);

    ui->txt_wifiname->setText(machine->DeviceSSID());
    ui->txt_password->setText(machine->DevicePassword());
    // Given their clear buttons once filled: a button that appears with the
    // first text fades in through an animation Qt does not own, left behind
    // when the page closes at once.
    ui->txt_wifiname->setClearButtonEnabled(true);
    ui->txt_password->setClearButtonEnabled(true);
    ui->cmb_channel->setCurrentText(QString::number(machine->DeviceChannel()));
    ui->txt_mainport->setValue(soft->mainport);
    ui->txt_intport->setValue(soft->otherport);

    // The switch restyles itself on every change of value.
    ui->bool_units->setValue(1);
    ui->bool_units->setValue(soft->Unit ? 1 : 0);
    ui->bool_dsgstart->setValue(soft->CurvesControl ? 1 : 0);

    // This switch stores whatever the filled flag says, so opening the page
    // always writes the machine file.
    ui->bool_showtips->setValue(machine->MotorPower() ? 1 : 0);
    machine->SetMotorPower(machine->MotorPower());
    savemachinefile();

    ui->frm_advanced->hide();
    fillAxisFields();

    ui->txt_wifiname->setEnabled(false);
    ui->txt_password->setEnabled(false);
    ui->btn_savewifi->setText(tr("Reset Wifi"));
    for (QWidget* control : { static_cast<QWidget*>(ui->btn_changewifi), static_cast<QWidget*>(ui->btn_savewifi),
                              static_cast<QWidget*>(ui->btn_changechannel), static_cast<QWidget*>(ui->cmb_channel),
                              static_cast<QWidget*>(ui->btn_chgmainport), static_cast<QWidget*>(ui->btn_chginterport) })
        control->setEnabled(wifiConnected);

    ui->btn_lockmobile->setText(machine->IsMachineDeviceLocked() ? tr("Unlock") : tr("Lock"));
    ui->cmb_porttype->setCurrentIndex(machine->TypeofComnPort() == LinkType::Serial ? 1 : 0);

    ui->frm_defaults->hide();
    ui->lbl_fontheight->setText(tr("Font Height"));
    ui->txt_app_size->setValue(soft->ShowRapidScreen);

    filled = true;

    ui->cmb_porttype->show();
    ui->lbl_commtype->show();
    ui->cmb_porttype->setEnabled(true);
    if (machine->TypeofComnPort() == LinkType::Serial)
        showWifiRows(false);
}

machprop::~machprop()
{
    // Gone before the form and the messages it borrows.
    delete wifi;
    if (port)
        port->disconnect(this);
    delete ui;
}

void machprop::setUnitFormats()
{
    const bool inches = unitfactor != 1.0;
    for (QDoubleSpinBox* box : { ui->txt_fontheight, ui->txt_spacing, ui->txt_diameter, ui->txt_dotdist }) {
        const double maximum = box == ui->txt_diameter ? 9999.0 : 24.0;
        // The inch minimum is the millimetre one converted (rounded up to
        // the shown decimals), so a stored length near it is not shown, and
        // then stored, as a larger one.
        const double minimum = box == ui->txt_dotdist ? 0.2 : 0.1;
        if (inches) {
            box->setSuffix(tr(" inch"));
            box->setDecimals(4);
            box->setRange(std::ceil(minimum / 25.4 * 10000.0) / 10000.0, maximum);
            box->setSingleStep(0.04);
        } else {
            box->setSuffix(QStringLiteral(" mm")); // not translated: the unit's symbol
            box->setDecimals(2);
            box->setRange(minimum, maximum);
            box->setSingleStep(0.1);
        }
    }
}

void machprop::fillAxisFields()
{
    machinetype* machine = gMachine;
    ui->txt_xmax->setValue(int(machine->XMax()));
    ui->txt_ymax->setValue(int(machine->YMax()));
    ui->txt_xsteps->setValue(int(machine->StepsPerRev(machinetype::XOrientation)));
    ui->txt_ysteps->setValue(int(machine->StepsPerRev(machinetype::YOrientation)));
    ui->txt_xred->setValue(machine->RedRatio(machinetype::XOrientation));
    ui->txt_yred->setValue(machine->RedRatio(machinetype::YOrientation));
    ui->txt_xdist->setValue(machine->DistRev(machinetype::XOrientation));
    ui->txt_ydist->setValue(machine->DistRev(machinetype::YOrientation));
}

void machprop::showWifiRows(bool visible)
{
    for (QWidget* control : { static_cast<QWidget*>(ui->lbl_pass), static_cast<QWidget*>(ui->lbl_ssid),
                              static_cast<QWidget*>(ui->lbl_pass_2), static_cast<QWidget*>(ui->txt_password),
                              static_cast<QWidget*>(ui->txt_wifiname), static_cast<QWidget*>(ui->cmb_channel),
                              static_cast<QWidget*>(ui->btn_savewifi), static_cast<QWidget*>(ui->btn_changewifi),
                              static_cast<QWidget*>(ui->btn_changechannel), static_cast<QWidget*>(ui->btn_chgmainport),
                              static_cast<QWidget*>(ui->btn_chginterport), static_cast<QWidget*>(ui->txt_mainport),
                              static_cast<QWidget*>(ui->txt_intport), static_cast<QWidget*>(ui->lbl_mainport),
                              static_cast<QWidget*>(ui->lbl_intport) })
        control->setVisible(visible);
}

void machprop::SSIDPassReturned() { wifi->SSIDPassReturned(); }

void machprop::resizeEvent(QResizeEvent*) { applySheet(gSoftDefaults->ShowRapidScreen); }

void machprop::applySheet(int sizeNumber) { applySizeSheet(sizeNumber); }

bool machprop::savemachinefile()
{
    createmachinexml writer;
    if (writer.CreateMXML(gMachine))
        return true;
    reportFailedSave(createmachinexml::machineFilePath(gMachine->MachineName()));
    return false;
}

bool machprop::savetheblockstd()
{
    createmachinexml writer;
    if (writer.CreateBlockPrefXML(gBlockPref))
        return true;
    reportFailedSave(createmachinexml::preferenceFilePath(gBlockPref->name));
    return false;
}

bool machprop::savesoftwareprefs()
{
    createmachinexml writer;
    if (writer.CreateSoftPrefXML(gSoftDefaults))
        return true;
    reportFailedSave(createmachinexml::preferenceFilePath(gSoftDefaults->name));
    return false;
}

void machprop::reportFailedSave(const QString& path)
{
    // Every edit writes its file again: one message per file and opening is
    // enough, the rest would only bury the page under boxes.
    if (reportedFailures.contains(path))
        return;
    reportedFailures.insert(path);
    const QString text = tr("%1 could not be written. The change holds until the program ends, but it is not saved.")
                             .arg(QDir::toNativeSeparators(path));
    if (filled) {
        critical(text);
        return;
    }
    // Still being built: tell the user once the dialog is on screen.
    QTimer::singleShot(0, this, [this, text] { critical(text); });
}

void machprop::notice(const QString& text) { messagebox::tell(this, QMessageBox::Information, text); }

void machprop::question(const QString& text) { messagebox::tell(this, QMessageBox::Question, text); }

void machprop::critical(const QString& text) { messagebox::tell(this, QMessageBox::Critical, text); }

bool machprop::confirmed(const QString& text)
{
    // Only the "Yes" button goes on: a box closed any other way is no answer.
    return custombox::showcustombox(text, QString(), tr("Yes"), tr("No"), 1000, this) == 2;
}

void machprop::restartNotice() { notice(tr("Please Restart the application for changes to happen.")); }
