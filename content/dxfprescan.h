#ifndef DXFPRESCAN_H
#define DXFPRESCAN_H

#include <QByteArray>

// Mends, before dxflib reads them, the parts of a DXF text that dxflib would
// mishandle:
// - dxflib sizes its arrays by the counts an entity declares (LWPOLYLINE
//   vertices, SPLINE knots, control and fit points, LEADER vertices) and
//   reports every declared slot: a count larger than what follows exhausts
//   memory or adds phantom points at the origin. Each such count is set to
//   the number of values the entity really holds; in other places a count
//   larger than the file could hold is cut down.
// - A block definition without its end marker would swallow the rest of the
//   drawing: one is added where its section ends.
// Bytes that need nothing are returned shared, not copied.
class dxfprescan
{
public:
    static QByteArray repairForDxflib(const QByteArray& bytes);
};

#endif
