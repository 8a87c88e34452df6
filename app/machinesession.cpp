// The session's link: the connect actions (the connector finds the
// machine), the link state, the first-use setup, battery and clock, the
// machine's settings, the confirmation of a setup record, and the machine
// properties dialog. The machine cycle is SendCycle's and MarkingRun's,
// what the machine sends back DesignReadBack's and CounterReadBack's.
#include "machinesession.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QWidget>

#include "applog.h"
#include "counterreadback.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designobj.h"
#include "designonshow.h"
#include "designreadback.h"
#include "designreplacer.h"
#include "globals.h"
#include "machineconnector.h"
#include "machinetype.h"
#include "markingnotice.h"
#include "markingrun.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "retryloop.h"
#include "sendcycle.h"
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
                               DesignReplacer* designReplacer, QWidget* parentWindow)
    : QObject(parentWindow)
    , port(linkPort)
    , host(windowHost)
    , shown(onShow)
    , replacer(designReplacer)
    , window(parentWindow)
    , connector(new MachineConnector(linkPort, this))
    , counters(new CounterReadBack(linkPort, windowHost, onShow, designReplacer, parentWindow, this))
    , readback(new DesignReadBack(linkPort, windowHost, onShow, designReplacer, parentWindow, counters, this))
    , cycle(new SendCycle(linkPort, onShow, designReplacer, counters, parentWindow, this))
    , run(new MarkingRun(linkPort, windowHost, onShow, counters, parentWindow, this))
{
    shown->setLink(linkPort);
    connect(connector, &MachineConnector::failed, this,
            [this] { tell(tr("Unable to connect to the machine."), false, false); });
    connect(counters, &CounterReadBack::layoutNeeded, readback, &DesignReadBack::refreshTextBlocks);
    connect(counters, &CounterReadBack::designShown, run, &MarkingRun::countersShown);
    connect(counters, &CounterReadBack::designMayGo, cycle, &SendCycle::countersRead);
    connect(counters, &CounterReadBack::sendDropped, this, &MachineSession::clearPendingMachineActions);
    connect(run, &MarkingRun::waitingDropped, cycle, &SendCycle::dropWaiting);
    connect(run, &MarkingRun::waitingStopped, cycle, &SendCycle::abandonSend);
    connect(run, &MarkingRun::syncDue, cycle, &SendCycle::countersStepped);
    connect(cycle, &SendCycle::machineDesignWanted, readback, &DesignReadBack::askName);
    connectPort();
}

MachineSession::~MachineSession() = default;

