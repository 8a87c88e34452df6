// The machine emulator started with --state keeps its memory across
// restarts, as the demo launcher relies on.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "emulatorprocess.h"
#include "globals.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"

// Runs the emulator as a separate process, changes its memory over the TCP port and the control
// commands, stops it and starts another on the same state folder. What the second process reports
// must match what the first was given. connectTo supplies the port object for each process, and a
// second test shows that an unused folder does start as a first use.
class TestEmulatorState : public QObject
{
    Q_OBJECT

private:
    // Connects a fresh port object over TCP; null when it fails.
    static PortMasterAllPorts* connectTo(EmulatorProcess& emulator)
    {
        auto* port = new PortMasterAllPorts(gMachine);
        // The emulator's port number is handed over through the preferences, so it has to be set
        // before connecting.
        gSoftDefaults->mainport = emulator.tcpPort;
        port->SetPortNumber(LinkType::Tcp);
        port->connecttoethernet(QStringLiteral("127.0.0.1"));
        // Connecting finishes in the event loop, which this wait keeps running. After five seconds
        // the port is deleted here, so a caller gets either a ready port, which it then owns, or
        // null.
        if (!QTest::qWaitFor([port] { return port->initialised(); }, 5000)) {
            delete port;
            return nullptr;
        }
        return port;
    }

private slots:
    void init() { testsupport::resetToDefaults(); }

    void memorySurvivesARestart()
    {
        QTemporaryDir state;
        const QString folder = state.filePath("machine");
        const QStringList arguments = { "--state", folder };
        // Declared outside the block because it is compared after the first emulator is gone.
        QByteArray setupHex;
        {
            EmulatorProcess emulator;
            QVERIFY(emulator.start(arguments));
            std::unique_ptr<PortMasterAllPorts> port(connectTo(emulator));
            QVERIFY(port);
            QVERIFY(port->firstuse());
            QSignalSpy setupSent(port.get(), &PortMasterAllPorts::MachineSetupSentCompleted);
            QVERIFY(port->sendmachinesetup());
            // wait() misses a signal that came before it was called, so the count is checked too.
            QVERIFY(setupSent.wait(5000) || setupSent.count() > 0);
            QVERIFY(emulator.control("storedesign 0600aabbccdd"));
            QVERIFY(emulator.control("counters 0500000006000000"));
            QVERIFY(emulator.control("count 7"));
            QVERIFY(emulator.control("setup"));
            setupHex = emulator.linesStartingWith("SETUP-HEX").value(0).toLatin1();
            // An answer without any bytes would make the comparison after the restart meaningless.
            QVERIFY(setupHex.size() > QByteArray("SETUP-HEX ").size());
            // The first process must be finished before the second one opens the same folder.
            emulator.stop();
        }
        EmulatorProcess emulator;
        QVERIFY(emulator.start(arguments));
        std::unique_ptr<PortMasterAllPorts> port(connectTo(emulator));
        QVERIFY(port);
        QVERIFY(!port->firstuse());
        QCOMPARE(port->markingcount(), 7);
        QSignalSpy counters(port.get(), &PortMasterAllPorts::CounterBytesReceived);
        port->getcountervaluesfrommachine();
        QVERIFY(counters.wait(5000) || counters.count() > 0);
        QCOMPARE(counters.first().first().toByteArray(), QByteArray::fromHex("0500000006000000"));
        QVERIFY(emulator.control("design"));
        QCOMPARE(emulator.linesStartingWith("DESIGN-HEX").value(0), QStringLiteral("DESIGN-HEX 0600aabbccdd"));
        QVERIFY(emulator.control("setup"));
        QCOMPARE(emulator.linesStartingWith("SETUP-HEX").value(0).toLatin1(), setupHex);
    }

    void newFolderIsAFirstUse()
    {
        QTemporaryDir state;
        EmulatorProcess emulator;
        QVERIFY(emulator.start({ "--state", state.filePath("new") }));
        std::unique_ptr<PortMasterAllPorts> port(connectTo(emulator));
        QVERIFY(port);
        // The counterpart of the restart test, which expects false here.
        QVERIFY(port->firstuse());
    }
};

QTEST_GUILESS_MAIN(TestEmulatorState)

#include "tst_emulatorstate.moc"
