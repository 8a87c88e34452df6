#ifndef ADDHPGLCMD_H
#define ADDHPGLCMD_H

#include <QPointF>
#include <QString>

#include "addblockcmd.h"

class linecurvepathitem;

// Adds a logo block imaged from a PLT or DXF file (chosen by the last three
// letters of its name, any case), fitted to 10 by 10 mm with its insertion
// point on the bottom-left corner. When the file gives no outline the
// command is failed: the editor then pushes nothing, frees the block and
// tells the user why (failurereason()).
class addhpglcmd : public addblockcmd
{
public:
    static constexpr double LogoSize = 100.0;

    addhpglcmd(designeditor* editor, QPointF point, QString file, QUndoCommand* parent = nullptr);

    linecurvepathitem* entity() const { return block; }
    bool isfailed() const { return failed; }
    QString failurereason() const { return reason; }

private:
    linecurvepathitem* block = nullptr;
    bool failed = false;
    QString reason;
};

#endif
