// The field edits of the machine properties page: each stores its value in
// the shared object and writes that object's file at once. While the page
// is being filled (the filled flag clear) they store nothing.
#include "machprop.h"
#include "ui_machprop.h"

#include "globals.h"
#include "machinetype.h"
#include "softwaredefaults.h"

namespace {
// The machine's speed counts in sevenths of the page's 1..10.
constexpr int SpeedStep = 7;
// The page's top speed of 10 is stored as 70, so this fixed moving speed stays above any marking
// speed in 1..10.
constexpr int MovingSpeed = 90;
constexpr int DottedStylusDelay = 20;
constexpr int ScribingStylusDelay = 10;
}

// Page speed 1 is stored as 7 and 10 as 70. Each edit also sets the moving speed back to its fixed
// value, whatever the machine object held before.
void machprop::on_txt_markspeed_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetMarkingSpeed(value * SpeedStep);
    gMachine->SetMovingSpeed(MovingSpeed);
    savemachinefile();
}

void machprop::on_txt_markrepeat_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetMarkingRepeat(value);
    savemachinefile();
}

void machprop::on_txt_dotdist_valueChanged(double value)
{
    if (!filled)
        return;
    // The shown distance is multiplied by unitfactor first, so the stored number equals the shown
    // one only when that factor is 1.
    gMachine->SetDotDistance(value * unitfactor);
    savemachinefile();
}

void machprop::on_txt_stydelay_valueChanged(int value)
{
    if (!filled)
        return;
    // One field feeds both delays, so the page keeps the on and off delays equal.
    gMachine->SetOndelayStylus(value);
    gMachine->SetOffdelayStylus(value);
    savemachinefile();
}

// Choosing a stylus type also replaces both delays with that type's default, overwriting a delay
// typed earlier: 0 gives 10, any other value gives 20.
void machprop::on_bool_stylus_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetStylusType(value);
    const int delay = value != 0 ? DottedStylusDelay : ScribingStylusDelay;
    gMachine->SetOndelayStylus(delay);
    gMachine->SetOffdelayStylus(delay);
    // If this changes the shown number, on_txt_stydelay_valueChanged runs and stores the same
    // delay again, which does no harm.
    ui->txt_stydelay->setValue(delay);
    // Needed even so: when the field already shows this delay, no change signal comes and nothing
    // else would save the stylus type.
    savemachinefile();
}

void machprop::on_bool_homebeforemark_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetHomeBeforeOperation(value != 0);
    savemachinefile();
}

void machprop::on_bool_homeaftermark_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetHomeAfterOperation(value != 0);
    savemachinefile();
}

// The value goes into the motor power flag of the machine object, whatever the control's name
// suggests.
void machprop::on_bool_showtips_valueChanged(int value)
{
    // Stored even while the page is being filled.
    gMachine->SetMotorPower(value != 0);
    savemachinefile();
}

void machprop::on_bool_syslan_valueChanged(int value)
{
    // Runs before the filled check, so the language list is greyed correctly while the page is
    // being filled; it follows the stored flag, not value.
    ui->cmb_language->setEnabled(!gMachine->IsSystemLanguage());
    if (!filled)
        return;
    gMachine->SetSystemLanguage(value != 0);
    savemachinefile();
    // Repeated because the stored flag has just changed; the call above still saw the old one.
    ui->cmb_language->setEnabled(!gMachine->IsSystemLanguage());
    // The language is chosen at start-up.
    restartNotice();
}

void machprop::on_cmb_language_currentIndexChanged(int index)
{
    // A combo box reports -1 when it has no current entry, and that must not be stored as a
    // language.
    if (!filled || index < 0)
        return;
    // The list position itself is stored, so reordering the entries would change the meaning of
    // saved preferences.
    gSoftDefaults->softwarelanguage = index;
    savesoftwareprefs();
    restartNotice();
}

void machprop::on_bool_dsgstart_valueChanged(int value)
{
    if (!filled)
        return;
    gSoftDefaults->CurvesControl = value != 0;
    savesoftwareprefs();
}

void machprop::on_bool_units_valueChanged(int value)
{
    if (!filled)
        return;
    gSoftDefaults->Unit = value != 0;
    // Set together with Unit: 1 gives 0.05 and 0 gives 1.0.
    gSoftDefaults->xyzloc = value == 1 ? 0.05 : 1.0;
    savesoftwareprefs();
    restartNotice();
}

void machprop::on_txt_app_size_valueChanged(int value)
{
    if (!filled)
        return;
    gSoftDefaults->ShowRapidScreen = value;
    savesoftwareprefs();
    // The size is applied at once, so no restart notice follows.
    applySheet(value);
}

void machprop::on_txt_xmax_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetXMax(value);
    savemachinefile();
}

void machprop::on_txt_ymax_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetYMax(value);
    savemachinefile();
}

void machprop::on_txt_xsteps_valueChanged(int value)
{
    if (!filled)
        return;
    // X and Y share one setter, and the orientation alone picks the axis written.
    gMachine->SetStepsPerRev(machinetype::XOrientation, value);
    savemachinefile();
}

void machprop::on_txt_ysteps_valueChanged(int value)
{
    if (!filled)
        return;
    gMachine->SetStepsPerRev(machinetype::YOrientation, value);
    savemachinefile();
}

void machprop::on_txt_xred_valueChanged(double value)
{
    if (!filled)
        return;
    gMachine->SetRedRatio(machinetype::XOrientation, value);
    savemachinefile();
}

void machprop::on_txt_yred_valueChanged(double value)
{
    if (!filled)
        return;
    gMachine->SetRedRatio(machinetype::YOrientation, value);
    savemachinefile();
}

void machprop::on_txt_xdist_valueChanged(double value)
{
    if (!filled)
        return;
    gMachine->SetDistRev(machinetype::XOrientation, value);
    savemachinefile();
}

void machprop::on_txt_ydist_valueChanged(double value)
{
    if (!filled)
        return;
    gMachine->SetDistRev(machinetype::YOrientation, value);
    savemachinefile();
}

// The network name and password change only through the module's buttons.
void machprop::on_txt_wifiname_textChanged(const QString&) {}
// Staying empty matters: WifiModulePage puts a new name and password in these fields before the
// user confirms them.
void machprop::on_txt_password_textChanged(const QString&) {}
