// The jog panel against the machine emulator over loopback: the go-to and
// boundary frames the emulator receives, the boxes, the arrows and the
// travel limits, the reference point of each kind of block, and the main
// window's jog action.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "designeditor.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "machinetype.h"
#include "mainwindowfixture.h"
#include "panelfixtures.h"
#include "patience.h"
#include "portmasterallports.h"
#include "rapidjog.h"
#include "scenemouse.h"
#include "rapidscroll.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace panelfixtures;

namespace {

QString le16(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return QString::fromLatin1(bytes.toHex());
}

// The emulator's line for a go-to to (x, y) tenths of a millimetre.
QString goToLine(int x, int y) { return QStringLiteral("CMD 8b") + le16(x) + le16(y) + QStringLiteral("232323"); }

QDoubleSpinBox* box(rapidjog* jog, const char* name) { return jog->findChild<QDoubleSpinBox*>(name); }
QPushButton* button(rapidjog* jog, const char* name) { return jog->findChild<QPushButton*>(name); }

// A radio button takes clicks on its circle and caption only.
void clickOption(rapidjog* jog, const char* name)
{
    auto* option = jog->findChild<QRadioButton*>(name);
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
}

// The head goes where the boxes say: the block's point to 0.1 mm.
int tenths(double sceneValue) { return int(std::round(sceneValue)); }

// Which getter gives the point a block is jogged by.
enum class Reference { Insertion, CircleCentre, BottomLeft };

QPointF referenceOf(basegraphicentity* block, Reference kind)
{
    switch (kind) {
    case Reference::Insertion:
        return block->InsertionPoint();
    case Reference::CircleCentre:
        return block->CircleCenter();
    case Reference::BottomLeft:
        return block->BottomLeft();
    }
    return QPointF();
}

}

Q_DECLARE_METATYPE(Reference)

class tst_jogpanel : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;

    // The head's go-tos the emulator printed since the last call.
    QString nextGoTo(int timeoutMs = 5000) { return emulator->take(QStringLiteral("CMD 8b"), timeoutMs); }

    // Waits until the link takes commands again (the last one answered).
    bool linkFree()
    {
        return QTest::qWaitFor([] { return !gPort->commandpending(); }, 5000);
    }

    rapidjog* jogFor(SideHost& host, basegraphicentity* block)
    {
        auto* jog = host.put(new rapidjog);
        jog->populatevalues(block, host.design.get());
        return jog;
    }

private slots:
    void initTestCase()
    {
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        qRegisterMetaType<baseblockentity*>();
    }

    void init()
    {
        testsupport::resetToDefaults();
        // "Read Design on conn." off: the window made after connecting
        // would otherwise read the machine's design into itself and tell
        // the user about it.
        gSoftDefaults->CurvesControl = false;
        emulator = new EmulatorProcess;
        QVERIFY(emulator->start());
        gPort = new PortMasterAllPorts(gMachine);
        LinkTimings timings;
        timings.connectionAttemptMs = 300;
        timings.commandMs = 300;
        timings.batteryMs = 600000;
        gPort->setTimings(timings);
        gPort->SetPortNumber(LinkType::Tcp);
        gSoftDefaults->mainport = emulator->tcpPort;
        gPort->connecttoethernet(QStringLiteral("127.0.0.1"));
        QTRY_VERIFY_WITH_TIMEOUT(gPort->initialised(), testsupport::PatienceMs);
        QVERIFY(linkFree());
    }

    void cleanup()
    {
        delete gPort;
        gPort = nullptr;
        delete emulator;
        emulator = nullptr;
    }

    void bindingSendsTheBlockPosition_data();
    void bindingSendsTheBlockPosition();
    void arrowsStopAtZeroAndTravel();
    void typedPositionsKeepTheHeadWithinTravel();
    void boundaryFrame_data();
    void boundaryFrame();
    void referencePoints_data();
    void referencePoints();
    void previousAndNext();
    void jogActionOpensThePanel();
};

