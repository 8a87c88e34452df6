#include "addpointcmd.h"

#include <QPainterPath>

#include "commonfunctions.h"
#include "linecurvepathitem.h"
#include "mymainscene.h"
#include "designeditor.h"

addpointcmd::addpointcmd(QPointF point, designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , scene(editor->scene())
    , editor(editor)
{
    block = editor->createthepathitem();
    block->setParent(editor->blockpool());
    QPainterPath square;
    square.addRect(QRectF(QPointF(point.x() - HalfSide, point.y() - HalfSide),
                          QPointF(point.x() + HalfSide, point.y() + HalfSide)));
    block->setmyPath(square);
    block->SetInsertPoint(point);
    block->SetTypeofBlock(CommonFunctions::Point);
    undone = false;
}

addpointcmd::~addpointcmd()
{
    if (block && !shown)
        block->deleteLater();
}

void addpointcmd::undo()
{
    block->NodesVisibility(false);
    scene->removeItem(block);
    editor->removetheobjectfromscene(block);
    shown = false;
    scene->update();
    undone = true;
}

void addpointcmd::redo()
{
    if (block->scene() != scene)
        scene->addItem(block);
    block->setAcceptHoverEvents(true);
    block->SetItemSelectable(true);
    block->SetItemMovable(true);
    block->isPlaced = true;
    editor->addanobjecttoscene(block);
    shown = true;
    scene->update();
    if (undone)
        block->NodesVisibility(block->isSelected());
}
