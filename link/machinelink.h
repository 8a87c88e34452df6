#ifndef MACHINELINK_H
#define MACHINELINK_H

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QVector>

#include <functional>

#include "linktimings.h"
#include "linktype.h"
#include "replyparser.h"

class QIODevice;
class QTcpSocket;
class QTimer;
class SerialPacer;

// The bytes between the program and the marking machine, over TCP or a
// serial port (its LinkType): the connection (TCP: the given
// address, then the access point on two fallback ports), the one writer,
// the wait for a reply, and the replies, parsed and handed on one at a time
// from the event loop, never by a nested handler. A pause the machine needs
// after a reply holds the replies behind it and the writer until it is
// over. What the replies mean is the port's business (PortMasterAllPorts).
//
// The serial bytes go out from a small sender thread at the line's pacing;
// every other wait is a timer.
class MachineLink : public QObject
{
    Q_OBJECT
public:
    explicit MachineLink(QObject* parent = nullptr);
    ~MachineLink() override;

    void setTimings(const LinkTimings& timings) { linkTimings = timings; }
    // Makes the TCP socket or the serial port on first use.
    void setType(LinkType type);
    LinkType type() const { return linktype; }
    QTcpSocket* tcpSocket() const { return tcpsocket; }
    QSerialPort* serialPort() const { return serialport; }
    bool isUp() const;
    bool isPaused() const { return paused; }
    bool awaitingReply() const;
    bool isReceivingDesign() const { return parser.downloading(); }
    void clearDownload() { parser.clearDownload(); }
    // The connection attempt that succeeded (1 to 3), for a TCP link.
    int attemptNumber() const { return attemptno; }

    // While the machine is still switching off, a new link waits: the
    // connection is kept and made when the pause is over (true), else false.
    bool deferWhileQuiet(std::function<void()> connectLater);
    void connectTcp(const QString& host, quint16 mainPort);
    bool openSerial(const QString& name);
    void close();
    // Forgets everything of the link before: what was read, awaited, held
    // and paused. Replies of the link before are void from here on.
    void reset();
    // The device went: stops the serial sender and, if a switch-off awaited
    // its answer, begins the pause after it.
    void settleClosed();

    // Writes bytes (whole, in order) and, with waitread, waits the link's
    // reply time for the first bytes of a reply; afterWrite runs once they
    // are out.
    bool write(const QByteArray& bytes, bool waitread, const QString& unanswered, std::function<void()> afterWrite);
    // Waits for the first bytes of a reply, counted from the last write.
    void expectReply(int milliseconds, const QString& unanswered = QString());
    QString unansweredReason() const;
    // The writer and the replies after this one wait; `then` runs at the end.
    void pause(int milliseconds, std::function<void()> then);
    // A switch-off: the link ends with the machine's answer (over TCP), or
    // once the command is out (endNow).
    bool endAwaited() const { return switchOffAwaited; }
    void endAfterAnswer();
    void readAvailable();

    qint64 shortestSerialGapNs() const;
    qint64 shortestSerialSpacingNs() const;
    void resetSerialGaps();
    // The serial sender, for its tally of late bytes (see SerialPacer).
    SerialPacer* serialSender() const { return pacer; }

public slots:
    void endNow();

signals:
    void established();
    void attemptsFailed();
    void closed();
    void bytesSent();
    void replyReceived(const ReplyParser::Event& event);
    // No reply came in time; the link is closed right after.
    void replyMissing(QString awaited);
    // The machine stopped taking bytes; the link is closed right after.
    void writeStalled(QString reason);
    // The serial link failed; it is closed already.
    void failed(QString reason);
    // A pause ended on the same link, after its own follow-up ran.
    void pauseOver();

private slots:
    void processPending();

private:
    QIODevice* device() const;
    bool attemptConnection(const QString& host, quint16 port);
    void startNextAttemptTimer(bool attempted);
    void connectionTimedOut();
    void tcpConnected();
    void closeSerialPort();
    void serialError(QSerialPort::SerialPortError error);
    void serialWriteFailed(const QString& reason);
    void bytesWent();
    void drain();
    void scheduleProcessing();
    void replyTimedOut();
    void tcpWriteTimedOut();
    void pauseEnded();
    void quietEnded();

    LinkTimings linkTimings;
    LinkType linktype = LinkType::Tcp;
    QTcpSocket* tcpsocket = nullptr;
    QSerialPort* serialport = nullptr;
    SerialPacer* pacer = nullptr;
    int attemptno = 0;
    QTimer* connectiontimer = nullptr;
    QTimer* replytimer = nullptr; // the first bytes of a reply
    QTimer* pausetimer = nullptr; // a pause the machine needs after a reply
    QTimer* quiettimer = nullptr; // no new link this soon after a switch-off
    QTimer* writewatch = nullptr; // TCP bytes the system has not taken
    std::function<void()> deferredConnect;
    QString awaitedReply;          // told to the user if the reply never comes
    bool switchOffAwaited = false; // a switch-off's reply ends the link
    bool paused = false;
    std::function<void()> afterPause;

    ReplyParser parser;
    QByteArray pendingBytes;                // read from the device, not yet parsed
    QVector<ReplyParser::Event> heldEvents; // parsed, not yet handed on
    quint64 bytesReadCount = 0;             // grows with every read; replies are seen by it
    quint64 writeMark = 0;                  // bytesReadCount as the last write began
    quint64 generation = 0;                 // a new or lost link makes older replies void
    bool processing = false;
    bool processingScheduled = false;
};

#endif
