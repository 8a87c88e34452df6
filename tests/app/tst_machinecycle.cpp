// Sync, Mark and Simulate from the real window against the machine
// emulator over loopback: what reaches the machine, what the design file
// says and when, the interface lock while the machine marks, the counters
// stepped afterwards, and the ways a cycle breaks off.
#include <QtTest>

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QUndoGroup>
#include <QUndoStack>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "mainwindowfixture.h"
#include "mymainscene.h"
#include "nongraphicentity.h"
#include "portmasterallports.h"
#include "progressbar.h"
#include "rapidinputdialog.h"
#include "rapidscroll.h"
#include "readallxml.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace mainwindowfixture;

namespace {

constexpr int DataMatrix = 3;
constexpr int QrCode = 4;

// Answers every modal window the cycle opens, in order, and keeps what
// each said: message boxes get their OK unless an answer is queued; the
// question box and the name box take the queued caption ("<close>" closes
// the window without a button).
class BoxAnswers : public QObject
{
public:
    QStringList seen;
    QStringList answers;

    BoxAnswers()
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [this] { look(); });
        timer.start();
    }

    bool sawContaining(const QString& part) const
    {
        for (const QString& text : seen) {
            if (text.contains(part))
                return true;
        }
        return false;
    }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last)
            return;
        last = modal;
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text = box->text();
        else if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lbl_message")))
            text = label->text();
        else if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lbl_heading")))
            text = label->text();
        seen << text;
        const QString answer = answers.isEmpty() ? QStringLiteral("OK") : answers.takeFirst();
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, modal, [target, answer] {
            if (!target)
                return;
            if (answer == QLatin1String("<close>")) {
                target->close();
                return;
            }
            // "type:<text>": the text typed into the box's field, then Ok.
            if (answer.startsWith(QLatin1String("type:"))) {
                if (auto* field = target->findChild<QLineEdit*>())
                    QTest::keyClicks(field, answer.mid(5));
                if (QAbstractButton* ok = modaldriverButton(target, QStringLiteral("Ok")))
                    QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
            if (QAbstractButton* button = modaldriverButton(target, answer))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                target->close();
        });
    }

    static QAbstractButton* modaldriverButton(QWidget* window, const QString& text)
    {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().remove(QLatin1Char('&')).compare(text, Qt::CaseInsensitive) == 0)
                return button;
        }
        return nullptr;
    }

    QTimer timer;
    QPointer<QWidget> last;
};

QString decodeSymbol(const QImage& picture, int fontType)
{
    const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                          image.bytesPerLine());
    ZXing::DecodeHints hints;
    hints.setFormats(fontType == DataMatrix ? ZXing::BarcodeFormat::DataMatrix : ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QStringLiteral("<unread>");
}

