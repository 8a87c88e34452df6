/*
 * Carries bytes between a LinkEndpoint and the outside, over a local TCP port or a
 * pseudo-terminal. Both links tell the endpoint when a connection begins, hand it the bytes that
 * arrive and tell it when the connection ends; answers come back through writeBytes(). dropLink()
 * cuts the connection from the emulator's side: the TCP link goes on listening, while the
 * pseudo-terminal is closed and opened again under a new path. The pseudo-terminal also measures
 * how its incoming bytes are spaced.
 */
#include "emulatorlinks.h"

#include <QFile>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "emulatedmachine.h"

namespace {
void printLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
}

TcpLink::TcpLink(LinkEndpoint* owner, const QString& kind, QObject* parent)
    : EmulatorLink(parent)
    , machine(owner)
    , kindName(kind)
    , server(new QTcpServer(this))
{
    connect(server, &QTcpServer::newConnection, this, &TcpLink::accept);
}

// Listens on the loopback address only. With port 0 the system picks a free one, which port() then
// reports.
bool TcpLink::listen(quint16 port) { return server->listen(QHostAddress(QHostAddress::LocalHost), port); }

quint16 TcpLink::port() const { return server->serverPort(); }

// Serves one client at a time: the newest connection replaces the one before it, and the endpoint
// sees a detach before the next attach.
void TcpLink::accept()
{
    while (QTcpSocket* next = server->nextPendingConnection()) {
        if (client) {
            // What the previous client sent before it closed still counts,
            // even when the new connection is seen first: a busy emulator
            // must not lose the end of a command.
            client->waitForReadyRead(0);
            // Waiting can run the handlers connected below, and the disconnect handler clears
            // client, so it is tested again here and once more before the replacement.
            if (client && client->bytesAvailable() > 0)
                machine->receive(this, client->readAll());
        }
        if (client) {
            // Forgotten before the abort, whose disconnected() would
            // otherwise clear it under our feet.
            QTcpSocket* previous = client;
            client = nullptr;
            machine->detach(this);
            previous->abort();
            previous->deleteLater();
        }
        client = next;
        // The handlers remember their own socket, so signals from one that has been replaced or
        // dropped are ignored.
        connect(client, &QTcpSocket::readyRead, this, [this, next] {
            if (client == next)
                machine->receive(this, next->readAll());
        });
        connect(client, &QTcpSocket::disconnected, this, [this, next] {
            if (client == next) {
                machine->detach(this);
                client = nullptr;
                next->deleteLater();
                printLine(QStringLiteral("DISCONNECTED ") + kindName);
            }
        });
        machine->attach(this);
        printLine(QStringLiteral("CONNECTED ") + kindName);
    }
}

void TcpLink::writeBytes(const QByteArray& bytes)
{
    if (client && client->state() == QAbstractSocket::ConnectedState) {
        client->write(bytes);
        // Pushes the bytes towards the socket now instead of leaving them until the event loop
        // runs again.
        client->flush();
    }
}

void TcpLink::dropLink()
{
    if (!client)
        return;
    QTcpSocket* dropped = client;
    // Cleared before abort() so that the disconnected handler finds no match: the endpoint is
    // detached once, and DROPPED is printed without a DISCONNECTED.
    client = nullptr;
    machine->detach(this);
    dropped->abort();
    dropped->deleteLater();
    printLine(QStringLiteral("DROPPED ") + kindName);
}

PtyLink::PtyLink(EmulatedMachine* owner, QObject* parent)
    : EmulatorLink(parent)
    , machine(owner)
{
}

PtyLink::~PtyLink() { closeAll(); }

// Creates the terminal pair and a symbolic link to its slave side, then attaches the endpoint. The
// slave stays open here as well, so the master does not see a hang-up when the program closes its
// end; such a close therefore causes no detach.
bool PtyLink::open()
{
    char name[256] = {};
    if (!links.isValid() || openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return false;
    // Raw bytes both ways: no echo, no line editing, no translation.
    termios settings {};
    if (tcgetattr(slave, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(slave, TCSANOW, &settings);
    }
    // readMaster() reads until nothing is left, and would block on that last read without this
    // flag. writeBytes() relies on it too, to notice a full buffer.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    // The number grows with each open, so a reopened terminal gets another path than the one
    // before.
    path = links.filePath(QStringLiteral("tty%1").arg(++opened));
    if (!QFile::link(QString::fromLocal8Bit(name), path)) {
        closeAll();
        return false;
    }
    notifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PtyLink::readMaster);
    machine->attach(this);
    return true;
}

// Gathers all waiting bytes into one delivery and updates the figures for gapReport() before
// passing them on.
void PtyLink::readMaster()
{
    QByteArray received;
    char chunk[4096];
    while (true) {
        const ssize_t count = ::read(master, chunk, sizeof chunk);
        if (count > 0) {
            received.append(chunk, int(count));
            continue;
        }
        break;
    }
    if (received.isEmpty())
        return;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
    ++reads;
    bytesRead += received.size();
    if (received.size() == 1) {
        // A gap counts only between two one-byte reads in a row; -1 stands for no earlier single
        // read, or no gap measured yet.
        if (lastSingleReadNs >= 0 && (shortestGapNs < 0 || nowNs - lastSingleReadNs < shortestGapNs))
            shortestGapNs = nowNs - lastSingleReadNs;
        lastSingleReadNs = nowNs;
    } else {
        ++batchedReads;
        // Bytes that came together have no known spacing, so the next single byte starts a new
        // measurement.
        lastSingleReadNs = -1;
    }
    machine->receive(this, received);
}

// Gives reads, bytes, shortest gap in microseconds (-1 if none) and reads of several bytes, then
// starts the figures over. Single bytes at 0, 2 and 5 ms followed by 4 bytes at once give "GAPS 4
// 7 2000 1".
QString PtyLink::gapReport()
{
    const QString report = QStringLiteral("GAPS %1 %2 %3 %4")
                               .arg(reads)
                               .arg(bytesRead)
                               .arg(shortestGapNs < 0 ? -1 : shortestGapNs / 1000)
                               .arg(batchedReads);
    reads = bytesRead = batchedReads = 0;
    shortestGapNs = lastSingleReadNs = -1;
    return report;
}

void PtyLink::writeBytes(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    int stalls = 0;
    // The terminal may take only part of the data, so the rest is offered again. A full buffer is
    // retried every 0.5 ms, for about a second without progress; after that, or on another error,
    // the remaining bytes are dropped. The thread sleeps meanwhile, so no events are handled.
    while (left > 0 && master >= 0) {
        const ssize_t count = ::write(master, data, size_t(left));
        if (count > 0) {
            data += count;
            left -= count;
            stalls = 0;
        } else if (count < 0 && (errno == EAGAIN || errno == EINTR) && ++stalls < 2000) {
            QThread::usleep(500);
        } else {
            break;
        }
    }
}

void PtyLink::closeAll()
{
    // The notifier goes first, since it must not watch a descriptor that is already closed.
    // Resetting each field lets this run again on a closed link, as the destructor may do.
    delete notifier;
    notifier = nullptr;
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
    master = slave = -1;
    if (!path.isEmpty())
        QFile::remove(path);
    path.clear();
}

void PtyLink::dropLink()
{
    machine->detach(this);
    closeAll();
    printLine(QStringLiteral("DROPPED pty"));
    // open() attaches the endpoint again; the new path is printed because the old one has been
    // removed.
    if (open())
        printLine(QStringLiteral("PTY ") + path);
}
