#ifndef BARCODEPRINTERDIALOG_H
#define BARCODEPRINTERDIALOG_H

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class designobj;
#include "nongraphicentity.h"
namespace Ui {
class barcodeprinterDialog;
}

// The panel of a barcode-printer block: the PRN template (chosen from the
// Designs folder), the printer location, the template's text, and a table
// that maps pieces of that text to text blocks of the design. The table is
// stored on the block as its bar combination, "text:position;" per row
// (position = the text block's marking position, counted from 1). The panel
// never writes the block: each change the user makes is asked of the
// block's editor, which turns it into an undo step, and the panel
// shows what the block holds again when refreshvalues() is called (after
// the step, its undo and its redo).
//
// A piece of text the print job could never find again is refused with a
// message: one holding ":" or ";" (they separate the entries), one spanning
// line ends, and one from a part of the template that is not UTF-8 text.
class barcodeprinterDialog : public QWidget
{
    Q_OBJECT
public:
    barcodeprinterDialog(nongraphicentity* block, designobj* design, QWidget* parent = nullptr);
    ~barcodeprinterDialog() override;

    nongraphicentity* block() const { return printerblock; }

    // Shows what the block holds now; fields that already show it are left
    // as they are, so typing or a selection goes on undisturbed.
    void refreshvalues();

    // Why a piece of template text cannot be an entry; empty when it can.
    static QString whyNotAnEntry(const QString& text);

signals:
    void ShowBlockProperties(int index);

private slots:
    void on_btn_selectprn_clicked();
    void on_txt_prncontents_selectionChanged();
    void on_btn_addentry_clicked();
    void on_btn_removeentry_clicked();
    void on_tab_selected_clicked(QModelIndex index);
    void on_btn_buttonbox_clicked();
    void on_txt_txtsel_textChanged(QString text);
    void populatecombo(QComboBox* combo, int sortindex);
    void on_txt_prnlocation_textChanged(QString text);
    void on_txt_prnlocation_editingFinished();
    void cmb_currentIndexChanged(int index);
    void on_btn_prev_clicked();
    void on_btn_next_clicked();

private:
    // Shows the template's text; false when the file cannot be opened.
    bool readtemplate(const QString& filename);
    void appendrow(const QString& text, int sortindex);
    void rebuildtable(const QString& combination);
    void tell(const QString& message);
    // The mapping the table shows, as the block stores it.
    QString tablecombination() const;
    // Asks the block's editor for the block's printer location, template
    // and text mapping to become these. run numbers the run of keystrokes
    // in the location field the change belongs to (a new run after each
    // Return or focus change), 0 when the change is not typed there.
    void request(const QString& location, const QString& templatefile, const QString& mapping, int run = 0);

    Ui::barcodeprinterDialog* ui = nullptr;
    QPointer<nongraphicentity> printerblock;
    designobj* design = nullptr;
    bool ready = false;
    int index = -1;
    int typingrun = 0;
    // The block's mapping the table was last built from or asked for (the
    // table may leave out entries the template no longer holds).
    QString tablestandsfor;
};

#endif
