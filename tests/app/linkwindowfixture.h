#ifndef LINKWINDOWFIXTURE_H
#define LINKWINDOWFIXTURE_H

// The main window over a link to the machine emulator, loopback only: the
// port object made as start-up makes it, short link timings, every message
// box read and acknowledged as a user would, designs written as files.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTcpServer>
#include <QTimer>
#include <QUndoGroup>
#include <QtTest>

#include <functional>
#include <memory>

#include "canvasfixtures.h"
#include "commonviewfunc.h"
#include "deviceidentifier.h"
#include "createmachinexml.h"
#include "designobj.h"
#include "emulatorprocess.h"
#include "fixedclock.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinesetuprecord.h"
#include "machinetype.h"
#include "mainwindowfixture.h"
#include "modaldriver.h"
#include "mymainscene.h"
#include "portmasterallports.h"
#include "readallxml.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace linkwindow {

using mainwindowfixture::blocksOf;
using mainwindowfixture::clickTool;
using mainwindowfixture::shownWindow;

inline LinkTimings fastTimings()
{
    LinkTimings timings;
    timings.connectionAttemptMs = 300;
    timings.initCheckMs = 1500;
    timings.commandMs = 300;
    timings.batteryMs = 600000;
    timings.switchOffPauseMs = 0;
    timings.markingCompletePauseMs = 0;
    timings.repeatDesignPauseMs = 0;
    return timings;
}

// The one port object, made for the current machine's link type as
// start-up makes it.
inline void makePort()
{
    delete gPort;
    gPort = new PortMasterAllPorts(gMachine);
    gPort->setTimings(fastTimings());
    gPort->SetPortNumber(gMachine->TypeofComnPort());
}

// A loopback port on which nothing listens.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Every message box that opens is read and answered with OK, from the
// event loop that its exec() runs; the question box is left to the test.
class MessageCollector
{
public:
    MessageCollector()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == lastBox)
                return;
            lastBox = box;
            texts << box->text();
            icons << box->icon();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        timer.start();
    }

    int count() const { return texts.size(); }
    bool waitFor(int messages, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return texts.size() >= messages; }, timeoutMs);
    }
    bool anyContains(const QString& part) const
    {
        for (const QString& text : texts) {
            if (text.contains(part))
                return true;
        }
        return false;
    }

    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer timer;
    QPointer<QMessageBox> lastBox;
};

// Lines of the program's log, kept while the test runs.
class LogCapture
{
public:
    LogCapture()
    {
        current() = this;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (current())
                current()->lines << text;
            if (current() && current()->previous && type != QtDebugMsg)
                current()->previous(type, context, text);
        });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        current() = nullptr;
    }
    QStringList matching(const QString& part) const { return lines.filter(part); }

    QStringList lines;

private:
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    QtMessageHandler previous = nullptr;
};

// A text block in the built-in stroke font at a point of the canvas
// (tenths of a millimetre).
inline textpathitem* addText(designobj& design, const QString& command, QPointF at, double height = 5.0,
                             int fontType = 1)
{
    auto* text = new textpathitem;
    text->SetTypeofBlock(CommonFunctions::Text);
    text->SetNameinList(CommonFunctions::defaultListName(CommonFunctions::Text));
    text->SetCommandString(command);
    // 1 stroke font, 3 Data Matrix, 4 QR Code.
    text->SetTypeofFont(fontType);
    text->SetFontFile(fontType == 4       ? QStringLiteral("QR Barcode")
                          : fontType == 3 ? QStringLiteral("Datamatrix Barcode")
                                          : QStringLiteral(":STANDARD.mod"));
    text->SetFontHeight(height);
    text->SetWidthScale(1.0);
    text->SetSpacing(1.0);
    text->SetDigits(3);
    text->SetInsertPoint(at);
    commonviewfunc layout;
    text->SetMarkingString(layout.GetMarkingString(text, &design));
    text->setmyPath(layout.AddFontText(text, at));
    design.AddBlocktoList(text);
    return text;
}

inline linecurvepathitem* addPoint(designobj& design, QPointF at)
{
    auto* point = new linecurvepathitem;
    point->SetTypeofBlock(CommonFunctions::Point);
    point->SetNameinList(CommonFunctions::defaultListName(CommonFunctions::Point));
    point->SetInsertPoint(at);
    QPainterPath square;
    square.addRect(QRectF(at - QPointF(20, 20), at + QPointF(20, 20)));
    point->setmyPath(square);
    design.AddBlocktoList(point);
    return point;
}

