/*
 * Opens a loopback port that leaves callers hanging and times how long each of them keeps trying.
 * open() fills the accept queue with a connection of its own and then starts a 1 ms timer. Each
 * tick reads the kernel's TCP tables through collect() and compares the result with the attempts
 * already known in live. An attempt that has gone from the tables is printed and forgotten.
 */
#include "connectionwatch.h"

#include <QFile>

#include <cstdio>
#include <ctime>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int SynSentState = 0x02;

void printLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

}

ConnectionWatch::ConnectionWatch(QObject* parent)
    : QObject(parent)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, &ConnectionWatch::poll);
}

ConnectionWatch::~ConnectionWatch()
{
    if (filler >= 0)
        ::close(filler);
    if (listener >= 0)
        ::close(listener);
}

qint64 ConnectionWatch::monotonicMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

quint16 ConnectionWatch::open()
{
    if (port != 0)
        return port;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    socklen_t length = sizeof address;
    // A backlog of 0 holds one connection; the filler takes it and is never
    // accepted, so every later request is dropped.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 0) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    // Non-blocking, so that connect() returns at once and the wait for the handshake is bounded:
    // the socket turns writable when the connection stands, and after 2 seconds open() gives up.
    filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (filler < 0)
        return 0;
    ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    pollfd waitFor { filler, POLLOUT, 0 };
    if (::poll(&waitFor, 1, 2000) != 1)
        return 0;
    // Set only once the filler has its place in the queue, so a port other than 0 means the watch
    // is running and a second open() just returns it.
    port = ntohs(address.sin_port);
    previousPollStart = monotonicMicroseconds();
    timer.start();
    return port;
}

void ConnectionWatch::collect(const char* table, QHash<quint16, bool>& found) const
{
    QFile file(QString::fromLatin1(table));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        // "sl: local:port remote:port state ..."
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() < 4)
            continue;
        bool ok = false;
        const int state = fields.at(3).toInt(&ok, 16);
        if (!ok || state != SynSentState)
            continue;
        // Addresses and ports are in hex: "0100007F:1F90" gives port 8080. The filler's own
        // connection is established, so the state test above has already left it out.
        const quint16 remotePort = quint16(fields.at(2).mid(fields.at(2).indexOf(':') + 1).toUInt(&ok, 16));
        if (!ok || remotePort != port)
            continue;
        const quint16 localPort = quint16(fields.at(1).mid(fields.at(1).indexOf(':') + 1).toUInt(&ok, 16));
        if (ok)
            found.insert(localPort, true);
    }
}

void ConnectionWatch::poll()
{
    // Example: polls begin at 1000 and 2000, the second ending at 2100. An attempt first found in
    // the second began within [1000, 2100]. If a poll running from 3000 to 3100 misses it, it
    // ended within [2000, 3100].
    const qint64 start = monotonicMicroseconds();
    QHash<quint16, bool> found;
    collect("/proc/net/tcp", found);
    // An IPv6 socket calling an IPv4 address is listed only in this second table.
    collect("/proc/net/tcp6", found);
    const qint64 end = monotonicMicroseconds();
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        auto known = live.find(it.key());
        if (known == live.end()) {
            Seen seen;
            seen.startMin = previousPollStart;
            seen.startMax = end;
            seen.lastSeen = start;
            live.insert(it.key(), seen);
        } else {
            known->lastSeen = start;
        }
    }
    for (auto it = live.begin(); it != live.end();) {
        if (found.contains(it.key())) {
            ++it;
            continue;
        }
        printLine(QStringLiteral("ATTEMPT %1 %2 %3 %4 %5")
                      .arg(it.key())
                      .arg(it->startMin)
                      .arg(it->startMax)
                      .arg(it->lastSeen)
                      .arg(end));
        it = live.erase(it);
    }
    // The start, not the end: an attempt may begin while the tables are being read and still be
    // missed, so the next lower bound has to cover that time.
    previousPollStart = start;
}
