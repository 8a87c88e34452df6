#ifndef EMULATORLINKS_H
#define EMULATORLINKS_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

class EmulatedMachine;
class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

class EmulatorLink;

// What sits behind a link (the machine's controller, its Wi-Fi module): it
// is told when a link opens and closes and gets the bytes that come in.
class LinkEndpoint
{
public:
    virtual ~LinkEndpoint() = default;
    virtual void attach(EmulatorLink* link) = 0;
    virtual void detach(EmulatorLink* link) = 0;
    virtual void receive(EmulatorLink* link, const QByteArray& bytes) = 0;
};

// One way into the machine. The machine writes its replies through it and
// can drop it, as a machine switched off or a cable pulled would.
class EmulatorLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void writeBytes(const QByteArray& bytes) = 0;
    virtual void dropLink() = 0;
    virtual QString kind() const = 0;
};

// A port on 127.0.0.1 (the command port "tcp", the Wi-Fi module's port
// "wifi"); a new client replaces the previous one.
class TcpLink : public EmulatorLink
{
    Q_OBJECT
public:
    TcpLink(LinkEndpoint* endpoint, const QString& kind = QStringLiteral("tcp"), QObject* parent = nullptr);
    bool listen(quint16 port);
    quint16 port() const;
    void writeBytes(const QByteArray& bytes) override;
    void dropLink() override;
    QString kind() const override { return kindName; }

private:
    void accept();

    LinkEndpoint* machine;
    QString kindName;
    QTcpServer* server;
    QTcpSocket* client = nullptr;
};

// A pseudo-terminal standing in for the USB cable: the program opens the
// slave side by a path of the emulator's own (a link to it). Dropping it
// closes the master and removes the path, as a cable pulled out would, and
// opens a fresh one under a new path.
//
// The system gives a pseudo-terminal's number out again as soon as it is
// free, while the serial port lock that another program took under that
// number may still stand for a moment: a path of its own keeps every other
// program's lock off this one.
class PtyLink : public EmulatorLink
{
    Q_OBJECT
public:
    PtyLink(EmulatedMachine* machine, QObject* parent = nullptr);
    ~PtyLink() override;
    bool open();
    QString slavePath() const { return path; }
    void writeBytes(const QByteArray& bytes) override;
    void dropLink() override;
    QString kind() const override { return QStringLiteral("pty"); }
    // What the reads of the program's bytes looked like since the last
    // report: "GAPS <reads> <bytes> <shortest gap in us between two reads
    // of one byte each, -1 for none> <reads that took more than one byte>".
    QString gapReport();

private:
    void readMaster();
    void closeAll();

    EmulatedMachine* machine;
    int master = -1;
    int slave = -1;
    QTemporaryDir links;
    int opened = 0;
    QString path;
    QSocketNotifier* notifier = nullptr;
    qint64 lastSingleReadNs = -1;
    qint64 shortestGapNs = -1;
    qint64 reads = 0;
    qint64 bytesRead = 0;
    qint64 batchedReads = 0;
};

#endif
