#ifndef TEXTSTATECMD_H
#define TEXTSTATECMD_H

#include <QPainterPath>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsScene;
class designeditor;
class textpathitem;

// A text command that records the block's state before and after its edit
// and writes one or the other back: the constructor of a subclass computes
// `after` (laying the text out where needed) and leaves the block as it was.
class textstatecmd : public QUndoCommand
{
public:
    // What the command writes into the block.
    struct State
    {
        QPainterPath path;
        QPainterPath basecurve;
        QPointF insertpoint;
        QPointF circlecentre;
        double percentage = 0.0;
        double angle = 0.0;
        // What a layout writes back into the block besides the outline.
        double originalwidth = 0.0;
        double originalheight = 0.0;
        bool dotmarking = false;
        double dotspacing = 0.0;
    };

    void undo() override;
    void redo() override;

protected:
    textstatecmd(textpathitem* block, designeditor* editor, QUndoCommand* parent);

    static State stateOf(textpathitem* block);
    // Writes everything but the outline back into the block.
    static void putBack(textpathitem* block, const State& state);
    // Takes the later command's end state when it edits the same block.
    bool takeEndOf(const textstatecmd* next);

    QGraphicsScene* scene = nullptr;
    designeditor* editor = nullptr;
    textpathitem* block = nullptr;
    State before;
    State after;

private:
    void apply(const State& state);

    bool undone = false;
};

#endif
