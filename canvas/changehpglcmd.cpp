/*
 * Replaces a block's outline with one imported from a file, keeping the old path and file name for
 * undo. The import runs once, in the constructor, and apply() then swaps path and file name
 * together. A failed import sets empty and a reason, and turns both undo and redo into no-ops.
 */
#include "changehpglcmd.h"

#include <QCoreApplication>

#include <memory>

#include "commonviewfunc.h"
#include "editcmdsupport.h"
#include "linecurvepathitem.h"
#include "logoplacement.h"
#include "mymainscene.h"
#include "designeditor.h"

changehpglcmd::changehpglcmd(linecurvepathitem* block, const QString& newFile, designeditor* editor,
                             QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , editor(editor)
    , oldpath(block->path())
    , oldfile(block->PLTFileName())
    , newfile(newFile)
{
    // The last three letters decide, so "logo.PLT" gives "plt".
    const QString ending = newFile.right(3).toLower();
    std::unique_ptr<commonviewfunc> func(new commonviewfunc);
    LogoImportStatus status = LogoImportStatus::Ok;
    if (ending.contains(QLatin1String("plt")))
        newpath.addPath(func->PLTFileimage(block, newFile, &status));
    else if (ending.contains(QLatin1String("dxf")))
        newpath.addPath(func->DXFFileImage(block, newFile, &status));
    else
        reason = QCoreApplication::translate("changehpglcmd", "Only PLT and DXF files can be used.");
    // A path with coordinates that are not finite is refused like an empty one. An import that
    // reports Ok yet leaves no usable path is explained as NothingDrawn, while a reason already
    // set for a wrong ending is kept.
    empty = newpath.isEmpty() || !editcmdsupport::finite(newpath);
    if (empty && reason.isEmpty())
        reason = logoimport::statusMessage(status == LogoImportStatus::Ok ? LogoImportStatus::NothingDrawn : status);
}

void changehpglcmd::apply(const QPainterPath& path, const QString& file)
{
    if (empty)
        return;
    const QRectF before = editcmdsupport::blockrect(block);
    // The handles are hidden while the path changes and come back at the end only if the block is
    // selected.
    block->NodesVisibility(false);
    block->setmyPath(path);
    block->SetPLTFile(file);
    editcmdsupport::notify(editor, block);
    editcmdsupport::repaint(editor ? editor->scene() : nullptr, before, block);
    block->NodesVisibility(block->isSelected());
}

void changehpglcmd::redo() { apply(newpath, newfile); }

void changehpglcmd::undo() { apply(oldpath, oldfile); }
