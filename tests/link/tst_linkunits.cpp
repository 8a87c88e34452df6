// The link's pieces that need no machine: command bytes, the setup record,
// the reply parser, this computer's identifier, the loopback guard, the
// retry loop that sends again what a busy machine refused, and the serial
// sender's failures.
#include <QtTest>

#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sched.h>
#include <unistd.h>

#include "deviceidentifier.h"
#include "globals.h"
#include "linkaddresses.h"
#include "machinecommands.h"
#include "machinesetuprecord.h"
#include "machinetype.h"
#include "markingwatch.h"
#include "replyparser.h"
#include "retryloop.h"
#include "linepacing.h"
#include "serialpacer.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

using Kind = ReplyParser::Kind;

QString kindName(Kind kind)
{
    static const char* const names[] = { "DesignDownloadStarted",
                                         "DownloadProgress",
                                         "DesignNeedMore",
                                         "DesignComplete",
                                         "DownloadFailed",
                                         "RepeatDesign",
                                         "DesignName",
                                         "Counter",
                                         "FaultYAxis",
                                         "FaultXAxis",
                                         "Firmware",
                                         "SwitchedOff",
                                         "MarkingProgress",
                                         "EmergencyStop",
                                         "SetupBlock",
                                         "SetupReceived",
                                         "Battery",
                                         "SendMoreData",
                                         "DesignReceivedComplete",
                                         "MarkingComplete",
                                         "LogData",
                                         "JogDone",
                                         "Unknown",
                                         "Ignored" };
    return QLatin1String(names[int(kind)]);
}

// The frames handled, in order, leaving out download progress.
QStringList frameKinds(const QVector<ReplyParser::Event>& events)
{
    QStringList names;
    for (const ReplyParser::Event& event : events) {
        if (event.kind != Kind::DownloadProgress)
            names << kindName(event.kind);
    }
    return names;
}

QVector<ReplyParser::Event> feedAll(ReplyParser& parser, const QList<QByteArray>& chunks)
{
    QVector<ReplyParser::Event> events;
    for (const QByteArray& chunk : chunks)
        events += parser.feed(chunk);
    return events;
}

QByteArray frame(const QByteArray& keyword, const QByteArray& payload = QByteArray())
{
    return "|||||" + keyword + payload + "+++++";
}

// A design stream of the given length whose body is full of the frame
// marks, so cutting it at the first tail would go wrong.
QByteArray awkwardStream(int length)
{
    QByteArray stream;
    const QByteArray pattern("+++++|||||\0\x7f", 12);
    while (stream.size() < length)
        stream += pattern;
    stream.truncate(length);
    stream[0] = char(length & 0xFF);
    stream[1] = char(length >> 8);
    return stream;
}

DeviceIdentifier::Interface nic(const QString& name, const QString& address,
                                QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown,
                                bool loopback = false)
{
    DeviceIdentifier::Interface entry;
    entry.humanReadableName = name;
    entry.hardwareAddress = address;
    entry.type = type;
    entry.loopback = loopback;
    return entry;
}

}

Q_DECLARE_METATYPE(QList<DeviceIdentifier::Interface>)

class tst_linkunits : public QObject
{
    Q_OBJECT
private slots:
    // The test frame sets it too; running the binary by hand must not differ.
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }
    void init() { testsupport::resetToDefaults(); }

    void makePoint_data();
    void makePoint();
    void tenths_data();
    void tenths();
    void designPieces_data();
    void designPieces();

    void setupRecordBytes();
    void setupRecordFieldsKeepTheirWidth();
    void setupRecordRoundTrip();
    void setupRecordRefusedOrPartial_data();
    void setupRecordRefusedOrPartial();

    void frames_data();
    void frames();
    void battery_data();
    void battery();
    void firmwareAndMarkingCount_data();
    void firmwareAndMarkingCount();
    void designDownload();
    void designDownloadLimits_data();
    void designDownloadLimits();
    void binaryPayloadsHoldingFrameMarks();
    void bufferIsCapped();

    void deviceIdentifier_data();
    void deviceIdentifier();
    void loopbackGuard_data();
    void loopbackGuard();
    void addressesFromEnvironment();

    void markingSilenceBound_data();
    void markingSilenceBound();
    void markingQuietBeforeTheBound();

    void retryLoopRuns_data();
    void retryLoopRuns();
    void retryLoopStopped();
    void retryLoopStoppedOrRestartedByItsTry_data();
    void retryLoopStoppedOrRestartedByItsTry();

    void writeFailureOfAPortClosedSince_data();
    void writeFailureOfAPortClosedSince();
    void senderTallyOfWaitingAndLateness();
    void senderRealTimeSwitchTakenUpAtTheNextBatch();
    void linePacingCountsFromTheLineBeingFree_data();
    void linePacingCountsFromTheLineBeingFree();
};

void tst_linkunits::makePoint_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zero") << 0 << QByteArray::fromHex("0000");
    QTest::newRow("123") << 123 << QByteArray::fromHex("7b00");
    QTest::newRow("1005") << 1005 << QByteArray::fromHex("ed03");
    QTest::newRow("negative") << -5 << QByteArray::fromHex("0000");
    QTest::newRow("beyond 16 bits") << 70000 << QByteArray::fromHex("7011");
}

