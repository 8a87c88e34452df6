#ifndef ACCESSIBLECOMBOBOX_H
#define ACCESSIBLECOMBOBOX_H

#include <QAccessibleWidget>

class QComboBox;

// A combo box as a screen reader meets it: named by its own accessible name
// or by the label whose buddy it is ("Select language"), its current entry
// as its value. Qt's own names a combo box by its current entry on this
// platform ("English"), which says nothing of what is chosen.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox* combo);

    // Makes this the interface of combo, in place of Qt's; once per combo.
    static void installOn(QComboBox* combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QComboBox* comboBox() const;
};

#endif
