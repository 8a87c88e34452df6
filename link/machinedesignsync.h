#ifndef MACHINEDESIGNSYNC_H
#define MACHINEDESIGNSYNC_H

#include <QByteArray>

class designobj;

// What the machine holds, as far as this computer knows it: the design
// stream the machine last confirmed (or sent back when its design was read),
// with the counter values it reported since, or nothing when that is not
// known. "Synced" is never stored: a design is
// synced exactly when its stream now encodes to those bytes. Mark and
// Simulate start at once, and a design file is written as synced
// ("FalseOrigin"), only on that comparison, so no save, undo history or file
// flag can make an unsent design count as sent there. The undo history only
// adds to it: Sync is offered for unsaved edits as well, and the questions
// on disconnecting and quitting ask about unsaved edits.
class MachineDesignSync
{
public:
    // A transfer began: until it is confirmed the machine's design is not
    // known (a broken transfer may leave anything behind).
    void transferStarted() { confirmedBytes.clear(); }
    // The machine confirmed these stream bytes.
    void confirm(const QByteArray& streamBytes) { confirmedBytes = streamBytes; }
    // The machine reported the counter values of the design it holds (4
    // bytes a record, as it answers the counter read): it holds the stream
    // it confirmed with those values now. The new stream is made from the
    // confirmed one, never from a design on this computer, so an edit made
    // meanwhile does not count as held. A stream that does not read back
    // whole, or an answer without a value for each of its counters, leaves
    // what the machine holds unknown. False when it became unknown.
    bool countersStepped(const QByteArray& counterBytes);
    // What the machine holds is no longer known.
    void forget() { confirmedBytes.clear(); }

    bool knowsMachineDesign() const { return !confirmedBytes.isEmpty(); }
    // The stream the machine holds; empty when it is not known.
    const QByteArray& machineBytes() const { return confirmedBytes; }
    bool holdsBytes(const QByteArray& streamBytes) const;

    // The stream of a design made from the machine's own stream (the design
    // on show is encoded by its owner only); empty when it cannot be
    // encoded.
    static QByteArray streamOf(designobj* design);
    // The stream with its counters set to the values of counterBytes; empty
    // when the stream does not read back whole or the answer lacks a value
    // for one of its counters.
    static QByteArray withCounters(const QByteArray& streamBytes, const QByteArray& counterBytes);

private:
    QByteArray confirmedBytes;
};

#endif
