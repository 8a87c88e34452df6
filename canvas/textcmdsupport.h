#ifndef TEXTCMDSUPPORT_H
#define TEXTCMDSUPPORT_H

#include <QLineF>
#include <QPainterPath>
#include <QPointF>

#include <cmath>
#include <memory>

#include "commonviewfunc.h"
#include "textpathitem.h"

// Helpers of the text commands.
namespace textcmdsupport {

// The text laid out anew at the point (straight text) or on its curve.
inline QPainterPath layout(textpathitem* block, QPointF at)
{
    std::unique_ptr<commonviewfunc> func(new commonviewfunc);
    QPainterPath path;
    path.addPath(func->AddFontText(block, at, 0));
    return path;
}

// The place on a circle of the text at this angle: 1 - angle / 360, brought
// into [0, 1] by whole turns, so any angle gives a place on the circle.
inline double circlepercentage(double angle)
{
    double p = 1.0 - angle / 360.0;
    if (p < 0.0 || p > 1.0)
        p -= std::floor(p);
    return p;
}

}

#endif
