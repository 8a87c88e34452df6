/*
 * Fills a form from what a block stores and turns the user's changes back into requests to the
 * block's editor. The template is loaded first, then the table is built from the mapping, keeping
 * just the entries whose text occurs in that template. In the other direction a slot gathers the
 * table into one string, or takes the typed location, and request() passes location, template and
 * mapping on together. While the form is being filled, ready is false, so the fills are not taken
 * for edits. tablestandsfor tells refreshvalues() whether the table must be rebuilt.
 */
#include "barcodeprinterdialog.h"

#include <QComboBox>
#include <QDebug>
#include <QTableWidgetItem>
#include <QTextCursor>

#include "baseblockentity.h"
#include "boundedfile.h"
#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "messagebox.h"
#include "nongraphicentity.h"
#include "panelslog.h"
#include "panelsupport.h"
#include "pltfilelist.h"
#include "ui_barcodeprinterdialog.h"

namespace {

constexpr int ColumnText = 0;
constexpr int ColumnBlock = 1;

// Runs of typing are numbered across every panel, so a panel opened again
// on the same block never continues the step of the one before.
int newTypingRun()
{
    // Counting starts at 1, which keeps 0 free for changes that are not typed in the location
    // field.
    static int last = 0;
    return ++last;
}

}

barcodeprinterDialog::barcodeprinterDialog(nongraphicentity* block, designobj* currentdesign, QWidget* parent)
    : QWidget(parent)
    , printerblock(block)
    , design(currentdesign)
{
    ui = new Ui::barcodeprinterDialog;
    ui->setupUi(this);
    ready = false;
    ui->tab_selected->setColumnWidth(ColumnText, 150);
    ui->tab_selected->setColumnWidth(ColumnBlock, 100);
    // The template is read, not edited here: its text can be selected with
    // the mouse or the keyboard.
    ui->txt_prncontents->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Nothing to add or remove until there is a text or a row.
    ui->btn_addentry->setEnabled(false);
    ui->btn_removeentry->setEnabled(false);

    if (block) {
        tablestandsfor = block->BarCombination();
        ui->txt_prnlocation->setText(block->PrinterLocation());
        ui->txt_prnfile->setText(block->PRNFileName());
        // The template has to be loaded before the table, because rebuildtable() looks up each
        // entry in the text box.
        if (!block->PRNFileName().isEmpty() && readtemplate(block->PRNFileName()) && !block->BarCombination().isEmpty())
            rebuildtable(block->BarCombination());
    }
    ui->txt_prncontents->setTextCursor(QTextCursor(ui->txt_prncontents->document()));
    ui->txt_txtsel->clear();
    index = panelsupport::placeInList(design, block, ui->btn_prev, ui->btn_next);
    typingrun = newTypingRun();
    ready = true;
}

barcodeprinterDialog::~barcodeprinterDialog() { delete ui; }

void barcodeprinterDialog::refreshvalues()
{
    if (!printerblock)
        return;
    // The former value is put back at the end, so a refresh that arrives while ready is false does
    // not switch the slots on early.
    const bool wasready = ready;
    ready = false;
    const QSignalBlocker blockLocation(ui->txt_prnlocation);
    if (ui->txt_prnlocation->text() != printerblock->PrinterLocation())
        ui->txt_prnlocation->setText(printerblock->PrinterLocation());
    const bool newtemplate = ui->txt_prnfile->text() != printerblock->PRNFileName();
    if (newtemplate) {
        ui->txt_prnfile->setText(printerblock->PRNFileName());
        if (printerblock->PRNFileName().isEmpty() || !readtemplate(printerblock->PRNFileName()))
            ui->txt_prncontents->clear();
    }
    // A new template forces a rebuild even with an unchanged mapping, since other entries may now
    // be found in its text. After a change made in the table itself, tablestandsfor already equals
    // the mapping asked for, so the rows and the current row stay.
    if (newtemplate || tablestandsfor != printerblock->BarCombination()) {
        ui->tab_selected->setRowCount(0);
        ui->btn_removeentry->setEnabled(false);
        if (!printerblock->BarCombination().isEmpty() && !ui->txt_prnfile->text().isEmpty())
            rebuildtable(printerblock->BarCombination());
        tablestandsfor = printerblock->BarCombination();
    }
    ready = wasready;
}

