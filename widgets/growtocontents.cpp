#include "growtocontents.h"

#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace {

class GrowOnShow : public QObject
{
public:
    explicit GrowOnShow(QWidget* window)
        : QObject(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            QSize wanted = window->size().expandedTo(window->sizeHint());
            if (QScreen* screen = window->screen())
                wanted = wanted.boundedTo(screen->availableSize().expandedTo(window->minimumSize()));
            if (wanted != window->size())
                window->resize(wanted);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void growToContents(QWidget* window)
{
    window->installEventFilter(new GrowOnShow(window));
}

void fitComboToItems(QComboBox* combo)
{
    combo->ensurePolished();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + icon);
    }
    // What the frame and the drop-down take, measured on a wide box.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.rect = QRect(0, 0, 4000, qMax(1, combo->height()));
    const int field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    combo->setMinimumWidth(widest + (option.rect.width() - field));
}
