// The text panel's edits of what is written and how it is laid out: the
// text (checked against the font's glyphs), the font, height, spacing,
// width scale, circle settings, angle and position.

#include "textprop.h"

#include <QDebug>

#include "circlegeometry.h"
#include "createmachinexml.h"
#include "globals.h"
#include "modfonthandler.h"
#include "shmfonthandler.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "ui_textprop.h"

bool textprop::loadBlockFont()
{
    textpathitem* block = currentblock.data();
    if (!block)
        return false;
    const QString path = fontPath(block->FontFileName());
    ui->btn_counter->setEnabled(false);
    if (block->TypeOfFont() == StrokeFont) {
        fontloaded = strokefont->setfontfilename(path);
        fontallowscounter = true;
    } else if (block->TypeOfFont() == ShmFont) {
        fontloaded = shmfont->setfontfilename(path);
        fontallowscounter = path.contains(QLatin1String("Dive"), Qt::CaseInsensitive);
    } else {
        return false;
    }
    ui->btn_counter->setEnabled(fontallowscounter);
    if (fontloaded)
        showNotice(QString());
    else
        showNotice(tr("The font %1 could not be read: the text cannot be changed.").arg(block->FontFileName()));
    return fontloaded;
}

bool textprop::fontHasGlyph(uint code)
{
    if (currentblock && currentblock->TypeOfFont() == ShmFont)
        return shmfont->isvalidglyph(code);
    return strokefont->isvalidglyph(code);
}

QString textprop::fontFilteredText(const QString& text, QString* dropped)
{
    QString kept;
    const QVector<uint> codes = text.toUcs4();
    for (uint code : codes) {
        const QString character = QString::fromUcs4(&code, 1);
        if (code == 0x20 || fontHasGlyph(code))
            kept += character;
        else if (dropped && !dropped->contains(character))
            *dropped += character;
    }
    return kept;
}

void textprop::setLanguageNumber(const QString& text)
{
    // The block keeps the ordinal of the first character's script range.
    for (uint code : text.toUcs4()) {
        for (const UnicodeRange& range : qAsConst(ranges)) {
            if (int(code) >= range.first && int(code) <= range.last) {
                currentblock->SetLanguageNumber(range.ordinal);
                return;
            }
        }
    }
}

void textprop::on_txt_marktext_returnPressed() { applyText(false); }

void textprop::on_txt_marktext_editingFinished() { applyText(false); }

void textprop::applyText(bool force)
{
    textpathitem* block = currentblock.data();
    if (!block)
        return;
    QString text = ui->txt_marktext->text();
    if (text.isEmpty())
        return;
    showcounterfields();
    if (!ready)
        return;

    const int type = block->TypeOfFont();
    if (type == StrokeFont || type == ShmFont) {
        if (!fontloaded) {
            ui->txt_marktext->setText(block->CommandString());
            showNotice(tr("The font %1 could not be read: the text cannot be changed.").arg(block->FontFileName()));
            if (force)
                Updatecurtextitem();
            return;
        }
        QString dropped;
        text = fontFilteredText(text, &dropped);
        // Committed again unchanged (Return, then leaving the field):
        // nothing happens, and what was said stays said.
        if (dropped.isEmpty() && text == block->CommandString() && !force)
            return;
        if (dropped.isEmpty())
            showNotice(QString());
        else
            showNotice(tr("The font %1 cannot draw these characters: %2").arg(block->FontFileName(), dropped));
        if (text.isEmpty()) {
            ui->txt_marktext->setText(block->CommandString());
            if (force)
                Updatecurtextitem();
            return;
        }
    } else {
        showNotice(QString());
    }

    setLanguageNumber(text);
    const bool changed = text != block->CommandString();
    block->SetCommandString(text);
    ui->txt_marktext->setText(text);
    showcounterfields();
    if (changed || force)
        Updatecurtextitem();
    ui->txt_marktext->deselect();
}

void textprop::on_cmb_font_currentIndexChanged(const QString& name)
{
    textpathitem* block = currentblock.data();
    if (!ready || !block)
        return;
    block->SetFontFile(name);
    const QString ending = name.right(3).toLower();
    if (ending == QLatin1String("mod")) {
        block->SetDotMarking(false);
        block->SetTypeofFont(StrokeFont);
    } else if (ending == QLatin1String("dot")) {
        qDebug() << "here in dot condition";
        block->SetDotMarking(true);
        block->SetTypeofFont(StrokeFont);
    } else if (ending == QLatin1String("shm")) {
        block->SetDotMarking(false);
        block->SetTypeofFont(ShmFont);
    }
    if (block->TypeOfFont() == StrokeFont || block->TypeOfFont() == ShmFont)
        loadBlockFont();
    if (gSoftDefaults) {
        gSoftDefaults->markingscreen = 1;
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
    }
    applyText(true);
}

void textprop::on_txt_fontheight_valueChanged(double value)
{
    if (!ready || !currentblock || value <= 0)
        return;
    currentblock->SetFontHeight(value * unitfactor);
    Updatecurtextitem();
}

void textprop::on_txt_diameter_valueChanged(double value)
{
    if (!ready || !currentblock || value <= 0)
        return;
    currentblock->SetCircleDiameter(value * unitfactor);
    Updatecurtextitem();
}

void textprop::on_txt_spacing_valueChanged(double value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetSpacing(value * unitfactor);
    Updatecurtextitem();
}

void textprop::on_txt_widthscale_valueChanged(double value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetWidthScale(value);
    Updatecurtextitem();
}

void textprop::on_cmb_orient_currentIndexChanged(int index)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetFlipText(index != 0);
    Updatecurtextitem();
}

void textprop::on_cmb_fxdpoint_currentIndexChanged(int index)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetFixedCenter(index != 0);
    Updatecurtextitem();
}

void textprop::on_txt_angle_valueChanged(double value)
{
    textpathitem* block = currentblock.data();
    if (!ready || !block)
        return;
    double angle = value;
    if (angle < 0)
        angle += 360.0;
    if (angle >= 360.0)
        angle -= 360.0;
    if (block->isTextonCurve()) {
        // On a curve the angle is a place along it: the same rule as text
        // around a circle, 1 - angle / 360.
        if (!block->isLocked()) {
            block->resetTransform();
            emit block->entitymoveoncurve(block, circlegeometry::circlepercentage(angle));
        }
    } else {
        block->ChangeAngle(angle);
    }
    if (currentblock)
        Updatecurtextitem();
}

void textprop::on_txt_x_valueChanged(double) { moveBlock(true); }

void textprop::on_txt_y_valueChanged(double) { moveBlock(false); }

void textprop::moveBlock(bool alongX)
{
    textpathitem* block = currentblock.data();
    if (!ready || !block)
        return;
    const bool byCentre = block->isCircularText() && block->isFixedCenter();
    // The other axis keeps its exact place, not the rounded value its box
    // shows.
    QPointF at = byCentre ? block->CircleCenter() : block->InsertionPoint();
    if (alongX)
        at.setX(ui->txt_x->value() * 10.0 * unitfactor);
    else
        at.setY(ui->txt_y->value() * 10.0 * unitfactor);
    if (byCentre)
        block->ChangeCircleCenterPoint(at);
    else
        block->ChangeInsertPoint(at);
}
