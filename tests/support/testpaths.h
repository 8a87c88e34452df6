#ifndef TESTPATHS_H
#define TESTPATHS_H

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

// Small paths the block and geometry tests build again and again.
namespace testsupport {

inline QPainterPath rectanglePath(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// A move to the first point and a line to each following one.
inline QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    return path;
}

}

#endif
