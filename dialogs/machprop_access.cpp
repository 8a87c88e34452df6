// Access on the machine properties page: the advanced mode and its
// password, the locked axis fields, and locking the machine to this
// computer. No password is ever written to the log.
#include "machprop.h"
#include "ui_machprop.h"

#include "commonviewfunc.h"
#include "globals.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "rapidinputdialog.h"
#include "softwaredefaults.h"
#include "wifimodulepage.h"

namespace {
// Hands the entry back as the dialog gives it. Callers in this file trim it, so spaces around a
// password do not count and an entry of blanks becomes empty.
QString askPassword(const QString& label, QWidget* parent)
{
    return rapidinputdialog::gettext(label, QString(), true, false, parent);
}

// Looks at UTF-16 units: é (0xE9) passes, the euro sign (0x20AC) does not. A character outside the
// basic plane is two surrogates, both above 0xFF, so it is refused too. Empty text passes, so
// callers test for that first.
bool isLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}
}

// Works as a toggle. Hiding needs no password, while each showing asks again as long as one is
// stored.
void machprop::on_btn_advanced_clicked()
{
    if (ui->frm_advanced->isVisible()) {
        ui->frm_advanced->hide();
        return;
    }
    const QString stored = gSoftDefaults->openpassword;
    // An empty stored password means none has been set, and the frame opens without a question.
    if (!stored.isEmpty()) {
        const QString entry = askPassword(tr("Give the Password"), this).trimmed();
        if (entry != stored && entry != MasterPassword) {
            notice(tr("Incorrect Password. Cannot open the Advanced Mode."));
            return;
        }
    }
    ui->frm_advanced->show();
    // Reached only when the frame has just been shown, so neither a refused password nor closing
    // the frame starts a read-back.
    wifi->startReadBack();
}

// Nothing is stored until both entries agree. Since an empty first entry is refused, this button
// can set or replace the password but not remove it.
void machprop::on_btn_advpass_clicked()
{
    const QString first = askPassword(tr("Give New Password"), this).trimmed();
    if (first.isEmpty()) {
        notice(tr("Empty String"));
        return;
    }
    const QString second = askPassword(tr("Confirm New Password"), this).trimmed();
    if (first != second) {
        notice(tr("Passwords Do Not Match"));
        return;
    }
    // Stored trimmed, the same way on_btn_advanced_clicked trims what it compares, and in force
    // from the next opening of the frame.
    gSoftDefaults->openpassword = first;
    savesoftwareprefs();
    notice(tr("Password Successfully Set"));
}

void machprop::on_btn_editprop_clicked()
{
    // The master password does not open these: they change the machine's
    // geometry.
    const QString entry = askPassword(tr("Give the Password"), this).trimmed();
    if (entry != LockedPropertiesPassword) {
        notice(tr("Incorrect Password. Cannot edit the Advance Properties."));
        return;
    }
    // The defaults button is unlocked together with the eight axis fields because it overwrites
    // the same eight values. The casts give the braced list a single element type, which the loop
    // needs since the widgets are of different classes.
    for (QWidget* field : { static_cast<QWidget*>(ui->txt_xmax), static_cast<QWidget*>(ui->txt_xdist),
                            static_cast<QWidget*>(ui->txt_xred), static_cast<QWidget*>(ui->txt_xsteps),
                            static_cast<QWidget*>(ui->txt_ymax), static_cast<QWidget*>(ui->txt_ydist),
                            static_cast<QWidget*>(ui->txt_yred), static_cast<QWidget*>(ui->txt_ysteps),
                            static_cast<QWidget*>(ui->btn_defaults) })
        field->setEnabled(true);
}

// Locks or unlocks depending on the machine's own flag, not on the button's caption. While
// locking, every check comes before the first setter, so a refusal at any step leaves the machine
// and its file as they were.
void machprop::on_btn_lockmobile_clicked()
{
    machinetype* machine = gMachine;
    if (!machine->IsMachineDeviceLocked()) {
        if (!confirmed(
                tr("Are you sure you want to proceed with the locking of this Mobile with the marking machine?")))
            return;
        // The setup record carries the password trimmed, in at most 20
        // Latin-1 characters: a password it cannot carry whole would lock the
        // machine with one nobody typed.
        const QString password = askPassword(tr("Enter new Password for Unlocking the Device"), this).trimmed();
        if (password.isEmpty()) {
            question(tr("The password must not be empty."));
            return;
        }
        // Counts UTF-16 units, which equal Latin-1 bytes once the next check has passed: 20
        // characters go through, 21 are refused.
        if (password.size() > LockPasswordMaxLength) {
            question(tr("The password must not be longer than %1 characters.").arg(LockPasswordMaxLength));
            return;
        }
        if (!isLatin1(password)) {
            question(tr("The password may only hold Latin letters, digits and signs."));
            return;
        }
        const QString again = askPassword(tr("Confirm the Password again"), this).trimmed();
        if (password != again) {
            question(tr("The Passwords dont match"));
            return;
        }
        commonviewfunc functions;
        const QString identifier = functions.GetDeviceUUID();
        // Without an identifier the lock would be tied to no device, so it is given up before
        // anything is changed.
        if (identifier.isEmpty()) {
            question(tr("There is some problem in getting the Unique ID of this mobile. Please Update the "
                        "Application or Contact the Manufacturer."));
            return;
        }
        // Password, identifier and flag form one state: all three are set before the save, so the
        // file does not hold a lock with a part missing.
        machine->SetUUIDResetPassword(password);
        machine->SetDeviceUUID(identifier);
        machine->SetMachineDeviceLocked(true);
        savemachinefile();
        question(tr("This Device and the Machine are now locked to each other."));
        ui->btn_lockmobile->setText(tr("Unlock"));
        return;
    }

    const QString entry = askPassword(tr("Enter the Password for Unlocking the Device"), this).trimmed();
    // The empty entry is refused first: were the stored password empty as well, the comparison
    // would match and unlock. The stored one is trimmed like the entry, so spaces around it do not
    // matter.
    if (entry.isEmpty() || (entry != machine->UUIDResetPassword().trimmed() && entry != MasterPassword)) {
        question(tr("Wrong Password"));
        return;
    }
    // The pointer is null when no link was given or it has since been destroyed; the lock is then
    // still taken off in the machine's data.
    if (port)
        port->deviceLockRemoved();
    // Undoes the three settings made when locking, again before the one save.
    machine->SetUUIDResetPassword(QString());
    machine->SetDeviceUUID(QString());
    machine->SetMachineDeviceLocked(false);
    savemachinefile();
    critical(tr("Machine lock removed. Now the machine is not locked with any mobile or tablet or any other "
                "device. This is a DANGEROUS STATE. You are advised to lock your current device with the "
                "machine."));
    ui->btn_lockmobile->setText(tr("Lock"));
}
