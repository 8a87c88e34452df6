#ifndef CANVASBLOCKS_H
#define CANVASBLOCKS_H

// Blocks put on a test host's canvas as the design reader puts them there,
// and the host's window shown with its first fit done.

#include <QPainterPath>
#include <QTimer>
#include <QtTest>

#include "designeditor.h"
#include "commonfunctions.h"
#include "designhost.h"
#include "linecurvepathitem.h"

namespace canvasblocks {

inline linecurvepathitem* showPath(designhost& host, const QPainterPath& path, CommonFunctions::entities type)
{
    mymainview* view = host.view;
    linecurvepathitem* block = view->editor->createthepathitem();
    block->SetTypeofBlock(type);
    block->setmyPath(path);
    block->SetInsertPoint(4);
    block->SetItemSelectable(true);
    block->setAcceptHoverEvents(true);
    block->SetItemMovable(true);
    block->isPlaced = true;
    view->editor->addanobjecttoscene(block);
    view->editor->adddesignblkstoscene(host.design.get());
    return block;
}

// False when the window did not show or never settled.
inline bool showAndSettle(designhost& host)
{
    host.window->show();
    if (!QTest::qWaitForWindowExposed(host.window.get()))
        return false;
    auto* fit = host.view->findChild<QTimer*>(QStringLiteral("fittimer"));
    return fit && QTest::qWaitFor([fit] { return !fit->isActive(); }, 5000);
}

}

#endif
