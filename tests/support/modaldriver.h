#ifndef MODALDRIVER_H
#define MODALDRIVER_H

// Answers the next modal window (a QMessageBox, the question box, the input
// box, any QDialog) as a user would, from the event loop that the window's
// exec() runs: a timer waits for QApplication::activeModalWidget() and then
// acts on it once. Arm it before the call that opens the window, and check
// afterwards that it acted:
//
//     const modaldriver::Reply reply = modaldriver::clickButton("Ok");
//     const int answer = custombox::showcustombox(...);
//     MODAL_ACTED(reply);
//
// Every call says what it did. A window that shows without the button asked
// for is closed (so exec() returns and the test goes on to fail with the
// reason instead of hanging), and a window that never shows is given up
// after WaitLimitMs; either way the reply names what was looked for.

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace modaldriver {

// How often the driver looks for the window, and how long before it gives
// up (so a window that never opens does not leave a timer behind). The
// limit is generous: a busy machine may take long to open a window, and a
// window that does open is answered at once.
constexpr int PollInterval = 5;
constexpr int WaitLimitMs = 60000;

// What a driver call did: whether it found its window and acted on it, and
// if not, why, in words that name what it looked for.
struct Outcome
{
    QString wanted;
    bool shown = false;
    bool acted = false;
    QString failure;

    QString why() const
    {
        if (acted)
            return QString();
        if (!failure.isEmpty())
            return failure;
        return shown ? QStringLiteral("the modal window showed, but nothing was done to %1").arg(wanted)
                     : QStringLiteral("no modal window showed (yet) to %1").arg(wanted);
    }
};
using Reply = std::shared_ptr<Outcome>;

// Closes a window the driver could not answer, so the exec() that shows it
// returns instead of waiting for a user who is not there.
inline void dismiss(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// Runs action on the next visible modal widget other than skip. The action
// returns whether it did what it was for; when it did not, it sets the
// reply's failure (or leaves the default) and the window is closed.
inline Reply whenShownChecked(const QString& wanted, std::function<bool(QWidget*, Outcome&)> action,
                              QWidget* skip = nullptr, int waitLimitMs = WaitLimitMs)
{
    auto reply = std::make_shared<Outcome>();
    reply->wanted = wanted;
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QPointer<QWidget> skipped(skip);
    // A reply belongs to the test row that armed it: one left unused (the
    // row took another path) must never answer the next row's windows.
    const QByteArray armedIn = QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
    timer->setInterval(PollInterval);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, skipped, action, reply, waitLimitMs, armedIn]() {
        if (QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag() != armedIn) {
            timer->stop();
            timer->deleteLater();
            reply->failure = QStringLiteral("the test row that armed it ended before a modal window showed to %1")
                                 .arg(reply->wanted);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal != skipped.data()) {
            timer->stop();
            timer->deleteLater();
            reply->shown = true;
            QPointer<QWidget> window(modal);
            reply->acted = action(modal, *reply);
            if (!reply->acted) {
                if (reply->failure.isEmpty())
                    reply->failure = reply->why();
                qWarning().noquote() << "modal driver:" << reply->why();
                if (window && window->isVisible())
                    dismiss(window);
            }
            return;
        }
        if (clock->elapsed() > waitLimitMs) {
            timer->stop();
            timer->deleteLater();
            reply->failure =
                QStringLiteral("no modal window showed within %1 ms to %2").arg(waitLimitMs).arg(reply->wanted);
            qWarning().noquote() << "modal driver:" << reply->failure;
        }
    });
    timer->start();
    return reply;
}

// Runs action on the next visible modal widget other than skip; the reply
// counts as acted once the action has run.
inline Reply whenShown(std::function<void(QWidget*)> action, QWidget* skip = nullptr,
                       const QString& wanted = QStringLiteral("run the test's action on it"))
{
    return whenShownChecked(
        wanted,
        [action](QWidget* window, Outcome&) {
            action(window);
            return true;
        },
        skip);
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

// The texts of the window's visible buttons, for a failure message.
inline QStringList buttonTexts(QWidget* window)
{
    QStringList texts;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            texts << button->text().remove(QLatin1Char('&'));
    }
    return texts;
}

// Clicks window's button with that text, inside an action. A window without
// it is closed (so its exec() returns), with a warning naming the button and
// the ones it has; returns whether it clicked.
inline bool clickIn(QWidget* window, const QString& text)
{
    if (QAbstractButton* button = findButton(window, text)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    qWarning().noquote() << QStringLiteral(
                                "modal driver: the modal window \"%1\" has no button \"%2\" (its buttons: %3)")
                                .arg(window->windowTitle(), text, buttonTexts(window).join(QStringLiteral(", ")));
    dismiss(window);
    return false;
}

// Clicks the button with that text with the mouse, in the middle. A window
// without it is closed and the reply says which buttons it had.
inline Reply clickButton(const QString& text, int waitLimitMs = WaitLimitMs)
{
    return whenShownChecked(
        QStringLiteral("click \"%1\"").arg(text),
        [text](QWidget* window, Outcome& reply) {
            QAbstractButton* button = findButton(window, text);
            if (!button) {
                reply.failure = QStringLiteral("the modal window \"%1\" has no button \"%2\" (its buttons: %3)")
                                    .arg(window->windowTitle(), text, buttonTexts(window).join(QStringLiteral(", ")));
                return false;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        },
        nullptr, waitLimitMs);
}

// Types a key into whatever has the focus in the window (the window itself
// when nothing inside has it).
inline Reply pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return whenShownChecked(QStringLiteral("press key %1").arg(int(key), 0, 16),
                            [key, modifiers](QWidget* window, Outcome&) {
                                QWidget* target = window->focusWidget() ? window->focusWidget() : window;
                                QTest::keyClick(target, key, modifiers);
                                return true;
                            });
}

}

// Fails the test function, with the reason, unless the driver acted.
#define MODAL_ACTED(reply)                                            \
    do {                                                              \
        const modaldriver::Reply modalReply_ = (reply);               \
        QVERIFY2(modalReply_->acted, qPrintable(modalReply_->why())); \
    } while (false)

// The same after waiting (bounded) for the window to show and be answered.
#define MODAL_TRY_ACTED(reply)                                                                       \
    do {                                                                                             \
        const modaldriver::Reply modalReply_ = (reply);                                              \
        (void)QTest::qWaitFor([&] { return modalReply_->acted || !modalReply_->failure.isEmpty(); }, \
                              modaldriver::WaitLimitMs + 5000);                                      \
        QVERIFY2(modalReply_->acted, qPrintable(modalReply_->why()));                                \
    } while (false)

#endif
