#include "machinelink.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include "linkaddresses.h"
#include "serialpacer.h"

Q_LOGGING_CATEGORY(lcLink, "brivolte.link")

namespace {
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
}

MachineLink::MachineLink(QObject* parent)
    : QObject(parent)
    , pacer(new SerialPacer(this))
    , connectiontimer(new QTimer(this))
    , replytimer(new QTimer(this))
    , pausetimer(new QTimer(this))
    , quiettimer(new QTimer(this))
    , writewatch(new QTimer(this))
{
    // Each of these durations is part of the exchange with the machine: a
    // coarse timer could fire up to 5 % early.
    for (QTimer* timer : { connectiontimer, replytimer, pausetimer, quiettimer }) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    writewatch->setSingleShot(true);
    connect(connectiontimer, &QTimer::timeout, this, &MachineLink::connectionTimedOut);
    connect(replytimer, &QTimer::timeout, this, &MachineLink::replyTimedOut);
    connect(pausetimer, &QTimer::timeout, this, &MachineLink::pauseEnded);
    connect(quiettimer, &QTimer::timeout, this, &MachineLink::quietEnded);
    connect(writewatch, &QTimer::timeout, this, &MachineLink::tcpWriteTimedOut);
    connect(pacer, &SerialPacer::failed, this, &MachineLink::serialWriteFailed);
}

MachineLink::~MachineLink()
{
    // What was queued for the serial port (a switch-off as the program
    // closes) still goes out, at its pacing, before the port is closed.
    if (serialport && serialport->isOpen())
        pacer->finish();
    else
        pacer->cancel();
}

qint64 MachineLink::shortestSerialGapNs() const { return pacer->shortestGapNs(); }

qint64 MachineLink::shortestSerialSpacingNs() const { return pacer->shortestSpacingNs(); }

void MachineLink::resetSerialGaps() { pacer->resetGaps(); }

void MachineLink::setType(LinkType type)
{
    linktype = type;
    if (type == LinkType::Tcp && !tcpsocket) {
        attemptno = 0;
        tcpsocket = new QTcpSocket(this);
        connect(tcpsocket, &QTcpSocket::connected, this, &MachineLink::tcpConnected);
        connect(tcpsocket, &QTcpSocket::readyRead, this, &MachineLink::readAvailable);
        connect(tcpsocket, &QTcpSocket::disconnected, this, &MachineLink::closed);
        connect(tcpsocket, &QTcpSocket::bytesWritten, this, &MachineLink::bytesWent);
    }
    if (type == LinkType::Serial && !serialport) {
        serialport = new QSerialPort(this);
        connect(serialport, &QSerialPort::readyRead, this, &MachineLink::readAvailable);
        connect(serialport, &QSerialPort::aboutToClose, this, &MachineLink::closed);
        connect(serialport, &QSerialPort::bytesWritten, this, &MachineLink::bytesWent);
        connect(serialport, &QSerialPort::errorOccurred, this, &MachineLink::serialError);
    }
}

bool MachineLink::isUp() const
{
    if (linktype == LinkType::Tcp)
        return tcpsocket && tcpsocket->state() == QAbstractSocket::ConnectedState;
    if (linktype == LinkType::Serial)
        return serialport && serialport->isOpen();
    return false;
}

bool MachineLink::awaitingReply() const { return replytimer->isActive(); }

QIODevice* MachineLink::device() const
{
    if (linktype == LinkType::Tcp)
        return tcpsocket;
    if (linktype == LinkType::Serial)
        return serialport;
    return nullptr;
}

bool MachineLink::deferWhileQuiet(std::function<void()> connectLater)
{
    if (!quiettimer->isActive())
        return false;
    deferredConnect = std::move(connectLater);
    return true;
}

void MachineLink::quietEnded()
{
    const std::function<void()> connectLater = std::move(deferredConnect);
    deferredConnect = nullptr;
    if (connectLater)
        connectLater();
}

bool MachineLink::attemptConnection(const QString& host, quint16 port)
{
    if (!LinkAddresses::allowConnection(host, port))
        return false;
    tcpsocket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return true;
}

void MachineLink::startNextAttemptTimer(bool attempted)
{
    // A refused attempt fails at once: the next one follows without waiting.
    connectiontimer->start(attempted ? linkTimings.connectionAttemptMs : 0);
}

void MachineLink::connectTcp(const QString& host, quint16 mainPort)
{
    tcpsocket->abort();
    connectiontimer->stop();
    attemptno = 1;
    startNextAttemptTimer(attemptConnection(host, mainPort));
}

