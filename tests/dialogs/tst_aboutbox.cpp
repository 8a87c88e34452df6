// The About box and the help window it opens, driven through their buttons
// as a user would. Set BRIVOLTE_RENDER_DIR to keep pictures of them.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <memory>

#include "aboutapp.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "machinetype.h"
#include "modaldriver.h"
#include "patience.h"
#include "portmasterallports.h"
#include "rapidhelpwindow.h"
#include "softwaredefaults.h"
#include "testsupport.h"

namespace {

// An unset variable and an empty one both give an empty string, which render() takes as the sign
// to keep nothing. Otherwise mkpath creates the folder with any missing parents and is content
// when it already exists, so each call may repeat it.
QString renderFolder()
{
    const QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    return folder;
}

// The name becomes the stem of the file name, so two pictures with the same name overwrite each
// other. states() adds its row's tag to avoid that: the row "offline" ends up as
// about-offline.png.
void render(QWidget* window, const QString& name)
{
    const QString folder = renderFolder();
    if (!folder.isEmpty())
        window->grab().save(folder + "/" + name + ".png");
}

// Searches the whole tree below the window by object name and type, so a widget of that name but
// of another class counts as missing. qFatal ends the whole run, which is why callers use the
// result without a null check.
template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

QString labelText(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }

// isVisible() is true only when the widget and its parents up to the window are shown, so this
// means something only after the window's show(). A name that does not exist ends the run rather
// than giving false.
bool shown(QWidget* window, const char* name) { return child<QWidget>(window, name)->isVisible(); }

// The captions come in the order findChildren meets the buttons, and callers compare the list as a
// whole. Adding, renaming or reordering buttons in a window therefore changes the result.
QStringList visibleButtons(QWidget* window)
{
    QStringList texts;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isVisible())
            texts << button->text();
    return texts;
}

// A machine on loopback that answers the firmware query (0x81) with the
// given version (up to four characters) and marking count, and nothing
// else; it can hang up.
class FirmwareMachine : public QObject
{
    Q_OBJECT
public:
    // The version always fills exactly four bytes: "1" is followed by three zero bytes, "V2.4"
    // stays as it is, and a longer one is cut. With "V2.4" and 48213 the answer reads
    // "|||||Quendaric Firmware VersionV2.4 Count:48213:+++++".
    FirmwareMachine(const QByteArray& version, int count)
        : answer("|||||Quendaric Firmware Version" + version.leftJustified(4, '\0', true)
                 + " Count:" + QByteArray::number(count) + ":+++++")
    {
        // Port 0 lets the system choose a free port, so tests do not collide with other programs;
        // port() reports the one chosen.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            client = server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, this, [this] {
                // Reading empties the buffer, so bytes other than the query are dropped. One
                // answer goes out per read that holds 0x81, even if the byte occurs in it several
                // times.
                if (client->readAll().contains('\x81'))
                    client->write(answer);
            });
        });
    }
    quint16 port() const { return server.serverPort(); }
    void hangUp()
    {
        // The pointer is null before a connection arrives and after the socket is destroyed.
        // abort() drops the connection at once, without waiting for unsent data.
        if (client)
            client->abort();
    }

private:
    QByteArray answer;
    QTcpServer server;
    QPointer<QTcpSocket> client;
};

// Connects the port to the machine over TCP and waits for its answer.
bool connectTo(PortMasterAllPorts& link, const FirmwareMachine& machine)
{
    // The timings, link type and port number are all set before the connection is opened.
    // connecttoethernet() is given only the address; the port number goes into the shared
    // gSoftDefaults, where it stays until the next test overwrites it.
    LinkTimings timings;
    timings.batteryMs = 600000;
    link.setTimings(timings);
    link.SetPortNumber(LinkType::Tcp);
    gSoftDefaults->mainport = machine.port();
    link.connecttoethernet(QStringLiteral("127.0.0.1"));
    // qWaitFor keeps the event loop running, which FirmwareMachine needs because it accepts and
    // answers in this same thread. A blocking wait here would keep it from ever replying. The
    // result is false when ten seconds pass without an answer.
    return QTest::qWaitFor([&link] { return link.initialised(); }, 10000);
}

