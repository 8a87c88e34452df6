// The common widgets driven as a user drives them: buttons clicked, keys
// typed, modal boxes answered from the event loop while they run.
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include "boolscroll.h"
#include "custombox.h"
#include "devicesize.h"
#include "modaldriver.h"
#include "progressbar.h"
#include "rapidinputdialog.h"
#include "rapidscroll.h"

namespace {

// Counts the style changes a widget goes through.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt hands an event to the filter before the watched widget handles it, so the count rises
        // once for each StyleChange event, not once per call that caused it.
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returning false lets the event go on to the widget, which still restyles itself; the
        // counter merely looks on.
        return false;
    }
};

// Gives every text the same translation.
class FixedTranslator : public QTranslator
{
public:
    explicit FixedTranslator(const QString& text)
        : translation(text)
    {
    }
    // QTranslator calls itself empty while no file is loaded, and installTranslator does not
    // announce an empty translator as a language change. This one loads no file yet does have a
    // translation to give.
    bool isEmpty() const override { return false; }
    // Context, source text and plural count are ignored, so each lookup that reaches this
    // translator gets the one text.
    QString translate(const char*, const char*, const char* = nullptr, int = -1) const override { return translation; }

private:
    QString translation;
};

// Dark label pixels inside the switch's frame, in its left and right halves.
struct LabelInk
{
    int left = 0;
    int right = 0;
};

// Types text as key presses, also letters no key of a US keyboard carries.
void typeText(QWidget* widget, const QString& text)
{
    // A plain char cannot hold a letter such as 0x0416, so letters from 0x80 up go out as an
    // unknown key that carries the letter as its event text, which is what a line edit inserts.
    // Below 0x80 an ordinary key click does.
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// The box round the label's dark pixels, and how many pixels of each
// handle colour the switch shows.
struct SwitchLook
{
    // Starts as a null rectangle and stays invalid when no dark pixel is found, which callers test
    // with isValid().
    QRect label;
    int green = 0;
    int orange = 0;
};

// Renders the switch into an image and sorts each pixel inside a 3 pixel border into one of three
// groups or none. The groups cannot overlap: the green 4, 117, 55 is not dark, since its green
// part is above 99.
SwitchLook switchLook(BoolScroll& toggle)
{
    // grab() renders a widget that was never shown, so callers only need to give the switch a size
    // first.
    const QImage image = toggle.grab().toImage();
    SwitchLook look;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            // The two handle colours must match exactly, so a blended pixel at an edge counts for
            // neither. Uniting a null rectangle with a pixel gives that pixel, so the first dark
            // one starts the box and later ones stretch it.
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 100 && colour.green() < 100 && colour.blue() < 100)
                look.label |= QRect(x, y, 1, 1);
            else if (colour == QColor(4, 117, 55))
                ++look.green;
            else if (colour == QColor(255, 193, 131))
                ++look.orange;
        }
    }
    return look;
}

// Counts dark pixels by the same darkness test as switchLook, but keeps the halves apart. Zero on
// both sides means that no label was drawn.
LabelInk labelInk(BoolScroll& toggle)
{
    const QImage image = toggle.grab().toImage();
    LabelInk ink;
    // Wider than the border in switchLook, so that dark pixels of the frame are not taken for
    // label ink.
    const int inset = 6;
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            // Leaves out the three columns round the middle, where the halves meet: for a width of
            // 80 these are 39, 40 and 41.
            if (qAbs(x - image.width() / 2) < 2)
                continue;
            const QColor colour = image.pixelColor(x, y);
            // The conditional picks the counter itself, not a copy, so the increment lands in the
            // struct.
            if (colour.red() < 100 && colour.green() < 100 && colour.blue() < 100)
                ++(x < image.width() / 2 ? ink.left : ink.right);
        }
    }
    return ink;
}

}

