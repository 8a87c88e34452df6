// A design through the machine emulator and back: the emulator reads the
// stream's layout with its own reader, and the stream it returns becomes a
// design that encodes to the bytes that were sent.
#include <QtTest>

#include "commonviewfunc.h"
#include "emulatorprocess.h"
#include "fixedclock.h"
#include "globals.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "streamfixtures.h"
#include "testsupport.h"

using namespace streamfixtures;

class tst_streammachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }
    void init() { testsupport::resetToDefaults(); }

    void throughTheMachine()
    {
        FixedClock clock(QDateTime(QDate(2026, 2, 1), QTime(10, 20)));
        EmulatorProcess emulator;
        QVERIFY(emulator.start());
        PortMasterAllPorts port(gMachine);
        port.SetPortNumber(LinkType::Tcp);
        gSoftDefaults->mainport = emulator.tcpPort;
        port.connecttoethernet(QStringLiteral("127.0.0.1"));
        QVERIFY(QTest::qWaitFor([&port] { return port.initialised(); }, 10000));

        OwningDesign source;
        fillEveryKind(source);
        commonviewfunc functions;
        const QByteArray stream = functions.MaketheBytestoSend(&source.design);
        QVERIFY2(!stream.isEmpty(), qPrintable(functions.StreamError()));

        QSignalSpy sent(&port, &PortMasterAllPorts::DesignSentSuccessful);
        QVERIFY(port.senddesigntomachine(stream));
        QVERIFY(QTest::qWaitFor([&sent] { return sent.count() >= 1; }, 15000));
        // Text, glyph text, two symbols and the logo as outlines, point,
        // start switch and the timer's empty record; no printer.
        QCOMPARE(emulator.take(QStringLiteral("RECORDS ")), QStringLiteral("RECORDS 8 1,5,2,2,2,3,4,0"));

        QSignalSpy received(&port, &PortMasterAllPorts::DesignBytesRecieved);
        port.getdesignfrommachine();
        QVERIFY(QTest::qWaitFor([&received] { return received.count() >= 1; }, 15000));
        OwningDesign back;
        QVERIFY(!functions.MaketheDesignfromBytes(&back.design, received.first().first().toByteArray()));
        back.adoptAll();
        QCOMPARE(functions.LastReadStatus(), commonviewfunc::StreamReadStatus::Read);
        QCOMPARE(hex(functions.MaketheBytestoSend(&back.design)), hex(stream));
    }
};

QTEST_MAIN(tst_streammachine)
#include "tst_streammachine.moc"
