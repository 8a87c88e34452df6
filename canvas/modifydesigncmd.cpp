#include "modifydesigncmd.h"

modifydesigncmd::modifydesigncmd(mymainview* view, designobj* design, mdp values, QUndoCommand* parent)
    : QUndoCommand(parent)
    , newvalues(values)
    , oldvalues(mdpFromDesign(design))
    , design(design)
{
    Q_UNUSED(view)
}

void modifydesigncmd::redo() { mdpToDesign(newvalues, design); }

void modifydesigncmd::undo() { mdpToDesign(oldvalues, design); }