void MachineLink::connectionTimedOut()
{
    connectiontimer->stop();
    if (attemptno <= 0 || !tcpsocket)
        return;
    if (attemptno == 1) {
        qCDebug(lcLink) << "Second Connection attempt";
        tcpsocket->abort();
        attemptno = 2;
        startNextAttemptTimer(
            attemptConnection(LinkAddresses::accessPointAddress(), LinkAddresses::secondAttemptPort()));
    } else if (attemptno == 2) {
        qCDebug(lcLink) << "Third Connection attempt";
        tcpsocket->abort();
        attemptno = 3;
        startNextAttemptTimer(
            attemptConnection(LinkAddresses::accessPointAddress(), LinkAddresses::thirdAttemptPort()));
    } else {
        tcpsocket->abort();
        qCDebug(lcLink) << "All Connection attempts failed";
        emit attemptsFailed();
    }
}

void MachineLink::tcpConnected()
{
    qCDebug(lcLink) << "Lan Connected";
    if (connectiontimer->isActive())
        connectiontimer->stop();
    tcpsocket->setReadBufferSize(320);
    emit established();
}

bool MachineLink::openSerial(const QString& name)
{
    if (serialport->isOpen())
        closeSerialPort();
    serialport->setPortName(name);
    serialport->setBaudRate(SerialBaud, QSerialPort::AllDirections);
    serialport->setDataBits(QSerialPort::Data8);
    serialport->setStopBits(QSerialPort::OneStop);
    serialport->setParity(QSerialPort::NoParity);
    serialport->setFlowControl(QSerialPort::NoFlowControl);
    if (!serialport->open(QIODevice::ReadWrite)) {
        qCDebug(lcLink) << "Serial port" << name << "did not open:" << serialport->errorString();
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
    return true;
}

void MachineLink::reset()
{
    parser.reset();
    pendingBytes.clear();
    replytimer->stop();
    pausetimer->stop();
    paused = false;
    afterPause = nullptr;
    heldEvents.clear();
    awaitedReply.clear();
    switchOffAwaited = false;
    ++generation;
}

void MachineLink::settleClosed()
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
}

void MachineLink::close()
{
    writewatch->stop();
    if (linktype == LinkType::Tcp && tcpsocket && tcpsocket->state() == QAbstractSocket::ConnectedState)
        tcpsocket->abort();
    else if (linktype == LinkType::Serial && serialport && serialport->isOpen())
        closeSerialPort();
}

void MachineLink::closeSerialPort()
{
    // The port's descriptor is closed before the port tells it is about to
    // close: the sender stops first, so that no byte goes to a closed
    // descriptor, or to another file that has taken its number since.
    pacer->cancel();
    serialport->close();
}

void MachineLink::serialError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError && error != QSerialPort::WriteError && error != QSerialPort::ReadError)
        return;
    if (!serialport || !serialport->isOpen())
        return;
    const QString reason = tr("The serial link to the machine was lost: %1").arg(serialport->errorString());
    qWarning().noquote() << reason;
    serialport->clearError();
    close();
    emit failed(reason);
}

void MachineLink::serialWriteFailed(const QString& reason)
{
    const QString text = tr("A command could not be written to the serial port.");
    qWarning().noquote() << text << reason;
    close();
    emit failed(text);
}

void MachineLink::drain()
{
    QIODevice* from = device();
    if (!from || !from->isOpen())
        return;
    const QByteArray bytes = from->readAll();
    if (bytes.isEmpty())
        return;
    pendingBytes.append(bytes);
    bytesReadCount += quint64(bytes.size());
    replytimer->stop();
    awaitedReply.clear();
    if (switchOffAwaited) {
        // Any answer to the switch-off ends the link, as the machine does.
        switchOffAwaited = false;
        QMetaObject::invokeMethod(this, "endNow", Qt::QueuedConnection);
    }
}

void MachineLink::readAvailable()
{
    if (!isUp())
        return;
    drain();
    // The bytes are only collected here, also when a wait below emits this:
    // the handlers get them from a queued call, after the event loop has
    // dispatched whatever else was due (a repaint, a timer) and never
    // inside a wait or another handler.
    scheduleProcessing();
}

void MachineLink::scheduleProcessing()
{
    if (processingScheduled || paused || (pendingBytes.isEmpty() && heldEvents.isEmpty()))
        return;
    processingScheduled = true;
    QMetaObject::invokeMethod(this, "processPending", Qt::QueuedConnection);
}