void tst_linkunits::makePoint()
{
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MachineCommands::make_point(value), bytes);
}

void tst_linkunits::tenths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("12.34") << 12.34 << 123;
    QTest::newRow("-5") << -5.0 << -50;
    QTest::newRow("0.55 truncates") << 0.55 << 5;
    QTest::newRow("100.5") << 100.5 << 1005;
    // 2.3 x 10 is 22.999... in binary floating point.
    QTest::newRow("2.3 is not 22") << 2.3 << 23;
    QTest::newRow("not a number") << qQNaN() << 0;
}

void tst_linkunits::tenths()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(MachineCommands::tenths(value), expected);
}

void tst_linkunits::designPieces_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("pieceSizes");
    QTest::newRow("empty") << 0 << QList<int> { 3 };
    QTest::newRow("one byte") << 1 << QList<int> { 4 };
    QTest::newRow("320") << 320 << QList<int> { 323 };
    QTest::newRow("321") << 321 << QList<int> { 323, 4 };
    QTest::newRow("641") << 641 << QList<int> { 323, 323, 4 };
}

void tst_linkunits::designPieces()
{
    QFETCH(int, length);
    QFETCH(QList<int>, pieceSizes);
    QByteArray remainder(length, 'x');
    QList<int> sizes;
    QByteArray joined;
    do {
        const QByteArray piece = MachineCommands::takePiece(remainder);
        sizes << piece.size();
        QCOMPARE(piece.right(3), remainder.isEmpty() ? QByteArray("###") : QByteArray("$$$"));
        joined += piece.left(piece.size() - 3);
    } while (!remainder.isEmpty());
    QCOMPARE(sizes, pieceSizes);
    QCOMPARE(joined, QByteArray(length, 'x'));
}