void tst_jogpanel::bindingSendsTheBlockPosition_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("mm") << false << "12.3 mm"
                        << "45.6 mm";
    QTest::newRow("inch") << true << "0.4843 inch"
                          << "1.7953 inch";
}

void tst_jogpanel::bindingSendsTheBlockPosition()
{
    QFETCH(bool, inch);
    QFETCH(QString, x);
    QFETCH(QString, y);
    gSoftDefaults->Unit = inch;
    DesignFile file;
    file.point(QPointF(123, 456));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    const QByteArray before = host.fileBytes();
    auto* block = qobject_cast<basegraphicentity*>(host.design->blocks().first());

    rapidjog* jog = jogFor(host, block);
    QCOMPARE(box(jog, "txt_x")->text(), x);
    QCOMPARE(box(jog, "txt_y")->text(), y);
    QCOMPARE(nextGoTo(), goToLine(123, 456));
    // Binding fills the boxes: nothing moved, nothing to undo.
    QCOMPARE(host.undoSteps(), 0);
    QCOMPARE(host.fileBytes(), before);
    QVERIFY(!jog->findChild<QLabel*>("lbl_headlimit")->isVisible());
    const QStringList steps =
        inch ? QStringList { "0.005 \"", "0.05 \"", "0.5 \"" } : QStringList { "0.1 mm", "1 mm", "10 mm" };
    QCOMPARE(jog->findChild<QRadioButton*>("opt_point1")->text(), steps.at(0));
    QCOMPARE(jog->findChild<QRadioButton*>("opt_one")->text(), steps.at(1));
    QCOMPARE(jog->findChild<QRadioButton*>("opt_ten")->text(), steps.at(2));
    QVERIFY(jog->findChild<QRadioButton*>("opt_one")->isChecked());
    QCOMPARE(box(jog, "txt_x")->singleStep(), inch ? 0.05 : 1.0);
}

void tst_jogpanel::arrowsStopAtZeroAndTravel()
{
    DesignFile file;
    file.point(QPointF(5, 688));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<basegraphicentity*>(host.design->blocks().first());
    rapidjog* jog = jogFor(host, block);
    QCOMPARE(nextGoTo(), goToLine(5, 688));
    QVERIFY(linkFree());

    // 0.5 mm less 1 mm stops at 0.
    QTest::mouseClick(button(jog, "btn_xminus"), Qt::LeftButton);
    QCOMPARE(nextGoTo(), goToLine(0, 688));
    QCOMPARE(block->InsertionPoint(), QPointF(0, 688));
    QCOMPARE(host.undoSteps(), 1);
    QVERIFY(linkFree());
    QTest::mouseClick(button(jog, "btn_xminus"), Qt::LeftButton);
    QCOMPARE(host.undoSteps(), 1);

    // 68.8 mm plus 1 mm stops at the 70 mm travel.
    QTest::mouseClick(button(jog, "btn_yplus"), Qt::LeftButton);
    QCOMPARE(nextGoTo(), goToLine(0, 698));
    QVERIFY(linkFree());
    QTest::mouseClick(button(jog, "btn_yplus"), Qt::LeftButton);
    QCOMPARE(nextGoTo(), goToLine(0, 700));
    QCOMPARE(block->InsertionPoint(), QPointF(0, 700));
    QVERIFY(linkFree());

    // Steps of 10 mm: X goes up to its 100 mm travel and no further.
    clickOption(jog, "opt_ten");
    QCOMPARE(box(jog, "txt_x")->singleStep(), 10.0);
    for (int i = 1; i <= 12; ++i) {
        QTest::mouseClick(button(jog, "btn_xplus"), Qt::LeftButton);
        if (i <= 10) {
            QCOMPARE(nextGoTo(), goToLine(qMin(100 * i, 1000), 700));
            QVERIFY(linkFree());
        }
    }
    QCOMPARE(box(jog, "txt_x")->value(), 100.0);
    QCOMPARE(block->InsertionPoint(), QPointF(1000, 700));
    clickOption(jog, "opt_point1");
    QTest::mouseClick(button(jog, "btn_yminus"), Qt::LeftButton);
    QCOMPARE(nextGoTo(), goToLine(1000, 699));
    QVERIFY(linkFree());
    QVERIFY(emulator->take(QStringLiteral("CMD 8b"), 200).isEmpty());

    // Every jog is one step: undoing them all brings the point back.
    while (host.view->editor->undostack->canUndo())
        host.view->editor->undostack->undo();
    QCOMPARE(block->InsertionPoint(), QPointF(5, 688));
}

