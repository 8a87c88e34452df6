// The machine cycle of the main window: Sync, Mark and Simulate, what the
// window does while the machine marks and when it stops, axis faults and
// the progress form of transfers.
//
// A design counts as synced only while its stream equals the stream the
// machine confirmed (the port's machineDesign()): Mark and Simulate send
// first whenever the two differ, and the file's synced mark is written from
// that comparison. A Mark or Simulate press that waits for a confirmation
// is forgotten whenever the design does not get there.
#include "ruvarurovurorurud.h"

#include <QBoxLayout>
#include <QDebug>
#include <QMenuBar>
#include <QMessageBox>
#include <QScroller>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>

#include "barcodejob.h"
#include "commonviewfunc.h"
#include "custombox.h"
#include "designobj.h"
#include "globals.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "progressbar.h"
#include "rapidscroll.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "ui_ruvarurovurorurud.h"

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
        return RuvarUrovUrorurud::tr("the printer template could not be read");
    case BarcodeJob::JobFileUnwritable:
        return RuvarUrovUrorurud::tr("the filled job could not be kept in the Settings folder");
    case BarcodeJob::NoTemplateOrCombination:
        return RuvarUrovUrorurud::tr("the barcode-printer block has no template or no texts to fill in");
    case BarcodeJob::NoLocation:
        return RuvarUrovUrorurud::tr("the barcode-printer block names no printer");
    case BarcodeJob::UnknownLocation:
        return RuvarUrovUrorurud::tr("the printer location is not a printer port");
    case BarcodeJob::NoTextBlockNamed:
        return RuvarUrovUrorurud::tr("the template names no text block of the design");
    case BarcodeJob::PrinterWriteFailed:
        return RuvarUrovUrorurud::tr("the printer did not take the whole job");
    default:
        return RuvarUrovUrorurud::tr("error %1").arg(result);
    }
}

} // namespace

void RuvarUrovUrorurud::connectMachineCycle()
{
    if (!gPort)
        return;
    connect(gPort, &PortMasterAllPorts::EmergencyStopped, this, &RuvarUrovUrorurud::markingEmergencyStopped);
    connect(gPort, &PortMasterAllPorts::LinkFailure, this, &RuvarUrovUrorurud::linkFailedForCycle);
    connect(gPort, &PortMasterAllPorts::MachineStatusChanged, this, &RuvarUrovUrorurud::linkStateForCycle);
    connect(gPort, &PortMasterAllPorts::CommandUnanswered, this, [this] {
        if (awaitingcounters)
            countersReadFailed();
    });
    connect(gPort, &PortMasterAllPorts::MarkingUnanswered, this, [this](int silenceMs) {
        markingStopped(tr("Marking stopped: the machine sent no word for %1 seconds while marking. No counter was "
                          "stepped. Check the machine before marking again.")
                           .arg(qRound(silenceMs / 1000.0)));
    });
}

void RuvarUrovUrorurud::informUser(const QString& text, bool critical)
{
    QMessageBox box(this);
    box.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    box.setIcon(critical ? QMessageBox::Critical : QMessageBox::Information);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void RuvarUrovUrorurud::clearPendingMachineActions()
{
    markaftersync = false;
    simulateaftersync = false;
    syncowed = false;
}

bool RuvarUrovUrorurud::saveBeforeSync()
{
    designobj* design = view->currentdesign;
    if (!design)
        return false;
    if (design->DesignName() != QLatin1String(UntitledName))
        return savecurrentdesign();
    // A new design is named the way Save names it: the typed name checked,
    // a file of that name replaced only on "Yes", nothing written otherwise.
    return savecurrentdialog();
}

void RuvarUrovUrorurud::on_actionSync_triggered()
{
    if (!gPort || !view->currentdesign)
        return;
    designobj* design = view->currentdesign;
    if (gPort->markinginprogress) {
        showmarkinginprogress();
        return;
    }
    if (!gPort->initialised) {
        clearPendingMachineActions();
        informUser(tr("The design was not sent: the machine is not connected."));
        return;
    }
    if (countersUnknownFor(design) && !gPort->lockedtoother) {
        // The machine stepped counters that never came back: they are
        // read before the design goes, so no serial is marked twice.
        readCountersBeforeSync();
        return;
    }

    commonviewfunc stream;
    if (stream.TestOutofWindow(design)) {
        clearPendingMachineActions();
        informUser(tr("Design cound not be Synced with the machine. Some Blocks are going out of marking window. "
                      "Please correct that and sync again."));
        return;
    }

    // What goes now replaces what the machine holds: from here on the file
    // claims nothing until the machine confirms the new bytes.
    gPort->machineDesign().transferStarted();
    if (!saveBeforeSync()) {
        clearPendingMachineActions();
        if (design->DesignName() == QLatin1String(UntitledName)) {
            // Only an explicit "Yes" gives the new design up for the
            // machine's; "Cancel" and a closed box keep it.
            const int answer = custombox::showcustombox(
                tr("The new design could not be synced to the machine. Do you want to discard this new design "
                   "and read the design from the machine?"),
                tr("Cancel"), tr("Yes"), tr("No"), 0, this);
            if (answer == 2) {
                if (gPort->markinginprogress)
                    showmarkinginprogress();
                else
                    gPort->getdesignnamefrommachine();
            }
        } else {
            informUser(tr("Design cound not be Synced with the machine."));
        }
        return;
    }

    const QByteArray bytes = stream.MaketheBytestoSend(design);
    if (bytes.isEmpty()) {
        clearPendingMachineActions();
        const QString reason = stream.StreamError();
        informUser(tr("Design cound not be Synced with the machine. There is some unknown problem with the design.")
                   + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason));
        return;
    }
    const bool barcodeCounter = gSoftDefaults && gSoftDefaults->barcodecounter;

    designbeingsent = design;
    if (!gPort->senddesigntomachine(bytes)) {
        designbeingsent = nullptr;
        clearPendingMachineActions();
        informUser(gPort->markinginprogress
                       ? tr("The design was not sent: the machine is marking.")
                       : tr("The design was not sent: the machine is busy with another command. Please sync again."));
    }

    if (barcodeCounter && gSoftDefaults->maintoolbar)
        informUser(tr("Current Design has a barcode block. The barcode block has a counter. A counter will not work "
                      "in standalone working. You are required to keep this device continously connected to the "
                      "machine and use marking command from screen for counter to work."));
}

