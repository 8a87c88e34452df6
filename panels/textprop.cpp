// The text panel: construction, filling from the block, the pre-edit record
// and navigation. The edits live in textprop_text.cpp (text, font, layout)
// and textprop_codes.cpp (counter, special characters, symbols).

#include "textprop.h"

#include <QDebug>
#include <QDir>
#include <QSignalBlocker>

#include <memory>

#include "boundedfile.h"
#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "modfonthandler.h"
#include "panelslog.h"
#include "shmfonthandler.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "ui_textprop.h"

namespace {

const QString BuiltInFontFolder = QStringLiteral(":/Calbruneth/Fonts/");
const QString RangeTable = QStringLiteral(":/Calbruneth/Languages/Langlistcodes.txt");

}

// setupUi() connects the on_... slots by name, so controls filled from here on can already call
// them. The two font readers are created once and serve each block the panel shows later; the
// destructor frees them.
textprop::textprop(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::textprop)
{
    ui->setupUi(this);
    ready = false;
    fontloaded = false;
    ui->btn_next->setEnabled(false);
    ui->btn_prev->setEnabled(false);
    // Never offered: the code list, its button, the max-digit switch and
    // the reset-type selector.
    for (QWidget* hidden :
         { static_cast<QWidget*>(ui->btn_selcode), static_cast<QWidget*>(ui->cmb_codetype),
           static_cast<QWidget*>(ui->lbl_maxdigit), static_cast<QWidget*>(ui->bool_maxdigit),
           static_cast<QWidget*>(ui->lbl_Counter_start_value_2), static_cast<QWidget*>(ui->cmb_orient_2) })
        hidden->setVisible(false);
    ui->btn_selcode->setEnabled(false);
    buildFontList();
    strokefont = new MODFontHandler;
    shmfont = new shmfonthandler;
    readUnicodeRanges();
}

textprop::~textprop()
{
    delete strokefont;
    delete shmfont;
    delete ui;
}

// Signals are blocked because the first entry added to an empty combo box becomes current, which
// would run the font slot before the font readers exist. Built-in fonts are listed with a leading
// colon, the mark by which fontPath() tells them from files in the fonts folder.
void textprop::buildFontList()
{
    const QSignalBlocker blocker(ui->cmb_font);
    QDir builtIn(BuiltInFontFolder);
    for (const QString& name :
         builtIn.entryList({ QStringLiteral("*.mod"), QStringLiteral("*.dot") }, QDir::Files, QDir::Name))
        ui->cmb_font->addItem(QLatin1Char(':') + name);
    QDir fonts(gFontsFolder);
    for (const QString& name : fonts.entryList({ QStringLiteral("*.shm"), QStringLiteral("*.SHm") },
                                               QDir::Files | QDir::CaseSensitive, QDir::Name)) {
        if (name.contains(gLanguage))
            ui->cmb_font->addItem(name);
    }
}

// Fields are separated by a bar: "5|a|b|100|200|1|Name" gives ordinal 5, range 100 to 200,
// enabled, called Name. Lines with fewer than seven fields, or with an ordinal or bound that is
// not a decimal number, are skipped. When the table cannot be read a warning is logged and the
// list stays empty.
void textprop::readUnicodeRanges()
{
    QByteArray table;
    QString reason;
    if (BoundedFile::read(RangeTable, BoundedFile::TextTableLimit, &table, &reason) != BoundedFile::ReadStatus::Ok) {
        qCWarning(lcPanels).noquote() << BoundedFile::readFailureText(RangeTable, reason);
        return;
    }
    const QList<QByteArray> lines = table.split('\n');
    for (const QByteArray& raw : lines) {
        const QStringList fields = QString::fromUtf8(raw).trimmed().split(QLatin1Char('|'));
        if (fields.size() < 7)
            continue;
        UnicodeRange range;
        bool ok = false;
        range.ordinal = fields.at(0).toInt(&ok);
        bool firstOk = false;
        bool lastOk = false;
        range.first = fields.at(3).toInt(&firstOk);
        range.last = fields.at(4).toInt(&lastOk);
        if (!ok || !firstOk || !lastOk)
            continue;
        range.enabled = fields.at(5).toInt() != 0;
        range.name = fields.at(6);
        ranges.append(range);
    }
}

// ":A.mod" is read from the built-in folder as "A.mod". Other names are appended directly to
// gFontsFolder, so that string has to end with a separator.
QString textprop::fontPath(const QString& fontName)
{
    if (fontName.startsWith(QLatin1Char(':')))
        return BuiltInFontFolder + QString(fontName).remove(QLatin1Char(':'));
    return gFontsFolder + fontName;
}

