#include "designfilesession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designeditor.h"
#include "designfiles.h"
#include "designopening.h"
#include "designobj.h"
#include "designonshow.h"
#include "dialog.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinesession.h"
#include "messagebox.h"
#include "mylistofblocks.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "rapidinputdialog.h"
#include "readallxml.h"
#include "safefilename.h"
#include "scopedbox.h"
#include "sidepanelhost.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "typeddesignname.h"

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

DesignFileSession::DesignFileSession(QWidget* window, mymainview* view, QUndoGroup* undoGroup, DesignOnShow* shown,
                                     MachineSession* machine, SidePanelHost* panels)
    : QObject(window)
    , window(window)
    , view(view)
    , undogroup(undoGroup)
    , shown(shown)
    , machine(machine)
    , panels(panels)
{
}

Dialog* DesignFileSession::designManager() const { return designmanager.data(); }

bool DesignFileSession::isOpening() const { return shown->isOpening(); }

void DesignFileSession::tell(const QString& text, bool critical)
{
    // Untitled, as the program's other boxes are: a screen reader then
    // names the box by its text, not by the program's name.
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text);
}

// --- new designs and the design on show ---------------------------------------

void DesignFileSession::createnewdesign()
{
    auto* design = new designobj;
    design->SetDesignDefaults();
    showDesign(design);
}

void DesignFileSession::showDesign(designobj* design)
{
    // The design being sent is gone: its resend stops with it.
    machine->stopResending();
    view->mainscene->clearSelection();
    if (view->editor->undostack)
        undogroup->removeStack(view->editor->undostack);
    view->editor->removeundostack();
    shown->replace(design);
    showOnCanvas(design);
    storeCurrentDesignName();
    panels->closeArea();
}

void DesignFileSession::showOnCanvas(designobj* design)
{
    view->editor->adddesignblkstoscene(design);
    view->mainscene->designname = design->DesignName();
    view->editor->initialiseundostack();
    undogroup->addStack(view->editor->undostack);
    undogroup->setActiveStack(view->editor->undostack);
    view->mainscene->update();
}

void DesignFileSession::storeCurrentDesignName()
{
    designobj* design = shown->design();
    if (!gSoftDefaults || !design)
        return;
    gSoftDefaults->CurrentDesign = design->DesignName();
    createmachinexml writer;
    writer.CreateSoftPrefXML(gSoftDefaults);
}

// --- a design read back from the machine ------------------------------------------

bool DesignFileSession::readDesignFile(const QString& path)
{
    readallxml reader;
    return reader.readdesignxml(path, shown->design(), view->editor, true);
}

void DesignFileSession::showBlocksReadBack()
{
    designobj* design = shown->design();
    view->mainscene->designname = design->DesignName();
    const QList<baseblockentity*> blocks = design->blocks();
    for (baseblockentity* block : blocks) {
        if (auto* text = qobject_cast<textpathitem*>(block)) {
            view->editor->addtextobject(text);
        } else if (auto* path = qobject_cast<linecurvepathitem*>(block)) {
            if (path->TypeofBlock() == CommonFunctions::Vector)
                view->editor->addvectorblock(path);
            else if (path->TypeofBlock() == CommonFunctions::Point)
                view->editor->addpointblock(path);
        }
    }
    view->mainscene->clearSelection();
    view->mainscene->update();
}

void DesignFileSession::showreadbackdesign()
{
    machine->stopResending();
    showOnCanvas(shown->design());
    if (gSoftDefaults)
        gSoftDefaults->CurrentDesign = shown->design()->DesignName();
}

// --- the question and saving ----------------------------------------------------

bool DesignFileSession::maySetAsideDesign()
{
    if (shown->isClean())
        return true;
    const int answer =
        custombox::showcustombox(tr("The current design has changes that are not saved. Do you want to save them?"),
                                 QString(), tr("Yes"), tr("No"), 1000, window);
    if (answer == 3)
        return true;
    if (answer != 2)
        return false;
    const bool saved = isUntitled(shown->design()) ? savecurrentdialog() : savecurrentdesign();
    if (saved && undogroup->activeStack())
        undogroup->activeStack()->setClean();
    return saved;
}

