#ifndef MAINWINDOWFIXTURE_H
#define MAINWINDOWFIXTURE_H

// The real main window, shown and settled, with a user's hand on its tool
// buttons and its canvas.

#include <QAbstractButton>
#include <QAction>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

#include "designobj.h"
#include "globals.h"
#include "mymainview.h"
#include "ruvarurovurorurud.h"
#include "ui_ruvarurovurorurud.h"

namespace mainwindowfixture {

// The window's tool button of an action (either tool bar).
inline QAbstractButton* buttonOf(RuvarUrovUrorurud* window, QAction* action)
{
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(bar->widgetForAction(action)))
            return button;
    }
    return nullptr;
}

inline bool clickTool(RuvarUrovUrorurud* window, QAction* action)
{
    QAbstractButton* button = buttonOf(window, action);
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Shown at a fixed size, the deferred fits done.
inline std::unique_ptr<RuvarUrovUrorurud> shownWindow()
{
    auto window = std::make_unique<RuvarUrovUrorurud>();
    window->resize(1100, 800);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    auto* fit = window->canvasView()->findChild<QTimer*>(QStringLiteral("fittimer"));
    if (!QTest::qWaitFor([fit] { return !fit || !fit->isActive(); }, 5000))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

inline QList<baseblockentity*> blocksOf(RuvarUrovUrorurud* window)
{
    designobj* design = window->canvasView()->currentdesign;
    return design ? design->blocks() : QList<baseblockentity*>();
}

}

#endif
