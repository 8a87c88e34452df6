#ifndef CONNECTIONWATCH_H
#define CONNECTIONWATCH_H

#include <QHash>
#include <QObject>
#include <QTimer>

// A machine address that never answers: a port on 127.0.0.1 whose accept
// queue is kept full, so the kernel drops every connection request and the
// caller's socket stays "connecting" until it gives up. The watch looks at
// the system's socket table every millisecond and reports each attempt on
// this port when it ends:
//   ATTEMPT <local port> <start min> <start max> <end min> <end max>
// in microseconds of the monotonic clock (the one every process shares):
// the attempt began within [start min, start max] and ended within
// [end min, end max].
class ConnectionWatch : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionWatch(QObject* parent = nullptr);
    ~ConnectionWatch() override;
    // Opens the port (once) and returns it, 0 on failure.
    quint16 open();

    static qint64 monotonicMicroseconds();

private:
    struct Seen
    {
        qint64 startMin = 0;
        qint64 startMax = 0;
        qint64 lastSeen = 0;
    };

    void poll();
    void collect(const char* table, QHash<quint16, bool>& found) const;

    int listener = -1;
    int filler = -1;
    quint16 port = 0;
    QTimer timer;
    QHash<quint16, Seen> live; // by the caller's local port
    qint64 previousPollStart = 0;
};

#endif
