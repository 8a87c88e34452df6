#ifndef CHANGEHPGLCMD_H
#define CHANGEHPGLCMD_H

#include <QPainterPath>
#include <QString>
#include <QUndoCommand>

class linecurvepathitem;
class designeditor;

// A logo block given the image of another PLT or DXF file, fitted to the
// block as it stands. The editor pushes it only when the file gave an image;
// whyempty() says why one did not.
class changehpglcmd : public QUndoCommand
{
public:
    changehpglcmd(linecurvepathitem* block, const QString& newFile, designeditor* editor,
                  QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    bool isempty() const { return empty; }
    QString whyempty() const { return reason; }

private:
    void apply(const QPainterPath& path, const QString& file);

    linecurvepathitem* block = nullptr;
    designeditor* editor = nullptr;
    QPainterPath oldpath;
    QPainterPath newpath;
    QString oldfile;
    QString newfile;
    bool empty = true;
    QString reason;
};

#endif
