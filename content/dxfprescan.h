#ifndef DXFPRESCAN_H
#define DXFPRESCAN_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "logoplacement.h"

// Keeps dxflib's stream reader to what it reads safely. It reads a line at a
// time into 1024 bytes: a longer line leaves the stream failed but never at
// its end, and the reader loops for ever. Its group codes and counts are read
// with strtol, which skips every C blank (form feed and vertical tab too).
//
// check() refuses what is not DXF text before dxflib sees it. For the rest,
// repairForDxflib() reads every line as dxflib will (the same line ends,
// the same blanks, the same chunk length) and mends:
// - lines longer than dxflib reads whole, cut to what it reads (a DXF
//   string may hold up to 2049 characters; the outline never needs them);
// - group-code lines whose number starts after other blanks than spaces and
//   tabs, written as the plain number dxflib takes from them;
// - dxflib sizes its arrays by the counts an entity declares (LWPOLYLINE
//   vertices, SPLINE knots, control and fit points, LEADER vertices) and
//   reports every declared slot: a count larger than what follows exhausts
//   memory, overflows the array's size or adds phantom points at the origin.
//   Each such count is set to the number of values that really follow it;
//   in other places a count larger than the file could hold is cut down;
// - a block definition without its end marker would swallow the rest of the
//   drawing: one is added where its section ends;
// - a number read from nothing but blanks is left unset by dxflib's stream
//   reads, so the point took whatever the memory held: such a value of a
//   numeric group code is written as 0, which any other unreadable number
//   gives.
// Bytes that need nothing are returned shared, not copied.
class dxfprescan
{
public:
    // Characters of a line dxflib reads whole (its buffer less the end).
    static constexpr int LibraryLineLength = 1023;
    // Longest line DXF text holds: strings up to 2049 characters.
    static constexpr int MaximumLineLength = 2049;

    // Ok for bytes that may be DXF text, else why not (details in *detail):
    // empty, over the size limit, binary DXF, NUL bytes or a line longer than
    // MaximumLineLength (carriage return not counted).
    static LogoImportStatus check(const QByteArray& bytes, QString* detail = nullptr);

    // Only for bytes check() let through. Each line cut is told in *notes.
    static QByteArray repairForDxflib(const QByteArray& bytes, QStringList* notes = nullptr);

    // Whether dxflib reads the group-code line [begin, end) (no line feed)
    // of repaired text as a handle (5), an owner (330) or a subclass marker
    // (100). dxflib keeps each such value, but only for the attributes'
    // handle, dictionaries, extension records and arc-aligned texts: no
    // outline needs them.
    static bool codeUnusedByOutline(const char* begin, const char* end);
};

#endif
