#ifndef DESIGNTRANSFER_H
#define DESIGNTRANSFER_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

#include "linktimings.h"
#include "machinedesignsync.h"

class MachineLink;

// A design going to the machine, one piece per request of the machine, or
// coming from it; and the design the machine last confirmed. The port that
// owns it decides when the writer is free and keeps the command flags; the
// pieces go out through the port's writer.
class DesignTransfer : public QObject
{
    Q_OBJECT
public:
    // Writes bytes through the port (waitread: wait for a reply; nochecking:
    // even while the writer is busy); `unanswered` is told if no reply comes.
    using Writer =
        std::function<bool(const QByteArray& bytes, bool waitread, bool nochecking, const QString& unanswered)>;

    DesignTransfer(MachineLink* link, Writer writer, QObject* parent = nullptr);

    void setTimings(const LinkTimings& timings) { linkTimings = timings; }
    // True from the first design piece until the machine confirms the
    // design or the transfer fails.
    bool isSending() const { return uploading; }
    // What the machine holds, as this link knows it.
    const MachineDesignSync& machineDesign() const { return heldDesign; }
    // The machine holds a design whose stream this computer did not send
    // (its own, read back), or may hold anything (a new link).
    void takeMachineDesign(const QByteArray& stream) { heldDesign.confirm(stream); }
    void forgetMachineDesign() { heldDesign.forget(); }
    // The machine reported the counters of the design it holds.
    bool machineCountersStepped(const QByteArray& counterBytes) { return heldDesign.countersStepped(counterBytes); }

    // Sends the first piece; true once it is written.
    bool send(const QByteArray& design);
    // The machine asked for the next piece.
    void sendMore();
    // The machine confirmed the design: true when the whole design was out
    // (it is then what the machine holds); a confirmation too early fails.
    bool confirm();

    // Asks the machine for its design (repeated: after it asked to repeat).
    void request(bool repeated);
    void requestMore();
    // The machine asked to repeat the request: false once it asked too often.
    bool repeatAsked();
    void received(const QByteArray& design);

    // Ends a transfer that failed or broke off, closing its progress.
    void abandon();
    // A new or lost link: no transfer runs on it.
    void forget();

    // Keeps a record of the bytes sent, one signed number a line, in
    // "sendingbytes.txt" of the Designs folder (never through a link out of
    // it).
    static void dumpDesign(const QByteArray& design);

signals:
    void DisplayProgress(int value, bool istotal, QString myheading);
    void DesignBytesRecieved(QByteArray recdbytes);
    // The transfer cannot go on; the port closes it through abandon().
    void failed(QString reason);
    // The machine would not send its design; nothing is left to close.
    void LinkFailure(QString reason);

private:
    MachineLink* link = nullptr;
    Writer write;
    LinkTimings linkTimings;
    bool uploading = false;
    QByteArray designbytes;
    QByteArray designremainder;
    MachineDesignSync heldDesign;
    int designRepeats = 0;
};

#endif