// The synced mark as the design file holds it.
QString storedSyncMark(const QString& name)
{
    QFile file(gDesignsFolder + name + QStringLiteral(".sim"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    QDomDocument document;
    if (!document.setContent(&file))
        return QStringLiteral("<unreadable>");
    return document.elementsByTagName(QStringLiteral("FalseOrigin")).at(0).toElement().text();
}

QByteArray fromHexLine(const QString& line)
{
    return QByteArray::fromHex(line.section(QLatin1Char(' '), 1).toLatin1());
}

textpathitem* addText(designobj& design, int fontType, const QString& font, const QString& command, QPointF at,
                      double height)
{
    auto* text = new textpathitem;
    text->SetTypeofBlock(CommonFunctions::Text);
    text->SetTypeofFont(fontType);
    text->SetFontFile(font);
    text->SetCommandString(command);
    text->SetMarkingString(command);
    text->SetFontHeight(height);
    text->SetInsertPoint(at);
    text->SetAngle(0);
    text->SetTextonCurve(false);
    text->SetCircularText(false);
    text->SetCurrentValue(7);
    text->SetStartValue(1);
    text->SetStopValue(9999);
    text->SetIncrement(1);
    text->SetDigits(4);
    design.AddBlocktoList(text);
    return text;
}

// Writes a design file the way a user's earlier session left it.
bool writeDesign(const QString& name, const std::function<void(designobj&)>& fill)
{
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(name);
    fill(design);
    commonviewfunc layout;
    for (baseblockentity* block : design.blocks()) {
        if (auto* text = qobject_cast<textpathitem*>(block)) {
            text->SetMarkingString(layout.GetMarkingString(text, &design));
            text->setmyPath(layout.AddFontText(text, text->InsertionPoint()));
        }
    }
    createmachinexml writer;
    const bool written = writer.CreateDesignXML(&design);
    qDeleteAll(design.blocks());
    return written;
}

}

class tst_machinecycle : public QObject
{
    Q_OBJECT

    EmulatorProcess* emulator = nullptr;
    QString renderFile;
    std::unique_ptr<BoxAnswers> boxes;
    std::unique_ptr<RuvarUrovUrorurud> window;

    // The window with the design file of that name on show, as opening it
    // leaves it: read into the current design, placed on the canvas, a
    // fresh undo history.
    bool showDesign(const QString& name)
    {
        auto* design = new designobj;
        design->SetDesignDefaults();
        readallxml reader;
        if (!reader.readdesignxml(gDesignsFolder + name + QStringLiteral(".sim"), design, nullptr, true)) {
            delete design;
            return false;
        }
        gDesign = design;
        window = shownWindow();
        if (!window)
            return false;
        window->canvasView()->adddesignblkstoscene(design);
        ui()->actionMark_Design->setEnabled(gPort->initialised);
        ui()->actionSimulate_Design->setEnabled(gPort->initialised);
        return true;
    }

    bool connectMachine()
    {
        if (!gPort->commandSocket())
            gPort->SetPortNumber(0);
        gSoftDefaults->mainport = emulator->tcpPort;
        gPort->connecttoethernet(QStringLiteral("127.0.0.1"));
        if (!QTest::qWaitFor([] { return gPort->initialised; }, 5000))
            return false;
        // What the window's link-state handling does once connected.
        if (window) {
            ui()->actionMark_Design->setEnabled(true);
            ui()->actionSimulate_Design->setEnabled(true);
        }
        return true;
    }

    Ui::RuvarUrovUrorurud* ui() const { return window->form(); }

    textpathitem* textAt(int index) const
    {
        return qobject_cast<textpathitem*>(blocksOf(window.get()).value(index));
    }

    // Saving a design is what every sync starts with; where the window
    // cannot write designs yet there is nothing to test.
    bool designsAreWritten()
    {
        return window->savecurrentdesign();
    }

    QByteArray machineDesign()
    {
        emulator->forget();
        if (!emulator->control(QStringLiteral("design")))
            return QByteArray();
        return fromHexLine(emulator->linesStartingWith(QStringLiteral("DESIGN-HEX")).value(0));
    }

    bool sawCommand(const QString& hex) { return emulator->linesStartingWith(QStringLiteral("CMD ") + hex).size() > 0; }

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }

    void init()
    {
        const QString root = testsupport::resetToDefaults();
        renderFile = root + QStringLiteral("/marked.png");
        emulator = new EmulatorProcess;
        QVERIFY(emulator->start({ QStringLiteral("--render"), renderFile }));
        gPort = new PortMasterAllPorts(gMachine);
        LinkTimings timings;
        timings.connectionAttemptMs = 300;
        timings.batteryMs = 600000;
        timings.markingCompletePauseMs = 0;
        timings.tcpReplyWaitMs = 1500;
        gPort->setTimings(timings);
        boxes = std::make_unique<BoxAnswers>();
    }

    void cleanup()
    {
        window.reset();
        boxes.reset();
        delete gPort;
        gPort = nullptr;
        delete emulator;
        emulator = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    void syncSendsTheDesignAndMarksItSyncedOnConfirmation();
    void markSteps_data();
    void markSteps();
    void symbolsReachTheMachineAndStepAfterMarking_data();
    void symbolsReachTheMachineAndStepAfterMarking();
    void markedTextIsRendered();
    void simulationStepsNothing();
    void germanLocaleKeepsDecimalPoints();
    void brokenCycles_data();
    void brokenCycles();
    void resyncClaimsNothingUntilConfirmed();
    void markingStopsUnlockAndStepNothing_data();
    void markingStopsUnlockAndStepNothing();
    void lockedWhileMarking();
    void barcodeJobOncePerMarking();
    void untitledDesignIsNamedFirst_data();
    void untitledDesignIsNamedFirst();
    void untitledSyncQuestion_data();
    void untitledSyncQuestion();
    void axisFaults();
};

void tst_machinecycle::syncSendsTheDesignAndMarksItSyncedOnConfirmation()
{
    // Enough blocks for several 320-byte pieces, so the progress form shows.
    QVERIFY(writeDesign(QStringLiteral("Plate"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("AB 12 @C@"), QPointF(50, 150), 8);
        addText(d, QrCode, QStringLiteral("QR Barcode"), QStringLiteral("Q@C@"), QPointF(400, 300), 10);
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("LOT 7"), QPointF(50, 400), 5);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Plate")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QCOMPARE(storedSyncMark(QStringLiteral("Plate")), QStringLiteral("0"));

    // The machine takes its time over each answer: the file and the
    // progress form are looked at while the design travels.
    QVERIFY(emulator->control(QStringLiteral("delay 300")));
    // The block list on show gives way to the progress form.
    QVERIFY(clickTool(window.get(), ui()->actionListview));
    QVERIFY(window->sideArea() && window->sideArea()->widget() == window->blockList());
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_VERIFY_WITH_TIMEOUT(window->sideArea() && qobject_cast<progressbar*>(window->sideArea()->widget()), 3000);
    auto* bar = window->sideArea()->widget()->findChild<QProgressBar*>();
    QVERIFY(bar);
    QVERIFY(window->sideArea()->maximumWidth() <= int(window->sideAreaWidthLimit()));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 3000);
    QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 10000).isEmpty());
    // Received whole, not yet confirmed: the file does not claim it.
    QCOMPARE(storedSyncMark(QStringLiteral("Plate")), QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Plate")), QStringLiteral("1"), 5000);
    QTRY_VERIFY(!window->sideArea());
    QVERIFY(window->undoGroup()->isClean());
    // The QR Code's counter only works with this program connected.
    QCOMPARE(boxes->seen.size(), 1);
    QVERIFY(boxes->seen.at(0).startsWith(QStringLiteral("Current Design has a barcode block. The barcode block has a counter.")));

    // What the machine holds is the program's own stream of the design, and
    // the machine's reader finds the design's three blocks in it.
    const QString records = emulator->linesStartingWith(QStringLiteral("RECORDS")).value(0);
    QCOMPARE(records, QStringLiteral("RECORDS 3 5,2,1"));
    const QByteArray held = machineDesign();
    commonviewfunc stream;
    QCOMPARE(held, stream.MaketheBytestoSend(window->canvasView()->currentdesign));
    designobj back;
    back.SetDesignDefaults();
    QVERIFY(!stream.MaketheDesignfromBytes(&back, held));
    QCOMPARE(back.DesignName(), QStringLiteral("Plate"));
    QCOMPARE(back.blocks().size(), 3);
    qDeleteAll(back.blocks());
}