void tst_linkunits::setupRecordBytes()
{
    gMachine->SetDotDistance(0.55);
    gMachine->SetXMax(100.5);
    gMachine->SetMarkingSpeed(300);
    const QByteArray record = MachineSetupRecord::build(gMachine, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    QCOMPARE(record.size(), 111);
    QCOMPARE(quint8(record[0]), quint8(44)); // 300 loses its high bits
    QCOMPARE(quint8(record[5]), quint8(5));
    QCOMPARE(record.mid(25, 2), QByteArray::fromHex("ed03"));
    QCOMPARE(record.mid(16, 9), QByteArray::fromHex("3a3b171f0c1a046d01"));
    QCOMPARE(record.mid(41, 50), QByteArray("@@") + QByteArray(48, ' '));
    QCOMPARE(record.mid(91, 20), QByteArray(20, ' '));
}

void tst_linkunits::setupRecordFieldsKeepTheirWidth()
{
    // Letters beyond ASCII once grew the record and shifted the password.
    gMachine->SetDeviceUUID(QStringLiteral("  Gerät-ÄÖÜ-%1  ").arg(QString(40, QLatin1Char('x'))));
    gMachine->SetUUIDResetPassword(QStringLiteral("pässwort-that-is-far-too-long"));
    const QByteArray record = MachineSetupRecord::build(gMachine, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    QCOMPARE(record.size(), 111);
    QCOMPARE(record.mid(41, 40), QByteArray("Ger\xe4t-\xc4\xd6\xdc-xxxxxxxxxxxxxxxxxxxxxxxxxxxx@@"));
    QCOMPARE(record.mid(81, 10), QByteArray(10, ' '));
    QCOMPARE(record.mid(91, 20), QByteArray("p\xe4sswort-that-is-far"));
}

void tst_linkunits::setupRecordRoundTrip()
{
    gMachine->SetMarkingSpeed(120);
    gMachine->SetDotDistance(0.55);
    gMachine->SetXMax(100.5);
    gMachine->SetYMax(63.2);
    gMachine->SetStepsPerRev(machinetype::XOrientation, 400);
    gMachine->SetRedRatio(machinetype::YOrientation, 2.5);
    gMachine->SetDistRev(machinetype::XOrientation, 40.1);
    gMachine->SetHomeBeforeOperation(true);
    gMachine->SetDeviceUUID(QStringLiteral("AA:BB:CC:DD:EE:FF"));
    gMachine->SetUUIDResetPassword(QStringLiteral("open"));
    const QByteArray record = MachineSetupRecord::build(gMachine, QDateTime(QDate(2031, 7, 4), QTime(8, 9, 10)));

    machinetype readBack;
    QVERIFY(MachineSetupRecord::apply(record, &readBack));
    QCOMPARE(readBack.MarkSpeed(), 120);
    QCOMPARE(readBack.DotDistance(), 0.5);
    QCOMPARE(readBack.XMax(), 100.5);
    QCOMPARE(readBack.YMax(), 63.2);
    QCOMPARE(readBack.StepsPerRev(machinetype::XOrientation), 400.0);
    QCOMPARE(readBack.RedRatio(machinetype::YOrientation), 2.5);
    QCOMPARE(readBack.DistRev(machinetype::XOrientation), 40.1);
    QVERIFY(readBack.HomeBeforeOperation());
    QCOMPARE(readBack.Year(), 2031);
    QCOMPARE(readBack.Hour(), 8);
    QCOMPARE(readBack.DeviceUUID(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
    QCOMPARE(readBack.UUIDResetPassword(), QStringLiteral("open") + QString(16, QLatin1Char(' ')));
}

void tst_linkunits::setupRecordRefusedOrPartial_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("device");
    // A 100 x 70 mm marking window and nothing else.
    QByteArray plain(111, '\0');
    plain.replace(25, 4, QByteArray("\xe8\x03\xbc\x02", 4));
    QTest::newRow("110 bytes refused") << QByteArray(110, '\x05') << false << QString();
    QTest::newRow("no @@: no device") << QByteArray(plain).replace(41, 6, "ABC123") << true << QString();
    // An erased machine's window marks nothing: the record is not taken.
    QTest::newRow("0 x 0 mm window refused")
        << QByteArray(plain).replace(25, 4, QByteArray(4, '\0')).replace(41, 4, "ID@@") << false << QString();
    QTest::newRow("0 mm wide refused") << QByteArray(plain).replace(25, 2, QByteArray(2, '\0')).replace(41, 4, "ID@@")
                                       << false << QString();
    QTest::newRow("0 mm high refused") << QByteArray(plain).replace(27, 2, QByteArray(2, '\0')).replace(41, 4, "ID@@")
                                       << false << QString();
    QByteArray zero(111, ' ');
    zero.replace(41, 8, QByteArray("AB\0CD@@x", 8));
    QTest::newRow("text ends at zero") << zero << true << QStringLiteral("AB");
    QTest::newRow("longer input uses 111")
        << QByteArray(111, ' ').replace(41, 4, "ID@@") + "extra" << true << QStringLiteral("ID");
}

void tst_linkunits::setupRecordRefusedOrPartial()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, applied);
    QFETCH(QString, device);
    gMachine->SetDeviceUUID(QStringLiteral("before"));
    gMachine->SetMarkingSpeed(77);
    QCOMPARE(MachineSetupRecord::apply(record, gMachine), applied);
    QCOMPARE(gMachine->DeviceUUID(), applied ? device : QStringLiteral("before"));
    if (!applied)
        QCOMPARE(gMachine->MarkSpeed(), 77);
    else
        QVERIFY(gMachine->XMax() > 0 && gMachine->YMax() > 0);
}

void tst_linkunits::frames_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("kinds");
    using L = QList<QByteArray>;
    QTest::newRow("two frames in one read")
        << L { frame("FAULTXAXIS") + frame("FAULTYAXIS") } << QStringList { "FaultXAxis", "FaultYAxis" };
    QTest::newRow("split over reads") << L { "|||||BAT", "TERY 3.", "7+++", "++" } << QStringList { "Battery" };
    QTest::newRow("junk before a frame") << L { "\x01zz+|" + frame("SETUPRECD") } << QStringList { "SetupReceived" };
    QTest::newRow("longer run of heads") << L { "|||||||JOGDONE+++++" } << QStringList { "JogDone" };
    QTest::newRow("tail without head") << L { "xx+++++" + frame("JOGDONE") } << QStringList { "JogDone" };
    QTest::newRow("truncated then whole") << L { "|||||COUNT", frame("BATTERY", "3.7") } << QStringList { "Battery" };
    QTest::newRow("keyword inside a name") << L { frame("DESIGNNAME", "SWITCHEDOFF") } << QStringList { "DesignName" };
    QTest::newRow("SENDMOREDATA inside a name")
        << L { frame("DESIGNNAME", "x SENDMOREDATA") } << QStringList { "DesignName" };
    QTest::newRow("firmware text after a line end")
        << L { "|||||\r\nQuendaric Firmware Version1.02 :7: FirstUse+++++" } << QStringList { "Firmware" };
    QTest::newRow("DESIGNMORE with no download") << L { frame("DESIGNMORE", "abc") } << QStringList { "Ignored" };
    QTest::newRow("unknown keyword") << L { frame("HELLO") } << QStringList { "Unknown" };
    QTest::newRow("incomplete waits") << L { "|||||BATTERY 3.7++" } << QStringList {};
    QTest::newRow("marking in order") << L { frame("MARKINGPROGRESS") + frame("MARKINGCOMPLETE", ":12:") }
                                      << QStringList { "MarkingProgress", "MarkingComplete" };
}

void tst_linkunits::frames()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, kinds);
    ReplyParser parser;
    QCOMPARE(frameKinds(feedAll(parser, chunks)), kinds);
}

void tst_linkunits::battery_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("hasClock");
    QTest::addColumn<QString>("clock");
    QTest::newRow("value and clock") << QByteArray(" 12.5,10,20,30 ") << 12.5 << true << "10:20:30";
    QTest::newRow("value only") << QByteArray("3.7") << 3.7 << false << "";
    QTest::newRow("not a number") << QByteArray("abc") << 0.0 << false << "";
    QTest::newRow("clock out of range") << QByteArray("1,25,61,0") << 1.0 << true << "";
}

