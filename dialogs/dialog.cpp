/*
 * Lists the designs of the designs folder and lets the user preview, open, duplicate, rename or
 * delete them. setupdesigns comes first, as it sets the port and fills the list. A selection goes
 * through on_listView_clicked, which takes the preview from a cache or starts a read whose end,
 * previewRead, calls it again. The outcome stays in selecteddesignpath and newdesign after the
 * dialog hides. Copies and renames run on a pool thread; while filework is set the other actions
 * are refused and closing is put off until fileWorkDone.
 */
#include "dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureInterface>
#include <QLayout>
#include <QListWidgetItem>
#include <QThreadPool>
#include <QTimer>

#include "baseblockentity.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designfiles.h"
#include "designobj.h"
#include "designreadjob.h"
#include "dialogslog.h"
#include "displayview.h"
#include "globals.h"
#include "growtocontents.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "progressbar.h"
#include "rapidinputdialog.h"
#include "softwaredefaults.h"
#include "readallxml.h"
#include "typeddesignname.h"
#include "ui_dialog.h"

namespace {

const QLatin1String DesignExtension(".sim");

// Previews kept at once; the one on show is never dropped.
constexpr int PreviewCacheSize = 16;

// File work that ends within this long shows no form.
constexpr int FileWorkFormDelayMs = 150;

// One function for the whole program, set through setFileWorkHook and run on the pool thread ahead
// of each piece of work.
std::function<void()>& fileWorkHook()
{
    static std::function<void()> hook;
    return hook;
}

// Runs work on the global pool: it goes on to its end whatever becomes of
// the one who asked (the pool is waited for when the program ends), so a
// copy under way is neither lost nor left half made. The future holds the
// message for a failure, empty when the work was done.
QFuture<QString> runBeside(std::function<QString()> work)
{
    QFutureInterface<QString> promise;
    promise.reportStarted();
    QFuture<QString> future = promise.future();
    // Copied here, on the caller's thread, so that the worker does not read the shared hook while
    // it is being set again.
    const std::function<void()> hook = fileWorkHook();
    QThreadPool::globalInstance()->start([promise, work, hook]() mutable {
        if (hook)
            hook();
        const QString failure = work();
        if (!failure.isEmpty())
            qCWarning(lcDialogs).noquote() << failure;
        // The result goes in before the finish is reported, because fileWorkDone reads it as soon
        // as the watcher signals the end.
        promise.reportResult(failure);
        promise.reportFinished();
    });
    return future;
}

}

Dialog::Dialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Dialog)
{
    ui->setupUi(this);
    newdesign = false;
    designstate = 0;
    currentrow = 0;
    ui->btn_delete->setEnabled(false);
    ui->btn_rename->setEnabled(false);
    ui->btn_saveas->setEnabled(false);
    ui->btn_ok->setEnabled(false);
    ui->btn_up1->setToolTip(tr("Previous design"));
    ui->btn_down1->setToolTip(tr("Next design"));
    // The list and the preview grow with the text on large screens.
    growToContents(this, QSizeF(30, 24));
}

Dialog::~Dialog()
{
    // File work under way goes on without the manager.
    delete filework;
    filework = nullptr;
    // A read under way stops before anything it would tell is gone.
    delete previewjob;
    previewjob = nullptr;
    // The cached designs are children of the dialog and are freed by its base class after this
    // body, so the scene has to let go of the one it draws first.
    ui->view_preview->previewScene()->setdesign(nullptr);
    delete ui;
}

void Dialog::setupdesigns(PortMasterAllPorts* machinePort, QString openName, bool readonly)
{
    port = machinePort;
    opendesignname = openName;
    populatelist();
    if (readonly) {
        // Disabling alone would not last: on_listView_clicked enables delete, rename and duplicate
        // again with the next selection. Hiding keeps them out of reach.
        for (QPushButton* button : { ui->btn_newdesign, ui->btn_delete, ui->btn_rename, ui->btn_saveas }) {
            button->hide();
            button->setEnabled(false);
        }
        ui->btn_multiple->setEnabled(false);
    }
    if (lockedToOther())
        ui->btn_ok->hide();
    ui->view_preview->previewScene()->setconnected(connected());
    selecteddesignpath.clear();
}

