#ifndef SHOWNVIEW_H
#define SHOWNVIEW_H

// Shows a canvas view and waits for its first fit of the marking window, so
// what a bench paints is what the user sees.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "mymainview.h"

inline void showFitted(mymainview& view)
{
    view.show();
    auto* fit = view.findChild<QTimer*>(QStringLiteral("fittimer"));
    QElapsedTimer waited;
    waited.start();
    while (fit && fit->isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

#endif