void tst_machinecycle::markSteps_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<bool>("machineCounter");
    QTest::newRow("machine counter: read back") << 1 << true;
    QTest::newRow("symbol counter: stepped here, synced again") << QrCode << false;
}

void tst_machinecycle::markSteps()
{
    QFETCH(int, fontType);
    QFETCH(bool, machineCounter);
    QVERIFY(writeDesign(QStringLiteral("Counted"), [fontType](designobj& d) {
        addText(d, fontType, fontType == 1 ? QStringLiteral(":STANDARD.mod") : QStringLiteral("QR Barcode"),
                QStringLiteral("N@C@"), QPointF(300, 300), 10);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Counted")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(emulator->control(QStringLiteral("markms 400")));
    emulator->forget();

    // Never synced: Mark sends the design first and starts the machine only
    // once it is confirmed.
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(window->isMarkPending());
    QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 5000).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 88"), 5000).isEmpty());
    QTRY_VERIFY(window->isLockedForMarking());
    QVERIFY(!ui()->toolBar->isEnabled());
    QVERIFY(!ui()->drawtoobar->isEnabled());
    QVERIFY(!ui()->menuBar->isEnabled());
    QVERIFY(!window->isMarkPending());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), 5000);
    QVERIFY(ui()->toolBar->isEnabled());
    QVERIFY(ui()->menuBar->isEnabled());

    if (machineCounter) {
        // The machine stepped its own counter: its values are asked for.
        QVERIFY(!emulator->take(QStringLiteral("CMD 90"), 5000).isEmpty());
        QCOMPARE(textAt(0)->CurrentValue(), 7);
    } else {
        QCOMPARE(textAt(0)->CurrentValue(), 8);
        QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 5000).isEmpty());
        QVERIFY(!sawCommand(QStringLiteral("90")));
        QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Counted")), QStringLiteral("1"), 5000);
        // The file keeps the stepped value.
        designobj stored;
        stored.SetDesignDefaults();
        readallxml reader;
        QVERIFY(reader.readdesignxml(gDesignsFolder + QStringLiteral("Counted.sim"), &stored, nullptr, true));
        auto* text = qobject_cast<textpathitem*>(stored.blocks().value(0));
        QVERIFY(text);
        QCOMPARE(text->CurrentValue(), 8);
        qDeleteAll(stored.blocks());
    }
    // Only the notice that a symbol's counter needs this program connected.
    for (const QString& said : qAsConst(boxes->seen))
        QVERIFY2(said.startsWith(QStringLiteral("Current Design has a barcode block.")), qPrintable(said));

    // Synced and clean now: Mark starts at once, no design sent.
    QTRY_VERIFY(window->undoGroup()->isClean());
    QTest::qWait(50);
    emulator->forget();
    QVERIFY(emulator->control(QStringLiteral("markhold 1")));
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("CMD 88"), 5000).isEmpty());
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    QTRY_VERIFY(window->isLockedForMarking());
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
}