// The block keeps lengths in millimetres, and unitfactor is what they are divided by for display:
// 50.8 mm shows as 2 inches. Signals are blocked because a new minimum, maximum or number of
// decimals can change a box's value, which would pass for an edit.
void textprop::setUnits()
{
    QDoubleSpinBox* lengths[] = { ui->txt_fontheight, ui->txt_barheight, ui->txt_diameter,  ui->txt_spacing,
                                  ui->txt_x,          ui->txt_y,         ui->txt_dotspacing };
    const bool inch = gSoftDefaults && gSoftDefaults->Unit;
    unitfactor = inch ? 25.4 : 1.0;
    for (QDoubleSpinBox* box : lengths) {
        const QSignalBlocker blocker(box);
        box->setSuffix(inch ? tr(" inch") : QStringLiteral(" mm"));
        if (inch) {
            box->setDecimals(4);
            box->setSingleStep(0.05);
        }
    }
    if (!inch)
        return;
    // X and Y are left out, as a position may be zero or negative while a size may not.
    for (QDoubleSpinBox* box :
         { ui->txt_diameter, ui->txt_fontheight, ui->txt_barheight, ui->txt_spacing, ui->txt_dotspacing }) {
        const QSignalBlocker blocker(box);
        box->setMinimum(0.02);
        box->setMaximum(box == ui->txt_diameter ? 9999.0 : 24.0);
    }
}

// The order matters: the units come before the values, since loadControls() divides by unitfactor,
// and ready is raised last. Without a block the method returns early and ready stays false.
void textprop::populatevalues(textpathitem* block, designobj* design)
{
    currentblock = block;
    this->design = design;
    ready = false;
    if (!block)
        return;
    record = mtpFromBlock(block);

    ui->frm_counter->setVisible(false);
    ui->frm_text->setVisible(true);
    ui->frm_matrix->setVisible(false);
    ui->txt_marktext->setText(block->CommandString());
    showcounterfields();

    setUnits();
    refreshvalues();
    // refreshvalues() ends with ready true; it is lowered again while the steps, the reset type
    // and the size list are filled.
    ready = false;

    // Replaces the 0.05 step that setUnits() gives these boxes for inches; the spacing and dot
    // spacing boxes are not in this list and keep it.
    const double step = gSoftDefaults ? gSoftDefaults->xyzloc : 1.0;
    for (QDoubleSpinBox* box :
         { ui->txt_fontheight, ui->txt_barheight, ui->txt_diameter, ui->txt_x, ui->txt_y, ui->txt_angle })
        box->setSingleStep(step);

    applyResetType(block->TypeofReset());
    findBlockIndex();

    {
        // Blocked so that showing the block's setting does not count as the user switching it; the
        // size list is filled by the explicit call below instead.
        const QSignalBlocker blocker(ui->bool_square);
        ui->bool_square->setValue(block->isDMXSquareCode() ? 1 : 0);
    }
    addsizevalues(block->isDMXSquareCode());
    showMatrixControls();

    // Stroke and ".shm" texts need their font read before the panel is usable. Symbols draw no
    // glyphs, so no font counts as loaded. System fonts take the default branch and keep the text
    // frame shown above.
    switch (block->TypeOfFont()) {
    case StrokeFont:
    case ShmFont:
        ui->frm_text->setVisible(true);
        ui->frm_matrix->setVisible(false);
        loadBlockFont();
        break;
    case DataMatrix:
    case QrCode:
        fontallowscounter = true;
        ui->frm_text->setVisible(false);
        ui->frm_matrix->setVisible(true);
        fontloaded = false;
        break;
    default:
        break;
    }
    ready = true;
}

// With the pointer cleared, refreshvalues() and sendEdit() return before touching anything.
void textprop::forgetblock()
{
    ready = false;
    currentblock = nullptr;
}

// The index counts blocks of all kinds, not just texts, because Prev. and Next walk the whole
// list. The ends switch off their button: in a list of three, the block at 0 has Next alone, and a
// single block has neither.
void textprop::findBlockIndex()
{
    if (!design)
        return;
    const QList<baseblockentity*>& blocks = design->blocks();
    for (int i = 0; i < blocks.size(); ++i) {
        if (qobject_cast<textpathitem*>(blocks.at(i)) == currentblock.data()) {
            blockindex = i;
            ui->btn_prev->setEnabled(i != 0);
            ui->btn_next->setEnabled(i != blocks.size() - 1);
            return;
        }
    }
}

void textprop::showMatrixControls()
{
    if (!currentblock)
        return;
    const bool qr = currentblock->TypeOfFont() == QrCode;
    ui->lbl_dmsize->setVisible(!qr);
    ui->cmb_size->setVisible(!qr);
    ui->lbl_squareBarcode->setVisible(!qr);
    ui->bool_square->setVisible(!qr);
    ui->lbl_qrsize->setVisible(qr);
    ui->cmb_qrsize->setVisible(qr);
    ui->lbl_qrercode->setVisible(qr);
    ui->cmb_qrerror->setVisible(qr);
}

// The record is taken before the controls are filled, so it holds the block's exact values rather
// than ones rounded by the boxes.
void textprop::refreshvalues()
{
    textpathitem* block = currentblock.data();
    if (!block)
        return;
    ready = false;
    // Whatever changed the block (an edit here, a drag on the canvas, an
    // undo), the next edit is undone back to the block as it stands now.
    record = mtpFromBlock(block);
    loadControls();
    ready = true;
    setStopValueMaximum(block->Digits());
}

