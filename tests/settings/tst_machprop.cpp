// The machine properties dialog with no machine connected, opened from the
// main window's tool button and worked as a user does: values typed into
// the boxes, switches flipped, buttons clicked and every box answered. What
// the page stored is judged by reading its files back.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScroller>
#include <QSpinBox>
#include <QtTest>

#include <memory>

#include "createmachinexml.h"
#include "filewrites.h"
#include "globals.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "readallxml.h"
#include "settingsfixture.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "stylesheets.h"
#include "testsupport.h"
#include "ui_ruvarurovurorurud.h"

using namespace settingsfixture;

namespace {
// The machine's name and the file its settings are kept in. The file name is the name with its
// blank turned into an underscore, plus ".sem", so the two constants have to change together.
const QString MachineName = QStringLiteral("Quendaric Machine");
const QString MachineFile = QStringLiteral("Quendaric_Machine.sem");

// Parses the machine file afresh with a new reader on each call, so a comparison sees what reached
// the disk and not what gMachine holds in memory. The caller owns the result. Tests call it in the
// middle of a dialog to show that an edit was written at once, not on closing.
std::unique_ptr<machinetype> storedMachine()
{
    readallxml reader;
    return std::unique_ptr<machinetype>(reader.readmachinexml(gMachineFolder + MachineFile));
}

// Does for the software preferences what storedMachine() does for the machine: a fresh parse, to
// be held against gSoftDefaults or a typed value. The reader finds the file itself, so no path is
// passed.
std::unique_ptr<softwaredefaults> storedSoftware()
{
    readallxml reader;
    return std::unique_ptr<softwaredefaults>(reader.readsoftwarexml());
}

// A fresh parse of the block preferences, used after single key presses to see what each one left
// in the file.
std::unique_ptr<standardblock> storedBlockPrefs()
{
    readallxml reader;
    return std::unique_ptr<standardblock>(reader.readblockprefxml());
}

// Gives the text of a numbered style sheet in the form it is compared with qApp->styleSheet(). A
// resource that cannot be opened gives an empty string, not a failure.
QString sheetText(int sheet)
{
    QFile file(sheetResourcePath(sheet));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // The text ends at the first NUL byte. With bytes "a{}" followed by two NULs, indexOf gives 3
    // and truncate(3) leaves "a{}". Without a NUL it gives -1 and the bytes are kept whole.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    // Latin-1 turns each byte into one character, so no byte can be dropped or merged by decoding.
    return QString::fromLatin1(bytes);
}
}

// Each test follows one path: init() resets the settings and builds a window, the test changes the
// globals it cares about, open() shows the dialog and runs the body, and the files are read back
// during the body or after it. The globals have to be set before open(), as the page is filled
// from them when it opens. A data-driven test goes through init() and cleanup() once per row.
class tst_machprop : public QObject
{
    Q_OBJECT

    std::unique_ptr<RuvarUrovUrorurud> window;

    // Looked up on each call because every test has a new window; usable only between init() and
    // cleanup().
    QAction* action() const { return window->form()->actionMachine_Properties; }

    // Opens the dialog, runs body, and says whether it opened.
    bool open(std::function<void(showmachprop*, machprop*)> body)
    {
        // Callers wrap this in QVERIFY, since a dialog that never opened would also have skipped
        // every check in the body. A failed QVERIFY or QCOMPARE inside the body returns from the
        // lambda alone, so the lines after open() still run.
        return withProperties(window.get(), body, action());
    }

    // Opens the advanced frame with the default password.
    static void openAdvanced(showmachprop* dialog, machprop* page)
    {
        // The answer is queued before the click, because the password box comes up as a result of
        // it. This works while the stored password is the one resetToDefaults() leaves; a test
        // that sets another has to answer the box itself.
        auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("REREDOVADI")) });
        click(dialog, field<QPushButton>(page, "btn_advanced"));
        // A failure here leaves this helper only; the calling body goes on and its later checks
        // may fail as a consequence.
        QVERIFY(allAnswered(log));
        QVERIFY(field<QFrame>(page, "frm_advanced")->isVisible());
    }