// Collects the links the windows hand to the desktop, so nothing opens.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher()
    {
        // Qt calls the handler by its name, so open must remain a slot taking a QUrl. Links of
        // schemes not listed here would still go to the desktop.
        for (const char* scheme : { "file", "http", "https" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        // The registrations apply to the whole program and point at this object, so they are
        // withdrawn before it goes.
        for (const char* scheme : { "file", "http", "https" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}

class tst_aboutbox : public QObject
{
    Q_OBJECT

private:
    // The port is built with a plain pointer to this object. Members are destroyed in reverse
    // order, so declaring the machine type first lets it outlive the port.
    std::unique_ptr<machinetype> machine;
    std::unique_ptr<PortMasterAllPorts> port;
    std::unique_ptr<UrlCatcher> urls;

private slots:
    void initTestCase()
    {
        testsupport::resetToDefaults();
        machine = std::make_unique<machinetype>();
        urls = std::make_unique<UrlCatcher>();
    }

    // Qt Test calls this before each data row as well as each plain test, so every row starts with
    // a port that has not been connected. The offline row of states() depends on that.
    void init() { port = std::make_unique<PortMasterAllPorts>(machine.get()); }

    void cleanup() { port.reset(); }

    // The list is shared by all tests, so a test that expects a link must clear it afterwards, as
    // manualToDesktop() does. Anything left here is a link that no test asked for.
    void cleanupTestCase() { QVERIFY(urls->opened.isEmpty()); }

    // The firmware and count columns feed the FirmwareMachine, the last three hold the expected
    // labels. The offline row leaves two of those empty because the test compares them only when
    // connected.
    void states_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("machineState");
        QTest::addColumn<QString>("firmwareText");
        QTest::addColumn<QString>("countText");
        QTest::newRow("offline") << false << "1" << 0 << "Machine Not Connected"
                                 << ""
                                 << "";
        // A version of one character travels with three zero bytes behind it; the expected text
        // checks that this padding does not show in the label.
        QTest::newRow("connected, short version, no count yet") << true << "1" << 0 << "Machine Connected"
                                                                << "Firmware Version# =1"
                                                                << "Total Marking Count = 0";
        QTest::newRow("connected, answered") << true << "V2.4" << 48213 << "Machine Connected"
                                             << "Firmware Version# =V2.4"
                                             << "Total Marking Count = 48213";
    }

    // Connected to a machine (the emulator over loopback): the box shows
    // what the machine reported when it answered.
    void connectedToMachine()
    {
        EmulatorProcess emulator;
        QVERIFY(emulator.start());
        {
            // The inner block makes the link end before the emulator is stopped. This test uses
            // its own link and leaves the fixture's port unconnected.
            PortMasterAllPorts link(machine.get());
            LinkTimings timings;
            timings.batteryMs = 600000;
            link.setTimings(timings);
            link.SetPortNumber(LinkType::Tcp);
            gSoftDefaults->mainport = emulator.tcpPort;
            link.connecttoethernet(QStringLiteral("127.0.0.1"));
            QTRY_VERIFY_WITH_TIMEOUT(link.initialised(), testsupport::PatienceMs);

            // The box deletes itself when closed, so it is held by a QPointer, which turns null at
            // that moment. The tests wait for that null because the deletion happens later, from
            // the event loop.
            QPointer<AboutApp> about = new AboutApp(nullptr, &link);
            about->show();
            QVERIFY(QTest::qWaitForWindowExposed(about));
            QCOMPARE(labelText(about, "lbl_machstate"), QStringLiteral("Machine Connected"));
            QCOMPARE(labelText(about, "lbl_firmversion"),
                     QStringLiteral("Firmware Version# =") + link.firmwareversion());
            QCOMPARE(labelText(about, "lbl_totalcount"),
                     QStringLiteral("Total Marking Count = %1").arg(link.markingcount()));
            // The expected texts above are taken from the link itself, so they would also match an
            // empty version or a bare "1". This check demands that a different version really came
            // from the emulator.
            QVERIFY(!link.firmwareversion().isEmpty() && link.firmwareversion() != QLatin1String("1"));
            QVERIFY(shown(about, "btn_help"));
            QTest::mouseClick(child<QPushButton>(about, "btn_close"), Qt::LeftButton);
            QTRY_VERIFY(about.isNull());
        }
        emulator.stop();
    }

    // What the box shows for the port's state; without a machine there is
    // nothing to ask for help about, so Help is hidden too.
    void states()
    {
        QFETCH(bool, connected);
        QFETCH(QString, firmware);
        QFETCH(int, count);
        QFETCH(QString, machineState);
        QFETCH(QString, firmwareText);
        QFETCH(QString, countText);
        // This local hides the fixture's member of the same name. It listens in the offline row
        // too, because that row connects to it later, once the box is open.
        FirmwareMachine machine(firmware.toLatin1(), count);
        if (connected)
            QVERIFY(connectTo(*port, machine));

        QPointer<AboutApp> about = new AboutApp(nullptr, port.get());
        QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));

        QCOMPARE(about->objectName(), QStringLiteral("AboutApp"));
        QCOMPARE(labelText(about, "lbl_appname"), QStringLiteral("Brivolte"));
        QVERIFY(shown(about, "lbl_appname"));
        QVERIFY(!shown(about, "lbl_appversion"));
        QCOMPARE(labelText(about, "lbl_machstate"), machineState);
        QVERIFY(shown(about, "lbl_machstate"));
        QCOMPARE(shown(about, "lbl_firmversion"), connected);
        QCOMPARE(shown(about, "lbl_totalcount"), connected);
        if (connected) {
            QCOMPARE(labelText(about, "lbl_firmversion"), firmwareText);
            QCOMPARE(labelText(about, "lbl_totalcount"), countText);
            QCOMPARE(visibleButtons(about), (QStringList { "Help", "Close" }));
        } else {
            QCOMPARE(visibleButtons(about), QStringList { "Close" });
        }
        render(about, QStringLiteral("about-") + QTest::currentDataTag());

        // It does not follow the link once open.
        if (connected) {
            // Each row now turns its link the other way: connected rows lose the machine, the
            // offline row gains one. The port must have noticed the change before the label is
            // compared, or an unchanged label would prove nothing.
            machine.hangUp();
            QTRY_VERIFY_WITH_TIMEOUT(!port->initialised(), testsupport::PatienceMs);
        } else {
            QVERIFY(connectTo(*port, machine));
        }
        QCOMPARE(labelText(about, "lbl_machstate"), machineState);

        QTest::mouseClick(child<QPushButton>(about, "btn_close"), Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
    }

    // The picture covers the whole box at any shape: its centre mark sits
    // in the middle of the box whether the box is tall or wide.
    void background_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as built") << QSize(476, 697);
        QTest::newRow("wide") << QSize(900, 500);
    }

    void background()
    {
        QFETCH(QSize, size);
        QPointer<AboutApp> about = new AboutApp(nullptr, port.get());
        about->resize(size);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTRY_COMPARE(about->size(), size);
        QVERIFY(about->styleSheet().contains(QStringLiteral("SplashLogoVyk.jpg")));
        const QImage shot = about->grab().toImage();
        // The point is given in proportions, so it suits both shapes: 476 x 697 samples (238, 362)
        // and 900 x 500 samples (450, 260). The colour test uses margins between the channels
        // rather than an exact colour, which leaves room for scaling.
        const QColor middle = shot.pixelColor(shot.width() / 2, int(shot.height() * 0.52));
        QVERIFY2(middle.green() > middle.red() + 40 && middle.green() > middle.blue() + 20, qPrintable(middle.name()));
        // A corner shows the picture's light field, not an empty window.
        const QColor corner = shot.pixelColor(3, 3);
        QVERIFY2(corner.lightness() > 200, qPrintable(corner.name()));
        about->close();
        QTRY_VERIFY(about.isNull());
    }

    // The main window runs the box modally; Escape ends it like Close.
    void modalCloseAndEscape_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close") << false;
        QTest::newRow("escape") << true;
    }

    void modalCloseAndEscape()
    {
        QFETCH(bool, escape);
        QPointer<AboutApp> about = new AboutApp(nullptr, port.get());
        // exec() returns only when the box has closed, so the reply has to be arranged beforehand.
        const modaldriver::Reply reply =
            escape ? modaldriver::pressKey(Qt::Key_Escape) : modaldriver::clickButton(QStringLiteral("Close"));
        about->exec();
        MODAL_ACTED(reply);
        QTRY_VERIFY(about.isNull());
    }

    // Help opens "Quendaric Help" with Close only; closing it comes back to
    // the About box, still open.
    void helpWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close") << false;
        QTest::newRow("escape") << true;
    }

    void helpWindow()
    {
        QFETCH(bool, escape);
        FirmwareMachine machine("2.15", 7);
        QVERIFY(connectTo(*port, machine));
        QPointer<AboutApp> about = new AboutApp(nullptr, port.get());
        QString title;
        QStringList buttons;
        QSize helpSize;
        bool helpHadBackground = false;
        bool helpGone = false;
        bool aboutStillOpen = false;
        // Both callbacks run inside about->exec(), so the locals they capture by reference are
        // still alive. They only record what they see; the checks come after exec(), because a
        // failing QVERIFY inside a lambda would leave just the lambda and the box would stay open.
        modaldriver::whenShown([&](QWidget* box) {
            modaldriver::whenShown(
                [&](QWidget* help) {
                    title = help->windowTitle();
                    buttons = visibleButtons(help);
                    // Recorded while the window still exists. The width expected below follows
                    // from the height: 716 * 476 / 697 is 488.98, rounded to 489.
                    helpSize = help->size();
                    helpHadBackground = help->styleSheet().contains(QStringLiteral("border-image"));
                    if (escape)
                        QTest::keyClick(help, Qt::Key_Escape);
                    else
                        QTest::mouseClick(child<QPushButton>(help, "btn_close"), Qt::LeftButton);
                },
                box);
            // The inner callback is armed before this click, and is told to skip the About box so
            // that it waits for the help window. The lines after the click rely on it returning
            // only once help has closed.
            QTest::mouseClick(child<QPushButton>(box, "btn_help"), Qt::LeftButton);
            // A window that deletes itself on close only posts its deletion. Delivering that event
            // here lets the next line tell a deleted help window from one that is merely hidden.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            helpGone = box->findChildren<rapidhelpwindow*>().isEmpty();
            aboutStillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
            QTest::mouseClick(child<QPushButton>(box, "btn_close"), Qt::LeftButton);
        });
        about->exec();
        QTRY_VERIFY(about.isNull());
        QCOMPARE(title, QStringLiteral("Quendaric Help"));
        QCOMPARE(buttons, QStringList { "Close" });
        // As tall as its form, as wide as the picture's proportions ask
        // (476 x 697), so the picture is not distorted.
        QCOMPARE(helpSize, QSize(489, 716));
        QVERIFY(helpHadBackground);
        QVERIFY(helpGone);
        QVERIFY(aboutStillOpen);
    }

    // The help window's own state before anything fills it.
    void helpStartState()
    {
        QPointer<rapidhelpwindow> help = new rapidhelpwindow;
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(help->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!shown(help, "lst_videos"));
        QVERIFY(!shown(help, "btn_playvideo"));
        QVERIFY(!shown(help, "btn_showmanual"));
        QVERIFY(shown(help, "btn_close"));
        QCOMPARE(child<QPushButton>(help, "btn_playvideo")->text(), QStringLiteral("Show Video"));
        QCOMPARE(child<QPushButton>(help, "btn_showmanual")->text(), QStringLiteral("Show the PDF Manual"));
        QCOMPARE(child<QListWidget>(help, "lst_videos")->count(), 0);
        // Close sits at the foot of the window, under the picture's mark.
        auto* close = child<QPushButton>(help, "btn_close");
        // Retried because the layout may still be settling after the window appears. In whole
        // numbers, a height of 716 gives a limit of 644, so the button's bottom edge must be at
        // 645 or lower.
        QTRY_VERIFY2(close->geometry().bottom() > help->height() * 9 / 10,
                     qPrintable(QStringLiteral("%1 in %2").arg(close->geometry().bottom()).arg(help->height())));
        render(help, QStringLiteral("help"));
        help->close();
        QTRY_VERIFY(help.isNull());
    }

    // The manual goes to the desktop's viewer as a local file; with no
    // manual in the folder nothing is handed over.
    void manualToDesktop()
    {
        // Removes the files so that the first click finds no manual; subfolders are left alone.
        QDir manuals(gManualFolder);
        for (const QString& name : manuals.entryList(QDir::Files))
            manuals.remove(name);
        QPointer<rapidhelpwindow> help = new rapidhelpwindow;
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* button = child<QPushButton>(help, "btn_showmanual");
        button->show(); // what a help list filler would offer
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(urls->opened.isEmpty());

        QFile manual(manuals.filePath(QStringLiteral("Manual.pdf")));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
        manual.close();
        QTest::mouseClick(button, Qt::LeftButton);
        // Comparing the whole list also proves that the second click handed over one link and no
        // more.
        QCOMPARE(urls->opened, QList<QUrl> { QUrl::fromLocalFile(manual.fileName()) });
        urls->opened.clear();
        help->close();
        QTRY_VERIFY(help.isNull());
    }
};

// Supplies main() with a QApplication and runs the private slots in the order they are declared,
// taking the rows for each test from the slot of the same name ending in _data.
QTEST_MAIN(tst_aboutbox)
#include "tst_aboutbox.moc"