void tst_linkunits::battery()
{
    QFETCH(QByteArray, payload);
    QFETCH(double, value);
    QFETCH(bool, hasClock);
    QFETCH(QString, clock);
    ReplyParser parser;
    const QVector<ReplyParser::Event> events = parser.feed(frame("BATTERY", payload));
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].value, value);
    QCOMPARE(events[0].flag, hasClock);
    QCOMPARE(events[0].time.isValid() ? events[0].time.toString(QStringLiteral("HH:mm:ss")) : QString(), clock);
}

void tst_linkunits::firmwareAndMarkingCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("firstUse");
    QTest::newRow("firmware") << frame("Quendaric Firmware Version2.15 Count:42:") << "2.15" << 42 << false;
    QTest::newRow("first use") << frame("Quendaric Firmware Version2.15:00017: FirstUse") << "2.15" << 17 << true;
    QTest::newRow("count not a number") << frame("Quendaric Firmware Version2.1:x:") << "2.1:" << 0 << false;
    QTest::newRow("one colon") << frame("Quendaric Firmware Version9:") << "9:" << 0 << false;
    QTest::newRow("marking complete") << frame("MARKINGCOMPLETE", ": 99 :") << QString() << 99 << false;
}

void tst_linkunits::firmwareAndMarkingCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QFETCH(int, count);
    QFETCH(bool, firstUse);
    ReplyParser parser;
    const QVector<ReplyParser::Event> events = parser.feed(bytes);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].text, version);
    QCOMPARE(events[0].number, count);
    QCOMPARE(events[0].flag, firstUse);
}

void tst_linkunits::designDownload()
{
    // 700 bytes announced, 300 brought by the first frame.
    const QByteArray stream = awkwardStream(700);
    ReplyParser parser;
    QVector<ReplyParser::Event> events = parser.feed(frame("DESIGNDATA", stream.left(300)));
    QCOMPARE(frameKinds(events), (QStringList { "DesignDownloadStarted", "DesignNeedMore" }));
    QCOMPARE(events[0].number, 700);
    QVERIFY(parser.downloading());
    // The next piece arrives in reads that end right after a "+++++" of
    // the design: it is as long as the first piece, so the parser waits.
    const QByteArray second = frame("DESIGNMORE", stream.mid(300, 300));
    const int cut = second.indexOf("+++++", 40) + 5;
    events = feedAll(parser, { second.left(cut), second.mid(cut) });
    QCOMPARE(frameKinds(events), QStringList { "DesignNeedMore" });
    QCOMPARE(events.last().number, 600);
    // The last piece split in three reads.
    const QByteArray last = frame("DESIGNMORE", stream.mid(600));
    events = feedAll(parser, { last.left(40), last.mid(40, 50), last.mid(90) });
    QCOMPARE(frameKinds(events), QStringList { "DesignComplete" });
    QCOMPARE(events.last().payload, stream);
    QVERIFY(!parser.downloading());

    // A first frame cut short by the next reply: the reply survives and the
    // download stays open for the port to give up on.
    ReplyParser broken;
    events = broken.feed(frame("DESIGNDATA", stream.left(300)).left(197) + frame("BATTERY", "3.7"));
    QCOMPARE(frameKinds(events), (QStringList { "DesignDownloadStarted", "Battery" }));
    QVERIFY(broken.downloading());
}

void tst_linkunits::designDownloadLimits_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("completeSize");
    using L = QList<QByteArray>;
    QTest::newRow("overshoot is cut to the total") << L { frame("DESIGNDATA", awkwardStream(200) + "tail bytes") }
                                                   << QStringList { "DesignDownloadStarted", "DesignComplete" } << 200;
    QTest::newRow("total below the header")
        << L { frame("DESIGNDATA", QByteArray::fromHex("0500aabbcc")) } << QStringList { "DownloadFailed" } << -1;
    QTest::newRow("no length at all") << L { frame("DESIGNDATA", "x") }
                                      << QStringList { "DesignDownloadStarted", "DownloadFailed" } << -1;
    QTest::newRow("repeat ends the download")
        << L { frame("DESIGNDATA", awkwardStream(400).left(100)), frame("REPEATDESIGN"), frame("DESIGNMORE", "x") }
        << QStringList { "DesignDownloadStarted", "DesignNeedMore", "RepeatDesign", "Ignored" } << -1;
}

void tst_linkunits::designDownloadLimits()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, kinds);
    QFETCH(int, completeSize);
    ReplyParser parser;
    const QVector<ReplyParser::Event> events = feedAll(parser, chunks);
    QCOMPARE(frameKinds(events), kinds);
    if (completeSize >= 0)
        QCOMPARE(events.last().payload.size(), completeSize);
    QVERIFY(!parser.downloading());
}

void tst_linkunits::binaryPayloadsHoldingFrameMarks()
{
    ReplyParser parser;
    QByteArray record(111, '+');
    record.replace(50, 5, "|||||");
    QVector<ReplyParser::Event> events = parser.feed(frame("SETUPBLK", record) + frame("SETUPRECD"));
    QCOMPARE(frameKinds(events), (QStringList { "SetupBlock", "SetupReceived" }));
    QCOMPARE(events[0].payload, record);

    // A text payload ending in "+" keeps it: the tail is the last five.
    events = parser.feed("|||||DESIGNNAMEab+++++++");
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].payload, QByteArray("ab++"));

    QByteArray log = QByteArray::fromHex("0a00") + "+++++|||||";
    log[0] = char(log.size());
    events = parser.feed(frame("LOGDATA", log));
    QCOMPARE(frameKinds(events), QStringList { "LogData" });
    QCOMPARE(events[0].payload, log);
}

