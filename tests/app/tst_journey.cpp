// A user's whole day with the machine, from the window's own tools, once over
// loopback TCP and once over the emulator's pseudo-terminal: a text block
// with a counter typed in the text panel and saved by name, a new machine
// connected and set up, the design synced and marked, the machine's design
// read back on connecting and pushed unasked, and the program left.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QUndoGroup>
#include <QtTest>

#include <QDomDocument>

#include "linkwindowfixture.h"
#include "modalreplies.h"
#include "patience.h"
#include "progressbar.h"
#include "rapidscroll.h"
#include "textprop.h"
#include "ui_textprop.h"

using namespace mainwindowfixture;
using namespace linkwindow;

namespace {

const QString DesignName = QStringLiteral("Journey");
const QString Command = QStringLiteral("LOT @C@");

QString designPath() { return gDesignsFolder + DesignName + QStringLiteral(".sim"); }

// The synced mark the design file holds.
QString storedSyncMark()
{
    QFile file(designPath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    QDomDocument document;
    if (!document.setContent(&file))
        return QStringLiteral("<unreadable>");
    return document.elementsByTagName(QStringLiteral("FalseOrigin")).at(0).toElement().text();
}

// The counter value and marking string of the first text block of the
// design file.
QPair<int, QString> storedCounter()
{
    designobj stored;
    stored.SetDesignDefaults();
    readallxml reader;
    if (!reader.readdesignxml(designPath(), &stored, nullptr, true))
        return { -1, QString() };
    auto* text = qobject_cast<textpathitem*>(stored.blocks().value(0));
    const QPair<int, QString> value =
        text ? qMakePair(text->CurrentValue(), text->MarkingString()) : qMakePair(-1, QString());
    qDeleteAll(stored.blocks());
    return value;
}

QStringList commandsOf(designobj* design)
{
    QStringList commands;
    for (baseblockentity* block : design->blocks()) {
        auto* text = qobject_cast<textpathitem*>(block);
        commands << (text ? text->CommandString() : block->NameinList());
    }
    return commands;
}

// Files in a folder, hidden ones too.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Dark pixels of a picture: the struck dots.
int darkPixels(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int dark = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            dark += line[x] < 128 ? 1 : 0;
    }
    return dark;
}

}

class tst_journey : public QObject, protected LinkWindowHarness
{
    Q_OBJECT

    textprop* textPanel() const { return qobject_cast<textprop*>(window->currentPanel()); }

    textpathitem* shownText() const { return qobject_cast<textpathitem*>(blocksOf(window.get()).value(0)); }

