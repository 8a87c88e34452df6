#ifndef CHANGETEXTANGLE_H
#define CHANGETEXTANGLE_H

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include "editcommandids.h"
#include "editcmdsupport.h"
#include "textstatecmd.h"

class designeditor;
class textpathitem;

// A text block turned to a new angle; circular text moves round its circle
// (or its circle round the text). Consecutive turns of one block merge.
class changetextangle : public textstatecmd, public editcmdsupport::gesturechain
{
public:
    enum { Id = editcommandids::TextRotation };

    changetextangle(textpathitem* block, double newAngle, designeditor* editor, QUndoCommand* parent = nullptr);

    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;
};

#endif
