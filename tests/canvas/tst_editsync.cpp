// An edited design sent to the machine emulator over TCP on 127.0.0.1 and
// read back gives the stream the design makes; after undoing every edit, the
// original's stream goes and comes back the same way.
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include "designeditor.h"
#include "canvasfixtures.h"
#include "commonviewfunc.h"
#include "designhost.h"
#include "emulatorprocess.h"
#include "fixedclock.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "mdp.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;

namespace {

// The design's clock and the port's clock both take this one moment, so a stream does not depend
// on when the test runs.
const QDateTime FixedNow(QDate(2026, 3, 14), QTime(9, 26, 53));

// The intervals and pauses are short to keep the round trips quick. batteryMs is the exception:
// 600000 is ten minutes, longer than the test's own waits added together.
LinkTimings fastTimings()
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

QByteArray streamOf(designobj* design) { return commonviewfunc().MaketheBytestoSend(design); }

}

// One PortMasterAllPorts link carries both round trips, first the edited stream and then the
// original. Both streams come from the same live design, so the undo stack alone has to bring it
// back between them.
class tst_editsync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        qRegisterMetaType<baseblockentity*>();
    }
    void init() { testsupport::resetToDefaults(); }

    void editedAndUndoneDesignsGoAndComeBack();

private:
    // Sends the stream, reads the machine's design back and returns it.
    QByteArray sendAndReadBack(PortMasterAllPorts* port, const QByteArray& stream)
    {
        // Both spies exist before the send, so a signal emitted early is still counted. Each
        // failure returns an empty array, which cannot equal the non-empty streams the caller
        // compares with.
        QSignalSpy sent(port, &PortMasterAllPorts::DesignSentSuccessful);
        QSignalSpy received(port, &PortMasterAllPorts::DesignBytesRecieved);
        if (!port->senddesigntomachine(stream))
            return QByteArray();
        if (!QTest::qWaitFor([&] { return sent.count() >= 1; }, 60000))
            return QByteArray();
        // The read starts only once the send has been reported done, so the two transfers do not
        // overlap.
        port->getdesignfrommachine();
        if (!QTest::qWaitFor([&] { return received.count() >= 1; }, 60000))
            return QByteArray();
        return received.at(0).at(0).toByteArray();
    }
};

void tst_editsync::editedAndUndoneDesignsGoAndComeBack()
{
    FixedClock clock(FixedNow);
    designhost host;
    QVERIFY(host.opendesign(writeSample()));
    designobj* design = host.design.get();
    design->startyear = 19;
    for (baseblockentity* block : design->blocks()) {
        // Increments are held to 0..255, the range of one unsigned byte: 300 becomes 255 and -4
        // becomes 0. This comes before the baseline is taken, so the baseline holds the held
        // values.
        if (auto* text = qobject_cast<textpathitem*>(block))
            text->SetIncrement(qBound(0, text->Increment(), 255));
    }
    // The first result is dropped, so whatever making a stream settles in the design is already in
    // the baseline.
    streamOf(design);
    const QByteArray original = streamOf(design);
    QVERIFY(!original.isEmpty());

    // Edits as a user makes them: a typed move, a resize, a turn, a force
    // code, a delete, a list drag and the design's values.
    QList<linecurvepathitem*> paths;
    QList<textpathitem*> texts;
    for (baseblockentity* block : design->blocks()) {
        if (auto* path = qobject_cast<linecurvepathitem*>(block))
            paths << path;
        if (auto* text = qobject_cast<textpathitem*>(block))
            texts << text;
    }
    // Indexes 0 to 2 are used below. With exactly three paths, last() is the turned block, and the
    // erase takes that one out.
    QVERIFY(paths.size() >= 3 && !texts.isEmpty());
    paths.at(0)->SetTopLeft(paths.at(0)->TopLeft() + QPointF(12, -7));
    paths.at(1)->ChangeWidth(paths.at(1)->Width() * 1.5);
    paths.at(2)->ChangeAngle(40);
    paths.at(2)->ChangeTheForceCode(33);
    texts.first()->SetTopLeft(texts.first()->TopLeft() + QPointF(-5, 9));
    // The erase slot is given no block, so the selection has to be set first.
    paths.last()->setSelected(true);
    host.view->editor->on_erasebuttonpressed();
    emit host.list->listitemdropped(0, 3);
    // Starting from the design's present values leaves shift2code as the only one changed here.
    mdp values = mdpFromDesign(design);
    values.shift2code = QStringLiteral("N");
    host.view->editor->ondesignvalueschanged(values, design);
    const QByteArray edited = streamOf(design);
    QVERIFY(!edited.isEmpty());
    // Without a real difference, the comparison after undo would prove nothing.
    QVERIFY(edited != original);

    EmulatorProcess emulator;
    QVERIFY(emulator.start());
    PortMasterAllPorts port(gMachine);
    port.setTimings(fastTimings());
    port.setClock([] { return FixedNow; });
    port.SetPortNumber(LinkType::Tcp);
    // The emulator's port is known only after start() and must be stored before connecting, since
    // the call below passes just the address.
    gSoftDefaults->mainport = emulator.tcpPort;
    port.connecttoethernet(QStringLiteral("127.0.0.1"));
    QVERIFY(QTest::qWaitFor([&] { return port.initialised(); }, 5000));

    QCOMPARE(sendAndReadBack(&port, edited), edited);

    QUndoStack* stack = host.view->editor->undostack;
    while (stack->canUndo())
        stack->undo();
    // Checked before sending, so a faulty undo is told apart from a faulty transfer.
    QCOMPARE(streamOf(design), original);
    QCOMPARE(sendAndReadBack(&port, original), original);
}

QTEST_MAIN(tst_editsync)
#include "tst_editsync.moc"