    // A press and release on the block's outline, as a user clicks it; the
    // text panel opens for it.
    textprop* openPanelOf(textpathitem* block)
    {
        mymainview* view = window->canvasView();
        view->ensureVisible(block->sceneBoundingRect());
        const QPoint pixel = canvasfixtures::at(view, block->sceneBoundingRect().center());
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
        // Held a little, as a finger rests: shorter is taken for a tremor.
        canvasfixtures::restFinger(40);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
        QCoreApplication::processEvents();
        textprop* panel = textPanel();
        return panel && panel->block() == block ? panel : nullptr;
    }

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }
    void init() { QVERIFY(setUpData()); }
    void cleanup() { tearDown(); }

    void journey_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("tcp") << false;
        QTest::newRow("pseudo-terminal") << true;
    }

    void journey()
    {
        QFETCH(bool, serial);

        // (1) Nothing stored yet: no design, no log.
        QVERIFY(filesIn(gDesignsFolder).isEmpty());
        QVERIFY(filesIn(gCSVFolder).isEmpty());

        // The user's own outline font, put in the Fonts folder (the machine
        // strikes its outlines, which the emulator draws).
        QVERIFY(QFile::copy(QStringLiteral(":/Calbruneth/Fonts/English Sans.shm"),
                            QDir(gFontsFolder).filePath(gLanguage + QStringLiteral(" Sans.shm"))));

        // A machine used for the first time, drawing what it marks.
        const QString render = root + QStringLiteral("/marked.png");
        EmulatorProcess* machine = startEmulator(
            { QStringLiteral("--state"), root + QStringLiteral("/new-machine"), QStringLiteral("--render"), render });
        QVERIFY(machine);
        if (serial)
            useSerial({ machine->ptyPath });
        else
            useTcp(machine->tcpPort);
        openWindow();
        QApplication::setActiveWindow(window.get());
        Ui::RuvarUrovUrorurud* ui = window->form();

        // (2) A text block placed with the text tool, its text typed in the
        // text panel, the design saved under a typed name.
        QVERIFY(clickTool(window.get(), ui->actionAddTextBlock));
        const QRectF area = mymainscene::markingwindow();
        canvasfixtures::click(window->canvasView(), area.topLeft() + QPointF(area.width() * 0.2, area.height() * 0.2));
        QCOMPARE(blocksOf(window.get()).size(), 1);
        textpathitem* text = shownText();
        QVERIFY(text);
        textprop* panel = textPanel();
        if (!panel || panel->block() != text)
            panel = openPanelOf(text);
        QVERIFY(panel);
        QLineEdit* field = panel->form()->txt_marktext;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, Command);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(text->CommandString(), Command);
        QVERIFY(text->isCounterPresent());
        // A font of this computer, picked from the font list with the keys.
        QComboBox* fonts = panel->form()->cmb_font;
        fonts->setFocus();
        QTest::keyClick(fonts, Qt::Key_Home);
        for (int i = 0; i < fonts->count() && !fonts->currentText().contains(gLanguage + QLatin1String(" Sans")); ++i)
            QTest::keyClick(fonts, Qt::Key_Down);
        QVERIFY2(fonts->currentText().contains(gLanguage + QLatin1String(" Sans")), qPrintable(fonts->currentText()));
        QCOMPARE(text->FontFileName(), fonts->currentText());
        // A point beside it, placed with the point tool.
        QVERIFY(clickTool(window.get(), ui->actionAdd_Point_Block));
        canvasfixtures::click(window->canvasView(), area.topLeft() + QPointF(area.width() * 0.5, area.height() * 0.5));
        QCOMPARE(blocksOf(window.get()).size(), 2);
        const QString pointName = blocksOf(window.get()).at(1)->NameinList();
        QVERIFY(!window->undoGroup()->isClean());

        modalreplies::Replies replies;
        replies.arm({ modalreplies::typeText(DesignName), modalreplies::press(QStringLiteral("OK")) });
        QVERIFY(clickTool(window.get(), ui->actionSave_Design));
        QTRY_COMPARE(gDesign->DesignName(), DesignName);
        QVERIFY(QFileInfo::exists(designPath()));
        QVERIFY(window->undoGroup()->isClean());
        QCOMPARE(filesIn(gDesignsFolder), QStringList({ DesignName + QStringLiteral(".sim") }));
        QCOMPARE(storedSyncMark(), QStringLiteral("0"));

        // (3) Connect: the new machine is given the 100 x 70 mm marking
        // window; X and Y travel sit at offsets 25 and 27 of its setup
        // record, in tenths of a millimetre.
        MessageCollector messages;
        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 81")).isEmpty());
        const QByteArray record = setupRecordOf(machine->take(QStringLiteral("CMD 82")));
        QCOMPARE(record.size(), int(MachineSetupRecord::Size));
        QCOMPARE(u16At(record, 25), 1000);
        QCOMPARE(u16At(record, 27), 700);
        QTRY_VERIFY_WITH_TIMEOUT(gPort->initialised() && !gPort->firstuse() && !gPort->commandpending(),
                                 testsupport::PatienceMs);
        QTRY_VERIFY(ui->actionSync->isVisible());
        QVERIFY(ui->actionMark_Design->isEnabled());
        QCOMPARE(gDesign->DesignName(), DesignName);

        // (4) The text made taller in the panel (Sync is offered for
        // changes), then synced, the machine taking its time over each
        // answer so the file and the progress form can be looked at while
        // the design travels.
        QTRY_VERIFY(!gPort->commandpending());
        QVERIFY(!ui->actionSync->isEnabled());
        panel = textPanel();
        if (!panel || panel->block() != text)
            panel = openPanelOf(text);
        QVERIFY(panel);
        const double height = text->FontHeight();
        QAbstractSpinBox* heightBox = panel->form()->txt_fontheight;
        heightBox->setFocus();
        QTest::keyClick(heightBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(heightBox, QStringLiteral("6"));
        QTest::keyClick(heightBox, Qt::Key_Return);
        QVERIFY(text->FontHeight() != height);
        QVERIFY(!window->undoGroup()->isClean());
        QVERIFY(machine->control(QStringLiteral("delay 300")));
        machine->forget();
        QVERIFY(clickTool(window.get(), ui->actionSync));
        QTRY_VERIFY_WITH_TIMEOUT(window->sideArea() && qobject_cast<progressbar*>(window->sideArea()->widget()),
                                 testsupport::PatienceMs);
        QVERIFY(!machine->take(QStringLiteral("DESIGN ")).isEmpty());
        // Received whole, not yet confirmed: the file does not claim it.
        QCOMPARE(storedSyncMark(), QStringLiteral("0"));
        QTRY_COMPARE_WITH_TIMEOUT(storedSyncMark(), QStringLiteral("1"), testsupport::PatienceMs);
        QTRY_VERIFY(!window->sideArea() || !qobject_cast<progressbar*>(window->sideArea()->widget()));
        QVERIFY(window->undoGroup()->isClean());
        // The machine holds the program's own stream of the design, and its
        // reader finds the one text block in it.
        QCOMPARE(machine->linesStartingWith(QStringLiteral("RECORDS")).value(0), QStringLiteral("RECORDS 2 5,3"));
        commonviewfunc stream;
        const QByteArray sent = stream.MaketheBytestoSend(gDesign);
        machine->forget();
        QVERIFY(machine->control(QStringLiteral("design")));
        const QString held = machine->linesStartingWith(QStringLiteral("DESIGN-HEX")).value(0);
        const QByteArray heldBytes = QByteArray::fromHex(held.section(QLatin1Char(' '), 1).toLatin1());
        QCOMPARE(heldBytes, sent);
        designobj back;
        back.SetDesignDefaults();
        QVERIFY(!stream.MaketheDesignfromBytes(&back, heldBytes));
        QCOMPARE(back.DesignName(), DesignName);
        // The outline font's characters travel as glyphs, one '.' each; the
        // counter code stays for the machine to fill in.
        QCOMPARE(commandsOf(&back), QStringList({ QStringLiteral("....@C@"), pointName }));
        qDeleteAll(back.blocks());
        QVERIFY(machine->control(QStringLiteral("delay 0")));

        // (5) Mark: the window is locked while the machine marks, then its
        // counter is read back (0x90), shown in the text panel and saved.
        QVERIFY(machine->control(QStringLiteral("counters 2a000000")));
        QVERIFY(machine->control(QStringLiteral("markms 400")));
        machine->forget();
        QVERIFY(clickTool(window.get(), ui->actionMark_Design));
        QVERIFY(!machine->take(QStringLiteral("CMD 88")).isEmpty());
        QTRY_VERIFY(window->isLockedForMarking());
        QVERIFY(!ui->toolBar->isEnabled());
        QVERIFY(!ui->menuBar->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isLockedForMarking(), testsupport::PatienceMs);
        QVERIFY(ui->toolBar->isEnabled());
        QVERIFY(!machine->take(QStringLiteral("CMD 90")).isEmpty());
        QTRY_COMPARE(text->CurrentValue(), 42);
        QCOMPARE(text->MarkingString(), QStringLiteral("LOT %1").arg(42, text->Digits(), 10, QLatin1Char('0')));
        // The file holds the new value and the text laid out with it.
        QTRY_COMPARE(storedCounter().first, 42);
        QCOMPARE(storedCounter().second, text->MarkingString());
        QTRY_VERIFY(!gPort->commandpending());
        QVERIFY(window->undoGroup()->isClean());
        panel = textPanel();
        if (!panel || panel->block() != text)
            panel = openPanelOf(text);
        QVERIFY(panel);
        QCOMPARE(panel->form()->spinBox_Counter_Start_Value->value(), 42);
        QCOMPARE(panel->form()->txt_marktext->text(), Command);
        // What the machine struck, from its own reading of the stream.
        QTRY_VERIFY(!machine->linesStartingWith(QStringLiteral("RENDER")).isEmpty());
        const QString rendered = machine->linesStartingWith(QStringLiteral("RENDER")).constLast();
        QVERIFY2(!rendered.isEmpty(), qPrintable(machine->linesStartingWith(QString()).join('\n')));
        // "RENDER <dots> <blocks skipped> <file>"
        QVERIFY2(rendered.section(QLatin1Char(' '), 1, 1).toInt() > 0, qPrintable(rendered));
        QCOMPARE(rendered.section(QLatin1Char(' '), 2, 2), QStringLiteral("0"));
        QImage picture(render);
        QVERIFY(!picture.isNull());
        QVERIFY(darkPixels(picture) > 0);
        if (!qEnvironmentVariableIsEmpty("BRIVOLTE_RENDER_DIR"))
            picture.save(QDir(qEnvironmentVariable("BRIVOLTE_RENDER_DIR"))
                             .filePath(QStringLiteral("journey-%1.png").arg(QTest::currentDataTag())));

        // (6) "Read Design on conn.": after reconnecting the machine's design
        // name (0x8F) opens the local file.
        const QByteArray local = fileBytes(designPath());
        QVERIFY(!local.isEmpty());
        machine->forget();
        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 87")).isEmpty());
        QTRY_VERIFY(!gPort->initialised());
        gSoftDefaults->CurvesControl = true;
        QVERIFY(clickConnect());
        QVERIFY(!machine->take(QStringLiteral("CMD 8f")).isEmpty());
        QTRY_COMPARE(gDesign->DesignName(), DesignName);
        QTRY_VERIFY(gPort->initialised() && !gPort->commandpending());
        QCOMPARE(commandsOf(gDesign), QStringList({ Command, pointName }));
        QCOMPARE(window->canvasView()->mainscene->designname, DesignName);
        // Synced before; the machine naming its design on a new link does not
        // show it holds these bytes, so the file keeps all but that claim.
        QVERIFY(local.contains("<FalseOrigin>1</FalseOrigin>"));
        const QByteArray unclaimed =
            QByteArray(local).replace("<FalseOrigin>1</FalseOrigin>", "<FalseOrigin>0</FalseOrigin>");
        QCOMPARE(fileBytes(designPath()), unclaimed);

        // The machine's design pushed unasked shows on the canvas, unsaved;
        // the local file of its name stays as it was.
        designobj* before = gDesign;
        const int seen = messages.count();
        QVERIFY(machine->control(QStringLiteral("push designdata")));
        QVERIFY(messages.waitFor(seen + 1));
        QCOMPARE(messages.texts.last(),
                 QStringLiteral("The design %1 from the machine is shown unsaved: a design of that name is already "
                                "on this computer and was kept as it is.")
                     .arg(DesignName));
        QVERIFY(gDesign != before);
        // The text comes back as the machine's glyph record, kept as it is;
        // the point is on the canvas again.
        QCOMPARE(commandsOf(gDesign), QStringList({ QStringLiteral("....@C@"), pointName }));
        auto* point = dynamic_cast<QGraphicsItem*>(gDesign->blocks().at(1));
        QVERIFY(point);
        QCOMPARE(point->scene(), static_cast<QGraphicsScene*>(window->canvasView()->mainscene));
        QVERIFY(!window->undoGroup()->isClean());
        QCOMPARE(fileBytes(designPath()), unclaimed);

        // (7) Quit, the unsaved copy given up: the machine is switched off.
        QTRY_VERIFY(!gPort->commandpending());
        machine->forget();
        const modaldriver::Reply quit = modaldriver::clickButton(QStringLiteral("Yes"));
        QVERIFY(clickTool(window.get(), ui->actionQuit));
        MODAL_TRY_ACTED(quit);
        QVERIFY(!machine->take(QStringLiteral("CMD 87")).isEmpty());
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(fileBytes(designPath()), unclaimed);
        QCOMPARE(messages.count(), seen + 1);
    }
};

QTEST_MAIN(tst_journey)
#include "tst_journey.moc"
