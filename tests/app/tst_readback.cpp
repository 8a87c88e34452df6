// What the main window does with what the machine emulator sends back: the
// name of its design (the local file opens), its design pushed unasked (shown
// on the canvas, the local file kept), unsafe names (nothing read or
// written), counters with blocks outside the marking window, a counter read
// that fails over either link, and the marking log in the CSV folder, read
// by Python's csv module.
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include "childprocess.h"
#include "linkwindowfixture.h"

using namespace mainwindowfixture;
using namespace linkwindow;

namespace {

// Every file under folder with its bytes, but the emulator's memory.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() != QLatin1String("machine-state.ini"))
            files.insert(path, fileBytes(path));
    }
    return files;
}

QStringList commandsOf(designobj* design)
{
    QStringList commands;
    for (baseblockentity* block : design->blocks()) {
        if (auto* text = qobject_cast<textpathitem*>(block))
            commands << text->CommandString();
        else
            commands << block->NameinList();
    }
    return commands;
}

}

class tst_readback : public QObject, protected LinkWindowHarness
{
    Q_OBJECT

    // The machine remembers a setup record for this machine's window and the
    // design given; it is not new.
    EmulatorProcess* startMachine(const QByteArray& design)
    {
        const QString state = root + QStringLiteral("/machine-%1").arg(emulators.size());
        prepareMachineState(state, MachineSetupRecord::build(gMachine, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
                            design);
        EmulatorProcess* machine = startEmulator({ QStringLiteral("--state"), state });
        if (machine)
            useTcp(machine->tcpPort);
        return machine;
    }

    // Every graphic block of the design on show is on the canvas.
    bool allOnCanvas() const
    {
        for (baseblockentity* block : gDesign->blocks()) {
            auto* item = qobject_cast<basegraphicentity*>(block);
            if (item && item->scene() != window->canvasView()->mainscene)
                return false;
        }
        return true;
    }

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }
    void init() { QVERIFY(setUpData()); }
    void cleanup() { tearDown(); }

    void designNameOnConnect_data()
    {
        QTest::addColumn<QString>("local");
        QTest::newRow("local file") << "design";
        QTest::newRow("no local file") << "";
        QTest::newRow("unreadable local file") << "damaged";
    }

    // "Read Design on conn.": the machine's design name (0x8F) opens the
    // design file of that name.
    void designNameOnConnect()
    {
        QFETCH(QString, local);
        HeldDesign plate(QStringLiteral("plate"));
        addText(plate.design, QStringLiteral("PLATE"), QPointF(200, 200));
        addPoint(plate.design, QPointF(300, 300));
        const QString path = plate.save();
        QVERIFY(!path.isEmpty());
        if (local.isEmpty()) {
            QVERIFY(QFile::remove(path));
        } else if (local == QLatin1String("damaged")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("<GlemoraDesign><Blocks>");
        }
        EmulatorProcess* machine = startMachine(plate.stream());
        QVERIFY(machine);
        gSoftDefaults->CurvesControl = true;
        openWindow();
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 8f")).isEmpty());
        if (local == QLatin1String("design")) {
            QTRY_COMPARE(gDesign->DesignName(), QStringLiteral("plate"));
            QCOMPARE(commandsOf(gDesign), QStringList({ QStringLiteral("PLATE"), QStringLiteral("Blank Pt Block") }));
            QVERIFY(allOnCanvas());
            QCOMPARE(window->canvasView()->mainscene->designname, QStringLiteral("plate"));
            QVERIFY(window->undoGroup()->isClean());
            QCOMPARE(gSoftDefaults->CurrentDesign, QStringLiteral("plate"));
            QCOMPARE(messages.texts, QStringList());
            return;
        }
        QVERIFY(messages.waitFor(1));
        QCOMPARE(messages.texts.first(),
                 local.isEmpty()
                     ? QStringLiteral("The design plate does not exist in this device, opened a new design instead.")
                     : QStringLiteral("Some Problem in opening the Design. \nOpened a New Design Instead."));
        QCOMPARE(gDesign->DesignName(), QStringLiteral("Untitled"));
        QVERIFY(gDesign->blocks().isEmpty());
        QVERIFY(!gPort->commandpending());
    }