void tst_linkunits::bufferIsCapped()
{
    ReplyParser parser;
    const QByteArray junk(64 * 1024, 'j');
    for (int i = 0; i < 8; ++i)
        QVERIFY(parser.feed(junk).isEmpty());
    QVERIFY(parser.buffered() <= ReplyParser::MaxBuffered);
    // A frame after the flood still comes through.
    QCOMPARE(frameKinds(parser.feed(frame("JOGDONE"))), QStringList { "JogDone" });
    QVERIFY(parser.buffered() == 0);
}

void tst_linkunits::deviceIdentifier_data()
{
    using List = QList<DeviceIdentifier::Interface>;
    QTest::addColumn<List>("interfaces");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("wi-fi is not wi fi") << List { nic("Ethernet", "11:11:11:11:11:11"),
                                                  nic("Wi-Fi", "22:22:22:22:22:22") }
                                        << "11:11:11:11:11:11";
    QTest::newRow("wi fi before ethernet")
        << List { nic("Ethernet", "11:11:11:11:11:11"), nic("Wi Fi 2", "22:22:22:22:22:22") } << "22:22:22:22:22:22";
    QTest::newRow("loopback only") << List { nic("Loopback Pseudo-Interface 1", "00:00:00:00:00:00",
                                                 QNetworkInterface::Loopback, true) }
                                   << "";
    QTest::newRow("wireless first on other names")
        << List { nic("eth0", "11:11:11:11:11:11", QNetworkInterface::Ethernet),
                  nic("wlan0", "22:22:22:22:22:22", QNetworkInterface::Wifi) }
        << "22:22:22:22:22:22";
    QTest::newRow("ethernet with an address")
        << List { nic("lo", "00:00:00:00:00:00", QNetworkInterface::Loopback, true),
                  nic("eth1", "00:00:00:00:00:00", QNetworkInterface::Ethernet),
                  nic("enp3s0", "33:33:33:33:33:33", QNetworkInterface::Ethernet) }
        << "33:33:33:33:33:33";
    QTest::newRow("any other with an address")
        << List { nic("lo", "00:00:00:00:00:00", QNetworkInterface::Loopback, true),
                  nic("tun0", "44:44:44:44:44:44", QNetworkInterface::Virtual) }
        << "44:44:44:44:44:44";
}

void tst_linkunits::deviceIdentifier()
{
    QFETCH(QList<DeviceIdentifier::Interface>, interfaces);
    QFETCH(QString, chosen);
    DeviceIdentifier::setSource([interfaces] { return interfaces; });
    QCOMPARE(DeviceIdentifier::current(), chosen);
    DeviceIdentifier::setSource({});
}

void tst_linkunits::loopbackGuard_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("127.8.9.10") << "127.8.9.10" << true;
    QTest::newRow("access point") << "192.168.205.60" << false;
    QTest::newRow("machine") << "192.168.202.60" << false;
    QTest::newRow("host name") << "localhost" << false;
    QTest::newRow("IPv6 loopback") << "::1" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_linkunits::loopbackGuard()
{
    QFETCH(QString, host);
    QFETCH(bool, allowed);
    QVERIFY(LinkAddresses::loopbackOnly());
    QCOMPARE(LinkAddresses::isAllowed(host), allowed);
}

void tst_linkunits::addressesFromEnvironment()
{
    QCOMPARE(LinkAddresses::secondAttemptPort(), quint16(2020));
    qputenv("BRIVOLTE_MACHINE_AP_ADDRESS", "127.0.0.9");
    qputenv("BRIVOLTE_MACHINE_AP_PORT_SECOND", "4444");
    qputenv("BRIVOLTE_MACHINE_AP_PORT_THIRD", "not a port");
    QCOMPARE(LinkAddresses::accessPointAddress(), QStringLiteral("127.0.0.9"));
    QCOMPARE(LinkAddresses::secondAttemptPort(), quint16(4444));
    QCOMPARE(LinkAddresses::thirdAttemptPort(), quint16(9090));
    qunsetenv("BRIVOLTE_MACHINE_AP_ADDRESS");
    qunsetenv("BRIVOLTE_MACHINE_AP_PORT_SECOND");
    qunsetenv("BRIVOLTE_MACHINE_AP_PORT_THIRD");
    QCOMPARE(LinkAddresses::accessPointAddress(), QStringLiteral("192.168.205.60"));
}

