// The main window over a link to the machine emulator (loopback only): what
// the tool bars offer when a machine is connected.
#include <QtTest>

#include "emulatorprocess.h"
#include "globals.h"
#include "mainwindowfixture.h"
#include "modaldriver.h"
#include "patience.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace mainwindowfixture;

class tst_mainwindowlink : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }

    void init()
    {
        testsupport::resetToDefaults();
        // The machine's design is not read on connecting: nothing but the
        // tool bars is looked at here.
        gSoftDefaults->CurvesControl = false;
        emulator = new EmulatorProcess;
        QVERIFY(emulator->start());
        gPort = new PortMasterAllPorts(gMachine);
        LinkTimings timings;
        timings.connectionAttemptMs = 300;
        timings.commandMs = 300;
        timings.batteryMs = 600000;
        gPort->setTimings(timings);
    }

    void cleanup()
    {
        delete gPort;
        gPort = nullptr;
        delete emulator;
        emulator = nullptr;
    }

    void connectedShowsSyncNotSave()
    {
        gPort->SetPortNumber(LinkType::Tcp);
        gSoftDefaults->mainport = emulator->tcpPort;
        gPort->connecttoethernet(QStringLiteral("127.0.0.1"));
        QTRY_VERIFY_WITH_TIMEOUT(gPort->initialised(), testsupport::PatienceMs);

        auto window = shownWindow();
        QVERIFY(window);
        Ui::RuvarUrovUrorurud* ui = window->form();
        QVERIFY(ui->actionSync->isVisible());
        QVERIFY(buttonOf(window.get(), ui->actionSync)->isVisible());
        QVERIFY(!ui->actionSave_Design->isVisible());
        QVERIFY(!buttonOf(window.get(), ui->actionSave_Design)->isVisible());
        // The about box's return runs the display mode again: the hidden
        // tools stay hidden.
        // The about box, when one opens, is closed as a user would.
        const modaldriver::Reply about = modaldriver::whenShown([](QWidget* box) { box->close(); });
        QVERIFY(clickTool(window.get(), ui->actionAbout_2));
        MODAL_ACTED(about);
        for (QAction* hidden : { ui->actionAdd_Barcode, ui->actionAdd_QRBarcode, ui->actionStartSwitch, ui->actionAbout,
                                 ui->actionwifiscan })
            QVERIFY2(!buttonOf(window.get(), hidden)->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(ui->actionSync->isVisible());
    }
};

QTEST_MAIN(tst_mainwindowlink)
#include "tst_mainwindowlink.moc"