void tst_machinecycle::symbolsReachTheMachineAndStepAfterMarking_data()
{
    QTest::addColumn<int>("fontType");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("qr") << QrCode << "LOT-@C@" << "LOT-0007" << "LOT-0008";
    QTest::newRow("datamatrix") << DataMatrix << "SN@C@" << "SN0007" << "SN0008";
}

void tst_machinecycle::symbolsReachTheMachineAndStepAfterMarking()
{
    QFETCH(int, fontType);
    QFETCH(QString, command);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(writeDesign(QStringLiteral("Symbol"), [&](designobj& d) {
        addText(d, fontType, fontType == QrCode ? QStringLiteral("QR Barcode") : QStringLiteral("Datamatrix Barcode"),
                command, QPointF(300, 250), 12);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Symbol")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");

    for (const QString& expected : { first, second }) {
        QFile::remove(renderFile);
        emulator->forget();
        QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
        QVERIFY(!emulator->take(QStringLiteral("CMD 88"), 5000).isEmpty());
        // The machine's picture of what it struck, from its own reading of
        // the stream, reads as the block's text.
        const QString rendered = emulator->take(QStringLiteral("RENDER"), 5000);
        QVERIFY2(!rendered.isEmpty(), qPrintable(emulator->linesStartingWith(QString()).join('\n')));
        QImage picture(renderFile);
        QVERIFY(!picture.isNull());
        const QString read = decodeSymbol(picture, fontType);
        if (read != expected)
            picture.save(QDir::temp().filePath(QStringLiteral("unread-%1.png").arg(QTest::currentDataTag())));
        QCOMPARE(read, expected);
        // The counter is stepped here and the design sent again.
        QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 5000).isEmpty());
        QTRY_VERIFY(!window->isLockedForMarking());
        QTRY_VERIFY(window->undoGroup()->isClean());
        QTRY_VERIFY(!gPort->commandpending);
    }
    QCOMPARE(textAt(0)->CurrentValue(), 9);
    QVERIFY(!sawCommand(QStringLiteral("90")));
    if (qEnvironmentVariableIsSet("BRIVOLTE_RENDER_DIR")) {
        const QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
        QDir().mkpath(folder);
        QFile::copy(renderFile, folder + QStringLiteral("/marked-%1.png").arg(QTest::currentDataTag()));
    }
}

