#include "designfilesession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include "baseblockentity.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designfiles.h"
#include "designeditor.h"
#include "designopening.h"
#include "designreplacer.h"
#include "designobj.h"
#include "designonshow.h"
#include "dialog.h"
#include "globals.h"
#include "markingnotice.h"
#include "messagebox.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "safefilename.h"
#include "scopedbox.h"
#include "softwaredefaults.h"

namespace {

const QLatin1String UntitledName("Untitled");

bool isUntitled(designobj* design) { return !design || design->DesignName() == UntitledName; }

// What the reader replaced in an opened design, each thing once and at most
// this many: a design of thousands of blocks that all lack one logo file
// would otherwise fill a box taller than the screen, its OK out of reach.
constexpr int ListedWarnings = 8;

QString openedWarnings(QStringList warnings)
{
    const int all = warnings.size();
    warnings.removeDuplicates();
    QStringList lines = warnings.mid(0, ListedWarnings);
    if (lines.size() < all)
        lines << QCoreApplication::translate("DesignFileSession", "Warnings in all: %1").arg(all);
    return QCoreApplication::translate("DesignFileSession", "The design was opened, but:\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}

} // namespace

DesignFileSession::DesignFileSession(QWidget* window, mymainview* view, DesignOnShow* shown, DesignReplacer* replacer,
                                     PortMasterAllPorts* port)
    : QObject(window)
    , window(window)
    , view(view)
    , shown(shown)
    , replacer(replacer)
    , port(port)
{
}

Dialog* DesignFileSession::designManager() const { return designmanager.data(); }

bool DesignFileSession::isOpening() const { return shown->isOpening(); }

bool DesignFileSession::isMarking() const { return port && port->markinginprogress(); }

bool DesignFileSession::sendsOpenedDesigns() const { return port && port->initialised() && !port->lockedtoother(); }

void DesignFileSession::tell(const QString& text, bool critical)
{
    // Untitled, as the program's other boxes are: a screen reader then
    // names the box by its text, not by the program's name.
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text);
}

// --- setting the design on show aside, and saving -------------------------------

bool DesignFileSession::setAsideCurrentDesign(bool forgetOnMachine)
{
    if (!replacer->maySetAside())
        return false;
    if (!forgetOnMachine)
        return true;
    // Another design goes to the machine next: the one on show stops
    // counting as held from now on.
    shown->forgetMachineDesign();
    if (isUntitled(shown->design()))
        return true;
    // Clean (or saved just now): the file holds this design, so writing it
    // again changes only the flag, which the write takes from the machine's
    // copy, forgotten just now.
    if (shown->isClean())
        return shown->save();
    // The edits were discarded: only the file's flag changes.
    const QString path = createmachinexml::designFilePath(shown->design()->DesignName());
    QString reason;
    if (!QFile::exists(path) || DesignFiles::clearLoadedFlag(path, &reason))
        return true;
    tell(DesignFiles::notSavedMessage(path, reason), true);
    return false;
}

void DesignFileSession::save()
{
    if (isMarking()) {
        markingnotice::tellMarkingInProgress(window);
        return;
    }
    if (!replacer->saveWithName())
        return;
    shown->clearHistory();
    tell(tr("Design successfully saved"), false);
}

// --- opening ------------------------------------------------------------------

QString DesignFileSession::nameDesignAfterFile(designobj* design, const QString& path)
{
    // A design is its file: saved again, it goes back to the file it came
    // from, never to the file of the name written inside it.
    QString fileName = QFileInfo(path).fileName();
    if (fileName.endsWith(QLatin1String(".sim")))
        fileName.chop(4);
    const QString inner = design->DesignName();
    if (inner == fileName)
        return QString();
    if (!isSafeFileName(fileName)) {
        // No name can be saved under: Save asks for one.
        design->SetDesignName(UntitledName);
        return tr("The file name %1 cannot be used as a design name. The design is shown as \"%2\"; give it a name "
                  "when you save it.")
            .arg(QFileInfo(path).fileName(), UntitledName);
    }
    design->SetDesignName(fileName);
    if (!isSafeFileName(inner))
        return tr("The name stored inside the design file is not a usable design name. The design is shown and "
                  "saved as \"%1\", the name of its file.")
            .arg(fileName);
    return tr("The name stored inside the design file, \"%1\", differs from the file's name. The design is shown "
              "and saved as \"%2\", the name of its file.")
        .arg(inner, fileName);
}

void DesignFileSession::opendesigns(QString path)
{
    // One design is read at a time; the first goes on.
    if (readingfile)
        return;
    view->mainscene->clearSelection();
    if (isMarking()) {
        markingnotice::tellMarkingInProgress(window);
        return;
    }
    if (path.isEmpty()) {
        bool wantsNew = false;
        {
            // Owned by the window too: should the window go while the
            // manager is open, the manager goes with it and nothing of it is
            // read afterwards.
            const ScopedBox<Dialog> manager(new Dialog(window));
            designmanager = manager.get();
            manager->setupdesigns(port, shown->design() ? shown->design()->DesignName() : QString(), false);
            manager->exec();
            if (!manager)
                return;
            wantsNew = manager->newdesign;
            path = manager->selecteddesignpath;
            manager->close();
            designmanager = nullptr;
        }
        if (wantsNew) {
            if (setAsideCurrentDesign(true))
                replacer->showNewDesign();
            return;
        }
    }
    if (path.isEmpty())
        return;
    if (isMarking()) {
        markingnotice::tellMarkingInProgress(window);
        return;
    }
    // The file is read first, the window going on with its events: a file
    // that cannot be read leaves the current design as it is. The blocks
    // join the window once the design replaces the one on show.
    std::unique_ptr<DesignReadJob> reading;
    {
        const QPointer<DesignFileSession> alive(this);
        const QScopedValueRollback<bool> busy(readingfile, true);
        reading = designopening::read(window, path, view->editor);
        if (!alive || reading->isRunning())
            return;
    }
    if (!reading->succeeded()) {
        QString text = tr("Some Problem in opening the Design %1. \nThe current design stays open.")
                           .arg(QDir::toNativeSeparators(path));
        if (!reading->failure().isEmpty())
            text += QLatin1Char('\n') + reading->failure();
        tell(text, true);
        return;
    }
    designobj* opened = reading->takeDesign();
    // Marking may have begun while the file was read.
    if (isMarking()) {
        qDeleteAll(opened->blocks());
        delete opened;
        markingnotice::tellMarkingInProgress(window);
        return;
    }
    const bool sending = sendsOpenedDesigns();
    const QStringList warnings = reading->warnings();
    const QString nameNote = nameDesignAfterFile(opened, path);
    if (!setAsideCurrentDesign(sending)) {
        qDeleteAll(opened->blocks());
        delete opened;
        return;
    }

    const DesignOnShow::Opening busy(shown);
    replacer->show(opened);
    if (!nameNote.isEmpty())
        tell(nameNote, false);
    if (!warnings.isEmpty())
        tell(openedWarnings(warnings), false);
    if (sending)
        emit openedForMachine();
}

// --- quitting -----------------------------------------------------------------

bool DesignFileSession::confirmQuit()
{
    // Leaving now would cut the machine off mid-job and skip the counters.
    if (isMarking()) {
        markingnotice::tellMarkingInProgress(window);
        return false;
    }
    const bool connected = port && port->initialised();
    QString question;
    if (!shown->isClean()) {
        question = connected
            ? tr("The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine "
                 "or Press No to Sync the design with machine and then again disconnect.")
            : tr("The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine "
                 "or Press No to Sync the design with machine and then again disconnect.");
    } else {
        question = tr("Confirm Application Close");
    }
    if (custombox::showcustombox(question, QString(), tr("Yes"), tr("No"), 1000, nullptr) != 2)
        return false;
    if (connected)
        port->switchoffmachine(false);
    return true;
}