// Needs a current block, which refreshvalues() has checked. Each child widget is silenced until
// the method returns, when the blockers restore the earlier state; without this, each value set
// here could go out as an edit. Anything a slot would have updated must therefore be called
// directly.
void textprop::loadControls()
{
    textpathitem* block = currentblock.data();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* control : controls)
        blockers.push_back(std::make_unique<QSignalBlocker>(control));

    // A field that has the focus and already holds this text is left alone, since setText() would
    // move the cursor to the end while the user types.
    if (!ui->txt_marktext->hasFocus() || ui->txt_marktext->text() != block->CommandString())
        ui->txt_marktext->setText(block->CommandString());
    showcounterfields();
    ui->txt_fontheight->setValue(block->FontHeight() / unitfactor);
    ui->cmb_font->setCurrentText(block->FontFileName());
    const bool circular = block->isCircularText();
    for (QWidget* control : { static_cast<QWidget*>(ui->lbl_diameter), static_cast<QWidget*>(ui->txt_diameter),
                              static_cast<QWidget*>(ui->lbl_orient), static_cast<QWidget*>(ui->cmb_orient),
                              static_cast<QWidget*>(ui->cmb_fxdpoint), static_cast<QWidget*>(ui->lbl_fxdpoint) })
        control->setVisible(circular);
    ui->txt_diameter->setValue(block->CircleDiameter() / unitfactor);
    ui->cmb_orient->setCurrentIndex(block->isFlipTextCurve() ? 1 : 0);
    // This selector is hidden, yet it still follows the block's reset type, held to the range 0 to
    // 3.
    ui->cmb_orient_2->setCurrentIndex(qBound(0, block->TypeofReset(), 3));
    ui->cmb_fxdpoint->setCurrentIndex(block->isFixedCenter() ? 1 : 0);
    ui->spinBox_Counter_Increment->setValue(block->Increment());
    ui->spinBox_Counter_No_of_digits->setValue(block->Digits());
    ui->spinBox_Counter_Start_Value->setValue(block->CurrentValue());
    ui->txt_resetvalue->setValue(block->StartValue());
    ui->txt_stopvalue->setValue(block->StopValue());
    ui->time_reset->setTime(block->ResetTimeofDay());
    ui->bool_maxdigit->setValue(block->IsMaxDigits() ? 1 : 0);
    ui->txt_angle->setValue(block->Angle());
    ui->txt_spacing->setValue(block->Spacing() / unitfactor);
    ui->txt_widthscale->setValue(block->WidthScale());
    ui->bool_square->setValue(block->isDMXSquareCode() ? 1 : 0);
    // One flag of the block feeds two controls: the fixed point of circular text above and the dot
    // spacing switch here.
    ui->bool_dotspace->setValue(block->isFixedCenter() ? 1 : 0);
    swapDotSpacingControls(ui->bool_dotspace->value());
    ui->txt_barheight->setValue(block->FontHeight() / unitfactor);
    // Codes up to 10 are their own entry and higher ones lie 14 above it: code 25 selects entry
    // 11. A code such as 12 gives -2, which the check rejects, leaving the selection as it was.
    const int entry = matrixSizeEntry(block->DMXSize());
    if (entry >= 0 && entry < ui->cmb_size->count())
        ui->cmb_size->setCurrentIndex(entry);
    if (block->QRSize() >= 0 && block->QRSize() < ui->cmb_qrsize->count())
        ui->cmb_qrsize->setCurrentIndex(block->QRSize());
    if (block->QRERRORcode() >= 0 && block->QRERRORcode() < ui->cmb_qrerror->count())
        ui->cmb_qrerror->setCurrentIndex(block->QRERRORcode());
    ui->txt_dotspacing->setValue(block->DMXDotSpacing() / unitfactor);
    // A circular text with a fixed centre is placed by that centre. Scene units are 0.1 mm, so in
    // inches a scene x of 508 is divided by 254 and shows as 2.
    const QPointF at = circular && block->isFixedCenter() ? block->CircleCenter() : block->InsertionPoint();
    ui->txt_x->setValue(at.x() / (10.0 * unitfactor));
    ui->txt_y->setValue(at.y() / (10.0 * unitfactor));
}

void textprop::sendEdit(const mtp& after)
{
    textpathitem* block = currentblock.data();
    if (!block)
        return;
    // The editor gets the record from before the edit as well as the new one, so that it can undo.
    // The block pointer is tested again afterwards because it turns null if the block was deleted
    // meanwhile.
    if (designeditor* editor = designeditor::of(block))
        editor->edittext(block, record, after);
    // The next edit is undone back to the block as this one left it.
    if (currentblock)
        record = mtpFromBlock(currentblock.data());
}

// There is no range check here: findBlockIndex() disables the button at either end of the list.
void textprop::on_btn_prev_clicked() { emit ShowBlockProperties(blockindex - 1); }

void textprop::on_btn_next_clicked() { emit ShowBlockProperties(blockindex + 1); }

// An empty text hides the line, so callers clear a notice by passing one.
void textprop::showNotice(const QString& text)
{
    ui->lbl_textnotice->setText(text);
    ui->lbl_textnotice->setVisible(!text.isEmpty());
}