void RuvarUrovUrorurud::on_actionMark_Design_triggered()
{
    if (!gPort || !view->currentdesign)
        return;
    if (gPort->lockedtoother || gPort->machineDesign().holds(view->currentdesign)) {
        gPort->startmarkingaction();
        return;
    }
    markaftersync = true;
    on_actionSync_triggered();
}

void RuvarUrovUrorurud::on_actionSimulate_Design_triggered()
{
    if (!gPort || !view->currentdesign)
        return;
    if (gPort->lockedtoother || gPort->machineDesign().holds(view->currentdesign)) {
        gPort->startsimulation();
        return;
    }
    simulateaftersync = true;
    on_actionSync_triggered();
}

void RuvarUrovUrorurud::DesignSentSuccessful()
{
    designobj* design = view->currentdesign;
    const bool syncedHere = design && designbeingsent.data() == static_cast<QObject*>(design);
    designbeingsent = nullptr;
    if (!design || !gPort) {
        clearPendingMachineActions();
        return;
    }
    // The bytes that went are compared with the bytes on show now: an edit
    // made while the design travelled keeps it unsynced, however the undo
    // history took it.
    const bool onShowHeld = gPort->machineDesign().holds(design);
    design->SetLoadedDesign(onShowHeld);
    if (!onShowHeld) {
        if (syncedHere && (markaftersync || simulateaftersync)) {
            // The machine holds an older version: it gets the one on show
            // before it starts.
            on_actionSync_triggered();
            return;
        }
        clearPendingMachineActions();
        return;
    }
    if (syncedHere) {
        // What the machine holds is what the file now says.
        if (savecurrentdesign() && undogroup->activeStack())
            undogroup->activeStack()->clear();
    } else {
        // A design opened and sent: when its file holds it unchanged, the
        // file learns that the machine holds it too.
        clearPendingMachineActions();
        if (design->DesignName() != QLatin1String(UntitledName) && undogroup->isClean())
            savecurrentdesign();
        return;
    }
    if (markaftersync)
        gPort->startmarkingaction();
    if (simulateaftersync)
        gPort->startsimulation();
    markaftersync = false;
    simulateaftersync = false;
}

void RuvarUrovUrorurud::lockForMarking(bool locked)
{
    markinglocked = locked;
    if (sidearea)
        sidearea->setEnabled(!locked);
    ui->toolBar->setEnabled(!locked);
    ui->drawtoobar->setEnabled(!locked);
    view->makeallitemsSelectable(!locked);
    ui->menuBar->setEnabled(!locked);
}

void RuvarUrovUrorurud::PrintBarcode()
{
    designobj* design = view->currentdesign;
    if (!design)
        return;
    commonviewfunc printer;
    const int result = printer.GenPRNTempFile(design);
    if (result != BarcodeJob::Printed) {
        qWarning().noquote() << "Barcode job not printed:" << result;
        informUser(tr("The barcode label was not printed: %1. Marking goes on.").arg(barcodeFailure(result)));
    }
}

