// The machine properties dialog with the machine emulator connected over
// loopback: opened by the tool button once the machine's settings were
// read, the Wi-Fi module commands judged by the bytes the emulator's module
// prints, the device lock by the setup record the emulator receives when
// the dialog closes, and the closing sequence against a busy, marking or
// foreign-locked machine.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QtTest>

#include <memory>

#include "childprocess.h"
#include "createmachinexml.h"
#include "deviceidentifier.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "machinesetuprecord.h"
#include "machinetype.h"
#include "modaldriver.h"
#include "patience.h"
#include "portmasterallports.h"
#include "readallxml.h"
#include "settingsfixture.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "windowgap.h"
#include "ui_ruvarurovurorurud.h"

using namespace settingsfixture;

namespace {
// The file name is the machine name with its blank turned into an underscore. The helpers below
// look under gMachineFolder for exactly this file, so the two constants have to be changed
// together.
const QString MachineName = QStringLiteral("Quendaric Machine");
const QString MachineFile = QStringLiteral("Quendaric_Machine.sem");
// Seventeen characters. With the "@@" that follows it in the setup record it makes 19, and blanks
// fill the rest of that 50-byte field.
const QString ThisComputer = QStringLiteral("02:42:AC:11:00:07");
const QString Success = QStringLiteral("Transferred Successfully. Restart the machine to reflect changes");
const QString Failure = QStringLiteral("Failed to transfer details.");

// Makes the computer appear to have a single Wi-Fi interface with this address, so that the lock
// tests do not depend on the host's own hardware. Calling it again with another address turns the
// running program into a different computer as far as the lock is concerned.
void useIdentifier(const QString& address)
{
    // The address is captured by value because callers may pass a temporary, while the source is
    // asked long after this call has returned.
    DeviceIdentifier::setSource([address] {
        DeviceIdentifier::Interface wifi;
        wifi.humanReadableName = QStringLiteral("Wi Fi");
        wifi.hardwareAddress = address;
        wifi.type = QNetworkInterface::Wifi;
        return QList<DeviceIdentifier::Interface> { wifi };
    });
}

// Reads the machine file afresh on each call, so a test compares what was saved and not what
// gMachine holds in memory. The caller owns the returned object.
std::unique_ptr<machinetype> storedMachine()
{
    readallxml reader;
    return std::unique_ptr<machinetype>(reader.readmachinexml(gMachineFolder + MachineFile));
}

// One element of the machine file, as xmllint reads it.
QString machineFileElement(const QString& element)
{
    // The XPath string() of a missing element is empty, just as for an element without text. An
    // expected empty string therefore covers both cases.
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               { QStringLiteral("--xpath"), QStringLiteral("string(//%1)").arg(element),
                 gMachineFolder + MachineFile });
    // The marker matches no value the tests expect. Returning an empty string here would let a
    // failed run pass for an emptied element.
    if (!testsupport::childFinishes(lint) || lint.exitCode() != 0)
        return QStringLiteral("<xmllint failed>");
    QString text = QString::fromUtf8(lint.readAllStandardOutput());
    // One closing newline belongs to the tool's output and not to the value. Blanks are left in
    // place so that a comparison still sees them.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// Mode 0600 passes, while 0640 fails on the group's read bit. The owner's own bits are not looked
// at. Existence is part of the test because a missing file shows none of the refused bits either.
bool ownerOnly(const QString& path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return QFile::exists(path) && (QFile(path).permissions() & others) == QFileDevice::Permissions();
}

// Gives lower-case digits without separators, the form in which the emulator's module lines are
// compared: the single byte 'A' becomes "41".
QString hexOf(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }
}

// Each test function gets its own emulator process, link and main window from init(), and
// cleanup() takes them down again. A test hands open() a body that works on the dialog while it is
// shown. What the closing sent is judged after open() has returned, from the lines the emulator
// printed.
class tst_machpropconnected : public QObject
{
    Q_OBJECT

    std::unique_ptr<RuvarUrovUrorurud> window;
    // Its ports change from start to start, so whatever needs them is set up after start() in
    // init().
    std::unique_ptr<EmulatorProcess> emulator;

    // The action whose tool button opens the dialog. It belongs to the window, so it is looked up
    // anew and not kept across tests.
    QAction* action() const { return window->form()->actionMachine_Properties; }

    // Opens the dialog as the tool button does while connected: the
    // machine's settings are read first (0x83, SETUPBLK).
    bool open(std::function<void(showmachprop*, machprop*)> body)
    {
        // Lines from connecting or from an earlier dialog are dropped first. Whatever a test finds
        // afterwards, such as "CMD 83" or "CMD 82", was caused from here on.
        emulator->forget();
        // A command still waiting for its answer would get in the way of the settings read that
        // opening starts. If the link is not free within five seconds, the false result fails the
        // caller's QVERIFY.
        if (!QTest::qWaitFor([] { return !gPort->commandpending(); }, 5000))
            return false;
        return withProperties(window.get(), body, action());
    }

