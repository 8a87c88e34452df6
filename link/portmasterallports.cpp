#include "portmasterallports.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include "globals.h"
#include "linkaddresses.h"
#include "machinecommands.h"
#include "machinetype.h"
#include "serialpacer.h"
#include "softwaredefaults.h"

Q_LOGGING_CATEGORY(lcLink, "brivolte.link")

namespace {
const char* const TestHeading = "test";
constexpr int SerialBaud = 115200;
// A byte on the line: start bit, 8 data bits, stop bit.
constexpr qint64 SerialByteNs = 10LL * 1000000000LL / SerialBaud;

// The keyword of a reply that starts with the frame marker ("SETUPBLK"),
// else nothing.
QByteArray frameKeyword(const QByteArray& chunk)
{
    static const QByteArray marker("|||||");
    if (!chunk.startsWith(marker))
        return QByteArray();
    int end = marker.size();
    while (end < chunk.size() && end < marker.size() + 24 && chunk.at(end) >= 'A' && chunk.at(end) <= 'Z')
        ++end;
    return chunk.mid(marker.size(), end - marker.size());
}

// The port points at gMachine, so it must go before a reset replaces it.
void releaseGlobalPort()
{
    delete gPort;
    gPort = nullptr;
}

}

PortMasterAllPorts* gPort = nullptr;

PortMasterAllPorts::PortMasterAllPorts(machinetype* currentMachine, QObject* parent)
    : QObject(parent)
    , machine(currentMachine)
    , clock([] { return QDateTime::currentDateTime(); })
{
    addGlobalsReleaser(&releaseGlobalPort);
    initchecktimer = new QTimer(this);
    batterytimer = new QTimer(this);
    commandtimer = new QTimer(this);
    connectiontimer = new QTimer(this);
    commandwatchdog = new QTimer(this);
    replytimer = new QTimer(this);
    markingwatch = new QTimer(this);
    pausetimer = new QTimer(this);
    quiettimer = new QTimer(this);
    writewatch = new QTimer(this);
    markingwatch->setSingleShot(true);
    writewatch->setSingleShot(true);
    connect(writewatch, &QTimer::timeout, this, &PortMasterAllPorts::tcpWriteStalled);
    connect(markingwatch, &QTimer::timeout, this, &PortMasterAllPorts::markingwatchtimeout);
    // Each of these durations is part of the exchange with the machine: a
    // coarse timer could fire up to 5 % early.
    for (QTimer* timer :
         { initchecktimer, commandtimer, connectiontimer, commandwatchdog, replytimer, pausetimer, quiettimer }) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    // The battery poll repeats until a write stops it: a poll the busy
    // writer refused comes again one period later.
    batterytimer->setTimerType(Qt::PreciseTimer);
    connect(commandtimer, SIGNAL(timeout()), this, SLOT(cmdtimeout()));
    connect(commandwatchdog, SIGNAL(timeout()), this, SLOT(commandwatchdogtimeout()));
    connect(replytimer, SIGNAL(timeout()), this, SLOT(replytimeout()));
    connect(pausetimer, &QTimer::timeout, this, &PortMasterAllPorts::pauseEnded);
    connect(quiettimer, &QTimer::timeout, this, &PortMasterAllPorts::quietEnded);
    pacer = new SerialPacer(this);
    connect(pacer, &SerialPacer::failed, this, &PortMasterAllPorts::serialWriteFailed);
}

PortMasterAllPorts::~PortMasterAllPorts()
{
    // What was queued for the serial port (a switch-off as the program
    // closes) still goes out, at its pacing, before the port is closed.
    if (serialport && serialport->isOpen())
        pacer->finish();
    else
        pacer->cancel();
}

qint64 PortMasterAllPorts::shortestSerialGapNs() const
{
    return pacer->shortestGapNs();
}

qint64 PortMasterAllPorts::shortestSerialSpacingNs() const
{
    return pacer->shortestSpacingNs();
}

void PortMasterAllPorts::resetSerialGaps()
{
    pacer->resetGaps();
}

QByteArray PortMasterAllPorts::make_point(int value)
{
    return MachineCommands::make_point(value);
}

int PortMasterAllPorts::getcharcode(int ccode)
{
    return MachineCommands::getcharcode(ccode);
}

