// The Wi-Fi module channel of the port object: one-letter commands to the
// module's own port, each over a fresh connection that is closed and freed
// when the command is done. Every step (connecting, each write and the
// module's pause after it, the answer, the closing) is a state on the event
// loop with its own time limit.
#include "portmasterallports.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include "globals.h"
#include "linkaddresses.h"
#include "softwaredefaults.h"
#include "wifimodulereply.h"

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace {
// An answer to "B" is three short fields; anything much longer is not one.
constexpr int MaxWifiReply = 4096;

QByteArray twoBytes(ushort value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char(value >> 8);
    return bytes;
}
}

void PortMasterAllPorts::close80socket()
{
    if (wifistep)
        wifistep->stop();
    if (!wifisocket)
        return;
    QTcpSocket* socket = wifisocket;
    wifisocket = nullptr;
    socket->disconnect(this);
    socket->abort();
    // Later, not now: this may run inside one of the socket's own signals.
    socket->deleteLater();
}

bool PortMasterAllPorts::moduleBusy() const
{
    return !modulecommands.isEmpty();
}

bool PortMasterAllPorts::queueModuleCommand(const QString& ipadd, const QList<QByteArray>& writes,
                                            bool pauseAfterClose, bool readBack)
{
    ModuleCommand command;
    command.host = LinkAddresses::wifiModuleAddressFor(ipadd);
    command.port = LinkAddresses::wifiModulePort(gSoftDefaults ? gSoftDefaults->otherport : 9080);
    if (!LinkAddresses::allowConnection(command.host, command.port))
        return false;
    command.writes = writes;
    command.pauseAfterClose = pauseAfterClose;
    command.readBack = readBack;
    // A read-back still under way is given up for the new command.
    if (!modulecommands.isEmpty() && modulecommands.first().readBack) {
        qCDebug(lcLink) << "Wi-Fi module read-back given up for a new command";
        close80socket();
        modulecommands.removeFirst();
        modulestep = ModuleStep::Idle;
    }
    modulecommands.append(command);
    startModuleCommand();
    return true;
}

