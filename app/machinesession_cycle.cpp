// The session's machine cycle: Sync, Mark and Simulate, the marking lock and
// what happens when a run stops, counters after marking and before a sync,
// and axis faults.
#include "machinesession.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include "barcodejob.h"
#include "commonviewfunc.h"
#include "custombox.h"
#include "designobj.h"
#include "globals.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {

const char UntitledName[] = "Untitled";

bool isSymbolFont(int fontType)
{
    return fontType == 3 || fontType == 4;
}

QString barcodeFailure(int result)
{
    switch (result) {
    case BarcodeJob::TemplateUnreadable:
        return MachineSession::tr("the printer template could not be read");
    case BarcodeJob::JobFileUnwritable:
        return MachineSession::tr("the filled job could not be kept in the Settings folder");
    case BarcodeJob::NoTemplateOrCombination:
        return MachineSession::tr("the barcode-printer block has no template or no texts to fill in");
    case BarcodeJob::NoLocation:
        return MachineSession::tr("the barcode-printer block names no printer");
    case BarcodeJob::UnknownLocation:
        return MachineSession::tr("the printer location is not a printer port");
    case BarcodeJob::NoTextBlockNamed:
        return MachineSession::tr("the template names no text block of the design");
    case BarcodeJob::PrinterWriteFailed:
        return MachineSession::tr("the printer did not take the whole job");
    default:
        return MachineSession::tr("error %1").arg(result);
    }
}

} // namespace

void MachineSession::clearPendingMachineActions()
{
    markaftersync = false;
    simulateaftersync = false;
    syncowed = false;
}

bool MachineSession::saveBeforeSync()
{
    designobj* design = host->designOnShow();
    if (!design)
        return false;
    if (design->DesignName() != QLatin1String(UntitledName))
        return host->savecurrentdesign();
    // A new design is named the way Save names it: the typed name checked,
    // a file of that name replaced only on "Yes", nothing written otherwise.
    return host->savecurrentdialog();
}

void MachineSession::sync()
{
    if (!port || !host->designOnShow())
        return;
    designobj* design = host->designOnShow();
    if (port->markinginprogress) {
        showMarkingInProgress();
        return;
    }
    if (!port->initialised) {
        clearPendingMachineActions();
        tell(tr("The design was not sent: the machine is not connected."));
        return;
    }
    if (countersUnknownFor(design) && !port->lockedtoother) {
        // The machine stepped counters that never came back: they are
        // read before the design goes, so no serial is marked twice.
        readCountersBeforeSync();
        return;
    }

    commonviewfunc stream;
    if (stream.TestOutofWindow(design)) {
        clearPendingMachineActions();
        tell(tr("Design cound not be Synced with the machine. Some Blocks are going out of marking window. "
                      "Please correct that and sync again."));
        return;
    }

    // What goes now replaces what the machine holds: from here on the file
    // claims nothing until the machine confirms the new bytes.
    port->machineDesign().transferStarted();
    if (!saveBeforeSync()) {
        clearPendingMachineActions();
        if (design->DesignName() == QLatin1String(UntitledName)) {
            // Only an explicit "Yes" gives the new design up for the
            // machine's; "Cancel" and a closed box keep it.
            const int answer = custombox::showcustombox(
                tr("The new design could not be synced to the machine. Do you want to discard this new design "
                   "and read the design from the machine?"),
                tr("Cancel"), tr("Yes"), tr("No"), 0, window);
            if (answer == 2) {
                if (port->markinginprogress)
                    showMarkingInProgress();
                else
                    port->getdesignnamefrommachine();
            }
        } else {
            tell(tr("Design cound not be Synced with the machine."));
        }
        return;
    }

    const QByteArray bytes = stream.MaketheBytestoSend(design);
    if (bytes.isEmpty()) {
        clearPendingMachineActions();
        const QString reason = stream.StreamError();
        tell(tr("Design cound not be Synced with the machine. There is some unknown problem with the design.")
                   + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason));
        return;
    }
    const bool barcodeCounter = gSoftDefaults && gSoftDefaults->barcodecounter;

    designbeingsent = design;
    if (!port->senddesigntomachine(bytes)) {
        designbeingsent = nullptr;
        clearPendingMachineActions();
        tell(port->markinginprogress
                       ? tr("The design was not sent: the machine is marking.")
                       : tr("The design was not sent: the machine is busy with another command. Please sync again."));
    }

    if (barcodeCounter && gSoftDefaults->maintoolbar)
        tell(tr("Current Design has a barcode block. The barcode block has a counter. A counter will not work "
                      "in standalone working. You are required to keep this device continously connected to the "
                      "machine and use marking command from screen for counter to work."));
}

