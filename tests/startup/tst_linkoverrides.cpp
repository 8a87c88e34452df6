// The environment overrides of the machine's ports and serial ports, as the
// demo launcher sets them, against the machine emulator.
#include <QSignalSpy>
#include <QtTest>

#include "emulatorprocess.h"
#include "globals.h"
#include "linkaddresses.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"

// Checks that environment variables decide which network ports and serial lines the program uses,
// ahead of the stored preferences and the system's own list. Each test gets its own running
// emulator and port object, and the variables are cleared again afterwards. The network tests
// store port 1 in the preferences, so a connection that succeeds can only have come from the
// variable. The remaining tests ask LinkAddresses directly what it makes of a value.
class TestLinkOverrides : public QObject
{
    Q_OBJECT

private:
    EmulatorProcess* emulator = nullptr;
    PortMasterAllPorts* port = nullptr;

private slots:
    void init()
    {
        testsupport::resetToDefaults();
        emulator = new EmulatorProcess;
        QVERIFY(emulator->start());
        port = new PortMasterAllPorts(gMachine);
    }
    void cleanup()
    {
        delete port;
        port = nullptr;
        delete emulator;
        emulator = nullptr;
        for (const char* name : { "BRIVOLTE_MACHINE_PORT", "BRIVOLTE_WIFI_MODULE_PORT", "BRIVOLTE_SERIAL_PORTS" })
            qunsetenv(name);
    }

    void machinePortOutranksThePreferences()
    {
        // Nothing listens on the preferences' port.
        gSoftDefaults->mainport = 1;
        // Set after init has built the port object, so the variable has to be read when the link
        // is chosen or opened, not at construction.
        qputenv("BRIVOLTE_MACHINE_PORT", QByteArray::number(emulator->tcpPort));
        port->SetPortNumber(LinkType::Tcp);
        port->connecttoethernet(QStringLiteral("127.0.0.1"));
        QVERIFY(QTest::qWaitFor([this] { return port->initialised(); }, 5000));
        QVERIFY(!emulator->take(QStringLiteral("CMD 81")).isEmpty());
        // The override must not leak into the preferences, where it could be saved and outlive the
        // run.
        QCOMPARE(gSoftDefaults->mainport, quint16(1));
    }

    void wifiModulePortOutranksThePreferences()
    {
        gSoftDefaults->otherport = 1;
        QSignalSpy done(port, &PortMasterAllPorts::WifiModuleCommandDone);
        QVERIFY(port->sendwifichannel(QStringLiteral("127.0.0.1"), 6));
        QVERIFY(QTest::qWaitFor([&] { return done.count() == 1; }, 15000));
        // Without the variable the command must fail, which shows that port 1 really leads
        // nowhere. takeFirst also empties the spy, so the next wait for a count of 1 sees only the
        // second command.
        QCOMPARE(done.takeFirst().value(0).toBool(), false);
        qputenv("BRIVOLTE_WIFI_MODULE_PORT", QByteArray::number(emulator->wifiPort));
        QVERIFY(port->sendwifichannel(QStringLiteral("127.0.0.1"), 6));
        QVERIFY(QTest::qWaitFor([&] { return done.count() == 1; }, 15000));
        QCOMPARE(done.takeFirst().value(0).toBool(), true);
        QCOMPARE(gSoftDefaults->otherport, quint16(1));
    }

    void invalidOverridesAreIgnored()
    {
        // Zero is no usable port, 70000 is above 65535 and would become 4464 if cut to 16 bits,
        // and the last is no number. In each case the caller's own port comes back.
        for (const QByteArray& value : { QByteArray("0"), QByteArray("70000"), QByteArray("port") }) {
            qputenv("BRIVOLTE_MACHINE_PORT", value);
            qputenv("BRIVOLTE_WIFI_MODULE_PORT", value);
            QCOMPARE(LinkAddresses::machinePort(9090), quint16(9090));
            QCOMPARE(LinkAddresses::wifiModulePort(9080), quint16(9080));
        }
    }

    void serialPortsComeFirst()
    {
        QCOMPARE(LinkAddresses::serialPortNames({ "/dev/ttyUSB0" }), QStringList({ "/dev/ttyUSB0" }));
        // Both separators are accepted, the trailing comma adds no empty name, and a port found in
        // both lists appears once, at its place in the variable.
        qputenv("BRIVOLTE_SERIAL_PORTS", "/dev/pts/7:/dev/ttyUSB0,");
        QCOMPARE(LinkAddresses::serialPortNames({ "/dev/ttyUSB0", "/dev/ttyS0" }),
                 QStringList({ "/dev/pts/7", "/dev/ttyUSB0", "/dev/ttyS0" }));

        // The emulator's pseudo-terminal, which the system's list leaves out.
        qputenv("BRIVOLTE_SERIAL_PORTS", QFile::encodeName(emulator->ptyPath));
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        const QStringList names = LinkAddresses::serialPortNames();
        // Loopback only: no real serial line of this computer is offered.
        QCOMPARE(names, QStringList({ emulator->ptyPath }));
        port->SetPortNumber(LinkType::Serial);
        QVERIFY(port->ConntoSerialPort(names.first()));
        QVERIFY(QTest::qWaitFor([this] { return port->initialised(); }, 5000));
    }
};

QTEST_GUILESS_MAIN(TestLinkOverrides)

#include "tst_linkoverrides.moc"