// Qt Test runs each private slot as a test, apart from init and the slots ending in _data. A _data
// slot fills the table for the test of the same name, which then runs once per row, with init
// before each run.
class tst_widgets : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void noticeAnswersOneAfterItsTime();
    void questionAnswersByButton_data();
    void questionAnswersByButton();
    void escapeAnswersZero();
    void driverSaysWhatItCouldNotDo();
    void questionWaitsForTheUser();
    void longMessageShowsWhole();

    void inputBoxReturnsWhatWasTyped_data();
    void inputBoxReturnsWhatWasTyped();
    void inputBoxIgnoresReturnAndEnter();
    void passwordShowButton();
    void limitHoldsWideEntriesToTwenty();
    void limitCutsTheInitialText();
    void noLimitKeepsDefaultLength();

    void progressCounts();

    void switchHeightFollowsDeviceSize_data();
    void switchHeightFollowsDeviceSize();
    void switchLabelsSideAwayFromHandle_data();
    void switchLabelsSideAwayFromHandle();
    void switchLabelKeepsItsShapeAndHandleShowsState_data();
    void switchLabelKeepsItsShapeAndHandleShowsState();
    void switchRestylesOnValueChangeOnly();
    void narrowSwitchDrawsNoLabel();
    void emptyTranslationDrawsNoLabel_data();
    void emptyTranslationDrawsNoLabel();

    void scrollAreaNeverScrollsSideways();
    void scrollAreaWithoutContent();
};

// The device size is a global that the switch tests overwrite, so it goes back to 0 before each
// test and each row. Otherwise a size left by one test would change the switches of the next.
void tst_widgets::init() { gDeviceSize = 0; }