void PortMasterAllPorts::setTimings(const LinkTimings& timings)
{
    linkTimings = timings;
}

void PortMasterAllPorts::setClock(std::function<QDateTime()> newClock)
{
    clock = newClock ? std::move(newClock) : [] { return QDateTime::currentDateTime(); };
}

void PortMasterAllPorts::SetPortNumber(int mport)
{
    linktype = mport;
    if (mport != 0 && mport != 1)
        return;
    if (mport == 0 && !tcpsocket) {
        attemptno = 0;
        tcpsocket = new QTcpSocket(this);
        connect(tcpsocket, SIGNAL(connected()), this, SLOT(connected()));
        connect(tcpsocket, SIGNAL(readyRead()), this, SLOT(readyRead()));
        connect(tcpsocket, SIGNAL(disconnected()), this, SLOT(disconnected()));
        connect(tcpsocket, SIGNAL(bytesWritten(qint64)), this, SLOT(sockbyteswrite(qint64)));
    }
    if (mport == 1 && !serialport) {
        serialport = new QSerialPort(this);
        connect(serialport, SIGNAL(readyRead()), this, SLOT(readyRead()));
        connect(serialport, SIGNAL(aboutToClose()), this, SLOT(disconnected()));
        connect(serialport, SIGNAL(bytesWritten(qint64)), this, SLOT(sockbyteswrite(qint64)));
        connect(serialport, SIGNAL(errorOccurred(QSerialPort::SerialPortError)), this,
                SLOT(serialerror(QSerialPort::SerialPortError)));
    }
    // The timers exist from construction; connecting them once here keeps a
    // second call from doubling their slots.
    disconnect(initchecktimer, nullptr, this, nullptr);
    disconnect(batterytimer, nullptr, this, nullptr);
    disconnect(connectiontimer, nullptr, this, nullptr);
    connect(initchecktimer, SIGNAL(timeout()), this, SLOT(iptimeout()));
    connect(batterytimer, SIGNAL(timeout()), this, SLOT(gethebatteryreading()));
    connect(connectiontimer, SIGNAL(timeout()), this, SLOT(connectiontimeout()));
}

bool PortMasterAllPorts::linkUp() const
{
    if (linktype == 0)
        return tcpsocket && tcpsocket->state() == QAbstractSocket::ConnectedState;
    if (linktype == 1)
        return serialport && serialport->isOpen();
    return false;
}

QIODevice* PortMasterAllPorts::linkDevice() const
{
    if (linktype == 0)
        return tcpsocket;
    if (linktype == 1)
        return serialport;
    return nullptr;
}

bool PortMasterAllPorts::attemptConnection(const QString& host, quint16 port)
{
    if (!LinkAddresses::allowConnection(host, port))
        return false;
    tcpsocket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return true;
}

void PortMasterAllPorts::startNextAttemptTimer(bool attempted)
{
    // A refused attempt fails at once: the next one follows without waiting.
    connectiontimer->start(attempted ? linkTimings.connectionAttemptMs : 0);
}

void PortMasterAllPorts::connecttoethernet(QString ipadd)
{
    if (linktype != 0 || !tcpsocket)
        return;
    if (quiettimer->isActive()) {
        // The machine is still switching off: the attempt starts when the
        // pause after the switch-off is over.
        deferredConnect = [this, ipadd] { connecttoethernet(ipadd); };
        return;
    }
    initchecktimer->stop();
    batterytimer->stop();
    tcpsocket->abort();
    connectiontimer->stop();
    attemptno = 1;
    const quint16 mainPort = LinkAddresses::machinePort(gSoftDefaults ? gSoftDefaults->mainport : 9090);
    startNextAttemptTimer(attemptConnection(ipadd, mainPort));
}

void PortMasterAllPorts::connectiontimeout()
{
    connectiontimer->stop();
    if (attemptno <= 0 || !tcpsocket)
        return;
    if (attemptno == 1) {
        qCDebug(lcLink) << "Second Connection attempt";
        tcpsocket->abort();
        attemptno = 2;
        startNextAttemptTimer(attemptConnection(LinkAddresses::accessPointAddress(), LinkAddresses::secondAttemptPort()));
    } else if (attemptno == 2) {
        qCDebug(lcLink) << "Third Connection attempt";
        tcpsocket->abort();
        attemptno = 3;
        startNextAttemptTimer(attemptConnection(LinkAddresses::accessPointAddress(), LinkAddresses::thirdAttemptPort()));
    } else {
        tcpsocket->abort();
        qCDebug(lcLink) << "All Connection attempts failed";
        emit ConnectionAttemptFail();
    }
}

