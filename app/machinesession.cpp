// The session's connection side: the connect actions (TCP, or one serial
// port after another), failed attempts, the link state, the first-use
// setup, battery and clock, the machine's settings, the confirmation of a
// setup record, and the machine properties dialog. The machine cycle is in
// machinesession_cycle.cpp, what the machine sends back in
// machinesession_readback.cpp.
#include "machinesession.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSerialPort>
#include <QTimer>
#include <QWidget>

#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designobj.h"
#include "designresender.h"
#include "globals.h"
#include "linkaddresses.h"
#include "machinetype.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "showmachprop.h"
#include "softwaredefaults.h"

namespace {

// A refused setup record on a machine's first use is sent again, with the
// event loop running between tries so that the reply ending the refusal
// is read.
constexpr int SetupTries = 6;
constexpr int SetupRetryMs = 500;

// Why a serial port was passed over, for the log.
QString serialSkipReason(QSerialPort* port)
{
    if (!port || port->error() == QSerialPort::NoError)
        return QObject::tr("it did not answer the firmware query");
    switch (port->error()) {
    case QSerialPort::PermissionError:
        return QObject::tr("it is busy or access was denied (%1); another program may have it open, or this "
                           "user is not in the dialout group")
            .arg(port->errorString());
    case QSerialPort::OpenError:
        return QObject::tr("it is already open (%1)").arg(port->errorString());
    case QSerialPort::DeviceNotFoundError:
        return QObject::tr("there is no such device (%1)").arg(port->errorString());
    default:
        return QObject::tr("it could not be opened (%1)").arg(port->errorString());
    }
}

} // namespace

MachineSession::MachineSession(PortMasterAllPorts* linkPort, MachineSessionHost* windowHost, QWidget* parentWindow)
    : QObject(parentWindow)
    , port(linkPort)
    , host(windowHost)
    , window(parentWindow)
{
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
    connect(port, &PortMasterAllPorts::DesignSentSuccessful, this, &MachineSession::designSent);
    connect(port, &PortMasterAllPorts::DesignBytesRecieved, this, &MachineSession::designBytesReceived);
    connect(port, &PortMasterAllPorts::MachineSettingsRead, this, &MachineSession::settingsRead);
    connect(port, &PortMasterAllPorts::SendBatreading, this, &MachineSession::batteryRead);
    connect(port, &PortMasterAllPorts::LogBytesRecieved, this, &MachineSession::logBytesReceived);
    connect(port, &PortMasterAllPorts::MachineSetupSentCompleted, this, &MachineSession::setupSent);
    connect(port, &PortMasterAllPorts::DisplayProgress, this,
            [this](int value, bool istotal, const QString& heading) { host->DisplayProgress(value, istotal, heading); });
    connect(port, &PortMasterAllPorts::FaultDetected, this, &MachineSession::faultDetected);
    connect(port, &PortMasterAllPorts::ConnectionAttemptFail, this, &MachineSession::connectionAttemptFailed);
    connect(port, &PortMasterAllPorts::DesignNameReceived, this, &MachineSession::designNameReceived);
    connect(port, &PortMasterAllPorts::CounterBytesReceived, this, &MachineSession::counterBytesReceived);
    connect(port, &PortMasterAllPorts::MarkingStatus, this, &MachineSession::markingStatus);
    connect(port, &PortMasterAllPorts::LinkFailure, this, &MachineSession::linkFailed);

    connect(port, &PortMasterAllPorts::EmergencyStopped, this, &MachineSession::markingEmergencyStopped);
    connect(port, &PortMasterAllPorts::LinkFailure, this, &MachineSession::linkFailedForCycle);
    connect(port, &PortMasterAllPorts::MachineStatusChanged, this, &MachineSession::linkStateForCycle);
    connect(port, &PortMasterAllPorts::CommandUnanswered, this, [this] {
        if (awaitingcounters)
            countersReadFailed();
    });
    connect(port, &PortMasterAllPorts::MarkingUnanswered, this, [this](int silenceMs) {
        markingStopped(tr("Marking stopped: the machine sent no word for %1 seconds while marking. No counter was "
                          "stepped. Check the machine before marking again.")
                           .arg(qRound(silenceMs / 1000.0)));
    });
}

void MachineSession::tell(const QString& text, bool critical, bool okIsDefault)
{
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text, QString(),
                     okIsDefault ? messagebox::OkButton::Default : messagebox::OkButton::NotDefault);
}

