#ifndef MODALREPLIES_H
#define MODALREPLIES_H

// A user's answers to the modal windows that follow one another (input box,
// question box, message box), given in order before the action that opens
// the first; the text of every window answered is kept.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

#include "modaldriver.h"

namespace modalreplies {

using Step = std::function<void(QWidget*)>;

// Types text into the input box and presses its Ok.
inline Step typeText(const QString& text)
{
    return [text](QWidget* window) {
        // One key per character, beyond ASCII too, as a keyboard layout
        // would type it.
        if (auto* edit = window->findChild<QLineEdit*>(QStringLiteral("txt_enteredtext"))) {
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        modaldriver::clickIn(window, QStringLiteral("Ok"));
    };
}

// Presses the button with that caption (mnemonic '&' left out).
inline Step press(const QString& caption)
{
    return [caption](QWidget* window) { modaldriver::clickIn(window, caption); };
}

// Closes the window with Escape, answering no button.
inline Step escape()
{
    return [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); };
}

// What a window says: a message box's text, or its labels' texts.
inline QString windowText(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->text();
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

class Replies
{
public:
    // Arms the steps, each for the next modal window after the one before.
    void arm(QList<Step> steps) { chain(seen, std::move(steps), nullptr); }
    QStringList texts() const { return *seen; }
    int count() const { return seen->size(); }
    bool anyContains(const QString& part) const
    {
        for (const QString& text : qAsConst(*seen)) {
            if (text.contains(part))
                return true;
        }
        return false;
    }
    void clear() { seen->clear(); }

private:
    static void chain(std::shared_ptr<QStringList> record, QList<Step> steps, QWidget* skip)
    {
        if (steps.isEmpty())
            return;
        const Step first = steps.takeFirst();
        modaldriver::whenShown(
            [record, steps, first](QWidget* window) {
                record->append(windowText(window));
                chain(record, steps, window);
                first(window);
            },
            skip);
    }

    std::shared_ptr<QStringList> seen = std::make_shared<QStringList>();
};

}

#endif