void PortMasterAllPorts::clearLinkState()
{
    markinginprogress = false;
    commandpending = false;
    initialised = false;
    lockedtoother = false;
    uploading = false;
    designremainder.clear();
    designRepeats = 0;
    parser.reset();
    pendingBytes.clear();
    commandwatchdog->stop();
    replytimer->stop();
    markingwatch->stop();
    pausetimer->stop();
    linkPaused = false;
    pollAfterPause = false;
    afterPause = nullptr;
    heldEvents.clear();
    awaitedReply.clear();
    switchOffAwaited = false;
    longestrunms = 0;
    ++linkGeneration;
}

void PortMasterAllPorts::connected()
{
    qCDebug(lcLink) << "Lan Connected";
    if (connectiontimer->isActive())
        connectiontimer->stop();
    clearLinkState();
    tcpsocket->setReadBufferSize(320);
    if (gSoftDefaults && attemptno == 2) {
        gSoftDefaults->mainport = LinkAddresses::secondAttemptPort();
        gSoftDefaults->otherport = LinkAddresses::secondAttemptOtherPort();
        portschanged = true;
    } else if (gSoftDefaults && attemptno == 3) {
        gSoftDefaults->mainport = LinkAddresses::thirdAttemptPort();
        gSoftDefaults->otherport = LinkAddresses::thirdAttemptOtherPort();
        portschanged = true;
    }
    checkinitialisemachine();
}

bool PortMasterAllPorts::ConntoSerialPort(QString myportname)
{
    if (linktype != 1 || !serialport)
        return false;
    if (quiettimer->isActive()) {
        deferredConnect = [this, myportname] { ConntoSerialPort(myportname); };
        return true;
    }
    if (serialport->isOpen())
        closeSerialPort();
    serialport->setPortName(myportname);
    serialport->setBaudRate(SerialBaud, QSerialPort::AllDirections);
    serialport->setDataBits(QSerialPort::Data8);
    serialport->setStopBits(QSerialPort::OneStop);
    serialport->setParity(QSerialPort::NoParity);
    serialport->setFlowControl(QSerialPort::NoFlowControl);
    if (!serialport->open(QIODevice::ReadWrite)) {
        qCDebug(lcLink) << "Serial port" << myportname << "did not open:" << serialport->errorString();
        disconnected();
        emit ConnectionAttemptFail();
        return false;
    }
    qCDebug(lcLink) << "OPened";
    // Lines the machine would read as a reset stay low; a port without
    // modem lines (a pseudo-terminal) refuses this harmlessly.
    serialport->setDataTerminalReady(false);
    serialport->setRequestToSend(false);
    serialport->clearError();
    // Bytes an earlier link left unread are no answer to this one.
    serialport->clear(QSerialPort::Input);
    clearLinkState();
    checkinitialisemachine();
    return true;
}

void PortMasterAllPorts::checkinitialisemachine()
{
    qCDebug(lcLink) << "Check Iniatialised";
    if (senddatatoport(MachineCommands::command(MachineCommands::FirmwareQuery)))
        initchecktimer->start(linkTimings.initCheckMs);
}

void PortMasterAllPorts::iptimeout()
{
    qCDebug(lcLink) << "IPTimeout Called";
    commandpending = false;
    if (linktype == 0 && tcpsocket && tcpsocket->state() == QAbstractSocket::ConnectedState)
        tcpsocket->abort();
    else if (linktype == 1 && serialport && serialport->isOpen())
        closeSerialPort();
    initchecktimer->stop();
    emit ConnectionAttemptFail();
}

