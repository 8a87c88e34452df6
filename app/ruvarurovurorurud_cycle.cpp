// The machine cycle of the main window: Sync, Mark and Simulate, what the
// window does while the machine marks and when it stops, axis faults and
// the progress form of transfers.
//
// A design counts as synced only once the machine confirmed all of it
// (DesignSentSuccessful): only then is the synced mark written and the undo
// history cleared. A Mark or Simulate press that waits for that
// confirmation is forgotten whenever the design does not get there.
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

    commonviewfunc stream;
    if (stream.TestOutofWindow(design)) {
        clearPendingMachineActions();
        informUser(tr("Design cound not be Synced with the machine. Some Blocks are going out of marking window. "
                      "Please correct that and sync again."));
        return;
    }

    // What is about to go is not on the machine yet: the file written now
    // says so, and says otherwise only once the machine confirms it.
    const bool wasSynced = design->IsDesignLoaded();
    design->SetLoadedDesign(false);
    if (!saveBeforeSync()) {
        design->SetLoadedDesign(wasSynced);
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

    QUndoStack* stack = undogroup->activeStack();
    designbeingsent = design;
    stackbeingsent = stack;
    sentstackindex = stack ? stack->index() : -1;
    if (!gPort->senddesigntomachine(bytes)) {
        designbeingsent = nullptr;
        stackbeingsent = nullptr;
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
    const bool synced = undogroup->isClean() && view->currentdesign->IsDesignLoaded();
    if (synced || gPort->lockedtoother) {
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
    const bool synced = undogroup->isClean() && view->currentdesign->IsDesignLoaded();
    if (synced || gPort->lockedtoother) {
        gPort->startsimulation();
        return;
    }
    simulateaftersync = true;
    on_actionSync_triggered();
}

void RuvarUrovUrorurud::DesignSentSuccessful()
{
    designobj* design = view->currentdesign;
    auto* stack = qobject_cast<QUndoStack*>(stackbeingsent.data());
    const bool sameDesign = design && designbeingsent.data() == static_cast<QObject*>(design);
    designbeingsent = nullptr;
    stackbeingsent = nullptr;
    if (sameDesign) {
        // The machine holds what the file now says; edits made while the
        // design travelled are kept as unsaved changes.
        const bool unchanged = stack && stack == undogroup->activeStack() && stack->index() == sentstackindex;
        if (unchanged) {
            design->SetLoadedDesign(true);
            if (savecurrentdesign())
                stack->clear();
            else
                design->SetLoadedDesign(false);
        }
    } else {
        // Another design is on show: what it asked of the machine no
        // longer holds.
        clearPendingMachineActions();
        return;
    }
    if (!gPort)
        return;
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
        gPort->getcountervaluesfrommachine();
    else if (syncowed)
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
    stackbeingsent = nullptr;
}

void RuvarUrovUrorurud::linkStateForCycle()
{
    if (!gPort || gPort->initialised)
        return;
    designbeingsent = nullptr;
    stackbeingsent = nullptr;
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