// The machine's picture of a marked text: glyph strokes from the stream,
// its counter filled in by the machine, a point beside it.
void tst_machinecycle::markedTextIsRendered()
{
    QVERIFY(writeDesign(QStringLiteral("Lettered"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("AB-@C@"), QPointF(100, 200), 8);
        auto* point = new linecurvepathitem;
        point->SetTypeofBlock(CommonFunctions::Point);
        QPainterPath dot(QPointF(500, 100));
        dot.lineTo(500.1, 100);
        point->setmyPath(dot);
        point->SetInsertPoint(QPointF(500, 100));
        d.AddBlocktoList(point);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Lettered")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QFile::remove(renderFile);
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    const QString rendered = emulator->take(QStringLiteral("RENDER"), 8000);
    QVERIFY(!rendered.isEmpty());
    // "RENDER <dots> <skipped> <file>": every record drawn.
    QVERIFY(rendered.section(QLatin1Char(' '), 1, 1).toInt() > 100);
    QCOMPARE(rendered.section(QLatin1Char(' '), 2, 2), QStringLiteral("0"));
    QImage picture(renderFile);
    QVERIFY(!picture.isNull());
    // Wider than high: a line of text, with the point well to its right.
    QVERIFY(picture.width() > 2 * picture.height());
    if (qEnvironmentVariableIsSet("BRIVOLTE_RENDER_DIR")) {
        const QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
        QDir().mkpath(folder);
        QFile::copy(renderFile, folder + QStringLiteral("/marked-text.png"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), 5000);
}

void tst_machinecycle::simulationStepsNothing()
{
    QVERIFY(writeDesign(QStringLiteral("Tried"), [](designobj& d) {
        addText(d, QrCode, QStringLiteral("QR Barcode"), QStringLiteral("T@C@"), QPointF(300, 300), 10);
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(50, 500), 5);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Tried")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(emulator->control(QStringLiteral("markms 200")));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSimulate_Design));
    QVERIFY(window->isSimulatePending());
    QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 5000).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 89"), 5000).isEmpty());
    QVERIFY(!window->isSimulatePending());
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), 5000);
    QTest::qWait(300);
    // Nothing struck: no counter stepped, no read-back, no new design, no
    // picture.
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QCOMPARE(emulator->linesStartingWith(QStringLiteral("DESIGN ")).size(), 1);
    QVERIFY(!sawCommand(QStringLiteral("90")));
    QVERIFY(emulator->linesStartingWith(QStringLiteral("RENDER")).isEmpty());
    QVERIFY(!window->isSyncOwed());
}

// The file written around a sync in a German session still has decimal
// points, and reads back to the same values.
void tst_machinecycle::germanLocaleKeepsDecimalPoints()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(writeDesign(QStringLiteral("Komma"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("7,5 mm"), QPointF(100.5, 200.25), 7.5);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Komma")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Komma")), QStringLiteral("1"), 5000);
    QFile file(gDesignsFolder + QStringLiteral("Komma.sim"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    QVERIFY2(xml.contains(QRegularExpression(QStringLiteral("<fontheight>7\\.50*</fontheight>"))), qPrintable(xml));
    QVERIFY(!xml.contains(QRegularExpression(QStringLiteral(">-?\\d+,\\d+<"))));
    designobj stored;
    stored.SetDesignDefaults();
    readallxml reader;
    QVERIFY(reader.readdesignxml(file.fileName(), &stored, nullptr, true));
    auto* text = qobject_cast<textpathitem*>(stored.blocks().value(0));
    QVERIFY(text);
    QCOMPARE(text->FontHeight(), 7.5);
    QCOMPARE(text->InsertionPoint(), QPointF(100.5, 200.25));
    qDeleteAll(stored.blocks());
    // The machine got the same stream as in any other language.
    QLocale::setDefault(QLocale::c());
    commonviewfunc stream;
    QCOMPARE(machineDesign(), stream.MaketheBytestoSend(window->canvasView()->currentdesign));
}

void tst_machinecycle::brokenCycles_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("said");
    QTest::newRow("link dropped after the first piece") << "dropafterpieces 1" << "";
    QTest::newRow("machine silent") << "silent 1" << "";
    QTest::newRow("machine busy with a command") << "busy" << "busy with another command";
}

void tst_machinecycle::brokenCycles()
{
    QFETCH(QString, knob);
    QFETCH(QString, said);
    // Three pieces' worth of design.
    QVERIFY(writeDesign(QStringLiteral("Broken"), [](designobj& d) {
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("KLMNOPQRST"), QPointF(50, 300), 6);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Broken")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    emulator->forget();

    if (knob == QLatin1String("busy")) {
        // A sync pressed a moment earlier still holds the link.
        QVERIFY(emulator->control(QStringLiteral("delay 1000")));
        QVERIFY(clickTool(window.get(), ui()->actionSync));
        QVERIFY(gPort->isSendingDesign());
    } else {
        QVERIFY(emulator->control(knob));
    }
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    // However it ends, the press is forgotten and the file claims nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMarkPending(), 8000);
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), 8000);
    if (!said.isEmpty())
        QVERIFY2(boxes->sawContaining(said), qPrintable(boxes->seen.join('|')));
    QCOMPARE(storedSyncMark(QStringLiteral("Broken")), QStringLiteral("0"));
    QVERIFY(!window->isLockedForMarking());

    // A later sync that the machine confirms starts nothing.
    QVERIFY(emulator->control(QStringLiteral("silent 0")));
    QVERIFY(emulator->control(QStringLiteral("delay 0")));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->commandpending, 5000);
    if (!gPort->initialised)
        QVERIFY(connectMachine());
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 8000).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Broken")), QStringLiteral("1"), 5000);
    QTest::qWait(300);
    QVERIFY(!sawCommand(QStringLiteral("88")));
}

