/*
 * Reads the design's current values when built, then redo writes the new set whole and undo the
 * earlier one.
 */
#include "modifydesigncmd.h"

modifydesigncmd::modifydesigncmd(designeditor* editor, designobj* design, mdp values, QUndoCommand* parent)
    : QUndoCommand(parent)
    , newvalues(values)
    , oldvalues(mdpFromDesign(design))
    , design(design)
{
    Q_UNUSED(editor)
}

void modifydesigncmd::redo() { mdpToDesign(newvalues, design); }

void modifydesigncmd::undo() { mdpToDesign(oldvalues, design); }
