/*
 * Sends short commands to the Wi-Fi module over TCP, one connection per command, and reads its
 * settings back. Public calls queue a command; the one at the head of the queue runs as a chain of
 * steps driven by socket signals and one shared timer, so nothing blocks the caller. A plain
 * command writes its pieces with a pause after each, then closes; a read-back writes one request
 * and collects the answer. Both end in finishCommand, which frees the step and starts the next in
 * line.
 */
#include "wifimodulechannel.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include "globals.h"
#include "linkaddresses.h"
#include "linklog.h"
#include "softwaredefaults.h"
#include "wifimodulereply.h"

namespace {
// An answer to "B" is three short fields; anything much longer is not one.
constexpr int MaxWifiReply = 4096;

// Low byte first: 9080 (0x2378) becomes 0x78, 0x23.
QByteArray twoBytes(ushort value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char(value >> 8);
    return bytes;
}
}

WifiModuleChannel::WifiModuleChannel(QObject* parent)
    : QObject(parent)
    , stepTimer(new QTimer(this))
{
    stepTimer->setSingleShot(true);
    stepTimer->setTimerType(Qt::PreciseTimer);
    connect(stepTimer, &QTimer::timeout, this, &WifiModuleChannel::stepTimedOut);
}

// Stopping the timer comes before the socket check, because a step may be running with no socket
// left, as in the pause after a close.
void WifiModuleChannel::dropSocket()
{
    stepTimer->stop();
    if (!socket)
        return;
    QTcpSocket* closing = socket;
    socket = nullptr;
    // Signals are cut before abort(), whose own disconnected signal would otherwise re-enter the
    // step handling.
    closing->disconnect(this);
    closing->abort();
    // Later, not now: this may run inside one of the socket's own signals.
    closing->deleteLater();
}

// True means queued, not sent; the outcome comes later by signal. The address is checked before
// anything changes, so a refused command leaves a running read-back alone.
bool WifiModuleChannel::queueCommand(const QString& ipadd, const QList<QByteArray>& writes, bool pauseAfterClose,
                                     bool readBack)
{
    Command command;
    command.host = LinkAddresses::wifiModuleAddressFor(ipadd);
    command.port = LinkAddresses::wifiModulePort(gSoftDefaults ? gSoftDefaults->otherport : 9080);
    if (!LinkAddresses::allowConnection(command.host, command.port))
        return false;
    command.writes = writes;
    command.pauseAfterClose = pauseAfterClose;
    command.readBack = readBack;
    // A read-back still under way is given up for the new command.
    if (!commands.isEmpty() && commands.first().readBack) {
        // The abandoned read-back ends without a failed signal. Step must return to Idle here, or
        // startCommand would ignore the new command.
        qCDebug(lcLink) << "Wi-Fi module read-back given up for a new command";
        dropSocket();
        commands.removeFirst();
        step = Step::Idle;
    }
    commands.append(command);
    startCommand();
    return true;
}

