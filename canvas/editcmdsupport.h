#ifndef EDITCMDSUPPORT_H
#define EDITCMDSUPPORT_H

#include <QGraphicsScene>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cmath>

#include "basegraphicentity.h"
#include "mymainview.h"

// Helpers shared by the canvas's edit commands.
namespace editcmdsupport {

// Commands of a handle drag merge while the handle is held; the view closes
// the chain when the block reports the release, so the next drag of the
// same handle is an undo step of its own.
class gesturechain
{
public:
    virtual ~gesturechain() = default;
    void closechain() { chainclosed = true; }
    bool ischainclosed() const { return chainclosed; }

protected:
    bool chainclosed = false;
};

// The block's outline on the scene with room for its pen.
inline QRectF blockrect(basegraphicentity* block)
{
    return block->sceneBoundingRect().adjusted(-2, -2, 2, 2);
}

// Repaints only where the block was and where it is now.
inline void repaint(QGraphicsScene* scene, const QRectF& before, basegraphicentity* block)
{
    if (scene)
        scene->update(before | blockrect(block));
}

inline void notify(mymainview* view, baseblockentity* block)
{
    if (view)
        emit view->updatevalues(block, true);
}

inline bool finite(double v) { return std::isfinite(v); }
inline bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
inline bool finite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

}

#endif
