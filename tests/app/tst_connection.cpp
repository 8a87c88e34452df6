// Connecting from the main window's tool bar to the machine emulator, over
// TCP on 127.0.0.1 and over its pseudo-terminals: a new machine's setup,
// serial ports tried one at a time, failed attempts, a machine locked to
// another computer, refused setup records, lost links and link failures.
#include <QLabel>
#include <QSerialPort>
#include <QUndoGroup>
#include <QtTest>

#include "canvasfixtures.h"
#include "deviceidentifier.h"
#include "linkaddresses.h"
#include "linkwindowfixture.h"
#include "patience.h"
#include "testsupport.h"

using namespace mainwindowfixture;
using namespace linkwindow;

namespace {
const char OtherComputer[] = "0A:0B:0C:0D:0E:0F";
}

class tst_connection : public QObject, protected LinkWindowHarness
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }

    void init() { QVERIFY(setUpData()); }
    void cleanup() { tearDown(); }

    void newMachineIsSetUp_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("tcp") << false;
        QTest::newRow("pseudo-terminal") << true;
    }

    // A machine's first use: the window gives it the 100 x 70 mm marking
    // window, writes the machine file, sends the setup record and then the
    // design on show.
    void newMachineIsSetUp()
    {
        QFETCH(bool, serial);
        EmulatorProcess* machine = startEmulator({ QStringLiteral("--state"), root + QStringLiteral("/new-machine") });
        QVERIFY(machine);
        if (serial)
            useSerial({ machine->ptyPath });
        else
            useTcp(machine->tcpPort);
        openWindow();
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 81")).isEmpty());
        const QByteArray record = setupRecordOf(machine->take(QStringLiteral("CMD 82")));
        QCOMPARE(record.size(), 111);
        // X and Y travel at offsets 25 and 27, in tenths of a millimetre.
        QCOMPARE(u16At(record, 25), 1000);
        QCOMPARE(u16At(record, 27), 700);

        readallxml reader;
        std::unique_ptr<machinetype> stored(
            reader.readmachinexml(createmachinexml::machineFilePath(gMachine->MachineName())));
        QCOMPARE(stored->XMax(), 100.0);
        QCOMPARE(stored->YMax(), 70.0);

        // The machine confirmed the record: the design on show follows.
        QVERIFY(!machine->take(QStringLiteral("DESIGN ")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!gPort->firstuse(), testsupport::PatienceMs);
        Ui::RuvarUrovUrorurud* ui = window->form();
        QVERIFY(ui->actionSync->isVisible());
        QVERIFY(!ui->actionSave_Design->isVisible());
        QVERIFY(ui->actionMark_Design->isEnabled());
        QVERIFY(window->canvasView()->mainscene->isconnected);
        QCOMPARE(messages.texts, QStringList());
    }

    // Serial ports are tried one at a time in their order: a missing and a
    // busy port are skipped with the reason in the log, a silent one is
    // given up, the first that answers is kept and no later one is asked.
    void serialPortsTriedOneAtATime()
    {
        EmulatorProcess* busy = startEmulator();
        EmulatorProcess* silent = startEmulator();
        EmulatorProcess* answering = startEmulator();
        EmulatorProcess* later = startEmulator();
        QVERIFY(busy && silent && answering && later);
        QVERIFY(silent->control(QStringLiteral("silent 1")));

        QSerialPort holder(busy->ptyPath);
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

        const QString missing = root + QStringLiteral("/no-such-port");
        useSerial({ missing, busy->ptyPath, silent->ptyPath, answering->ptyPath, later->ptyPath });
        openWindow();
        MessageCollector messages;
        LogCapture log;

        QVERIFY(clickConnect());
        QVERIFY(window->isConnecting());
        QVERIFY(!silent->take(QStringLiteral("CMD 81")).isEmpty());
        QVERIFY(!answering->take(QStringLiteral("CMD 81")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(gPort->initialised(), testsupport::PatienceMs);
        QCOMPARE(log.matching(QStringLiteral("Serial port %1 answered").arg(answering->ptyPath)).size(), 1);
        QVERIFY(window->form()->actionUSBConnect->isVisible());
        QVERIFY(!window->form()->actionConnect_Device->isVisible());
        QVERIFY(!answering->take(QStringLiteral("CMD 83")).isEmpty());

        // Nobody wrote to the busy port, and the port after the one that
        // answered was never opened.
        QVERIFY(busy->linesStartingWith(QStringLiteral("CMD")).isEmpty());
        QVERIFY(later->linesStartingWith(QStringLiteral("CMD")).isEmpty());
        QCOMPARE(log.matching(QStringLiteral("skipped")).size(), 3);
        QCOMPARE(log.matching(missing + QStringLiteral(" skipped")).size(), 1);
        const QStringList busyLines = log.matching(busy->ptyPath + QStringLiteral(" skipped"));
        QCOMPARE(busyLines.size(), 1);
        QVERIFY2(busyLines.first().contains(QStringLiteral("dialout")), qPrintable(busyLines.first()));
        QCOMPARE(log.matching(silent->ptyPath + QStringLiteral(" skipped: it did not answer")).size(), 1);
        QCOMPARE(messages.texts, QStringList());
    }

    void failedAttempts_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("tcp, nothing listens") << false;
        QTest::newRow("serial, no port named") << true;
    }

    // Every attempt failed: one message, the window may connect again, and
    // a press while an attempt runs starts nothing more.
    void failedAttempts()
    {
        QFETCH(bool, serial);
        EmulatorProcess* machine = startEmulator();
        QVERIFY(machine);
        if (serial)
            useSerial({});
        else
            useTcp(closedPort());
        openWindow();
        MessageCollector messages;

        QVERIFY(clickConnect());
        if (!serial) {
            QVERIFY(window->isConnecting());
            QVERIFY(clickConnect());
        }
        QVERIFY(messages.waitFor(1));
        QTRY_VERIFY(!window->isConnecting());
        QCOMPARE(messages.texts, QStringList({ QStringLiteral("Unable to connect to the machine.") }));
        QVERIFY(!gPort->initialised());
        QVERIFY(window->form()->actionSave_Design->isVisible());
        QVERIFY(!window->form()->actionMark_Design->isEnabled());

        // The machine comes up: the next press connects.
        if (serial)
            qputenv("BRIVOLTE_SERIAL_PORTS", QFile::encodeName(machine->ptyPath));
        else
            gSoftDefaults->mainport = machine->tcpPort;
        QVERIFY(connectAndSettle(machine));
        QCOMPARE(messages.count(), 1);
    }

    // A machine locked to another computer: the window says so, hides Sync,
    // and disconnects without asking about unsynced changes.
    void foreignLock()
    {
        machinetype other;
        other.SetDeviceUUID(QLatin1String(OtherComputer));
        const QString state = root + QStringLiteral("/locked-machine");
        prepareMachineState(state, MachineSetupRecord::build(&other, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
        EmulatorProcess* machine = startEmulator({ QStringLiteral("--state"), state });
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openWindow();
        MessageCollector messages;

        QVERIFY(connectAndSettle(machine));
        QVERIFY(messages.waitFor(1));
        QVERIFY(messages.texts.first().startsWith(QStringLiteral("This Device is not the regular device")));
        QVERIFY(gPort->lockedtoother());
        QVERIFY(!window->form()->actionSync->isVisible());
        QVERIFY(!buttonOf(window.get(), window->form()->actionSync)->isVisible());

        placePoint();
        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 87")).isEmpty());
        QTRY_VERIFY(!gPort->initialised());
        QCOMPARE(messages.count(), 1);
        // The unsynced point stays on show.
        QCOMPARE(blocksOf(window.get()).size(), 1);
    }

    void refusedSetupRecord_data()
    {
        QTest::addColumn<bool>("refusalEnds");
        QTest::newRow("refusal ends") << true;
        QTest::newRow("refused every time") << false;
    }

    // On a new machine that is busy the setup record is sent again, 500 ms
    // apart, at most 6 times; replies are read in between, so the one that
    // ends the refusal lets the next try through.
    void refusedSetupRecord()
    {
        QFETCH(bool, refusalEnds);
        EmulatorProcess* machine = startEmulator({ QStringLiteral("--state"), root + QStringLiteral("/busy-machine") });
        QVERIFY(machine);
        // The machine reports a marking in progress with its first answer.
        QVERIFY(machine->control(QStringLiteral("junk |||||MARKINGPROGRESS+++++")));
        useTcp(machine->tcpPort);
        openWindow();
        MessageCollector messages;
        LogCapture log;

        QElapsedTimer clock;
        clock.start();
        QVERIFY(clickConnect());
        const auto refused = [&log] {
            return log.matching(QStringLiteral("Machine Setup Sent Result = false")).size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(refused() >= 2, testsupport::PatienceMs);
        if (refusalEnds) {
            QVERIFY(machine->control(QStringLiteral("push complete")));
            QVERIFY(!setupRecordOf(machine->take(QStringLiteral("CMD 82"))).isEmpty());
            QVERIFY(refused() < 6);
            QCOMPARE(log.matching(QStringLiteral("Machine Setup Sent Result = true")).size(), 1);
            QVERIFY(!machine->take(QStringLiteral("DESIGN ")).isEmpty());
            QCOMPARE(messages.texts, QStringList());
            return;
        }
        QVERIFY(messages.waitFor(1, 10000));
        QCOMPARE(messages.texts, QStringList({ QStringLiteral("Problem in sending the machine setup.") }));
        QCOMPARE(refused(), 6);
        // Five pauses of 500 ms between the six tries.
        QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(machine->linesStartingWith(QStringLiteral("CMD 82")).isEmpty());
        QVERIFY(gPort->initialised());
    }

    void lostLink_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("clean design") << false;
        QTest::newRow("unsaved design") << true;
    }

    // A dropped link: Save comes back, Sync goes, Mark is disabled; a clean
    // design makes way for a new one, unsaved changes stay on show.
    void lostLink()
    {
        QFETCH(bool, edited);
        EmulatorProcess* machine = startEmulator();
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openWindow();
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));
        if (edited)
            placePoint();
        designobj* before = window->canvasView()->currentdesign;

        QVERIFY(machine->control(QStringLiteral("drop")));
        QTRY_VERIFY(!gPort->initialised());
        Ui::RuvarUrovUrorurud* ui = window->form();
        QTRY_VERIFY(ui->actionSave_Design->isVisible());
        QVERIFY(!ui->actionSync->isVisible());
        QVERIFY(!ui->actionMark_Design->isEnabled());
        QVERIFY(!ui->actionSimulate_Design->isEnabled());
        QVERIFY(!window->isConnecting());
        QVERIFY(!window->canvasView()->mainscene->isconnected);
        if (edited) {
            QCOMPARE(window->canvasView()->currentdesign.data(), before);
            QCOMPARE(blocksOf(window.get()).size(), 1);
            QVERIFY(!window->undoGroup()->isClean());
        } else {
            QVERIFY(blocksOf(window.get()).isEmpty());
            QCOMPARE(gDesign->DesignName(), QStringLiteral("Untitled"));
        }
        QCOMPARE(messages.texts, QStringList());

        // The link comes back on the next press.
        QVERIFY(connectAndSettle(machine));
        if (edited)
            QCOMPARE(blocksOf(window.get()).size(), 1);
    }

    // Disconnecting with unsynced changes asks first: "Yes" keeps the link
    // so the design can be synced, "No" switches the machine off.
    void disconnectAsksAboutUnsyncedChanges()
    {
        EmulatorProcess* machine = startEmulator();
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openWindow();
        QVERIFY(connectAndSettle(machine));
        placePoint();

        QString question;
        const modaldriver::Reply sync = modaldriver::whenShown([&question](QWidget* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("lbl_message")))
                question = label->text();
            modaldriver::clickIn(box, QStringLiteral("Yes"));
        });
        QVERIFY(clickConnect());
        MODAL_TRY_ACTED(sync);
        QCOMPARE(question, QStringLiteral("The Current Design needs to be Synced. Do you want to Sync it?"));
        QVERIFY(gPort->initialised());
        QVERIFY(machine->linesStartingWith(QStringLiteral("CMD 87")).isEmpty());

        const modaldriver::Reply noSync = modaldriver::clickButton(QStringLiteral("No"));
        QVERIFY(clickConnect());
        MODAL_TRY_ACTED(noSync);
        QVERIFY(!machine->take(QStringLiteral("CMD 87")).isEmpty());
        QTRY_VERIFY(!gPort->initialised());
        QCOMPARE(blocksOf(window.get()).size(), 1);
    }

    // What the port reports through LinkFailure reaches the user.
    void linkFailureShown()
    {
        EmulatorProcess* machine = startEmulator();
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openWindow();
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));

        // A design reply too short for a design header.
        const QByteArray frame = QByteArray("|||||DESIGNDATA") + QByteArray("\x05\x00", 2) + QByteArray("+++++");
        QVERIFY(machine->control(QStringLiteral("push raw:") + QString::fromLatin1(frame.toHex())));
        QVERIFY(messages.waitFor(1));
        QVERIFY2(messages.texts.first().contains(QStringLiteral("announces 5 bytes")),
                 qPrintable(messages.texts.first()));
        QCOMPARE(messages.icons.first(), QMessageBox::Critical);
    }

    void batteryAndClockShown()
    {
        EmulatorProcess* machine = startEmulator();
        QVERIFY(machine);
        useTcp(machine->tcpPort);
        openWindow();
        QVERIFY(connectAndSettle(machine));
        QVERIFY(machine->control(QStringLiteral("battery 11.8")));
        QVERIFY(machine->control(QStringLiteral("clock 9,8,7")));
        QVERIFY(machine->control(QStringLiteral("push battery")));
        mymainscene* scene = window->canvasView()->mainscene;
        QTRY_COMPARE(scene->batteryreading, QStringLiteral("11.8"));
        QCOMPARE(scene->machinetime, QStringLiteral("09:08:07"));
        QVERIFY(scene->isconnected);
    }
};

QTEST_MAIN(tst_connection)
#include "tst_connection.moc"