void PortMasterAllPorts::disconnected()
{
    // The serial sender has stopped already (closeSerialPort); nothing
    // queued since is sent.
    pacer->cancel();
    if (switchOffAwaited) {
        // The machine closed the link itself before it answered the
        // switch-off: the pause after it still holds.
        switchOffAwaited = false;
        quiettimer->start(linkTimings.switchOffPauseMs);
    }
    const bool wasTransferring = uploading || parser.downloading();
    if (wasTransferring)
        failTransfer(tr("The link to the machine was lost during a transfer."));
    clearLinkState();
    qCDebug(lcLink) << "Battery Read timer Stopped on machine disconnected";
    batterytimer->stop();
    commandtimer->stop();
    initchecktimer->stop();
    qCDebug(lcLink) << "Lan Not Connected";
    emit MachineStatusChanged();
}

void PortMasterAllPorts::DisconnectPort()
{
    qCDebug(lcLink) << "Disconnect Port Called";
    writewatch->stop();
    if (linktype == 0 && tcpsocket && tcpsocket->state() == QAbstractSocket::ConnectedState)
        tcpsocket->abort();
    else if (linktype == 1 && serialport && serialport->isOpen())
        closeSerialPort();
}

void PortMasterAllPorts::closeSerialPort()
{
    // The port's descriptor is closed before the port tells it is about to
    // close: the sender stops first, so that no byte goes to a closed
    // descriptor, or to another file that has taken its number since.
    pacer->cancel();
    serialport->close();
}

void PortMasterAllPorts::serialerror(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError && error != QSerialPort::WriteError && error != QSerialPort::ReadError)
        return;
    if (!serialport || !serialport->isOpen())
        return;
    const QString reason = tr("The serial link to the machine was lost: %1").arg(serialport->errorString());
    qWarning().noquote() << reason;
    serialport->clearError();
    DisconnectPort();
    emit LinkFailure(reason);
}

void PortMasterAllPorts::drain()
{
    QIODevice* device = linkDevice();
    if (!device || !device->isOpen())
        return;
    const QByteArray bytes = device->readAll();
    if (bytes.isEmpty())
        return;
    pendingBytes.append(bytes);
    bytesReadCount += quint64(bytes.size());
    replytimer->stop();
    awaitedReply.clear();
    if (switchOffAwaited) {
        // Any answer to the switch-off ends the link, as the machine does.
        switchOffAwaited = false;
        QMetaObject::invokeMethod(this, "finishSwitchOff", Qt::QueuedConnection);
    }
}

void PortMasterAllPorts::readyRead()
{
    if (!linkUp())
        return;
    drain();
    // The bytes are only collected here, also when a wait below emits this:
    // the handlers get them from a queued call, after the event loop has
    // dispatched whatever else was due (a repaint, a timer) and never
    // inside a wait or another handler.
    scheduleProcessing();
}

void PortMasterAllPorts::scheduleProcessing()
{
    if (processingScheduled || linkPaused || (pendingBytes.isEmpty() && heldEvents.isEmpty()))
        return;
    processingScheduled = true;
    QMetaObject::invokeMethod(this, "processPending", Qt::QueuedConnection);
}

void PortMasterAllPorts::processPending()
{
    processingScheduled = false;
    if (processing || linkPaused || !linkUp() || (pendingBytes.isEmpty() && heldEvents.isEmpty()))
        return;
    processing = true;
    const quint64 generation = linkGeneration;
    if (heldEvents.isEmpty()) {
        QByteArray chunk;
        chunk.swap(pendingBytes);
        // Only the frame's keyword is logged: the rest may be a setup record,
        // which carries the device-lock password, or any piece of one.
        qCDebug(lcLink) << "Received" << chunk.size() << "bytes" << frameKeyword(chunk);
        heldEvents = parser.feed(chunk);
    }
    // A pause begun by a handler holds the replies behind it until it ends.
    while (!heldEvents.isEmpty() && generation == linkGeneration && !linkPaused)
        handle(heldEvents.takeFirst());
    processing = false;
    if (generation != linkGeneration) {
        pendingBytes.clear();
        heldEvents.clear();
        return;
    }
    // Answers to what the handlers wrote wait for the next pass of the
    // event loop: one exchange per pass, whatever the machine sends.
    scheduleProcessing();
}

void PortMasterAllPorts::expectReply(int milliseconds, const QString& unanswered)
{
    // Counted from the start of the write: a reply read while the bytes
    // were still going out counts. The answer itself is handled from the
    // event loop like any other.
    drain();
    if (bytesReadCount != writeMark) {
        scheduleProcessing();
        return;
    }
    awaitedReply = unanswered;
    replytimer->start(milliseconds);
}