bool barcodeprinterDialog::readtemplate(const QString& filename)
{
    // The name comes from the design: the file it names may be anything.
    const QString path = gDesignsFolder + filename;
    QByteArray bytes;
    QString reason;
    if (BoundedFile::read(path, BoundedFile::PrinterTemplateLimit, &bytes, &reason) != BoundedFile::ReadStatus::Ok) {
        qCWarning(lcPanels).noquote() << BoundedFile::readFailureText(path, reason);
        ui->txt_prncontents->clear();
        ui->txt_prncontents->setPlaceholderText(tr("The PRN file %1 cannot be read: %2").arg(filename, reason));
        return false;
    }
    ui->txt_prncontents->setPlaceholderText(QString());
    const int nul = bytes.indexOf('\0');
    // The text ends at the first NUL byte.
    if (nul >= 0)
        bytes.truncate(nul);
    // Bytes that are not valid UTF-8 become U+FFFD here, the character whyNotAnEntry() looks for.
    ui->txt_prncontents->setPlainText(QString::fromUtf8(bytes));
    return true;
}

void barcodeprinterDialog::rebuildtable(const QString& combination)
{
    // The template's text the way a selection gives it: line ends as
    // paragraph separators.
    QString shown = ui->txt_prncontents->toPlainText();
    shown.replace(QLatin1Char('\n'), QChar(QChar::ParagraphSeparator));
    QStringList entries = combination.split(QLatin1Char(';'));
    // Each entry ends with ";", so "LOT:3;SN:1;" splits into "LOT:3", "SN:1" and an empty last
    // piece, which is dropped.
    entries.removeLast();
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        const QString text = parts.value(0);
        if (!shown.contains(text, Qt::CaseSensitive))
            continue;
        bool number = false;
        // Stored positions count from 1 and sort indexes from 0, so "LOT:3" passes 2. A missing or
        // unreadable number passes -1, which leaves the combo on its first item.
        int position = parts.value(1).toInt(&number);
        if (!number)
            position = 0;
        appendrow(text, position - 1);
    }
}

void barcodeprinterDialog::appendrow(const QString& text, int sortindex)
{
    const int row = ui->tab_selected->rowCount();
    ui->tab_selected->insertRow(row);
    ui->tab_selected->setItem(row, ColumnText, new QTableWidgetItem(text));
    auto* combo = new QComboBox;
    // Filled before the connection is made, so building a row does not count as a choice by the
    // user. The table takes ownership of the item and the combo.
    populatecombo(combo, sortindex);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &barcodeprinterDialog::cmb_currentIndexChanged);
    ui->tab_selected->setCellWidget(row, ColumnBlock, combo);
}

