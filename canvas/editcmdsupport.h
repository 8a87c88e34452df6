#ifndef EDITCMDSUPPORT_H
#define EDITCMDSUPPORT_H

#include <QGraphicsScene>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cmath>

#include "basegraphicentity.h"
#include "designeditor.h"
#include "linecurvepathitem.h"
#include "textpathitem.h"

// Helpers shared by the canvas's edit commands.
namespace editcmdsupport {

// A command remembers the gesture it was made in. Steps of one press on one
// handle merge; a new press, another handle or a value typed in between
// starts a step of its own. Steps made outside any press (typed values)
// merge as their kind allows until a block reports a release, which closes
// the chain.
class gesturechain
{
public:
    explicit gesturechain(const designeditor* editor)
        : gesture(editor ? editor->gesture() : mymainview::editgesture())
    {
    }
    virtual ~gesturechain() = default;
    void closechain() { chainclosed = true; }
    // Whether the next step may join this one.
    bool continuedby(const gesturechain& next) const
    {
        if (chainclosed || next.gesture.number != gesture.number)
            return false;
        return gesture.number == 0 || next.gesture.handle == gesture.handle;
    }

protected:
    mymainview::editgesture gesture;
    bool chainclosed = false;
};

// The block's outline on the scene with room for its pen.
inline QRectF blockrect(basegraphicentity* block) { return block->sceneBoundingRect().adjusted(-2, -2, 2, 2); }

// Repaints only where the block was and where it is now.
inline void repaint(QGraphicsScene* scene, const QRectF& before, basegraphicentity* block)
{
    if (scene)
        scene->update(before | blockrect(block));
}

inline void notify(designeditor* editor, baseblockentity* block)
{
    if (editor)
        emit editor->updatevalues(block, true);
}

// A block on the canvas answers the pointer: it can be chosen, hovered and
// dragged, and counts as placed.
inline void makeeditable(basegraphicentity* block)
{
    block->setAcceptHoverEvents(true);
    if (auto* path = qobject_cast<linecurvepathitem*>(block)) {
        path->SetItemSelectable(true);
        path->SetItemMovable(true);
    } else if (auto* text = qobject_cast<textpathitem*>(block)) {
        text->SetItemSelectable(true);
        text->SetItemMovable(true);
    }
    block->isPlaced = true;
}

inline bool finite(double v) { return std::isfinite(v); }
inline bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
inline bool finite(const QTransform& t)
{
    for (double part : { t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33() }) {
        if (!std::isfinite(part))
            return false;
    }
    return true;
}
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
