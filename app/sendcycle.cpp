#include "sendcycle.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include "applog.h"
#include "commonviewfunc.h"
#include "counterreadback.h"
#include "custombox.h"
#include "designobj.h"
#include "designonshow.h"
#include "designreplacer.h"
#include "designresender.h"
#include "globals.h"
#include "markingnotice.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"

namespace {

const QLatin1String UntitledName("Untitled");

DesignSend::Waiting merged(DesignSend::Waiting waiting, const DesignSend::Waiting& more)
{
    waiting.runs |= more.runs;
    waiting.joinedPresses += more.joinedPresses;
    return waiting;
}

// A press that joins a send (or the counters read before it): a Sync
// press counts as one that joined.
DesignSend::Waiting joined(const DesignSend::Waiting& waiting, const DesignSend::Waiting& press)
{
    if (press.isEmpty()) {
        DesignSend::Waiting sync;
        sync.joinedPresses = 1;
        return merged(waiting, sync);
    }
    return merged(waiting, press);
}

} // namespace

SendCycle::SendCycle(PortMasterAllPorts* linkPort, DesignOnShow* onShow, DesignReplacer* designReplacer,
                     CounterReadBack* counterReadBack, QWidget* parentWindow, QObject* parent)
    : QObject(parent)
    , port(linkPort)
    , shown(onShow)
    , replacer(designReplacer)
    , counters(counterReadBack)
    , window(parentWindow)
{
    connect(shown, &DesignOnShow::sendSettled, this, [this](int number) { sendSettled(number); });
}

void SendCycle::tell(const QString& text, bool critical)
{
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text, QString(),
                     messagebox::OkButton::Default);
}

bool SendCycle::isConnected() const { return port && port->initialised(); }

void SendCycle::tellNotConnected()
{
    dropWaiting();
    tell(tr("The design was not sent: the machine is not connected."));
}

void SendCycle::tellBarcodeCounter()
{
    if (gSoftDefaults && gSoftDefaults->barcodecounter && gSoftDefaults->maintoolbar)
        tell(tr("Current Design has a barcode block. The barcode block has a counter. A counter will not work "
                "in standalone working. You are required to keep this device continously connected to the "
                "machine and use marking command from screen for counter to work."));
}

DesignSend::Waiting SendCycle::waiting() const
{
    const DesignSend* send = shown->sendUnderWay();
    return send ? merged(beforesend, send->waiting) : beforesend;
}

DesignSend* SendCycle::sendNumbered(int number) const
{
    DesignSend* send = shown->sendUnderWay();
    return send && send->number() == number ? send : nullptr;
}

void SendCycle::dropWaiting()
{
    beforesend = {};
    if (DesignSend* send = shown->sendUnderWay())
        send->waiting = {};
}

// --- the user's presses ------------------------------------------------------------

void SendCycle::sync() { startSync(DesignSend::Origin::Sync, {}); }

void SendCycle::mark() { startRun(DesignSend::Run::Mark); }

void SendCycle::simulate() { startRun(DesignSend::Run::Simulate); }

// A run starts at once when the machine holds the design on show (or this
// computer may not change what it holds); else the design goes first.
void SendCycle::startRun(DesignSend::Run run)
{
    designobj* design = shown->design();
    if (!port || !design)
        return;
    // A design the machine holds is marked at once, unless its counters
    // are not known: they are read first, as the design goes again.
    if (port->lockedtoother() || (shown->held() && !counters->areUnknownFor(design))) {
        if (run == DesignSend::Run::Simulate)
            port->startsimulation();
        else
            port->startmarkingaction();
        return;
    }
    DesignSend::Waiting press;
    press.runs = run;
    startSync(DesignSend::Origin::Sync, press);
}

bool SendCycle::saveBeforeSync()
{
    designobj* design = shown->design();
    if (!design)
        return false;
    if (design->DesignName() != UntitledName)
        return shown->save();
    // A new design is named the way Save names it: the typed name checked,
    // a file of that name replaced only on "Yes", nothing written otherwise.
    return replacer->saveWithName();
}

