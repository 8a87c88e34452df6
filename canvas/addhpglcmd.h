#ifndef ADDHPGLCMD_H
#define ADDHPGLCMD_H

#include <QPointF>
#include <QString>
#include <QUndoCommand>

class QGraphicsScene;
class linecurvepathitem;
class designeditor;

// Adds a logo block imaged from a PLT or DXF file (chosen by the last three
// letters of its name, any case), fitted to 10 by 10 mm with its insertion
// point on the bottom-left corner. When the file gives no outline the
// command is failed: the editor then pushes nothing, frees the block and
// tells the user why (failurereason()).
class addhpglcmd : public QUndoCommand
{
public:
    static constexpr double LogoSize = 100.0;

    addhpglcmd(designeditor* editor, QPointF point, QString file, QUndoCommand* parent = nullptr);

    // A block this command added and then took back again is freed with
    // the command: nothing can bring it back once the command is gone.
    ~addhpglcmd() override;

    void undo() override;
    void redo() override;

    linecurvepathitem* entity() const { return block; }
    bool isfailed() const { return failed; }
    QString failurereason() const { return reason; }

private:
    QGraphicsScene* scene = nullptr;
    linecurvepathitem* block = nullptr;
    designeditor* editor = nullptr;
    bool shown = false;
    bool failed = false;
    QString reason;
};

#endif
