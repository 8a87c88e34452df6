// The text panel's edits of what is written and how it is laid out: the
// text (checked against the font's glyphs), the font, height, spacing,
// width scale, circle settings, angle and position.

#include "textprop.h"

#include <QDebug>

#include "circlegeometry.h"
#include "createmachinexml.h"
#include "designeditor.h"
#include "globals.h"
#include "modfonthandler.h"
#include "shmfonthandler.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "ui_textprop.h"

bool textprop::loadBlockFont()
{
    textpathitem* block = currentblock.data();
    return block && loadFont(block->FontFileName(), block->TypeOfFont());
}

// Loads the font into the shared stroke or shm font object, which fontHasGlyph later asks. It must
// therefore have run for the block's font before any text is filtered.
bool textprop::loadFont(const QString& fontFile, int fontType)
{
    const QString path = fontPath(fontFile);
    // Switched off first, so that the early return for a type that is neither stroke nor shm
    // leaves it off.
    ui->btn_counter->setEnabled(false);
    if (fontType == StrokeFont) {
        fontloaded = strokefont->setfontfilename(path);
        fontallowscounter = true;
    } else if (fontType == ShmFont) {
        fontloaded = shmfont->setfontfilename(path);
        fontallowscounter = path.contains(QLatin1String("Dive"), Qt::CaseInsensitive);
    } else {
        return false;
    }
    ui->btn_counter->setEnabled(fontallowscounter);
    if (fontloaded)
        showNotice(QString());
    else
        showNotice(tr("The font %1 could not be read: the text cannot be changed.").arg(fontFile));
    return fontloaded;
}

// The answer comes from the font loaded last, not from a font named by the caller. Any type other
// than ShmFont is looked up in the stroke font.
bool textprop::fontHasGlyph(uint code, int fontType)
{
    if (fontType == ShmFont)
        return shmfont->isvalidglyph(code);
    return strokefont->isvalidglyph(code);
}

QString textprop::fontFilteredText(const QString& text, int fontType, QString* dropped)
{
    QString kept;
    // Splitting into full code points keeps a character outside the 16-bit range whole; walking
    // over QChars would test its two surrogates separately.
    const QVector<uint> codes = text.toUcs4();
    for (uint code : codes) {
        const QString character = QString::fromUcs4(&code, 1);
        // A space is kept without asking the font. If the font lacks "€", "A€ B€" becomes "A B"
        // and dropped receives "€" once; dropped may be null when the caller does not need it.
        if (code == 0x20 || fontHasGlyph(code, fontType))
            kept += character;
        else if (dropped && !dropped->contains(character))
            *dropped += character;
    }
    return kept;
}

int textprop::languageNumber(const QString& text, int otherwise) const
{
    // A block keeps the ordinal of its first character's script range.
    for (uint code : text.toUcs4()) {
        // The first range in the table that holds the character wins. A character in no range is
        // passed over and the next one tried, so leading characters without a range do not decide
        // the result.
        for (const UnicodeRange& range : qAsConst(ranges)) {
            if (int(code) >= range.first && int(code) <= range.last)
                return range.ordinal;
        }
    }
    // Reached for empty text or when no character lies in a range; applyText passes the block's
    // present number, which then stays.
    return otherwise;
}

// Return makes a line edit emit both returnPressed and editingFinished, so one key press runs
// applyText twice; the second run has to be harmless.
void textprop::on_txt_marktext_returnPressed() { applyText(false); }

void textprop::on_txt_marktext_editingFinished() { applyText(false); }

void textprop::applyText(bool force) { applyText(force, current()); }

// The text of the field goes with the edit under way (a new font, or none);
// with force, the edit is sent even when the text stays.
void textprop::applyText(bool force, mtp edit)
{
    if (!currentblock)
        return;
    QString text = ui->txt_marktext->text();
    // An empty field never clears the block's text: without force nothing is sent, and the field
    // stays empty.
    if (text.isEmpty()) {
        // A new font goes to the block with the text the block has.
        if (force && ready)
            sendEdit(edit);
        return;
    }
    // Comes before the ready check, so the counter controls are also brought up to date while the
    // panel is being filled.
    showcounterfields();
    if (!ready)
        return;

    const int type = edit.fonttype;
    // Only these two types have glyphs to check; for any other type the text is taken as typed.
    if (type == StrokeFont || type == ShmFont) {
        if (!fontloaded) {
            // The field goes back to the block's text, since without a readable font no character
            // can be checked. With force the edit still goes out, carrying the new font with the
            // old text.
            ui->txt_marktext->setText(edit.commandstring);
            showNotice(tr("The font %1 could not be read: the text cannot be changed.").arg(edit.fontfile));
            if (force)
                sendEdit(edit);
            return;
        }
        QString dropped;
        text = fontFilteredText(text, type, &dropped);
        // Committed again unchanged (Return, then leaving the field):
        // nothing happens, and what was said stays said.
        if (dropped.isEmpty() && text == edit.commandstring && !force)
            return;
        if (dropped.isEmpty())
            showNotice(QString());
        else
            showNotice(tr("The font %1 cannot draw these characters: %2").arg(edit.fontfile, dropped));
        // Nothing typed could be drawn, so the old text returns to the field. The notice set above
        // stays and tells which characters were refused.
        if (text.isEmpty()) {
            ui->txt_marktext->setText(edit.commandstring);
            if (force)
                sendEdit(edit);
            return;
        }
    } else {
        showNotice(QString());
    }

    edit.languagenumber = languageNumber(text, edit.languagenumber);
    // Compared before commandstring is overwritten in the next step; afterwards the two would
    // always be equal and a plain text change would not be sent.
    const bool changed = text != edit.commandstring;
    edit.commandstring = text;
    ui->txt_marktext->setText(text);
    if (changed || force)
        sendEdit(edit);
    // Repeated because the edit may have added or removed a counter since the call above.
    showcounterfields();
    ui->txt_marktext->deselect();
}

