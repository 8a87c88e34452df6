// Connecting to the machine and following the link: the connect actions
// (TCP, or one serial port after another), failed attempts, the link state,
// the first-use setup, battery and clock, the machine's settings and the
// confirmation of a setup record.
#include "ruvarurovurorurud.h"

#include <QAction>
#include <QDebug>
#include <QIcon>
#include <QMessageBox>
#include <QSerialPort>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designobj.h"
#include "designresender.h"
#include "globals.h"
#include "linkaddresses.h"
#include "machinetype.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "ui_ruvarurovurorurud.h"

namespace {

// A refused setup record on a machine's first use is sent again, with the
// event loop running between tries so that the reply ending the refusal
// is read.
constexpr int SetupTries = 6;
constexpr int SetupRetryMs = 500;

QIcon imageIcon(const char* name)
{
    return QIcon(QStringLiteral(":/Calbruneth/Images/") + QLatin1String(name));
}

int currentLinkType()
{
    if (gMachine)
        return gMachine->TypeofComnPort();
    return gPort ? gPort->linkType() : 0;
}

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

void RuvarUrovUrorurud::showlinkmessage(const QString& text, bool critical, bool withDefault)
{
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::Information, QString(), text,
                    QMessageBox::Ok, this, Qt::Dialog | Qt::WindowStaysOnTopHint);
    if (withDefault)
        box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void RuvarUrovUrorurud::on_actionUSBConnect_triggered() { on_actionConnect_Device_triggered(); }

void RuvarUrovUrorurud::on_actionConnect_Device_triggered()
{
    if (!gPort)
        return;
    if (gPort->initialised) {
        // Connected: the action disconnects, after asking about unsynced
        // changes.
        if (undogroup->isClean() || gPort->lockedtoother) {
            gPort->switchoffmachine(false);
            return;
        }
        const int answer = custombox::showcustombox(
            tr("The Current Design needs to be Synced. Do you want to Sync it?"), QString(), tr("Yes"), tr("No"),
            1000, this);
        if (answer != 2)
            gPort->switchoffmachine(false);
        return;
    }
    if (connecting)
        return;
    const int linkType = currentLinkType();
    if (linkType != 0 && linkType != 1)
        return;
    connecting = true;
    // The link follows the machine's link type, which the settings may
    // have changed since start-up.
    if (gPort->linkType() != linkType)
        gPort->SetPortNumber(linkType);
    if (linkType == 0) {
        gPort->connecttoethernet(LinkAddresses::accessPointAddress());
        return;
    }
    serialcandidates = LinkAddresses::serialPortNames();
    qDebug() << "Serial Ports Count " << serialcandidates.size();
    if (serialcandidates.isEmpty()) {
        ConnectionAttemptFail();
        return;
    }
    trynextserialport();
}

// One port at a time: the port object answers with MachineStatusChanged when
// the firmware answers, or with ConnectionAttemptFail (or LinkFailure) when
// the port does not open or stays silent; then the next one is tried.
void RuvarUrovUrorurud::trynextserialport()
{
    if (!gPort || !connecting) {
        serialcandidates.clear();
        serialtrying.clear();
        return;
    }
    if (serialcandidates.isEmpty()) {
        serialtrying.clear();
        ConnectionAttemptFail();
        return;
    }
    serialtrying = serialcandidates.takeFirst();
    qInfo().noquote() << "Trying serial port" << serialtrying;
    gPort->ConntoSerialPort(serialtrying);
}

void RuvarUrovUrorurud::skipserialport()
{
    const QString skipped = serialtrying;
    serialtrying.clear();
    qWarning().noquote() << tr("Serial port %1 skipped: %2")
                                .arg(skipped, serialSkipReason(gPort ? gPort->commandSerialPort() : nullptr));
    QTimer::singleShot(0, this, &RuvarUrovUrorurud::trynextserialport);
}

void RuvarUrovUrorurud::ConnectionAttemptFail()
{
    if (!serialtrying.isEmpty()) {
        skipserialport();
        return;
    }
    serialcandidates.clear();
    showlinkmessage(tr("Unable to connect to the machine."), false, false);
    connecting = false;
}

void RuvarUrovUrorurud::LinkFailure(QString reason)
{
    if (!serialtrying.isEmpty()) {
        // A port that broke off before it answered: the next one is tried.
        qWarning().noquote() << reason;
        skipserialport();
        return;
    }
    clearPendingMachineActions();
    showlinkmessage(reason, true);
    // Settings the machine sent but that could not be taken (an erased
    // marking window among them): the dialog opens with this computer's
    // values, from which a usable setup can be sent.
    if (openpropertiesaftersetup && gPort && gPort->initialised) {
        openpropertiesaftersetup = false;
        QTimer::singleShot(10, this, SLOT(invokeproperties()));
    }
}

void RuvarUrovUrorurud::MachineStatusChanged()
{
    const bool up = gPort && gPort->initialised;
    const int linkType = currentLinkType();
    view->mainscene->isconnected = up;
    if (up) {
        if (!serialtrying.isEmpty()) {
            qInfo().noquote() << "Serial port" << serialtrying << "answered";
            serialtrying.clear();
            serialcandidates.clear();
        }
        if (linkType == 0) {
            ui->actionConnect_Device->setVisible(true);
            ui->actionConnect_Device->setIcon(imageIcon("Connect.png"));
            ui->actionUSBConnect->setVisible(false);
        } else if (linkType == 1) {
            ui->actionConnect_Device->setVisible(false);
            ui->actionUSBConnect->setVisible(true);
            ui->actionUSBConnect->setIcon(imageIcon("USB-green.png"));
        }
        ui->actionSave_Design->setVisible(false);
        ui->actionSync->setVisible(true);
        linkwasup = true;
        if (gPort->firstuse) {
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
            gPort->getmachinesetup();
        }
    } else {
        // While serial ports are tried one after the other, a port that
        // failed is not the end of the attempt.
        if (serialtrying.isEmpty())
            connecting = false;
        if (linkType == 0) {
            ui->actionConnect_Device->setVisible(true);
            ui->actionConnect_Device->setIcon(imageIcon("Disconnect-Dark Green.png"));
            ui->actionUSBConnect->setVisible(false);
        } else if (linkType == 1) {
            ui->actionConnect_Device->setVisible(false);
            ui->actionUSBConnect->setVisible(true);
            ui->actionUSBConnect->setIcon(imageIcon("USB-darkgreen.png"));
        }
        ui->actionSave_Design->setVisible(true);
        ui->actionSync->setVisible(false);
        view->mainscene->batteryreading.clear();
        stopmachineretries();
        if (linkwasup) {
            linkwasup = false;
            countersReadFailed();
            clearPendingMachineActions();
            // A clean design makes way for a new one; unsaved changes, and
            // a design whose counters are not known, stay on show.
            if (undogroup->isClean() && !areCountersUnknown())
                createnewdesign();
            else
                qInfo() << "Link lost; the design on show has unsaved changes and is kept";
        }
    }
    ui->actionSimulate_Design->setEnabled(up);
    ui->actionMark_Design->setEnabled(up);
    if (gPort && gPort->portschanged) {
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
        gPort->portschanged = false;
    }
    view->mainscene->update();
    ChangeDisplayMode();
}

void RuvarUrovUrorurud::trysendmachinesetup()
{
    if (!gPort || !gPort->initialised)
        return;
    if (!setupretrytimer) {
        setupretrytimer = new QTimer(this);
        setupretrytimer->setSingleShot(true);
        setupretrytimer->setTimerType(Qt::PreciseTimer);
        connect(setupretrytimer, &QTimer::timeout, this, &RuvarUrovUrorurud::trysendmachinesetup);
    }
    ++setuptries;
    const bool sent = gPort->sendmachinesetup();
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
    showlinkmessage(tr("Problem in sending the machine setup."));
}

void RuvarUrovUrorurud::stopmachineretries()
{
    if (setupretrytimer)
        setupretrytimer->stop();
    setuptries = 0;
    designResender()->stop();
}

void RuvarUrovUrorurud::startdesignresend(const QByteArray& bytes)
{
    // The one resender of the window: a design on show that changes stops
    // it, whichever send started it.
    designResender()->start([bytes] { return gPort && gPort->initialised && gPort->senddesigntomachine(bytes); });
}

void RuvarUrovUrorurud::SendBatreading(QString reading, QString machinetime)
{
    view->mainscene->batteryreading = reading;
    view->mainscene->machinetime = machinetime;
    view->mainscene->isconnected = gPort && gPort->initialised;
    view->mainscene->update();
}

void RuvarUrovUrorurud::MachineSettingsRead()
{
    {
        createmachinexml writer;
        writer.CreateMXML(gMachine);
    }
    const bool foreign = gPort && gPort->lockedtoother;
    ui->actionSync->setVisible(!foreign);
    if (openpropertiesaftersetup) {
        openpropertiesaftersetup = false;
        QTimer::singleShot(10, this, SLOT(invokeproperties()));
        return;
    }
    qDebug() << "Board Preveiew State " << (foreign ? "true" : "false");
    if (foreign) {
        showlinkmessage(tr("This Device is not the regular device for communication with the marking machine. You "
                           "cannot save any changes from this device to the machine."));
        qDebug() << "Not a regular device " << senddesignaftersetup << (gSoftDefaults && gSoftDefaults->CurvesControl);
    }
    if (senddesignaftersetup) {
        senddesignaftersetup = false;
        sendnewemptydesign();
        return;
    }
    if (gSoftDefaults && gSoftDefaults->CurvesControl) {
        if (gPort)
            gPort->getdesignnamefrommachine();
        return;
    }
    createmachinexml writer;
    writer.CreateSoftPrefXML(gSoftDefaults);
}

// The machine's design lost blocks when it was read back: it is replaced by
// a new empty design, once the design on show may go.
void RuvarUrovUrorurud::sendnewemptydesign()
{
    if (!maySetAsideDesign()) {
        qInfo() << "The new empty design was not sent: the design on show was kept";
        return;
    }
    createnewdesign();
    // An empty design travels as a design transfer without bytes.
    startdesignresend(QByteArray());
}

void RuvarUrovUrorurud::MachineSetupSentCompleted()
{
    if (!gPort)
        return;
    if (gPort->firstuse) {
        // A new machine takes the design on show as its first design; an
        // empty one travels as a transfer without bytes.
        QByteArray bytes;
        if (gDesign && !gDesign->blocks().isEmpty()) {
            commonviewfunc encoder;
            bytes = encoder.MaketheBytestoSend(gDesign);
            if (bytes.isEmpty()) {
                showlinkmessage(encoder.StreamError(), true);
                return;
            }
        }
        startdesignresend(bytes);
        return;
    }
    ui->actionSync->setVisible(!gPort->lockedtoother);
    gPort->gethebatteryreading();
}