// A design held by the test: its blocks go with it.
struct HeldDesign
{
    explicit HeldDesign(const QString& name)
    {
        design.SetDesignDefaults();
        design.SetDesignName(name);
    }
    ~HeldDesign()
    {
        const QList<baseblockentity*> blocks = design.blocks();
        design.setBlocks({});
        qDeleteAll(blocks);
    }
    QString save()
    {
        createmachinexml writer;
        if (!writer.CreateDesignXML(&design))
            return QString();
        return gDesignsFolder + design.DesignName() + QStringLiteral(".sim");
    }
    QByteArray stream()
    {
        commonviewfunc encoder;
        return encoder.MaketheBytestoSend(&design);
    }
    designobj design;
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A little-endian 16-bit number of a record.
inline int u16At(const QByteArray& bytes, int at)
{
    return int(quint8(bytes.at(at))) | int(quint8(bytes.at(at + 1))) << 8;
}

// The setup record of an emulator line "CMD 82<record>2323 23" (the
// command byte, the record, "###").
inline QByteArray setupRecordOf(const QString& line)
{
    const QByteArray bytes = QByteArray::fromHex(line.mid(4).toLatin1());
    if (bytes.size() != 1 + MachineSetupRecord::Size + 3 || quint8(bytes.at(0)) != 0x82)
        return QByteArray();
    return bytes.mid(1, MachineSetupRecord::Size);
}

// The emulator's memory as a new machine would start with it, or with a
// setup record already stored (a machine that was set up before).
inline void prepareMachineState(const QString& folder, const QByteArray& setup = QByteArray(),
                                const QByteArray& design = QByteArray())
{
    QDir().mkpath(folder);
    if (setup.isEmpty() && design.isEmpty())
        return;
    QSettings state(QDir(folder).filePath(QStringLiteral("machine-state.ini")), QSettings::IniFormat);
    state.setValue(QStringLiteral("design"), design.toHex());
    state.setValue(QStringLiteral("setup"), setup.toHex());
    state.setValue(QStringLiteral("firstuse"), false);
    state.sync();
}

// What each test of the window over a link starts from: a fresh data
// folder, the machine file written as start-up writes it, this computer's
// identifier fixed, the emulators it starts and the window.
class LinkWindowHarness
{
protected:
    // The design stream carries today's date: a test that runs across
    // midnight would see the design on show differ from the bytes the
    // machine confirmed a moment before. The program's clock stands still
    // on an ordinary day instead (its timers run on their own clock).
    FixedClock programClock { QDateTime(QDate(2026, 6, 15), QTime(10, 20, 30)) };
    QString root;
    std::vector<std::unique_ptr<EmulatorProcess>> emulators;
    std::unique_ptr<RuvarUrovUrorurud> window;

    EmulatorProcess* startEmulator(const QStringList& arguments = {})
    {
        emulators.push_back(std::make_unique<EmulatorProcess>());
        if (!emulators.back()->start(arguments))
            return nullptr;
        return emulators.back().get();
    }

    // The machine over TCP: its access point is the emulator's loopback
    // port; the fallback ports lead nowhere.
    void useTcp(quint16 port)
    {
        gMachine->SetTypeofComnPort(false);
        gSoftDefaults->mainport = port;
        qputenv("BRIVOLTE_MACHINE_AP_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_MACHINE_AP_PORT_SECOND", QByteArray::number(closedPort()));
        qputenv("BRIVOLTE_MACHINE_AP_PORT_THIRD", QByteArray::number(closedPort()));
    }

    // The machine over serial ports: a machine file with link type 1, read
    // back as start-up reads it, and the ports named for the run.
    void useSerial(const QStringList& ports)
    {
        gMachine->SetTypeofComnPort(true);
        createmachinexml writer;
        QVERIFY(writer.CreateMXML(gMachine));
        readallxml reader;
        machinetype* stored = reader.readmachinexml(createmachinexml::machineFilePath(gMachine->MachineName()));
        QCOMPARE(stored->TypeofComnPort(), LinkType::Serial);
        delete gMachine;
        gMachine = stored;
        qputenv("BRIVOLTE_SERIAL_PORTS", QFile::encodeName(ports.join(QLatin1Char(':'))));
    }

    void openWindow()
    {
        makePort();
        window = shownWindow();
        QVERIFY(window);
    }

    QAction* connectAction() const
    {
        return gMachine->TypeofComnPort() == LinkType::Serial ? window->form()->actionUSBConnect
                                                              : window->form()->actionConnect_Device;
    }

    bool clickConnect() { return clickTool(window.get(), connectAction()); }

    // Connected, with the machine's settings read (the machine file is
    // written then).
    bool connectAndSettle(EmulatorProcess* machine)
    {
        if (!clickConnect())
            return false;
        return !machine->take(QStringLiteral("CMD 83")).isEmpty()
            && QTest::qWaitFor([] { return gPort->initialised() && !gPort->commandpending(); }, 10000);
    }

    void placePoint()
    {
        Ui::RuvarUrovUrorurud* ui = window->form();
        QVERIFY(clickTool(window.get(), ui->actionAdd_Point_Block));
        const QRectF area = mymainscene::markingwindow();
        canvasfixtures::click(window->canvasView(), area.topLeft() + QPointF(area.width() * 0.4, area.height() * 0.4));
        QCOMPARE(blocksOf(window.get()).size(), 1);
        QVERIFY(!window->undoGroup()->isClean());
    }

    bool setUpData()
    {
        root = testsupport::resetToDefaults();
        // The machine's design is read on connecting only where a test says.
        gSoftDefaults->CurvesControl = false;
        // The window of a machine that is not new.
        gMachine->SetMachineName(QStringLiteral("Quendaric Machine"));
        gMachine->SetXMax(150.0);
        gMachine->SetYMax(110.0);
        DeviceIdentifier::setSource([] {
            DeviceIdentifier::Interface wired;
            wired.humanReadableName = QStringLiteral("Ethernet");
            wired.hardwareAddress = QLatin1String(ThisComputer);
            wired.type = QNetworkInterface::Ethernet;
            return QList<DeviceIdentifier::Interface> { wired };
        });
        createmachinexml writer;
        return writer.CreateMXML(gMachine);
    }

    void tearDown()
    {
        window.reset();
        delete gPort;
        gPort = nullptr;
        emulators.clear();
        DeviceIdentifier::setSource({});
        for (const char* name : { "BRIVOLTE_MACHINE_AP_ADDRESS", "BRIVOLTE_MACHINE_AP_PORT_SECOND",
                                  "BRIVOLTE_MACHINE_AP_PORT_THIRD", "BRIVOLTE_SERIAL_PORTS" })
            qunsetenv(name);
    }

    static constexpr const char* ThisComputer = "02:00:00:00:00:01";
};

}

#endif