    void symbolCountersNeedNoCounterRead_data()
    {
        QTest::addColumn<int>("fontType");
        QTest::addColumn<bool>("askCounters");
        QTest::newRow("QR Code counter") << 4 << false;
        QTest::newRow("Data Matrix counter") << 3 << false;
        QTest::newRow("text counter") << 1 << true;
    }

    // Symbol counters are stepped on this computer: such a design shows at
    // once; a plain text counter is the machine's, read (0x90) before the
    // design shows.
    void symbolCountersNeedNoCounterRead()
    {
        QFETCH(int, fontType);
        QFETCH(bool, askCounters);
        HeldDesign coded(QStringLiteral("coded"));
        addText(coded.design, QStringLiteral("SN@C@"), QPointF(300, 300), 5.0, fontType);
        addPoint(coded.design, QPointF(900, 300));
        QVERIFY(!coded.save().isEmpty());
        EmulatorProcess* machine = startMachine(coded.stream());
        QVERIFY(machine);
        QVERIFY(machine->control(QStringLiteral("counters 2a000000")));
        gSoftDefaults->CurvesControl = true;
        openWindow();
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 8f")).isEmpty());
        QTRY_COMPARE(gDesign->DesignName(), QStringLiteral("coded"));
        QTRY_VERIFY(allOnCanvas() && !gPort->commandpending());
        auto* text = qobject_cast<textpathitem*>(gDesign->blocks().first());
        QVERIFY(text);
        if (askCounters) {
            QVERIFY(!machine->take(QStringLiteral("CMD 90")).isEmpty());
            QTRY_COMPARE(text->MarkingString(), QStringLiteral("SN042"));
        } else {
            // Asked for nothing more: a battery poll is the next command.
            QVERIFY(machine->control(QStringLiteral("push battery")));
            QTRY_VERIFY(!window->canvasView()->mainscene->batteryreading.isEmpty());
            QVERIFY(machine->linesStartingWith(QStringLiteral("CMD 90")).isEmpty());
            // The file's own counter value, not the machine's.
            commonviewfunc layout;
            auto* stored = qobject_cast<textpathitem*>(coded.design.blocks().first());
            QCOMPARE(text->MarkingString(), layout.GetMarkingString(stored, &coded.design));
            QVERIFY(text->MarkingString() != QLatin1String("SN042"));
        }
        QCOMPARE(messages.texts, QStringList());
    }