bool MachineSession::isConnected() const { return port && port->initialised; }

bool MachineSession::isMarking() const { return port && port->markinginprogress; }

namespace {

int currentLinkType(PortMasterAllPorts* port)
{
    if (gMachine)
        return gMachine->TypeofComnPort();
    return port ? port->linkType() : 0;
}

} // namespace

void MachineSession::connectOrDisconnect()
{
    if (!port)
        return;
    if (port->initialised) {
        // Connected: the action disconnects, after asking about unsynced
        // changes.
        if (host->isDesignClean() || port->lockedtoother) {
            port->switchoffmachine(false);
            return;
        }
        const int answer = custombox::showcustombox(
            tr("The Current Design needs to be Synced. Do you want to Sync it?"), QString(), tr("Yes"), tr("No"),
            1000, window);
        if (answer != 2)
            port->switchoffmachine(false);
        return;
    }
    if (connecting)
        return;
    const int linkType = currentLinkType(port);
    if (linkType != 0 && linkType != 1)
        return;
    connecting = true;
    // The link follows the machine's link type, which the settings may
    // have changed since start-up.
    if (port->linkType() != linkType)
        port->SetPortNumber(linkType);
    if (linkType == 0) {
        port->connecttoethernet(LinkAddresses::accessPointAddress());
        return;
    }
    serialcandidates = LinkAddresses::serialPortNames();
    qDebug() << "Serial Ports Count " << serialcandidates.size();
    if (serialcandidates.isEmpty()) {
        connectionAttemptFailed();
        return;
    }
    trynextserialport();
}

// One port at a time: the port object answers with MachineStatusChanged when
// the firmware answers, or with ConnectionAttemptFail (or LinkFailure) when
// the port does not open or stays silent; then the next one is tried.
void MachineSession::trynextserialport()
{
    if (!port || !connecting) {
        serialcandidates.clear();
        serialtrying.clear();
        return;
    }
    if (serialcandidates.isEmpty()) {
        serialtrying.clear();
        connectionAttemptFailed();
        return;
    }
    serialtrying = serialcandidates.takeFirst();
    qInfo().noquote() << "Trying serial port" << serialtrying;
    port->ConntoSerialPort(serialtrying);
}

void MachineSession::skipserialport()
{
    const QString skipped = serialtrying;
    serialtrying.clear();
    qWarning().noquote() << tr("Serial port %1 skipped: %2")
                                .arg(skipped, serialSkipReason(port ? port->commandSerialPort() : nullptr));
    QTimer::singleShot(0, this, &MachineSession::trynextserialport);
}

void MachineSession::connectionAttemptFailed()
{
    if (!serialtrying.isEmpty()) {
        skipserialport();
        return;
    }
    serialcandidates.clear();
    tell(tr("Unable to connect to the machine."), false, false);
    connecting = false;
}

void MachineSession::linkFailed(const QString& reason)
{
    if (!serialtrying.isEmpty()) {
        // A port that broke off before it answered: the next one is tried.
        qWarning().noquote() << reason;
        skipserialport();
        return;
    }
    clearPendingMachineActions();
    tell(reason, true);
    // Settings the machine sent but that could not be taken (an erased
    // marking window among them): the dialog opens with this computer's
    // values, from which a usable setup can be sent.
    if (openpropertiesaftersetup && port && port->initialised) {
        openpropertiesaftersetup = false;
        QTimer::singleShot(10, this, &MachineSession::invokeproperties);
    }
}

void MachineSession::linkStateChanged()
{
    const bool up = port && port->initialised;
    const int linkType = currentLinkType(port);
    host->showLinkState(up, linkType);
    if (up) {
        if (!serialtrying.isEmpty()) {
            qInfo().noquote() << "Serial port" << serialtrying << "answered";
            serialtrying.clear();
            serialcandidates.clear();
        }
        linkwasup = true;
        if (port->firstuse) {
            // A new machine gets the standard window and then this setup.
            if (gMachine) {
                gMachine->SetXMax(100.0);
                gMachine->SetYMax(70.0);
                createmachinexml writer;
                writer.CreateMXML(gMachine);
            }
            setuptries = 0;
            trysendmachinesetup();
        } else {
            port->getmachinesetup();
        }
    } else {
        // While serial ports are tried one after the other, a port that
        // failed is not the end of the attempt.
        if (serialtrying.isEmpty())
            connecting = false;
        stopmachineretries();
        if (linkwasup) {
            linkwasup = false;
            countersReadFailed();
            clearPendingMachineActions();
            // A clean design makes way for a new one; unsaved changes, and
            // a design whose counters are not known, stay on show.
            if (host->isDesignClean() && !areCountersUnknown())
                host->createnewdesign();
            else
                qInfo() << "Link lost; the design on show has unsaved changes and is kept";
        }
    }
    if (port && port->portschanged) {
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
        port->portschanged = false;
    }
    host->repaintDesign();
    host->showDisplayMode();
}