void textprop::on_cmb_font_currentIndexChanged(const QString& name)
{
    if (!ready || !currentblock)
        return;
    mtp edit = current();
    edit.fontfile = name;
    // The last three letters choose the type: "mod" and "dot" both use the stroke font and differ
    // only in dotmarking, "shm" uses the other font object. Any other name keeps the type and
    // dotmarking the block had.
    const QString ending = name.right(3).toLower();
    if (ending == QLatin1String("mod")) {
        edit.dotmarking = false;
        edit.fonttype = StrokeFont;
    } else if (ending == QLatin1String("dot")) {
        edit.dotmarking = true;
        edit.fonttype = StrokeFont;
    } else if (ending == QLatin1String("shm")) {
        edit.dotmarking = false;
        edit.fonttype = ShmFont;
    }
    // The new font has to be loaded before applyText below, which filters the text against the
    // loaded glyphs.
    if (edit.fonttype == StrokeFont || edit.fonttype == ShmFont)
        loadFont(edit.fontfile, edit.fonttype);
    if (gSoftDefaults) {
        gSoftDefaults->markingscreen = 1;
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
    }
    // Forced, because the font has changed even when the text has not. The edit is handed over
    // since current() would not carry the font chosen here.
    applyText(true, edit);
}

void textprop::on_txt_fontheight_valueChanged(double value)
{
    // A height of zero or less is ignored and the block keeps its last one.
    if (!ready || !currentblock || value <= 0)
        return;
    editField(&mtp::fontheight, value * unitfactor);
}

void textprop::on_txt_diameter_valueChanged(double value)
{
    if (!ready || !currentblock || value <= 0)
        return;
    editField(&mtp::circlediameter, value * unitfactor);
}

void textprop::on_txt_spacing_valueChanged(double value)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::spacing, value * unitfactor);
}

void textprop::on_txt_widthscale_valueChanged(double value)
{
    if (!ready || !currentblock)
        return;
    // A ratio rather than a length, so it is not multiplied by unitfactor.
    editField(&mtp::widthscale, value);
}

void textprop::on_cmb_orient_currentIndexChanged(int index)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::fliptext, index != 0);
}

void textprop::on_cmb_fxdpoint_currentIndexChanged(int index)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::fixedcenter, index != 0);
}

void textprop::on_txt_angle_valueChanged(double value)
{
    textpathitem* block = currentblock.data();
    if (!ready || !block)
        return;
    double angle = value;
    // Brings the angle into 0 up to but not including 360: -90 becomes 270 and 360 becomes 0. One
    // turn is added or taken off at most, which covers entries from -360 to below 720.
    if (angle < 0)
        angle += 360.0;
    if (angle >= 360.0)
        angle -= 360.0;
    designeditor* editor = designeditor::of(block);
    // The angle goes through the design editor instead of sendEdit, so the lock is checked here; a
    // locked block keeps its angle.
    if (!editor || block->isLocked())
        return;
    // On a curve the angle is a place along it: the same rule as text
    // around a circle, 1 - angle / 360.
    if (block->isTextonCurve())
        editor->entitymoveoncurve(block, circlegeometry::circlepercentage(angle));
    else
        editor->entityanglechange(block, angle);
}

void textprop::on_txt_x_valueChanged(double) { moveBlock(true); }

void textprop::on_txt_y_valueChanged(double) { moveBlock(false); }

void textprop::moveBlock(bool alongX)
{
    textpathitem* block = currentblock.data();
    if (!ready || !block)
        return;
    // Circular text with a fixed centre is placed by that centre, any other block by its insertion
    // point. Both the starting point and the target below must refer to the same one.
    const bool byCentre = block->isCircularText() && block->isFixedCenter();
    // The other axis keeps its exact place, not the rounded value its box
    // shows.
    const QPointF from = byCentre ? block->CircleCenter() : block->InsertionPoint();
    QPointF at = from;
    // Positions are in tenths of a millimetre, hence the factor 10 that the size fields do not
    // have: 12.5 in the box with a unitfactor of 1 becomes 125.
    if (alongX)
        at.setX(ui->txt_x->value() * 10.0 * unitfactor);
    else
        at.setY(ui->txt_y->value() * 10.0 * unitfactor);
    if (designeditor* editor = designeditor::of(block))
        editor->moveblock(block, from, at);
}