void MachineSession::mark() { startRun(false); }

void MachineSession::simulate() { startRun(true); }

// A run starts at once when the machine holds the design on show (or this
// computer may not change what it holds); else the design goes first.
void MachineSession::startRun(bool simulation)
{
    designobj* design = host->designOnShow();
    if (!port || !design)
        return;
    if (port->lockedtoother || port->machineDesign().holds(design)) {
        if (simulation)
            port->startsimulation();
        else
            port->startmarkingaction();
        return;
    }
    if (simulation)
        simulateaftersync = true;
    else
        markaftersync = true;
    sync();
}

void MachineSession::designSent()
{
    designobj* design = host->designOnShow();
    const bool syncedHere = design && designbeingsent.data() == static_cast<QObject*>(design);
    designbeingsent = nullptr;
    if (!design || !port) {
        clearPendingMachineActions();
        return;
    }
    // The bytes that went are compared with the bytes on show now: an edit
    // made while the design travelled keeps it unsynced, however the undo
    // history took it.
    const bool onShowHeld = port->machineDesign().holds(design);
    design->SetLoadedDesign(onShowHeld);
    if (!onShowHeld) {
        if (syncedHere && (markaftersync || simulateaftersync)) {
            // The machine holds an older version: it gets the one on show
            // before it starts.
            sync();
            return;
        }
        clearPendingMachineActions();
        return;
    }
    if (syncedHere) {
        // What the machine holds is what the file now says.
        if (host->savecurrentdesign())
            host->clearDesignHistory();
    } else {
        // A design opened and sent: when its file holds it unchanged, the
        // file learns that the machine holds it too.
        clearPendingMachineActions();
        if (design->DesignName() != QLatin1String(UntitledName) && host->isDesignClean())
            host->savecurrentdesign();
        return;
    }
    if (markaftersync)
        port->startmarkingaction();
    if (simulateaftersync)
        port->startsimulation();
    markaftersync = false;
    simulateaftersync = false;
}

void MachineSession::setMarkingLock(bool locked)
{
    markinglocked = locked;
    host->lockForMarking(locked);
}

void MachineSession::PrintBarcode()
{
    designobj* design = host->designOnShow();
    if (!design)
        return;
    commonviewfunc printer;
    const int result = printer.GenPRNTempFile(design);
    if (result != BarcodeJob::Printed) {
        qWarning().noquote() << "Barcode job not printed:" << result;
        tell(tr("The barcode label was not printed: %1. Marking goes on.").arg(barcodeFailure(result)));
    }
}

void MachineSession::markingStatus(bool value)
{
    if (value) {
        // The machine repeats its progress report: the run is locked and
        // its label printed once.
        if (markinglocked)
            return;
        setMarkingLock(true);
        if (host->designOnShow() && host->designOnShow()->IsBarcodePrinterBlockDefined())
            PrintBarcode();
        return;
    }

    // Only a run seen to start steps counters: one already ended by the
    // emergency stop or a lost link has stepped nothing on the machine.
    const bool runEnded = markinglocked;
    setMarkingLock(false);
    if (!port)
        return;
    port->commandpending = false;
    if (port->simulation || !runEnded)
        return;

    designobj* design = host->designOnShow();
    if (!design)
        return;
    syncowed = false;
    bool machineCounter = false;
    const QList<baseblockentity*> blocks = design->blocks();
    for (baseblockentity* block : blocks) {
        auto* text = qobject_cast<textpathitem*>(block);
        if (!text || !text->isCounterPresent())
            continue;
        if (isSymbolFont(text->TypeOfFont())) {
            text->IncrementCounter();
            syncowed = true;
        } else {
            machineCounter = true;
        }
    }
    if (machineCounter)
        readCountersAfterMarking();
    else if (syncowed)
        sync();
}