void WifiModuleChannel::startCommand()
{
    if (step != Step::Idle || commands.isEmpty())
        return;
    const Command& command = commands.first();
    piece = 0;
    // Assumed until writeFailed clears it.
    sentWhole = true;
    if (command.readBack)
        reply.clear();
    socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &WifiModuleChannel::socketConnected);
    connect(socket, &QTcpSocket::bytesWritten, this, &WifiModuleChannel::bytesWritten);
    connect(socket, &QTcpSocket::errorOccurred, this, &WifiModuleChannel::socketFailed);
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        if (step == Step::Answering)
            takeAnswer();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        if (step == Step::Closing)
            closeConnection();
    });
    // The step is set before connecting, since the socket's handlers act only in the step they
    // belong to.
    stepAfter(Step::Connecting, linkTimings.wifiConnectMs);
    socket->connectToHost(command.host, command.port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

// Restarting the single timer also cancels the previous step's deadline. A zero or negative time
// ends the step on the next pass of the event loop.
void WifiModuleChannel::stepAfter(Step next, int milliseconds)
{
    step = next;
    stepTimer->start(qMax(0, milliseconds));
}

void WifiModuleChannel::socketConnected()
{
    if (step != Step::Connecting)
        return;
    qCDebug(lcLink) << "80 Sock Connected";
    writePiece();
}

void WifiModuleChannel::writePiece()
{
    const QByteArray& bytes = commands.first().writes.at(piece);
    if (!socket || socket->state() != QAbstractSocket::ConnectedState || socket->write(bytes) != bytes.size()) {
        writeFailed();
        return;
    }
    stepAfter(Step::Writing, linkTimings.wifiWriteMs);
}

// A write that did not go out: the read-back fails; a command is closed
// as not sent.
void WifiModuleChannel::writeFailed()
{
    if (commands.first().readBack) {
        failRead(tr("The request could not be sent to the Wi-Fi module."));
        return;
    }
    sentWhole = false;
    closeConnection();
}

void WifiModuleChannel::bytesWritten()
{
    // The signal may come several times for one piece; only an emptied write buffer ends the step.
    if (step != Step::Writing || !socket || socket->bytesToWrite() > 0)
        return;
    if (!commands.first().readBack) {
        stepAfter(Step::Pausing, linkTimings.wifiPauseMs);
        return;
    }
    // The answer is read from here on.
    stepAfter(Step::Answering, linkTimings.wifiReplyMs);
    // Bytes that came before this step raised a readyRead that was ignored, so they are fetched
    // here.
    if (socket->bytesAvailable() > 0)
        takeAnswer();
}

void WifiModuleChannel::socketFailed()
{
    // A refused or broken connection ends the step it happened in; while
    // pausing, answering or closing the step's own end decides.
    if (step == Step::Connecting || step == Step::Writing)
        stepTimedOut();
}

void WifiModuleChannel::stepTimedOut()
{
    const Command& command = commands.first();
    switch (step) {
    case Step::Idle:
        return;
    case Step::Connecting:
        qCDebug(lcLink) << "80 Sock Not Connected";
        if (command.readBack)
            failRead(tr("The Wi-Fi module could not be reached."));
        else
            finishCommand(false);
        return;
    case Step::Writing:
        writeFailed();
        return;
    case Step::Pausing:
        // With two pieces, the first pause raises piece to 1 and writes the second; the next
        // raises it to 2 and closes.
        if (++piece < command.writes.size())
            writePiece();
        else
            closeConnection();
        return;
    case Step::Answering:
        // Bytes that arrived with the deadline still count.
        stepTimer->stop();
        takeAnswer();
        // takeAnswer leaves this step when it completes or fails the read-back, so still being in
        // it means the answer is incomplete.
        if (step == Step::Answering)
            failRead(tr("The Wi-Fi module did not answer in time."));
        return;
    case Step::Closing:
        closeConnection();
        return;
    case Step::PausingAfterClose:
        finishCommand(true);
        return;
    }
}

void WifiModuleChannel::closeConnection()
{
    // The first call asks the module to close and waits for it (or for the
    // step's time); the second, from either, goes on.
    if (step != Step::Closing && socket) {
        socket->disconnectFromHost();
        // The socket may disconnect at once; the disconnected handler ignores that because the
        // step is not Closing yet, so the state is checked here.
        if (socket->state() != QAbstractSocket::UnconnectedState) {
            stepAfter(Step::Closing, linkTimings.wifiDisconnectMs);
            return;
        }
    }
    dropSocket();
    if (sentWhole && commands.first().pauseAfterClose)
        stepAfter(Step::PausingAfterClose, linkTimings.wifiPauseMs);
    else
        finishCommand(sentWhole);
}

void WifiModuleChannel::finishCommand(bool sent)
{
    dropSocket();
    // Copied before the entry is removed. The next command starts before the signal goes out, so a
    // slot that queues another finds the channel consistent. Read-backs report through
    // settingsRead or failed instead.
    const bool readBack = commands.first().readBack;
    commands.removeFirst();
    step = Step::Idle;
    startCommand();
    if (!readBack) {
        qCDebug(lcLink) << (sent ? "80 Sock Data Sent Successful" : "80 Sock Data Not Sent");
        emit commandDone(sent);
    }
}

bool WifiModuleChannel::sendssidpasstowifimodule(const QString& ipadd, const QString& SSID, const QString& Passcode)
{
    // A zero byte would end the text early on the module's side.
    if (SSID.contains(QChar(0)) || Passcode.contains(QChar(0))) {
        qCDebug(lcLink) << "Network name or password holds a zero character; not sent";
        return false;
    }
    // Two pieces, so the name and the password go out as separate writes with a pause between.
    return queueCommand(ipadd, { "S" + SSID.toUtf8() + '\0', "P" + Passcode.toUtf8() + '\0' }, false, false);
}

bool WifiModuleChannel::sendwifichannel(const QString& ipadd, char channel)
{
    // The channel goes as a raw byte, not digits: 6 is sent as 'C', 0x06, 0x00.
    return queueCommand(ipadd, { QByteArray("C") + channel + '\0' }, true, false);
}

bool WifiModuleChannel::sendmainportnumber(const QString& ipadd, ushort mainport)
{
    return queueCommand(ipadd, { "M" + twoBytes(mainport) + '\0' }, true, false);
}

bool WifiModuleChannel::sendinternalportnumber(const QString& ipadd, ushort interport)
{
    return queueCommand(ipadd, { "I" + twoBytes(interport) + '\0' }, true, false);
}

bool WifiModuleChannel::resetssidtofactorydefaults(const QString& ipadd)
{
    return queueCommand(ipadd, { QByteArray("A") }, false, false);
}

void WifiModuleChannel::getwifissidpass(const QString& ipadd)
{
    // A refused address is reported before this call returns.
    if (!queueCommand(ipadd, { QByteArray("B") }, false, true))
        emit failed(tr("The Wi-Fi module could not be reached."));
}

void WifiModuleChannel::takeAnswer()
{
    // An answer may arrive in parts, so each call parses everything gathered so far.
    reply += socket->readAll();
    qCDebug(lcLink) << "SSID PASS RECD " << reply.size() << "bytes";
    if (reply.size() > MaxWifiReply) {
        failRead(tr("The Wi-Fi module's answer is too long."));
        return;
    }
    WifiModuleReply::Settings settings;
    switch (WifiModuleReply::parse(reply, settings)) {
    case WifiModuleReply::Status::Incomplete:
        return;
    case WifiModuleReply::Status::Malformed:
        failRead(tr("The Wi-Fi module's answer could not be read."));
        return;
    case WifiModuleReply::Status::Complete:
        break;
    }
    qCDebug(lcLink) << "SSID Password Received from other port " << settings.ssid << "channel" << settings.channel;
    finishCommand(true);
    emit settingsRead(settings.channel, settings.ssid, settings.password);
}

void WifiModuleChannel::failRead(const QString& reason)
{
    // Logged first, because finishCommand may start another read-back, which empties reply.
    qCDebug(lcLink).noquote() << reason << "Received:" << reply.size() << "bytes";
    finishCommand(false);
    emit failed(reason);
}
