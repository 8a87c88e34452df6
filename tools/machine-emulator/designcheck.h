#ifndef DESIGNCHECK_H
#define DESIGNCHECK_H

#include <QByteArray>
#include <QString>

// The machine's own look at a design stream it received: the layout read
// independently of the program's reader, so a test can see that what was
// sent is what the machine understands. Gives "RECORDS n k1,k2,..." with
// the kind of every record (0 for an empty one), "DESIGNEMPTY" for a
// transfer without bytes (the machine's design cleared), or
// "BADDESIGN reason".
QString checkDesignStream(const QByteArray& stream);

#endif