// How long a marking run may stay silent: the working bound, or twice the
// longest run the machine reported complete on this link, at most a day.
// Each step is "run N" (a run of N ms that completes), "stopped N" (a run
// of N ms ended by an emergency stop) or "new link".
// The short quiet time is told before the silence bound, again after the
// user waits on, and not at all when it is no shorter than the bound.
void tst_linkunits::markingQuietBeforeTheBound()
{
    MarkingWatch watch;
    QSignalSpy quiet(&watch, &MarkingWatch::quiet);
    QSignalSpy silent(&watch, &MarkingWatch::silent);
    LinkTimings timings;
    timings.markingQuietMs = 50;
    timings.markingSilenceMs = 600000;
    watch.setTimings(timings);
    watch.progressReported(true);
    QTRY_COMPARE(quiet.size(), 1);
    QCOMPARE(quiet.at(0).at(0).toInt(), 50);
    watch.keepWaiting();
    QTRY_COMPARE(quiet.size(), 2);
    QVERIFY(silent.isEmpty());
    watch.runCompleted();

    timings.markingQuietMs = 600000;
    timings.markingSilenceMs = 50;
    watch.setTimings(timings);
    watch.progressReported(true);
    QTRY_COMPARE(silent.size(), 1);
    QCOMPARE(quiet.size(), 2);
}

void tst_linkunits::markingSilenceBound_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("bound");
    const int day = 24 * 3600 * 1000;
    QTest::newRow("no run yet") << QStringList() << 1000;
    QTest::newRow("short run") << QStringList { "run 300" } << 1000;
    QTest::newRow("long run doubles") << QStringList { "run 5000" } << 10000;
    QTest::newRow("the longest run counts") << QStringList { "run 5000", "run 2000", "run 700" } << 10000;
    QTest::newRow("a day at most") << QStringList { "run 72000000" } << day;
    QTest::newRow("a stopped run does not count") << QStringList { "run 600", "stopped 9000" } << 1200;
    QTest::newRow("a new link forgets") << QStringList { "run 5000", "new link" } << 1000;
    QTest::newRow("runs after a new link") << QStringList { "run 9000", "new link", "run 800" } << 1600;
}

void tst_linkunits::markingSilenceBound()
{
    QFETCH(QStringList, steps);
    QFETCH(int, bound);
    MarkingWatch watch;
    LinkTimings timings;
    timings.markingSilenceMs = 1000;
    watch.setTimings(timings);
    qint64 now = 0;
    watch.setClock([&now] { return now; });
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (step == QLatin1String("new link")) {
            watch.forget();
            continue;
        }
        watch.progressReported(true);
        now += words.last().toLongLong() / 2;
        watch.progressReported(false);
        now += words.last().toLongLong() - words.last().toLongLong() / 2;
        if (words.first() == QLatin1String("stopped"))
            watch.stop();
        watch.runCompleted();
    }
    QCOMPARE(watch.bound(), bound);
}

// Tries until one succeeds or the last is refused: refusals is how many
// tries are refused before one succeeds (or more than there are tries).
void tst_linkunits::retryLoopRuns_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("mostTries");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("triesMade");

    QTest::newRow("first try") << 0 << 6 << true << 1;
    QTest::newRow("after refusals") << 3 << 6 << true << 4;
    QTest::newRow("on the last try") << 5 << 6 << true << 6;
    QTest::newRow("every try refused") << 100 << 6 << false << 6;
    QTest::newRow("one try only") << 100 << 1 << false << 1;
}

void tst_linkunits::retryLoopRuns()
{
    QFETCH(int, refusals);
    QFETCH(int, mostTries);
    QFETCH(bool, succeeds);
    QFETCH(int, triesMade);

    RetryLoop loop(1, mostTries);
    QSignalSpy succeeded(&loop, &RetryLoop::succeeded);
    QSignalSpy gaveUp(&loop, &RetryLoop::gaveUp);
    int tries = 0;
    loop.start([&tries, refusals] { return ++tries > refusals; });
    // The first try is made at once.
    QVERIFY(tries >= 1);
    QTRY_COMPARE(succeeded.count() + gaveUp.count(), 1);
    QCOMPARE(succeeded.count(), succeeds ? 1 : 0);
    QCOMPARE(tries, triesMade);
    QVERIFY(!loop.isActive());
    // A run that gave up says how far it got; one that succeeded is over.
    QCOMPARE(loop.triesMade(), succeeds ? 0 : mostTries);
    // Nothing more is tried once the run is over.
    QCoreApplication::processEvents();
    QCOMPARE(tries, triesMade);
}