void MachineLink::processPending()
{
    processingScheduled = false;
    if (processing || paused || !isUp() || (pendingBytes.isEmpty() && heldEvents.isEmpty()))
        return;
    processing = true;
    const quint64 current = generation;
    if (heldEvents.isEmpty()) {
        QByteArray chunk;
        chunk.swap(pendingBytes);
        // Only the frame's keyword is logged: the rest may be a setup record,
        // which carries the device-lock password, or any piece of one.
        qCDebug(lcLink) << "Received" << chunk.size() << "bytes" << frameKeyword(chunk);
        heldEvents = parser.feed(chunk);
    }
    // A pause begun by a handler holds the replies behind it until it ends.
    while (!heldEvents.isEmpty() && current == generation && !paused)
        emit replyReceived(heldEvents.takeFirst());
    processing = false;
    if (current != generation) {
        pendingBytes.clear();
        heldEvents.clear();
        return;
    }
    // Answers to what the handlers wrote wait for the next pass of the
    // event loop: one exchange per pass, whatever the machine sends.
    scheduleProcessing();
}

void MachineLink::expectReply(int milliseconds, const QString& unanswered)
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

QString MachineLink::unansweredReason() const
{
    const int waitMs = linktype == LinkType::Tcp ? linkTimings.tcpReplyWaitMs : linkTimings.serialReplyWaitMs;
    return tr("The machine did not answer within %1 s; the link to it is closed.")
        .arg(QLocale().toString(waitMs / 1000.0, 'g', 3));
}

void MachineLink::replyTimedOut()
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
    emit replyMissing(reason);
    if (endsSwitchOff)
        endNow();
    else
        close();
}

void MachineLink::tcpWriteTimedOut()
{
    if (linktype != LinkType::Tcp || !tcpsocket || tcpsocket->bytesToWrite() == 0)
        return;
    emit writeStalled(tr("The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.")
                          .arg(QLocale().toString(linkTimings.writeWaitMs / 1000.0, 'g', 3)));
    close();
}

bool MachineLink::write(const QByteArray& bytes, bool waitread, const QString& unanswered,
                        std::function<void()> afterWrite)
{
    if (!isUp())
        return false;
    if (linktype == LinkType::Tcp) {
        drain();
        writeMark = bytesReadCount;
        // The system takes the bytes from the event loop; a machine that
        // stops taking them is noticed by the write watch, not waited for.
        if (tcpsocket->write(bytes) != bytes.size()) {
            qCDebug(lcLink) << "Bytes not taken by the socket; dropping the link";
            close();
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
    qCDebug(lcLink) << "Bytes to be sent at port = " << bytes.size();
    drain();
    writeMark = bytesReadCount;
    // The sender thread writes the bytes at the line's pacing; what follows
    // a write runs from the event loop once the last byte and the pause
    // after it are through.
    const quint64 current = generation;
    pacer->setPacing(SerialByteNs, qint64(linkTimings.serialBytePauseUs) * 1000);
    pacer->enqueue(int(serialport->handle()), bytes, [this, current, waitread, unanswered, afterWrite] {
        if (current != generation || !isUp())
            return;
        bytesWent();
        if (waitread)
            expectReply(linkTimings.serialReplyWaitMs, unanswered);
        if (afterWrite)
            afterWrite();
    });
    return true;
}

void MachineLink::bytesWent()
{
    // Bytes went out: the watch counts again from here, or ends with the
    // last of them.
    if (linktype == LinkType::Tcp && tcpsocket) {
        if (tcpsocket->bytesToWrite() > 0)
            writewatch->start(linkTimings.writeWaitMs);
        else
            writewatch->stop();
    }
    emit bytesSent();
}

void MachineLink::pause(int milliseconds, std::function<void()> then)
{
    // The writer and the replies after this one wait; the window does not,
    // and sees the writer busy meanwhile.
    paused = true;
    afterPause = std::move(then);
    pausetimer->start(qMax(0, milliseconds));
}

void MachineLink::pauseEnded()
{
    if (!paused)
        return;
    const quint64 current = generation;
    paused = false;
    const std::function<void()> then = std::move(afterPause);
    afterPause = nullptr;
    if (then)
        then();
    if (current != generation)
        return;
    emit pauseOver();
    scheduleProcessing();
}

void MachineLink::endAfterAnswer()
{
    if (replytimer->isActive())
        switchOffAwaited = true;
    else
        QMetaObject::invokeMethod(this, "endNow", Qt::QueuedConnection);
}

void MachineLink::endNow()
{
    switchOffAwaited = false;
    close();
    // The machine needs this long after a switch-off before a new link.
    quiettimer->start(linkTimings.switchOffPauseMs);
}