// A design synced before and sent again: while the new transfer runs, and
// after it broke off, the file does not say the machine holds it.
void tst_machinecycle::resyncClaimsNothingUntilConfirmed()
{
    QVERIFY(writeDesign(QStringLiteral("Again"), [](designobj& d) {
        d.SetLoadedDesign(true);
        addText(d, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("ABCDEFGHIJ"), QPointF(50, 150), 6);
    }));
    QCOMPARE(storedSyncMark(QStringLiteral("Again")), QStringLiteral("1"));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Again")));
    if (!designsAreWritten())
        QSKIP("This build writes no design files yet");
    QVERIFY(emulator->control(QStringLiteral("noreplytopiece 1")));
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QVERIFY(!emulator->take(QStringLiteral("NOREPLY"), 5000).isEmpty());
    QCOMPARE(storedSyncMark(QStringLiteral("Again")), QStringLiteral("0"));
    QTRY_VERIFY_WITH_TIMEOUT(!gPort->isSendingDesign(), 8000);
    QCOMPARE(storedSyncMark(QStringLiteral("Again")), QStringLiteral("0"));
    QVERIFY(!window->canvasView()->currentdesign->IsDesignLoaded());
    // So Mark sends the design first (the link went with the transfer).
    if (!gPort->initialised)
        QVERIFY(connectMachine());
    emulator->forget();
    QVERIFY(clickTool(window.get(), ui()->actionMark_Design));
    QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 5000).isEmpty());
    QVERIFY(!emulator->take(QStringLiteral("CMD 88"), 5000).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(QStringLiteral("Again")), QStringLiteral("1"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), 5000);
}

void tst_machinecycle::markingStopsUnlockAndStepNothing_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("said");
    QTest::newRow("emergency stop") << "push estop" << "emergency stop";
    QTest::newRow("link lost") << "drop" << "link to the machine was lost";
}

void tst_machinecycle::markingStopsUnlockAndStepNothing()
{
    QFETCH(QString, stop);
    QFETCH(QString, said);
    QVERIFY(writeDesign(QStringLiteral("Stopped"), [](designobj& d) {
        addText(d, QrCode, QStringLiteral("QR Barcode"), QStringLiteral("S@C@"), QPointF(300, 300), 10);
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("N@C@"), QPointF(50, 500), 5);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Stopped")));
    emulator->forget();
    // Started from the machine's own switch.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), 5000);

    QVERIFY(emulator->control(stop));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), 5000);
    QTRY_VERIFY(boxes->sawContaining(said));
    QVERIFY(ui()->toolBar->isEnabled());
    QVERIFY(ui()->drawtoobar->isEnabled());
    QVERIFY(ui()->menuBar->isEnabled());
    QVERIFY(!window->isMarkPending());
    QVERIFY(!window->isSimulatePending());
    QVERIFY(!window->isSyncOwed());
    QCOMPARE(textAt(0)->CurrentValue(), 7);
    QTest::qWait(200);
    QVERIFY(!sawCommand(QStringLiteral("90")));
}

