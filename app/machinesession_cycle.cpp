// The session's machine cycle: Sync, Mark and Simulate, the marking lock and
// what happens when a run stops (the counters are stepped here or read back
// through CounterReadBack), and axis faults.
#include "machinesession.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QWidget>

#include "accessiblenaming.h"
#include "applog.h"
#include "barcodejob.h"
#include "commonviewfunc.h"
#include "counterreadback.h"
#include "custombox.h"
#include "designfilesession.h"
#include "designobj.h"
#include "designonshow.h"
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
    pendingruns = PendingRun::None;
    syncowed = false;
    syncjoined = false;
}

bool MachineSession::saveBeforeSync()
{
    designobj* design = shown->design();
    if (!design)
        return false;
    if (design->DesignName() != QLatin1String(UntitledName))
        return shown->save();
    // A new design is named the way Save names it: the typed name checked,
    // a file of that name replaced only on "Yes", nothing written otherwise.
    return files->savecurrentdialog();
}

void MachineSession::sync()
{
    if (!port || !shown->design())
        return;
    designobj* design = shown->design();
    if (port->markinginprogress()) {
        showMarkingInProgress();
        return;
    }
    if (!port->initialised()) {
        tellNotConnected();
        return;
    }
    // This design is on its way already (or its counters are being read
    // before it goes): the press joins that transfer. What waits on it is
    // kept, nothing is saved or sent again, and there is nothing to say.
    if ((designbeingsent.data() == static_cast<QObject*>(design) && port->isSendingDesign())
        || counters->isReadingBeforeSync()) {
        if (!pendingruns)
            syncjoined = true;
        qCInfo(lcApp) << "A press joined the transfer of" << design->DesignName() << "under way";
        return;
    }
    if (counters->areUnknownFor(design) && !port->lockedtoother()) {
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
    // Each question below runs while the link lives on its own: it is
    // looked at again after every answer.
    if (!saveBeforeSync()) {
        clearPendingMachineActions();
        if (!isConnected()) {
            tellNotConnected();
        } else if (design->DesignName() == QLatin1String(UntitledName)) {
            // Only an explicit "Yes" gives the new design up for the
            // machine's; "Cancel" and a closed box keep it.
            const int answer = custombox::showcustombox(
                tr("The new design could not be synced to the machine. Do you want to discard this new design "
                   "and read the design from the machine?"),
                tr("Cancel"), tr("Yes"), tr("No"), 0, window);
            if (answer != 2)
                return;
            if (!isConnected())
                tellNotConnected();
            else if (port->markinginprogress())
                showMarkingInProgress();
            else
                port->getdesignnamefrommachine();
        } else {
            tell(tr("Design cound not be Synced with the machine."));
        }
        return;
    }
    if (!isConnected()) {
        tellNotConnected();
        return;
    }

    QString reason;
    const QByteArray bytes = shown->encodeToSend(&reason);
    if (bytes.isEmpty()) {
        clearPendingMachineActions();
        tell(tr("Design cound not be Synced with the machine. There is some unknown problem with the design.")
             + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason));
        return;
    }
    const bool barcodeCounter = gSoftDefaults && gSoftDefaults->barcodecounter;

    designbeingsent = design;
    sentbysync = true;
    shown->sendStarted(bytes);
    if (!port->senddesigntomachine(bytes)) {
        designbeingsent = nullptr;
        shown->sendSettled();
        clearPendingMachineActions();
        if (!isConnected())
            tellNotConnected();
        else
            tell(port->markinginprogress()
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
    designobj* design = shown->design();
    if (!port || !design)
        return;
    // A design the machine holds is marked at once, unless its counters
    // are not known: they are read first, as the design goes again.
    if (port->lockedtoother() || (shown->held() && !areCountersUnknown())) {
        if (simulation)
            port->startsimulation();
        else
            port->startmarkingaction();
        return;
    }
    pendingruns |= simulation ? PendingRun::Simulate : PendingRun::Mark;
    sync();
}

void MachineSession::designSent()
{
    // The bytes sent stand for the design until this confirmation is
    // settled (a send started meanwhile keeps its own).
    const int send = shown->sendNumber();
    const auto settle = qScopeGuard([this, send] {
        if (shown->sendNumber() == send)
            shown->sendSettled();
    });
    designobj* design = shown->design();
    // This design's own transfer, started by Sync (or by Mark or Simulate)
    // or joined by one of them; else a design opened and sent.
    const bool ownTransfer = design && designbeingsent.data() == static_cast<QObject*>(design);
    const bool joined = syncjoined;
    const bool syncedHere = ownTransfer && (sentbysync || joined || pendingruns);
    designbeingsent = nullptr;
    sentbysync = false;
    syncjoined = false;
    shown->machineRecordChanged();
    if (!design || !port) {
        clearPendingMachineActions();
        return;
    }
    // The bytes that went are compared with the bytes on show now: an edit
    // made while the design travelled keeps it unsynced, however the undo
    // history took it.
    const bool onShowHeld = shown->held();
    if (!onShowHeld) {
        if (syncedHere && (pendingruns || joined)) {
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
        if (shown->save())
            shown->clearHistory();
        shown->machineRecordChanged();
    } else {
        // A design opened and sent: when its file holds it unchanged, the
        // file learns that the machine holds it too.
        clearPendingMachineActions();
        if (design->DesignName() != QLatin1String(UntitledName) && shown->isClean())
            shown->save();
        return;
    }
    if (pendingruns.testFlag(PendingRun::Mark))
        port->startmarkingaction();
    if (pendingruns.testFlag(PendingRun::Simulate))
        port->startsimulation();
    pendingruns = PendingRun::None;
}

void MachineSession::setMarkingLock(bool locked)
{
    markinglocked = locked;
    host->lockForMarking(locked);
}

void MachineSession::PrintBarcode()
{
    designobj* design = shown->design();
    if (!design)
        return;
    commonviewfunc printer;
    const int result = printer.GenPRNTempFile(design);
    if (result != BarcodeJob::Printed) {
        qCWarning(lcApp).noquote() << "Barcode job not printed:" << result;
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
        if (shown->design() && shown->design()->IsBarcodePrinterBlockDefined())
            PrintBarcode();
        return;
    }

    // Only a run the machine reported complete stepped counters (they were
    // stepped when it said so): one ended by the emergency stop or a lost
    // link has stepped nothing on the machine.
    const bool completed = runcompleted;
    runcompleted = false;
    setMarkingLock(false);
    closeQuietBox();
    if (!port)
        return;
    port->commandAnswered();
    if (port->simulation() || !completed)
        return;

    designobj* design = shown->design();
    if (!design)
        return;
    // The machine's own counters are read back first; a symbol's counter,
    // stepped here, goes with the design sent again.
    if (CounterReadBack::hasMachineCounters(design))
        counters->readAfterMarking(design);
    else if (syncowed)
        sync();
}

void MachineSession::markingCompleted()
{
    if (!port || port->simulation())
        return;
    runcompleted = true;
    designobj* design = shown->design();
    if (!design)
        return;
    // From this moment the machine's counters are ahead of the design's,
    // whatever happens to the link: they are read back before the design
    // goes again.
    counters->markStepped(design);
    // A symbol's counter is stepped here, and its file learns it at once.
    syncowed = CounterReadBack::stepSymbolCounters(design);
    if (syncowed)
        shown->designTouched();
    if (syncowed && design->DesignName() != QLatin1String(UntitledName))
        shown->save();
}

void MachineSession::markingQuiet(int quietMs)
{
    if (!markinglocked || quietbox)
        return;
    markingquiet = true;
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                tr("The machine has sent no word for %1 seconds while marking. It may have stopped. "
                                   "You can wait on, or stop waiting and disconnect: the counters of this design "
                                   "are then read back from the machine before it is sent again.")
                                    .arg(qRound(quietMs / 1000.0)),
                                QMessageBox::NoButton, window);
    box->setObjectName(QStringLiteral("markingquietbox"));
    box->setAccessibleName(accessiblenaming::boxName(QString(), box->text()));
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    QPushButton* wait = box->addButton(tr("Wait"), QMessageBox::RejectRole);
    QPushButton* stop = box->addButton(tr("Stop waiting and disconnect"), QMessageBox::AcceptRole);
    box->setDefaultButton(wait);
    box->setEscapeButton(wait);
    connect(box, &QMessageBox::buttonClicked, this, [this, stop](QAbstractButton* button) {
        if (button == stop)
            stopWaitingForMarking();
        else if (port && markinglocked)
            port->keepWaitingForMarking();
    });
    quietbox = box;
    // The box asks nothing of the run: it stands beside the locked window
    // until answered, or until the run ends on its own.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool MachineSession::mayLeaveQuietMarking()
{
    if (!markingquiet)
        return true;
    const int answer = custombox::showcustombox(
        tr("The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters "
           "of the design are read back from the machine before it is sent again."),
        QString(), tr("Yes"), tr("No"), 1000, window);
    if (answer != 2)
        return false;
    // The run may have ended while the question was open.
    if (markingquiet)
        stopWaitingForMarking();
    return true;
}

void MachineSession::closeQuietBox()
{
    markingquiet = false;
    if (quietbox)
        quietbox->close();
}

void MachineSession::stopWaitingForMarking()
{
    designobj* design = shown->design();
    // The machine may be marking still, or have stepped its counters
    // already.
    if (!endRun(RunEnd::Unheard))
        return;
    designbeingsent = nullptr;
    shown->sendSettled();
    if (port)
        port->stopWaitingForMarking();
    tell(tr("You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. "
            "The counters of %1 are read back from the machine before the design is sent again, so that no serial "
            "number is marked twice.")
             .arg(design ? design->DesignName() : QString()));
}

bool MachineSession::areCountersUnknown() const { return counters->areUnknownFor(shown->design()); }

void MachineSession::countersShown()
{
    qDebug() << "Sync Status" << (syncowed ? "true" : "false");
    if (syncowed) {
        syncowed = false;
        sync();
    }
}

bool MachineSession::endRun(RunEnd end)
{
    clearPendingMachineActions();
    runcompleted = false;
    closeQuietBox();
    if (!markinglocked)
        return false;
    switch (end) {
    case RunEnd::EmergencyStop:
        // The machine said how the run ended: it stepped nothing.
        break;
    case RunEnd::Unheard: {
        // Whatever the machine did after its last word is not known: it
        // may have marked on and stepped its counters (a simulation steps
        // none). They count as unknown until read back, which comes
        // before the next marking, so that no serial number is marked
        // twice.
        designobj* design = shown->design();
        if (design && !(port && port->simulation()))
            counters->markStepped(design);
        break;
    }
    }
    setMarkingLock(false);
    return true;
}

void MachineSession::markingUnanswered(int silenceMs)
{
    if (!endRun(RunEnd::Unheard))
        return;
    const int seconds = qRound(silenceMs / 1000.0);
    tell(areCountersUnknown()
             ? tr("Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have "
                  "stepped its counters; they will be read before the next marking. Check the machine before "
                  "marking again.")
                   .arg(seconds)
             : tr("Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before "
                  "marking again.")
                   .arg(seconds));
}

void MachineSession::markingEmergencyStopped()
{
    if (endRun(RunEnd::EmergencyStop))
        tell(tr("Marking stopped: the emergency stop of the machine was pressed. No counter was stepped."));
}

void MachineSession::linkFailedForCycle()
{
    // The failure itself is reported with the link's state; here only what
    // waited on the design is forgotten.
    clearPendingMachineActions();
    designbeingsent = nullptr;
    shown->sendSettled();
    shown->machineRecordChanged();
}

void MachineSession::linkLostForCycle()
{
    designbeingsent = nullptr;
    shown->sendSettled();
    // The machine said the run was complete before the link went: it
    // stepped its counters (they count as unknown since), which are read
    // before the next send.
    const bool completed = runcompleted;
    if (!endRun(RunEnd::Unheard))
        return;
    designobj* design = shown->design();
    if (completed) {
        tell(tr("The marking run completed, but the link to the machine was lost before its counters were "
                "read back. The counters of %1 are read back from the machine before the design is sent "
                "again, so that no serial number is marked twice.")
                 .arg(design ? design->DesignName() : QString()));
        return;
    }
    tell(areCountersUnknown() ? tr("Marking stopped: the link to the machine was lost while marking. The machine may "
                                   "have stepped its counters; they will be read before the next marking.")
                              : tr("Marking stopped: the link to the machine was lost while marking."));
}

void MachineSession::tellNotConnected()
{
    clearPendingMachineActions();
    tell(tr("The design was not sent: the machine is not connected."));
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
