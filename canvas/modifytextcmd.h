#ifndef MODIFYTEXTCMD_H
#define MODIFYTEXTCMD_H

#include <QPainterPath>
#include <QUndoCommand>

#include "mtp.h"

class designeditor;
class textpathitem;

// An edit made in the text panel: the editor has written the record the
// user made into the block and gives the record of the block as it stood
// before. The command lays the edited text out once; undo writes the old
// record and outline back, redo the new ones (counter values included).
class modifytextcmd : public QUndoCommand
{
public:
    modifytextcmd(textpathitem* block, mtp oldValues, designeditor* editor, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    const mtp& newvalues() const { return newrecord; }

private:
    void apply(const mtp& record, const QPainterPath& path);

    textpathitem* block = nullptr;
    designeditor* editor = nullptr;
    QPainterPath oldpath;
    QPainterPath newpath;
    mtp oldrecord;
    mtp newrecord;
};

#endif