void MachineSession::trysendmachinesetup()
{
    if (!port || !port->initialised)
        return;
    if (!setupretrytimer) {
        setupretrytimer = new QTimer(this);
        setupretrytimer->setSingleShot(true);
        setupretrytimer->setTimerType(Qt::PreciseTimer);
        connect(setupretrytimer, &QTimer::timeout, this, &MachineSession::trysendmachinesetup);
    }
    ++setuptries;
    const bool sent = port->sendmachinesetup();
    qDebug() << "Machine Setup Sent Result =" << (sent ? "true" : "false");
    if (sent) {
        setuptries = 0;
        return;
    }
    if (setuptries < SetupTries) {
        setupretrytimer->start(SetupRetryMs);
        return;
    }
    setuptries = 0;
    tell(tr("Problem in sending the machine setup."));
}

void MachineSession::stopmachineretries()
{
    if (setupretrytimer)
        setupretrytimer->stop();
    setuptries = 0;
    designResender()->stop();
}

DesignResender* MachineSession::designResender()
{
    if (!resender) {
        resender = new DesignResender(this);
        connect(resender, &DesignResender::gaveUp, this, [this] {
            if (gDesign)
                gDesign->SetLoadedDesign(false);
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
    designResender()->start([link, bytes] { return link && link->initialised && link->senddesigntomachine(bytes); });
}

void MachineSession::sendOpenedDesign(const QByteArray& bytes)
{
    QPointer<PortMasterAllPorts> link = port;
    designResender()->start([link, bytes] { return link && link->senddesigntomachine(bytes); });
}

void MachineSession::stopResending()
{
    if (resender)
        resender->stop();
}

bool MachineSession::sendsOpenedDesigns() const { return isConnected() && !port->lockedtoother; }

bool MachineSession::machineHolds(designobj* design) const { return port && port->machineDesign().holds(design); }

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
    const bool foreign = port && port->lockedtoother;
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
        qDebug() << "Not a regular device " << senddesignaftersetup << (gSoftDefaults && gSoftDefaults->CurvesControl);
    }
    if (senddesignaftersetup) {
        senddesignaftersetup = false;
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
    if (!host->maySetAsideDesign()) {
        qInfo() << "The new empty design was not sent: the design on show was kept";
        return;
    }
    host->createnewdesign();
    // An empty design travels as a design transfer without bytes.
    startdesignresend(QByteArray());
}

void MachineSession::setupSent()
{
    if (!port)
        return;
    if (port->firstuse) {
        // A new machine takes the design on show as its first design; an
        // empty one travels as a transfer without bytes.
        QByteArray bytes;
        if (gDesign && !gDesign->blocks().isEmpty()) {
            commonviewfunc encoder;
            bytes = encoder.MaketheBytestoSend(gDesign);
            if (bytes.isEmpty()) {
                tell(encoder.StreamError(), true);
                return;
            }
        }
        startdesignresend(bytes);
        return;
    }
    host->showSyncAction(!port->lockedtoother);
    port->gethebatteryreading();
}

// --- machine properties ---------------------------------------------------------

void MachineSession::openProperties()
{
    if (!port || !port->initialised) {
        invokeproperties();
        return;
    }
    if (port->markinginprogress) {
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
    designobj* design = host->designOnShow() ? host->designOnShow() : gDesign;
    auto* dialog = new showmachprop(window);
    propertiesdialog = dialog;
    dialog->loadproperties(port, design);
    dialog->exec();
    dialog->close();
    dialog->deleteLater();

    if (design && design->DesignName() != QLatin1String("Untitled"))
        host->savecurrentdesign();
    if (port && port->initialised)
        linkStateChanged();
}

showmachprop* MachineSession::propertiesDialog() const { return propertiesdialog.data(); }
