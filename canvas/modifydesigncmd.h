#ifndef MODIFYDESIGNCMD_H
#define MODIFYDESIGNCMD_H

#include <QPointer>
#include <QUndoCommand>

#include "designobj.h"
#include "mdp.h"

class designeditor;

// The design's code tables, shifts, log-file flag and CSV settings replaced
// by the values of the design-properties window.
class modifydesigncmd : public QUndoCommand
{
public:
    modifydesigncmd(designeditor* editor, designobj* design, mdp values, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    mdp newvalues;
    mdp oldvalues;
    QPointer<designobj> design;
};

#endif
