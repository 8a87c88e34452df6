#ifndef PENDINGEDITCMD_H
#define PENDINGEDITCMD_H

#include <QPointer>
#include <QUndoCommand>

#include "baseblockentity.h"

// Stands for an edit whose own command this build does not make yet: it
// records which request of which block reached the stack and changes
// nothing, so the stack's order, limit and wiring hold all the same.
class pendingeditcmd : public QUndoCommand
{
public:
    pendingeditcmd(const char* request, baseblockentity* block)
        : request(request)
        , block(block)
    {
    }
    void redo() override {}
    void undo() override {}

    const char* const request;
    const QPointer<baseblockentity> block;
};

#endif