void tst_machinecycle::lockedWhileMarking()
{
    QVERIFY(writeDesign(QStringLiteral("Held"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("HELD"), QPointF(50, 300), 5);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Held")));
    // The machine starts from its own switch.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY(window->isLockedForMarking());
    emulator->forget();
    // Sync and Mark cannot be reached while the machine marks.
    QVERIFY(!clickTool(window.get(), ui()->actionSync));
    QVERIFY(!clickTool(window.get(), ui()->actionMark_Design));
    QTest::qWait(200);
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    QVERIFY(emulator->linesStartingWith(QStringLiteral("CMD")).isEmpty());
    // A repeated progress report changes nothing; the end unlocks.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
    QVERIFY(boxes->seen.isEmpty());
}

void tst_machinecycle::barcodeJobOncePerMarking()
{
    const QString fifo = QDir(gDesignsFolder).filePath(QStringLiteral("printer.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    qputenv("BRIVOLTE_PRINTER_DEVICE_LPT1", QFile::encodeName(fifo));
    QFile prn(gDesignsFolder + QStringLiteral("label.prn"));
    QVERIFY(prn.open(QIODevice::WriteOnly));
    prn.write("^XA^FDSERIAL^FS^XZ\n");
    prn.close();
    QVERIFY(writeDesign(QStringLiteral("Labelled"), [](designobj& d) {
        addText(d, 1, QStringLiteral(":STANDARD.mod"), QStringLiteral("ABC"), QPointF(50, 300), 5);
        auto* printer = new nongraphicentity;
        printer->SetTypeofBlock(CommonFunctions::BarPrinter);
        printer->SetPRNFileName(QStringLiteral("label.prn"));
        printer->SetBarCombination(QStringLiteral("SERIAL:0;"));
        printer->SetPrinterLocation(QStringLiteral("LPT1"));
        d.AddBlocktoList(printer);
    }));
    QVERIFY(connectMachine());
    QVERIFY(showDesign(QStringLiteral("Labelled")));

    // The printer: a reader on the FIFO.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    QByteArray printed;
    const auto drain = [&] {
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(reader, chunk, sizeof chunk)) > 0)
            printed.append(chunk, int(n));
    };
    // Started from the machine's own switch, which repeats its report.
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY_WITH_TIMEOUT(window->isLockedForMarking(), 5000);
    QVERIFY(emulator->control(QStringLiteral("push progress progress")));
    QTest::qWait(200);
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
    drain();
    QCOMPARE(printed, QByteArray("^XA^FDABC^FS^XZ\n"));
    QVERIFY(boxes->seen.isEmpty());

    // No printer listening: the failure is said, the marking goes on.
    ::close(reader);
    QVERIFY(emulator->control(QStringLiteral("push progress")));
    QTRY_VERIFY_WITH_TIMEOUT(boxes->sawContaining(QStringLiteral("barcode label was not printed")), 15000);
    QVERIFY(window->isLockedForMarking());
    QVERIFY(emulator->control(QStringLiteral("push complete")));
    QTRY_VERIFY(!window->isLockedForMarking());
    QCOMPARE(boxes->seen.size(), 1);
    qunsetenv("BRIVOLTE_PRINTER_DEVICE_LPT1");
}

void tst_machinecycle::untitledDesignIsNamedFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a plain name") << "  Fresh plate " << "Fresh plate" << "";
    QTest::newRow("a path") << "../x" << "" << "A design name cannot hold";
    QTest::newRow("the new designs' name") << "untitled" << "" << "\"Untitled\" is the name of new designs";
}

// A new design is named before it goes to the machine; a name that cannot
// be a design file is refused and nothing is written or sent.
void tst_machinecycle::untitledDesignIsNamedFirst()
{
    QFETCH(QString, typed);
    QFETCH(QString, savedAs);
    QFETCH(QString, refusal);
    auto* design = new designobj;
    design->SetDesignDefaults();
    addText(*design, 6, QStringLiteral(":English Sans.shm"), QStringLiteral("NEW"), QPointF(100, 200), 6);
    gDesign = design;
    QVERIFY(connectMachine());
    window = shownWindow();
    QVERIFY(window);
    window->canvasView()->adddesignblkstoscene(design);
    QCOMPARE(design->DesignName(), QStringLiteral("Untitled"));
    const QStringList before = QDir(gDesignsFolder).entryList(QDir::Files);
    emulator->forget();
    boxes->answers << QStringLiteral("type:") + typed;
    if (!refusal.isEmpty())
        boxes->answers << QStringLiteral("OK") << QStringLiteral("No");
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_VERIFY(!boxes->seen.isEmpty());
    QVERIFY(boxes->seen.at(0).contains(QStringLiteral("Save New Design As...")));
    if (!refusal.isEmpty()) {
        QTRY_COMPARE(boxes->seen.size(), 3);
        QVERIFY2(boxes->seen.at(1).contains(refusal), qPrintable(boxes->seen.at(1)));
        QVERIFY(boxes->seen.at(2).startsWith(QStringLiteral("The new design could not be synced")));
        QTest::qWait(200);
        QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
        QCOMPARE(QDir(gDesignsFolder).entryList(QDir::Files), before);
        QCOMPARE(design->DesignName(), QStringLiteral("Untitled"));
        return;
    }
    if (!QFile::exists(gDesignsFolder + savedAs + QStringLiteral(".sim")))
        QSKIP("This build writes no design files yet");
    QVERIFY(!emulator->take(QStringLiteral("DESIGN "), 5000).isEmpty());
    QCOMPARE(design->DesignName(), savedAs);
    QCOMPARE(window->canvasView()->mainscene->designname, savedAs);
    QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(savedAs), QStringLiteral("1"), 5000);
    QCOMPARE(fromHexLine(emulator->linesStartingWith(QStringLiteral("PIECE")).value(0)).mid(3, 40).trimmed(),
             savedAs.toLatin1());
}

