/*
 * Replaces a text block's text as one undo step. The constructor tries the new text out on the
 * block itself, keeps the marking string, outline, insertion point and original size that come of
 * it, then puts the earlier values back. Undo and redo lay nothing out: both hand a stored set to
 * apply.
 */
#include "modifyonlytextcmd.h"

#include <memory>

#include "commonviewfunc.h"
#include "editcmdsupport.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "textpathitem.h"

modifyonlytextcmd::modifyonlytextcmd(textpathitem* block, designeditor* editor, const QString& newText,
                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , editor(editor)
    , oldpath(block->path())
    , newtext(newText)
    , oldtext(block->CommandString())
    , oldmarking(block->MarkingString())
    , oldinsertpoint(block->InsertionPoint())
{
    oldoriginalheight = block->OriginalHeight();
    oldoriginalwidth = block->OriginalWidth();
    std::unique_ptr<commonviewfunc> func(new commonviewfunc);
    // The new text goes in first, because GetMarkingString and AddFontText are given the block,
    // not the text.
    block->SetCommandString(newtext);
    newmarking = func->GetMarkingString(block);
    block->SetMarkingString(newmarking);
    newpath = func->AddFontText(block, oldinsertpoint, 0);
    // Read back after the layout, so that whatever it set on the block is what redo restores.
    newinsertpoint = block->InsertionPoint();
    neworiginalheight = block->OriginalHeight();
    neworiginalwidth = block->OriginalWidth();
    // The block stays as it was until the first redo.
    block->SetCommandString(oldtext);
    block->SetMarkingString(oldmarking);
    block->SetInsertPoint(oldinsertpoint);
    block->SetOriginalHeight(oldoriginalheight);
    block->SetOriginalWidth(oldoriginalwidth);
}

void modifyonlytextcmd::apply(const QString& command, const QString& marking, const QPainterPath& path,
                              QPointF insertion, double originalwidth, double originalheight)
{
    // Taken before the path changes, so that repaint also gets the area the block leaves.
    const QRectF before = editcmdsupport::blockrect(block);
    block->SetCommandString(command);
    block->SetMarkingString(marking);
    block->setmyPath(path);
    block->SetInsertPoint(insertion);
    block->SetOriginalWidth(originalwidth);
    block->SetOriginalHeight(originalheight);
    editcmdsupport::repaint(editor ? editor->scene() : nullptr, before, block);
    editcmdsupport::notify(editor, block);
}

void modifyonlytextcmd::redo()
{
    apply(newtext, newmarking, newpath, newinsertpoint, neworiginalwidth, neworiginalheight);
}

void modifyonlytextcmd::undo()
{
    apply(oldtext, oldmarking, oldpath, oldinsertpoint, oldoriginalwidth, oldoriginalheight);
}
