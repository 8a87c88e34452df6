// The text panel's counter and special characters, and the options of QR
// Code and Data Matrix symbols.

#include "textprop.h"

#include <QSignalBlocker>

#include "textpathitem.h"
#include "ui_textprop.h"

// --- counter and special characters ----------------------------------------

void textprop::showcounterfields()
{
    // Which controls show depends on what the block reports, not on the text field, so callers
    // that change the text send the edit first and call this afterwards.
    if (!currentblock)
        return;
    if (currentblock->isCounterPresent()) {
        ui->frm_counter->setVisible(true);
        ui->btn_counter->setEnabled(false);
        ui->lbl_Counter_start_value_2->setVisible(false);
        ui->cmb_orient_2->setVisible(false);
        // The value controls follow the block's reset type, whenever the
        // counter frame is shown.
        showResetControls(currentblock->TypeofReset());
    } else {
        ui->frm_counter->setVisible(false);
        // fontallowscounter is set by loadFont, so the button comes back only for a font that can
        // carry a counter.
        ui->btn_counter->setEnabled(fontallowscounter);
    }
}

void textprop::on_btn_counter_clicked()
{
    if (!currentblock)
        return;
    mtp edit = current();
    // The counter mark goes after whatever the field holds now, including text not yet committed
    // to the block.
    edit.commandstring = ui->txt_marktext->text() + QStringLiteral("@C@");
    ui->txt_marktext->setText(edit.commandstring);
    sendEdit(edit);
    // Runs after sendEdit because it asks the block whether a counter is present; called earlier
    // it would judge the old text.
    showcounterfields();
}

void textprop::on_btn_SP_charAdd_clicked()
{
    if (!currentblock)
        return;
    mtp edit = current();
    // The character goes into the text by number: 65 in the box appends "@X65@".
    edit.commandstring =
        ui->txt_marktext->text() + QStringLiteral("@X") + QString::number(ui->txt_spechar->value()) + QLatin1Char('@');
    ui->txt_marktext->setText(edit.commandstring);
    sendEdit(edit);
}

// The largest stop value is the largest number that fits the digits: 3 gives "999" and so 999.
// Outside 1 to 9 the nine-digit limit stays, since ten nines would not fit an int and toInt()
// would return 0.
void textprop::setStopValueMaximum(int digits)
{
    int maximum = 999999999;
    if (digits >= 1 && digits <= 9)
        maximum = QString(digits, QLatin1Char('9')).toInt();
    // Lowering the maximum can clamp the value and emit valueChanged. Unblocked, that would reach
    // on_txt_stopvalue_valueChanged and send an edit of its own beside the one the caller is
    // preparing.
    const QSignalBlocker blocker(ui->txt_stopvalue);
    ui->txt_stopvalue->setMaximum(maximum);
}

void textprop::on_spinBox_Counter_No_of_digits_valueChanged(int value)
{
    // ready is false while the panel fills its own controls; the value slots then return at once,
    // so that showing a value does not send it back as an edit.
    if (!ready || !currentblock)
        return;
    mtp edit = current();
    edit.digits = value;
    // Must run before the box is read below. Going from 4 digits to 2 with a stop value of 1500
    // clamps the box to 99, and digits and stop value then travel in one edit.
    setStopValueMaximum(value);
    // A stop value the box had to lower goes to the block too.
    edit.stopvalue = ui->txt_stopvalue->value();
    sendEdit(edit);
}

void textprop::on_spinBox_Counter_Increment_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::increment, value);
}

void textprop::on_spinBox_Counter_Start_Value_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    // This box edits currentvalue. The block's startvalue belongs to the reset value box, handled
    // in on_txt_resetvalue_valueChanged.
    editField(&mtp::currentvalue, value);
}

void textprop::on_txt_stopvalue_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::stopvalue, value);
}

void textprop::on_txt_resetvalue_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::startvalue, value);
}

void textprop::on_time_reset_timeChanged(const QTime& time)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::resettime, time);
}

void textprop::on_cmb_orient_2_currentIndexChanged(int index) { applyResetType(index); }

// Type 0 hides all three pairs, type 1 shows the reset and stop values, type 2 the reset value and
// the reset time.
void textprop::showResetControls(int type)
{
    ui->lbl_resetvalue->setVisible(type != 0);
    ui->txt_resetvalue->setVisible(type != 0);
    ui->lbl_stopvalue->setVisible(type == 1);
    ui->txt_stopvalue->setVisible(type == 1);
    ui->lbl_resettime->setVisible(type == 2);
    ui->time_reset->setVisible(type == 2);
}

void textprop::applyResetType(int type)
{
    textpathitem* block = currentblock.data();
    if (!block)
        return;
    mtp edit = current();
    edit.typeofreset = type;
    showResetControls(type);
    // The setters below emit valueChanged and timeChanged; with ready false their slots ignore
    // them, and only the single edit at the end is sent. The earlier state is put back rather than
    // true, in case the panel was already being filled.
    const bool wasReady = ready;
    ready = false;
    if (type != 0)
        ui->txt_resetvalue->setValue(block->StartValue());
    if (type == 1)
        ui->txt_stopvalue->setValue(block->StopValue());
    if (type == 2)
        ui->time_reset->setTime(block->ResetTimeofDay());
    ready = wasReady;
    sendEdit(edit);
}

