/*
 * Makes a logo block while the command is constructed: the file's ending picks the reader, and the
 * outline read becomes the block's path. On failure the command lets go of the block, so the
 * inherited undo and redo do nothing, and failed and reason carry the outcome.
 */
#include "addhpglcmd.h"

#include <QCoreApplication>
#include <QPainterPath>

#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "linecurvepathitem.h"
#include "logoplacement.h"
#include "designeditor.h"

addhpglcmd::addhpglcmd(designeditor* editor, QPointF point, QString file, QUndoCommand* parent)
    : addblockcmd(editor, false, parent)
{
    block = editor->createthepathitem();
    adopt(block);
    block->SetTypeofBlock(CommonFunctions::Vector);
    block->SetInsertPoint(point);
    block->SetPLTFile(file);
    block->SetWidth(LogoSize);
    block->SetHeight(LogoSize);

    auto* functions = new commonviewfunc;
    QPainterPath image;
    LogoImportStatus status = LogoImportStatus::NothingDrawn;
    // The last three characters, whatever their case: "logo.PLT" gives "PLT". Three characters
    // can't hold both names, so at most one reader runs.
    const QString suffix = file.right(3);
    const bool plt = suffix.contains(QLatin1String("plt"), Qt::CaseInsensitive);
    const bool dxf = suffix.contains(QLatin1String("dxf"), Qt::CaseInsensitive);
    if (plt)
        image.addPath(functions->PLTFileimage(block, file, &status));
    if (dxf)
        image.addPath(functions->DXFFileImage(block, file, &status));
    delete functions;

    // The empty path decides, not the status: a reader that reports Ok but drew nothing ends here
    // too, with the NothingDrawn message.
    if (image.isEmpty()) {
        // The editor frees the block with the command.
        disown();
        failed = true;
        if (!plt && !dxf)
            reason = QCoreApplication::translate("addhpglcmd",
                                                 "The logo %1 was not added: only PLT and DXF files can be used.")
                         .arg(file);
        else
            reason = QCoreApplication::translate("addhpglcmd", "The logo %1 was not added. %2")
                         .arg(file,
                              status == LogoImportStatus::Ok ? logoimport::statusMessage(LogoImportStatus::NothingDrawn)
                                                             : logoimport::statusMessage(status));
        return;
    }
    block->setmyPath(image);
    block->SetInsertPoint(4);
    failed = false;
}
