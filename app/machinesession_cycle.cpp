// The session's machine cycle: Sync, Mark and Simulate, the marking lock and
// what happens when a run stops (the counters are stepped here or read back
// through CounterReadBack), and axis faults.
#include "machinesession.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include "barcodejob.h"
#include "commonviewfunc.h"
#include "counterreadback.h"
#include "custombox.h"
#include "designobj.h"
#include "globals.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {

const char UntitledName[] = "Untitled";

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
    if (counters->areUnknownFor(design) && !port->lockedtoother) {
        // The machine stepped counters that never came back: they are
        // read before the design goes, so no serial is marked twice.
        counters->readBeforeSync();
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
    // A symbol's counter is stepped here and the design sent again; the
    // machine's own counters are read back first.
    syncowed = CounterReadBack::stepSymbolCounters(design);
    if (CounterReadBack::hasMachineCounters(design))
        counters->readAfterMarking(design);
    else if (syncowed)
        sync();
}

bool MachineSession::areCountersUnknown() const { return counters->areUnknownFor(host->designOnShow()); }

void MachineSession::countersShown()
{
    qDebug() << "Sync Status" << (syncowed ? "true" : "false");
    if (syncowed) {
        syncowed = false;
        sync();
    }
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
