#ifndef MOVETEXTONCURVECMD_H
#define MOVETEXTONCURVECMD_H

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include "editcmdsupport.h"
#include "editcommandids.h"
#include "textstatecmd.h"

class designeditor;
class textpathitem;

// Text slid along its base curve to a new place (a fraction of the curve).
// The steps of one slide merge; the release ends the chain.
class movetextoncurvecmd : public textstatecmd, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::TextSlide };

    movetextoncurvecmd(textpathitem* block, double newPercentage, designeditor* editor, QUndoCommand* parent = nullptr);

    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;
};

#endif