private slots:
    void initTestCase()
    {
        // Set once for the whole run, before init() builds the first window, so that no window
        // exists without these settings.
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        // The module's read-back when the advanced frame opens must stay on
        // this computer and fail at once.
        qputenv("BRIVOLTE_WIFI_MODULE_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_WIFI_MODULE_PORT", "1");
    }

    void init()
    {
        // Defaults come first, so the window is built from known settings and nothing a former
        // test stored can reach this one.
        testsupport::resetToDefaults();
        window = offlineWindow(MachineName);
        // When init() fails, QtTest does not run the test function, so the tests may use the
        // window without checking it.
        QVERIFY(window);
    }

    void cleanup()
    {
        // The order matters: the window goes first, then the deletions it left behind, and gPort
        // last, so that no widget is still around when the port object is deleted.
        window.reset();
        // What the window's widgets left to be deleted later (the line
        // edits' clear-button fades among them) goes now, not after exit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting a null pointer does nothing, so a test that made no port needs no special case.
        // The pointer is cleared so that the next test does not start with a dangling one.
        delete gPort;
        gPort = nullptr;
    }

    // Opening the page writes the machine file by itself: once with the motors off and twice with
    // them on. The counts are exact, so an additional or a missing write at opening fails the row.
    void openingShowsClosedFramesAndOfflineRows_data()
    {
        QTest::addColumn<bool>("motors");
        QTest::addColumn<int>("writes");
        QTest::newRow("motors off: one write") << false << 1;
        QTest::newRow("motors on: two writes") << true << 2;
    }
    void openingShowsClosedFramesAndOfflineRows()
    {
        QFETCH(bool, motors);
        QFETCH(int, writes);
        // Has to be set before the dialog opens, as the number of writes at opening depends on it.
        gMachine->SetMotorPower(motors);
        // A machine file left readable by others from an older version is
        // replaced by one only its owner reads: it holds passwords.
        QVERIFY(QFile::setPermissions(gMachineFolder + MachineFile,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther));
        // Started after the permissions were changed and just before the opening, so the count
        // covers what the opening writes and nothing from the set-up.
        FileWrites machineWrites(gMachineFolder);
        QVERIFY(machineWrites.isValid());
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            // Taken first, before the body does anything that could write the file again.
            QCOMPARE(machineWrites.take(MachineFile), writes);
            QCOMPARE(field<QLabel>(page, "lbl_macstatus")->text(), QStringLiteral("Machine is Offline"));
            QVERIFY(!field<QFrame>(page, "frm_advanced")->isVisible());
            QVERIFY(!field<QFrame>(page, "frm_defaults")->isVisible());
            QVERIFY(!field<QPushButton>(page, "btn_lockmobile")->isVisible());
            QVERIFY(!field<QLabel>(page, "lbl_lockmobile")->isVisible());
            // The axis values and their defaults button start locked;
            // lockedFieldsNeedTheirOwnPassword() opens the same set. They are looked up as plain
            // QWidget because the list mixes spin boxes and a button, and QVERIFY2 names the one
            // that failed.
            for (const char* name : { "txt_xmax", "txt_ymax", "txt_xsteps", "txt_ysteps", "txt_xred", "txt_yred",
                                      "txt_xdist", "txt_ydist", "btn_defaults" })
                QVERIFY2(!page->findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);
            // With no machine the wifi, channel and port controls are disabled, while the port
            // type box checked further down stays usable, so the kind of link can still be changed
            // offline.
            for (const char* name : { "btn_changewifi", "btn_savewifi", "btn_changechannel", "cmb_channel",
                                      "btn_chgmainport", "btn_chginterport" })
                QVERIFY2(!page->findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);
            QCOMPARE(field<QPushButton>(page, "btn_savewifi")->text(), QStringLiteral("Reset Wifi"));
            QCOMPARE(field<QLabel>(page, "lbl_fontheight")->text(), QStringLiteral("Font Height"));
            QVERIFY(field<QComboBox>(page, "cmb_porttype")->isEnabled());
            QCOMPARE(field<QSpinBox>(page, "txt_markspeed")->suffix(), QStringLiteral(" / 10"));
            QCOMPARE(field<QSpinBox>(page, "txt_markrepeat")->suffix(), QStringLiteral(" times"));
            // With tracking off a spin box reports a value when the edit ends, not at every key:
            // typing 10 does not pass through 1. The boxes with tracking on report each key, which
            // defaultsFrame() relies on when it reads the height back without leaving the box.
            QCOMPARE(field<QSpinBox>(page, "txt_markspeed")->keyboardTracking(), false);
            QCOMPARE(field<QSpinBox>(page, "txt_mainport")->keyboardTracking(), true);
            QCOMPARE(field<QDoubleSpinBox>(page, "txt_fontheight")->keyboardTracking(), true);
            // The list index is what is stored as the language, so the order counts as well as the
            // number: 22 entries make 21 the last index.
            QCOMPARE(field<QComboBox>(page, "cmb_language")->count(), 22);
            QCOMPARE(field<QComboBox>(page, "cmb_language")->itemText(21), QStringLiteral("Turkish"));
            // BRIVOLTE_RENDER_DIR: a picture of the page as opened, and with
            // both frames open, to look at.
            const QString renders = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
            // Pictures are taken for the motors-off row alone, since both rows would save under
            // the same file names.
            if (!renders.isEmpty() && !motors) {
                dialog->resize(700, 1400);
                reveal(dialog, field<QLabel>(page, "lbl_macstatus"));
                dialog->grab().save(renders + QStringLiteral("/machineproperties.png"));
                openAdvanced(dialog, page);
                click(dialog, field<QPushButton>(page, "btn_defaultvalues"));
                // Opening both frames makes the page longer, so the dialog is made taller before
                // the second picture.
                dialog->resize(700, 3000);
                reveal(dialog, field<QLabel>(page, "lbl_macstatus"));
                dialog->grab().save(renders + QStringLiteral("/machineproperties-open.png"));
            }
            // Dragging anywhere on the page scrolls it, as on a touch screen.
            QVERIFY(QScroller::hasScroller(dialog->findChild<QScrollArea*>(QStringLiteral("scr_prop"))));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        // The writes at opening must carry the motor setting through unchanged, in either state.
        QCOMPARE(storedMachine()->MotorPower(), motors);
        // Qt reports the rights of the current user beside those of the owner, so the user bits
        // are masked out before comparing. A file that was 0644 before the opening has to be 0600
        // after it: read and write for the owner, nothing for group or others.
        QCOMPARE(QFile::permissions(gMachineFolder + MachineFile) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The box shows the stored speed divided by seven, cut to a whole number and held at 10 at
    // most. 80 / 7 is 11.4, cut to 11 and held at 10; 69 / 7 is 9.86 and shows 9, so it is cut and
    // not rounded; 7 gives 1.
    void markingSpeedShown_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("80 is 11 sevenths, held at 10") << 80 << 10;
        QTest::newRow("69 shows 9") << 69 << 9;
        QTest::newRow("7 shows 1") << 7 << 1;
    }
    void markingSpeedShown()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        gMachine->SetMarkingSpeed(stored);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            QCOMPARE(field<QSpinBox>(page, "txt_markspeed")->value(), shown);
            dialog->findChild<QPushButton*>(QStringLiteral("btn_close"))->click();
        }));
        // Showing a value clamped stores nothing.
        QCOMPARE(gMachine->MarkSpeed(), stored);
    }

    // Editing the marking speed changes two stored values. The start of 70 shows as 10, so typing
    // 9 is a real change. It stores 9 * 7 = 63 as the marking speed and brings the moving speed
    // from 120 to 90, though no box for that one was touched.
    void markingSpeedEditSetsMovingSpeed()
    {
        gMachine->SetMarkingSpeed(70);
        gMachine->SetMovingSpeed(120);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            typeInto(dialog, field<QSpinBox>(page, "txt_markspeed"), QStringLiteral("9"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        auto machine = storedMachine();
        QCOMPARE(machine->MarkSpeed(), 63);
        QCOMPARE(machine->MoveSpeed(), 90);
    }

    // The stylus switch sets the on delay and the off delay together: 20 for type 1, 10 for type
    // 0. Both start at 15, which is neither value, so a switch that left a delay alone would be
    // noticed. A delay typed afterwards also goes to both.
    void stylusTypeSetsBothDelays()
    {
        gMachine->SetStylusType(0);
        gMachine->SetOndelayStylus(15);
        gMachine->SetOffdelayStylus(15);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            auto* delay = field<QSpinBox>(page, "txt_stydelay");
            auto* stylus = field<QScrollBar>(page, "bool_stylus");
            // The switches are scroll bars with the values 0 and 1, which is why the state is read
            // with value().
            flip(dialog, stylus);
            QCOMPARE(stylus->value(), 1);
            QCOMPARE(delay->value(), 20);
            QCOMPARE(storedMachine()->ONDelay(), 20);
            QCOMPARE(storedMachine()->OFFDelay(), 20);
            QCOMPARE(storedMachine()->StylusType(), 1);
            flip(dialog, stylus);
            QCOMPARE(delay->value(), 10);
            QCOMPARE(storedMachine()->ONDelay(), 10);
            QCOMPARE(storedMachine()->OFFDelay(), 10);
            // A typed delay replaces the one the switch chose, without changing the stylus type
            // again.
            typeInto(dialog, delay, QStringLiteral("35"));
            QCOMPARE(storedMachine()->ONDelay(), 35);
            QCOMPARE(storedMachine()->OFFDelay(), 35);
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // While the phone's language is followed, the list still shows the stored choice but cannot be
    // used. Each step below sets up a fresh log with one answer, so every restart notice is tied
    // to the change that caused it.
    void languageListFollowsPhoneLanguage()
    {
        gMachine->SetSystemLanguage(true);
        gSoftDefaults->softwarelanguage = 3;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* list = field<QComboBox>(page, "cmb_language");
            auto* phone = field<QScrollBar>(page, "bool_syslan");
            QCOMPARE(list->currentIndex(), 3);
            QVERIFY(!list->isEnabled());
            // Each change asks for a restart once.
            auto log = answerBoxes(dialog, { Answer::ok() });
            flip(dialog, phone);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts,
                     QStringList { QStringLiteral("Please Restart the application for changes to happen.") });
            // A notice, not a question.
            QCOMPARE(log->icons, QList<int>({ int(QMessageBox::Information) }));
            QVERIFY(list->isEnabled());
            QCOMPARE(storedMachine()->IsSystemLanguage(), false);

            // The choice is made as a user makes it: the click opens the popup, Down moves from
            // index 3 to 4 and Return takes it. The keys go to the popup's view, not to the box.
            // The new index is in the preferences file straight away.
            log = answerBoxes(dialog, { Answer::ok() });
            reveal(dialog, list);
            QTest::mouseClick(list, Qt::LeftButton);
            QTest::keyClick(list->view(), Qt::Key_Down);
            QTest::keyClick(list->view(), Qt::Key_Return);
            QVERIFY(allAnswered(log));
            QCOMPARE(list->currentIndex(), 4);
            QCOMPARE(storedSoftware()->softwarelanguage, 4);

            log = answerBoxes(dialog, { Answer::ok() });
            flip(dialog, phone);
            QVERIFY(allAnswered(log));
            QVERIFY(!list->isEnabled());
            QCOMPARE(storedMachine()->IsSystemLanguage(), true);
            // Gives a second notice time to come up; the count staying at 1 shows that the flip
            // asked once.
            QTest::qWait(50);
            QCOMPARE(log->answered, 1);
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // In inch mode the dot distance is shown in inches and stored in millimetres. 0.5 mm / 25.4 is
    // 0.019685, shown with four decimals as 0.0197. The axis length is not converted: 120 stays
    // 120.
    void inchDotDistance()
    {
        gSoftDefaults->Unit = true;
        gMachine->SetDotDistance(0.5);
        gMachine->SetXMax(120.0);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* distance = field<QDoubleSpinBox>(page, "txt_dotdist");
            QCOMPARE(distance->suffix(), QStringLiteral(" inch"));
            QCOMPARE(distance->decimals(), 4);
            QCOMPARE(distance->text(), QStringLiteral("0.0197 inch"));
            QCOMPARE(field<QSpinBox>(page, "txt_xmax")->value(), 120);
            // Typing the number already shown would be no change, so another value is typed first.
            // The second edit then really stores 0.0197 * 25.4 = 0.50038 in place of the original
            // 0.5.
            typeInto(dialog, distance, QStringLiteral("0.0300"));
            typeInto(dialog, distance, QStringLiteral("0.0197"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        // The value in memory is compared closely, while the one read back from the file is
        // allowed a difference of 1e-4.
        QCOMPARE(gMachine->DotDistance(), 0.0197 * 25.4);
        QVERIFY(qAbs(storedMachine()->DotDistance() - 0.50038) < 1e-4);
    }

    // The first round goes from millimetres to inches and the second back again, so both
    // directions are checked for the notice and for the stored values.
    void unitSwitchAsksForRestartOncePerChange()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* units = field<QScrollBar>(page, "bool_units");
            auto* distance = field<QDoubleSpinBox>(page, "txt_dotdist");
            for (int round = 0; round < 2; ++round) {
                // Two answers are queued though one box is expected: a second box would then be
                // answered and counted, instead of staying open and holding up the test.
                auto log = answerBoxes(dialog, { Answer::ok(), Answer::ok() });
                flip(dialog, units);
                // The notice may come up after flip() has returned, so its answer is waited for.
                // The 50 ms that follow leave room for an unwanted second one.
                QTRY_COMPARE(log->answered, 1);
                QTest::qWait(50);
                QCOMPARE(log->answered, 1);
                QCOMPARE(log->texts.value(0), QStringLiteral("Please Restart the application for changes to happen."));
                const bool inches = round == 0;
                QCOMPARE(storedSoftware()->Unit, inches);
                // The step kept in xyzloc changes with the unit: 0.05 for inches, 1.0 for
                // millimetres.
                QCOMPARE(storedSoftware()->xyzloc, inches ? 0.05 : 1.0);
                // This page keeps its units until it is built again.
                QCOMPARE(distance->suffix(), QStringLiteral(" mm"));
                log->expected = 1; // the second answer is not wanted
            }
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // The sheet used is one below the number typed, up to sheet 7: 2 takes sheet 1, 5 takes sheet
    // 4, and 50 is held at 7.
    void sizeNumberChoosesSheet_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sheet");
        QTest::newRow("2 as 1") << QStringLiteral("2") << 1;
        QTest::newRow("5") << QStringLiteral("5") << 4;
        QTest::newRow("50 as 7") << QStringLiteral("50") << 7;
    }
    void sizeNumberChoosesSheet()
    {
        QFETCH(QString, typed);
        QFETCH(int, sheet);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            typeInto(dialog, field<QSpinBox>(page, "txt_app_size"), typed);
            // The whole application's sheet is compared with the text of the resource, so the
            // change has to take effect at once, without a restart.
            QCOMPARE(qApp->styleSheet(), sheetText(sheet));
            // A resize keeps the sheet of the size number.
            dialog->resize(dialog->width() + 40, dialog->height() + 40);
            // Lets the resize be handled before the sheet is looked at again.
            QTest::qWait(20);
            QCOMPARE(qApp->styleSheet(), sheetText(sheet));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        // What is stored is the number as typed, not the sheet it led to: 50 is kept as 50
        // although sheet 7 is in use. The field that holds it is ShowRapidScreen.
        QCOMPARE(storedSoftware()->ShowRapidScreen, typed.toInt());
    }

    // A stored channel that the list does not offer shows the first entry, "1", but this is
    // display only. Opening and closing must not write the shown value over the stored 3.
    void channelOutsideListShowsFirst()
    {
        gMachine->SetDeviceChannel(3);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            QCOMPARE(field<QComboBox>(page, "cmb_channel")->currentText(), QStringLiteral("1"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        QCOMPARE(storedMachine()->DeviceChannel(), 3);
    }

    // The dialog is as tall as its page where the screen allows, grows when
    // the advanced frame opens, and stays on the screen.
    void dialogGrowsWithItsPageWithinTheScreen()
    {
        // The checks hold on a screen of any height: the page is either seen whole or the dialog
        // has reached its height limit.
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("scr_prop"));
            QVERIFY(area);
            const QRect screen = dialog->screen()->availableGeometry();
            // True when the viewport is at least as tall as the page, or the dialog has reached
            // eight tenths of the usable screen height. With 1000 pixels available the limit is
            // 800.
            const auto wholeOrAtCap = [&] {
                return area->viewport()->height() >= page->height() || dialog->height() >= screen.height() * 8 / 10;
            };
            // The size settles over several events after opening, so it is waited for.
            QTRY_VERIFY(wholeOrAtCap());
            // frameGeometry() includes the title bar and borders, so these have to be on the
            // screen too, not just the contents.
            QVERIFY(screen.contains(dialog->frameGeometry()));
            const int before = dialog->height();
            openAdvanced(dialog, page);
            // A dialog already at the limit cannot grow, so the old height counts as a pass in
            // that case.
            QTRY_VERIFY(dialog->height() > before || before >= screen.height() * 8 / 10);
            QTRY_VERIFY(wholeOrAtCap());
            QVERIFY(screen.contains(dialog->frameGeometry()));
        }));
    }

    // Goes from cable to network on an open page and checks the same list of rows both ways:
    // hidden first, then visible.
    void cableHidesWifiRows()
    {
        const char* const rows[] = { "lbl_pass",          "lbl_ssid",        "lbl_pass_2",       "txt_password",
                                     "txt_wifiname",      "cmb_channel",     "btn_savewifi",     "btn_changewifi",
                                     "btn_changechannel", "btn_chgmainport", "btn_chginterport", "txt_mainport",
                                     "txt_intport",       "lbl_mainport",    "lbl_intport" };
        gMachine->SetTypeofComnPort(true);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            // isVisible() is also false for a widget whose parent is hidden. The advanced frame is
            // opened first so that a row inside it cannot pass just because its frame is closed.
            openAdvanced(dialog, page);
            for (const char* name : rows)
                QVERIFY2(!page->findChild<QWidget*>(QLatin1String(name))->isVisible(), name);
            auto* type = field<QComboBox>(page, "cmb_porttype");
            QCOMPARE(type->currentIndex(), 1);
            auto log = answerBoxes(dialog, { Answer::ok() });
            reveal(dialog, type);
            QTest::mouseClick(type, Qt::LeftButton);
            // Index 1 is the cable, so one step up reaches index 0, which is stored as
            // LinkType::Tcp.
            QTest::keyClick(type->view(), Qt::Key_Up);
            QTest::keyClick(type->view(), Qt::Key_Return);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(0), QStringLiteral("Please Restart the application for changes to happen."));
            QCOMPARE(storedMachine()->TypeofComnPort(), LinkType::Tcp);
            // The rows come back on the open page at once, even though the notice asks for a
            // restart.
            for (const char* name : rows)
                QVERIFY2(page->findChild<QWidget*>(QLatin1String(name))->isVisible(), name);
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // Works through the frame of block defaults in one opening: toggling it, the font list, the
    // height and the text, each checked in the preferences file right after the edit. The order
    // counts, as the last steps expect the font and text the earlier ones left.
    void defaultsFrame()
    {
        gSoftDefaults->Unit = true;
        // Chosen to give a round number in inches: 5.08 / 25.4 = 0.2, shown as 0.2000.
        gBlockPref->fontheight = 5.08;
        // An empty file is enough here, as the font list shows it by its file name. It has to
        // exist before the dialog opens so that the list can include it.
        QFile userFont(gFontsFolder + QStringLiteral("Plant Sans.SHM"));
        QVERIFY(userFont.open(QIODevice::WriteOnly));
        userFont.close();
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* toggle = field<QPushButton>(page, "btn_defaultvalues");
            auto* fonts = field<QComboBox>(page, "cmb_font");
            auto* height = field<QDoubleSpinBox>(page, "txt_fontheight");
            auto* text = field<QLineEdit>(page, "txt_marktext");
            // Opening and closing writes nothing.
            FileWrites settingsWrites(gSettingsFolder);
            click(dialog, toggle);
            QVERIFY(field<QFrame>(page, "frm_defaults")->isVisible());
            click(dialog, toggle);
            QVERIFY(!field<QFrame>(page, "frm_defaults")->isVisible());
            // Filling the boxes when the frame opens must not count as an edit, or looking at the
            // defaults would rewrite them.
            QCOMPARE(settingsWrites.take(QStringLiteral("Block_Preferences.sep")), 0);

            click(dialog, toggle);
            QCOMPARE(fonts->currentText(), QStringLiteral(":STANDARD.mod"));
            QStringList listed;
            for (int i = 0; i < fonts->count(); ++i)
                listed << fonts->itemText(i);
            // A count of exactly one: the font must be listed, and filling the list at each
            // opening of the frame must not add it again.
            QCOMPARE(listed.count(QStringLiteral("Plant Sans.SHM")), 1);
            QVERIFY(listed.contains(QStringLiteral(":5x7 DOT.dot")));
            QCOMPARE(height->text(), QStringLiteral("0.2000 inch"));

            // Each font choice sets three stored values: the file, its kind and whether marking is
            // done in dots. The dot font comes first on purpose, so the next choice has to turn
            // DotMarking off again. The first and last share kind 1 and differ in the dots.
            const struct
            {
                const char* font;
                int kind;
                bool dots;
            } choices[] = { { ":5x7 DOT.dot", 1, true },
                            { "Plant Sans.SHM", 6, false },
                            { ":FASTFTLAN.MOD", 1, false } };
            for (const auto& choice : choices) {
                reveal(dialog, fonts);
                QTest::mouseClick(fonts, Qt::LeftButton);
                const int row = fonts->findText(QLatin1String(choice.font));
                QVERIFY(row >= 0);
                const QModelIndex index = fonts->view()->model()->index(row, 0);
                // Puts the popup's highlight on the row found by its text; the Return that follows
                // makes the choice as a user would.
                fonts->view()->setCurrentIndex(index);
                QTest::keyClick(fonts->view(), Qt::Key_Return);
                auto stored = storedBlockPrefs();
                QCOMPARE(stored->fontfile, QLatin1String(choice.font));
                QCOMPARE(stored->fonttype, choice.kind);
                QCOMPARE(stored->DotMarking, choice.dots);
            }

            reveal(dialog, height);
            QTest::mouseClick(height, Qt::LeftButton);
            QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
            // No Enter and no change of focus follows: this box tracks the keyboard, so the value
            // is in the file after the last key. 0.25 inch * 25.4 = 6.35 mm.
            QTest::keyClicks(height, QStringLiteral("0.25"));
            QVERIFY(qAbs(storedBlockPrefs()->fontheight - 6.35) < 1e-9);

            reveal(dialog, text);
            QTest::mouseClick(text, Qt::LeftButton);
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            // The text is also stored while typing, so "AB" is in the file before the box is left.
            QTest::keyClicks(text, QStringLiteral("AB"));
            QCOMPARE(storedBlockPrefs()->markingtext, QStringLiteral("AB"));
            // The first Backspace leaves "A", which is stored. The second empties the box, and an
            // empty text is not stored, so the file keeps "A".
            QTest::keyClick(text, Qt::Key_Backspace);
            QTest::keyClick(text, Qt::Key_Backspace);
            QCOMPARE(text->text(), QString());
            QCOMPARE(storedBlockPrefs()->markingtext, QStringLiteral("A"));

            // Refilled from the preferences at the next opening.
            click(dialog, toggle);
            click(dialog, toggle);
            QCOMPARE(text->text(), QStringLiteral("A"));
            QCOMPARE(fonts->currentText(), QStringLiteral(":FASTFTLAN.MOD"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // Every axis value starts away from its factory setting, such as 250 against 100 for the X
    // length, so a box or field the button missed would show. The marking speed is set as well, to
    // prove that the button leaves it alone.
    void factoryAxisValues()
    {
        gMachine->SetXMax(250);
        gMachine->SetYMax(180);
        gMachine->SetStepsPerRev(machinetype::XOrientation, 400);
        gMachine->SetStepsPerRev(machinetype::YOrientation, 800);
        gMachine->SetRedRatio(machinetype::XOrientation, 2.5);
        gMachine->SetRedRatio(machinetype::YOrientation, 3.0);
        gMachine->SetDistRev(machinetype::XOrientation, 12.0);
        gMachine->SetDistRev(machinetype::YOrientation, 16.0);
        gMachine->SetMarkingSpeed(35);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            // These fields have a password of their own, asked for after the advanced frame is
            // already open. The defaults button is locked until it is given.
            auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("K4W9Q2E7%3&LM#T")) });
            click(dialog, field<QPushButton>(page, "btn_editprop"));
            QVERIFY(allAnswered(log));
            click(dialog, field<QPushButton>(page, "btn_defaults"));
            QCOMPARE(field<QSpinBox>(page, "txt_xmax")->value(), 100);
            QCOMPARE(field<QSpinBox>(page, "txt_ymax")->value(), 70);
            for (const char* name : { "txt_xsteps", "txt_ysteps" })
                QCOMPARE(page->findChild<QSpinBox*>(QLatin1String(name))->text(), QStringLiteral("1600"));
            for (const char* name : { "txt_xred", "txt_yred" })
                QCOMPARE(page->findChild<QDoubleSpinBox*>(QLatin1String(name))->text(), QStringLiteral("1.00"));
            for (const char* name : { "txt_xdist", "txt_ydist" })
                QCOMPARE(page->findChild<QDoubleSpinBox*>(QLatin1String(name))->text(), QStringLiteral("40.00"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        // The boxes were checked on both axes; the file is checked for both lengths and for one
        // axis of each remaining pair.
        auto machine = storedMachine();
        QCOMPARE(machine->XMax(), 100.0);
        QCOMPARE(machine->YMax(), 70.0);
        QCOMPARE(machine->StepsPerRev(machinetype::YOrientation), 1600.0);
        QCOMPARE(machine->RedRatio(machinetype::XOrientation), 1.0);
        QCOMPARE(machine->DistRev(machinetype::YOrientation), 40.0);
        // The button is for the axis values alone, so the speed set before is still 35.
        QCOMPARE(machine->MarkSpeed(), 35);
    }

    // Runs in inch mode to show that axis values are not converted, unlike the dot distance: 25.5
    // is stored as 25.5 and not as 25.5 * 25.4 = 647.7.
    void axisEditsStoreAsTyped()
    {
        gSoftDefaults->Unit = true;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            // The blanks around the password are part of the test: they are trimmed before it is
            // compared.
            auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("  K4W9Q2E7%3&LM#T ")) });
            click(dialog, field<QPushButton>(page, "btn_editprop"));
            QVERIFY(allAnswered(log));
            typeInto(dialog, field<QSpinBox>(page, "txt_ymax"), QStringLiteral("90"));
            typeInto(dialog, field<QDoubleSpinBox>(page, "txt_xdist"), QStringLiteral("25.5"));
            typeInto(dialog, field<QSpinBox>(page, "txt_xsteps"), QStringLiteral("3200"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        auto machine = storedMachine();
        QCOMPARE(machine->YMax(), 90.0);
        QCOMPARE(machine->DistRev(machinetype::XOrientation), 25.5);
        QCOMPARE(machine->StepsPerRev(machinetype::XOrientation), 3200.0);
    }

    // The frame opens for the stored password or for the master, which still works once another
    // has been set. Blanks around the entry are ignored, upper and lower case are not. An empty
    // "typed" stands for pressing Cancel.
    void advancedModePasswords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("default password is the master")
            << QStringLiteral("REREDOVADI") << QStringLiteral("REREDOVADI") << true;
        QTest::newRow("master in lower case") << QStringLiteral("REREDOVADI") << QStringLiteral("reredovadi") << false;
        QTest::newRow("blanks around the right one") << QStringLiteral("Shop42") << QStringLiteral("  Shop42 ") << true;
        QTest::newRow("master with another set") << QStringLiteral("Shop42") << QStringLiteral("REREDOVADI") << true;
        QTest::newRow("wrong") << QStringLiteral("Shop42") << QStringLiteral("shop42") << false;
        QTest::newRow("cancelled") << QStringLiteral("Shop42") << QString() << false;
    }
    void advancedModePasswords()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        gSoftDefaults->openpassword = stored;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* frame = field<QFrame>(page, "frm_advanced");
            // Cancelling is handled like a wrong password: it also brings up the "Incorrect
            // Password" box, so every refused row needs a second answer.
            QList<Answer> answers { typed.isEmpty() ? Answer::cancel() : Answer::type(typed) };
            if (!opens)
                answers << Answer::ok();
            auto log = answerBoxes(dialog, answers);
            click(dialog, field<QPushButton>(page, "btn_advanced"));
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(0), QStringLiteral("Give the Password"));
            if (!opens)
                QCOMPARE(log->texts.value(1), QStringLiteral("Incorrect Password. Cannot open the Advanced Mode."));
            QCOMPARE(frame->isVisible(), opens);
            if (opens) {
                // Closing asks nothing.
                click(dialog, field<QPushButton>(page, "btn_advanced"));
                QVERIFY(!frame->isVisible());
            }
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // Three tries on one open page: a blank password, two that differ, and two that match. The
    // refused ones come first, so the check of the stored password after them shows that neither
    // changed it.
    void changeAdvancedPassword()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            auto* change = field<QPushButton>(page, "btn_advpass");
            // Four blanks trim to nothing, so the entry is turned down after the first question
            // and no repeat is asked for.
            auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("    ")), Answer::ok() });
            click(dialog, change);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(1), QStringLiteral("Empty String"));
            // The log is replaced for each try, so the positions in log->texts start from 0 again:
            // two questions, then the message at index 2.
            log =
                answerBoxes(dialog,
                            { Answer::type(QStringLiteral("abc")), Answer::type(QStringLiteral("abd")), Answer::ok() });
            click(dialog, change);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(2), QStringLiteral("Passwords Do Not Match"));
            QCOMPARE(storedSoftware()->openpassword, QStringLiteral("REREDOVADI"));
            // Both entries are trimmed before they are compared, so the first matches the second.
            // The blank inside the text is kept, and the trimmed form is what gets stored.
            log = answerBoxes(dialog,
                              { Answer::type(QStringLiteral(" Line 7 ")), Answer::type(QStringLiteral("Line 7")),
                                Answer::ok() });
            click(dialog, change);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(2), QStringLiteral("Password Successfully Set"));
            QCOMPARE(storedSoftware()->openpassword, QStringLiteral("Line 7"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        // The preferences file holds this password, so group and others may have no rights to it.
        // The owner's bits are masked out and not judged here.
        QCOMPARE(QFile(createmachinexml::preferenceFilePath(QStringLiteral("Soft Preferences"))).permissions()
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                        | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    // The locked axis fields take their own password alone: the master that opens the advanced
    // frame is refused here, and case matters.
    void lockedFieldsNeedTheirOwnPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocks");
        QTest::newRow("master does not open them") << QStringLiteral("REREDOVADI") << false;
        QTest::newRow("their password") << QStringLiteral("K4W9Q2E7%3&LM#T") << true;
        QTest::newRow("lower case") << QStringLiteral("k4w9q2e7%3&lm#t") << false;
    }
    void lockedFieldsNeedTheirOwnPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocks);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            // A right password raises one box. A wrong one is followed by a message that needs an
            // answer of its own.
            QList<Answer> answers { Answer::type(typed) };
            if (!unlocks)
                answers << Answer::ok();
            auto log = answerBoxes(dialog, answers);
            click(dialog, field<QPushButton>(page, "btn_editprop"));
            QVERIFY(allAnswered(log));
            if (!unlocks)
                QCOMPARE(log->texts.value(1),
                         QStringLiteral("Incorrect Password. Cannot edit the Advance Properties."));
            // One password unlocks the whole set, the defaults button included, and a wrong one
            // leaves all of it disabled.
            for (const char* name : { "txt_xmax", "txt_ymax", "txt_xsteps", "txt_ysteps", "txt_xred", "txt_yred",
                                      "txt_xdist", "txt_ydist", "btn_defaults" })
                QCOMPARE(page->findChild<QWidget*>(QLatin1String(name))->isEnabled(), unlocks);
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
        // The next opening starts locked again.
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            QVERIFY(!field<QSpinBox>(page, "txt_xmax")->isEnabled());
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // Failing writes are reported once for each opening of the dialog: later failures on the same
    // page stay quiet, and the next opening reports again. That is why the test opens the dialog
    // twice.
    void unwritableMachineFileReportedOncePerOpening()
    {
        QVERIFY(QFile::remove(gMachineFolder + MachineFile));
        // A folder in the file's place: no write can replace it, not even
        // as root.
        QVERIFY(QDir().mkpath(gMachineFolder + MachineFile));
        for (int opening = 0; opening < 2; ++opening) {
            std::shared_ptr<BoxLog> log;
            // Opening the page already writes the machine file, so the answers have to be ready
            // before open(). They are attached to the main window because the dialog does not
            // exist yet. The log is declared outside the body as it is read again after closing.
            log = answerBoxes(window.get(), { Answer::ok(), Answer::ok() });
            QVERIFY(open([&](showmachprop* dialog, machprop* page) {
                QTRY_COMPARE(log->answered, 1);
                // Both edits try to write the file again, and neither may bring up another box.
                typeInto(dialog, field<QSpinBox>(page, "txt_markrepeat"), QStringLiteral("4"));
                typeInto(dialog, field<QSpinBox>(page, "txt_markspeed"), QStringLiteral("3"));
                QTest::qWait(50);
                QCOMPARE(log->answered, 1);
                click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
            }));
            // The message has to name the file that could not be written.
            QVERIFY2(log->texts.value(0).contains(QStringLiteral("Quendaric_Machine.sem")),
                     qPrintable(log->texts.value(0)));
            // Two answers were queued to catch an unwanted second box; with one box seen, the
            // expected number is lowered to match.
            log->expected = 1;
            // The edit is kept in memory although it could not be written.
            QCOMPARE(gMachine->Repeat(), 4);
        }
    }

    // The same one-report rule for the block preferences, where a single word typed causes several
    // failing writes in a row.
    void unwritableBlockPreferencesReportedOnce()
    {
        const QString path = createmachinexml::preferenceFilePath(QStringLiteral("Block Preferences"));
        QVERIFY(QFile::remove(path));
        // As with the machine file, a folder standing at the path keeps every write from replacing
        // it.
        QVERIFY(QDir().mkpath(path));
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            click(dialog, field<QPushButton>(page, "btn_defaultvalues"));
            auto* text = field<QLineEdit>(page, "txt_marktext");
            reveal(dialog, text);
            QTest::mouseClick(text, Qt::LeftButton);
            // Every key writes the file: one report for all of them.
            auto log = answerBoxes(dialog, { Answer::ok(), Answer::ok() });
            QTest::keyClicks(text, QStringLiteral("XYZ"));
            QTRY_COMPARE(log->answered, 1);
            QTest::qWait(50);
            QCOMPARE(log->answered, 1);
            log->expected = 1;
            QVERIFY2(log->texts.value(0).contains(QStringLiteral("Block_Preferences.sep")),
                     qPrintable(log->texts.value(0)));
            // The text was clicked but not selected, so the keys are added after the default
            // "12345". All three arrive in memory despite the failed writes and the box in
            // between.
            QCOMPARE(gBlockPref->markingtext, QStringLiteral("12345XYZ"));
            click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
        }));
    }

    // The three ways to leave the dialog, as a number the test branches on: the Close button, the
    // Escape key and closing the window.
    void offlineCloseWaysSendNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Close") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void offlineCloseWaysSendNothing()
    {
        QFETCH(int, way);
        // A QPointer turns null when its object is deleted, which lets the test check after open()
        // that the dialog has really gone and was not just hidden.
        QPointer<showmachprop> shown;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            shown = dialog;
            // Return in a field neither closes nor presses a button.
            auto* repeat = field<QSpinBox>(page, "txt_markrepeat");
            typeInto(dialog, repeat, QStringLiteral("5"));
            // In a QDialog, Enter usually presses the default button. Here it may only end the
            // edit: the dialog stays open and the 5 is taken.
            QTest::keyClick(repeat, Qt::Key_Enter);
            QVERIFY(dialog->isVisible());
            QCOMPARE(gMachine->Repeat(), 5);
            if (way == 0)
                click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
            else if (way == 1)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
            // The dialog is hidden as soon as the close is handled; its deletion may come later
            // and is checked after the body.
            QVERIFY(!dialog->isVisible());
        }));
        // Waits for the deletion, since the object may be deleted only once control is back in the
        // event loop.
        QTRY_VERIFY(!shown);
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(tst_machprop)
#include "tst_machprop.moc"
