// A design through the machine emulator and back: the emulator reads the
// stream's layout with its own reader, and the stream it returns becomes a
// design that encodes to the bytes that were sent; a logo's dots too.
#include <QtTest>

#include <memory>

#include "commonviewfunc.h"
#include "emulatorprocess.h"
#include "fixedclock.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "streamfixtures.h"
#include "testsupport.h"

using namespace streamfixtures;

class tst_streammachine : public QObject
{
    Q_OBJECT

    FixedClock clock { QDateTime(QDate(2026, 2, 1), QTime(10, 20)) };
    EmulatorProcess emulator;
    std::unique_ptr<PortMasterAllPorts> port;

    // The design to the machine and back: the stream sent, and the design
    // made of what the machine returned.
    QByteArray sendAndReadBack(OwningDesign& source, OwningDesign& back)
    {
        commonviewfunc functions;
        const QByteArray stream = functions.MaketheBytestoSend(&source.design);
        if (stream.isEmpty()) {
            qWarning() << functions.StreamError();
            return stream;
        }
        QSignalSpy sent(port.get(), &PortMasterAllPorts::DesignSentSuccessful);
        if (!port->senddesigntomachine(stream) || !QTest::qWaitFor([&sent] { return sent.count() >= 1; }, 15000))
            return QByteArray();
        QSignalSpy received(port.get(), &PortMasterAllPorts::DesignBytesRecieved);
        port->getdesignfrommachine();
        if (!QTest::qWaitFor([&received] { return received.count() >= 1; }, 15000))
            return QByteArray();
        functions.MaketheDesignfromBytes(&back.design, received.first().first().toByteArray());
        back.adoptAll();
        if (functions.LastReadStatus() != commonviewfunc::StreamReadStatus::Read)
            return QByteArray();
        return stream;
    }

private slots:
    void initTestCase()
    {
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        testsupport::resetToDefaults();
        QVERIFY(emulator.start());
        port = std::make_unique<PortMasterAllPorts>(gMachine);
        port->SetPortNumber(LinkType::Tcp);
        gSoftDefaults->mainport = emulator.tcpPort;
        port->connecttoethernet(QStringLiteral("127.0.0.1"));
        QVERIFY(QTest::qWaitFor([this] { return port->initialised(); }, 10000));
    }
    void cleanupTestCase() { port.reset(); }

    void throughTheMachine()
    {
        OwningDesign source;
        fillEveryKind(source);
        OwningDesign back;
        const QByteArray stream = sendAndReadBack(source, back);
        QVERIFY(!stream.isEmpty());
        // Text, glyph text, two symbols and the logo as outlines, point,
        // start switch and the timer's empty record; no printer.
        QCOMPARE(emulator.take(QStringLiteral("RECORDS ")), QStringLiteral("RECORDS 8 1,5,2,2,2,3,4,0"));
        QCOMPARE(hex(commonviewfunc().MaketheBytestoSend(&back.design)), hex(stream));
    }

    // A logo's dots are strikes the machine keeps: the design read back
    // holds each of them and goes to the machine again as it came.
    void dotsThroughTheMachine_data()
    {
        QTest::addColumn<QList<QList<QPointF>>>("strokes");
        const QList<QPointF> stroke { { 10, 10 }, { 40, 10 }, { 40, 30.5 } };
        const QList<QPointF> second { { 60, 10 }, { 70, 25 } };
        QTest::newRow("dot after a stroke") << QList<QList<QPointF>> { stroke, { { 50, 20 } } };
        QTest::newRow("dot between strokes") << QList<QList<QPointF>> { stroke, { { 50, 20 } }, second };
        QTest::newRow("dot alone") << QList<QList<QPointF>> { { { 12.3, 45.6 } } };
        QTest::newRow("dots alone") << QList<QList<QPointF>> { { { 1, 1 } }, { { 2, 1 } }, { { 2, 2 } } };
        QTest::newRow("dot where the stroke ended") << QList<QList<QPointF>> { stroke, { { 40, 30.5 } }, second };
    }

    void dotsThroughTheMachine()
    {
        QFETCH(QList<QList<QPointF>>, strokes);
        OwningDesign source;
        source.design.SetDesignName(QStringLiteral("Dots"));
        linecurvepathitem* sentLogo = source.add(logoBlock(strokesAndDots(strokes), QStringLiteral("dots.plt")));
        OwningDesign back;
        const QByteArray stream = sendAndReadBack(source, back);
        QVERIFY(!stream.isEmpty());
        QCOMPARE(emulator.take(QStringLiteral("RECORDS ")), QStringLiteral("RECORDS 1 2"));
        QCOMPARE(back.design.blocks().size(), 1);
        auto* logo = qobject_cast<linecurvepathitem*>(back.design.blocks().first());
        QVERIFY(logo);
        QCOMPARE(logo->path().elementCount(), sentLogo->path().elementCount());
        for (int i = 0; i < logo->path().elementCount(); ++i) {
            QCOMPARE(logo->path().elementAt(i).type, sentLogo->path().elementAt(i).type);
            QCOMPARE(QPointF(logo->path().elementAt(i)), QPointF(sentLogo->path().elementAt(i)));
        }
        QCOMPARE(hex(commonviewfunc().MaketheBytestoSend(&back.design)), hex(stream));
    }
};

QTEST_MAIN(tst_streammachine)
#include "tst_streammachine.moc"
