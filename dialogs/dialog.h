#ifndef DIALOG_H
#define DIALOG_H

#include <QDateTime>
#include <QDialog>
#include <QFutureWatcher>
#include <QHash>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <functional>

#include "designobj.h"

class DesignReadJob;
class PortMasterAllPorts;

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
    // Why the selected design cannot be opened or sent (the reader's or the
    // encoder's reason); empty when it can, or when no reason is known.
    QString designProblem() const { return designproblem; }
    // Whether the selected design's file is being read for its preview
    // (Open then waits for it).
    bool isReading() const;

    // Design files larger than this are not read for the preview.
    static constexpr qint64 MaxPreviewBytes = 4 * 1024 * 1024;

    // Whether a Duplicate or Rename is at work on the files (beside the
    // window; the manager's buttons wait for it).
    bool isWorkingOnFiles() const { return filework != nullptr; }
    // Run on the working thread before each piece of file work: tests hold
    // it there to see the manager while the work is under way.
    static void setFileWorkHook(std::function<void()> hook);

    // Escape and the window's close button: while files are being worked
    // on, the manager closes once the work is done (and told).
    void reject() override;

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
    // A design file read once for the preview, kept while it is unchanged.
    struct Preview
    {
        QDateTime modified;
        qint64 size = 0;
        designobj* design = nullptr; // owned by the dialog
        bool tooLarge = false;
        QString failure;
    };
    // The file's preview when it has been read and is unchanged; null
    // otherwise (a read of it is then started, unless one runs).
    const Preview* previewOf(const QString& path);
    void previewRead();
    void dropPreviews();
    void showPreview(designobj* design, const QString& note = QString());
    void clearPreview();
    // Asks for a name; empty when the user cancelled or the name was
    // refused (the user was told why).
    QString askName(const QString& label);
    bool mayOverwrite(const QString& path);
    void say(const QString& text, bool critical = false);
    // Runs work (which returns the message for a failure, empty when it
    // worked) beside the window; the manager's buttons and list wait, a
    // form with the caption shows after a moment, and fileWorkDone follows.
    void startFileWork(const QString& caption, std::function<QString()> work);
    void fileWorkDone();
    // While one of the manager's boxes is open its own buttons are not
    // answered again (a second Save As, a Cancel that would tear the
    // manager down under the box). Held for the life of a box; alive()
    // tells whether the manager outlived it.
    class Asking
    {
    public:
        explicit Asking(Dialog* manager);
        ~Asking();
        bool alive() const { return !manager.isNull(); }

    private:
        QPointer<Dialog> manager;
    };
    bool asking() const { return openboxes > 0; }
    int openboxes = 0;

    Ui::Dialog* ui;
    QString opendesignname;
    QPointer<PortMasterAllPorts> port;
    int designstate = 0;
    int currentrow = 0;
    QPointer<designobj> previewdesign;
    QString designproblem;
    QHash<QString, Preview> previews;
    // The preview read under way (one at a time), and whether Open was
    // pressed meanwhile.
    DesignReadJob* previewjob = nullptr;
    QDateTime previewjobmodified;
    qint64 previewjobsize = 0;
    QString openwhenread;
    // The file work under way (one at a time); it goes on to its end should
    // the manager go first. The widgets it disabled, with their states.
    QFutureWatcher<QString>* filework = nullptr;
    QList<QPair<QPointer<QWidget>, bool>> waitingwidgets;
    QPointer<QWidget> fileworkform;
    bool closewhendone = false;
};

#endif
