#ifndef DESIGNSEND_H
#define DESIGNSEND_H

#include <QByteArray>
#include <QFlags>
#include <QObject>
#include <QPointer>

#include "designobj.h"

// A design on its way to the machine: the bytes encoded for it, once, the
// design and the revision of it they encode, why it goes, and what waits on
// it (Mark and Simulate presses, and Sync presses that joined it). The
// design on show makes it (DesignOnShow::beginSend) and settles it once;
// until then its bytes stand for the design while the design does not
// change.
class DesignSend
{
    Q_GADGET
public:
    // Why the design goes.
    enum class Origin {
        // The user's Sync, or a Mark or Simulate of a design the machine
        // does not hold.
        Sync,
        // Such a press waited for the machine's counters, read first.
        CountersRead,
        // A run stepped the design's symbol counters on this computer.
        CountersStepped,
        // A design opened while connected.
        Opened,
        // A new machine's first design, after its setup.
        FirstUse,
        // An empty design in place of a machine design read back with
        // blocks lost.
        EmptyDesign,
    };
    Q_ENUM(Origin)
    // How it ended.
    enum class End {
        // The machine confirmed every piece.
        Confirmed,
        // The machine refused it, a piece could not be written, or the
        // link broke.
        Failed,
        // The user stopped waiting for the machine.
        Abandoned,
        // Another design took the canvas, or another send began.
        Replaced,
    };
    Q_ENUM(End)
    // The runs waiting for the design to reach the machine: it marks
    // first, then simulates.
    enum class Run : unsigned { None = 0, Mark = 1, Simulate = 2 };
    Q_DECLARE_FLAGS(Runs, Run)

    // What waits on a send, or on the counters read before it.
    struct Waiting
    {
        Runs runs;
        // Sync presses that joined it.
        int joinedPresses = 0;
        bool isEmpty() const { return !runs && joinedPresses == 0; }
    };

    DesignSend(Origin origin, int number, const QByteArray& bytes, designobj* design, quint64 revision)
        : sendorigin(origin)
        , sendnumber(number)
        , sentbytes(bytes)
        , sentdesign(design)
        , sentrevision(revision)
    {
    }

    Origin origin() const { return sendorigin; }
    // Counts the sends of the design on show: a late word about an earlier
    // send settles nothing of this one.
    int number() const { return sendnumber; }
    const QByteArray& bytes() const { return sentbytes; }
    designobj* design() const { return sentdesign.data(); }
    quint64 revision() const { return sentrevision; }

    Waiting waiting;

private:
    Origin sendorigin;
    int sendnumber;
    QByteArray sentbytes;
    QPointer<designobj> sentdesign;
    quint64 sentrevision;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DesignSend::Runs)

#endif