void tst_jogpanel::typedPositionsKeepTheHeadWithinTravel()
{
    DesignFile file;
    file.point(QPointF(123, 456));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<basegraphicentity*>(host.design->blocks().first());
    rapidjog* jog = jogFor(host, block);
    QCOMPARE(nextGoTo(), goToLine(123, 456));
    QVERIFY(linkFree());
    auto* limit = jog->findChild<QLabel*>("lbl_headlimit");

    // The block goes where it was typed; the head stops at 0.
    typeInto(box(jog, "txt_x"), QStringLiteral("-5"));
    QCOMPARE(block->InsertionPoint(), QPointF(-50, 456));
    QCOMPARE(nextGoTo(), goToLine(0, 456));
    QVERIFY(limit->isVisible());
    QVERIFY2(limit->text().contains(QStringLiteral("X 0.0 mm")), qPrintable(limit->text()));
    QVERIFY(linkFree());

    // Typed key by key, "7000" passes 7, 70 and 700 on its way; whichever of
    // those the busy link took, the head ends at the travel and never past.
    typeInto(box(jog, "txt_x"), QStringLiteral("7000"));
    QCOMPARE(block->InsertionPoint(), QPointF(70000, 456));
    const QString atTravel = goToLine(1000, 456);
    QTRY_VERIFY_WITH_TIMEOUT(emulator->linesStartingWith(QStringLiteral("CMD 8b")).contains(atTravel),
                             testsupport::PatienceMs);
    QVERIFY(linkFree());
    for (const QString& line : emulator->linesStartingWith(QStringLiteral("CMD 8b"))) {
        const QByteArray bytes = QByteArray::fromHex(line.mid(4).toLatin1());
        const int x = quint8(bytes[1]) | quint8(bytes[2]) << 8;
        QVERIFY2(x <= 1000, qPrintable(line));
    }
    QVERIFY2(limit->text().contains(QStringLiteral("X 100.0 mm")), qPrintable(limit->text()));

    // Back within the travel, the note goes.
    typeInto(box(jog, "txt_x"), QStringLiteral("20"));
    QTRY_VERIFY_WITH_TIMEOUT(emulator->linesStartingWith(QStringLiteral("CMD 8b")).last() == goToLine(200, 456),
                             testsupport::PatienceMs);
    QVERIFY(!limit->isVisible());
}

void tst_jogpanel::boundaryFrame_data()
{
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<QList<int>>("corners");
    // 10-30 mm in X, 5-15 mm in Y: top-left, top-right, bottom-right,
    // bottom-left, top-left.
    QTest::newRow("within") << QRectF(100, 50, 200, 100)
                            << QList<int> { 100, 50, 300, 50, 300, 150, 100, 150, 100, 50 };
    // Partly outside the 100 x 70 mm travel: the head traces what lies
    // within it.
    QTest::newRow("beyond") << QRectF(-50, 500, 1200, 300)
                            << QList<int> { 0, 500, 1000, 500, 1000, 700, 0, 700, 0, 500 };
}

