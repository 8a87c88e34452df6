#ifndef SETTINGSFIXTURE_H
#define SETTINGSFIXTURE_H

// The machine properties dialog as a user meets it: opened by the main
// window's Machine Properties tool button, its fields typed into and its
// buttons clicked, and the boxes it opens (messages, questions, input boxes)
// answered one after another by a small script.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "createmachinexml.h"
#include "globals.h"
#include "machinetype.h"
#include "machprop.h"
#include "mainwindowfixture.h"
#include "portmasterallports.h"
#include "showmachprop.h"
#include "softwaredefaults.h"
#include "standardblock.h"

namespace settingsfixture {

// The machine and preference files written and the port made as start-up
// makes them, for a machine that is not connected, and the main window
// shown; null when a file could not be written or the window not shown.
inline std::unique_ptr<RuvarUrovUrorurud> offlineWindow(const QString& machineName)
{
    gMachine->SetMachineName(machineName);
    gSoftDefaults->ShowRapidScreen = 3;
    createmachinexml writer;
    if (!writer.CreateMXML(gMachine) || !writer.CreateSoftPrefXML(gSoftDefaults)
        || !writer.CreateBlockPrefXML(gBlockPref))
        return nullptr;
    gPort = new PortMasterAllPorts(gMachine);
    gPort->SetPortNumber(LinkType::Tcp);
    return mainwindowfixture::shownWindow();
}

// One answer to a box: click the button with that text, or type text into
// the input box first, or press Escape, or close the window as its title
// bar button does.
struct Answer
{
    enum Kind { Click, Type, Escape, CloseWindow } kind = Click;
    QString text;
    QString button;

    static Answer click(const QString& button) { return { Click, QString(), button }; }
    static Answer ok() { return click(QStringLiteral("OK")); }
    static Answer yes() { return click(QStringLiteral("Yes")); }
    static Answer no() { return click(QStringLiteral("No")); }
    static Answer type(const QString& text) { return { Type, text, QStringLiteral("Ok") }; }
    static Answer cancel() { return click(QStringLiteral("Cancel")); }
    static Answer escape() { return { Escape, QString(), QString() }; }
    static Answer closeWindow() { return { CloseWindow, QString(), QString() }; }
};

// What the boxes showed, in order: each box's texts joined by "|" .
struct BoxLog
{
    QStringList texts;
    // The icon of each message box answered (QMessageBox::NoIcon for other
    // boxes).
    QList<int> icons;
    int answered = 0;
    bool done() const { return answered == expected; }
    int expected = 0;
};

inline QString boxText(QWidget* box)
{
    if (auto* message = qobject_cast<QMessageBox*>(box))
        return message->text();
    QStringList texts;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('|'));
}

// Answers the next boxes opened over `over`, one answer each, in order.
// Arm it before the click that opens the first box. Lowering the log's
// expected count ends the script early.
inline std::shared_ptr<BoxLog> answerBoxes(QWidget* over, const QList<Answer>& answers)
{
    auto log = std::make_shared<BoxLog>();
    log->expected = answers.size();
    auto handled = std::make_shared<QList<QPointer<QWidget>>>();
    QPointer<QWidget> owner(over);
    auto* timer = new QTimer(qApp);
    auto polls = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        if (log->answered >= qMin(log->expected, int(answers.size())) || ++*polls > 4000) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* box = QApplication::activeModalWidget();
        // The properties dialog itself is never one of the boxes.
        if (!box || !box->isVisible() || box == owner.data() || qobject_cast<showmachprop*>(box))
            return;
        for (const QPointer<QWidget>& seen : *handled) {
            if (seen.data() == box)
                return;
        }
        handled->append(box);
        const Answer answer = answers.at(log->answered);
        log->texts << boxText(box);
        auto* message = qobject_cast<QMessageBox*>(box);
        log->icons << (message ? int(message->icon()) : int(QMessageBox::NoIcon));
        ++log->answered;
        switch (answer.kind) {
        case Answer::Type:
            if (auto* edit = box->findChild<QLineEdit*>()) {
                // Characters beyond ASCII have no key of their own: typed
                // as a key event carrying the character, as an input method
                // delivers it.
                for (const QChar c : answer.text) {
                    if (c.unicode() < 0x80)
                        QTest::keyClick(edit, c.toLatin1());
                    else
                        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
            }
            Q_FALLTHROUGH();
        case Answer::Click:
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                if (button->isVisible() && button->text().remove(QLatin1Char('&')) == answer.button) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    break;
                }
            }
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Answer::CloseWindow:
            box->close();
            break;
        }
    });
    timer->start();
    return log;
}