bool DesignFileSession::setAsideCurrentDesign(bool forgetOnMachine)
{
    if (!maySetAsideDesign())
        return false;
    if (!forgetOnMachine)
        return true;
    // Another design goes to the machine next: the one on show stops
    // counting as held from now on.
    machine->forgetMachineDesign();
    if (isUntitled(shown->design()))
        return true;
    // Clean (or saved just now): the file holds this design, so writing it
    // again changes only the flag, which the write takes from the machine's
    // copy, forgotten just now.
    if (shown->isClean())
        return savecurrentdesign();
    // The edits were discarded: only the file's flag changes.
    const QString path = createmachinexml::designFilePath(shown->design()->DesignName());
    QString reason;
    if (!QFile::exists(path) || DesignFiles::clearLoadedFlag(path, &reason))
        return true;
    tell(DesignFiles::notSavedMessage(path, reason), true);
    return false;
}

bool DesignFileSession::writeCurrentDesign()
{
    QString reason;
    if (shown->write(&reason))
        return true;
    if (shown->design())
        tell(DesignFiles::notSavedMessage(shown->filePath(), reason), true);
    return false;
}

// While a design is being opened nothing is written.
bool DesignFileSession::savecurrentdesign() { return shown->save(); }

bool DesignFileSession::savecurrentdialog()
{
    view->mainscene->clearSelection();
    designobj* design = shown->design();
    if (!design)
        return false;
    if (isUntitled(design)) {
        const TypedDesignName typed = TypedDesignName::check(
            rapidinputdialog::gettext(tr("Save New Design As..."), QString(), false, true, window));
        if (typed.status == TypedDesignName::Cancelled)
            return false;
        if (typed.status == TypedDesignName::Refused) {
            tell(typed.reason, true);
            return false;
        }
        // The whole name as typed, dots and all: the file asked about is the
        // file written.
        if (QFile::exists(createmachinexml::designFilePath(typed.name))
            && custombox::showcustombox(
                   tr("Design with same name already exists. \n Do you want to over write the design?"), QString(),
                   tr("Yes"), tr("No"), 1000, nullptr)
                != 2)
            return false;
        design->SetDesignName(typed.name);
        view->mainscene->designname = typed.name;
        view->mainscene->update();
        if (!writeCurrentDesign()) {
            design->SetDesignName(UntitledName);
            view->mainscene->designname = UntitledName;
            view->mainscene->update();
            return false;
        }
    } else if (!writeCurrentDesign()) {
        return false;
    }
    storeCurrentDesignName();
    return true;
}

void DesignFileSession::save()
{
    if (machine->isMarking()) {
        machine->showMarkingInProgress();
        return;
    }
    if (!savecurrentdialog())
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
    if (machine->isMarking()) {
        machine->showMarkingInProgress();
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
            manager->setupdesigns(gPort, shown->design() ? shown->design()->DesignName() : QString(), false);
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
                createnewdesign();
            return;
        }
    }
    if (path.isEmpty())
        return;
    if (machine->isMarking()) {
        machine->showMarkingInProgress();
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
    if (machine->isMarking()) {
        qDeleteAll(opened->blocks());
        delete opened;
        machine->showMarkingInProgress();
        return;
    }
    const bool sending = machine->sendsOpenedDesigns();
    const QStringList warnings = reading->warnings();
    const QString nameNote = nameDesignAfterFile(opened, path);
    if (!setAsideCurrentDesign(sending)) {
        qDeleteAll(opened->blocks());
        delete opened;
        return;
    }

    const DesignOnShow::Opening busy(shown);
    showDesign(opened);
    if (!nameNote.isEmpty())
        tell(nameNote, false);
    if (!warnings.isEmpty())
        tell(openedWarnings(warnings), false);
    if (sending)
        sendOpenedDesign();
}

void DesignFileSession::sendOpenedDesign()
{
    if (machine->areCountersUnknown()) {
        // Its counters stepped on the machine were never read back: the
        // sync reads them first, once the open is done.
        QTimer::singleShot(0, machine, &MachineSession::sync);
        return;
    }
    const QByteArray bytes = shown->encodeToSend();
    if (bytes.isEmpty()) {
        tell(tr("There is some unknown problem in the design. Please open the design in Offline mode and check "
                "for errors."),
             true);
    } else {
        machine->sendOpenedDesign(bytes);
    }
    if (gSoftDefaults && gSoftDefaults->maintoolbar && gSoftDefaults->barcodecounter)
        tell(tr("Current Design has a barcode block. The barcode block has a counter. A counter will not work "
                "in standalone working. You are required to keep this device continously connected to the "
                "machine and use marking command from screen for counter to work."),
             false);
}

// --- quitting -----------------------------------------------------------------

bool DesignFileSession::confirmQuit()
{
    // Leaving now would cut the machine off mid-job and skip the counters.
    if (machine->isMarking()) {
        machine->showMarkingInProgress();
        return false;
    }
    const bool connected = machine->isConnected();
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
        machine->switchOff();
    return true;
}