void SendCycle::startSync(DesignSend::Origin origin, DesignSend::Waiting press)
{
    if (!port || !shown->design())
        return;
    designobj* design = shown->design();
    if (port->markinginprogress()) {
        markingnotice::tellMarkingInProgress(window);
        return;
    }
    if (!port->initialised()) {
        tellNotConnected();
        return;
    }
    // This design is on its way already (or its counters are being read
    // before it goes): the press joins that transfer. Nothing is saved or
    // sent again, and there is nothing to say.
    DesignSend* underWay = shown->sendUnderWay();
    if (underWay && underWay->design() == design && port->isSendingDesign()) {
        underWay->waiting = joined(underWay->waiting, press);
        qCInfo(lcApp) << "A press joined the transfer of" << design->DesignName() << "under way";
        return;
    }
    if (counters->isReadingBeforeSync()) {
        beforesend = joined(beforesend, press);
        qCInfo(lcApp) << "A press joined the counter read before" << design->DesignName() << "goes";
        return;
    }
    if (counters->areUnknownFor(design) && !port->lockedtoother()) {
        // The machine stepped counters that never came back: they are
        // read before the design goes, so no serial is marked twice.
        beforesend = merged(beforesend, press);
        counters->readBeforeSync();
        return;
    }

    commonviewfunc stream;
    if (stream.TestOutofWindow(design)) {
        dropWaiting();
        tell(tr("Design cound not be Synced with the machine. Some Blocks are going out of marking window. "
                "Please correct that and sync again."));
        return;
    }

    // What goes now replaces what the machine holds: from here on the file
    // claims nothing until the machine confirms the new bytes.
    shown->forgetMachineDesign();
    // Each question below runs while the link lives on its own: it is
    // looked at again after every answer.
    if (!saveBeforeSync()) {
        dropWaiting();
        if (!isConnected()) {
            tellNotConnected();
        } else if (design->DesignName() == UntitledName) {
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
                markingnotice::tellMarkingInProgress(window);
            else
                emit machineDesignWanted();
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
    DesignSend* send = shown->beginSend(origin, &reason);
    if (!send) {
        dropWaiting();
        tell(tr("Design cound not be Synced with the machine. There is some unknown problem with the design.")
             + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason));
        return;
    }
    send->waiting = merged(beforesend, press);
    beforesend = {};
    const int number = send->number();
    if (!port->senddesigntomachine(send->bytes())) {
        shown->settleSend(number, DesignSend::End::Failed);
        dropWaiting();
        if (!isConnected())
            tellNotConnected();
        else
            tell(port->markinginprogress()
                     ? tr("The design was not sent: the machine is marking.")
                     : tr("The design was not sent: the machine is busy with another command. Please sync again."));
    }
    tellBarcodeCounter();
}

// --- sends of the program's own ------------------------------------------------------

void SendCycle::countersRead()
{
    const DesignSend::Waiting waited = beforesend;
    beforesend = {};
    startSync(DesignSend::Origin::CountersRead, waited);
}

void SendCycle::countersStepped() { startSync(DesignSend::Origin::CountersStepped, {}); }

void SendCycle::sendOpened()
{
    if (counters->areUnknownFor(shown->design())) {
        // Its counters stepped on the machine were never read back: the
        // sync reads them first, once the open is done.
        QTimer::singleShot(0, this, &SendCycle::sync);
        return;
    }
    if (DesignSend* send = shown->beginSend(DesignSend::Origin::Opened))
        resend(*send);
    else
        tell(tr("There is some unknown problem in the design. Please open the design in Offline mode and check "
                "for errors."),
             true);
    tellBarcodeCounter();
}

void SendCycle::sendFirstUse()
{
    if (!shown->design())
        return;
    QString reason;
    if (DesignSend* send = shown->beginSend(DesignSend::Origin::FirstUse, &reason))
        resend(*send);
    else
        tell(reason, true);
}

void SendCycle::sendEmptyDesign()
{
    if (DesignSend* send = shown->beginSend(DesignSend::Origin::EmptyDesign))
        resend(*send);
}

DesignResender* SendCycle::designResender()
{
    if (!resender) {
        resender = new DesignResender(this);
        connect(resender, &DesignResender::gaveUp, this, [this] {
            // The file learns it at its next write: the machine's copy
            // stays unknown (it was forgotten when the send began).
            shown->settleSend(resentsend, DesignSend::End::Failed);
            messagebox::tell(window, QMessageBox::Critical, DesignResender::gaveUpMessage(),
                             QCoreApplication::applicationName());
        });
    }
    return resender;
}

void SendCycle::resend(const DesignSend& send)
{
    resentsend = send.number();
    QPointer<PortMasterAllPorts> link = port;
    const QByteArray bytes = send.bytes();
    designResender()->start([link, bytes] { return link && link->initialised() && link->senddesigntomachine(bytes); });
}

void SendCycle::sendSettled(int number)
{
    // The bytes the resender repeats stand for a send that is over.
    if (resender && number == resentsend && resender->isActive())
        resender->stop();
}

void SendCycle::stopResending()
{
    if (resender)
        resender->stop();
}

// --- what the link says --------------------------------------------------------------

void SendCycle::designSent()
{
    DesignSend* send = shown->sendUnderWay();
    designobj* design = shown->design();
    shown->machineRecordChanged();
    if (!design || !port) {
        dropWaiting();
        return;
    }
    // The machine confirmed the bytes of the send under way, of the design
    // on show; else those of a transfer that began before it (one that
    // another design replaced): the send under way then waits on for its
    // own confirmation, and the design's file learns whether the machine
    // holds it.
    if (!send || send->design() != design || send->bytes() != port->machineDesignStream()) {
        if (!send)
            dropWaiting();
        if (design->DesignName() != UntitledName && shown->isClean())
            shown->save();
        return;
    }
    const int number = send->number();
    // The bytes sent stand for the design until this confirmation is
    // settled (a send started meanwhile keeps its own).
    const auto settle = qScopeGuard([this, number] { shown->settleSend(number, DesignSend::End::Confirmed); });
    const DesignSend::Waiting waited = send->waiting;
    // A send counts as this window's sync when a press made it or joined
    // it; a design opened, a first design and an empty one only let their
    // file learn that the machine holds them.
    bool syncedHere = false;
    switch (send->origin()) {
    case DesignSend::Origin::Sync:
    case DesignSend::Origin::CountersRead:
    case DesignSend::Origin::CountersStepped:
        syncedHere = true;
        break;
    case DesignSend::Origin::Opened:
    case DesignSend::Origin::FirstUse:
    case DesignSend::Origin::EmptyDesign:
        syncedHere = !waited.isEmpty();
        break;
    }
    // The bytes that went are compared with the bytes on show now: an edit
    // made while the design travelled keeps it unsynced, however the undo
    // history took it.
    if (!shown->held()) {
        if (syncedHere && !waited.isEmpty()) {
            // The machine holds an older version: it gets the one on show
            // before it starts.
            shown->settleSend(number, DesignSend::End::Confirmed);
            startSync(DesignSend::Origin::Sync, waited);
            return;
        }
        dropWaiting();
        return;
    }
    if (!syncedHere) {
        // When the design's file holds it unchanged, the file learns that
        // the machine holds it too.
        dropWaiting();
        if (design->DesignName() != UntitledName && shown->isClean())
            shown->save();
        return;
    }
    // What the machine holds is what the file now says.
    if (shown->save())
        shown->clearHistory();
    shown->machineRecordChanged();
    // The save may have shown a box: what waited may have been dropped
    // meanwhile.
    DesignSend* still = sendNumbered(number);
    if (!still)
        return;
    const DesignSend::Runs runs = still->waiting.runs;
    still->waiting = {};
    if (runs.testFlag(DesignSend::Run::Mark))
        port->startmarkingaction();
    if (runs.testFlag(DesignSend::Run::Simulate))
        port->startsimulation();
}

void SendCycle::linkFailed()
{
    // The failure itself is reported with the link's state; here only what
    // waited on the design is forgotten.
    dropWaiting();
    if (DesignSend* send = shown->sendUnderWay())
        shown->settleSend(send->number(), DesignSend::End::Failed);
    shown->machineRecordChanged();
}

void SendCycle::linkLost()
{
    if (DesignSend* send = shown->sendUnderWay())
        shown->settleSend(send->number(), DesignSend::End::Failed);
}

void SendCycle::abandonSend()
{
    if (DesignSend* send = shown->sendUnderWay())
        shown->settleSend(send->number(), DesignSend::End::Abandoned);
}
