#ifndef DESIGNMANAGERROWS_H
#define DESIGNMANAGERROWS_H

// The design manager as a user picks a design in it.

#include <QListWidget>
#include <QtTest>

#include "dialog.h"
#include "modalreplies.h"
#include "ui_dialog.h"

namespace designmanagerrows {

// In the design manager: the row clicked, then Open pressed (or the row
// double-clicked); Cancel pressed when there is no such row.
inline modalreplies::Step chooseRow(const QString& row, bool doubleClick = false)
{
    return [row, doubleClick](QWidget* window) {
        auto* manager = qobject_cast<Dialog*>(window);
        if (!manager)
            return;
        QListWidget* list = manager->form()->listView;
        const QList<QListWidgetItem*> found = list->findItems(row, Qt::MatchExactly);
        if (found.isEmpty()) {
            QTest::mouseClick(manager->form()->btn_cancel, Qt::LeftButton);
            return;
        }
        const QPoint centre = list->visualItemRect(found.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        if (doubleClick)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        else
            QTest::mouseClick(manager->form()->btn_ok, Qt::LeftButton);
    };
}

}

#endif
