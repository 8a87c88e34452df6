// The port object's Wi-Fi module channel against the emulator's module
// port on 127.0.0.1: the exact bytes of each command, both layouts of the
// answer to "B", and modules that stay silent or answer only in part.
#include <QtTest>

#include <QTcpServer>
#include <QTcpSocket>

#include "emulatorprocess.h"
#include "globals.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "windowgap.h"

namespace {
// The module's address as the machine-properties panel gives it.
const QString ModuleAddress = QStringLiteral("192.168.205.60");

// Yields a port that refuses connections: port 0 lets the system pick a free one, and the server's
// destructor closes it on return, after the number has been read.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
}

// Each test row gets its own emulator process and port object from init(), so the connections it
// counts start from none. A test calls the port, waits on the port's signals, then checks from the
// other side what the emulator printed: CONNECTED wifi for a connection made, WIFI-CONN with the
// bytes received in hex, WIFI-STATE for the settings the module now holds.
class tst_wifimodule : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;
    PortMasterAllPorts* port = nullptr;

    // Sockets left behind once deferred deletions have run.
    int moduleSockets()
    {
        // An object given to deleteLater() lives until its posted deletion is handled. Without
        // this call a socket already given up would still be counted as a child of the port.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return port->findChildren<QTcpSocket*>().size();
    }

    // Waits for the ends of as many commands as asked; true when they all
    // came and each said whether it was sent as expected.
    static bool commandsEnded(QSignalSpy& done, int count, bool sent)
    {
        // Waits up to 15 seconds for the count to be reached, then insists on the exact number, so
        // a command that reports its end twice fails here too.
        if (!QTest::qWaitFor([&] { return done.count() >= count; }, 15000) || done.count() != count)
            return false;
        // The first argument of WifiModuleCommandDone tells whether the command was sent.
        for (const QList<QVariant>& end : done) {
            if (end.value(0).toBool() != sent)
                return false;
        }
        return true;
    }

    // Sends control lines to the emulator in the given order and stops at the first one that
    // fails, so the lines after it are not sent.
    bool knobs(const QStringList& lines)
    {
        for (const QString& line : lines) {
            if (!emulator->control(line))
                return false;
        }
        return true;
    }