// Every signal of the port that the window follows, in the order the
// window handles them: the link's state first, then what the machine cycle
// forgets with it.
void MachineSession::connectPort()
{
    if (!port)
        return;
    connect(port, &PortMasterAllPorts::MachineStatusChanged, this, &MachineSession::linkStateChanged);
    connect(port, &PortMasterAllPorts::MachineDesignConfirmed, shown, &DesignOnShow::machineRecordChanged);
    connect(port, &PortMasterAllPorts::DesignSentSuccessful, cycle, &SendCycle::designSent);
    connect(port, &PortMasterAllPorts::DesignBytesRecieved, readback, &DesignReadBack::designBytesReceived);
    connect(port, &PortMasterAllPorts::MachineSettingsRead, this, &MachineSession::settingsRead);
    connect(port, &PortMasterAllPorts::SendBatreading, this, &MachineSession::batteryRead);
    connect(port, &PortMasterAllPorts::LogBytesRecieved, readback, &DesignReadBack::logBytesReceived);
    connect(port, &PortMasterAllPorts::MachineSetupSentCompleted, this, &MachineSession::setupSent);
    connect(port, &PortMasterAllPorts::DisplayProgress, this, [this](int value, bool istotal, const QString& heading) {
        host->DisplayProgress(value, istotal, heading);
    });
    connect(port, &PortMasterAllPorts::FaultDetected, this, &MachineSession::faultDetected);
    connect(port, &PortMasterAllPorts::ConnectionAttemptFail, this, &MachineSession::connectionAttemptFailed);
    connect(port, &PortMasterAllPorts::DesignNameReceived, readback, &DesignReadBack::designNameReceived);
    connect(port, &PortMasterAllPorts::DesignNameUnanswered, readback, &DesignReadBack::nameUnanswered);
    connect(port, &PortMasterAllPorts::SettingsUnanswered, this, &MachineSession::settingsUnanswered);
    connect(port, &PortMasterAllPorts::CounterBytesReceived, counters, &CounterReadBack::take);
    connect(port, &PortMasterAllPorts::MarkingCompleted, run, &MarkingRun::markingCompleted);
    connect(port, &PortMasterAllPorts::MarkingStatus, run, &MarkingRun::markingStatus);
    connect(port, &PortMasterAllPorts::MarkingQuiet, run, &MarkingRun::markingQuiet);
    connect(port, &PortMasterAllPorts::LinkFailure, this, &MachineSession::linkFailed);

    connect(port, &PortMasterAllPorts::EmergencyStopped, run, &MarkingRun::emergencyStopped);
    connect(port, &PortMasterAllPorts::LinkFailure, cycle, &SendCycle::linkFailed);
    connect(port, &PortMasterAllPorts::CommandUnanswered, counters, &CounterReadBack::readFailed);
    connect(port, &PortMasterAllPorts::MarkingUnanswered, run, &MarkingRun::markingUnanswered);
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

void MachineSession::sync() { cycle->sync(); }

void MachineSession::mark() { cycle->mark(); }

void MachineSession::simulate() { cycle->simulate(); }

void MachineSession::designSent() { cycle->designSent(); }

void MachineSession::markingStatus(bool marking) { run->markingStatus(marking); }

bool MachineSession::mayLeaveQuietMarking() { return run->mayLeaveQuietRun(); }

void MachineSession::sendOpenedDesign() { cycle->sendOpened(); }

bool MachineSession::isMarkPending() const { return cycle->isMarkPending(); }

bool MachineSession::isSimulatePending() const { return cycle->isSimulatePending(); }

bool MachineSession::isSyncOwed() const { return run->isSyncOwed(); }

bool MachineSession::isLockedForMarking() const { return run->isLocked(); }

bool MachineSession::areCountersUnknown() const { return counters->areUnknownFor(shown->design()); }

DesignResender* MachineSession::designResender() { return cycle->designResender(); }

void MachineSession::clearPendingMachineActions()
{
    cycle->dropWaiting();
    run->dropOwedSync();
}

void MachineSession::faultDetected(bool isyaxis)
{
    tell(isyaxis ? tr("A Fault has been detected on Y Axis Driver. Stop using the machine and please consult "
                      "service technician.")
                 : tr("A Fault has been detected on X Axis Driver. Stop using the machine and please consult "
                      "service technician."),
         true);
}

void MachineSession::showMarkingInProgress() { markingnotice::tellMarkingInProgress(window); }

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
    if (aftersettings == AfterSettings::OpenProperties && port && port->initialised()) {
        aftersettings = AfterSettings::Nothing;
        QTimer::singleShot(10, this, &MachineSession::invokeproperties);
    }
}

void MachineSession::settingsUnanswered()
{
    tell(tr("The machine did not send its settings: it did not answer. This computer keeps the settings it had."),
         true);
    // The dialog asked for opens with this computer's values, from which a
    // setup can be sent.
    if (aftersettings == AfterSettings::OpenProperties && port && port->initialised()) {
        aftersettings = AfterSettings::Nothing;
        QTimer::singleShot(10, this, &MachineSession::invokeproperties);
    }
}

void MachineSession::linkStateChanged()
{
    const bool up = port && port->initialised();
    host->showLinkState(up, MachineConnector::linkTypeOf(port));
    connector->linkChanged(up);
    if (up) {
        link = Link::Up;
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
        cycle->linkLost();
        run->linkLost();
        if (link == Link::Up) {
            link = Link::Down;
            counters->readFailed();
            clearPendingMachineActions();
            // A clean design makes way for a new one; unsaved changes, and
            // a design whose counters are not known, stay on show.
            if (shown->isClean() && !areCountersUnknown())
                replacer->showNewDesign();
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
    cycle->stopResending();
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
    if (aftersettings == AfterSettings::OpenProperties) {
        aftersettings = AfterSettings::Nothing;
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
        readback->askName();
        return;
    }
    createmachinexml writer;
    writer.CreateSoftPrefXML(gSoftDefaults);
}

// The machine's design lost blocks when it was read back: it is replaced by
// a new empty design, once the design on show may go.
void MachineSession::sendnewemptydesign()
{
    if (!replacer->maySetAside()) {
        qCInfo(lcApp) << "The new empty design was not sent: the design on show was kept";
        return;
    }
    replacer->showNewDesign();
    cycle->sendEmptyDesign();
}

void MachineSession::setupSent()
{
    if (!port)
        return;
    if (port->firstuse()) {
        // A new machine takes the design on show as its first design; an
        // empty one travels as a transfer without bytes.
        cycle->sendFirstUse();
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
    aftersettings = AfterSettings::OpenProperties;
    if (!port->getmachinesetup()) {
        aftersettings = AfterSettings::Nothing;
        tell(tr("The machine's settings could not be asked for: the machine is busy with another command. Please "
                "try again."));
    }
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
