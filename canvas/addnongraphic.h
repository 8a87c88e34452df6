#ifndef ADDNONGRAPHIC_H
#define ADDNONGRAPHIC_H

#include <QUndoCommand>

class designeditor;
class nongraphicentity;

// Adds a block that is never drawn (a start-switch pause or the barcode
// printer) to the design. Undo and redo only tell the design through the
// editor's relays; the block lives in the editor's pool.
class addnongraphic : public QUndoCommand
{
public:
    addnongraphic(int timerinterval, designeditor* editor, int blocktype, QUndoCommand* parent = nullptr);

    // A block this command added and then took back again is freed with
    // the command: nothing can bring it back once the command is gone.
    ~addnongraphic() override;

    void undo() override;
    void redo() override;

    nongraphicentity* entity() const { return block; }

private:
    nongraphicentity* block = nullptr;
    designeditor* editor = nullptr;
    bool shown = false;
};

#endif
