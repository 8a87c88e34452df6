// The session's connection side: the connect actions (the connector finds
// the machine), the link state, the first-use setup, battery and clock, the
// machine's settings, the confirmation of a setup record, and the machine
// properties dialog. The machine cycle is in
// machinesession_cycle.cpp, what the machine sends back in
// DesignReadBack and CounterReadBack.
#include "machinesession.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QWidget>

#include "applog.h"
#include "commonviewfunc.h"
#include "counterreadback.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designfilesession.h"
#include "designobj.h"
#include "designonshow.h"
#include "designreadback.h"
#include "designresender.h"
#include "globals.h"
#include "machineconnector.h"
#include "machinetype.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "retryloop.h"
#include "showmachprop.h"
#include "softwaredefaults.h"

namespace {

// A refused setup record on a machine's first use is sent again, with the
// event loop running between tries so that the reply ending the refusal
// is read.
constexpr int SetupTries = 6;
constexpr int SetupRetryMs = 500;

} // namespace

MachineSession::MachineSession(PortMasterAllPorts* linkPort, MachineSessionHost* windowHost, DesignOnShow* onShow,
                               QWidget* parentWindow)
    : QObject(parentWindow)
    , port(linkPort)
    , host(windowHost)
    , shown(onShow)
    , window(parentWindow)
    , connector(new MachineConnector(linkPort, this))
    , counters(new CounterReadBack(linkPort, windowHost, onShow, parentWindow, this))
    , readback(new DesignReadBack(linkPort, windowHost, onShow, parentWindow, counters, this))
{
    shown->setMachineRecord(linkPort ? &linkPort->machineDesign() : nullptr);
    connect(connector, &MachineConnector::failed, this,
            [this] { tell(tr("Unable to connect to the machine."), false, false); });
    connect(counters, &CounterReadBack::layoutNeeded, readback, &DesignReadBack::refreshTextBlocks);
    connect(counters, &CounterReadBack::designShown, this, &MachineSession::countersShown);
    connect(counters, &CounterReadBack::designMayGo, this, &MachineSession::sync);
    connect(counters, &CounterReadBack::sendDropped, this, &MachineSession::clearPendingMachineActions);
    connectPort();
}

MachineSession::~MachineSession() = default;

void MachineSession::setFiles(DesignFileSession* designFiles)
{
    files = designFiles;
    counters->setFiles(designFiles);
    readback->setFiles(designFiles);
}

// Every signal of the port that the window follows, in the order the
// window handles them: the link's state first, then what the machine cycle
// forgets with it.
void MachineSession::connectPort()
{
    if (!port)
        return;
    connect(port, &PortMasterAllPorts::MachineStatusChanged, this, &MachineSession::linkStateChanged);
    connect(port, &PortMasterAllPorts::MachineDesignConfirmed, shown, &DesignOnShow::machineRecordChanged);
    connect(port, &PortMasterAllPorts::DesignSentSuccessful, this, &MachineSession::designSent);
    connect(port, &PortMasterAllPorts::DesignBytesRecieved, this, &MachineSession::designBytesReceived);
    connect(port, &PortMasterAllPorts::MachineSettingsRead, this, &MachineSession::settingsRead);
    connect(port, &PortMasterAllPorts::SendBatreading, this, &MachineSession::batteryRead);
    connect(port, &PortMasterAllPorts::LogBytesRecieved, this, &MachineSession::logBytesReceived);
    connect(port, &PortMasterAllPorts::MachineSetupSentCompleted, this, &MachineSession::setupSent);
    connect(port, &PortMasterAllPorts::DisplayProgress, this, [this](int value, bool istotal, const QString& heading) {
        host->DisplayProgress(value, istotal, heading);
    });
    connect(port, &PortMasterAllPorts::FaultDetected, this, &MachineSession::faultDetected);
    connect(port, &PortMasterAllPorts::ConnectionAttemptFail, this, &MachineSession::connectionAttemptFailed);
    connect(port, &PortMasterAllPorts::DesignNameReceived, this, &MachineSession::designNameReceived);
    connect(port, &PortMasterAllPorts::CounterBytesReceived, this, &MachineSession::counterBytesReceived);
    connect(port, &PortMasterAllPorts::MarkingCompleted, this, &MachineSession::markingCompleted);
    connect(port, &PortMasterAllPorts::MarkingStatus, this, &MachineSession::markingStatus);
    connect(port, &PortMasterAllPorts::MarkingQuiet, this, &MachineSession::markingQuiet);
    connect(port, &PortMasterAllPorts::LinkFailure, this, &MachineSession::linkFailed);

    connect(port, &PortMasterAllPorts::EmergencyStopped, this, &MachineSession::markingEmergencyStopped);
    connect(port, &PortMasterAllPorts::LinkFailure, this, &MachineSession::linkFailedForCycle);
    connect(port, &PortMasterAllPorts::CommandUnanswered, counters, &CounterReadBack::readFailed);
    connect(port, &PortMasterAllPorts::MarkingUnanswered, this, &MachineSession::markingUnanswered);
}