private slots:
    // Runs once, ahead of the first init(), so no port object in these tests is created without
    // the switch.
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }

    // Runs before every test function and every data row, which also undoes what a test changed in
    // the environment or in the port number.
    void init()
    {
        testsupport::resetToDefaults();
        qputenv("BRIVOLTE_WIFI_MODULE_ADDRESS", "127.0.0.1");
        emulator = new EmulatorProcess;
        QVERIFY(emulator->start({ QStringLiteral("--no-pty") }));
        QVERIFY(emulator->wifiPort != 0);
        // The emulator's Wi-Fi port differs from run to run, so the port object has to learn it
        // here, before the first command.
        gSoftDefaults->otherport = emulator->wifiPort;
        port = new PortMasterAllPorts(gMachine);
        LinkTimings timings;
        // Short pauses keep the rows quick. The reply wait of 1000 ms must stay below the 5000 ms
        // the read-back tests allow, or a failure would come too late for them.
        timings.wifiPauseMs = 5;
        timings.wifiReplyMs = 1000;
        port->setTimings(timings);
    }

    // QVERIFY and QCOMPARE leave a test function at the first failure, so the objects are freed
    // here and not at the end of each test. The port goes first, while the emulator it may still
    // be connected to is alive.
    void cleanup()
    {
        delete port;
        port = nullptr;
        delete emulator;
        emulator = nullptr;
    }

    void commandBytes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes");
        // Port numbers go out low byte first with a zero byte after them: 9090 is 0x2382, so the
        // letter M (4d) is followed by 82 23 00.
        QTest::newRow("main port 9090") << "M" << QByteArray::fromHex("4d822300");
        QTest::newRow("internal port 80") << "I" << QByteArray::fromHex("49500000");
        QTest::newRow("channel 6") << "C" << QByteArray::fromHex("430600");
        QTest::newRow("channel 149") << "C149" << QByteArray::fromHex("439500");
        // The length is given because the text holds zero bytes, at which a plain literal would
        // end. S and the name run up to the first zero, P and the password up to the second. Each
        // accented letter takes two bytes in UTF-8, and the bar goes out unchanged.
        QTest::newRow("name and password") << "S" << QByteArray("SHome Net\0P\xc3\xa9t\xc3\xa9|x\0", 19);
        QTest::newRow("empty name") << "S-empty" << QByteArray("S\0Ppw\0", 6);
        QTest::newRow("factory reset") << "A" << QByteArray("A");
    }
    void commandBytes()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);
        QSignalSpy done(port, &PortMasterAllPorts::WifiModuleCommandDone);
        bool sent = false;
        if (command == QLatin1String("M"))
            sent = port->sendmainportnumber(ModuleAddress, 9090);
        else if (command == QLatin1String("I"))
            sent = port->sendinternalportnumber(ModuleAddress, 80);
        else if (command == QLatin1String("C"))
            sent = port->sendwifichannel(ModuleAddress, 6);
        else if (command == QLatin1String("C149"))
            sent = port->sendwifichannel(ModuleAddress, char(149));
        else if (command == QLatin1String("S"))
            sent = port->sendssidpasstowifimodule(ModuleAddress, QStringLiteral("Home Net"),
                                                  QStringLiteral("\u00e9t\u00e9|x"));
        else if (command == QLatin1String("S-empty"))
            sent = port->sendssidpasstowifimodule(ModuleAddress, QString(), QStringLiteral("pw"));
        else if (command == QLatin1String("A"))
            sent = port->resetssidtofactorydefaults(ModuleAddress);
        // True says only that the command was taken; whether it went out is known when
        // WifiModuleCommandDone arrives.
        QVERIFY(sent);
        QVERIFY(commandsEnded(done, 1, true));
        // One connection, closed by us, that carried exactly these bytes.
        QCOMPARE(emulator->take(QStringLiteral("WIFI-CONN ")),
                 QStringLiteral("WIFI-CONN ") + QString::fromLatin1(bytes.toHex()));
        // A second connection, for instance a retry, would carry the right bytes as well and show
        // up only in this count.
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("CONNECTED wifi")).size(), 1);
        QCOMPARE(moduleSockets(), 0);
    }

    // Commands asked for one after the other go out in that order, each
    // once the one before has ended.
    void commandsReachTheModule()
    {
        QSignalSpy done(port, &PortMasterAllPorts::WifiModuleCommandDone);
        QVERIFY(port->sendssidpasstowifimodule(ModuleAddress, QStringLiteral("Shop"), QStringLiteral("pw123456")));
        QVERIFY(port->sendwifichannel(ModuleAddress, 11));
        QVERIFY(port->sendmainportnumber(ModuleAddress, 2020));
        QVERIFY(port->sendinternalportnumber(ModuleAddress, 80));
        // The calls return before their commands have been carried out, so all this work is still
        // ahead at this point.
        QVERIFY(port->moduleBusy());
        QVERIFY(commandsEnded(done, 4, true));
        QVERIFY(!port->moduleBusy());
        // Each command goes over its own connection, and the module prints
        // what a connection brought once it has handled all of it: only then
        // does its state answer for the fourth command.
        QVERIFY(QTest::qWaitFor([&] { return emulator->linesStartingWith(QStringLiteral("WIFI-CONN ")).size() == 4; },
                                10000));
        QVERIFY(emulator->control(QStringLiteral("wifistate")));
        // The state lists name, password, channel, main port and internal port, so each of the
        // four commands leaves its mark in it. With no such line, value(0) gives an empty string
        // and the comparison fails cleanly.
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("WIFI-STATE")).value(0),
                 QStringLiteral("WIFI-STATE Shop pw123456 11 2020 80"));
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("CONNECTED wifi")).size(), 4);
    }

    // Settings a row leaves out keep the emulator's own: name EMULATOR-AP, password secret123,
    // channel 6.
    void readBack_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("channel");
        QTest::newRow("bars, channel 11")
            << QStringList { "wifilayout pipe", "wifichannel 11", "wifissid Plant-4", "wifipassword s3cret" }
            << "Plant-4"
            << "s3cret"
            << "11";
        // Only the first two bars separate fields; those after them belong to the password.
        QTest::newRow("bars, bar in the password")
            << QStringList { "wifilayout pipe", "wifipassword a|b|c" } << "EMULATOR-AP"
            << "a|b|c"
            << "6";
        // The channel comes as one raw byte, not as digits. Channel 10 is therefore the same byte
        // as a line feed, and 13 the same as a carriage return, so the reader must not take the
        // first byte for a line end.
        QTest::newRow("bars, channel 10 is a line feed")
            << QStringList { "wifilayout pipe", "wifichannel 10" } << "EMULATOR-AP"
            << "secret123"
            << "10";
        QTest::newRow("lines, channel 5")
            << QStringList { "wifilayout lines", "wifichannel 5", "wifissid Plant-4", "wifipassword s3cret" }
            << "Plant-4"
            << "s3cret"
            << "5";
        // The answer arrives in many small reads, so it has to be collected until it is complete.
        QTest::newRow("lines, one byte at a time") << QStringList { "wifilayout lines", "wifisplit 1" } << "EMULATOR-AP"
                                                   << "secret123"
                                                   << "6";
        QTest::newRow("lines, channel 13 is a return")
            << QStringList { "wifilayout lines", "wifichannel 13" } << "EMULATOR-AP"
            << "secret123"
            << "13";
        QTest::newRow("commas") << QStringList { "wifilayout comma", "wifichannel 1" } << "EMULATOR-AP"
                                << "secret123"
                                << "1";
        // 149 does not fit a signed char; read as one, the channel would come out as -107.
        QTest::newRow("5 GHz channel") << QStringList { "wifilayout pipe", "wifichannel 149" } << "EMULATOR-AP"
                                       << "secret123"
                                       << "149";
        // Zero bytes that fill up the fields must not end up in the name or the password.
        QTest::newRow("zero padding") << QStringList { "wifiraw 067c4e657400007c70770000000d0a" } << "Net"
                                      << "pw"
                                      << "6";
        QTest::newRow("UTF-8 name") << QStringList { "wifiraw 027cc3a974c3a97c70770d0a" } << "\u00e9t\u00e9"
                                    << "pw"
                                    << "2";
    }
    void readBack()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QString, channel);
        QVERIFY(knobs(setup));
        QSignalSpy returned(port, SIGNAL(SSIDPassReturned()));
        QSignalSpy failed(port, SIGNAL(WifiModuleFailure(QString)));
        port->getwifissidpass(ModuleAddress);
        // Waiting for either signal lets a failed read end the wait at once, and the counts below
        // then tell which one came.
        QVERIFY(QTest::qWaitFor([&] { return returned.count() + failed.count() > 0; }, 5000));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(returned.count(), 1);
        QCOMPARE(port->wifissid(), ssid);
        QCOMPARE(port->wifipassword(), password);
        QCOMPARE(port->wifichannel(), channel);
        // 42 is the letter B in hex: the request is that single byte.
        QCOMPARE(emulator->take(QStringLiteral("WIFI-CONN ")), QStringLiteral("WIFI-CONN 42"));
        QCOMPARE(moduleSockets(), 0);
    }

    // No answer, or not all of one: a failure after the wait, never the
    // signal the settings panel would store empty values on.
    void incompleteAnswerFails_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::newRow("silent module") << QStringList { "wifisilent 1" };
        QTest::newRow("half an answer with bars") << QStringList { "wifilayout pipe", "wifihalf 1" };
        QTest::newRow("half an answer in lines") << QStringList { "wifilayout lines", "wifihalf 1" };
        QTest::newRow("password line only") << QStringList { "wifiraw 7365637265740d0a" };
        QTest::newRow("three letters") << QStringList { "wifiraw 6162630d0a" };
        QTest::newRow("line ends before the password") << QStringList { "wifiraw 0b7c6e616d650d0a" };
        // The answer begins with the bar (7c) itself, so no channel byte stands before it. Name
        // and password are present, yet the read must fail as a whole.
        QTest::newRow("empty channel field") << QStringList { "wifiraw 7c6e616d657c70770d0a" };
    }
    void incompleteAnswerFails()
    {
        QFETCH(QStringList, setup);
        // Values read before, which the failed read must leave alone.
        QVERIFY(knobs(
            { QStringLiteral("wifissid kept"), QStringLiteral("wifipassword kept"), QStringLiteral("wifichannel 3") }));
        QSignalSpy readBefore(port, SIGNAL(SSIDPassReturned()));
        port->getwifissidpass(ModuleAddress);
        QVERIFY(QTest::qWaitFor([&] { return readBefore.count() > 0; }, 5000));
        QCOMPARE(port->wifissid(), QStringLiteral("kept"));
        QVERIFY(!emulator->take(QStringLiteral("WIFI-CONN 42")).isEmpty());
        // The first read's socket must be gone before the second read starts, so that the count at
        // the end speaks for the failed read alone.
        QVERIFY(QTest::qWaitFor([&] { return moduleSockets() == 0; }, 5000));

        // The faulty behaviour is switched on only now, since the first read needed a complete
        // answer.
        QVERIFY(knobs(setup));
        QSignalSpy returned(port, SIGNAL(SSIDPassReturned()));
        QSignalSpy failed(port, SIGNAL(WifiModuleFailure(QString)));
        port->getwifissidpass(ModuleAddress);
        QVERIFY(QTest::qWaitFor([&] { return failed.count() > 0; }, 5000));
        // Leaves time for a late success signal or a second failure, which the counts below would
        // otherwise miss.
        QTest::qWait(50);
        QCOMPARE(returned.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(port->wifissid(), QStringLiteral("kept"));
        QCOMPARE(port->wifipassword(), QStringLiteral("kept"));
        QCOMPARE(port->wifichannel(), QStringLiteral("3"));
        QCOMPARE(moduleSockets(), 0);
        QVERIFY(!emulator->take(QStringLiteral("WIFI-CONN 42")).isEmpty());
    }

    // A new command while an answer is awaited replaces the read-back.
    void nextCommandReplacesTheReadBack()
    {
        // A silent module keeps the read-back waiting, so the channel command is certain to meet
        // it unfinished.
        QVERIFY(emulator->control(QStringLiteral("wifisilent 1")));
        QSignalSpy returned(port, SIGNAL(SSIDPassReturned()));
        port->getwifissidpass(ModuleAddress);
        QVERIFY(port->sendwifichannel(ModuleAddress, 3));
        // The prefix includes 43, the letter C, because the read-back's connection may print a
        // line of its own.
        QCOMPARE(emulator->take(QStringLiteral("WIFI-CONN 43")), QStringLiteral("WIFI-CONN 430300"));
        // Runs 200 ms past the reply wait, so a timer left over from the replaced read would have
        // fired by now.
        QTest::qWait(port->timings().wifiReplyMs + 200);
        QCOMPARE(returned.count(), 0);
        QCOMPARE(moduleSockets(), 0);
    }

    // Nothing listens on the module's port: each command is taken and ends
    // unsent, and the read-back fails.
    void unreachableModule()
    {
        // The port object already exists, so this takes effect only because the number is looked
        // up for each command.
        gSoftDefaults->otherport = closedPort();
        QSignalSpy failed(port, &PortMasterAllPorts::WifiModuleFailure);
        QSignalSpy done(port, &PortMasterAllPorts::WifiModuleCommandDone);
        QVERIFY(port->sendwifichannel(ModuleAddress, 6));
        QVERIFY(port->sendssidpasstowifimodule(ModuleAddress, QStringLiteral("a"), QStringLiteral("b")));
        QVERIFY(port->resetssidtofactorydefaults(ModuleAddress));
        QVERIFY(commandsEnded(done, 3, false));
        port->getwifissidpass(ModuleAddress);
        QVERIFY(QTest::qWaitFor([&] { return failed.count() > 0; }, 15000));
        // The spy was listening during the three commands as well: they report through
        // WifiModuleCommandDone alone, and this one failure belongs to the read-back.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().value(0).toString(), QStringLiteral("The Wi-Fi module could not be reached."));
        QCOMPARE(moduleSockets(), 0);
    }

    // The module's pauses (after each write and after the closing) are
    // kept whole, and the thread goes on with its events meanwhile.
    void pausesLeaveTheLoopFree()
    {
        // Starts from the timings in use so that the reply wait set by init() is kept.
        LinkTimings timings = port->timings();
        timings.wifiPauseMs = 300;
        port->setTimings(timings);
        QSignalSpy done(port, &PortMasterAllPorts::WifiModuleCommandDone);
        windowgap::Ticker ticker;
        QElapsedTimer took;
        ticker.start();
        took.start();
        QVERIFY(port->sendwifichannel(ModuleAddress, 6));
        QVERIFY(commandsEnded(done, 1, true));
        ticker.stop();
        // One write and one closing make two pauses of 300 ms, so the end may not be reported
        // before 600 ms.
        QVERIFY2(took.elapsed() >= 2 * 300, qPrintable(QString::number(took.elapsed())));
        const QString satOut = windowgap::satOut(ticker, "a channel change", 300);
        QVERIFY2(satOut.isEmpty(), qPrintable(satOut));
    }

    // Under the loopback-only switch no command leaves 127.0.0.0/8, whatever
    // address the caller names or the configuration holds.
    void staysOnLoopback_data()
    {
        QTest::addColumn<QByteArray>("configured");
        QTest::addColumn<QString>("given");
        QTest::newRow("built-in module address") << QByteArray() << ModuleAddress;
        // The configured address stands in for the built-in one only; any other address is taken
        // as given and refused here.
        QTest::newRow("another address given") << QByteArray("127.0.0.1") << "10.1.2.3";
        QTest::newRow("configured outside") << QByteArray("192.168.1.9") << ModuleAddress;
        QTest::newRow("host name") << QByteArray("127.0.0.1") << "localhost";
    }
    void staysOnLoopback()
    {
        QFETCH(QByteArray, configured);
        QFETCH(QString, given);
        if (configured.isEmpty())
            qunsetenv("BRIVOLTE_WIFI_MODULE_ADDRESS");
        else
            qputenv("BRIVOLTE_WIFI_MODULE_ADDRESS", configured);
        QSignalSpy failed(port, SIGNAL(WifiModuleFailure(QString)));
        // Refusal shows in the return value at once, so no WifiModuleCommandDone is awaited here.
        QVERIFY(!port->sendmainportnumber(given, 9090));
        QVERIFY(!port->sendssidpasstowifimodule(given, QStringLiteral("a"), QStringLiteral("b")));
        port->getwifissidpass(given);
        // Counted without waiting, since the failure is emitted inside the call. The two refused
        // commands before it add none.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(moduleSockets(), 0);
        // The round trip to the emulator comes first, so a connection made by mistake has time to
        // be printed before its absence is checked.
        QVERIFY(emulator->control(QStringLiteral("wifistate")));
        QVERIFY(emulator->linesStartingWith(QStringLiteral("CONNECTED wifi")).isEmpty());
    }
};

// Runs on a QCoreApplication: sockets and timers need its event loop, but no display is needed.
QTEST_GUILESS_MAIN(tst_wifimodule)
#include "tst_wifimodule.moc"