bool Dialog::connected() const { return port && port->initialised(); }

bool Dialog::lockedToOther() const { return port && port->lockedtoother(); }

// The folder must already end in a separator, as none is added: row "Flower" gives the folder's
// text followed by "Flower.sim".
QString Dialog::rowPath(const QString& rowText) const { return gDesignsFolder + rowText + DesignExtension; }

// Empty both when no row is selected and when several are, so callers treat the two alike as "no
// single design".
QString Dialog::selectedRowText() const
{
    const QList<QListWidgetItem*> selected = ui->listView->selectedItems();
    return selected.size() == 1 ? selected.first()->text() : QString();
}

void Dialog::populatelist()
{
    ui->listView->clear();
    QStringList entries =
        QDir(gDesignsFolder).entryList({ QStringLiteral("*.sim") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The design that is already open is left out of the list. Its name may come with or without
    // the extension: "Plate" and "Plate.sim" both take out "Plate.sim".
    if (!opendesignname.isEmpty()) {
        const QString openFile =
            opendesignname.endsWith(DesignExtension) ? opendesignname : opendesignname + DesignExtension;
        entries.removeOne(openFile);
    }
    entries.removeOne(QStringLiteral("Untitled.sim"));
    for (const QString& entry : qAsConst(entries))
        ui->listView->addItem(entry.left(entry.lastIndexOf(QLatin1Char('.'))));
}

void Dialog::showPreview(designobj* design, const QString& note)
{
    ui->view_preview->previewScene()->setdesign(design);
    ui->view_preview->previewScene()->update();
    ui->titlelabel_3->setText(note.isEmpty() ? tr("Preview") : note);
    // previewOf and its clearing of the cache compare with this pointer to keep the design on show
    // alive, so it must follow what the scene was given.
    previewdesign = design;
}

void Dialog::clearPreview()
{
    // The scene gives up its design first, since dropPreviews frees the cached designs without
    // asking which one is drawn.
    showPreview(nullptr);
    // Files may have changed: read again when next shown.
    delete previewjob;
    previewjob = nullptr;
    // The read that would have carried on a kept press of Open is gone, so the press goes too.
    openwhenread.clear();
    dropPreviews();
}

void Dialog::dropPreviews()
{
    for (const Preview& preview : qAsConst(previews))
        delete preview.design;
    previews.clear();
}

// True just for a read of the one selected row; a read of another row does not hold up Open.
bool Dialog::isReading() const
{
    const QString row = selectedRowText();
    return previewjob && previewjob->isRunning() && !row.isEmpty() && previewjob->path() == rowPath(row);
}

// Gives the cached preview while the file's time and size still match, or null when a read is
// needed or under way; previewRead then brings the result. The pointer leads into the cache, so
// use it before the cache is changed again.
const Dialog::Preview* Dialog::previewOf(const QString& path)
{
    const QFileInfo info(path);
    const auto found = previews.constFind(path);
    if (found != previews.constEnd() && found->modified == info.lastModified() && found->size == info.size())
        return &*found;
    if (previewjob && previewjob->path() == path && previewjob->isRunning())
        return nullptr;
    if (found != previews.constEnd()) {
        // A stale design may still be on the screen, and the scene would draw freed memory if it
        // were deleted here.
        if (found->design != previewdesign)
            delete found->design;
        previews.remove(path);
    }
    // A full cache is cleared in one go, not by age: each entry whose design is not the one on
    // show is dropped. This comes before the insert, so the new entry is not caught by it.
    if (previews.size() >= PreviewCacheSize) {
        for (auto it = previews.begin(); it != previews.end();) {
            if (it->design != previewdesign) {
                delete it->design;
                it = previews.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Looked at before reading: a large file would keep the preview busy
    // for seconds on every click, and its drawing would hold the window.
    if (info.size() > MaxPreviewBytes) {
        // The refusal is cached like a read design, so the next click on the same unchanged file
        // is answered from the cache.
        Preview preview;
        preview.modified = info.lastModified();
        preview.size = info.size();
        preview.tooLarge = true;
        return &*previews.insert(path, preview);
    }
    // Read beside the window; a read of another row is no longer wanted.
    delete previewjob;
    previewjob = new DesignReadJob(path, nullptr, this);
    // Time and size are those from before the read. If the file is changed while it is read, they
    // no longer match at the next lookup and the file is read again.
    previewjobmodified = info.lastModified();
    previewjobsize = info.size();
    connect(previewjob, &DesignReadJob::finished, this, &Dialog::previewRead);
    previewjob->start();
    return nullptr;
}

void Dialog::previewRead()
{
    // A signal from a job that is no longer the current one is ignored. The member is cleared at
    // once, so that the calls below see no read under way and do not delete the job inside its own
    // signal.
    DesignReadJob* job = previewjob;
    if (!job || job != sender())
        return;
    previewjob = nullptr;
    // Inside its own signal: freed once it has returned.
    job->deleteLater();
    Preview preview;
    preview.modified = previewjobmodified;
    preview.size = previewjobsize;
    if (designobj* design = job->takeDesign()) {
        // Its blocks owned by it, so they go together.
        design->setParent(this);
        for (baseblockentity* block : design->blocks())
            block->setParent(design);
        preview.design = design;
    } else {
        preview.failure = job->failure();
    }
    previews.insert(job->path(), preview);
    const QString row = selectedRowText();
    // The selection may have moved meanwhile to a row answered from the cache. The result is then
    // kept for later but not shown.
    if (row.isEmpty() || rowPath(row) != job->path())
        return;
    // Goes through the selection again, now finding the entry just inserted. Had the file changed
    // since, this would start a new read, and the press of Open below would be kept once more.
    on_listView_clicked(QModelIndex());
    // Open was pressed while the file was read: it goes on now.
    if (openwhenread == job->path()) {
        openwhenread.clear();
        on_btn_ok_clicked();
    }
}

void Dialog::on_listView_clicked(const QModelIndex&)
{
    // The buttons wait for the file work; the list is read again after it.
    if (filework)
        return;
    // Works from the selection and not from the index passed in, so other methods can call it with
    // an empty index to bring buttons and preview up to date.
    const int selected = ui->listView->selectedItems().size();
    if (selected == 0) {
        for (QPushButton* button : { ui->btn_delete, ui->btn_rename, ui->btn_saveas, ui->btn_ok })
            button->setEnabled(false);
        return;
    }
    if (selected > 1) {
        ui->btn_delete->setEnabled(true);
        for (QPushButton* button : { ui->btn_rename, ui->btn_saveas, ui->btn_ok })
            button->setEnabled(false);
        return;
    }
    // Tells on_btn_ok_clicked whether the design may open: 0 lets it through, 1 means no blocks, 2
    // blocks outside the marking window, 3 no stream for the machine. Values above 0 are set only
    // while connected, so offline a faulty design can still be opened and corrected.
    designstate = 0;
    for (QPushButton* button : { ui->btn_delete, ui->btn_rename, ui->btn_saveas, ui->btn_ok })
        button->setEnabled(true);
    const Preview* preview = previewOf(rowPath(selectedRowText()));
    if (!preview) {
        // Shown once read (previewRead).
        showPreview(nullptr, tr("reading the design..."));
        designproblem.clear();
        return;
    }
    designobj* design = preview->design;
    showPreview(design, preview->tooLarge ? tr("too large to preview") : QString());
    designproblem = preview->tooLarge ? QString() : preview->failure;
    if (!design)
        return;

    // The preview encoded once: while connected the machine's own
    // confirmation of that stream says which design it holds; offline only
    // the file's word is left. The encoding leaves the barcode-counter
    // indication of the design on show as it was.
    QString encodeError;
    QByteArray stream;
    if (connected()) {
        const bool indication = gSoftDefaults && gSoftDefaults->barcodecounter;
        commonviewfunc encoder;
        stream = encoder.MaketheBytestoSend(design);
        encodeError = encoder.StreamError();
        if (gSoftDefaults)
            gSoftDefaults->barcodecounter = indication;
    }
    const bool held = connected() ? port->machineHolds(stream) : design->IsDesignLoaded();
    if (lockedToOther() || held) {
        ui->btn_ok->hide();
        return;
    }
    if (!connected()) {
        ui->btn_ok->setText(tr("Open"));
        ui->btn_ok->show();
        return;
    }
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    ui->btn_ok->setText(tr("Open && Sync"));
    ui->btn_ok->show();
    // The first match decides the message. An empty design is caught before the stream is looked
    // at, so it is reported as having no blocks even when it also gives no stream.
    if (design->blocks().isEmpty()) {
        designstate = 1;
        return;
    }
    if (commonviewfunc().TestOutofWindow(design)) {
        designstate = 2;
        return;
    }
    if (stream.isEmpty()) {
        designstate = 3;
        designproblem = encodeError;
    }
}

// Counts an open message or input box for as long as this object lives; its scope therefore sets
// how long the button handlers refuse new work. A count rather than a flag lets boxes overlap.
Dialog::Asking::Asking(Dialog* manager)
    : manager(manager)
{
    ++manager->openboxes;
}

Dialog::Asking::~Asking()
{
    // The box runs its own event loop, in which the dialog may have been destroyed; then there is
    // no count left to lower.
    if (manager)
        --manager->openboxes;
}

void Dialog::on_listView_doubleClicked(const QModelIndex&) { on_btn_ok_clicked(); }

void Dialog::on_btn_ok_clicked()
{
    if (asking() || filework)
        return;
    newdesign = false;
    const int selected = ui->listView->selectedItems().size();
    if (selected == 0)
        return;
    if (selected > 1) {
        hide();
        return;
    }
    // What the design allows is known once its file is read: the press
    // is kept until then, and a second one changes nothing.
    if (isReading()) {
        openwhenread = rowPath(selectedRowText());
        return;
    }
    openwhenread.clear();
    switch (designstate) {
    case 1:
        say(tr("There are no blocks in the design. Cannot open the design."), true);
        return;
    case 2:
        say(tr("Some Blocks are going out of marking window. Please open the design in Offline mode and correct the "
               "design."),
            true);
        return;
    case 3:
        if (!designproblem.isEmpty())
            say(tr("The design cannot be sent to the machine.\n%1\nPlease open the design in Offline mode and correct "
                   "it.")
                    .arg(designproblem),
                true);
        else
            say(tr("There is some unknown problem in the design. Please open the design in Offline mode and check "
                   "for errors."),
                true);
        return;
    default:
        break;
    }
    // Hiding ends a running exec() but keeps the dialog and its members, so the path can still be
    // read afterwards.
    selecteddesignpath = rowPath(selectedRowText());
    hide();
}

void Dialog::on_btn_newdesign_clicked()
{
    if (asking() || filework)
        return;
    newdesign = true;
    hide();
}

void Dialog::on_btn_cancel_clicked()
{
    if (asking())
        return;
    // The press is remembered, and fileWorkDone calls this method again when the work has ended.
    if (filework) {
        closewhendone = true;
        return;
    }
    newdesign = false;
    selecteddesignpath.clear();
    hide();
}

void Dialog::on_btn_delete_clicked()
{
    if (asking() || filework)
        return;
    int answer = 0;
    {
        const Asking box(this);
        answer = custombox::showcustombox(
            tr("Do you really want to delete the selected designs? \n The Designs will be permanently deleted."),
            QString(), tr("Yes"), tr("No"), 1000, this);
        // With the dialog gone no member may be touched, so this leaves before the list is used.
        // The inner scope also ends the count before say() opens a box of its own.
        if (!box.alive())
            return;
    }
    if (answer != 2)
        return;
    QStringList kept;
    for (QListWidgetItem* item : ui->listView->selectedItems()) {
        // One failure does not stop the rest: the reasons are gathered and told together at the
        // end. A file that is already gone counts as deleted.
        QFile file(rowPath(item->text()));
        if (file.exists() && !file.remove())
            kept << QStringLiteral("%1: %2").arg(item->text(), file.errorString());
    }
    populatelist();
    clearPreview();
    // The list was filled anew and has no selection, so this turns off the buttons that need one.
    on_listView_clicked(QModelIndex());
    if (!kept.isEmpty())
        say(tr("These designs could not be deleted:\n%1").arg(kept.join(QLatin1Char('\n'))), true);
}

// Returns an empty name when the entry was not accepted or the dialog went away while asking.
// Callers must test for it before they touch a member, as they might no longer have a dialog.
QString Dialog::askName(const QString& label)
{
    QString entered;
    {
        const Asking box(this);
        entered = rapidinputdialog::gettext(label, QString(), false, true, this);
        if (!box.alive())
            return QString();
    }
    const TypedDesignName typed = TypedDesignName::check(entered);
    if (typed.status == TypedDesignName::Refused)
        say(typed.reason, true);
    return typed.status == TypedDesignName::Accepted ? typed.name : QString();
}

// A free name needs no question. False covers both a refusal and a dialog destroyed while the box
// was open, so callers just return.
bool Dialog::mayOverwrite(const QString& path)
{
    if (!QFile::exists(path))
        return true;
    const Asking box(this);
    const int answer =
        custombox::showcustombox(tr("Design with same name already exists. \n Do you want to over write the design?"),
                                 QString(), tr("Yes"), tr("No"), 1000, this);
    return box.alive() && answer == 2;
}

void Dialog::on_btn_saveas_clicked()
{
    if (asking() || filework)
        return;
    const QString source = selectedRowText();
    if (source.isEmpty())
        return;
    const QString name = askName(tr("Save Design As..."));
    if (name.isEmpty())
        return;
    const QString target = rowPath(name);
    if (!mayOverwrite(target))
        return;
    // The file is read whole before the target is replaced: a copy onto
    // itself loses nothing. Copied beside the window.
    const QString sourcePath = rowPath(source);
    // The work captures copies and not the dialog, because it runs on another thread and may
    // outlive it. tr() is static and needs no object.
    startFileWork(tr("Duplicating the design %1...").arg(source), [source, sourcePath, target, name]() {
        QString reason;
        bool readable = true;
        if (DesignFiles::duplicateDesign(sourcePath, target, name, &reason, &readable))
            return QString();
        // Tells a source that could not be read from a copy that could not be written: for the
        // first, the message names the source design and puts the detailed reason on a line below.
        if (!readable) {
            QString failure = reason;
            reason = tr("The design %1 could not be read.").arg(source);
            if (!failure.isEmpty())
                reason += QLatin1Char('\n') + failure;
        }
        return tr("The design was not duplicated:\n%1").arg(reason);
    });
}

void Dialog::on_btn_rename_clicked()
{
    if (asking() || filework)
        return;
    const QString source = selectedRowText();
    if (source.isEmpty())
        return;
    const QString name = askName(tr("Give new name for this design."));
    if (name.isEmpty())
        return;
    const QString sourcePath = rowPath(source);
    const QString target = rowPath(name);
    // A new name for the same file rewrites it in place: nothing to ask.
    if (name != source && !mayOverwrite(target))
        return;
    startFileWork(tr("Renaming the design %1...").arg(source), [sourcePath, target, name]() {
        QString reason;
        if (DesignFiles::renameDesign(sourcePath, target, name, &reason))
            return QString();
        return tr("The design was not renamed and keeps its file:\n%1").arg(reason);
    });
}

void Dialog::setFileWorkHook(std::function<void()> hook) { fileWorkHook() = std::move(hook); }

void Dialog::startFileWork(const QString& caption, std::function<QString()> work)
{
    if (filework)
        return;
    // Nothing else is asked of the files meanwhile: one copy, one name.
    // Close stays: pressed meanwhile, the manager closes once the work is
    // done (and told).
    waitingwidgets.clear();
    for (QWidget* widget :
         std::initializer_list<QWidget*> { ui->btn_newdesign, ui->btn_rename, ui->btn_saveas, ui->btn_delete,
                                           ui->btn_ok, ui->btn_multiple, ui->btn_up1, ui->btn_down1, ui->listView }) {
        // The state before is stored, not assumed: a button that was already disabled comes back
        // disabled.
        waitingwidgets.append({ QPointer<QWidget>(widget), widget->isEnabled() });
        widget->setEnabled(false);
    }
    // Connected before the future is set, so that the end of very short work is not missed.
    filework = new QFutureWatcher<QString>(this);
    connect(filework, &QFutureWatcher<QString>::finished, this, &Dialog::fileWorkDone);
    filework->setFuture(runBeside(std::move(work)));
    // The timer may fire after this work has ended. If one copy ends after 100 ms and another
    // starts at 120 ms, the first timer finds a different watcher at 150 ms and shows no form for
    // the second.
    const QPointer<QFutureWatcher<QString>> watched(filework);
    QTimer::singleShot(FileWorkFormDelayMs, this, [this, watched, caption] {
        if (!watched || watched != filework || fileworkform)
            return;
        // Over the middle of the manager, as Open shows its reading.
        auto* form = new progressbar(this);
        form->setObjectName(QStringLiteral("designfileworkprogress"));
        form->setAccessibleName(caption);
        form->setAttribute(Qt::WA_StyledBackground);
        form->setStyleSheet(QStringLiteral("#designfileworkprogress { background: palette(window); "
                                           "border: 1px solid palette(mid); }"));
        form->layout()->setContentsMargins(8, 6, 8, 8);
        form->initprogress(0, caption);
        form->adjustSize();
        // At least half the manager's width, then centered by hand, as the form is a child outside
        // the layout: in a dialog 800 wide, a form of 400 stands at x = 200.
        form->resize(qMax(form->width(), width() / 2), form->minimumSizeHint().height());
        form->move((width() - form->width()) / 2, (height() - form->height()) / 2);
        form->raise();
        form->show();
        fileworkform = form;
    });
}

void Dialog::fileWorkDone()
{
    QFutureWatcher<QString>* done = filework;
    if (!done || done != sender())
        return;
    // Cleared first, because on_listView_clicked and on_btn_cancel_clicked below hold back while
    // it is set.
    filework = nullptr;
    const QString failure = done->result();
    // Inside its own signal: freed once it has returned.
    done->deleteLater();
    // Null when the work ended before the form was due; deleting null does nothing.
    delete fileworkform.data();
    // The old states come back before on_listView_clicked runs, so that the new selection has the
    // last word on the buttons.
    for (const auto& widget : qAsConst(waitingwidgets)) {
        if (widget.first)
            widget.first->setEnabled(widget.second);
    }
    waitingwidgets.clear();
    populatelist();
    newdesign = false;
    selecteddesignpath.clear();
    clearPreview();
    on_listView_clicked(QModelIndex());
    if (!failure.isEmpty()) {
        // The message box can outlast the dialog, so closewhendone may be read only if the dialog
        // is still there.
        const QPointer<Dialog> alive(this);
        say(failure, true);
        if (!alive)
            return;
    }
    // Closed while the files were worked on: it closes now.
    if (closewhendone) {
        closewhendone = false;
        on_btn_cancel_clicked();
    }
}

// Escape and the window's own close button come through here and not through the cancel button, so
// the wait for file work is needed here as well.
void Dialog::reject()
{
    if (filework) {
        closewhendone = true;
        return;
    }
    QDialog::reject();
}

void Dialog::on_btn_multiple_clicked(bool checked)
{
    ui->listView->setSelectionMode(checked ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    // The label names the mode that the next press switches to, not the current one.
    ui->btn_multiple->setText(checked ? tr("Single") : tr("Multiple"));
}

void Dialog::on_btn_up1_clicked() { moveCursorTo(currentrow - 1); }

void Dialog::on_btn_down1_clicked() { moveCursorTo(currentrow + 1); }

// A row outside the list is ignored, so the arrow handlers can pass the neighbouring row without
// checking. With 5 designs, rows 0 to 4 are accepted.
void Dialog::moveCursorTo(int row)
{
    if (row >= 0 && row < ui->listView->count())
        ui->listView->setCurrentRow(row);
}

void Dialog::on_listView_currentRowChanged(int row)
{
    // The row is -1 when there is no current one. Next then leads to row 0, while Previous asks
    // for -2, which moveCursorTo ignores.
    currentrow = row;
    ui->btn_up1->setEnabled(row != 0);
    ui->btn_down1->setEnabled(row != ui->listView->count() - 1);
    on_listView_clicked(ui->listView->currentIndex());
}

void Dialog::say(const QString& text, bool critical)
{
    // Counted like a question, so a button handler reached while the message is open does not
    // start anything.
    const Asking box(this);
    messagebox::tell(this, critical ? QMessageBox::Critical : QMessageBox::Information, text, windowTitle(),
                     messagebox::OkButton::NotDefault);
}