void tst_jogpanel::boundaryFrame()
{
    QFETCH(QRectF, outline);
    QFETCH(QList<int>, corners);
    DesignFile file;
    file.rectangle(outline);
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<basegraphicentity*>(host.design->blocks().first());
    rapidjog* jog = jogFor(host, block);
    QVERIFY(!nextGoTo().isEmpty());
    QVERIFY(linkFree());

    QTest::mouseClick(button(jog, "btn_moveboundry"), Qt::LeftButton);
    QString expected = QStringLiteral("CMD 91");
    for (int value : corners)
        expected += le16(value);
    expected += QStringLiteral("232323");
    const QString line = emulator->take(QStringLiteral("CMD 91"));
    QCOMPARE(line, expected);
    QCOMPARE(QByteArray::fromHex(line.mid(4).toLatin1()).size(), 24);
    QCOMPARE(jog->findChild<QLabel*>("lbl_headlimit")->isVisible(), QTest::currentDataTag() == QByteArray("beyond"));
    QCOMPARE(host.undoSteps(), 0);
}

void tst_jogpanel::referencePoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Reference>("reference");
    QTest::newRow("text") << 0 << Reference::Insertion;
    QTest::newRow("circular text, fixed centre") << 1 << Reference::CircleCentre;
    QTest::newRow("circular text, free centre") << 2 << Reference::Insertion;
    QTest::newRow("rectangle") << 3 << Reference::BottomLeft;
    QTest::newRow("logo") << 4 << Reference::Insertion;
    QTest::newRow("point") << 5 << Reference::Insertion;
    QTest::newRow("curve") << 6 << Reference::BottomLeft;
}

void tst_jogpanel::referencePoints()
{
    QFETCH(int, kind);
    QFETCH(Reference, reference);
    DesignFile file;
    switch (kind) {
    case 0:
        file.text(QStringLiteral("JOG"), QPointF(300, 200));
        break;
    case 1:
    case 2:
        file.circularText(QStringLiteral("ROUND"), QPointF(420, 260), QPointF(500, 350), kind == 1);
        break;
    case 3:
        file.rectangle(QRectF(100, 50, 200, 100));
        break;
    case 4:
        file.logo(QStringLiteral(":Circle1.plt"), QPointF(250, 400));
        break;
    case 5:
        file.point(QPointF(123, 456));
        break;
    case 6: {
        auto* curve = file.add<linecurvepathitem>(CommonFunctions::Curve);
        QPainterPath path(QPointF(100, 300));
        path.cubicTo(150, 100, 250, 500, 300, 300);
        curve->setmyPath(path);
        break;
    }
    }
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    auto* block = qobject_cast<basegraphicentity*>(host.design->blocks().first());
    QVERIFY(block);
    const QPointF start = referenceOf(block, reference);
    const QByteArray before = host.fileBytes();

    rapidjog* jog = jogFor(host, block);
    QCOMPARE(box(jog, "txt_x")->value(), std::round(start.x()) / 10.0);
    QCOMPARE(box(jog, "txt_y")->value(), std::round(start.y()) / 10.0);
    QCOMPARE(nextGoTo(), goToLine(tenths(start.x()), tenths(start.y())));
    QVERIFY(linkFree());

    // A typed X takes the reference point there; Y stays.
    typeInto(box(jog, "txt_x"), QStringLiteral("42.5"));
    const QPointF moved = referenceOf(block, reference);
    QVERIFY2(std::abs(moved.x() - 425.0) < 1e-6, qPrintable(QString::number(moved.x())));
    QVERIFY2(std::abs(moved.y() - box(jog, "txt_y")->value() * 10.0) < 1e-6, qPrintable(QString::number(moved.y())));
    QTRY_VERIFY_WITH_TIMEOUT(emulator->linesStartingWith(QStringLiteral("CMD 8b")).last()
                                 == goToLine(425, int(box(jog, "txt_y")->value() * 10 + 1e-6)),
                             testsupport::PatienceMs);

    // Each change of the box is a step; undoing them gives the file back.
    QVERIFY(host.undoSteps() >= 1);
    while (host.view->editor->undostack->canUndo())
        host.view->editor->undostack->undo();
    QCOMPARE(host.fileBytes(), before);
}