QString PortMasterAllPorts::unansweredReason() const
{
    const int waitMs = linktype == 0 ? linkTimings.tcpReplyWaitMs : linkTimings.serialReplyWaitMs;
    return tr("The machine did not answer within %1 s; the link to it is closed.")
        .arg(QLocale().toString(waitMs / 1000.0, 'g', 3));
}

void PortMasterAllPorts::replytimeout()
{
    drain();
    if (bytesReadCount != writeMark) {
        scheduleProcessing();
        return;
    }
    const QString reason = awaitedReply;
    awaitedReply.clear();
    const bool endsSwitchOff = switchOffAwaited;
    switchOffAwaited = false;
    qCDebug(lcLink) << "No reply in time; dropping the link";
    // The user is told before the link goes.
    if (uploading)
        failTransfer(tr("The machine did not answer a piece of the design in time."));
    else if (parser.downloading())
        failTransfer(reason.isEmpty() ? tr("The machine stopped answering during a transfer.") : reason);
    else if (!reason.isEmpty()) {
        commandpending = false;
        qWarning().noquote() << reason;
        emit LinkFailure(reason);
    }
    if (endsSwitchOff)
        finishSwitchOff();
    else
        DisconnectPort();
}

void PortMasterAllPorts::tcpWriteStalled()
{
    if (linktype != 0 || !tcpsocket || tcpsocket->bytesToWrite() == 0)
        return;
    const QString reason = tr("The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.")
                               .arg(QLocale().toString(linkTimings.writeWaitMs / 1000.0, 'g', 3));
    if (uploading || parser.downloading()) {
        failTransfer(reason);
    } else {
        commandpending = false;
        qWarning().noquote() << reason;
        emit LinkFailure(reason);
    }
    DisconnectPort();
}

void PortMasterAllPorts::serialWriteFailed(const QString& reason)
{
    const QString text = tr("A command could not be written to the serial port.");
    qWarning().noquote() << text << reason;
    DisconnectPort();
    emit LinkFailure(text);
}

bool PortMasterAllPorts::senddatatoport(QByteArray cmds, bool waitread, bool nochecking)
{
    return sendBytes(cmds, waitread, nochecking, QString());
}

bool PortMasterAllPorts::sendBytes(const QByteArray& cmds, bool waitread, bool nochecking, const QString& unanswered,
                                   std::function<void()> afterWrite)
{
    if (writerBusy() && !nochecking)
        return false;
    if (linktype == 0) {
        if (!tcpsocket || tcpsocket->state() != QAbstractSocket::ConnectedState)
            return false;
        batterytimer->stop();
        commandtimer->stop();
        commandpending = true;
        commandwatchdog->start(linkTimings.commandWatchdogMs);
        drain();
        writeMark = bytesReadCount;
        // The system takes the bytes from the event loop; a machine that
        // stops taking them is noticed by the write watch, not waited for.
        if (tcpsocket->write(cmds) != cmds.size()) {
            qCDebug(lcLink) << "Bytes not taken by the socket; dropping the link";
            DisconnectPort();
            return false;
        }
        if (tcpsocket->bytesToWrite() > 0 && !writewatch->isActive())
            writewatch->start(linkTimings.writeWaitMs);
        if (waitread)
            expectReply(linkTimings.tcpReplyWaitMs, unanswered);
        if (afterWrite)
            afterWrite();
        return true;
    }
    if (linktype == 1) {
        if (!serialport || !serialport->isOpen())
            return false;
        batterytimer->stop();
        commandtimer->stop();
        commandpending = true;
        commandwatchdog->start(linkTimings.commandWatchdogMs);
        qCDebug(lcLink) << "Bytes to be sent at port = " << cmds.size();
        drain();
        writeMark = bytesReadCount;
        // The sender thread writes the bytes at the line's pacing; what
        // follows a write runs from the event loop once the last byte and
        // the pause after it are through.
        const quint64 generation = linkGeneration;
        const qint64 count = cmds.size();
        pacer->setPacing(SerialByteNs, qint64(linkTimings.serialBytePauseUs) * 1000);
        pacer->enqueue(int(serialport->handle()), cmds,
                       [this, generation, count, waitread, unanswered, afterWrite] {
                           if (generation != linkGeneration || !linkUp())
                               return;
                           sockbyteswrite(count);
                           if (waitread)
                               expectReply(linkTimings.serialReplyWaitMs, unanswered);
                           if (afterWrite)
                               afterWrite();
                       });
        return true;
    }
    return false;
}