// Waits until every scripted box was answered (they run in nested loops, so
// the click that opened the first has returned once all are done).
inline bool allAnswered(const std::shared_ptr<BoxLog>& log)
{
    return QTest::qWaitFor([log] { return log->done(); }, 10000);
}

// Opens the machine properties dialog through the window's tool button and
// runs body while it is open; body ends by closing the dialog (a dialog
// still open afterwards is closed with the Close button). Returns false when
// no dialog opened.
inline bool withProperties(RuvarUrovUrorurud* window, std::function<void(showmachprop*, machprop*)> body,
                           QAction* action)
{
    auto opened = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    auto polls = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        auto* dialog = qobject_cast<showmachprop*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (++*polls > 4000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        *opened = true;
        QPointer<showmachprop> guard(dialog);
        body(dialog, dialog->panel());
        if (guard && guard->isVisible())
            guard->done(QDialog::Rejected);
    });
    timer->start();
    if (!mainwindowfixture::clickTool(window, action)) {
        timer->stop();
        timer->deleteLater();
        return false;
    }
    return QTest::qWaitFor([opened] { return *opened; }, 5000);
}

// Keeps every log line written while it lives (and passes each on), so a
// test can look for what must never be logged.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        previous() = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines that hold text.
    QStringList linesHolding(const QString& text) const { return lines().filter(text); }
    int count() const { return lines().size(); }

private:
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        lines() << message;
        if (previous())
            previous()(type, context, message);
    }
};

// Finds a control of the page by its object name.
template <typename T>
T* field(machprop* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

// Scrolls the page so that a control is on screen, as a user would before
// touching it. A frame just opened grows the page through posted layout
// requests: wait until the page has its full height first, since the touch
// scroller hands a press to whatever lies under it.
inline void reveal(showmachprop* dialog, QWidget* control)
{
    auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("scr_prop"));
    if (!area || !area->widget())
        return;
    QWidget* page = area->widget();
    const bool settled = QTest::qWaitFor(
        [page, area] { return page->height() >= qMax(page->minimumSizeHint().height(), area->viewport()->height()); },
        2000);
    if (!settled)
        qWarning("The properties page did not reach its full height");
    area->ensureWidgetVisible(control);
    QCoreApplication::processEvents();
}

// Types a value into a spin box and finishes with Return (the boxes whose
// keyboard tracking is off take the value then).
inline void typeInto(showmachprop* dialog, QAbstractSpinBox* box, const QString& text)
{
    reveal(dialog, box);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Flips an on/off switch by clicking the end its handle moves to.
inline void flip(showmachprop* dialog, QScrollBar* toggle)
{
    reveal(dialog, toggle);
    const QRect r = toggle->rect();
    const QPoint end =
        toggle->value() == 0 ? QPoint(r.right() - 3, r.center().y()) : QPoint(r.left() + 3, r.center().y());
    QTest::mouseClick(toggle, Qt::LeftButton, Qt::NoModifier, end);
}

inline void click(showmachprop* dialog, QAbstractButton* button)
{
    reveal(dialog, button);
    QTest::mouseClick(button, Qt::LeftButton);
}

}

#endif
