/*
 * Runs one connection attempt at a time, either with a single TCP call or by working through a
 * queue of serial ports. The serial search is driven by reports: a failure reaches skipserialport,
 * which schedules the next port, and an answer reaches linkChanged, which empties the queue. While
 * serialtrying holds a name, a failure concerns that port alone; once it is empty, a failure ends
 * the whole attempt.
 */
#include "machineconnector.h"

#include <QDebug>
#include <QSerialPort>
#include <QTimer>

#include "applog.h"
#include "globals.h"
#include "linkaddresses.h"
#include "machinetype.h"
#include "portmasterallports.h"

namespace {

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

MachineConnector::MachineConnector(PortMasterAllPorts* linkPort, QObject* parent)
    : QObject(parent)
    , port(linkPort)
{
}

LinkType MachineConnector::linkTypeOf(PortMasterAllPorts* port)
{
    if (gMachine)
        return gMachine->TypeofComnPort();
    return port ? port->linkType() : LinkType::Tcp;
}

void MachineConnector::start()
{
    if (!port || connecting)
        return;
    const LinkType linkType = linkTypeOf(port);
    if (linkType == LinkType::None)
        return;
    // Set before a port is tried, because trynextserialport drops the queue when this is false.
    connecting = true;
    if (port->linkType() != linkType)
        port->SetPortNumber(linkType);
    if (linkType == LinkType::Tcp) {
        port->connecttoethernet(LinkAddresses::accessPointAddress());
        return;
    }
    serialcandidates = LinkAddresses::serialPortNames();
    qDebug() << "Serial Ports Count " << serialcandidates.size();
    if (serialcandidates.isEmpty()) {
        attemptFailed();
        return;
    }
    trynextserialport();
}

void MachineConnector::trynextserialport()
{
    // A link that went down between the scheduling of this call and the call itself may have ended
    // the attempt; the remaining ports are then dropped.
    if (!port || !connecting) {
        serialcandidates.clear();
        serialtrying.clear();
        return;
    }
    // With two silent ports, each is skipped in turn and the third call arrives here. As
    // serialtrying is empty, attemptFailed reports the failure once instead of skipping again.
    if (serialcandidates.isEmpty()) {
        serialtrying.clear();
        attemptFailed();
        return;
    }
    // Stored before the port is opened, so a failure reported from inside that call is already
    // matched to this port.
    serialtrying = serialcandidates.takeFirst();
    qCInfo(lcApp).noquote() << "Trying serial port" << serialtrying;
    port->ConntoSerialPort(serialtrying);
}

void MachineConnector::skipserialport()
{
    const QString skipped = serialtrying;
    serialtrying.clear();
    qCWarning(lcApp).noquote()
        << tr("Serial port %1 skipped: %2").arg(skipped, serialSkipReason(port ? port->commandSerialPort() : nullptr));
    // The next port is tried from the event loop, so the code that reported this failure returns
    // first and a row of failing ports does not nest calls.
    QTimer::singleShot(0, this, &MachineConnector::trynextserialport);
}

void MachineConnector::attemptFailed()
{
    if (!serialtrying.isEmpty()) {
        skipserialport();
        return;
    }
    serialcandidates.clear();
    // The flag is still set while directly connected receivers run, so a start called from one of
    // them does nothing.
    emit failed();
    connecting = false;
}

bool MachineConnector::takesLinkFailure(const QString& reason)
{
    if (serialtrying.isEmpty())
        return false;
    qCWarning(lcApp).noquote() << reason;
    skipserialport();
    return true;
}

void MachineConnector::linkChanged(bool up)
{
    // An answer leaves connecting true, so start stays without effect until the link is reported
    // down.
    if (up) {
        if (!serialtrying.isEmpty()) {
            qCInfo(lcApp).noquote() << "Serial port" << serialtrying << "answered";
            serialtrying.clear();
            serialcandidates.clear();
        }
        return;
    }
    // While serial ports are tried one after the other, a port that failed
    // is not the end of the attempt.
    if (serialtrying.isEmpty())
        connecting = false;
}
