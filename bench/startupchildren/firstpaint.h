// Shared by the two programs the start-up benchmark starts: the first paint
// of the window under test is the end of the start. On it the program
// writes "painted" on its standard output and leaves its event loop
// without closing the window (closing it could ask a question, and
// closing is not part of starting). Run under callgrind, it stops counting
// there, so the instructions counted are those of the start.
#ifndef BENCH_FIRSTPAINT_H
#define BENCH_FIRSTPAINT_H

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BRIVOLTE_STOP_COUNTING() CALLGRIND_TOGGLE_COLLECT
#else
#define BRIVOLTE_STOP_COUNTING()
#endif

class FirstPaint : public QObject
{
public:
    // isWatched says whether a top-level window is the one under test.
    explicit FirstPaint(std::function<bool(QWidget*)> isWatched)
        : m_isWatched(std::move(isWatched))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window && m_isWatched(window)) {
                m_seen = true;
                // After the paint in progress has reached the screen.
                QTimer::singleShot(0, [] {
                    BRIVOLTE_STOP_COUNTING();
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QWidget*)> m_isWatched;
    bool m_seen = false;
};

#endif