    void failedCounterReadIsTold_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("knob");
        QTest::newRow("tcp, answer cut short") << "tcp"
                                               << "truncate 90";
        QTest::newRow("serial, no answer") << "serial"
                                           << "mute 90";
        QTest::newRow("serial, answer cut short") << "serial"
                                                  << "truncate 90";
    }

    // The counters of the design opened on connecting never come whole:
    // the user is told once the link's bound is over, the design shows
    // with its file's counters, which count as unknown, and the rest of
    // the answer, come late, changes nothing.
    void failedCounterReadIsTold()
    {
        QFETCH(QString, link);
        QFETCH(QString, knob);
        HeldDesign coded(QStringLiteral("coded"));
        addText(coded.design, QStringLiteral("SN@C@"), QPointF(300, 300));
        const QString path = coded.save();
        QVERIFY(!path.isEmpty());
        const QByteArray stored = fileBytes(path);
        const QString state = root + QStringLiteral("/machine");
        prepareMachineState(state, MachineSetupRecord::build(gMachine, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
                            coded.stream());
        EmulatorProcess* machine = startEmulator({ QStringLiteral("--state"), state });
        QVERIFY(machine);
        if (link == QLatin1String("tcp"))
            useTcp(machine->tcpPort);
        else
            useSerial({ machine->ptyPath });
        QVERIFY(machine->control(QStringLiteral("counters 2a000000")));
        QVERIFY(machine->control(knob));
        gSoftDefaults->CurvesControl = true;
        openWindow();
        LinkTimings timings = gPort->timings();
        timings.commandWatchdogMs = 2000;
        gPort->setTimings(timings);
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 8f")).isEmpty());
        QVERIFY(!machine->take(QStringLiteral("CMD 90")).isEmpty());
        QVERIFY(messages.waitFor(1, testsupport::PatienceMs));
        QVERIFY2(messages.texts.first().startsWith(QStringLiteral("The machine's counters could not be read")),
                 qPrintable(messages.texts.first()));
        QVERIFY(gPort->initialised());
        QCOMPARE(gDesign->DesignName(), QStringLiteral("coded"));
        QVERIFY(allOnCanvas());
        QVERIFY(window->areCountersUnknown());
        auto* text = qobject_cast<textpathitem*>(gDesign->blocks().value(0));
        QVERIFY(text);
        QVERIFY(text->MarkingString() != QLatin1String("SN042"));

        QSignalSpy arrived(gPort, &PortMasterAllPorts::CounterBytesReceived);
        QVERIFY(machine->control(QStringLiteral("push counter")));
        QTRY_COMPARE(arrived.count(), 1);
        QVERIFY(text->MarkingString() != QLatin1String("SN042"));
        QVERIFY(window->areCountersUnknown());
        QCOMPARE(fileBytes(path), stored);
        QCOMPARE(messages.count(), 1);
    }

    void unansweredNameIsTold_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("serial") << "serial";
    }

    // The machine never names its design on connecting: once the link's
    // bound is over the user is told, and the design on show stays.
    void unansweredNameIsTold()
    {
        QFETCH(QString, link);
        HeldDesign local(QStringLiteral("plate"));
        QVERIFY(!local.save().isEmpty());
        EmulatorProcess* machine = startEmulator();
        QVERIFY(machine);
        if (link == QLatin1String("tcp"))
            useTcp(machine->tcpPort);
        else
            useSerial({ machine->ptyPath });
        QVERIFY(machine->control(QStringLiteral("mute 8f")));
        gSoftDefaults->CurvesControl = true;
        openWindow();
        LinkTimings timings = gPort->timings();
        timings.commandWatchdogMs = 2000;
        gPort->setTimings(timings);
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("MUTED 8f")).isEmpty());
        QVERIFY(messages.waitFor(1, testsupport::PatienceMs));
        QVERIFY2(messages.texts.first().startsWith(QStringLiteral("The machine did not name its design")),
                 qPrintable(messages.texts.first()));
        QCOMPARE(gDesign->DesignName(), QStringLiteral("Untitled"));
        QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
        QVERIFY(gPort->initialised());
        QCOMPARE(messages.count(), 1);
    }

    void unansweredSettingsAreTold_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("serial") << "serial";
    }

    // The machine never sends the settings asked for on connecting: once
    // the link's bound is over the user is told, and the link takes
    // commands again.
    void unansweredSettingsAreTold()
    {
        QFETCH(QString, link);
        EmulatorProcess* machine = startEmulator();
        QVERIFY(machine);
        if (link == QLatin1String("tcp"))
            useTcp(machine->tcpPort);
        else
            useSerial({ machine->ptyPath });
        QVERIFY(machine->control(QStringLiteral("mute 83")));
        openWindow();
        LinkTimings timings = gPort->timings();
        timings.commandWatchdogMs = 2000;
        gPort->setTimings(timings);
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("MUTED 83")).isEmpty());
        QVERIFY(gPort->commandpending());
        QVERIFY(messages.waitFor(1, testsupport::PatienceMs));
        QVERIFY2(messages.texts.first().startsWith(QStringLiteral("The machine did not send its settings")),
                 qPrintable(messages.texts.first()));
        QVERIFY(gPort->initialised());
        QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending(), testsupport::PatienceMs);
        QCOMPARE(messages.count(), 1);
    }

    // The machine's design, pushed unasked in pieces, shows on the canvas;
    // the local file of its name stays as it was and the design on show is
    // unsaved.
    void pushedDesignKeepsLocalFile()
    {
        HeldDesign local(QStringLiteral("plate"));
        addText(local.design, QStringLiteral("LOCAL"), QPointF(200, 200));
        addPoint(local.design, QPointF(300, 300));
        const QString path = local.save();
        const QByteArray before = fileBytes(path);
        QVERIFY(!before.isEmpty());

        HeldDesign onMachine(QStringLiteral("plate"));
        addText(onMachine.design, QStringLiteral("MACHINE"), QPointF(150, 250));
        addPoint(onMachine.design, QPointF(500, 400));
        EmulatorProcess* machine = startMachine(onMachine.stream());
        QVERIFY(machine);
        QVERIFY(machine->control(QStringLiteral("chunk 60")));
        openWindow();
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));

        QVERIFY(machine->control(QStringLiteral("push designdata")));
        QVERIFY(!machine->take(QStringLiteral("CMD 8c")).isEmpty());
        QVERIFY(messages.waitFor(1));
        QCOMPARE(messages.texts.first(),
                 QStringLiteral("The design plate from the machine is shown unsaved: a design of that name is already "
                                "on this computer and was kept as it is."));
        QCOMPARE(gDesign->DesignName(), QStringLiteral("plate"));
        QCOMPARE(commandsOf(gDesign), QStringList({ QStringLiteral("MACHINE"), QStringLiteral("Blank Pt Block") }));
        QVERIFY(allOnCanvas());
        QCOMPARE(window->canvasView()->mainscene->designname, QStringLiteral("plate"));
        QVERIFY(!window->undoGroup()->isClean());
        QCOMPARE(fileBytes(path), before);
    }

    // A design from this computer's own machine that lost blocks on the way
    // back: the user is told, and after the next connection the machine is
    // given a new empty design.
    void leftOutBlocksReplacedOnNextConnection()
    {
        HeldDesign onMachine(QStringLiteral("spill"));
        addText(onMachine.design, QStringLiteral("INSIDE"), QPointF(150, 250));
        addText(onMachine.design, QStringLiteral("BEYOND"), QPointF(1450, 250), 8.0);
        EmulatorProcess* machine = startMachine(onMachine.stream());
        QVERIFY(machine);
        openWindow();
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));
        // The marking window shrinks: the second text no longer fits.
        gMachine->SetXMax(140.0);

        QVERIFY(machine->control(QStringLiteral("push designdata")));
        QVERIFY(messages.waitFor(1));
        QVERIFY(messages.texts.first().startsWith(
            QStringLiteral("Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine.")));
        QCOMPARE(messages.icons.first(), QMessageBox::Critical);
        QCOMPARE(commandsOf(gDesign), QStringList({ QStringLiteral("INSIDE") }));
        QVERIFY(window->isEmptyDesignOwed());
        QVERIFY(!QFileInfo::exists(gDesignsFolder + QStringLiteral("spill.sim")));

        QVERIFY(machine->control(QStringLiteral("drop")));
        QTRY_VERIFY(!gPort->initialised());
        machine->forget();
        QVERIFY(connectAndSettle(machine));
        // An empty design: the command byte and the terminator alone.
        QCOMPARE(machine->take(QStringLiteral("PIECE")), QStringLiteral("PIECE 84232323"));
        QVERIFY(!machine->take(QStringLiteral("DESIGN 0")).isEmpty());
        QVERIFY(!machine->take(QStringLiteral("DESIGNEMPTY")).isEmpty());
        QVERIFY(!window->isEmptyDesignOwed());
        QCOMPARE(messages.count(), 1);
    }

    void unsafeNamesRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::newRow("name ../x") << "name"
                                   << "../x";
        QTest::newRow("name a/b") << "name"
                                  << "a/b";
        QTest::newRow("name CON") << "name"
                                  << "CON";
        QTest::newRow("design ../x") << "design"
                                     << "../x";
        QTest::newRow("design .hidden") << "design"
                                        << ".hidden";
    }

    // A name from the machine that is no plain file name: a message, and
    // nothing is read or written, inside the data folder or beside it.
    void unsafeNamesRefused()
    {
        QFETCH(QString, how);
        QFETCH(QString, name);
        // A file the name would reach, were it a path.
        HeldDesign target(QStringLiteral("x"));
        addText(target.design, QStringLiteral("REACHED"), QPointF(200, 200));
        QVERIFY(!target.save().isEmpty());
        QVERIFY(QFile::copy(gDesignsFolder + QStringLiteral("x.sim"), root + QStringLiteral("/x.sim")));

        HeldDesign onMachine(name);
        addText(onMachine.design, QStringLiteral("MACHINE"), QPointF(150, 250));
        EmulatorProcess* machine = startMachine(onMachine.stream());
        QVERIFY(machine);
        openWindow();
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));
        designobj* shown = gDesign;
        const QMap<QString, QByteArray> files = filesUnder(root);

        if (how == QLatin1String("name"))
            QVERIFY(machine->control(QStringLiteral("push name:") + name));
        else
            QVERIFY(machine->control(QStringLiteral("push designdata")));
        QVERIFY(messages.waitFor(1));
        QVERIFY2(messages.texts.first().contains(QStringLiteral("\"%1\", which is not a plain file name").arg(name)),
                 qPrintable(messages.texts.first()));
        QCOMPARE(gDesign, shown);
        QVERIFY(gDesign->blocks().isEmpty());
        QCOMPARE(gDesign->DesignName(), QStringLiteral("Untitled"));
        QCOMPARE(filesUnder(root), files);
        QVERIFY(!gPort->commandpending());
    }

    // Counters back from the machine: every text block is laid out again,
    // also after a block outside the marking window, and every block
    // outside is reported in one message.
    void everyBlockOutsideReported()
    {
        // The marking window is 150 x 110 mm: 1500 x 1100 canvas units.
        HeldDesign wide(QStringLiteral("wide"));
        addText(wide.design, QStringLiteral("FAR @C@"), QPointF(1600, 300));
        addText(wide.design, QStringLiteral("NEAR @C@"), QPointF(100, 300));
        addText(wide.design, QStringLiteral("BELOW @C@"), QPointF(100, 1300));
        addText(wide.design, QStringLiteral("LAST @C@"), QPointF(100, 700));
        wide.design.blocks().at(0)->SetNameinList(QStringLiteral("far text"));
        wide.design.blocks().at(2)->SetNameinList(QStringLiteral("low text"));
        QVERIFY(!wide.save().isEmpty());

        HeldDesign onMachine(QStringLiteral("wide"));
        addText(onMachine.design, QStringLiteral("ANY"), QPointF(150, 250));
        EmulatorProcess* machine = startMachine(onMachine.stream());
        QVERIFY(machine);
        QVERIFY(machine->control(QStringLiteral("counters 05000000060000000700000008000000")));
        gSoftDefaults->CurvesControl = true;
        openWindow();
        MessageCollector messages;

        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 8f")).isEmpty());
        QVERIFY(!machine->take(QStringLiteral("CMD 90")).isEmpty());
        QVERIFY(messages.waitFor(1));
        QCOMPARE(messages.texts.first(),
                 QStringLiteral("These blocks lie outside the marking window:\n1: far text\n3: low text"));
        QStringList marked;
        QList<bool> outside;
        for (baseblockentity* block : gDesign->blocks()) {
            auto* text = qobject_cast<textpathitem*>(block);
            QVERIFY(text);
            marked << text->MarkingString();
            outside << text->isOutofMarkingWindow();
        }
        QCOMPARE(marked,
                 QStringList({ QStringLiteral("FAR 005"), QStringLiteral("NEAR 006"), QStringLiteral("BELOW 007"),
                               QStringLiteral("LAST 008") }));
        QCOMPARE(outside, QList<bool>({ true, false, true, false }));
        QVERIFY(allOnCanvas());
        QCOMPARE(messages.count(), 1);
    }

    void markingLog_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("file");
        QTest::newRow("untitled design") << false << "MarkingLog.csv";
        QTest::newRow("design read on connecting") << true << "plate.csv";
    }

    // The machine's marking log lands in the CSV folder, named after the
    // design on show, and Python's csv module reads it.
    void markingLog()
    {
        QFETCH(bool, named);
        QFETCH(QString, file);
        HeldDesign plate(QStringLiteral("plate"));
        addPoint(plate.design, QPointF(300, 300));
        QVERIFY(!plate.save().isEmpty());
        EmulatorProcess* machine = startMachine(plate.stream());
        QVERIFY(machine);
        gSoftDefaults->CurvesControl = named;
        openWindow();
        MessageCollector messages;
        QVERIFY(connectAndSettle(machine));
        if (named)
            QTRY_COMPARE(gDesign->DesignName(), QStringLiteral("plate"));

        QVERIFY(machine->control(QStringLiteral("push log")));
        const QString path = gCSVFolder + file;
        QTRY_VERIFY(QFileInfo::exists(path));
        QCOMPARE(QDir(gCSVFolder).entryList(QDir::Files), QStringList({ file }));

        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import csv, json, sys\n"
                                      "with open(sys.argv[1], newline='') as f:\n"
                                      "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                       path });
        QVERIFY(testsupport::childFinishes(python));
        QCOMPARE(python.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        QCOMPARE(rows.size(), 2);
        for (const QJsonValue& row : rows)
            QCOMPARE(row.toArray(), QJsonArray({ QStringLiteral("14/8/2026"), QStringLiteral("9:54:30") }));
        QCOMPARE(messages.texts, QStringList());
    }
};

QTEST_MAIN(tst_readback)
#include "tst_readback.moc"