void PortMasterAllPorts::startModuleCommand()
{
    if (modulestep != ModuleStep::Idle || modulecommands.isEmpty())
        return;
    const ModuleCommand& command = modulecommands.first();
    if (!wifistep) {
        wifistep = new QTimer(this);
        wifistep->setSingleShot(true);
        wifistep->setTimerType(Qt::PreciseTimer);
        connect(wifistep, &QTimer::timeout, this, &PortMasterAllPorts::moduleStepTimedOut);
    }
    modulepiece = 0;
    modulesent = true;
    if (command.readBack)
        wifireply.clear();
    wifisocket = new QTcpSocket(this);
    connect(wifisocket, &QTcpSocket::connected, this, &PortMasterAllPorts::moduleConnected);
    connect(wifisocket, &QTcpSocket::bytesWritten, this, &PortMasterAllPorts::moduleBytesWritten);
    connect(wifisocket, &QTcpSocket::errorOccurred, this, &PortMasterAllPorts::moduleSocketFailed);
    connect(wifisocket, &QTcpSocket::readyRead, this, [this] {
        if (modulestep == ModuleStep::Answering)
            takeModuleAnswer();
    });
    connect(wifisocket, &QTcpSocket::disconnected, this, [this] {
        if (modulestep == ModuleStep::Closing)
            closeModuleConnection();
    });
    stepAfter(ModuleStep::Connecting, linkTimings.wifiConnectMs);
    wifisocket->connectToHost(command.host, command.port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void PortMasterAllPorts::stepAfter(ModuleStep next, int milliseconds)
{
    modulestep = next;
    wifistep->start(qMax(0, milliseconds));
}

void PortMasterAllPorts::moduleConnected()
{
    if (modulestep != ModuleStep::Connecting)
        return;
    qCDebug(lcLink) << "80 Sock Connected";
    writeModulePiece();
}

void PortMasterAllPorts::writeModulePiece()
{
    const QByteArray& bytes = modulecommands.first().writes.at(modulepiece);
    if (!wifisocket || wifisocket->state() != QAbstractSocket::ConnectedState || wifisocket->write(bytes) != bytes.size()) {
        moduleWriteFailed();
        return;
    }
    stepAfter(ModuleStep::Writing, linkTimings.wifiWriteMs);
}

// A write that did not go out: the read-back fails; a command is closed
// as not sent.
void PortMasterAllPorts::moduleWriteFailed()
{
    if (modulecommands.first().readBack) {
        failModuleRead(tr("The request could not be sent to the Wi-Fi module."));
        return;
    }
    modulesent = false;
    closeModuleConnection();
}

void PortMasterAllPorts::moduleBytesWritten()
{
    if (modulestep != ModuleStep::Writing || !wifisocket || wifisocket->bytesToWrite() > 0)
        return;
    if (!modulecommands.first().readBack) {
        stepAfter(ModuleStep::Pausing, linkTimings.wifiPauseMs);
        return;
    }
    // The answer is read from here on.
    stepAfter(ModuleStep::Answering, linkTimings.wifiReplyMs);
    if (wifisocket->bytesAvailable() > 0)
        takeModuleAnswer();
}

void PortMasterAllPorts::moduleSocketFailed()
{
    // A refused or broken connection ends the step it happened in; while
    // pausing, answering or closing the step's own end decides.
    if (modulestep == ModuleStep::Connecting || modulestep == ModuleStep::Writing)
        moduleStepTimedOut();
}

void PortMasterAllPorts::moduleStepTimedOut()
{
    const ModuleCommand& command = modulecommands.first();
    switch (modulestep) {
    case ModuleStep::Idle:
        return;
    case ModuleStep::Connecting:
        qCDebug(lcLink) << "80 Sock Not Connected";
        if (command.readBack)
            failModuleRead(tr("The Wi-Fi module could not be reached."));
        else
            finishModuleCommand(false);
        return;
    case ModuleStep::Writing:
        moduleWriteFailed();
        return;
    case ModuleStep::Pausing:
        if (++modulepiece < command.writes.size())
            writeModulePiece();
        else
            closeModuleConnection();
        return;
    case ModuleStep::Answering:
        // Bytes that arrived with the deadline still count.
        wifistep->stop();
        takeModuleAnswer();
        if (modulestep == ModuleStep::Answering)
            failModuleRead(tr("The Wi-Fi module did not answer in time."));
        return;
    case ModuleStep::Closing:
        closeModuleConnection();
        return;
    case ModuleStep::PausingAfterClose:
        finishModuleCommand(true);
        return;
    }
}

void PortMasterAllPorts::closeModuleConnection()
{
    // The first call asks the module to close and waits for it (or for the
    // step's time); the second, from either, goes on.
    if (modulestep != ModuleStep::Closing && wifisocket) {
        wifisocket->disconnectFromHost();
        if (wifisocket->state() != QAbstractSocket::UnconnectedState) {
            stepAfter(ModuleStep::Closing, linkTimings.wifiDisconnectMs);
            return;
        }
    }
    close80socket();
    if (modulesent && modulecommands.first().pauseAfterClose)
        stepAfter(ModuleStep::PausingAfterClose, linkTimings.wifiPauseMs);
    else
        finishModuleCommand(modulesent);
}

void PortMasterAllPorts::finishModuleCommand(bool sent)
{
    close80socket();
    const bool readBack = modulecommands.first().readBack;
    modulecommands.removeFirst();
    modulestep = ModuleStep::Idle;
    startModuleCommand();
    if (!readBack) {
        qCDebug(lcLink) << (sent ? "80 Sock Data Sent Successful" : "80 Sock Data Not Sent");
        emit WifiModuleCommandDone(sent);
    }
}

bool PortMasterAllPorts::sendssidpasstowifimodule(QString ipadd, QString SSID, QString Passcode)
{
    // A zero byte would end the text early on the module's side.
    if (SSID.contains(QChar(0)) || Passcode.contains(QChar(0))) {
        qCDebug(lcLink) << "Network name or password holds a zero character; not sent";
        return false;
    }
    return queueModuleCommand(ipadd, {"S" + SSID.toUtf8() + '\0', "P" + Passcode.toUtf8() + '\0'}, false, false);
}

bool PortMasterAllPorts::sendwifichannel(QString ipadd, char channel)
{
    return queueModuleCommand(ipadd, {QByteArray("C") + channel + '\0'}, true, false);
}

bool PortMasterAllPorts::sendmainportnumber(QString ipadd, ushort mainport)
{
    return queueModuleCommand(ipadd, {"M" + twoBytes(mainport) + '\0'}, true, false);
}

bool PortMasterAllPorts::sendinternalportnumber(QString ipadd, ushort interport)
{
    return queueModuleCommand(ipadd, {"I" + twoBytes(interport) + '\0'}, true, false);
}

bool PortMasterAllPorts::resetssidtofactorydefaults(QString ipadd)
{
    return queueModuleCommand(ipadd, {QByteArray("A")}, false, false);
}

void PortMasterAllPorts::getwifissidpass(QString ipadd)
{
    if (!queueModuleCommand(ipadd, {QByteArray("B")}, false, true))
        emit WifiModuleFailure(tr("The Wi-Fi module could not be reached."));
}

void PortMasterAllPorts::takeModuleAnswer()
{
    wifireply += wifisocket->readAll();
    qCDebug(lcLink) << "SSID PASS RECD " << wifireply.size() << "bytes";
    if (wifireply.size() > MaxWifiReply) {
        failModuleRead(tr("The Wi-Fi module's answer is too long."));
        return;
    }
    WifiModuleReply::Settings settings;
    switch (WifiModuleReply::parse(wifireply, settings)) {
    case WifiModuleReply::Status::Incomplete:
        return;
    case WifiModuleReply::Status::Malformed:
        failModuleRead(tr("The Wi-Fi module's answer could not be read."));
        return;
    case WifiModuleReply::Status::Complete:
        break;
    }
    wifichannel = settings.channel;
    wifissid = settings.ssid;
    wifipassword = settings.password;
    qCDebug(lcLink) << "SSID Password Received from other port " << wifissid << "channel" << wifichannel;
    finishModuleCommand(true);
    emit SSIDPassReturned();
}

void PortMasterAllPorts::failModuleRead(const QString& reason)
{
    qCDebug(lcLink).noquote() << reason << "Received:" << wifireply.size() << "bytes";
    finishModuleCommand(false);
    emit WifiModuleFailure(reason);
}