bool MachineSession::countersUnknownFor(designobj* design) const
{
    return design && !countersunknownfor.isEmpty() && design->DesignName() == countersunknownfor;
}

bool MachineSession::areCountersUnknown() const { return countersUnknownFor(host->designOnShow()); }

void MachineSession::readCountersAfterMarking()
{
    designobj* design = host->designOnShow();
    if (!port || !design)
        return;
    // Set first: a reply that never comes may end the link inside the call.
    awaitingcounters = true;
    countersbeforesync = false;
    countersunknownfor = design->DesignName();
    port->getcountervaluesfrommachine();
}

void MachineSession::readCountersBeforeSync()
{
    if (port->commandpending) {
        clearPendingMachineActions();
        tell(tr("The design was not sent: the machine is busy with another command. Please sync again."));
        return;
    }
    awaitingcounters = true;
    countersbeforesync = true;
    port->getcountervaluesfrommachine();
}

void MachineSession::countersReadFailed()
{
    if (!awaitingcounters)
        return;
    awaitingcounters = false;
    countersbeforesync = false;
    clearPendingMachineActions();
    tell(tr("The machine's counters could not be read: it did not answer, or the link was lost. The design %1 "
                  "stays on show, and its counters are read from the machine before it is sent again, so that no "
                  "serial number is marked twice.")
                   .arg(countersunknownfor),
               true);
}

void MachineSession::takeCountersBeforeSync(const QByteArray& counterBytes)
{
    designobj* design = host->designOnShow();
    if (!design || !countersUnknownFor(design)) {
        clearPendingMachineActions();
        return;
    }
    // The machine's values where they are ahead; a value that would step
    // back means the machine holds another design (or was reset): the user
    // decides.
    // The first counter the machine's value would step back.
    QPair<textpathitem*, int> behind(nullptr, 0);
    for (const auto& counter : commonviewfunc::CounterValuesFor(design, counterBytes)) {
        if (counter.second < counter.first->CurrentValue()) {
            behind = counter;
            break;
        }
    }
    bool takeMachine = true;
    if (behind.first) {
        const int answer = custombox::showcustombox(
            tr("The machine's counter of %1 stands at %2, behind this design's %3: the machine may hold another "
               "design. Press Yes to keep this design's counters, or No to take the machine's.")
                .arg(behind.first->NameinList())
                .arg(behind.second)
                .arg(behind.first->CurrentValue()),
            QString(), tr("Yes"), tr("No"), 1000, window);
        if (answer != 2 && answer != 3) {
            clearPendingMachineActions();
            return;
        }
        takeMachine = answer == 3;
    }
    if (takeMachine) {
        commonviewfunc counters;
        counters.AssignCounterValues(design, counterBytes);
        refreshTextBlocks();
    }
    countersunknownfor.clear();
    sync();
}

void MachineSession::markingStopped(const QString& why)
{
    clearPendingMachineActions();
    if (!markinglocked)
        return;
    setMarkingLock(false);
    tell(why);
}

void MachineSession::markingEmergencyStopped()
{
    markingStopped(tr("Marking stopped: the emergency stop of the machine was pressed. No counter was stepped."));
}

void MachineSession::linkFailedForCycle()
{
    // The failure itself is reported with the link's state; here only what
    // waited on the design is forgotten.
    clearPendingMachineActions();
    designbeingsent = nullptr;
}

void MachineSession::linkStateForCycle()
{
    if (!port || port->initialised)
        return;
    designbeingsent = nullptr;
    markingStopped(tr("Marking stopped: the link to the machine was lost. No counter was stepped."));
}

void MachineSession::faultDetected(bool isyaxis)
{
    tell(isyaxis ? tr("A Fault has been detected on Y Axis Driver. Stop using the machine and please consult "
                            "service technician.")
                       : tr("A Fault has been detected on X Axis Driver. Stop using the machine and please consult "
                            "service technician."),
               true);
}

void MachineSession::showMarkingInProgress()
{
    messagebox::tell(window, QMessageBox::Information, tr("Marking in Progress. Wait..."), QString(),
                     messagebox::OkButton::NotDefault);
}