void tst_jogpanel::previousAndNext()
{
    DesignFile file;
    file.point(QPointF(100, 100));
    file.rectangle(QRectF(100, 50, 200, 100));
    file.point(QPointF(300, 300));
    SideHost host;
    QVERIFY(host.open(file));
    QVERIFY(host.showWindow());
    const QList<baseblockentity*> blocks = host.design->blocks();
    const struct
    {
        int at;
        bool previous;
        bool next;
    } cases[] = { { 0, false, true }, { 1, true, true }, { 2, true, false } };
    for (const auto& c : cases) {
        rapidjog* jog = jogFor(host, qobject_cast<basegraphicentity*>(blocks.at(c.at)));
        QCOMPARE(button(jog, "btn_prev")->isEnabled(), c.previous);
        QCOMPARE(button(jog, "btn_next")->isEnabled(), c.next);
        QSignalSpy shown(jog, &rapidjog::ShowBlockProperties);
        QTest::mouseClick(button(jog, "btn_prev"), Qt::LeftButton);
        QTest::mouseClick(button(jog, "btn_next"), Qt::LeftButton);
        QList<int> asked;
        for (const QList<QVariant>& call : shown)
            asked << call.first().toInt();
        QList<int> expected;
        if (c.previous)
            expected << c.at - 1;
        if (c.next)
            expected << c.at + 1;
        QCOMPARE(asked, expected);
        QVERIFY(linkFree());
    }

    // A design of one block: neither way.
    DesignFile single;
    single.point(QPointF(100, 100));
    SideHost alone;
    QVERIFY(alone.open(single));
    rapidjog* jog = jogFor(alone, qobject_cast<basegraphicentity*>(alone.design->blocks().first()));
    QVERIFY(!button(jog, "btn_prev")->isEnabled());
    QVERIFY(!button(jog, "btn_next")->isEnabled());
}

void tst_jogpanel::jogActionOpensThePanel()
{
    using namespace mainwindowfixture;
    // A window opened on a live link reads the machine's settings, travel
    // included: the machine is given this machine's settings first.
    QSignalSpy stored(gPort, SIGNAL(MachineSetupSentCompleted()));
    QVERIFY(gPort->sendmachinesetup());
    QVERIFY(stored.wait(5000));
    QVERIFY(linkFree());
    auto window = shownWindow();
    QVERIFY(window);
    QTRY_VERIFY(!gPort->commandpending());
    Ui::RuvarUrovUrorurud* ui = window->form();
    mymainview* view = window->canvasView();
    // A point placed with the point tool, as a user places it.
    QVERIFY(clickTool(window.get(), ui->actionAdd_Point_Block));
    const QPoint pixel = view->mapFromScene(QPointF(250, 300));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QCOMPARE(blocksOf(window.get()).size(), 1);
    auto* block = qobject_cast<basegraphicentity*>(blocksOf(window.get()).first());
    QVERIFY(block->isSelected());
    const QPointF point = block->InsertionPoint();

    // The selection dispatcher enables the action while connected.
    ui->actionJogging->setEnabled(true);
    QVERIFY(clickTool(window.get(), ui->actionJogging));
    QVERIFY(window->sideArea());
    QVERIFY(window->sideArea()->isVisible());
    auto* jog = qobject_cast<rapidjog*>(window->sideArea()->widget());
    QVERIFY(jog);
    QCOMPARE(jog->block(), block);
    QCOMPARE(nextGoTo(), goToLine(tenths(point.x()), tenths(point.y())));
    QVERIFY(linkFree());

    // Again: a fresh panel takes the old one's place.
    QPointer<rapidjog> first(jog);
    QVERIFY(clickTool(window.get(), ui->actionJogging));
    processDeferredDeletes();
    QVERIFY(!first);
    QVERIFY(qobject_cast<rapidjog*>(window->sideArea()->widget()));
}

QTEST_MAIN(tst_jogpanel)
#include "tst_jogpanel.moc"
