// The port object against the machine emulator (a separate process), over
// TCP on 127.0.0.1 and over a pseudo-terminal opened as a serial port.
#include <QtTest>

#include <QTcpServer>
#include <QTcpSocket>

#include "deviceidentifier.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "machinesetuprecord.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "windowgap.h"

namespace {

// The port's clock is pinned to this value in init(), so the setup record the port sends can be
// compared byte for byte with one built in senderBytes_data(), and setupRecordBothWays() can
// expect hour 23 and year 2026 back. With the real clock the two records would differ by the time
// that passes between them.
const QDateTime FixedNow(QDate(2026, 12, 31), QTime(23, 59, 58));

// A design stream: its length in front, a name, then bytes that look like
// frame marks so that no layer may cut on them.
QByteArray designStream(int length, bool frameMarks = true)
{
    // An empty design is a case of its own: there is no room for the length bytes written below.
    // For the same reason a length other than 0 has to be at least 2.
    if (length == 0)
        return QByteArray();
    const QByteArray name("ROUNDTRIP");
    QByteArray stream(length, '\0');
    // The mark pattern is 18 bytes long, hence the modulo: runs of each mark, then two bytes above
    // 0x7F. Without marks the bytes go up by 7 modulo 256, so two neighbours from the loop are
    // never equal and "+++++" cannot come up by chance.
    for (int i = 0; i < length; ++i)
        stream[i] = frameMarks ? "+++++|||||$$$###\x83\xff"[i % 18] : char(i * 7);
    // Low byte first, and the length counts the whole stream, these two bytes included: 700 is
    // 0x02BC and goes in as BC 02. Two bytes hold lengths up to 65535.
    stream[0] = char(length & 0xFF);
    stream[1] = char(length >> 8);
    // The name field takes offsets 2 to 41, padded with spaces. As many bytes go out as come in,
    // so the stream keeps its length; a stream shorter than 42 bytes gets a name field cut to fit.
    stream.replace(2, qMin(40, length - 2), name.leftJustified(40, ' ').left(qMin(40, length - 2)));
    return stream;
}

// The pieces the machine must see: 0x84 and up to 320 bytes, then pieces
// without command byte, "$$$" between and "###" at the end.
QStringList expectedPieces(const QByteArray& design)
{
    // The loop tests its condition at the end, so an empty design still gives one piece, 0x84
    // followed by "###". For 700 bytes the pieces carry 320, 320 and 60 bytes.
    QStringList pieces;
    int at = 0;
    do {
        const QByteArray data = design.mid(at, 320);
        at += data.size();
        // Decided after the position has moved on, so a design of exactly 320 bytes closes with
        // "###" at once and no empty piece follows; 321 bytes give a full piece with "$$$" and a
        // second one of a single byte.
        const bool last = at >= design.size();
        pieces << QStringLiteral("PIECE ")
                + QString::fromLatin1(
                      ((pieces.isEmpty() ? QByteArray("\x84") : QByteArray()) + data + (last ? "###" : "$$$")).toHex());
    } while (at < design.size());
    return pieces;
}

// Counts what has arrived so far, waiting (bounded) for the first: a signal
// may come while the test waits for the emulator's answer to a control line.
bool waitFor(QSignalSpy& spy, int timeoutMs)
{
    return QTest::qWaitFor([&spy] { return spy.count() >= 1; }, timeoutMs);
}

// Listening on port 0 lets the system pick a free port, and the server's destructor closes it
// again on return, so a connection to that number is refused. Nothing reserves the number
// afterwards; call this shortly before the port is needed.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

}

// Every test row gets a fresh emulator process and port object from init(). Most tests link the
// two with connectOver(), steer the emulator with control() lines, call the port, and then compare
// both sides: the port's signals and state, and the lines the emulator printed. take() hands out
// matching lines one after the other and so checks their order, while linesStartingWith() also
// counts lines already taken. Spies are made before the call whose signals they count, and timings
// are set before connecting.
class tst_portmaster : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;
    PortMasterAllPorts* port = nullptr;

    // Short waits keep the tests quick, except the battery interval: at ten minutes the automatic
    // poll stays out of tests that compare the exact commands sent. A test about one particular
    // time-out copies these values and changes that field before it connects. Fields not set here,
    // such as maxDesignRepeats, keep the defaults of LinkTimings.
    static LinkTimings fastTimings()
    {
        LinkTimings timings;
        timings.connectionAttemptMs = 300;
        timings.commandMs = 300;
        timings.batteryMs = 600000;
        timings.writeWaitMs = 3000;
        timings.tcpReplyWaitMs = 3000;
        timings.serialReplyWaitMs = 3000;
        timings.repeatDesignPauseMs = 20;
        timings.markingCompletePauseMs = 10;
        timings.switchOffPauseMs = 10;
        timings.commandWatchdogMs = 2000;
        return timings;
    }

    // True once the port calls itself initialised and the emulator has seen command 0x81. Taking
    // that line here matters to the callers: the next "CMD " line they take is then the command
    // they sent themselves. It can be called again after a lost link to connect anew.
    bool connectOver(const QString& link)
    {
        if (link == QLatin1String("tcp")) {
            port->SetPortNumber(LinkType::Tcp);
            // connecttoethernet() is given an address without a port; the port tried first comes
            // from the defaults, so it has to be in place before the call. The link type has to be
            // chosen earlier still, since with LinkType::None the same call does nothing.
            gSoftDefaults->mainport = emulator->tcpPort;
            port->connecttoethernet(QStringLiteral("127.0.0.1"));
        } else {
            port->SetPortNumber(LinkType::Serial);
            port->ConntoSerialPort(emulator->ptyPath);
        }
        return QTest::qWaitFor([this] { return port->initialised(); }, 5000)
            && !emulator->take(QStringLiteral("CMD 81")).isEmpty();
    }

    static void addLinks()
    {
        // The column name has to stay "link": the tests that use these rows fetch it by that name.
        QTest::addColumn<QString>("link");
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("pty") << "pty";
    }