    // Opens the advanced frame; the module's read-back runs and fills the
    // fields before the emulator's lines are forgotten.
    void openAdvanced(showmachprop* dialog, machprop* page)
    {
        // The spy has to exist before the click, or a quick read-back could be over before anyone
        // counts it.
        QSignalSpy read(gPort, SIGNAL(SSIDPassReturned()));
        // The answers are laid out before the click, since the box they are meant for can come up
        // before the click has returned. The same order holds in the tests below.
        auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("REREDOVADI")) });
        click(dialog, field<QPushButton>(page, "btn_advanced"));
        QVERIFY(allAnswered(log));
        QVERIFY(field<QFrame>(page, "frm_advanced")->isVisible());
        // Bounded generously: a sanitizer build on two busy cores may take
        // seconds to get there, and the answer ends the wait at once.
        QVERIFY(QTest::qWaitFor([&] { return read.count() == 1; }, 30000));
        // The read-back itself talks to the module. Without this, its lines would be counted among
        // the commands a test provokes.
        emulator->forget();
    }

    // The module's whole commands since the last forget(), in hex; the
    // control round trip comes after every byte the module received.
    QStringList moduleCommands()
    {
        emulator->control(QStringLiteral("wifistate"));
        QStringList commands;
        // The prefix is five characters long, so "WIFI 430b00" leaves "430b00". An empty list
        // means the module was sent no command, which is how the refusal tests use it.
        for (const QString& line : emulator->linesStartingWith(QStringLiteral("WIFI ")))
            commands << line.mid(5);
        return commands;
    }

    // Presses the button and promises nothing about the result: while the machine is marking, the
    // dialog stays open. Tests that depend on the outcome check isVisible() themselves.
    static void closeDialog(showmachprop* dialog)
    {
        click(dialog, dialog->findChild<QPushButton*>(QStringLiteral("btn_close")));
    }

    // Cuts the record out of the emulator's line. Dropping the four characters of "CMD " leaves
    // hex that begins with 82. Once decoded, that command byte is skipped and the next
    // MachineSetupRecord::Size bytes are the record. If no such line came, the result is empty,
    // and tests use that to tell whether a record was sent.
    QByteArray lastSetupRecord()
    {
        const QString line = emulator->take(QStringLiteral("CMD 82"));
        return QByteArray::fromHex(line.mid(4).toLatin1()).mid(1, MachineSetupRecord::Size);
    }

