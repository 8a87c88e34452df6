#ifndef MACHINEDESIGNSYNC_H
#define MACHINEDESIGNSYNC_H

#include <QByteArray>

class designobj;

// What the machine holds, as far as this computer knows it: a strong hash of
// the design stream the machine last confirmed (or sent back when its design
// was read), or nothing when that is not known. "Synced" is never stored: a
// design is synced exactly when its stream now encodes to those bytes. Mark
// and Simulate start at once, and a design file is written as synced
// ("FalseOrigin"), only on that comparison, so no save, undo history or file
// flag can make an unsent design count as sent there. The undo history only
// adds to it: Sync is offered for unsaved edits as well, and the questions
// on disconnecting and quitting ask about unsaved edits.
class MachineDesignSync
{
public:
    // A transfer began: until it is confirmed the machine's design is not
    // known (a broken transfer may leave anything behind).
    void transferStarted() { confirmedHash.clear(); }
    // The machine confirmed these stream bytes.
    void confirm(const QByteArray& streamBytes);
    // The machine holds this design as it is now: its own counters were
    // taken over into a design it held. The machine's bytes are not read
    // again, so the design's encoding stands for them. An unencodable design
    // confirms nothing.
    void confirmDesign(designobj* design);
    // What the machine holds is no longer known.
    void forget() { confirmedHash.clear(); }

    bool knowsMachineDesign() const { return !confirmedHash.isEmpty(); }
    bool holdsBytes(const QByteArray& streamBytes) const;
    // True when the design encodes to the bytes the machine confirmed.
    bool holds(designobj* design) const;

    // The design's stream as it would be sent now; empty when it cannot be
    // encoded.
    static QByteArray streamOf(designobj* design);

private:
    static QByteArray hashOf(const QByteArray& streamBytes);

    QByteArray confirmedHash;
};

#endif