void tst_linkunits::retryLoopStopped()
{
    RetryLoop loop(1, 50);
    QSignalSpy succeeded(&loop, &RetryLoop::succeeded);
    QSignalSpy gaveUp(&loop, &RetryLoop::gaveUp);
    int tries = 0;
    loop.start([&tries] { return ++tries > 1000; });
    QTRY_VERIFY(tries >= 3);
    loop.stop();
    const int made = tries;
    QVERIFY(!loop.isActive());
    QCOMPARE(loop.triesMade(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(tries, made);
    QCOMPARE(succeeded.count() + gaveUp.count(), 0);

    // Started again, a new run counts from one.
    int second = 0;
    loop.start([&second] { return ++second == 2; });
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(second, 2);
    QCOMPARE(tries, made);
}

// A try can end the run it belongs to (the link it reads from goes, and
// the retries are stopped) or start another: the old run neither goes on
// nor reports.
void tst_linkunits::retryLoopStoppedOrRestartedByItsTry_data()
{
    QTest::addColumn<bool>("restart");
    QTest::newRow("stopped") << false;
    QTest::newRow("restarted") << true;
}

void tst_linkunits::retryLoopStoppedOrRestartedByItsTry()
{
    QFETCH(bool, restart);
    RetryLoop loop(1, 3);
    QSignalSpy succeeded(&loop, &RetryLoop::succeeded);
    QSignalSpy gaveUp(&loop, &RetryLoop::gaveUp);
    int first = 0;
    int second = 0;
    loop.start([&] {
        ++first;
        if (restart)
            loop.start([&second] { return ++second == 3; });
        else
            loop.stop();
        return false;
    });
    QCOMPARE(first, 1);
    if (restart) {
        QTRY_COMPARE(succeeded.count(), 1);
        QCOMPARE(second, 3);
    } else {
        QVERIFY(!loop.isActive());
        QCOMPARE(second, 0);
    }
    QCoreApplication::processEvents();
    QCOMPARE(first, 1);
    QCOMPARE(gaveUp.count(), 0);
}

void tst_linkunits::writeFailureOfAPortClosedSince_data()
{
    QTest::addColumn<bool>("closedSince");
    QTest::newRow("port still open: told") << false;
    QTest::newRow("port closed since: not told") << true;
}

// A pseudo-terminal whose other side has gone (a cable pulled) fails every
// write with an input/output error on the sender's thread; the failure is
// told from the event loop. When the port has been closed in the meantime
// (the sender cancelled), it is the closed port's, and must not end the
// next port the program opens.
void tst_linkunits::writeFailureOfAPortClosedSince()
{
    QFETCH(bool, closedSince);
    int master = -1;
    int slave = -1;
    QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    ::close(master);

    SerialPacer pacer;
    pacer.setPacing(0, 0);
    QSignalSpy failed(&pacer, &SerialPacer::failed);
    bool done = false;
    pacer.enqueue(slave, QByteArray("\x81\x81", 2), [&done] { done = true; });
    // The write has failed and its report waits in the event queue.
    pacer.finish();
    if (closedSince)
        pacer.cancel();
    ::close(slave);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!done);
    QCOMPARE(failed.count(), closedSince ? 0 : 1);
    if (!closedSince)
        QCOMPARE(failed.at(0).at(0).toString(), QString::fromLocal8Bit(strerror(EIO)));
}

// The serial bench splits the time over the line's limit with this tally:
// the line standing free between one batch's last pause and the next
// batch is waiting, never the sender's lateness, the first batch after a
// reset waits for nothing, and no time is counted twice.
void tst_linkunits::senderTallyOfWaitingAndLateness()
{
    int master = -1;
    int slave = -1;
    QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    SerialPacer pacer;
    pacer.setPacing(0, 1000000);
    pacer.resetTally();
    pacer.resetGaps();
    const qint64 firstQueued = SerialPacer::clockNs();
    pacer.enqueue(slave, QByteArray("\x81\x82", 2));
    pacer.finish();
    const qint64 firstDone = SerialPacer::clockNs();
    QCOMPARE(pacer.waitingNs(), 0);
    QVERIFY(pacer.firstWriteNs() >= firstQueued);
    QVERIFY(pacer.firstWriteNs() <= firstDone);

    QVERIFY(QTest::qWaitFor([&] { return SerialPacer::clockNs() - firstDone > 30000000; }));
    const qint64 secondQueued = SerialPacer::clockNs();
    pacer.enqueue(slave, QByteArray("\x83", 1));
    const qint64 secondQueuedAfter = SerialPacer::clockNs();
    pacer.finish();
    const qint64 secondDone = SerialPacer::clockNs();
    QVERIFY(pacer.waitingNs() >= secondQueued - firstDone);
    QVERIFY(pacer.waitingNs() <= secondQueuedAfter - firstQueued);
    QVERIFY(pacer.lateNs() >= 0);
    QVERIFY(pacer.lateNs() + pacer.waitingNs() <= secondDone - firstQueued);
    QVERIFY(pacer.lateBytes() <= 3);
    // Every write call is counted once, and its time with the pauses after
    // the two bytes that had one, the waiting and the lateness fits in
    // the whole.
    QCOMPARE(pacer.writes(), 3);
    QVERIFY(pacer.writingNs() > 0);
    QVERIFY(pacer.writingNs() + pacer.lateNs() + pacer.waitingNs() + 2 * 1000000 <= secondDone - firstQueued);
    QVERIFY(pacer.lastReturnNs() >= secondQueued);
    QVERIFY(pacer.lastReturnNs() <= secondDone);
    pacer.resetTally();
    QCOMPARE(pacer.writes(), 0);
    QCOMPARE(pacer.writingNs(), 0);
    QCOMPARE(pacer.lastReturnNs(), 0);
    // By the sender's own write times no byte followed the one before it
    // sooner than the pause after that one could have left the line.
    QVERIFY(pacer.shortestSilenceNs() >= 1000000);

    // The terminal hands written bytes to its other side a moment later.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray seen;
    QVERIFY(QTest::qWaitFor([&] {
        char chunk[8];
        const ssize_t count = ::read(master, chunk, sizeof chunk);
        if (count > 0)
            seen.append(chunk, int(count));
        return seen.size() >= 3;
    }));
    QCOMPARE(seen, QByteArray("\x81\x82\x83", 3));
    ::close(master);
    ::close(slave);
}

namespace {

// The threads of this process the system runs ahead of ordinary ones.
int realTimeThreads()
{
    int count = 0;
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        const int policy = sched_getscheduler(thread.toInt());
        if (policy == SCHED_FIFO || policy == SCHED_RR)
            ++count;
    }
    return count;
}

}

