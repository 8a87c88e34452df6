#ifndef DIALOG_H
#define DIALOG_H

#include <QDialog>
#include <QModelIndex>
#include <QPointer>
#include <QString>

class PortMasterAllPorts;
class designobj;

namespace Ui {
class Dialog;
}

// The design manager: lists the design files of the Designs folder (the
// open design's and "Untitled.sim" left out) with a preview of the one
// selected, and lets the user pick one to open, ask for a new design, or
// delete, duplicate and rename files. It works on files only: the caller
// reads the choice from newdesign and selecteddesignpath after exec().
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // port is read for its connected and locked-to-another-computer flags
    // (not owned; may be null: no machine). readonly leaves only open and
    // close.
    void setupdesigns(PortMasterAllPorts* port, QString opendesignname, bool readonly);

    // Results.
    bool newdesign = false;
    QString selecteddesignpath;

    Ui::Dialog* form() const { return ui; }
    // What a single selected design allows: 0 it can be opened, with a
    // machine connected 1 it has no blocks, 2 blocks lie outside the marking
    // window, 3 it cannot be encoded for the machine.
    int designState() const { return designstate; }
    designobj* previewDesign() const { return previewdesign; }

private slots:
    void on_listView_doubleClicked(const QModelIndex& index);
    void on_btn_newdesign_clicked();
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_btn_delete_clicked();
    void on_btn_rename_clicked();
    void on_btn_saveas_clicked();
    void on_listView_clicked(const QModelIndex& index);
    void populatelist();
    void on_btn_multiple_clicked(bool checked);
    void on_btn_up1_clicked();
    void on_btn_down1_clicked();
    void on_listView_currentRowChanged(int row);

private:
    bool connected() const;
    bool lockedToOther() const;
    QString rowPath(const QString& rowText) const;
    QString selectedRowText() const;
    void moveCursorTo(int row);
    void showPreview(designobj* design);
    void clearPreview();
    // Asks for a name; empty when the user cancelled or the name was
    // refused (the user was told why).
    QString askName(const QString& label);
    bool mayOverwrite(const QString& path);
    void say(const QString& text, bool critical = false);

    Ui::Dialog* ui;
    QString opendesignname;
    QPointer<PortMasterAllPorts> port;
    int designstate = 0;
    int currentrow = 0;
    QPointer<designobj> previewdesign;
};

#endif
