// The defaults of new text blocks (the block preferences) and the factory
// axis values of the machine properties page.
#include "machprop.h"
#include "ui_machprop.h"

#include <QDebug>
#include <QDir>

#include "globals.h"
#include "machinetype.h"
#include "standardblock.h"

namespace {
// The ":/" prefix is Qt's resource system, so these fonts are built into the program and not
// looked up on disk.
const QString BuiltInFontFolder = QStringLiteral(":/Calbruneth/Fonts/");
}

// Also a toggle: a second press only hides the frame, as the edits were already saved one by one.
void machprop::on_btn_defaultvalues_clicked()
{
    if (ui->frm_defaults->isVisible()) {
        ui->frm_defaults->hide();
        return;
    }
    // Refilled from the block preferences on every opening; the fills below
    // store nothing.
    filled = false;
    standardblock* prefs = gBlockPref;
    ui->txt_marktext->setText(prefs->markingtext);

    // Clearing the list and adding its first entry both change the current index. With filled
    // still set, on_cmb_font_currentIndexChanged would overwrite the stored font before it is
    // looked up below.
    ui->cmb_font->clear();
    const QDir::Filters files = QDir::Files;
    // The colon marks a built-in font: "A.dot" is listed as ":A.dot", apart from a file of that
    // name in gFontsFolder. The same text goes into fontfile, so the lookup needs the prefix as
    // well.
    for (const QString& name :
         QDir(BuiltInFontFolder).entryList({ QStringLiteral("*.mod"), QStringLiteral("*.dot") }, files, QDir::NoSort))
        ui->cmb_font->addItem(QLatin1Char(':') + name);
    // The filters ignore letter case, so a file matching both is listed once.
    for (const QString& name :
         QDir(gFontsFolder).entryList({ QStringLiteral("*.shm"), QStringLiteral("*.SHm") }, files, QDir::NoSort))
        ui->cmb_font->addItem(name);
    // A stored font that is no longer listed leaves the box on its first entry, while the
    // preferences keep the old name until the user picks another.
    const int current = ui->cmb_font->findText(prefs->fontfile);
    if (current >= 0)
        ui->cmb_font->setCurrentIndex(current);

    // Lengths are kept in millimetres and divided for display. In inches 5 mm shows as 0.1969,
    // which would come back as 5.00126 mm, one more reason the fills must not store.
    ui->txt_fontheight->setValue(prefs->fontheight / unitfactor);
    ui->txt_spacing->setValue(prefs->spacing / unitfactor);
    ui->txt_diameter->setValue(prefs->CircleDiameter / unitfactor);
    ui->txt_widthscale->setValue(prefs->widthscale);

    // Must be set again before the user can edit, or the handlers below would drop every change.
    filled = true;
    ui->frm_defaults->show();
}

void machprop::on_txt_marktext_textChanged(const QString& text)
{
    // An emptied box keeps the last text: a new block needs something to mark.
    if (!filled || text.isEmpty())
        return;
    gBlockPref->markingtext = text;
    savetheblockstd();
}

void machprop::on_cmb_font_currentIndexChanged(const QString& name)
{
    if (!filled)
        return;
    qDebug() << name;
    gBlockPref->fontfile = name;
    // The last three letters, in lower case, choose the type: ":A.DOT" gives type 1 with
    // DotMarking on, and "mod" differs only in having it off. Any other ending leaves both
    // settings as they were.
    const QString ending = name.right(3).toLower();
    if (ending == QLatin1String("shm")) {
        gBlockPref->fonttype = 6;
        gBlockPref->DotMarking = false;
    } else if (ending == QLatin1String("mod")) {
        gBlockPref->fonttype = 1;
        gBlockPref->DotMarking = false;
    } else if (ending == QLatin1String("dot")) {
        gBlockPref->fonttype = 1;
        gBlockPref->DotMarking = true;
    }
    savetheblockstd();
}

void machprop::on_txt_fontheight_valueChanged(double value)
{
    if (!filled)
        return;
    // Back to millimetres: 0.5 shown in inches is stored as 12.7.
    gBlockPref->fontheight = value * unitfactor;
    savetheblockstd();
}

void machprop::on_txt_spacing_valueChanged(double value)
{
    if (!filled)
        return;
    gBlockPref->spacing = value * unitfactor;
    savetheblockstd();
}

void machprop::on_txt_widthscale_valueChanged(double value)
{
    if (!filled)
        return;
    // A scale and not a length, so it is stored without the unit factor.
    gBlockPref->widthscale = value;
    savetheblockstd();
}

void machprop::on_txt_diameter_valueChanged(double value)
{
    if (!filled)
        return;
    gBlockPref->CircleDiameter = value * unitfactor;
    savetheblockstd();
}

void machprop::on_btn_defaults_clicked()
{
    // A machine built now carries the factory axes (from the machine
    // preferences, 100 x 70 mm).
    machinetype factory;
    // Only the axis values are copied; the machine's other settings, such as its lock and Wi-Fi
    // data, stay.
    machinetype* machine = gMachine;
    machine->SetXMax(factory.XMax());
    machine->SetYMax(factory.YMax());
    machine->SetDistRev(machinetype::XOrientation, factory.DistRev(machinetype::XOrientation));
    machine->SetDistRev(machinetype::YOrientation, factory.DistRev(machinetype::YOrientation));
    machine->SetStepsPerRev(machinetype::XOrientation, int(factory.StepsPerRev(machinetype::XOrientation)));
    machine->SetStepsPerRev(machinetype::YOrientation, int(factory.StepsPerRev(machinetype::YOrientation)));
    machine->SetRedRatio(machinetype::XOrientation, factory.RedRatio(machinetype::XOrientation));
    machine->SetRedRatio(machinetype::YOrientation, factory.RedRatio(machinetype::YOrientation));
    // The fields are filled from the machine, so this has to follow the setters.
    fillAxisFields();
    savemachinefile();
}
