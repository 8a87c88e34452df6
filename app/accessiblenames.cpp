/*
 * Gives tool-bar buttons their action's text without mnemonic marks, at the call and on later
 * changes.
 */
#include "accessiblenames.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace {

QString spokenText(QString text)
{
    // \x01 stands in for an escaped ampersand while single ones go: "&Cut && Paste" becomes "Cut &
    // Paste".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace

void nameToolButtons(QWidget* window)
{
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            if (!button || action->isSeparator())
                continue;
            auto name = [action, button] {
                if (!action->text().isEmpty())
                    button->setAccessibleName(spokenText(action->text()));
            };
            name();
            // With button as context, the connection ends when the button is destroyed.
            QObject::connect(action, &QAction::changed, button, name);
        }
    }
}
