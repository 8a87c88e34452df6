#ifndef LISTWIDGETPICK_H
#define LISTWIDGETPICK_H

// Picks a row of the file chooser as a user does: a click on the row, then
// OK; Cancel when there is no such row.

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace listwidgetpick {

inline void choose(QWidget* chooser, const QString& name)
{
    auto* list = chooser->findChild<QListWidget*>(QStringLiteral("listView"));
    const QList<QListWidgetItem*> found = list ? list->findItems(name, Qt::MatchExactly) : QList<QListWidgetItem*>();
    if (found.isEmpty()) {
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btn_cancel")), Qt::LeftButton);
        return;
    }
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btn_ok")), Qt::LeftButton);
}

}

#endif