void PortMasterAllPorts::sockbyteswrite(qint64)
{
    // Bytes went out: the watch counts again from here, or ends with the
    // last of them.
    if (linktype == 0 && tcpsocket) {
        if (tcpsocket->bytesToWrite() > 0)
            writewatch->start(linkTimings.writeWaitMs);
        else
            writewatch->stop();
    }
    qCDebug(lcLink) << "Battery Read timer Stopped writing bytes to socket main";
    batterytimer->stop();
    commandtimer->stop();
    commandtimer->start(linkTimings.commandMs);
}

void PortMasterAllPorts::cmdtimeout()
{
    commandtimer->stop();
    // A transfer keeps the writer to itself until it ends or the watchdog
    // gives it up: a battery poll between design pieces would land inside
    // the design. A reply still awaited keeps it too: the next command
    // would start its wait afresh.
    if (!batterytimer->isActive() && initialised && !uploading && !parser.downloading() && !replytimer->isActive()) {
        qCDebug(lcLink) << "Battery Read timer Started cmdtimeout called";
        commandpending = false;
        batterytimer->start(linkTimings.batteryMs);
    }
}

int PortMasterAllPorts::markingSilenceBound() const
{
    return int(qMax<qint64>(linkTimings.markingSilenceMs, qMin<qint64>(2 * longestrunms, 24 * 3600 * 1000)));
}

void PortMasterAllPorts::markingwatchtimeout()
{
    if (!markinginprogress)
        return;
    const int bound = markingSilenceBound();
    qWarning().noquote() << "No word from the machine for" << bound << "ms while marking; the run is taken as ended";
    markinginprogress = false;
    commandpending = false;
    emit MarkingUnanswered(bound);
    if (initialised && linkUp())
        batterytimer->start(linkTimings.batteryMs);
}

void PortMasterAllPorts::commandwatchdogtimeout()
{
    if (uploading || parser.downloading()) {
        failTransfer(tr("The machine stopped answering during a transfer."));
    } else if (commandpending) {
        qCDebug(lcLink) << "No reply to the last command; the link takes commands again";
        commandpending = false;
        emit CommandUnanswered();
    }
    if (initialised && linkUp() && !markinginprogress)
        batterytimer->start(linkTimings.batteryMs);
}

void PortMasterAllPorts::failTransfer(const QString& reason)
{
    if (uploading) {
        uploading = false;
        designremainder.clear();
        emit DisplayProgress(0, false, tr("Sending Design to Machine"));
    }
    if (parser.downloading()) {
        parser.clearDownload();
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
    }
    commandpending = false;
    qWarning().noquote() << reason;
    emit LinkFailure(reason);
}

void PortMasterAllPorts::pauseLink(int milliseconds, std::function<void()> then)
{
    // The writer and the replies after this one wait; the window does not,
    // and sees the writer busy meanwhile.
    linkPaused = true;
    commandpending = true;
    afterPause = std::move(then);
    pausetimer->start(qMax(0, milliseconds));
}

void PortMasterAllPorts::pauseEnded()
{
    if (!linkPaused)
        return;
    const quint64 generation = linkGeneration;
    linkPaused = false;
    commandpending = false;
    const std::function<void()> then = std::move(afterPause);
    afterPause = nullptr;
    if (then)
        then();
    if (generation != linkGeneration)
        return;
    if (pollAfterPause) {
        pollAfterPause = false;
        gethebatteryreading();
    }
    scheduleProcessing();
}

void PortMasterAllPorts::quietEnded()
{
    const std::function<void()> connect = std::move(deferredConnect);
    deferredConnect = nullptr;
    if (connect)
        connect();
}

void PortMasterAllPorts::finishSwitchOff()
{
    switchOffAwaited = false;
    DisconnectPort();
    // The machine needs this long after a switch-off before a new link.
    quiettimer->start(linkTimings.switchOffPauseMs);
}
