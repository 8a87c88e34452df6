#ifndef MODALDRIVER_H
#define MODALDRIVER_H

// Answers the next modal window (a QMessageBox, the question box, the input
// box, any QDialog) as a user would, from the event loop that the window's
// exec() runs: a timer waits for QApplication::activeModalWidget() and then
// acts on it once. Arm it before the call that opens the window.
//
//     modaldriver::clickButton("Ok");
//     const int answer = custombox::showcustombox(...);

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace modaldriver {

// How often the driver looks for the window, and how many times before it
// gives up (so a window that never opens does not leave a timer behind).
constexpr int PollInterval = 5;
constexpr int PollLimit = 2000;

// Runs action on the next visible modal widget other than skip.
inline void whenShown(std::function<void(QWidget*)> action, QWidget* skip = nullptr)
{
    auto* timer = new QTimer(qApp);
    auto polls = std::make_shared<int>(0);
    QPointer<QWidget> skipped(skip);
    timer->setInterval(PollInterval);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls, skipped, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal != skipped.data()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
            return;
        }
        if (++*polls > PollLimit) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// The visible button of window whose text, without its mnemonic '&', is
// text; null when there is none.
inline QAbstractButton* findButton(QWidget* window, const QString& text)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

// Clicks the button with that text with the mouse, in the middle.
inline void clickButton(const QString& text)
{
    whenShown([text](QWidget* window) {
        if (QAbstractButton* button = findButton(window, text))
            QTest::mouseClick(button, Qt::LeftButton);
    });
}

// Types a key into whatever has the focus in the window (the window itself
// when nothing inside has it).
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    whenShown([key, modifiers](QWidget* window) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, key, modifiers);
    });
}

}

#endif
