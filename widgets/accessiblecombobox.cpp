/*
 * Answers a screen reader's questions about a combo box by reading the live QComboBox each time,
 * so no copy of its state can go stale. installOn registers one such interface per combo with Qt.
 * childCount, child and indexOfChild share one numbering that must stay in step: 0 is the popup's
 * view, 1 the line edit of an editable combo.
 */
#include "accessiblecombobox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {
const char InstalledProperty[] = "brivolteAccessibleCombo";
}

AccessibleComboBox::AccessibleComboBox(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{
}

void AccessibleComboBox::installOn(QComboBox* combo)
{
    // The mark is kept on the combo itself, so repeated calls from accessiblenaming's prepare
    // register no second interface.
    if (!combo || combo->property(InstalledProperty).toBool())
        return;
    combo->setProperty(InstalledProperty, true);
    // Registered for the combo, this interface is the one every later
    // question about the combo is answered by (the cache holds it until the
    // combo goes).
    QAccessible::registerAccessibleInterface(new AccessibleComboBox(combo));
}

QComboBox* AccessibleComboBox::comboBox() const { return static_cast<QComboBox*>(object()); }

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return comboBox()->isEditable() && comboBox()->lineEdit() ? comboBox()->lineEdit()->text()
                                                                  : comboBox()->currentText();
    // The name: the combo's accessible name, else its label's text.
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // The popup counts as open while its view is visible, the same test doAction uses to choose
    // between hiding and showing.
    s.expanded = comboBox()->view() && comboBox()->view()->isVisible();
    s.editable = comboBox()->isEditable();
    return s;
}

int AccessibleComboBox::childCount() const { return comboBox()->isEditable() && comboBox()->lineEdit() ? 2 : 1; }

QAccessibleInterface* AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // Compares the underlying objects, not the interface pointers; anything that is neither the
    // view nor the line edit in use gives -1.
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QStringList AccessibleComboBox::actionNames() const
{
    return { QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction() };
}

void AccessibleComboBox::doAction(const QString& actionName)
{
    // Both actions toggle: pressing a combo whose popup is showing closes it.
    if (actionName == QAccessibleActionInterface::showMenuAction()
        || actionName == QAccessibleActionInterface::pressAction()) {
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString&) const { return QStringList(); }