void MachineSession::tell(const QString& text, bool critical, bool okIsDefault)
{
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text, QString(),
                     okIsDefault ? messagebox::OkButton::Default : messagebox::OkButton::NotDefault);
}

bool MachineSession::isEmptyDesignOwed() const { return readback->isEmptyDesignOwed(); }

void MachineSession::designBytesReceived(const QByteArray& bytes) { readback->designBytesReceived(bytes); }

void MachineSession::designNameReceived(const QByteArray& bytes) { readback->designNameReceived(bytes); }

void MachineSession::counterBytesReceived(const QByteArray& bytes) { counters->take(bytes); }

void MachineSession::logBytesReceived(const QByteArray& bytes) { readback->logBytesReceived(bytes); }

void MachineSession::refreshTextBlocks() { readback->refreshTextBlocks(); }

bool MachineSession::isConnected() const { return port && port->initialised(); }

bool MachineSession::isMarking() const { return port && port->markinginprogress(); }

void MachineSession::connectOrDisconnect()
{
    if (!port)
        return;
    if (port->initialised()) {
        // Connected: the action disconnects, after asking about unsynced
        // changes.
        if (shown->isClean() || port->lockedtoother()) {
            port->switchoffmachine(false);
            return;
        }
        const int answer =
            custombox::showcustombox(tr("The Current Design needs to be Synced. Do you want to Sync it?"), QString(),
                                     tr("Yes"), tr("No"), 1000, window);
        if (answer != 2)
            port->switchoffmachine(false);
        return;
    }
    connector->start();
}

void MachineSession::connectionAttemptFailed() { connector->attemptFailed(); }

bool MachineSession::isConnecting() const { return connector->isConnecting(); }

void MachineSession::linkFailed(const QString& reason)
{
    // A serial port that broke off before it answered: the next one is
    // tried.
    if (connector->takesLinkFailure(reason))
        return;
    clearPendingMachineActions();
    tell(reason, true);
    // Settings the machine sent but that could not be taken (an erased
    // marking window among them): the dialog opens with this computer's
    // values, from which a usable setup can be sent.
    if (openpropertiesaftersetup && port && port->initialised()) {
        openpropertiesaftersetup = false;
        QTimer::singleShot(10, this, &MachineSession::invokeproperties);
    }
}

void MachineSession::linkStateChanged()
{
    const bool up = port && port->initialised();
    host->showLinkState(up, MachineConnector::linkTypeOf(port));
    connector->linkChanged(up);
    if (up) {
        linkwasup = true;
        if (port->firstuse()) {
            // A new machine gets the standard window and then this setup.
            if (gMachine) {
                gMachine->SetXMax(100.0);
                gMachine->SetYMax(70.0);
                createmachinexml writer;
                writer.CreateMXML(gMachine);
            }
            sendmachinesetup();
        } else {
            port->getmachinesetup();
        }
    } else {
        stopmachineretries();
        // A run cut off with the link is settled first: its counters may
        // count as unknown now, which keeps its design on show.
        linkLostForCycle();
        if (linkwasup) {
            linkwasup = false;
            counters->readFailed();
            clearPendingMachineActions();
            // A clean design makes way for a new one; unsaved changes, and
            // a design whose counters are not known, stay on show.
            if (shown->isClean() && !areCountersUnknown())
                files->createnewdesign();
            else
                qCInfo(lcApp) << "Link lost; the design on show has unsaved changes and is kept";
        }
    }
    if (port && port->portschanged()) {
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
        port->changedPortsSaved();
    }
    host->repaintDesign();
    host->showDisplayMode();
    shown->machineRecordChanged();
}

void MachineSession::sendmachinesetup()
{
    if (!port || !port->initialised())
        return;
    if (!setupretry) {
        setupretry = new RetryLoop(SetupRetryMs, SetupTries, this);
        setupretry->setTimerType(Qt::PreciseTimer);
        connect(setupretry, &RetryLoop::gaveUp, this, [this] {
            // A link that went meanwhile stopped the retries itself.
            if (isConnected())
                tell(tr("Problem in sending the machine setup."));
        });
    }
    QPointer<PortMasterAllPorts> link = port;
    setupretry->start([link] {
        const bool sent = link && link->initialised() && link->sendmachinesetup();
        qDebug() << "Machine Setup Sent Result =" << (sent ? "true" : "false");
        return sent;
    });
}

void MachineSession::stopmachineretries()
{
    if (setupretry)
        setupretry->stop();
    designResender()->stop();
}