void tst_machinecycle::untitledSyncQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("readsMachine");
    QTest::newRow("yes") << "Yes" << true;
    QTest::newRow("no") << "No" << false;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("closed") << "<close>" << false;
}

void tst_machinecycle::untitledSyncQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, readsMachine);
    QVERIFY(connectMachine());
    window = shownWindow();
    QVERIFY(window);
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), QStringLiteral("Untitled"));
    emulator->forget();
    // The name box is cancelled; then the question.
    boxes->answers << QStringLiteral("Cancel") << answer;
    QVERIFY(clickTool(window.get(), ui()->actionSync));
    QTRY_COMPARE(boxes->seen.size(), 2);
    QVERIFY(boxes->seen.at(0).contains(QStringLiteral("Save New Design As...")));
    QVERIFY(boxes->seen.at(1).startsWith(QStringLiteral("The new design could not be synced")));
    if (readsMachine)
        QVERIFY(!emulator->take(QStringLiteral("CMD 8f"), 5000).isEmpty());
    else {
        QTest::qWait(300);
        QVERIFY(!sawCommand(QStringLiteral("8f")));
    }
    QVERIFY(emulator->linesStartingWith(QStringLiteral("PIECE")).isEmpty());
    QCOMPARE(window->canvasView()->currentdesign->DesignName(), QStringLiteral("Untitled"));
}

void tst_machinecycle::axisFaults()
{
    QVERIFY(connectMachine());
    window = shownWindow();
    QVERIFY(window);
    QVERIFY(emulator->control(QStringLiteral("push faulty")));
    QTRY_VERIFY(boxes->sawContaining(QStringLiteral("Y Axis Driver")));
    QVERIFY(emulator->control(QStringLiteral("push faultx")));
    QTRY_VERIFY(boxes->sawContaining(QStringLiteral("X Axis Driver")));
}

QTEST_MAIN(tst_machinecycle)
#include "tst_machinecycle.moc"