private slots:
    void initTestCase()
    {
        // The environment is set once, before init() creates the first port object or emulator
        // process.
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        // The page saves the machine file as the module takes a change.
        windowgap::keepFilesInMemory();
        qputenv("BRIVOLTE_WIFI_MODULE_ADDRESS", "127.0.0.1");
        // A port left over in the caller's shell must not compete with the emulator's own, which
        // init() puts into gSoftDefaults->otherport for each test.
        qunsetenv("BRIVOLTE_WIFI_MODULE_PORT");
    }

    void init()
    {
        // Comes first because the lines below overwrite some of the defaults it restores.
        testsupport::resetToDefaults();
        useIdentifier(ThisComputer);
        gMachine->SetMachineName(MachineName);
        gSoftDefaults->ShowRapidScreen = 3;
        // "Read Design on conn." off: the window made after connecting
        // would otherwise read the machine's design into itself and tell
        // the user about it.
        gSoftDefaults->CurvesControl = false;
        // A new process for each test, so settings such as "silent 1" or "wifilayout" cannot carry
        // over. The port numbers are read after start(), and the preference file is written after
        // that, so that it holds the same ports as memory.
        emulator = std::make_unique<EmulatorProcess>();
        QVERIFY(emulator->start());
        gSoftDefaults->mainport = emulator->tcpPort;
        gSoftDefaults->otherport = emulator->wifiPort;
        // Both files exist before the window does. Tests that expect nothing to change compare
        // against what is written here or by the module's read-back.
        createmachinexml writer;
        QVERIFY(writer.CreateMXML(gMachine));
        QVERIFY(writer.CreateSoftPrefXML(gSoftDefaults));

        // Owned by the fixture through the global pointer: cleanup() deletes it and sets the
        // pointer back to null.
        gPort = new PortMasterAllPorts(gMachine);
        // Waits are cut short to keep the tests quick, while the battery interval of 600000 ms is
        // ten minutes and so stays out of an ordinary test. The reply time of 1000 ms has to
        // remain well below the 5000 ms that silentModuleLeavesFields waits for the failure.
        LinkTimings timings;
        timings.connectionAttemptMs = 300;
        timings.commandMs = 300;
        timings.batteryMs = 600000;
        timings.wifiPauseMs = 5;
        timings.wifiReplyMs = 1000;
        gPort->setTimings(timings);
        gPort->SetPortNumber(LinkType::Tcp);
        gPort->connecttoethernet(QStringLiteral("127.0.0.1"));
        // The order of the two waits matters. Before the link is initialised, having no command
        // pending proves nothing, because the first exchange may not have begun.
        QTRY_VERIFY_WITH_TIMEOUT(gPort->initialised(), testsupport::PatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);

        // Made last, so that the window finds a connected machine and an idle link when it starts.
        window = mainwindowfixture::shownWindow();
        QVERIFY(window);
    }

    void cleanup()
    {
        // The window goes first because its dialog and widgets work with gPort. The port follows,
        // and the emulator goes last so that the link still has its peer while it is being closed.
        window.reset();
        // What the window's widgets left to be deleted later (the line
        // edits' clear-button fades among them) goes now, not after exit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete gPort;
        gPort = nullptr;
        emulator.reset();
        // An empty source takes the made-up interface away, so the address does not outlast the
        // test that set it.
        DeviceIdentifier::setSource({});
    }

    void opensAfterSettingsAreRead()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            // Looked for while the dialog is still open, so the read must belong to the opening
            // and cannot be one that followed the closing.
            QVERIFY(!emulator->take(QStringLiteral("CMD 83"), 100).isEmpty());
            QCOMPARE(field<QLabel>(page, "lbl_macstatus")->text(), QStringLiteral("Machine is Online"));
            QVERIFY(field<QPushButton>(page, "btn_lockmobile")->isVisible());
            QCOMPARE(field<QPushButton>(page, "btn_lockmobile")->text(), QStringLiteral("Lock"));
            for (const char* name : { "btn_changewifi", "btn_savewifi", "btn_changechannel", "cmb_channel",
                                      "btn_chgmainport", "btn_chginterport" })
                QVERIFY2(page->findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);
            closeDialog(dialog);
        }));
        // Nothing was edited, yet closing sends a record all the same.
        // foreignLockedMachineGetsNothing relies on this when it takes the absence of a record as
        // proof of a refusal.
        QVERIFY(!lastSetupRecord().isEmpty());
    }

    // The rows stand on both sides of each limit: names of 32 and 33 characters, passwords of 8
    // and 9, and of 32 and 33. An empty "sent" list also means that the fields and the file must
    // keep their values.
    void networkNameAndPassword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("answer"); // 0 Yes, 1 No, 2 box closed, -1 no question
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("sent");

        const QString name32 = QString(32, QLatin1Char('N'));
        const QString pass9 = QStringLiteral("abcdefghi");
        const QString pass32 = QString(32, QLatin1Char('p'));
        const auto bytes = [](const QString& name, const QString& password) {
            return QStringList { hexOf("S" + name.toUtf8() + '\0'), hexOf("P" + password.toUtf8() + '\0') };
        };
        QTest::newRow("32-character name, 9-character password")
            << name32 << pass9 << 0 << Success << bytes(name32, pass9);
        // Refused as soon as the name is entered. The row's password is never typed, and it serves
        // just the log check at the end.
        QTest::newRow("33-character name")
            << name32 + "N" << pass9 << -1 << QStringLiteral("SSID not more than 32 characters") << QStringList();
        QTest::newRow("8-character password")
            << QStringLiteral("Plant") << QStringLiteral("abcdefgh") << -1
            << QStringLiteral("Password should be more than 8 characters") << QStringList();
        QTest::newRow("32-character password")
            << QStringLiteral("Plant") << pass32 << 0 << Success << bytes(QStringLiteral("Plant"), pass32);
        QTest::newRow("33-character password")
            << QStringLiteral("Plant") << pass32 + "p" << -1 << QStringLiteral("Password not more than 32 characters")
            << QStringList();
        QTest::newRow("blanks dropped") << QStringLiteral("  Line 4  ") << QStringLiteral(" pw-123456 ") << 0 << Success
                                        << bytes(QStringLiteral("Line 4"), QStringLiteral("pw-123456"));
        QTest::newRow("No") << QStringLiteral("Plant") << pass9 << 1 << QString() << QStringList();
        QTest::newRow("question closed without a button")
            << QStringLiteral("Plant") << pass9 << 2 << QString() << QStringList();
        // A name of nothing but blanks ends the exchange without a message, so a single box is
        // answered.
        QTest::newRow("blank name") << QStringLiteral("   ") << pass9 << -1 << QString() << QStringList();
    }
    void networkNameAndPassword()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QStringList, sent);
        // Starts before the dialog opens, so that the check after closing covers everything logged
        // while the password was being handled.
        LogCapture logged;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            auto* nameField = field<QLineEdit>(page, "txt_wifiname");
            auto* passwordField = field<QLineEdit>(page, "txt_password");
            // Taken after openAdvanced(), because the module's read-back has by then replaced the
            // name and password init() started with.
            const QString storedName = gMachine->DeviceSSID();
            const QString storedPassword = gMachine->DevicePassword();
            QCOMPARE(nameField->text(), QStringLiteral("EMULATOR-AP"));

            // The answers follow the order of the boxes: name, password, question, message. The
            // 32-character rows need four of them, "No" needs three, the 33-character name needs
            // two and the blank name one.
            QList<Answer> answers { Answer::type(name) };
            const bool nameRefused = name.trimmed().isEmpty() || name.trimmed().size() > 32;
            if (!nameRefused)
                answers << Answer::type(password);
            if (answer == 0)
                answers << Answer::yes();
            else if (answer == 1)
                answers << Answer::no();
            else if (answer == 2)
                answers << Answer::escape();
            if (!message.isEmpty())
                answers << Answer::ok();
            auto log = answerBoxes(dialog, answers);
            click(dialog, field<QPushButton>(page, "btn_changewifi"));
            QVERIFY(allAnswered(log));
            // The message is the last box in every row that has one, whatever number of boxes came
            // before it.
            if (!message.isEmpty())
                QCOMPARE(log->texts.last(), message);
            // Checks number and order as well as content: exactly the name command and then the
            // password command, or nothing at all.
            QCOMPARE(moduleCommands(), sent);
            if (sent.isEmpty()) {
                // Nothing changed, and the fields show what is stored.
                QCOMPARE(nameField->text(), storedName);
                QCOMPARE(passwordField->text(), storedPassword);
                QCOMPARE(storedMachine()->DeviceSSID(), storedName);
            } else {
                // The field, like the file, takes the trimmed text and not what was typed.
                QCOMPARE(nameField->text(), name.trimmed());
                QCOMPARE(storedMachine()->DeviceSSID(), name.trimmed());
                QCOMPARE(storedMachine()->DevicePassword(), password.trimmed());
            }
            closeDialog(dialog);
        }));
        // The password must not turn up in any logged line, whether it was accepted or refused. An
        // empty search text would prove nothing, hence the condition.
        if (!password.trimmed().isEmpty())
            QCOMPARE(logged.linesHolding(password.trimmed()), QStringList());
    }

    // Goes through the channel change and then the reset. Each is first declined, which must send
    // nothing, and then confirmed. The commands are compared after each step.
    void channelAndFactoryReset()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            auto* channel = field<QComboBox>(page, "cmb_channel");
            auto* reset = field<QPushButton>(page, "btn_savewifi");
            QCOMPARE(channel->currentText(), QStringLiteral("6"));

            // The channel is picked with the keyboard in the opened list. One step down from 6
            // gives 11, and nothing is sent until the button is pressed and the question answered.
            reveal(dialog, channel);
            QTest::mouseClick(channel, Qt::LeftButton);
            QTest::keyClick(channel->view(), Qt::Key_Down);
            QTest::keyClick(channel->view(), Qt::Key_Return);
            QCOMPARE(channel->currentText(), QStringLiteral("11"));

            auto log = answerBoxes(dialog, { Answer::no() });
            click(dialog, field<QPushButton>(page, "btn_changechannel"));
            QVERIFY(allAnswered(log));
            QCOMPARE(moduleCommands(), QStringList());
            // Closing the question counts as No. The box on the page already shows 11 at this
            // point, while the file must still hold 6.
            log = answerBoxes(dialog, { Answer::escape() });
            click(dialog, field<QPushButton>(page, "btn_changechannel"));
            QVERIFY(allAnswered(log));
            QCOMPARE(moduleCommands(), QStringList());
            QCOMPARE(storedMachine()->DeviceChannel(), 6);

            log = answerBoxes(dialog, { Answer::yes(), Answer::ok() });
            click(dialog, field<QPushButton>(page, "btn_changechannel"));
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(1), Success);
            // 43 is the letter 'C', 0b is channel 11 and 00 ends the command. Channel 1 is sent as
            // 430100 in the next test.
            QCOMPARE(moduleCommands(), QStringList { QStringLiteral("430b00") });
            QCOMPARE(storedMachine()->DeviceChannel(), 11);
            QCOMPARE(reset->text(), QStringLiteral("Reset Wifi"));
            // Drops the channel command, so that the reset below is compared on its own.
            emulator->forget();

            log = answerBoxes(dialog, { Answer::escape() });
            click(dialog, reset);
            QVERIFY(allAnswered(log));
            QCOMPARE(moduleCommands(), QStringList());
            log = answerBoxes(dialog, { Answer::yes(), Answer::ok() });
            click(dialog, reset);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(1), Success);
            // The reset is the single byte 'A', with neither a value nor a closing zero.
            QCOMPARE(moduleCommands(), QStringList { QStringLiteral("41") });
            // After a reset the fields and the file both leave the old values behind and agree on
            // the same fixed name and password.
            QCOMPARE(field<QLineEdit>(page, "txt_wifiname")->text(), QStringLiteral("XIJBXUUVJpvn"));
            QCOMPARE(field<QLineEdit>(page, "txt_password")->text(), QStringLiteral("5082719364"));
            QCOMPARE(storedMachine()->DeviceSSID(), QStringLiteral("XIJBXUUVJpvn"));
            QCOMPARE(storedMachine()->DevicePassword(), QStringLiteral("5082719364"));
            closeDialog(dialog);
        }));
    }

    // The page does not wait for the module: its module buttons are off
    // until the command has ended, and a channel change the module took is
    // stored even when the page was closed before the module was done.
    void moduleCommandOutlivesThePage()
    {
        // A pause of 1500 ms stretches the command far enough to look at the page, and to close
        // it, while the command is running. The other timings stay as init() set them, and the
        // next test gets a new port object, so nothing has to be put back.
        LinkTimings timings = gPort->timings();
        timings.wifiPauseMs = 1500;
        gPort->setTimings(timings);
        QSignalSpy done(gPort, &PortMasterAllPorts::WifiModuleCommandDone);
        // Filled from inside the signal handler with the names of buttons that break the rule.
        // Both lists are expected to stay empty.
        QStringList enabledAtTheEnd;
        QStringList unexplained;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            const QStringList buttons { "btn_changewifi", "btn_savewifi", "btn_changechannel", "btn_chgmainport",
                                        "btn_chginterport" };
            // Looks at the buttons at the very moment the command ends: they must still be off,
            // with a tooltip that names the Wi-Fi module as the reason. Using the page as context
            // ends the connection when the page is destroyed, before its buttons could be looked
            // up again.
            connect(gPort, &PortMasterAllPorts::WifiModuleCommandDone, page, [&, page] {
                for (const QString& name : buttons) {
                    const QPushButton* button = page->findChild<QPushButton*>(name);
                    if (button->isEnabled())
                        enabledAtTheEnd << name;
                    if (!button->toolTip().contains(QLatin1String("Wi-Fi module")))
                        unexplained << name;
                }
            });
            auto* channel = field<QComboBox>(page, "cmb_channel");
            reveal(dialog, channel);
            QTest::mouseClick(channel, Qt::LeftButton);
            QTest::keyClick(channel->view(), Qt::Key_Down);
            QTest::keyClick(channel->view(), Qt::Key_Return);
            QCOMPARE(channel->currentText(), QStringLiteral("11"));

            // The first change is seen through to its message, the window
            // answering all along.
            windowgap::Ticker ticker;
            // Runs from before the click until the boxes are answered, so it spans the whole
            // pause. satOut() returns an empty text when the window kept answering, and otherwise
            // the text that QVERIFY2 reports.
            ticker.start();
            auto log = answerBoxes(dialog, { Answer::yes(), Answer::ok() });
            click(dialog, field<QPushButton>(page, "btn_changechannel"));
            QVERIFY(allAnswered(log));
            ticker.stop();
            const QString satOut = windowgap::satOut(ticker, "a channel change", 1500);
            QVERIFY2(satOut.isEmpty(), qPrintable(satOut));
            QCOMPARE(log->texts.value(1), Success);
            // Exactly one command has ended here, so the count of 2 awaited further down can only
            // come from the second change.
            QCOMPARE(done.count(), 1);
            QCOMPARE(enabledAtTheEnd, QStringList());
            QCOMPARE(unexplained, QStringList());
            // Once the command is over, each button is on again and has lost the tooltip that
            // explained why it was off.
            for (const QString& name : buttons) {
                QVERIFY2(page->findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
                QVERIFY2(page->findChild<QPushButton*>(name)->toolTip().isEmpty(), qPrintable(name));
            }
            QCOMPARE(storedMachine()->DeviceChannel(), 11);
            emulator->forget();

            // The second is left running as the page closes.
            QTest::mouseClick(channel, Qt::LeftButton);
            // Two steps up from 11 pass 6 and end on 1.
            QTest::keyClick(channel->view(), Qt::Key_Up);
            QTest::keyClick(channel->view(), Qt::Key_Up);
            QTest::keyClick(channel->view(), Qt::Key_Return);
            QCOMPARE(channel->currentText(), QStringLiteral("1"));
            // Just the question is answered. No message box is expected, because the page closes
            // before the module is done.
            log = answerBoxes(dialog, { Answer::yes() });
            click(dialog, field<QPushButton>(page, "btn_changechannel"));
            QVERIFY(allAnswered(log));
            closeDialog(dialog);
        }));
        // The wait is outside open(), with the dialog gone. Its 15000 ms leave ample room over the
        // pause of 1500 ms.
        QVERIFY(QTest::qWaitFor([&] { return done.count() == 2; }, 15000));
        // The signal's first argument tells whether the module took the change. The file and
        // gMachine must both follow it, even with no page left to pass the value on.
        QCOMPARE(done.last().value(0).toBool(), true);
        QCOMPARE(storedMachine()->DeviceChannel(), 1);
        QCOMPARE(gMachine->DeviceChannel(), 1);
        // The first change's 430b00 was dropped by forget(), so one command remains.
        QCOMPARE(moduleCommands(), QStringList { QStringLiteral("430100") });
    }

    // Thirteen rows: five refused entries and the highest accepted number for each of the two
    // ports, and one ordinary number for the main port. The limits show in 0 and 65535 being
    // refused while 65534 is taken.
    void portNumbers_data()
    {
        QTest::addColumn<bool>("mainPort");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sent");
        for (const bool mainPort : { true, false }) {
            const char* which = mainPort ? "main" : "internal";
            for (const char* refused : { "0", "65535", "-1", "port", "" })
                QTest::addRow("%s %s", which, refused) << mainPort << QString::fromLatin1(refused) << QStringList();
            // 'M' (4d) stands in front of the main port and 'I' (49) in front of the internal one.
            // The number follows with its low byte first and a closing zero: 65534 is 0xfffe and
            // is sent as fe ff 00.
            QTest::addRow("%s 65534", which)
                << mainPort << QStringLiteral("65534")
                << QStringList { mainPort ? QStringLiteral("4dfeff00") : QStringLiteral("49feff00") };
        }
        // 9091 is 0x2383, which gives 83 23. Its two bytes differ more plainly than those of
        // 65534, so a swapped order shows up at once.
        QTest::addRow("main 9091") << true << QStringLiteral("9091") << QStringList { QStringLiteral("4d832300") };
    }
    void portNumbers()
    {
        QFETCH(bool, mainPort);
        QFETCH(QString, typed);
        QFETCH(QStringList, sent);
        // Remembered before the dialog opens, since a refused entry has to leave exactly these
        // values behind.
        const quint16 mainBefore = gSoftDefaults->mainport;
        const quint16 internalBefore = gSoftDefaults->otherport;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            // For the empty row the box is confirmed with nothing typed. A message box follows
            // just for numbers that are accepted, so a refused entry sees one box and an accepted
            // one two.
            QList<Answer> answers { typed.isEmpty() ? Answer::click(QStringLiteral("Ok")) : Answer::type(typed) };
            if (!sent.isEmpty())
                answers << Answer::ok();
            auto log = answerBoxes(dialog, answers);
            click(dialog, field<QPushButton>(page, mainPort ? "btn_chgmainport" : "btn_chginterport"));
            QVERIFY(allAnswered(log));
            // Also catches a box too many, such as a message after an entry that should have been
            // refused quietly.
            QCOMPARE(log->texts.size(), answers.size());
            QCOMPARE(moduleCommands(), sent);
            auto* box = field<QSpinBox>(page, mainPort ? "txt_mainport" : "txt_intport");
            readallxml reader;
            std::unique_ptr<softwaredefaults> stored(reader.readsoftwarexml());
            // The typed number if it was sent, otherwise the old one. The page's box and the
            // preference file on disk must agree on it.
            const quint16 expected = sent.isEmpty() ? (mainPort ? mainBefore : internalBefore) : quint16(typed.toInt());
            QCOMPARE(box->value(), int(expected));
            QCOMPARE(mainPort ? stored->mainport : stored->otherport, expected);
            closeDialog(dialog);
        }));
    }

    // With nobody answering on the module's port, each of the five module buttons has to end in
    // the failure message, and the stored name and both port numbers must stay as they were.
    void unreachableModuleReportsEveryFailure()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            // The module's port typed over with one nothing listens on.
            QTcpServer closed;
            // The system picks a free port, and closing the server again leaves a number on which
            // connections are refused at once, so no long wait is needed.
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            const quint16 nowhere = closed.serverPort();
            closed.close();
            auto* internal = field<QSpinBox>(page, "txt_intport");
            reveal(dialog, internal);
            QTest::mouseClick(internal, Qt::LeftButton);
            // Selecting the old number first makes the typed digits replace it and not add to it.
            QTest::keyClick(internal, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(internal, QString::number(nowhere));
            // Typing in the field takes effect without a button, so the commands below already go
            // to the dead port.
            QCOMPARE(gSoftDefaults->otherport, nowhere);
            const QString storedName = gMachine->DeviceSSID();

            auto log = answerBoxes(dialog,
                                   { Answer::type(QStringLiteral("Other")), Answer::type(QStringLiteral("password1")),
                                     Answer::yes(), Answer::ok() });
            click(dialog, field<QPushButton>(page, "btn_changewifi"));
            QVERIFY(allAnswered(log));
            // Boxes 0 to 2 are the name, the password and the question, so index 3 is the result.
            QCOMPARE(log->texts.value(3), Failure);
            QCOMPARE(field<QLineEdit>(page, "txt_wifiname")->text(), storedName);
            QCOMPARE(storedMachine()->DeviceSSID(), storedName);

            for (const char* button : { "btn_savewifi", "btn_changechannel" }) {
                log = answerBoxes(dialog, { Answer::yes(), Answer::ok() });
                click(dialog, page->findChild<QPushButton*>(QLatin1String(button)));
                QVERIFY(allAnswered(log));
                QCOMPARE(log->texts.value(1), Failure);
            }
            for (const char* button : { "btn_chgmainport", "btn_chginterport" }) {
                log = answerBoxes(dialog, { Answer::type(QStringLiteral("4000")), Answer::ok() });
                click(dialog, page->findChild<QPushButton*>(QLatin1String(button)));
                QVERIFY(allAnswered(log));
                QCOMPARE(log->texts.value(1), Failure);
            }
            // 4000 would be a valid port, but the module never took it. Neither setting may move
            // to it, or the program would look for the module where it is not listening.
            QCOMPARE(gSoftDefaults->otherport, nowhere);
            QVERIFY(gSoftDefaults->mainport != 4000);
            QCOMPARE(moduleCommands(), QStringList());
            closeDialog(dialog);
        }));
    }

    // The same values are reported in three different layouts, and each has to fill the fields and
    // the file in the same way.
    void readBackFillsFieldsAndFile_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("bars") << QStringLiteral("pipe");
        QTest::newRow("lines") << QStringLiteral("lines");
        QTest::newRow("commas") << QStringLiteral("comma");
    }
    void readBackFillsFieldsAndFile()
    {
        QFETCH(QString, layout);
        // Set before the dialog opens, because the read-back runs as soon as the advanced frame is
        // shown.
        QVERIFY(emulator->control(QStringLiteral("wifilayout ") + layout));
        QVERIFY(emulator->control(QStringLiteral("wifissid Hall-2")));
        QVERIFY(emulator->control(QStringLiteral("wifipassword k3y-Hall-2")));
        QVERIFY(emulator->control(QStringLiteral("wifichannel 11")));
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            openAdvanced(dialog, page);
            QCOMPARE(field<QLineEdit>(page, "txt_wifiname")->text(), QStringLiteral("Hall-2"));
            QCOMPARE(field<QLineEdit>(page, "txt_password")->text(), QStringLiteral("k3y-Hall-2"));
            QCOMPARE(field<QComboBox>(page, "cmb_channel")->currentText(), QStringLiteral("11"));
            closeDialog(dialog);
        }));
        // Read after the dialog has closed, so it shows what was kept in the file and not just
        // what the page displayed.
        auto machine = storedMachine();
        QCOMPARE(machine->DeviceSSID(), QStringLiteral("Hall-2"));
        QCOMPARE(machine->DevicePassword(), QStringLiteral("k3y-Hall-2"));
        QCOMPARE(machine->DeviceChannel(), 11);
    }

    void silentModuleLeavesFields()
    {
        // init() wrote the machine file before these values were set. Finding "Kept" in the file
        // at the end therefore shows that a later save stored it, and that the silent module did
        // not overwrite it.
        gMachine->SetDeviceSSID(QStringLiteral("Kept"));
        gMachine->SetDevicePassword(QStringLiteral("kept-pass"));
        QVERIFY(emulator->control(QStringLiteral("wifisilent 1")));
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            // The frame is opened by hand here because openAdvanced() waits for a successful
            // read-back, and a silent module never gives one.
            QSignalSpy failed(gPort, SIGNAL(WifiModuleFailure(QString)));
            auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("REREDOVADI")) });
            click(dialog, field<QPushButton>(page, "btn_advanced"));
            QVERIFY(allAnswered(log));
            QVERIFY(failed.wait(5000));
            QCOMPARE(field<QLineEdit>(page, "txt_wifiname")->text(), QStringLiteral("Kept"));
            QCOMPARE(field<QLineEdit>(page, "txt_password")->text(), QStringLiteral("kept-pass"));
            closeDialog(dialog);
        }));
        QCOMPARE(storedMachine()->DeviceSSID(), QStringLiteral("Kept"));
    }

    // Locks the machine, opens the dialog again to see the lock reported back, tries a wrong
    // password and then unlocks. The record is read after each closing, since that is when it is
    // sent.
    void lockRoundTrip()
    {
        LogCapture logged;
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* lock = field<QPushButton>(page, "btn_lockmobile");
            // The four boxes are the question, the password, its repetition and the message. The
            // first entry carries blanks around it and the second does not, yet they match, so the
            // ends are trimmed before comparing.
            auto log = answerBoxes(dialog,
                                   { Answer::yes(), Answer::type(QStringLiteral("  Gate 7 pass ")),
                                     Answer::type(QStringLiteral("Gate 7 pass")), Answer::ok() });
            click(dialog, lock);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(3), QStringLiteral("This Device and the Machine are now locked to each other."));
            QCOMPARE(lock->text(), QStringLiteral("Unlock"));
            closeDialog(dialog);
        }));
        QByteArray record = lastSetupRecord();
        QCOMPARE(record.size(), MachineSetupRecord::Size);
        // Bytes 41 to 90 hold the locking computer: its 17-character address, "@@" and 31 blanks.
        // The password field begins right behind it at 91.
        QCOMPARE(record.mid(41, 50), (ThisComputer + QStringLiteral("@@")).toLatin1().leftJustified(50, ' '));
        // Bytes 91 to 110: eleven characters of the trimmed password and nine blanks.
        QCOMPARE(record.mid(91, 20), QByteArray("Gate 7 pass").leftJustified(20, ' '));
        // In the file the address stands without the "@@" it carries in the record, and LastIPAdd
        // holds the lock password as plain text. That is why the file's permissions are checked
        // next.
        QCOMPARE(machineFileElement(QStringLiteral("LastSSID")), ThisComputer);
        QCOMPARE(machineFileElement(QStringLiteral("LastIPAdd")), QStringLiteral("Gate 7 pass"));
        QVERIFY(ownerOnly(gMachineFolder + MachineFile));
        QVERIFY(ownerOnly(createmachinexml::preferenceFilePath(QStringLiteral("Soft Preferences"))));

        // The machine now says it is locked to this computer.
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* lock = field<QPushButton>(page, "btn_lockmobile");
            QCOMPARE(lock->text(), QStringLiteral("Unlock"));
            // Differs from the password just in the case of its first letter and must be refused,
            // so the comparison respects case.
            auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("gate 7 pass")), Answer::ok() });
            click(dialog, lock);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(1), QStringLiteral("Wrong Password"));
            // The wrong attempt left the lock in place, and the button can be used again straight
            // away.
            log = answerBoxes(dialog, { Answer::type(QStringLiteral("Gate 7 pass")), Answer::ok() });
            click(dialog, lock);
            QVERIFY(allAnswered(log));
            QVERIFY(log->texts.value(1).startsWith(QStringLiteral("Machine lock removed.")));
            QCOMPARE(lock->text(), QStringLiteral("Lock"));
            closeDialog(dialog);
        }));
        record = lastSetupRecord();
        // An unlocked record keeps the "@@" with no address in front of it, followed by 48 blanks.
        // The password field is blank throughout.
        QCOMPARE(record.mid(41, 50), QByteArray("@@").leftJustified(50, ' '));
        QCOMPARE(record.mid(91, 20), QByteArray(20, ' '));
        QCOMPARE(machineFileElement(QStringLiteral("LastSSID")), QString());
        QCOMPARE(machineFileElement(QStringLiteral("LastIPAdd")), QString());
        QVERIFY(ownerOnly(gMachineFolder + MachineFile));
        // Without at least one captured line, the search below would succeed for lack of anything
        // to search.
        QVERIFY(logged.count() > 0);
        // Searching for the beginning finds the password with or without its outer blanks, and in
        // the middle of a longer line.
        QCOMPARE(logged.linesHolding(QStringLiteral("Gate 7")), QStringList());
    }

    // One row for each rule a lock password can break. The limit of 20 characters is the width of
    // the record's password field, so 21 is the shortest entry that is too long.
    void refusedLockPasswordsChangeNothing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QString() << QStringLiteral("The password must not be empty.");
        QTest::newRow("blanks") << QStringLiteral("    ") << QString()
                                << QStringLiteral("The password must not be empty.");
        QTest::newRow("21 characters") << QString(21, QLatin1Char('x')) << QString()
                                       << QStringLiteral("The password must not be longer than 20 characters.");
        QTest::newRow("beyond Latin-1") << QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c") << QString()
                                        << QStringLiteral(
                                               "The password may only hold Latin letters, digits and signs.");
        // The one row with a second entry. The others are refused before the repetition is asked
        // for.
        QTest::newRow("not matching") << QStringLiteral("Gate7") << QStringLiteral("Gate8")
                                      << QStringLiteral("The Passwords dont match");
    }
    void refusedLockPasswordsChangeNothing()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            // The row without a first entry cancels the box, which is reported like an empty
            // password. With the question and the closing message this makes three boxes, or four
            // when the repetition is asked.
            QList<Answer> answers { Answer::yes(), first.isEmpty() ? Answer::cancel() : Answer::type(first) };
            if (!second.isEmpty())
                answers << Answer::type(second);
            answers << Answer::ok();
            auto log = answerBoxes(dialog, answers);
            click(dialog, field<QPushButton>(page, "btn_lockmobile"));
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.last(), message);
            QCOMPARE(field<QPushButton>(page, "btn_lockmobile")->text(), QStringLiteral("Lock"));
            QVERIFY(!gMachine->IsMachineDeviceLocked());
            closeDialog(dialog);
        }));
        // Closing still sends a record after a refusal, so its password field is what shows that
        // nothing of the refused entry got through.
        const QByteArray record = lastSetupRecord();
        QCOMPARE(record.mid(91, 20), QByteArray(20, ' '));
        QCOMPARE(machineFileElement(QStringLiteral("LastIPAdd")).trimmed(), QString());
    }

    void lockQuestionClosedLocksNothing()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            // Closed without a button: no password is asked, nothing locked.
            auto log = answerBoxes(dialog, { Answer::escape(), Answer::type(QStringLiteral("pw")) });
            click(dialog, field<QPushButton>(page, "btn_lockmobile"));
            // After the first answer, 50 ms are left for a password box to come up. The second
            // answer is there to catch such a box, so a count that stays at 1 shows that none
            // appeared.
            QTRY_COMPARE(log->answered, 1);
            QTest::qWait(50);
            QCOMPARE(log->answered, 1);
            // The spare answer was not meant to be used, so the log is told to expect the one box
            // that came.
            log->expected = 1;
            QCOMPARE(field<QPushButton>(page, "btn_lockmobile")->text(), QStringLiteral("Lock"));
            QVERIFY(!gMachine->IsMachineDeviceLocked());
            closeDialog(dialog);
        }));
        // "@@" at the very start of the field means that no address stands in front of it and the
        // machine is not locked.
        QCOMPARE(lastSetupRecord().mid(41, 2), QByteArray("@@"));
        QCOMPARE(machineFileElement(QStringLiteral("LastSSID")), QString());
    }

    // The three ways out of the dialog must lead through the same closing sequence, so each has to
    // deliver the edited value.
    void closingSendsTheSetupHoweverClosed_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Close") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void closingSendsTheSetupHoweverClosed()
    {
        QFETCH(int, way);
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto* repeat = field<QSpinBox>(page, "txt_markrepeat");
            typeInto(dialog, repeat, QStringLiteral("7"));
            // Return commits the number in the field. It must not reach the dialog as a press of a
            // default button, which the next line checks.
            QTest::keyClick(repeat, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            if (way == 0)
                closeDialog(dialog);
            else if (way == 1)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
            QVERIFY(!dialog->isVisible());
        }));
        // The mark repeat is the single byte at offset 7 of the record; that the typed value is 7
        // too is a coincidence. Reading it as quint8 keeps values above 127 from turning negative.
        QCOMPARE(int(quint8(lastSetupRecord().at(7))), 7);
    }

    // First locks the machine from this computer, then changes the identity and opens the dialog
    // again. Closing it must send no record, although closing otherwise always does so in these
    // tests.
    void foreignLockedMachineGetsNothing()
    {
        // The machine is locked to another computer: its setup record says so.
        QVERIFY(open([&](showmachprop* dialog, machprop* page) {
            auto log = answerBoxes(dialog,
                                   { Answer::yes(), Answer::type(QStringLiteral("pw")),
                                     Answer::type(QStringLiteral("pw")), Answer::ok() });
            click(dialog, field<QPushButton>(page, "btn_lockmobile"));
            QVERIFY(allAnswered(log));
            closeDialog(dialog);
        }));
        QVERIFY(!lastSetupRecord().isEmpty());
        // Changed after the first dialog has closed, so the lock stored in the machine names the
        // old address and this computer now counts as a stranger.
        useIdentifier(QStringLiteral("02:42:AC:11:00:99"));
        // Once the dialog has closed the window reads the machine's
        // settings again and tells this computer it is not the regular one.
        QString told;
        // Both the text and the reply live outside the body, because the notice comes up after the
        // dialog has closed and the body has returned.
        modaldriver::Reply notice;
        QVERIFY(open([&](showmachprop* dialog, machprop*) {
            QVERIFY(gPort->lockedtoother());
            // Armed before the dialog closes, so that the notice cannot appear without someone
            // there to press OK.
            notice = modaldriver::whenShown(
                [&told](QWidget* box) {
                    if (auto* message = qobject_cast<QMessageBox*>(box))
                        told = message->text();
                    modaldriver::clickIn(box, QStringLiteral("OK"));
                },
                dialog);
            closeDialog(dialog);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(notice);
        MODAL_TRY_ACTED(notice);
        QTRY_COMPARE(told,
                     QStringLiteral("This Device is not the regular device for communication with the marking "
                                    "machine. You cannot save any changes from this device to the machine."));
        // Gives a late record 100 ms to arrive. open() forgot the lines of the first dialog, so a
        // "CMD 82" found here could only come from the second closing.
        QTest::qWait(100);
        QVERIFY(emulator->linesStartingWith(QStringLiteral("CMD 82")).isEmpty());
    }

    // An attempt to close while the machine is marking is turned down with a message and sends
    // nothing. After the marking has ended, the same button closes the dialog and the record goes
    // out.
    void markingKeepsTheDialogOpen()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop*) {
            QVERIFY(emulator->control(QStringLiteral("push progress")));
            // The emulator's report travels over the link, so the port has to have noticed it
            // before the closing is tried.
            QTRY_VERIFY(gPort->markinginprogress());
            auto log = answerBoxes(dialog, { Answer::ok() });
            closeDialog(dialog);
            QVERIFY(allAnswered(log));
            QCOMPARE(log->texts.value(0), QStringLiteral("Marking in Progress. Please wait."));
            QVERIFY(dialog->isVisible());
            QVERIFY(emulator->linesStartingWith(QStringLiteral("CMD 82")).isEmpty());
            QVERIFY(emulator->control(QStringLiteral("push complete")));
            QTRY_VERIFY(!gPort->markinginprogress());
            // The end of the marking can set off further commands. Waiting for an idle link lets
            // the dialog close directly, as the isVisible() check right after the click requires.
            QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
            closeDialog(dialog);
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(!lastSetupRecord().isEmpty());
    }

    void busyLinkSendsOnceFreed()
    {
        // Declared outside the body because they are examined after the dialog has gone.
        QElapsedTimer waited;
        std::shared_ptr<BoxLog> log;
        QVERIFY(open([&](showmachprop* dialog, machprop*) {
            // An earlier request whose answer the machine holds back a second.
            QVERIFY(emulator->control(QStringLiteral("delay 1000")));
            // Occupies the link, so the setup cannot be sent when the dialog is closed and has to
            // wait for this answer.
            gPort->getmachinesetup();
            QVERIFY(gPort->commandpending());
            // An OK is kept ready in case the failure message appears, which would otherwise leave
            // the test hanging. None is expected, so the count must stay at 0 and the log is told
            // so.
            log = answerBoxes(dialog, { Answer::ok() });
            waited.start();
            closeDialog(dialog);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), testsupport::PatienceMs);
        }));
        const qint64 elapsed = waited.elapsed();
        QVERIFY(!lastSetupRecord().isEmpty());
        QCOMPARE(log->answered, 0);
        log->expected = 0;
        // The answer is held back for 1000 ms, but the clock starts a little after the request.
        // Half of that is enough to tell a closing that waited from one that went ahead at once.
        QVERIFY2(elapsed >= 500, qPrintable(QString::number(elapsed)));
    }

    // The counterpart of the busy link: here the answer never comes, and the dialog gives up,
    // reports the failure and then closes all the same.
    void linkThatNeverFreesReportsTheFailure()
    {
        QVERIFY(open([&](showmachprop* dialog, machprop*) {
            // A machine that never answers, and a link that waits for it.
            LinkTimings timings = gPort->timings();
            // At the 300 ms from init() the link would drop the unanswered command and become free
            // again. Ten minutes for both limits keep it busy for longer than the dialog is
            // willing to wait.
            timings.commandMs = 600000;
            timings.commandWatchdogMs = 600000;
            gPort->setTimings(timings);
            QVERIFY(emulator->control(QStringLiteral("silent 1")));
            gPort->getmachinesetup();
            auto log = answerBoxes(dialog, { Answer::ok() });
            closeDialog(dialog);
            QTRY_VERIFY_WITH_TIMEOUT(allAnswered(log), testsupport::PatienceMs);
            QCOMPARE(log->texts.value(0), QStringLiteral("Problem in sending the machine setup."));
            QTRY_VERIFY(!dialog->isVisible());
        }));
        // The message was truthful: no setup record reached the machine.
        QVERIFY(emulator->linesStartingWith(QStringLiteral("CMD 82")).isEmpty());
    }
};

// Supplies main() with an application object and runs the private slots. The generated moc code is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(tst_machpropconnected)
#include "tst_machpropconnected.moc"
