#ifndef MOVETEXTONCENTERCMD_H
#define MOVETEXTONCENTERCMD_H

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include "editcmdsupport.h"
#include "editcommandids.h"
#include "textstatecmd.h"

class designeditor;
class textpathitem;

// Circular text given a new circle centre: its circle is rebuilt about the
// centre and the text laid out where the circle passes nearest to it. The
// steps of one drag of the centre merge; the release ends the chain.
class movetextoncentercmd : public textstatecmd, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::TextCentre };

    movetextoncentercmd(textpathitem* block, QPointF newCentre, designeditor* editor, QUndoCommand* parent = nullptr);

    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;
};

#endif
