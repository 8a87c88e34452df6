/*
 * Gives controls names a screen reader can say, mostly by making a label the buddy of the field
 * next to it. installOn puts one event filter on the application, which prepares combo boxes and
 * clear buttons when they are polished and runs nameByLabels when a widget with a layout is first
 * shown. nameByLabels walks the layouts inside the widget and pairs free labels with fields that
 * hasName finds nameless.
 */
#include "accessiblenaming.h"

#include "accessiblecombobox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace accessiblenaming {

namespace {

const char NamedProperty[] = "brivolteNamedByLabels";

}

bool isControl(QWidget* widget)
{
    // Sliders and buttons count even when they refuse focus, since the mouse can still work them.
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractSlider*>(widget)
        || qobject_cast<QAbstractButton*>(widget);
}

namespace {

QWidget* widgetOf(QLayoutItem* item) { return item ? item->widget() : nullptr; }

// A label with text that names nothing yet.
QLabel* freeLabel(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    // A label that already has a buddy is left alone, so pairings set elsewhere stand and one
    // label never names two fields.
    if (!label || label->buddy() || label->text().trimmed().isEmpty())
        return nullptr;
    return label;
}

// A field without a name of its own, beside which a label may stand.
bool namelessField(QWidget* widget)
{
    // Labels are ruled out explicitly because a QLabel with selectable text takes focus and would
    // pass isControl.
    return widget && !qobject_cast<QLabel*>(widget) && isControl(widget) && !hasName(widget);
}

void pair(QLabel* label, QWidget* field)
{
    if (label && namelessField(field))
        label->setBuddy(field);
}

void nameInGrid(QGridLayout* grid)
{
    for (int i = 0; i < grid->count(); ++i) {
        QLabel* label = freeLabel(widgetOf(grid->itemAt(i)));
        if (!label)
            continue;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        // The cell just past the label's span comes first: a label at row 2, column 0, two columns
        // wide, looks at row 2, column 2. If no nameless field is there, it looks below, at row 3,
        // column 0. An empty cell gives null, which pair ignores.
        QWidget* right = widgetOf(grid->itemAtPosition(row, column + columns));
        if (namelessField(right))
            pair(label, right);
        else
            pair(label, widgetOf(grid->itemAtPosition(row + rows, column)));
    }
}

void nameInBox(QBoxLayout* box)
{
    // Only the very next item is tried; a spacer or nested layout there has no widget, so the
    // label stays free.
    for (int i = 0; i + 1 < box->count(); ++i)
        pair(freeLabel(widgetOf(box->itemAt(i))), widgetOf(box->itemAt(i + 1)));
}

void nameInForm(QFormLayout* form)
{
    for (int row = 0; row < form->rowCount(); ++row)
        pair(freeLabel(widgetOf(form->itemAt(row, QFormLayout::LabelRole))),
             widgetOf(form->itemAt(row, QFormLayout::FieldRole)));
}

// The clear button Qt puts inside a field ("Marking Code") is a bare icon:
// it is named for what it does.
void nameClearButton(QToolButton* button)
{
    auto* edit = qobject_cast<QLineEdit*>(button ? button->parentWidget() : nullptr);
    // An existing name or text is kept, which also makes a second pass over the same button
    // harmless.
    if (!edit || !edit->isClearButtonEnabled() || !button->accessibleName().isEmpty() || !button->text().isEmpty())
        return;
    const QString clear = QCoreApplication::translate("accessiblenaming", "Clear");
    button->setAccessibleName(clear);
    if (button->toolTip().isEmpty())
        button->setToolTip(clear);
}

// What Qt's own widgets lack, given to a widget before it first shows.
void prepare(QObject* object)
{
    if (auto* combo = qobject_cast<QComboBox*>(object))
        AccessibleComboBox::installOn(combo);
    else if (auto* button = qobject_cast<QToolButton*>(object))
        nameClearButton(button);
}

class ShownNamer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees events of all the application's objects, so the widget check must come
        // before the cast below.
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            prepare(watched);
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // The mark is set only once a layout exists, so a widget shown without one gets
            // another chance at its next show. Fields added after the mark are not named by
            // showing this widget again.
            if (widget->layout() && !widget->property(NamedProperty).toBool()) {
                widget->setProperty(NamedProperty, true);
                nameByLabels(widget);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}

bool hasName(QWidget* widget)
{
    if (!widget->accessibleName().isEmpty())
        return true;
    // The interface also knows names that come from a buddy label or a button's own text, so those
    // widgets count as named.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face && !face->text(QAccessible::Name).trimmed().isEmpty();
}

QString boxName(const QString& title, const QString& text)
{
    if (!title.trimmed().isEmpty())
        return title.simplified();
    const QString plain = text.trimmed();
    int end = plain.size();
    for (int i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c == QLatin1Char('\n')) {
            end = i;
            break;
        }
        // A mark ends the sentence only before white space or at the end of the text: "Version 2.5
        // is ready. Go on?" passes the point in 2.5 and gives "Version 2.5 is ready." With no such
        // mark or line break, the whole text is used.
        const bool last = i + 1 == plain.size() || plain.at(i + 1).isSpace();
        if (last && (c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char('!'))) {
            end = i + 1;
            break;
        }
    }
    return plain.left(end).simplified();
}

void nameByLabels(QWidget* form)
{
    if (!form)
        return;
    // Combos come before the pairing because hasName asks their interface: Qt's own could offer
    // the current entry as the name, and the label would then be turned away.
    for (QComboBox* combo : form->findChildren<QComboBox*>())
        prepare(combo);
    for (QToolButton* button : form->findChildren<QToolButton*>())
        prepare(button);
    QList<QLayout*> layouts = form->findChildren<QLayout*>();
    if (form->layout() && !layouts.contains(form->layout()))
        layouts.prepend(form->layout());
    for (QLayout* layout : layouts) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            nameInGrid(grid);
        else if (auto* box = qobject_cast<QBoxLayout*>(layout))
            nameInBox(box);
        else if (auto* rows = qobject_cast<QFormLayout*>(layout))
            nameInForm(rows);
    }
}

void installOn(QCoreApplication* application)
{
    const QString name = QStringLiteral("accessiblenaming");
    // The filter is a direct child of the application under this object name, which is how a
    // second call finds it; the application also deletes it.
    if (!application || application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* namer = new ShownNamer(application);
    namer->setObjectName(name);
    application->installEventFilter(namer);
}

}