DesignResender* MachineSession::designResender()
{
    if (!resender) {
        resender = new DesignResender(this);
        connect(resender, &DesignResender::gaveUp, this, [this] {
            // The file learns it at its next write: the machine's copy
            // stays unknown (DesignTransfer forgot it when the send began).
            shown->sendSettled();
            messagebox::tell(window, QMessageBox::Critical, DesignResender::gaveUpMessage(),
                             QCoreApplication::applicationName());
        });
    }
    return resender;
}

void MachineSession::startdesignresend(const QByteArray& bytes)
{
    // The one resender of the window: a design on show that changes stops
    // it, whichever send started it.
    QPointer<PortMasterAllPorts> link = port;
    designResender()->start([link, bytes] { return link && link->initialised() && link->senddesigntomachine(bytes); });
}

void MachineSession::sendOpenedDesign(const QByteArray& bytes)
{
    // A Sync, Mark or Simulate pressed while it travels joins its transfer.
    designbeingsent = shown->design();
    sentbysync = false;
    shown->sendStarted(bytes);
    QPointer<PortMasterAllPorts> link = port;
    designResender()->start([link, bytes] { return link && link->senddesigntomachine(bytes); });
}

void MachineSession::stopResending()
{
    if (resender)
        resender->stop();
    shown->sendSettled();
}

bool MachineSession::sendsOpenedDesigns() const { return isConnected() && !port->lockedtoother(); }

void MachineSession::forgetMachineDesign()
{
    if (port)
        port->machineDesign().forget();
}

void MachineSession::switchOff()
{
    if (port)
        port->switchoffmachine(false);
}

void MachineSession::batteryRead(const QString& reading, const QString& machineTime)
{
    host->showMachineClock(reading, machineTime, isConnected());
}

void MachineSession::settingsRead()
{
    {
        createmachinexml writer;
        writer.CreateMXML(gMachine);
    }
    const bool foreign = port && port->lockedtoother();
    host->showSyncAction(!foreign);
    if (openpropertiesaftersetup) {
        openpropertiesaftersetup = false;
        QTimer::singleShot(10, this, &MachineSession::invokeproperties);
        return;
    }
    qDebug() << "Board Preveiew State " << (foreign ? "true" : "false");
    if (foreign) {
        tell(tr("This Device is not the regular device for communication with the marking machine. You "
                "cannot save any changes from this device to the machine."));
        qDebug() << "Not a regular device " << readback->isEmptyDesignOwed()
                 << (gSoftDefaults && gSoftDefaults->CurvesControl);
    }
    if (readback->takeEmptyDesignOwed()) {
        sendnewemptydesign();
        return;
    }
    if (gSoftDefaults && gSoftDefaults->CurvesControl) {
        if (port)
            port->getdesignnamefrommachine();
        return;
    }
    createmachinexml writer;
    writer.CreateSoftPrefXML(gSoftDefaults);
}

// The machine's design lost blocks when it was read back: it is replaced by
// a new empty design, once the design on show may go.
void MachineSession::sendnewemptydesign()
{
    if (!files->maySetAsideDesign()) {
        qCInfo(lcApp) << "The new empty design was not sent: the design on show was kept";
        return;
    }
    files->createnewdesign();
    // An empty design travels as a design transfer without bytes.
    startdesignresend(QByteArray());
}

void MachineSession::setupSent()
{
    if (!port)
        return;
    if (port->firstuse()) {
        // A new machine takes the design on show as its first design; an
        // empty one travels as a transfer without bytes.
        QByteArray bytes;
        designobj* design = shown->design();
        if (design && !design->blocks().isEmpty()) {
            commonviewfunc encoder;
            bytes = encoder.MaketheBytestoSend(design);
            if (bytes.isEmpty()) {
                tell(encoder.StreamError(), true);
                return;
            }
        }
        startdesignresend(bytes);
        return;
    }
    host->showSyncAction(!port->lockedtoother());
    port->gethebatteryreading();
}

// --- machine properties ---------------------------------------------------------

void MachineSession::openProperties()
{
    if (!port || !port->initialised()) {
        invokeproperties();
        return;
    }
    if (port->markinginprogress()) {
        showMarkingInProgress();
        return;
    }
    // The dialog shows what the machine holds now: it opens when the
    // machine's settings have been read (command 0x83).
    openpropertiesaftersetup = true;
    port->getmachinesetup();
}

void MachineSession::invokeproperties()
{
    designobj* design = shown->design();
    auto* dialog = new showmachprop(window);
    propertiesdialog = dialog;
    dialog->loadproperties(port, design);
    dialog->exec();
    dialog->close();
    dialog->deleteLater();

    if (design && design->DesignName() != QLatin1String("Untitled"))
        shown->save();
    if (port && port->initialised())
        linkStateChanged();
}

showmachprop* MachineSession::propertiesDialog() const { return propertiesdialog.data(); }
