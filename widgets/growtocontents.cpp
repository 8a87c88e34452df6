#include "growtocontents.h"

#include <QEvent>
#include <QScreen>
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