// The sender runs ahead of ordinary threads where the system allows it;
// when told not to, its thread turns ordinary from the next batch on and
// back again when allowed, and the bytes go out all the same.
void tst_linkunits::senderRealTimeSwitchTakenUpAtTheNextBatch()
{
    int master = -1;
    int slave = -1;
    QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    SerialPacer pacer;
    pacer.setPacing(0, 0);
    const int before = realTimeThreads();
    pacer.enqueue(slave, QByteArray("\x81", 1));
    pacer.finish();
    // One more where this process may use real-time scheduling, none where not.
    const int allowed = realTimeThreads() - before;
    QVERIFY(allowed == 0 || allowed == 1);

    pacer.setRealTimeAllowed(false);
    pacer.enqueue(slave, QByteArray("\x82", 1));
    pacer.finish();
    QCOMPARE(realTimeThreads() - before, 0);

    pacer.setRealTimeAllowed(true);
    pacer.enqueue(slave, QByteArray("\x83", 1));
    pacer.finish();
    QCOMPARE(realTimeThreads() - before, allowed);

    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray seen;
    QVERIFY(QTest::qWaitFor([&] {
        char chunk[8];
        const ssize_t count = ::read(master, chunk, sizeof chunk);
        if (count > 0)
            seen.append(chunk, int(count));
        return seen.size() >= 3;
    }));
    QCOMPARE(seen, QByteArray("\x81\x82\x83", 3));
    ::close(master);
    ::close(slave);
}

void tst_linkunits::linePacingCountsFromTheLineBeingFree_data()
{
    // Each write by its start and how long the call took, in nanoseconds
    // on a clock of the test's own; what the pacing allows after it and
    // the line's silence before it at worst.
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<QList<qint64>>("durations");
    QTest::addColumn<QList<qint64>>("allowed");
    QTest::addColumn<QList<qint64>>("silences");
    // 115200 baud, 8N1: 86805 ns a byte, 800 us quiet after it. Normal:
    // each write takes 4 us and the next starts when allowed.
    QTest::newRow("normal") << QList<qint64> { 1000000, 1890805, 2781610 } << QList<qint64> { 4000, 4000, 4000 }
                            << QList<qint64> { 1890805, 2781610, 3672415 } << QList<qint64> { -1, 800000, 800000 };
    // The kernel holds the first write 500 us: the byte may only have
    // entered the line then, and the pause is counted from its time there
    // (counted from the write's start, the next byte would follow after
    // 713 us of silence).
    QTest::newRow("late write return") << QList<qint64> { 1000000, 2386805 } << QList<qint64> { 500000, 4000 }
                                       << QList<qint64> { 2386805, 3277610 } << QList<qint64> { -1, 800000 };
    // The sender wakes 5 ms late for the second byte: the third waits its
    // full pause after the second, the stall is not caught up.
    QTest::newRow("stall") << QList<qint64> { 1000000, 6000000, 6890805 } << QList<qint64> { 4000, 4000, 4000 }
                           << QList<qint64> { 1890805, 6890805, 7781610 } << QList<qint64> { -1, 4909195, 800000 };
    // A write started too soon shows as a short silence.
    QTest::newRow("too soon shows") << QList<qint64> { 1000000, 1500000 } << QList<qint64> { 4000, 4000 }
                                    << QList<qint64> { 1890805, 2390805 } << QList<qint64> { -1, 409195 };
}

// The sender's arithmetic on an injected clock: the next byte may follow
// one byte time plus the quiet pause after the last write returned, never
// counted from its start, and each allowance from its own byte.
void tst_linkunits::linePacingCountsFromTheLineBeingFree()
{
    QFETCH(QList<qint64>, starts);
    QFETCH(QList<qint64>, durations);
    QFETCH(QList<qint64>, allowed);
    QFETCH(QList<qint64>, silences);
    LinePacing pacing(10LL * 1000000000LL / 115200, 800000);
    for (int i = 0; i < starts.size(); ++i) {
        const LinePacing::Written seen = pacing.written(starts.at(i), starts.at(i) + durations.at(i));
        QCOMPARE(seen.nextAllowed, allowed.at(i));
        QCOMPARE(pacing.nextAllowed(), allowed.at(i));
        QCOMPARE(seen.afterByte, i > 0);
        if (i == 0)
            continue;
        QCOMPARE(seen.silence, silences.at(i));
        QCOMPARE(seen.gap, starts.at(i) - starts.at(i - 1) - durations.at(i - 1));
        QCOMPARE(seen.spacing, starts.at(i) - starts.at(i - 1));
        // A byte written when allowed follows at least the quiet pause.
        if (starts.at(i) >= allowed.at(i - 1))
            QVERIFY(seen.silence >= 800000);
    }
}

QTEST_GUILESS_MAIN(tst_linkunits)
#include "tst_linkunits.moc"
