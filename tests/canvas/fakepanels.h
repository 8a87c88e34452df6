#ifndef FAKEPANELS_H
#define FAKEPANELS_H

// The text panel's side of an edit: it takes the block's record, changes
// fields of it as the user's values say, and asks the editor for the edit
// with the record before and after. The block is not written by the panel.

#include "designeditor.h"
#include "mtp.h"
#include "mymainview.h"
#include "textpathitem.h"

class fakepanel
{
public:
    explicit fakepanel(mymainview* view)
        : editor(view->editor)
    {
    }
    template <typename Edit>
    void edit(textpathitem* block, Edit change)
    {
        const mtp before = mtpFromBlock(block);
        mtp after = before;
        change(after);
        editor->edittext(block, before, after);
    }

private:
    designeditor* editor = nullptr;
};

#endif
