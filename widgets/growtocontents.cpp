/*
 * Sizes widgets from what the current style and font need. A filter object waits for its window's
 * Show events, raises the multi-line buttons first and only then asks for the size hint, so the
 * hint can count their new heights. The combo and button helpers measure alike: they ask the style
 * how much of an oversized rectangle is left for contents, and add the difference to the size of
 * the text.
 */
#include "growtocontents.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace {

class GrowOnShow : public QObject
{
public:
    GrowOnShow(QWidget* window, QSizeF sizeInLines)
        : QObject(window)
        , lines(sizeInLines)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            fitMultiLineButtons(window);
            const int line = window->fontMetrics().height();
            // A default QSizeF is -1 by -1, so without a size in lines this comes out negative and
            // expandedTo below ignores it. With 40 by 20 lines and a 16 pixel line it is 640 by
            // 320.
            QSize least(qRound(lines.width() * line), qRound(lines.height() * line));
            QScreen* screen = window->screen();
            // The size in lines leaves a quarter of the screen round it.
            if (screen)
                least = least.boundedTo(screen->availableSize() * 3 / 4);
            QSize wanted = window->size().expandedTo(window->sizeHint()).expandedTo(least);
            // A dialog is placed (over its parent) after this, at its new
            // size.
            if (screen)
                wanted = wanted.boundedTo(screen->availableSize().expandedTo(window->minimumSize()));
            if (wanted != window->size())
                window->resize(wanted);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSizeF lines;
};

} // namespace

void growToContents(QWidget* window, QSizeF sizeInLines)
{
    // The window owns the filter as its child, so the two go together.
    window->installEventFilter(new GrowOnShow(window, sizeInLines));
}

void fitComboToItems(QComboBox* combo)
{
    // Applies the style sheet now; before that the font metrics could still be those of the
    // unstyled box.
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
    // If the style leaves 3970 of the 4000 pixels to the edit field, 30 go to the frame and
    // drop-down, and a widest entry of 100 gives a minimum of 130.
    combo->setMinimumWidth(widest + (option.rect.width() - field));
}

void fitMultiLineButtons(QWidget* form)
{
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        // Buttons with one line keep the minimum height they have.
        if (!button->text().contains(QLatin1Char('\n')))
            continue;
        button->ensurePolished();
        const int text = button->fontMetrics()
                             .boundingRect(QRect(), Qt::AlignCenter | Qt::TextShowMnemonic, button->text())
                             .height();
        // What the frame and padding take, measured on a tall button.
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(0, 0, qMax(1, button->width()), 4000);
        const int contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).height();
        button->setMinimumHeight(text + (option.rect.height() - contents));
    }
}
