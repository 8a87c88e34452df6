#ifndef PLTFILELIST_H
#define PLTFILELIST_H

#include <QDialog>
#include <QModelIndex>
#include <QString>

namespace Ui {
class PLTFileList;
}

// Picks one file by name from the program's data folders: a logo shape
// (mode 0: the built-in shapes, ":"-prefixed and yellow, then the PLT and
// DXF folders) or a barcode-printer template (mode 1: the PRN files of the
// Designs folder). Browse copies a file from anywhere into the folder its
// own suffix belongs to and lists it; a name already there is never
// overwritten, and the user is told why nothing was copied. The answer is a
// name, not a path; empty when the user cancelled.
class PLTFileList : public QDialog
{
    Q_OBJECT
public:
    explicit PLTFileList(QWidget* parent = nullptr);
    ~PLTFileList() override;

    void fillthelist(const QString& title, int mode);
    // Builds a chooser, runs it modally and returns the chosen name.
    static QString choosefile(const QString& title, int mode, QWidget* parent = nullptr);

    QString chosenName() const { return chosenfile; }

private slots:
    void on_listView_clicked(QModelIndex index);
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_listView_doubleClicked(QModelIndex index);
    void on_btn_browse_clicked();

private:
    // The data folder a browsed file belongs in, by its own suffix; empty
    // when it belongs in none of this mode's folders.
    QString folderFor(const QString& path) const;
    void tell(const QString& message);

    Ui::PLTFileList* ui;
    QString chosenfile;
    int mode = 0;
};

#endif
