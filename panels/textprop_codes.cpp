// The text panel's counter and special characters, and the options of QR
// Code and Data Matrix symbols.

#include "textprop.h"

#include <QSignalBlocker>

#include "textpathitem.h"
#include "ui_textprop.h"

// --- counter and special characters ----------------------------------------

void textprop::showcounterfields()
{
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
        ui->btn_counter->setEnabled(fontallowscounter);
    }
}

void textprop::on_btn_counter_clicked()
{
    if (!currentblock)
        return;
    const QString text = ui->txt_marktext->text() + QStringLiteral("@C@");
    ui->txt_marktext->setText(text);
    currentblock->SetCommandString(text);
    showcounterfields();
    Updatecurtextitem();
}

void textprop::on_btn_SP_charAdd_clicked()
{
    if (!currentblock)
        return;
    const QString text =
        ui->txt_marktext->text() + QStringLiteral("@X") + QString::number(ui->txt_spechar->value()) + QLatin1Char('@');
    ui->txt_marktext->setText(text);
    currentblock->SetCommandString(text);
    Updatecurtextitem();
}

void textprop::setStopValueMaximum(int digits)
{
    int maximum = 999999999;
    if (digits >= 1 && digits <= 9)
        maximum = QString(digits, QLatin1Char('9')).toInt();
    const QSignalBlocker blocker(ui->txt_stopvalue);
    ui->txt_stopvalue->setMaximum(maximum);
}

void textprop::on_spinBox_Counter_No_of_digits_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetDigits(value);
    setStopValueMaximum(value);
    // A stop value the box had to lower goes to the block too.
    currentblock->SetStopValue(ui->txt_stopvalue->value());
    Updatecurtextitem();
}

void textprop::on_spinBox_Counter_Increment_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetIncrement(value);
    Updatecurtextitem();
}

void textprop::on_spinBox_Counter_Start_Value_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetCurrentValue(value);
    Updatecurtextitem();
}

void textprop::on_txt_stopvalue_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetStopValue(value);
    Updatecurtextitem();
}

void textprop::on_txt_resetvalue_valueChanged(int value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetStartValue(value);
    Updatecurtextitem();
}

void textprop::on_time_reset_timeChanged(const QTime& time)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetResetTimeofDay(time);
    Updatecurtextitem();
}

void textprop::on_cmb_orient_2_currentIndexChanged(int index) { applyResetType(index); }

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
    block->SetTypeofReset(type);
    showResetControls(type);
    const bool wasReady = ready;
    ready = false;
    if (type != 0)
        ui->txt_resetvalue->setValue(block->StartValue());
    if (type == 1)
        ui->txt_stopvalue->setValue(block->StopValue());
    if (type == 2)
        ui->time_reset->setTime(block->ResetTimeofDay());
    ready = wasReady;
    Updatecurtextitem();
}

// --- QR Code and Data Matrix -------------------------------------------------

QStringList textprop::matrixSizeCaptions(bool square)
{
    QStringList captions{ tr("Automatic"), QStringLiteral("10 x 10"), QStringLiteral("12 x 12"),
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
    textpathitem* block = currentblock.data();
    const QSignalBlocker blocker(ui->cmb_size);
    ui->cmb_size->clear();
    ui->cmb_size->addItems(matrixSizeCaptions(square));
    if (!block)
        return;
    // A size still offered stays chosen; a rectangle that a square-only
    // list no longer offers falls back to "Automatic".
    const int entry = matrixSizeEntry(block->DMXSize());
    if (entry >= 0 && entry < ui->cmb_size->count()) {
        ui->cmb_size->setCurrentIndex(entry);
        return;
    }
    ui->cmb_size->setCurrentIndex(0);
    if (ready) {
        block->SetDMXSize(0);
        block->SetDMXSizeDescription(ui->cmb_size->itemText(0));
    }
}

void textprop::setmatrixsquare(bool value)
{
    if (!currentblock)
        return;
    currentblock->SetDMXSquareCode(value);
    addsizevalues(value);
    Updatecurtextitem();
}

void textprop::on_cmb_size_currentIndexChanged(const QString& caption)
{
    if (!ready || !currentblock)
        return;
    const int entry = ui->cmb_size->currentIndex();
    if (entry < 0)
        return;
    currentblock->SetDMXSize(matrixSizeCode(entry));
    currentblock->SetDMXSizeDescription(caption);
    Updatecurtextitem();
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
    currentblock->SetQRSize(index);
    currentblock->SetQRSizeDescription(ui->cmb_qrsize->currentText());
    Updatecurtextitem();
}

void textprop::on_cmb_qrerror_currentIndexChanged(int index)
{
    if (!ready || !currentblock || index < 0)
        return;
    currentblock->SetQRERRORcode(index);
    currentblock->SetQRERRORDescription(ui->cmb_qrerror->currentText());
    Updatecurtextitem();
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
    swapDotSpacingControls(value);
    if (!ready || !currentblock)
        return;
    currentblock->SetFixedCenter(value != 0);
    Updatecurtextitem();
}

void textprop::on_txt_dotspacing_valueChanged(double value)
{
    if (!ready || !currentblock)
        return;
    currentblock->SetDMXDotSpacing(value * unitfactor);
    Updatecurtextitem();
}

void textprop::on_txt_barheight_valueChanged(double value)
{
    if (!ready || !currentblock || value <= 0)
        return;
    currentblock->SetFontHeight(value * unitfactor);
    Updatecurtextitem();
}
