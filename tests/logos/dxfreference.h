#ifndef DXFREFERENCE_H
#define DXFREFERENCE_H

#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include "logoplacement.h"

// ezdxf's outlines of the DXF fixtures, as the logo tests compare them.
namespace dxfreference {

using Polylines = QVector<QPolygonF>;

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b);
// To the nearest segment (or lone point) of the polylines.
double distanceTo(const QPointF& p, const Polylines& polylines);

// The placement a logo block asks for, applied to ezdxf's points: y turned
// down, bounding box's bottom-left on the insertion point, turned about it by
// the negated angle, scaled about it to the height.
Polylines placeReference(Polylines outlines, const LogoPlacement& placement);

}

#endif
