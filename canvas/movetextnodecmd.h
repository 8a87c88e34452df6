#ifndef MOVETEXTNODECMD_H
#define MOVETEXTNODECMD_H

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include "editcmdsupport.h"
#include "editcommandids.h"
#include "textstatecmd.h"

class designeditor;
class textpathitem;

// A text block stretched or scaled by a corner handle: glyphs, base curve,
// insertion point and circle centre go through the same transform. The steps
// of one handle drag merge; the release ends the chain.
class movetextnodecmd : public textstatecmd, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::TextTransform };

    movetextnodecmd(textpathitem* block, QTransform transform, designeditor* editor, QUndoCommand* parent = nullptr);

    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;
};

#endif
