#ifndef FAKEPANELS_H
#define FAKEPANELS_H

// The text panel's side of an edit, as the main window wires it: the panel
// writes the user's values into the block, then reports the record of the
// block as it stood before.

#include <QObject>

#include "mtp.h"
#include "designeditor.h"
#include "mymainview.h"
#include "textpathitem.h"

class fakepanel : public QObject
{
    Q_OBJECT
public:
    explicit fakepanel(mymainview* view)
    {
        connect(this, &fakepanel::edited, view->editor, &designeditor::UpdateTextItem);
    }
    template <typename Edit>
    void edit(textpathitem* block, Edit write)
    {
        const mtp before = mtpFromBlock(block);
        write(block);
        emit edited(before, block);
    }
signals:
    void edited(mtp before, textpathitem* block);
};

#endif