private slots:
    // Runs once, before the first init(), so the port objects of this class are all made with the
    // variable set. loopbackOnlyRefusesOtherAddresses() depends on it, and cleanup() leaves it
    // alone for that reason.
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }

    void init()
    {
        // The globals go back to their defaults first because the port is built on gMachine.
        // Timings and clock are set before a test can connect, so the first command already runs
        // under them.
        testsupport::resetToDefaults();
        emulator = new EmulatorProcess;
        QVERIFY(emulator->start());
        port = new PortMasterAllPorts(gMachine);
        port->setTimings(fastTimings());
        port->setClock([] { return FixedNow; });
    }

    // The port goes before the emulator, so that the end of the emulator process is not taken for
    // a lost link by a port still alive. The interface source and the access point variables are
    // put back here and not in the tests that set them, because a failing QVERIFY returns from its
    // test at once.
    void cleanup()
    {
        delete port;
        port = nullptr;
        delete emulator;
        emulator = nullptr;
        DeviceIdentifier::setSource({});
        for (const char* name :
             { "BRIVOLTE_MACHINE_AP_ADDRESS", "BRIVOLTE_MACHINE_AP_PORT_SECOND", "BRIVOLTE_MACHINE_AP_PORT_THIRD" })
            qunsetenv(name);
    }

    // A machine that stops taking bytes over TCP: the sender goes on with
    // its events while the system holds what it could not send, and once
    // nothing has moved for the write wait the link is closed with the
    // reason said.
    void stalledTcpPeer()
    {
        // A bare TCP server plays the machine here in place of the emulator, because the test
        // needs a peer that accepts the connection and then neither reads on nor answers.
        QTcpServer machine;
        QVERIFY(machine.listen(QHostAddress::LocalHost, 0));
        LinkTimings timings = fastTimings();
        // This peer never answers, so the initialisation check and the command watchdog are moved
        // ten minutes away. The 500 ms write wait is then the limit under test, and the failure
        // text checked below has to come from it.
        timings.initCheckMs = 600000;
        timings.commandWatchdogMs = 600000;
        timings.writeWaitMs = 500;
        port->setTimings(timings);
        port->SetPortNumber(LinkType::Tcp);
        gSoftDefaults->mainport = machine.serverPort();
        port->connecttoethernet(QStringLiteral("127.0.0.1"));
        QVERIFY(machine.waitForNewConnection(10000));
        // The accepted socket is a child of the server and is destroyed with it when the test
        // returns, so it needs no delete.
        QTcpSocket* deaf = machine.nextPendingConnection();
        QVERIFY(deaf);
        // Qt stops reading once its own buffer holds a byte: the system's
        // buffers fill and the sender's writes stop going out.
        deaf->setReadBufferSize(1);
        auto* socket = port->findChild<QTcpSocket*>();
        QVERIFY(socket);
        QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
        // Small system buffers on both ends, so that a small send fills them.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
        deaf->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16 * 1024);

        QSignalSpy failed(port, &PortMasterAllPorts::LinkFailure);
        // More than the system's buffers hold between the two ends.
        const QByteArray bytes(2 * 1024 * 1024, 'x');
        // The ticker runs from just before the send until the failure has been reported, so the
        // check at the end covers the stall and not the connecting. satOut() gives back an empty
        // text when there is nothing to complain of.
        windowgap::Ticker ticker;
        ticker.start();
        // A true result means the bytes were accepted for sending, not that they arrived: the peer
        // never takes 2 MB, and the failure is told later through LinkFailure. The wait of 60
        // seconds is far longer than the 500 ms limit because the system may go on taking bytes
        // for a while first.
        QVERIFY(port->senddatatoport(bytes, false, true));
        QVERIFY(QTest::qWaitFor([&] { return failed.count() > 0; }, 60000));
        ticker.stop();
        QCOMPARE(failed.count(), 1);
        QVERIFY2(failed.first().value(0).toString().startsWith(QStringLiteral("The machine stopped taking the bytes")),
                 qPrintable(failed.first().value(0).toString()));
        // The child lookup comes first on purpose: if the port has destroyed its socket, the
        // pointer saved above is dangling, and the short circuit keeps its state from being read.
        QTRY_VERIFY(!port->initialised()
                    && (!port->findChild<QTcpSocket*>() || socket->state() != QAbstractSocket::ConnectedState));
        const QString satOut = windowgap::satOut(ticker, "a stalled peer", 500);
        QVERIFY2(satOut.isEmpty(), qPrintable(satOut));
    }

    void connectAndInitialise_data() { addLinks(); }
    void connectAndInitialise()
    {
        QFETCH(QString, link);
        // Made before connecting, so that the status change of the connection itself is counted;
        // it has to be exactly one.
        QSignalSpy status(port, &PortMasterAllPorts::MachineStatusChanged);
        QVERIFY(connectOver(link));
        QCOMPARE(status.count(), 1);
        QCOMPARE(port->firmwareversion(), QStringLiteral("2.15"));
        // The marking count a fresh emulator reports. senderBytes() builds on it and expects 43
        // after one marking.
        QCOMPARE(port->markingcount(), 42);
        QVERIFY(!port->firstuse());
        QVERIFY(!port->commandpending());
    }

    void fallbackOrder_data()
    {
        QTest::addColumn<int>("reachableAt"); // 1-3, 0 for none
        QTest::addColumn<quint16>("otherPort");
        // otherPort is the value expected in the defaults after connecting: 80 when the second
        // attempt succeeds, otherwise 9080. The row "none" carries a value just to fill the
        // column, since that case returns before the comparison.
        QTest::newRow("main port") << 1 << quint16(9080);
        QTest::newRow("second attempt") << 2 << quint16(80);
        QTest::newRow("third attempt") << 3 << quint16(9080);
        QTest::newRow("none") << 0 << quint16(9080);
    }

    void fallbackOrder()
    {
        QFETCH(int, reachableAt);
        QFETCH(quint16, otherPort);
        // The access point is played by loopback ports.
        quint16 ports[3] = { closedPort(), closedPort(), closedPort() };
        // The emulator's port takes the place of one closed port: reachableAt 2 gives closed,
        // emulator, closed, so the first attempt has to fail before the second gets through. With
        // 0 the three ports stay closed.
        if (reachableAt > 0)
            ports[reachableAt - 1] = emulator->tcpPort;
        qputenv("BRIVOLTE_MACHINE_AP_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_MACHINE_AP_PORT_SECOND", QByteArray::number(ports[1]));
        qputenv("BRIVOLTE_MACHINE_AP_PORT_THIRD", QByteArray::number(ports[2]));
        // The first attempt goes to the main port of the defaults, the next two to the ports from
        // the environment. After success the port that answered has become the main port, so with
        // reachableAt 2 the value written here is replaced by ports[1] and portschanged() turns
        // true.
        gSoftDefaults->mainport = ports[0];
        port->SetPortNumber(LinkType::Tcp);
        QSignalSpy failed(port, &PortMasterAllPorts::ConnectionAttemptFail);
        port->connecttoethernet(QStringLiteral("127.0.0.1"));
        if (reachableAt == 0) {
            QVERIFY(waitFor(failed, 5000));
            QVERIFY(!port->portschanged());
            return;
        }
        QVERIFY(QTest::qWaitFor([this] { return port->initialised(); }, 5000));
        // The failure signal stands for the whole series: a first or second attempt that fails
        // while a later one succeeds must not raise it.
        QCOMPARE(failed.count(), 0);
        QCOMPARE(gSoftDefaults->mainport, ports[reachableAt - 1]);
        QCOMPARE(gSoftDefaults->otherport, otherPort);
        QCOMPARE(port->portschanged(), reachableAt > 1);
    }

    void loopbackOnlyRefusesOtherAddresses()
    {
        port->SetPortNumber(LinkType::Tcp);
        QTcpSocket* socket = port->commandSocket();
        QSignalSpy states(socket, &QAbstractSocket::stateChanged);
        QSignalSpy failed(port, &PortMasterAllPorts::ConnectionAttemptFail);
        // ignoreMessage() does more than silence the output: QtTest fails the test if an announced
        // message does not come. The loop therefore demands a refusal for each of the three
        // attempts of the fallback order.
        for (int attempt = 0; attempt < 3; ++attempt)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused.*loopback")));
        port->connecttoethernet(QStringLiteral("192.168.205.60"));
        QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(waitFor(failed, 2000));
        // The socket never looked up, never tried to connect: no packet left.
        QCOMPARE(states.count(), 0);
    }

    void otherLinkTypeDoesNothing()
    {
        port->SetPortNumber(LinkType::None);
        QCOMPARE(port->linkType(), LinkType::None);
        port->connecttoethernet(QStringLiteral("127.0.0.1"));
        // With no link type chosen there is no socket at all, and the calls below have to turn
        // down their work by returning false without leaving a command pending.
        QVERIFY(!port->commandSocket());
        QVERIFY(!port->ConntoSerialPort(emulator->ptyPath));
        QVERIFY(!port->senddatatoport(QByteArray(1, char(0x81)), false, true));
        QVERIFY(!port->senddesigntomachine(designStream(400)));
        QVERIFY(!port->commandpending());
        port->gethebatteryreading();
        // A round trip to the emulator before checking that something is absent: a line printed
        // because of the calls above gets the chance to be read first, so an empty list means more
        // than that the test looked too early.
        QVERIFY(emulator->control(QStringLiteral("design")));
        QVERIFY(emulator->linesStartingWith(QStringLiteral("CONNECTED")).isEmpty());
    }

    void senderBytes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("bytes");
        for (const char* link : { "tcp", "pty" }) {
            // The sender text is both part of the row's name and the key that senderBytes()
            // compares in its chain of branches. A new row needs a branch there with the same
            // spelling; without one nothing is sent and the comparison of the command fails.
            const auto row = [link](const char* sender, const QString& bytes) {
                QTest::addRow("%s %s", link, sender)
                    << QString::fromLatin1(link) << QString::fromLatin1(sender) << bytes;
            };
            row("getmachinesetup", "83");
            row("startmarkingaction", "88");
            row("startsimulation", "89");
            // Positions go out in tenths as 16-bit words, low byte first, and a negative one as 0.
            // For gotolocation(12.34, -5.0) that gives 123, which is 7B 00, and then 00 00, closed
            // by "###".
            row("gotolocation", "8b7b000000232323");
            // Ten words of 0x0064 between the command byte and "###", 24 bytes in all.
            // senderBytes() passes these same bytes to moveboundry(), so the row checks that they
            // go out unchanged.
            row("moveboundry", "91" + QString("6400").repeated(10) + "232323");
            row("getcountervaluesfrommachine", "90");
            row("gethebatteryreading", "8d");
            row("getdesignnamefrommachine", "8f");
            row("switchoffmachine true", "86");
            row("switchoffmachine false", "87");
            // QtTest runs a data function before init(), so this record is built from gMachine as
            // it stands at that moment. It matches what the port sends later as long as those
            // values equal the ones resetToDefaults() sets and connecting changes none that go
            // into the record.
            row("sendmachinesetup",
                "82" + QString::fromLatin1(MachineSetupRecord::build(gMachine, FixedNow).toHex()) + "232323");
        }
    }

    void senderBytes()
    {
        QFETCH(QString, link);
        QFETCH(QString, sender);
        QFETCH(QString, bytes);
        QVERIFY(connectOver(link));
        QSignalSpy settings(port, &PortMasterAllPorts::MachineSettingsRead);
        QSignalSpy marking(port, &PortMasterAllPorts::MarkingStatus);
        QSignalSpy counters(port, &PortMasterAllPorts::CounterBytesReceived);
        QSignalSpy battery(port, &PortMasterAllPorts::SendBatreading);
        QSignalSpy name(port, &PortMasterAllPorts::DesignNameReceived);
        // Made after the connection is up, so the status change of connecting is not in it and a
        // count of 1 or more has to come from switching off.
        QSignalSpy status(port, &PortMasterAllPorts::MachineStatusChanged);
        QSignalSpy setupSent(port, &PortMasterAllPorts::MachineSetupSentCompleted);

        if (sender == QLatin1String("getmachinesetup"))
            port->getmachinesetup();
        else if (sender == QLatin1String("startmarkingaction"))
            port->startmarkingaction();
        else if (sender == QLatin1String("startsimulation"))
            port->startsimulation();
        else if (sender == QLatin1String("gotolocation"))
            QVERIFY(port->gotolocation(12.34, -5.0));
        else if (sender == QLatin1String("moveboundry"))
            QVERIFY(port->moveboundry(QByteArray::fromHex(bytes.toLatin1())));
        else if (sender == QLatin1String("getcountervaluesfrommachine"))
            port->getcountervaluesfrommachine();
        else if (sender == QLatin1String("gethebatteryreading"))
            port->gethebatteryreading();
        else if (sender == QLatin1String("getdesignnamefrommachine"))
            port->getdesignnamefrommachine();
        else if (sender == QLatin1String("switchoffmachine true"))
            port->switchoffmachine(true);
        else if (sender == QLatin1String("switchoffmachine false"))
            port->switchoffmachine(false);
        else if (sender == QLatin1String("sendmachinesetup"))
            QVERIFY(port->sendmachinesetup());
        // Taking with the bare prefix "CMD " means the first command after connecting is compared,
        // whichever it is: an unexpected extra command sent ahead of the right one fails here, as
        // does a missing or surplus byte.
        QCOMPARE(emulator->take(QStringLiteral("CMD ")), QStringLiteral("CMD ") + bytes);

        if (sender == QLatin1String("getmachinesetup")) {
            QVERIFY(waitFor(settings, 3000));
            // A machine never set up answers with a new machine's window.
            QCOMPARE(gMachine->XMax(), 100.0);
            QCOMPARE(gMachine->YMax(), 70.0);
        } else if (sender == QLatin1String("startmarkingaction") || sender == QLatin1String("startsimulation")) {
            // A marking is reported twice, true at its start and false at its end. Waiting for
            // both makes sure that the marking count is read after it has gone up, from 42 to 43;
            // a simulation counts as well.
            QVERIFY(QTest::qWaitFor([&] { return marking.count() == 2; }, 3000));
            QCOMPARE(marking.at(0).at(0).toBool(), true);
            QCOMPARE(marking.at(1).at(0).toBool(), false);
            QCOMPARE(port->simulation(), sender == QLatin1String("startsimulation"));
            QCOMPARE(port->markingcount(), 43);
        } else if (sender == QLatin1String("getcountervaluesfrommachine")) {
            QVERIFY(waitFor(counters, 3000));
            QCOMPARE(counters.at(0).at(0).toByteArray(), QByteArray::fromHex("0100000002000000"));
        } else if (sender == QLatin1String("gethebatteryreading")) {
            QVERIFY(waitFor(battery, 3000));
            // The signal carries the reading and the machine's clock as text, while the port also
            // keeps the reading as a number for later questions.
            QCOMPARE(battery.at(0).at(0).toString(), QStringLiteral("12.5"));
            QCOMPARE(battery.at(0).at(1).toString(), QStringLiteral("10:20:30"));
            QCOMPARE(port->batteryvalue(), 12.5);
        } else if (sender == QLatin1String("getdesignnamefrommachine")) {
            // The expected bytes are built with an explicit size of 2 because the second length
            // byte is zero, and a plain string literal would end there.
            QVERIFY(waitFor(name, 3000));
            // The stream's length bytes, then its 40-byte name field.
            QCOMPARE(name.at(0).at(0).toByteArray(),
                     QByteArray("\xb1\x00", 2) + QByteArray("EMULATOR").leftJustified(40, ' '));
        } else if (sender.startsWith(QLatin1String("switchoffmachine"))) {
            // The link ends with the machine's answer (TCP) or once the
            // command is out (serial line), from the event loop.
            QVERIFY(QTest::qWaitFor([this] { return !port->initialised(); }, 3000));
            // initialised() turning false shows that the link is gone; this shows that listeners
            // were told of it too.
            QVERIFY(status.count() >= 1);
        } else if (sender == QLatin1String("sendmachinesetup")) {
            QVERIFY(waitFor(setupSent, 3000));
        } else {
            // gotolocation() and moveboundry() end up here. No reply signal is watched for them,
            // so the end of the command is seen by the writer becoming free again.
            QVERIFY(QTest::qWaitFor([this] { return !port->commandpending(); }, 3000)); // JOGDONE
        }
    }

    void designPieces_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("length");
        for (const char* link : { "tcp", "pty" }) {
            // The lengths sit on the edges of the 320-byte pieces: nothing to send, exactly one
            // full piece, one byte more, and a design of three pieces.
            for (int length : { 0, 320, 321, 700 })
                QTest::addRow("%s %d", link, length) << QString::fromLatin1(link) << length;
        }
    }

    void designPieces()
    {
        QFETCH(QString, link);
        QFETCH(int, length);
        QVERIFY(connectOver(link));
        const QByteArray design = designStream(length);
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy progress(port, &PortMasterAllPorts::DisplayProgress);
        QVERIFY(port->senddesigntomachine(design));
        QVERIFY(waitFor(sent, 10000));
        // Each take() moves on to the next piece line, so the pieces have to match in order as
        // well as in content. The DESIGN line taken after them shows that the emulator put a whole
        // design together.
        for (const QString& piece : expectedPieces(design))
            QCOMPARE(emulator->take(QStringLiteral("PIECE ")), piece);
        QVERIFY(!emulator->take(QStringLiteral("DESIGN ")).isEmpty());
        QVERIFY(!port->commandpending());
        QVERIFY(!port->isSendingDesign());

        // The first progress report announces the full length and the last one returns to 0, so a
        // display driven by it is not left standing part way.
        QCOMPARE(progress.first().at(0).toInt(), length);
        QCOMPARE(progress.first().at(1).toBool(), true);
        QCOMPARE(progress.first().at(2).toString(), QStringLiteral("Sending Design to Machine"));
        QCOMPARE(progress.last().at(0).toInt(), 0);

        // The dump holds one signed decimal number per byte, each ended by CR LF. Splitting at the
        // line feed leaves one empty entry at the end, hence length + 1; an empty design still
        // needs the file, with nothing in it. The cast to signed char makes 0x83 read as -125 on
        // platforms where plain char is unsigned too.
        QFile dump(gDesignsFolder + QStringLiteral("sendingbytes.txt"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = dump.readAll().split('\n');
        QCOMPARE(lines.size(), length + 1);
        for (int i = 0; i < length; ++i)
            QCOMPARE(lines.at(i), QByteArray::number(int(static_cast<signed char>(design.at(i)))) + "\r");
    }

    void designRoundTrip_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("length");
        QTest::newRow("tcp") << "tcp" << 6000;
        QTest::newRow("pty") << "pty" << 2500;
    }

    void designRoundTrip()
    {
        QFETCH(QString, link);
        QFETCH(int, length);
        QVERIFY(connectOver(link));
        const QByteArray design = designStream(length);
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy received(port, &PortMasterAllPorts::DesignBytesRecieved);
        QSignalSpy progress(port, &PortMasterAllPorts::DisplayProgress);
        QVERIFY(port->senddesigntomachine(design));
        QVERIFY(waitFor(sent, 15000));
        QVERIFY(emulator->control(QStringLiteral("design")));
        // The prefix "DESIGN-HEX " is 11 characters long, and what follows it is the stored design
        // in hex. This checks the upload by itself, so that an upload and a download that spoil
        // the bytes in matching ways cannot cancel each other out.
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN-HEX ")).last().mid(11).toLatin1(), design.toHex());

        // Cleared so that first() below is the opening report of the download and not that of the
        // upload.
        progress.clear();
        port->getdesignfrommachine();
        QVERIFY(waitFor(received, 15000));
        QCOMPARE(received.at(0).at(0).toByteArray(), design);
        QCOMPARE(progress.first().at(0).toInt(), length);
        QCOMPARE(progress.first().at(2).toString(), QStringLiteral("Getting Design in Progress."));
        QVERIFY(!port->commandpending());
        QVERIFY(!port->isReceivingDesign());
    }

    void setupRecordBothWays_data() { addLinks(); }
    void setupRecordBothWays()
    {
        QFETCH(QString, link);
        QVERIFY(connectOver(link));
        DeviceIdentifier::Interface wifi;
        wifi.humanReadableName = QStringLiteral("Wi Fi");
        wifi.hardwareAddress = QStringLiteral("AA:BB:CC:DD:EE:FF");
        DeviceIdentifier::setSource([wifi] { return QList<DeviceIdentifier::Interface> { wifi }; });
        // The values sent differ from the ones written over them afterwards, so finding 120 and
        // 100.5 again proves that they came back from the machine and were not simply left in
        // gMachine.
        gMachine->SetMarkingSpeed(120);
        gMachine->SetXMax(100.5);
        gMachine->SetDeviceUUID(QStringLiteral("aa:bb:cc:dd:ee:ff"));
        QSignalSpy setupSent(port, &PortMasterAllPorts::MachineSetupSentCompleted);
        QVERIFY(port->sendmachinesetup());
        QVERIFY(waitFor(setupSent, 3000));

        gMachine->SetMarkingSpeed(1);
        gMachine->SetXMax(1);
        gMachine->SetDeviceUUID(QString());
        QSignalSpy settings(port, &PortMasterAllPorts::MachineSettingsRead);
        port->getmachinesetup();
        QVERIFY(waitFor(settings, 3000));
        QCOMPARE(gMachine->MarkSpeed(), 120);
        QCOMPARE(gMachine->XMax(), 100.5);
        // The time in the record comes from the port's clock, so the hour and year read back are
        // those of FixedNow.
        QCOMPARE(gMachine->Hour(), 23);
        QCOMPARE(gMachine->Year(), 2026);
        QCOMPARE(gMachine->DeviceUUID(), QStringLiteral("aa:bb:cc:dd:ee:ff"));
        QVERIFY(gMachine->IsMachineDeviceLocked());
        QVERIFY(!port->lockedtoother()); // same identifier in other letter case

        // The source set earlier captured its own copy of wifi, so changing the address here has
        // no effect until setSource() is called again. The record on the machine still carries the
        // old identifier, and reading it again now has to report a machine locked to another
        // device.
        wifi.hardwareAddress = QStringLiteral("11:22:33:44:55:66");
        DeviceIdentifier::setSource([wifi] { return QList<DeviceIdentifier::Interface> { wifi }; });
        port->getmachinesetup();
        // The spy already holds the first reading, so the second one is reached at a count of 2;
        // waiting for 1 would return at once with the old state.
        QVERIFY(QTest::qWaitFor([&] { return settings.count() == 2; }, 3000));
        QVERIFY(port->lockedtoother());
    }

    void batteryPoll()
    {
        LinkTimings timings = fastTimings();
        // Set before connecting, so that the poll runs at this interval from the start. The test
        // never asks for a reading itself: those it sees come from the timer.
        timings.batteryMs = 150;
        port->setTimings(timings);
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QSignalSpy battery(port, &PortMasterAllPorts::SendBatreading);
        QVERIFY(waitFor(battery, 3000));
        QCOMPARE(battery.last().at(0).toString(), QStringLiteral("12.5"));
        QVERIFY(emulator->control(QStringLiteral("battery 3.75")));
        QVERIFY(emulator->control(QStringLiteral("clock 1,2,3")));
        // A poll may fall between the two knobs: wait for a reply that
        // carries both.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return battery.last().at(0).toString() == QLatin1String("3.75")
                    && battery.last().at(1).toString() == QLatin1String("01:02:03");
            },
            3000));
        QCOMPARE(port->machineclock(), QTime(1, 2, 3));
    }

    void faultsEmergencyStopAndLog_data() { addLinks(); }
    void faultsEmergencyStopAndLog()
    {
        QFETCH(QString, link);
        QVERIFY(connectOver(link));
        QSignalSpy faults(port, &PortMasterAllPorts::FaultDetected);
        // Two reports pushed in one go have to give two signals in the same order, false for the
        // first and true for the second.
        QVERIFY(emulator->control(QStringLiteral("push faultx faulty")));
        QVERIFY(QTest::qWaitFor([&] { return faults.count() == 2; }, 3000));
        QCOMPARE(faults.at(0).at(0).toBool(), false);
        QCOMPARE(faults.at(1).at(0).toBool(), true);

        // Holds the marking open so that it does not finish by itself; otherwise the refusal and
        // the stop checked below would race with its end.
        QVERIFY(emulator->control(QStringLiteral("markhold 1")));
        QSignalSpy marking(port, &PortMasterAllPorts::MarkingStatus);
        port->startmarkingaction();
        QVERIFY(waitFor(marking, 3000));
        QVERIFY(port->markinginprogress());
        QVERIFY(!port->gotolocation(1, 1)); // refused while marking
        QVERIFY(emulator->control(QStringLiteral("push estop")));
        QVERIFY(QTest::qWaitFor([this] { return !port->markinginprogress(); }, 3000));
        QVERIFY(port->emergencystopped());
        QCOMPARE(marking.count(), 1); // the stop is no marking status
        // The same call that was refused a moment ago is accepted now, so the stop has freed the
        // port for commands. A position of 1 goes out as 10 tenths, 0A 00.
        QVERIFY(port->gotolocation(1, 1));
        QCOMPARE(emulator->take(QStringLiteral("CMD 8b")), QStringLiteral("CMD 8b0a000a00232323"));

        QSignalSpy log(port, &PortMasterAllPorts::LogBytesRecieved);
        QVERIFY(emulator->control(QStringLiteral("push log")));
        QVERIFY(waitFor(log, 3000));
        // The log arrives with its length bytes still in front: 0A 00 is 10, the 2 length bytes
        // plus two records of 4 bytes.
        QCOMPARE(log.at(0).at(0).toByteArray(), QByteArray::fromHex("0a009e9d1c6a9e9d1c6a"));
    }

    void busyRefusalAndRelease()
    {
        // Room enough to look at the busy state before the release comes.
        LinkTimings timings = fastTimings();
        timings.commandMs = 1000;
        port->setTimings(timings);
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QVERIFY(emulator->control(QStringLiteral("silent 1")));
        port->getmachinesetup();
        // Seeing the command at the emulator shows that it has really gone out. As no answer
        // comes, the port stays busy until the 1000 ms set above have passed.
        QVERIFY(!emulator->take(QStringLiteral("CMD 83")).isEmpty());
        QVERIFY(port->commandpending());
        QVERIFY(!port->gotolocation(1, 1));
        QVERIFY(QTest::qWaitFor([this] { return !port->commandpending(); }, 3000));
        // Other coordinates than in the refused call, so the line taken tells which of the two got
        // through: 2 is 20 tenths, 14 00. The count of 1 at the end shows that the refused move
        // was dropped and not kept for later.
        QVERIFY(port->gotolocation(2, 2));
        QCOMPARE(emulator->take(QStringLiteral("CMD 8b")), QStringLiteral("CMD 8b14001400232323"));
        QVERIFY(emulator->control(QStringLiteral("design")));
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD 8b")).size(), 1);
    }

    void firstUseSkipsOneConfirmation()
    {
        // Set before connecting because the port has learned of the first use by the time it is
        // initialised.
        QVERIFY(emulator->control(QStringLiteral("firstuse 1")));
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QVERIFY(port->firstuse());
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QVERIFY(port->senddesigntomachine(designStream(400)));
        // The signal is the very thing expected to stay away, so the end of the upload is read
        // from isSendingDesign(). That one skipped confirmation also clears the first-use flag,
        // and the second upload is confirmed in the usual way.
        QVERIFY(QTest::qWaitFor([this] { return !port->isSendingDesign(); }, 5000));
        QCOMPARE(sent.count(), 0);
        QVERIFY(!port->firstuse());
        QVERIFY(port->senddesigntomachine(designStream(400)));
        QVERIFY(waitFor(sent, 5000));
    }

    // Faults of the machine or the line.

    void lateReply_data() { addLinks(); }
    void lateReply()
    {
        QFETCH(QString, link);
        QVERIFY(connectOver(link));
        // 800 ms lies beyond the 300 ms of the command time-out but inside the 2000 ms of the
        // watchdog and the 3000 ms of the reply waits. The answer must still be delivered and the
        // link kept.
        QVERIFY(emulator->control(QStringLiteral("delay 800")));
        QSignalSpy counters(port, &PortMasterAllPorts::CounterBytesReceived);
        port->getcountervaluesfrommachine();
        QVERIFY(waitFor(counters, 5000));
        QVERIFY(port->initialised());
    }

    void counterQuestionEndsTold_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("knob");
        // The 90 in the knobs is the command byte of the counter question, so other answers are
        // left as they are. There is no row for TCP without an answer: silence there drops the
        // link, which silenceDropsTheLink() covers.
        QTest::newRow("tcp, answer cut short") << "tcp"
                                               << "truncate 90";
        QTest::newRow("pty, answer cut short") << "pty"
                                               << "truncate 90";
        QTest::newRow("pty, no answer") << "pty"
                                        << "mute 90";
    }

    // The counters asked for never come whole: the question keeps the
    // writer until the watchdog gives it up and says so; the link carries
    // on.
    void counterQuestionEndsTold()
    {
        QFETCH(QString, link);
        QFETCH(QString, knob);
        QVERIFY(connectOver(link));
        // The question is refused while another command is pending, so the writer has to be free
        // before it is asked.
        QVERIFY(QTest::qWaitFor([this] { return !port->commandpending(); }, 5000));
        QVERIFY(emulator->control(knob));
        QSignalSpy counters(port, &PortMasterAllPorts::CounterBytesReceived);
        QSignalSpy unanswered(port, &PortMasterAllPorts::CommandUnanswered);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        QVERIFY(port->getcountervaluesfrommachine());
        QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
        QVERIFY(waitFor(unanswered, 10000));
        QCOMPARE(counters.count(), 0);
        QCOMPARE(failure.count(), 0);
        QVERIFY(port->initialised());
        QVERIFY(!port->commandpending());
        QSignalSpy battery(port, &PortMasterAllPorts::SendBatreading);
        // The link has to be of use after the question was given up, and the bytes of a cut answer
        // must not spoil the next one. The last count shows that the watchdog spoke once and was
        // not set off again by this exchange.
        port->gethebatteryreading();
        QVERIFY(waitFor(battery, 5000));
        QCOMPARE(unanswered.count(), 1);
    }

    void silenceDropsTheLink()
    {
        LinkTimings timings = fastTimings();
        // Below the watchdog's 2000 ms, so the reply wait is the first to run out. The status spy
        // is made after connecting and so sees the drop alone.
        timings.tcpReplyWaitMs = 500;
        port->setTimings(timings);
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QVERIFY(emulator->control(QStringLiteral("silent 1")));
        QSignalSpy status(port, &PortMasterAllPorts::MachineStatusChanged);
        port->gethebatteryreading();
        QVERIFY(waitFor(status, 3000));
        QVERIFY(!port->initialised());
        QVERIFY(!port->commandpending());
    }

    void silentMachineFailsTheUpload_data() { addLinks(); }
    void silentMachineFailsTheUpload()
    {
        QFETCH(QString, link);
        LinkTimings timings = fastTimings();
        // Two limits are lowered because the links differ: the TCP reply wait ends at 500 ms,
        // while the serial one stays at 3000 ms, which leaves the 1000 ms watchdog as the shorter
        // limit on the pseudo-terminal.
        timings.tcpReplyWaitMs = 500;
        timings.commandWatchdogMs = 1000;
        port->setTimings(timings);
        QVERIFY(connectOver(link));
        QVERIFY(emulator->control(QStringLiteral("silent 1")));
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        QSignalSpy progress(port, &PortMasterAllPorts::DisplayProgress);
        port->senddesigntomachine(designStream(1000));
        QVERIFY(waitFor(failure, 5000));
        QCOMPARE(sent.count(), 0);
        QVERIFY(!port->isSendingDesign());
        QVERIFY(!port->commandpending());
        // A failed upload too has to bring the progress back to 0, or the display would stay where
        // the upload broke off.
        QCOMPARE(progress.last().at(0).toInt(), 0);
    }

    void brokenFrames_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<bool>("designArrives");
        for (const char* link : { "tcp", "pty" }) {
            // Split and junk are disturbances the port has to read through to the whole design. A
            // truncated reply cannot be completed, so it has to end in a failure and no design.
            QTest::addRow("%s split", link) << QString::fromLatin1(link) << "split 16" << true;
            QTest::addRow("%s junk", link) << QString::fromLatin1(link) << "junk zz|+" << true;
            QTest::addRow("%s truncated", link) << QString::fromLatin1(link) << "truncate" << false;
        }
    }

    void brokenFrames()
    {
        QFETCH(QString, link);
        QFETCH(QString, knob);
        QFETCH(bool, designArrives);
        // Cut into arbitrary reads, a design holding "+++++" cannot always
        // be told from its frame's end: that case is left to whole reads.
        const QByteArray design = designStream(900, false);
        QVERIFY(emulator->control(QStringLiteral("storedesign ") + QString::fromLatin1(design.toHex())));
        QVERIFY(connectOver(link));
        // Turned on after connecting, so that the disturbance hits the design and not the opening
        // exchange.
        QVERIFY(emulator->control(knob));
        QSignalSpy received(port, &PortMasterAllPorts::DesignBytesRecieved);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        port->getdesignfrommachine();
        if (designArrives) {
            QVERIFY(waitFor(received, 10000));
            QCOMPARE(received.at(0).at(0).toByteArray(), design);
        } else {
            QVERIFY(waitFor(failure, 5000));
            QCOMPARE(received.count(), 0);
        }
        // The link carries on.
        QVERIFY(emulator->control(QStringLiteral("split 0")));
        // The reading has to come through clean: remains of a broken design left in the receive
        // buffer would end up in front of this reply.
        QSignalSpy battery(port, &PortMasterAllPorts::SendBatreading);
        port->gethebatteryreading();
        QVERIFY(waitFor(battery, 3000));
        QCOMPARE(battery.at(0).at(0).toString(), QStringLiteral("12.5"));
    }

    void linkDroppedMidUpload_data() { addLinks(); }
    void linkDroppedMidUpload()
    {
        QFETCH(QString, link);
        QVERIFY(connectOver(link));
        // 1500 bytes make five pieces, so a drop after the first leaves the upload with most of
        // its bytes unsent.
        QVERIFY(emulator->control(QStringLiteral("dropafterpieces 1")));
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        QSignalSpy status(port, &PortMasterAllPorts::MachineStatusChanged);
        port->senddesigntomachine(designStream(1500));
        QVERIFY(QTest::qWaitFor([&] { return !port->initialised(); }, 5000));
        QVERIFY(failure.count() >= 1);
        QVERIFY(status.count() >= 1);
        QCOMPARE(sent.count(), 0);
        QVERIFY(!port->isSendingDesign());
        QVERIFY(!port->commandpending());
    }

    void linkDroppedMidDownload_data() { addLinks(); }
    void linkDroppedMidDownload()
    {
        QFETCH(QString, link);
        QVERIFY(emulator->control(QStringLiteral("storedesign ") + QString::fromLatin1(designStream(1200).toHex())));
        QVERIFY(emulator->control(QStringLiteral("dropafterdownload 2")));
        QVERIFY(connectOver(link));
        QSignalSpy received(port, &PortMasterAllPorts::DesignBytesRecieved);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        port->getdesignfrommachine();
        QVERIFY(QTest::qWaitFor([&] { return !port->initialised(); }, 5000));
        QVERIFY(failure.count() >= 1);
        // The part that did arrive must not be handed on as if it were a design.
        QCOMPARE(received.count(), 0);
        QVERIFY(!port->isReceivingDesign());

        // A new connection starts clean (a dropped pseudo-terminal comes
        // back under a new name), and nothing the old one left behind (a
        // write that failed on it as it went) ends it: it takes commands.
        if (link == QLatin1String("pty"))
            emulator->ptyPath = emulator->take(QStringLiteral("PTY ")).mid(4);
        // Failures of the old link are forgotten here, so the count of 0 at the end speaks of the
        // new connection alone.
        failure.clear();
        QVERIFY(connectOver(link));
        QVERIFY(!port->commandpending());
        QVERIFY(!port->isReceivingDesign());
        QSignalSpy battery(port, &PortMasterAllPorts::SendBatreading);
        port->gethebatteryreading();
        QVERIFY(waitFor(battery, 3000));
        QVERIFY(port->initialised());
        QCOMPARE(failure.count(), 0);
    }

    void linkLostWhileMarkingStartsIdle()
    {
        QVERIFY(connectOver(QStringLiteral("tcp")));
        // The marking is held open so that it is still running when the link goes. A port that
        // remembered it after reconnecting would refuse the move at the end, as gotolocation()
        // does during a marking.
        QVERIFY(emulator->control(QStringLiteral("markhold 1")));
        port->startmarkingaction();
        QVERIFY(QTest::qWaitFor([this] { return port->markinginprogress(); }, 3000));
        QVERIFY(emulator->control(QStringLiteral("drop")));
        QVERIFY(QTest::qWaitFor([this] { return !port->initialised(); }, 3000));
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QVERIFY(!port->markinginprogress());
        QVERIFY(port->gotolocation(1, 1));
    }

    void repeatedDesignRequests_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::addColumn<bool>("designArrives");
        // Two repeats mean three requests: the first one and one after each repeat. The 50 has to
        // stay above maxDesignRepeats, so that the port gives up before the emulator would send
        // the design.
        QTest::newRow("two repeats") << 2 << true;
        QTest::newRow("endless repeats") << 50 << false;
    }

    void repeatedDesignRequests()
    {
        QFETCH(int, repeats);
        QFETCH(bool, designArrives);
        QVERIFY(emulator->control(QStringLiteral("repeat %1").arg(repeats)));
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QSignalSpy received(port, &PortMasterAllPorts::DesignBytesRecieved);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        port->getdesignfrommachine();
        if (designArrives) {
            QVERIFY(waitFor(received, 5000));
            for (int request = 0; request < 3; ++request)
                QVERIFY(!emulator->take(QStringLiteral("CMD 85")).isEmpty());
            // Lines already taken are still counted here, so this says that the requests were
            // exactly three and not merely three or more.
            QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD 85")).size(), 3);
        } else {
            QVERIFY(waitFor(failure, 5000));
            // The loop runs from 0 up to and including maxDesignRepeats and so takes the first
            // request plus the permitted repeats. The round trip after it gives one request too
            // many the time to show up in the exact count.
            for (int request = 0; request <= port->timings().maxDesignRepeats; ++request)
                QVERIFY(!emulator->take(QStringLiteral("CMD 85")).isEmpty());
            QVERIFY(emulator->control(QStringLiteral("design")));
            QCOMPARE(emulator->linesStartingWith(QStringLiteral("CMD 85")).size(),
                     1 + port->timings().maxDesignRepeats);
            QVERIFY(!port->commandpending());
        }
    }

    void shortSetupRecordRefused()
    {
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QVERIFY(emulator->control(QStringLiteral("shortsetup 60")));
        // A value to recognise afterwards: a record that is too short must be refused before it
        // changes the machine settings, so 77 has to survive.
        gMachine->SetMarkingSpeed(77);
        QSignalSpy settings(port, &PortMasterAllPorts::MachineSettingsRead);
        QSignalSpy failure(port, &PortMasterAllPorts::LinkFailure);
        port->getmachinesetup();
        QVERIFY(waitFor(failure, 3000));
        QCOMPARE(settings.count(), 0);
        QCOMPARE(gMachine->MarkSpeed(), 77);
        QVERIFY(!port->commandpending());
    }

    void strayConfirmationsIgnored()
    {
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        // With 300 bytes the design fits into one piece, which is why a single PIECE line is
        // expected at the end; a second one would mean that the port answered the stray request
        // for more.
        QVERIFY(port->senddesigntomachine(designStream(300)));
        QVERIFY(waitFor(sent, 3000));
        // More requests and a second confirmation with nothing being sent.
        QSignalSpy battery(port, &PortMasterAllPorts::SendBatreading);
        // The battery message is pushed last as a marker: once its reading arrives, the two stray
        // messages before it have been through the port.
        QVERIFY(emulator->control(QStringLiteral("push sendmore recdcomplete battery")));
        QVERIFY(waitFor(battery, 3000));
        QCOMPARE(sent.count(), 1);
        // Whatever the program wrote meanwhile reaches the machine before this.
        QSignalSpy counters(port, &PortMasterAllPorts::CounterBytesReceived);
        port->getcountervaluesfrommachine();
        QVERIFY(waitFor(counters, 3000));
        QVERIFY(!emulator->take(QStringLiteral("CMD 90")).isEmpty());
        QCOMPARE(emulator->linesStartingWith(QStringLiteral("PIECE")).size(), 1);
        QVERIFY(emulator->linesStartingWith(QStringLiteral("IGNORED")).isEmpty());
    }

    void watchdogReleasesAStuckCommand()
    {
        QVERIFY(connectOver(QStringLiteral("tcp")));
        QVERIFY(emulator->control(QStringLiteral("silent 1")));
        // The silent emulator does not report the jog as done, so the command stays pending until
        // something else releases it.
        QVERIFY(port->gotolocation(3, 3));
        // A fault report during the jog restarts the battery timer, which
        // keeps the command time-out from releasing the writer.
        QSignalSpy faults(port, &PortMasterAllPorts::FaultDetected);
        QVERIFY(emulator->control(QStringLiteral("push faultx")));
        QVERIFY(waitFor(faults, 3000));
        QVERIFY(port->commandpending());
        QVERIFY(QTest::qWaitFor([this] { return !port->commandpending(); }, 5000));
        // The emulator has to answer again before the last check, which shows that the writer
        // released by the watchdog takes commands and that the link has outlived the stuck one.
        QVERIFY(emulator->control(QStringLiteral("silent 0")));
        QSignalSpy battery(port, &PortMasterAllPorts::SendBatreading);
        port->gethebatteryreading();
        QVERIFY(waitFor(battery, 3000));
    }
};

// Runs the tests on a QCoreApplication: the event loop that sockets, timers and spies need is
// there, but no display is required.
QTEST_GUILESS_MAIN(tst_portmaster)
#include "tst_portmaster.moc"