void RuvarUrovUrorurud::MarkingStatus(bool value)
{
    if (value) {
        // The machine repeats its progress report: the run is locked and
        // its label printed once.
        if (markinglocked)
            return;
        lockForMarking(true);
        if (view->currentdesign && view->currentdesign->IsBarcodePrinterBlockDefined())
            PrintBarcode();
        return;
    }

    // Only a run seen to start steps counters: one already ended by the
    // emergency stop or a lost link has stepped nothing on the machine.
    const bool runEnded = markinglocked;
    lockForMarking(false);
    if (!gPort)
        return;
    gPort->commandpending = false;
    if (gPort->simulation || !runEnded)
        return;

    designobj* design = view->currentdesign;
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
        on_actionSync_triggered();
}

bool RuvarUrovUrorurud::countersUnknownFor(designobj* design) const
{
    return design && !countersunknownfor.isEmpty() && design->DesignName() == countersunknownfor;
}

bool RuvarUrovUrorurud::areCountersUnknown() const { return countersUnknownFor(view->currentdesign); }

void RuvarUrovUrorurud::readCountersAfterMarking()
{
    designobj* design = view->currentdesign;
    if (!gPort || !design)
        return;
    // Set first: a reply that never comes may end the link inside the call.
    awaitingcounters = true;
    countersbeforesync = false;
    countersunknownfor = design->DesignName();
    gPort->getcountervaluesfrommachine();
}

void RuvarUrovUrorurud::readCountersBeforeSync()
{
    if (gPort->commandpending) {
        clearPendingMachineActions();
        informUser(tr("The design was not sent: the machine is busy with another command. Please sync again."));
        return;
    }
    awaitingcounters = true;
    countersbeforesync = true;
    gPort->getcountervaluesfrommachine();
}

void RuvarUrovUrorurud::countersReadFailed()
{
    if (!awaitingcounters)
        return;
    awaitingcounters = false;
    countersbeforesync = false;
    clearPendingMachineActions();
    informUser(tr("The machine's counters could not be read: it did not answer, or the link was lost. The design %1 "
                  "stays on show, and its counters are read from the machine before it is sent again, so that no "
                  "serial number is marked twice.")
                   .arg(countersunknownfor),
               true);
}

void RuvarUrovUrorurud::takeCountersBeforeSync(const QByteArray& counterBytes)
{
    designobj* design = view->currentdesign;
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
            QString(), tr("Yes"), tr("No"), 1000, this);
        if (answer != 2 && answer != 3) {
            clearPendingMachineActions();
            return;
        }
        takeMachine = answer == 3;
    }
    if (takeMachine) {
        commonviewfunc counters;
        counters.AssignCounterValues(design, counterBytes);
        refreshalltextblocks();
    }
    countersunknownfor.clear();
    on_actionSync_triggered();
}

void RuvarUrovUrorurud::markingStopped(const QString& why)
{
    clearPendingMachineActions();
    if (!markinglocked)
        return;
    lockForMarking(false);
    informUser(why);
}

void RuvarUrovUrorurud::markingEmergencyStopped()
{
    markingStopped(tr("Marking stopped: the emergency stop of the machine was pressed. No counter was stepped."));
}

void RuvarUrovUrorurud::linkFailedForCycle(QString)
{
    // The failure itself is reported with the link's state; here only what
    // waited on the design is forgotten.
    clearPendingMachineActions();
    designbeingsent = nullptr;
}

void RuvarUrovUrorurud::linkStateForCycle()
{
    if (!gPort || gPort->initialised)
        return;
    designbeingsent = nullptr;
    markingStopped(tr("Marking stopped: the link to the machine was lost. No counter was stepped."));
}

void RuvarUrovUrorurud::FaultDetected(bool isyaxis)
{
    informUser(isyaxis ? tr("A Fault has been detected on Y Axis Driver. Stop using the machine and please consult "
                            "service technician.")
                       : tr("A Fault has been detected on X Axis Driver. Stop using the machine and please consult "
                            "service technician."),
               true);
}

void RuvarUrovUrorurud::showmarkinginprogress()
{
    QMessageBox box(this);
    box.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    box.setIcon(QMessageBox::Information);
    box.setText(tr("Marking in Progress. Wait..."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void RuvarUrovUrorurud::DisplayProgress(int value, bool istotal, QString heading)
{
    if (value <= 0) {
        removeSideArea();
        return;
    }
    if (!istotal) {
        if (auto* form = sidearea ? qobject_cast<progressbar*>(sidearea->widget()) : nullptr)
            form->Setvalueofprogress(value);
        return;
    }
    removeSideArea();
    ensureSideArea();
    sidearea->setEnabled(!markinglocked);
    auto* form = new progressbar;
    form->setObjectName(QStringLiteral("progressform"));
    form->initprogress(value, heading);
    sidearea->setWidget(form);
    sidearea->show();
}
