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

}

#endif
