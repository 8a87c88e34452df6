#ifndef ADDPOINTCMD_H
#define ADDPOINTCMD_H

#include <QPointF>

#include "addblockcmd.h"

class linecurvepathitem;

// Adds a point block: a 40 by 40 square (4 mm) centred on the clicked point.
// The block is made once here; undo and redo take it off the scene and put
// it back, with its handles after an undo.
class addpointcmd : public addblockcmd
{
public:
    static constexpr double HalfSide = 20.0;

    addpointcmd(QPointF point, designeditor* editor, QUndoCommand* parent = nullptr);

    linecurvepathitem* entity() const { return block; }

private:
    linecurvepathitem* block = nullptr;
};

#endif