// With three empty captions the box is a notice: it shows no buttons, closes by itself and answers
// 1, the same number as a click on the first button.
void tst_widgets::noticeAnswersOneAfterItsTime()
{
    const int timeout = 150;
    // Both flags start as false, so the test also fails if the callback never runs.
    bool buttonsHidden = false;
    bool stillOpenAfterClick = false;
    // The callback has to be registered before showcustombox, because that call returns only once
    // the box has closed. Capturing by reference works since the locals outlive the running box.
    modaldriver::whenShown([&](QWidget* window) {
        buttonsHidden = true;
        for (const char* name : { "btn_1", "btn_2", "btn_3" })
            buttonsHidden = buttonsHidden && !window->findChild<QPushButton*>(name)->isVisible();
        // A click anywhere on the notice answers nothing.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, window->rect().center());
        // mouseClick delivers to the widget it is given, so the click on the window above does not
        // cover the label; the label needs one of its own.
        QTest::mouseClick(window->findChild<QLabel*>("lbl_message"), Qt::LeftButton);
        stillOpenAfterClick = window->isVisible();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    const int answer = custombox::showcustombox("Design sent", "", "", "", timeout, nullptr);
    QCOMPARE(answer, 1);
    // A timer may fire slightly early, so 145 ms is enough here. The clock starts before the box
    // is built, which can only lengthen the measured time.
    QVERIFY(elapsed.elapsed() >= timeout - 5);
    QVERIFY(buttonsHidden);
    QVERIFY(stillOpenAfterClick);
}

void tst_widgets::questionAnswersByButton_data()
{
    QTest::addColumn<QString>("caption1");
    QTest::addColumn<QString>("caption2");
    QTest::addColumn<QString>("caption3");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("answer");
    // Object names of the visible buttons, in the order 1 to 3 and parted by single spaces, just
    // as the test joins them.
    QTest::addColumn<QString>("shownButtons");

    QTest::newRow("one button") << "Ok"
                                << ""
                                << ""
                                << "Ok" << 1 << "btn_1";
    QTest::newRow("three, first") << "Yes"
                                  << "No"
                                  << "Cancel"
                                  << "Yes" << 1 << "btn_1 btn_2 btn_3";
    QTest::newRow("three, second") << "Yes"
                                   << "No"
                                   << "Cancel"
                                   << "No" << 2 << "btn_1 btn_2 btn_3";
    QTest::newRow("three, third") << "Yes"
                                  << "No"
                                  << "Cancel"
                                  << "Cancel" << 3 << "btn_1 btn_2 btn_3";
    // The answer is the button's fixed number, not its place among the visible ones: Save is the
    // first button seen here and still answers 2.
    QTest::newRow("second and third, second") << ""
                                              << "Save"
                                              << "Discard"
                                              << "Save" << 2 << "btn_2 btn_3";
    QTest::newRow("second and third, third") << ""
                                             << "Save"
                                             << "Discard"
                                             << "Discard" << 3 << "btn_2 btn_3";
}

// Reads the visible buttons and their grid columns while the box runs, answers it, and compares
// the findings after the call has returned.
void tst_widgets::questionAnswersByButton()
{
    QFETCH(QString, caption1);
    QFETCH(QString, caption2);
    QFETCH(QString, caption3);
    QFETCH(QString, pressed);
    QFETCH(int, answer);
    QFETCH(QString, shownButtons);

    // Filled side by side in the callback: columns.at(i) belongs to shown.at(i).
    QStringList shown;
    QList<int> columns;
    modaldriver::whenShown([&](QWidget* window) {
        auto* grid = window->findChild<QGridLayout*>("gridLayout");
        for (const char* name : { "btn_1", "btn_2", "btn_3" }) {
            auto* button = window->findChild<QPushButton*>(name);
            if (button->isVisible()) {
                shown << name;
                int row, column, rowSpan, columnSpan;
                // getItemPosition reports through four pointers; just the column matters here.
                grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
                columns << column;
            }
        }
        // The click comes last because it ends the box; the buttons have to be looked at while
        // they are still on show.
        modaldriver::clickIn(window, pressed);
    });
    QCOMPARE(custombox::showcustombox("Save the design?", caption1, caption2, caption3, 10, nullptr), answer);
    QCOMPARE(shown.join(' '), shownButtons);
    // Each button keeps its own column even when an earlier one is hidden. For btn_2 the last
    // character gives 2, so column 1 is expected, also in the rows where btn_1 is not shown.
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(columns.at(i), shown.at(i).right(1).toInt() - 1);
}

// Escape answers 0, which no button uses, so a caller can tell a dismissed question from a chosen
// answer.
void tst_widgets::escapeAnswersZero()
{
    const modaldriver::Reply escape = modaldriver::pressKey(Qt::Key_Escape);
    QCOMPARE(custombox::showcustombox("Delete the design?", "Yes", "No", "", 0, nullptr), 0);
    // The answer 0 alone would prove little, since a box closed by the driver for want of a button
    // gives 0 as well. The reply shows that the key was really pressed.
    MODAL_ACTED(escape);
}

// The test helper that answers boxes never leaves one waiting for a user
// who is not there: a box without the asked-for button is closed and the
// reply names the button; a box that never shows is given up, named too.
void tst_widgets::driverSaysWhatItCouldNotDo()
{
    const modaldriver::Reply missing = modaldriver::clickButton(QStringLiteral("Maybe"));
    QCOMPARE(custombox::showcustombox("Delete the design?", "Yes", "No", "", 0, nullptr), 0);
    QVERIFY(!missing->acted);
    // The two flags part the two failures: here a box was shown but nothing was done in it, while
    // below no box was shown at all.
    QVERIFY(missing->shown);
    QVERIFY2(missing->why().contains(QStringLiteral("\"Maybe\"")), qPrintable(missing->why()));
    // The reply also lists the captions the box did offer, so a misspelt caption can be told from
    // the message alone.
    QVERIFY2(missing->why().contains(QStringLiteral("Yes, No")), qPrintable(missing->why()));

    // No box is opened after this request, so it can only run out, here with a limit of 50.
    const modaldriver::Reply never = modaldriver::clickButton(QStringLiteral("Yes"), 50);
    // qWaitFor keeps the event loop going, without which the driver could not notice that its time
    // is up. It returns as soon as the failure is set; 30000 ms is merely the upper bound for a
    // slow machine.
    QVERIFY(QTest::qWaitFor([&] { return !never->failure.isEmpty(); }, 30000));
    QVERIFY(!never->acted);
    QVERIFY(!never->shown);
    QVERIFY2(never->why().contains(QStringLiteral("click \"Yes\"")), qPrintable(never->why()));
}

void tst_widgets::questionWaitsForTheUser()
{
    // A timeout given with captions is ignored: the box is still open well
    // after it, until the user answers.
    bool openAfterTimeout = false;
    modaldriver::whenShown([&](QWidget* window) {
        // The box could close and be destroyed during the wait. The guarded pointer then turns
        // null and the flag stays false, where a plain pointer would dangle.
        QPointer<QWidget> box(window);
        // Four times the timeout of 20 given below, and spent in the event loop, so a timer of the
        // box would have had its chance to fire.
        QTest::qWait(80);
        openAfterTimeout = box && box->isVisible();
        modaldriver::clickIn(window, "No");
    });
    QCOMPARE(custombox::showcustombox("Overwrite?", "Yes", "No", "", 20, nullptr), 2);
    QVERIFY(openAfterTimeout);
}

// Builds the box directly and opens it with show(), which does not block, so the label can be
// measured here without the driver.
void tst_widgets::longMessageShowsWhole()
{
    const QString message = "The design was changed since it was last saved. Save it before another design "
                            "is opened, or the changes are lost.";
    custombox box(message, "Save", "Discard", "Cancel", 0);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* label = box.findChild<QLabel*>("lbl_message");
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignTop | Qt::AlignHCenter);
    QVERIFY(label->width() <= box.width());
    // heightForWidth counts the label's frame but contentsRect leaves it out, so the frame is
    // taken off twice, for top and bottom. If the rest is taller than the contents, the last line
    // of text would be cut.
    QVERIFY2(label->contentsRect().height() >= label->heightForWidth(label->width()) - 2 * label->frameWidth(),
             qPrintable(QString("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
}

void tst_widgets::inputBoxReturnsWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    // Holds a button caption, or the word Escape for the key.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("result");

    QTest::newRow("ok") << "Plate 7"
                        << "Ok"
                        << "Plate 7";
    QTest::newRow("cancel") << "Plate 7"
                            << "Cancel"
                            << "";
    QTest::newRow("escape") << "Plate 7"
                            << "Escape"
                            << "";
    // Confirming an empty entry gives the same empty result as Cancel or Escape, so the text alone
    // does not tell a caller which of them happened.
    QTest::newRow("empty ok") << ""
                              << "Ok"
                              << "";
}

void tst_widgets::inputBoxReturnsWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QString, result);

    modaldriver::whenShown([&](QWidget* window) {
        auto* entry = window->findChild<QLineEdit*>("txt_enteredtext");
        entry->setFocus();
        QTest::keyClicks(entry, typed);
        // The key goes in at the entry, where the focus is when a user types, and has to get from
        // there to the box to close it.
        if (ending == "Escape")
            QTest::keyClick(entry, Qt::Key_Escape);
        else
            modaldriver::clickIn(window, ending);
    });
    QCOMPARE(rapidinputdialog::gettext("Design name", "", false, true, nullptr), result);
}

// Neither key may close the box or add to the text; the entry is handed over by the Ok button.
void tst_widgets::inputBoxIgnoresReturnAndEnter()
{
    bool openAfterKeys = false;
    modaldriver::whenShown([&](QWidget* window) {
        auto* entry = window->findChild<QLineEdit*>("txt_enteredtext");
        entry->setFocus();
        QTest::keyClicks(entry, "abc");
        // Return on the main block and Enter on the keypad are different keys to Qt, so both are
        // pressed.
        QTest::keyClick(entry, Qt::Key_Return);
        QTest::keyClick(entry, Qt::Key_Enter);
        openAfterKeys = window->isVisible();
        modaldriver::clickIn(window, "Ok");
    });
    // The typed letters go behind the initial text, so x followed by abc gives xabc, with no trace
    // of the two keys.
    QCOMPARE(rapidinputdialog::gettext("Name", "x", false, false, nullptr), QString("xabc"));
    QVERIFY(openAfterKeys);
}

// The show button goes from hidden to plain text and back to hiding, though not back to the mode
// the dialog began with.
void tst_widgets::passwordShowButton()
{
    rapidinputdialog dialog("Password", "secret", true, false);
    // isVisible() is true only when the parents are visible too, so the dialog has to be shown
    // before the button is checked.
    dialog.show();
    auto* entry = dialog.findChild<QLineEdit*>("txt_enteredtext");
    auto* show = dialog.findChild<QPushButton*>("btn_showpass");
    QVERIFY(show->isVisible());
    QCOMPARE(entry->echoMode(), QLineEdit::Password);
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(entry->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(show, Qt::LeftButton);
    // The second click leads to PasswordEchoOnEdit, not Password: the text is masked except while
    // it is being edited.
    QCOMPARE(entry->echoMode(), QLineEdit::PasswordEchoOnEdit);

    rapidinputdialog plain("Name", "", false, false);
    plain.show();
    QVERIFY(!plain.findChild<QPushButton*>("btn_showpass")->isVisible());
    QCOMPARE(plain.findChild<QLineEdit*>("txt_enteredtext")->echoMode(), QLineEdit::Normal);
}

// With the limit switched on an entry may hold 40 characters, but just 20 as soon as one of them
// lies beyond Latin-1. The limit is worked out anew as the text changes, in both directions.
void tst_widgets::limitHoldsWideEntriesToTwenty()
{
    rapidinputdialog dialog("Name", "", false, true);
    dialog.show();
    auto* entry = dialog.findChild<QLineEdit*>("txt_enteredtext");
    entry->setFocus();
    QCOMPARE(entry->maxLength(), 40);

    // Thirty lies between the two limits, so the text is accepted now and must be cut once the
    // limit drops.
    QTest::keyClicks(entry, QString(30, 'a'));
    QCOMPARE(entry->text(), QString(30, 'a'));
    // A character beyond Latin-1 typed at the front: the entry is cut to 20.
    const QChar wide(0x0416);
    QTest::keyClick(entry, Qt::Key_Home);
    typeText(entry, QString(wide));
    QCOMPARE(entry->maxLength(), 20);
    // The wide letter at the front makes 31 characters; the cut takes the end, leaving that letter
    // and 19 of the a's.
    QCOMPARE(entry->text(), QString(wide) + QString(19, 'a'));
    // The entry is full at 20, so further letters are turned away.
    QTest::keyClicks(entry, "bbb");
    QCOMPARE(entry->text().size(), 20);

    // A Latin-1 letter above ASCII does not count as wide.
    QTest::keyClick(entry, Qt::Key_Home);
    // Deletes the wide letter at the front. That leaves 19 a's, all Latin-1, and the limit rises
    // to 40 again.
    QTest::keyClick(entry, Qt::Key_Delete);
    QCOMPARE(entry->maxLength(), 40);
    typeText(entry, QString(QChar(0xE9)) + QString(30, 'c'));
    QCOMPARE(entry->maxLength(), 40);
    // 19 letters were left and 31 more are typed, 50 in all, of which the entry holds 40.
    QCOMPARE(entry->text().size(), 40);
}

// An initial text is cut by the same two limits as a typed one: 45 plain letters become 40, and 31
// with a wide one among them become 20.
void tst_widgets::limitCutsTheInitialText()
{
    rapidinputdialog longText("Name", QString(45, 'x'), false, true);
    QCOMPARE(longText.findChild<QLineEdit*>("txt_enteredtext")->text(), QString(40, 'x'));
    rapidinputdialog wideText("Name", QString(QChar(0x4E2D)) + QString(30, 'x'), false, true);
    auto* entry = wideText.findChild<QLineEdit*>("txt_enteredtext");
    QCOMPARE(entry->text().size(), 20);
    // The entry's own limit is still 40 although the text was cut to 20, unlike after typing a
    // wide letter, where maxLength() falls to 20 as well.
    QCOMPARE(entry->maxLength(), 40);
}

void tst_widgets::noLimitKeepsDefaultLength()
{
    rapidinputdialog dialog("Port", QString(60, '1'), false, false);
    auto* entry = dialog.findChild<QLineEdit*>("txt_enteredtext");
    // Compared with a fresh line edit instead of a number, so the test holds whatever default Qt
    // uses.
    QCOMPARE(entry->maxLength(), QLineEdit().maxLength());
    // Sixty is more than either limit, so a limit applied by mistake would show.
    QCOMPARE(entry->text().size(), 60);
}

void tst_widgets::progressCounts()
{
    progressbar form;
    form.show();
    auto* bar = form.findChild<QProgressBar*>("progressBar");
    auto* caption = form.findChild<QLabel*>("lbl_activity");
    QVERIFY(bar);
    QVERIFY(caption);

    form.initprogress(0, "Reading the design");
    QCOMPARE(bar->minimum(), 0);
    // With minimum and maximum both 0, QProgressBar shows a busy indicator instead of a share
    // done, which suits work of unknown length.
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(caption->text(), QString("Reading the design"));

    form.initprogress(10, "Sending");
    QCOMPARE(bar->value(), 0);
    form.Setvalueofprogress(4);
    QCOMPARE(bar->value(), 4);
    // Values outside 0 to 10 leave the bar where it was; they are not clamped to the nearest end.
    // The maximum itself is still accepted, as the step to 10 shows.
    form.Setvalueofprogress(11);
    QCOMPARE(bar->value(), 4);
    form.Setvalueofprogress(-1);
    QCOMPARE(bar->value(), 4);
    form.Setvalueofprogress(10);
    QCOMPARE(bar->value(), 10);

    // The bar stands at 10, above the new maximum of 3, so a new run has to set the value back as
    // well as the range.
    form.initprogress(3, "Receiving");
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(caption->text(), QString("Receiving"));
}

// Sizes 1 to 8 have set heights, with 4 and 5 sharing 50. The values outside them, 0 and 9, get
// the 60 of size 6.
void tst_widgets::switchHeightFollowsDeviceSize_data()
{
    QTest::addColumn<int>("deviceSize");
    QTest::addColumn<int>("height");
    QTest::newRow("unset") << 0 << 60;
    QTest::newRow("1") << 1 << 20;
    QTest::newRow("2") << 2 << 30;
    QTest::newRow("3") << 3 << 40;
    QTest::newRow("4") << 4 << 50;
    QTest::newRow("5") << 5 << 50;
    QTest::newRow("6") << 6 << 60;
    QTest::newRow("7") << 7 << 80;
    QTest::newRow("8") << 8 << 100;
    QTest::newRow("9") << 9 << 60;
}

void tst_widgets::switchHeightFollowsDeviceSize()
{
    QFETCH(int, deviceSize);
    QFETCH(int, height);
    // Set before the switch is built, so the size is in place whenever the switch reads it.
    gDeviceSize = deviceSize;
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* toggle = new BoolScroll(&form);
    toggle->setRange(0, 1);
    toggle->setPageStep(1);
    layout->addWidget(toggle);
    // The stretch takes the spare room of the 300 pixel form, so the switch gets the height it
    // asks for and is not pulled taller by the layout.
    layout->addStretch();
    form.resize(300, 300);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A QScrollBar is vertical by default and nothing here turns it, so the switch must have set
    // this itself.
    QCOMPARE(toggle->orientation(), Qt::Horizontal);
    QCOMPARE(toggle->height(), height);
}

void tst_widgets::switchLabelsSideAwayFromHandle_data()
{
    QTest::addColumn<int>("deviceSize");
    QTest::addColumn<int>("value");
    for (int size : { 1, 3, 6, 8 }) {
        QTest::addRow("size %d off", size) << size << 0;
        QTest::addRow("size %d on", size) << size << 1;
    }
}

// With a range of 0 to 1 and a page step of 1 the handle takes 1 / (1 + 1), half the groove. It
// lies left for 0 and right for 1, which leaves the other half for the label.
void tst_widgets::switchLabelsSideAwayFromHandle()
{
    QFETCH(int, deviceSize);
    QFETCH(int, value);
    gDeviceSize = deviceSize;
    BoolScroll toggle;
    toggle.setRange(0, 1);
    toggle.setPageStep(1);
    toggle.setValue(value);
    // Four times as wide as high leaves each half twice as wide as high, 40 by 20 for a height of
    // 20, which is room enough for the label.
    toggle.resize(4 * toggle.sizeHint().height(), toggle.sizeHint().height());
    const LabelInk ink = labelInk(toggle);
    if (value == 0) {
        // A handful of stray dark pixels must not pass for a label, hence more than 10; the half
        // under the handle must have none at all.
        QVERIFY2(ink.right > 10, qPrintable(QString::number(ink.right)));
        QCOMPARE(ink.left, 0);
    } else {
        QVERIFY2(ink.left > 10, qPrintable(QString::number(ink.left)));
        QCOMPARE(ink.right, 0);
    }
}

void tst_widgets::switchLabelKeepsItsShapeAndHandleShowsState_data()
{
    QTest::addColumn<int>("deviceSize");
    QTest::addColumn<int>("value");
    for (int size : { 1, 3, 7 }) {
        QTest::addRow("size %d off", size) << size << 0;
        QTest::addRow("size %d on", size) << size << 1;
    }
}

// The label is drawn in its own proportions (not stretched to the switch's
// shape), and the handle's colour tells the states apart: dark green on,
// light orange off.
void tst_widgets::switchLabelKeepsItsShapeAndHandleShowsState()
{
    QFETCH(int, deviceSize);
    QFETCH(int, value);
    gDeviceSize = deviceSize;
    BoolScroll toggle;
    toggle.setRange(0, 1);
    toggle.setPageStep(1);
    toggle.setValue(value);
    // At six to one a label stretched to the switch or to its free half would come out far too
    // wide, so the ratio check below would catch it.
    toggle.resize(6 * toggle.sizeHint().height(), toggle.sizeHint().height());
    const SwitchLook look = switchLook(toggle);
    // Also guards the division below: a valid rectangle has a height of at least 1.
    QVERIFY(look.label.isValid());
    QPainterPath natural;
    // The text as a path gives the outline's own bounds, without the spacing a font adds round a
    // line. Only the ratio is used, so the font size need not match the drawn one.
    natural.addText(QPointF(0, 0), toggle.font(), value ? QStringLiteral("ON") : QStringLiteral("OFF"));
    const double naturalRatio = natural.boundingRect().width() / natural.boundingRect().height();
    const double drawnRatio = double(look.label.width()) / look.label.height();
    // Allows a quarter either way, for pixel rounding and smoothed edges: drawn 2.0 against
    // natural 1.8 is off by 0.11 and passes, against 1.5 it is off by 0.33 and fails.
    QVERIFY2(qAbs(drawnRatio / naturalRatio - 1.0) < 0.25,
             qPrintable(QStringLiteral("drawn %1, natural %2").arg(drawnRatio).arg(naturalRatio)));
    if (value) {
        QVERIFY(look.green > 0);
        QCOMPARE(look.orange, 0);
    } else {
        QVERIFY(look.orange > 0);
        QCOMPARE(look.green, 0);
    }
}

// The value stays at 0 through the changes of range and page step, so none of them may cost a
// restyle; each real change of value must bring one.
void tst_widgets::switchRestylesOnValueChangeOnly()
{
    BoolScroll toggle;
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    StyleChangeCounter counter;
    // Installed after the switch is on screen, so style events from its first showing are not
    // counted.
    toggle.installEventFilter(&counter);
    toggle.setRange(0, 2);
    toggle.setPageStep(2);
    toggle.setRange(0, 1);
    toggle.setPageStep(1);
    QCOMPARE(counter.count, 0);
    toggle.setValue(1);
    QVERIFY(counter.count > 0);
    // One change may send several style events, so the test asks for a rise each time and not for
    // an exact number.
    const int afterOn = counter.count;
    toggle.setValue(0);
    QVERIFY(counter.count > afterOn);
}

void tst_widgets::narrowSwitchDrawsNoLabel()
{
    gDeviceSize = 8;
    BoolScroll toggle;
    toggle.setRange(0, 1);
    toggle.setPageStep(1);
    for (int value : { 0, 1 }) {
        toggle.setValue(value);
        // Both widths are at most the height of 100, so the half beside the handle is no more than
        // 50 wide and the label has to be left out.
        for (int width : { 40, 100 }) {
            toggle.resize(width, 100);
            const LabelInk ink = labelInk(toggle);
            QCOMPARE(ink.left + ink.right, 0);
        }
    }
}

void tst_widgets::emptyTranslationDrawsNoLabel_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("empty") << "";
    // A blank text is not empty but has no outline to scale, so it needs a row of its own.
    QTest::newRow("blank") << " ";
}

void tst_widgets::emptyTranslationDrawsNoLabel()
{
    QFETCH(QString, translation);
    FixedTranslator translator(translation);
    QCoreApplication::installTranslator(&translator);
    BoolScroll toggle;
    toggle.setRange(0, 1);
    toggle.setPageStep(1);
    // The same four to one shape that does show a label in switchLabelsSideAwayFromHandle, so
    // missing ink here comes from the text and not from a lack of room.
    toggle.resize(240, 60);
    const LabelInk ink = labelInk(toggle);
    // Taken out before the check, because a failing QCOMPARE returns from the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(ink.left + ink.right, 0);
}

void tst_widgets::scrollAreaNeverScrollsSideways()
{
    rapidscroll area;
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    // The panel grows with its fields, as the side panels do.
    rows->setSizeConstraint(QLayout::SetMinimumSize);
    for (int i = 0; i < 3; ++i)
        rows->addWidget(new QLabel(QString("Field %1").arg(i)));
    area.setWidget(content);
    area.resize(300, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // Layouts settle through posted events, so the widths are polled until they agree instead of
    // being compared once.
    QTRY_COMPARE(content->width(), area.viewport()->width());
    QVERIFY(!area.verticalScrollBar()->isVisible());

    // The panel grows past the bottom while the area keeps its size: the
    // vertical bar takes room from the visible area, and the content must
    // follow it.
    for (int i = 3; i < 40; ++i)
        rows->addWidget(new QLabel(QString("Field %1").arg(i)));
    QTRY_VERIFY(area.verticalScrollBar()->isVisible());
    QTRY_COMPARE(content->width(), area.viewport()->width());
    // A hidden bar could still have room to scroll; a maximum of 0 proves that nothing sticks out
    // sideways.
    QCOMPARE(area.horizontalScrollBar()->maximum(), 0);

    // Now the area itself gets narrower while the long panel keeps the vertical bar in place, so
    // the content has to shrink along with it.
    area.resize(220, 400);
    QTRY_COMPARE(content->width(), area.viewport()->width());
    QCOMPARE(area.horizontalScrollBar()->maximum(), 0);

    // And shrinks again: the bar goes, the content widens.
    for (int i = 0; i < 37; ++i)
        delete rows->itemAt(rows->count() - 1)->widget();
    // Deleting a label also takes its item out of the layout, so the loop removes the last of 40
    // each time and leaves 3. The layout's constraint keeps the panel from being too small but
    // does not shrink it, so adjustSize() does that.
    content->adjustSize();
    QTRY_VERIFY(!area.verticalScrollBar()->isVisible());
    QTRY_COMPARE(content->width(), area.viewport()->width());
    QCOMPARE(area.horizontalScrollBar()->maximum(), 0);
}

void tst_widgets::scrollAreaWithoutContent()
{
    rapidscroll area;
    area.resize(200, 100);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // Resizing is where the content's width would be adjusted, so it has to cope with there being
    // no content.
    area.resize(100, 50);
    QTRY_COMPARE(area.size(), QSize(100, 50));
    QVERIFY(!area.widget());
}

QTEST_MAIN(tst_widgets)
#include "tst_widgets.moc"