// --- QR Code and Data Matrix -------------------------------------------------

QStringList textprop::matrixSizeCaptions(bool square)
{
    // The order is part of the contract: entries are turned into stored codes by position. Squares
    // take entries 0 to 10 in both lists and rectangles follow from 11, so a square keeps its
    // entry whichever list is shown.
    QStringList captions { tr("Automatic"),           QStringLiteral("10 x 10"), QStringLiteral("12 x 12"),
                           QStringLiteral("14 x 14"), QStringLiteral("16 x 16"), QStringLiteral("18 x 18"),
                           QStringLiteral("20 x 20"), QStringLiteral("22 x 22"), QStringLiteral("24 x 24"),
                           QStringLiteral("26 x 26"), QStringLiteral("32 x 32") };
    if (!square)
        captions << QStringLiteral("8 x 18") << QStringLiteral("8 x 32") << QStringLiteral("12 x 26")
                 << QStringLiteral("12 x 36") << QStringLiteral("16 x 36") << QStringLiteral("16 x 48");
    return captions;
}

void textprop::addsizevalues(bool square)
{
    // Only the list is refilled here: the edit that offerSizes returns is dropped, so a fallback
    // to "Automatic" is not sent to the block.
    if (currentblock)
        offerSizes(square, current());
}

mtp textprop::offerSizes(bool square, mtp edit)
{
    // Clearing and refilling the list changes the current index several times; unblocked, each
    // change could reach on_cmb_size_currentIndexChanged as if the user had chosen a size.
    const QSignalBlocker blocker(ui->cmb_size);
    ui->cmb_size->clear();
    ui->cmb_size->addItems(matrixSizeCaptions(square));
    // A size still offered stays chosen; a rectangle that a square-only
    // list no longer offers falls back to "Automatic".
    const int entry = matrixSizeEntry(edit.sizeofmatrix);
    // For example, "12 x 36" is entry 14: it is found in the full list of 17, but lies beyond the
    // 11 entries of the square list.
    if (entry >= 0 && entry < ui->cmb_size->count()) {
        ui->cmb_size->setCurrentIndex(entry);
        return edit;
    }
    ui->cmb_size->setCurrentIndex(0);
    edit.sizeofmatrix = 0;
    edit.matrixsizedescription = ui->cmb_size->itemText(0);
    return edit;
}

void textprop::setmatrixsquare(bool value)
{
    if (!currentblock)
        return;
    mtp edit = current();
    edit.matrixsquare = value;
    // The shape and any size it forces back to "Automatic" go to the block as one edit.
    sendEdit(offerSizes(value, edit));
}

void textprop::on_cmb_size_currentIndexChanged(const QString& caption)
{
    if (!ready || !currentblock)
        return;
    const int entry = ui->cmb_size->currentIndex();
    // A combo box without a selection reports -1, which stands for no size.
    if (entry < 0)
        return;
    mtp edit = current();
    edit.sizeofmatrix = matrixSizeCode(entry);
    edit.matrixsizedescription = caption;
    sendEdit(edit);
}

void textprop::on_bool_square_valueChanged(int value)
{
    if (!ready)
        return;
    setmatrixsquare(value != 0);
}

void textprop::on_cmb_qrsize_currentIndexChanged(int index)
{
    if (!ready || !currentblock || index < 0)
        return;
    mtp edit = current();
    // Unlike the Data Matrix size, which passes through matrixSizeCode, the list position itself
    // is stored, so reordering the entries would change what stored codes mean.
    edit.qrsizecode = index;
    edit.qrsizedescription = ui->cmb_qrsize->currentText();
    sendEdit(edit);
}

void textprop::on_cmb_qrerror_currentIndexChanged(int index)
{
    if (!ready || !currentblock || index < 0)
        return;
    mtp edit = current();
    edit.qrerrorcode = index;
    edit.qrerrordescription = ui->cmb_qrerror->currentText();
    sendEdit(edit);
}

void textprop::swapDotSpacingControls(int value)
{
    ui->lbl_barheight->setVisible(value == 0);
    ui->txt_barheight->setVisible(value == 0);
    ui->lbl_DotSpacing->setVisible(value != 0);
    ui->txt_dotspacing->setVisible(value != 0);
}

void textprop::on_bool_dotspace_valueChanged(int value)
{
    // Done before the ready check, so that the visible pair also follows the switch while the
    // panel is being filled.
    swapDotSpacingControls(value);
    if (!ready || !currentblock)
        return;
    // on_cmb_fxdpoint_currentIndexChanged writes the same field, so a change to how fixedcenter is
    // read touches both controls.
    editField(&mtp::fixedcenter, value != 0);
}

void textprop::on_txt_dotspacing_valueChanged(double value)
{
    if (!ready || !currentblock)
        return;
    editField(&mtp::dotspacing, value * unitfactor);
}

void textprop::on_txt_barheight_valueChanged(double value)
{
    if (!ready || !currentblock || value <= 0)
        return;
    // The bar height is kept in fontheight, the field that on_txt_fontheight_valueChanged also
    // edits.
    editField(&mtp::fontheight, value * unitfactor);
}
