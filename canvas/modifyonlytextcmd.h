#ifndef MODIFYONLYTEXTCMD_H
#define MODIFYONLYTEXTCMD_H

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QUndoCommand>

class designeditor;
class textpathitem;

// A text block given a new text and nothing else. Command and marking
// string travel together, so list, file and stream follow undo and redo.
class modifyonlytextcmd : public QUndoCommand
{
public:
    modifyonlytextcmd(textpathitem* block, designeditor* editor, const QString& newText,
                      QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString& command, const QString& marking, const QPainterPath& path, QPointF insertion,
               double originalwidth, double originalheight);

    textpathitem* block = nullptr;
    designeditor* editor = nullptr;
    QPainterPath oldpath, newpath;
    QString newtext, oldtext;
    QString newmarking, oldmarking;
    QPointF newinsertpoint, oldinsertpoint;
    double neworiginalwidth = 0.0, oldoriginalwidth = 0.0;
    double neworiginalheight = 0.0, oldoriginalheight = 0.0;
};

#endif