void barcodeprinterDialog::populatecombo(QComboBox* combo, int sortindex)
{
    if (!combo || !design)
        return;
    const QSignalBlocker blocker(combo);
    int current = 0;
    for (baseblockentity* block : design->blocks()) {
        if (!block->isText())
            continue;
        // The count before addItem() is the index this item will get. Blocks without text get no
        // item, so the two numberings differ: with text blocks at sort indexes 0 and 2 and a logo
        // at 1, sortindex 2 selects item 1.
        if (sortindex >= 0 && block->SortIndex() == sortindex)
            current = combo->count();
        combo->addItem(QStringLiteral("%1:").arg(block->SortIndex() + 1) + block->NameinList());
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(current);
}

void barcodeprinterDialog::on_btn_selectprn_clicked()
{
    const QString chosen = PLTFileList::choosefile(tr("Select PRN File from the List"), 1, this);
    if (chosen.isEmpty() || !printerblock)
        return;
    // The mapping is passed on whole, even for texts the new template lacks; those just get no
    // row.
    request(printerblock->PrinterLocation(), chosen, printerblock->BarCombination());
}

void barcodeprinterDialog::on_txt_prnlocation_textChanged(QString text)
{
    if (!ready || !printerblock || printerblock->PrinterLocation() == text)
        return;
    request(text, printerblock->PRNFileName(), printerblock->BarCombination(), typingrun);
}

// Return, or the focus leaving the field, ends a run of typing: what is
// typed next is a step of its own.
void barcodeprinterDialog::on_txt_prnlocation_editingFinished() { typingrun = newTypingRun(); }

void barcodeprinterDialog::request(const QString& location, const QString& templatefile, const QString& mapping,
                                   int run)
{
    if (designeditor* editor = designeditor::of(printerblock.data()))
        editor->changebarcodeprinter(printerblock, location, templatefile, mapping, run);
}

void barcodeprinterDialog::on_txt_prncontents_selectionChanged()
{
    const QTextCursor cursor = ui->txt_prncontents->textCursor();
    // Losing the selection leaves the field alone, so the piece picked last can still be added.
    if (cursor.hasSelection())
        ui->txt_txtsel->setText(cursor.selectedText());
}

void barcodeprinterDialog::on_txt_txtsel_textChanged(QString text) { ui->btn_addentry->setEnabled(!text.isEmpty()); }

QString barcodeprinterDialog::whyNotAnEntry(const QString& text)
{
    if (text.isEmpty())
        return tr("Select a piece of the PRN file's text first.");
    if (text.contains(QLatin1Char(':')) || text.contains(QLatin1Char(';')))
        return tr("The text cannot be an entry: it holds \":\" or \";\", which separate the entries in the "
                  "settings. Select a piece without them.");
    if (text.contains(QChar(QChar::ParagraphSeparator)) || text.contains(QChar(QChar::LineSeparator))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return tr("The text cannot be an entry: it spans more than one line. Select a piece within one line.");
    if (text.contains(QChar(QChar::ReplacementCharacter)))
        return tr("The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would "
                  "never be found in it when printing.");
    return QString();
}

void barcodeprinterDialog::tell(const QString& message) { messagebox::tell(this, QMessageBox::Information, message); }

void barcodeprinterDialog::on_btn_addentry_clicked()
{
    const QString text = ui->txt_txtsel->text();
    const QString why = whyNotAnEntry(text);
    if (!why.isEmpty()) {
        tell(why);
        return;
    }
    // The new row starts on the first text block, as -1 matches none, and is sent at once.
    // Clearing the field disables the add button through its textChanged slot.
    appendrow(text, -1);
    ui->txt_txtsel->clear();
    on_btn_buttonbox_clicked();
}

void barcodeprinterDialog::on_tab_selected_clicked(QModelIndex)
{
    ui->btn_removeentry->setEnabled(true);
    on_btn_buttonbox_clicked();
}

void barcodeprinterDialog::on_btn_removeentry_clicked()
{
    const int row = ui->tab_selected->currentRow();
    // currentRow() is -1 when no cell is current. Afterwards the button stays off until a row is
    // clicked again.
    if (row >= 0)
        ui->tab_selected->removeRow(row);
    ui->btn_removeentry->setEnabled(false);
    on_btn_buttonbox_clicked();
}

void barcodeprinterDialog::cmb_currentIndexChanged(int)
{
    if (ready)
        on_btn_buttonbox_clicked();
}

QString barcodeprinterDialog::tablecombination() const
{
    QString combination;
    for (int row = 0; row < ui->tab_selected->rowCount(); ++row) {
        const QTableWidgetItem* item = ui->tab_selected->item(row, ColumnText);
        combination += item ? item->text() : QString();
        combination += QLatin1Char(':');
        // Takes the number before the first colon, so "3:Lot: A" gives "3" whatever the block's
        // name holds. An empty combo gives "LOT:;", which rebuildtable() reads back as no
        // position.
        if (auto* combo = qobject_cast<QComboBox*>(ui->tab_selected->cellWidget(row, ColumnBlock)))
            combination += combo->currentText().section(QLatin1Char(':'), 0, 0);
        combination += QLatin1Char(';');
    }
    return combination;
}

void barcodeprinterDialog::on_btn_buttonbox_clicked()
{
    if (!ready || !printerblock)
        return;
    const QString combination = tablecombination();
    if (printerblock->BarCombination() == combination)
        return;
    // Recorded before the request, because a refresh that follows compares it with the block's
    // mapping; otherwise the table would be rebuilt and its current row lost.
    tablestandsfor = combination;
    request(printerblock->PrinterLocation(), printerblock->PRNFileName(), combination);
}

void barcodeprinterDialog::on_btn_prev_clicked()
{
    // An index of -1 means the block has no place in the design's list, so it has no neighbours to
    // show.
    if (index >= 0)
        emit ShowBlockProperties(index - 1);
}

void barcodeprinterDialog::on_btn_next_clicked()
{
    if (index >= 0)
        emit ShowBlockProperties(index + 1);
}
