#ifndef CHANGETHEFORCECODE_H
#define CHANGETHEFORCECODE_H

#include <QUndoCommand>

class linecurvepathitem;
class designeditor;

// A path block's force code, aspect lock and custom logo size, changed
// together as one undo step.
class changetheforcecode : public QUndoCommand
{
public:
    changetheforcecode(linecurvepathitem* block, int newForceCode, bool newAspectLock, bool newCustomSize,
                       designeditor* editor, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(int forcecode, bool aspect, bool customsize);

    linecurvepathitem* block = nullptr;
    designeditor* editor = nullptr;
    int oldforcecode = 0, newforcecode = 0;
    bool newaspect = false, oldaspect = false;
    bool newcustomsize = false, oldcustomsize = false;
};

#endif
