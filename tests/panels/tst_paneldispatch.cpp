// Which panel the main window shows for the block chosen on the canvas, in
// the block list or by Prev./Next; the open panel following canvas edits;
// erasing; and the head sent home by a click on the empty canvas while
// jogging (the machine emulator over loopback plays the machine).
#include <QListWidget>
#include <QtTest>

#include "designeditor.h"
#include "emulatorprocess.h"
#include "barcodeprinterdialog.h"
#include "linecurvepathitem.h"
#include "logoprop.h"
#include "modaldriver.h"
#include "nongraphicentity.h"
#include "panelfixture.h"
#include "patience.h"
#include "pointprop.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace panelfixture;

namespace {

// text 0, start switch 1, text 2, line 3, timer 4
QString mixedDesign(SampleDesign& sample)
{
    addText(sample, QStringLiteral("FIRST"), 1, QStringLiteral(":STANDARD.mod"), QPointF(100, 150));
    sample.add<nongraphicentity>(CommonFunctions::StartSwitch);
    addText(sample, QStringLiteral("SECOND"), 1, QStringLiteral(":STANDARD.mod"), QPointF(450, 150));
    auto* line = sample.add<linecurvepathitem>(CommonFunctions::Line);
    QPainterPath path(QPointF(100, 450));
    path.lineTo(400, 550);
    line->setmyPath(path);
    sample.add<nongraphicentity>(CommonFunctions::Timer);
    return writeDesign(sample, QStringLiteral("mixed"));
}

PanelWindow mixedWindow(SampleDesign& sample)
{
    auto window = panelWindow();
    if (!window || !openDesign(window.get(), mixedDesign(sample)))
        return nullptr;
    QApplication::setActiveWindow(window.get());
    return window;
}

// text 0, point 1, logo 2, barcode printer 3
QString otherPanelsDesign(SampleDesign& sample)
{
    addText(sample, QStringLiteral("FIRST"), 1, QStringLiteral(":STANDARD.mod"), QPointF(100, 150));
    // A point block as the point tool makes it: a 4 mm square round it.
    auto* point = sample.add<linecurvepathitem>(CommonFunctions::Point);
    QPainterPath square;
    square.addRect(QRectF(QPointF(580, 130), QSizeF(40, 40)));
    point->setmyPath(square);
    point->SetInsertPoint(QPointF(600, 150));
    auto* logo = sample.add<linecurvepathitem>(CommonFunctions::Vector);
    logo->SetInsertPoint(QPointF(250, 400));
    logo->ApplyLogoFile(QStringLiteral(":Circle1.plt"));
    logo->SetInsertPoint(QPointF(250, 400));
    sample.add<nongraphicentity>(CommonFunctions::BarPrinter, QStringLiteral("Labels"));
    return writeDesign(sample, QStringLiteral("others"));
}

// A click on the middle of the block's left side, which lies on the outline
// of a square or a circle.
void clickOutline(RuvarUrovUrorurud* window, basegraphicentity* block)
{
    mymainview* view = window->canvasView();
    view->ensureVisible(block->sceneBoundingRect());
    const QRectF bounds = block->mapToScene(block->path()).boundingRect();
    const QPoint pixel = canvasfixtures::at(view, QPointF(bounds.left(), bounds.center().y()));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    canvasfixtures::restFinger(ClickHoldMs);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QCoreApplication::processEvents();
}

// The whole marking window is in sight and fills the canvas one way.
bool showsWholeMarkingWindow(mymainview* view)
{
    const QRect shown = view->mapFromScene(mymainscene::markingwindow()).boundingRect();
    const QRect room = view->viewport()->rect().adjusted(-1, -1, 1, 1);
    return room.contains(shown) && (shown.width() >= room.width() * 9 / 10 || shown.height() >= room.height() * 9 / 10);
}

// A scene point of the canvas where no block lies.
QPointF emptySpot() { return QPointF(900, 650); }

}

class tst_paneldispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<baseblockentity*>();
        initStartupResources();
    }
    void init() { testsupport::resetToDefaults(); }
    void cleanup()
    {
        delete gPort;
        gPort = nullptr;
        panelfixture::finishDeletes();
    }

    void releaseOpensPanelWithoutSideArea();
    void selectionAloneOpensNothingWithoutSideArea();
    void blockWithoutPanelShowsItsLabel();
    void emptyCanvasClickClosesPanel();
    void listStaysOnDeselect();
    void panelFollowsCanvasDrag();
    void navigationToStartSwitchShowsItsLabel();
    void nextAndPrevWalkEveryBlock();
    void placesOutsideListDoNothing();
    void eraseAnswers_data();
    void eraseAnswers();
    void eraseNavigatedNonGraphicBlock();
    void jogClickOnEmptyCanvasSendsHeadHome();
    void otherBlocksOpenTheirPanels();
};

void tst_paneldispatch::releaseOpensPanelWithoutSideArea()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    QVERIFY(!window->sideArea());
    textprop* panel = openTextPanel(window.get(), 2);
    QVERIFY(panel);
    QVERIFY(window->sideArea()->isVisible());
    // The side area took room from the canvas: the marking window is fitted
    // into what is left.
    QTRY_VERIFY(showsWholeMarkingWindow(window->canvasView()));
    QCOMPARE(window->selectedBlock(), blocksOf(window.get()).at(2));
    QVERIFY(window->form()->actionErase_Block->isEnabled());
    // Not connected: no jogging.
    QVERIFY(!window->form()->actionJogging->isEnabled());
    // Another block's click replaces the panel.
    textprop* first = openTextPanel(window.get(), 0);
    QVERIFY(first);
    QVERIFY(first != panel);
}

void tst_paneldispatch::selectionAloneOpensNothingWithoutSideArea()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    // Selected without a press and release on the canvas (as an undo or a
    // list row would): no side area, no panel.
    blockAt<textpathitem>(window.get(), 0)->setSelected(true);
    QCoreApplication::processEvents();
    QVERIFY(!window->sideArea());
    QCOMPARE(window->selectedBlock(), blocksOf(window.get()).at(0));
    QVERIFY(window->form()->actionErase_Block->isEnabled());
}

void tst_paneldispatch::blockWithoutPanelShowsItsLabel()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    QVERIFY(openTextPanel(window.get(), 0));
    clickBlock(window.get(), blockAt<linecurvepathitem>(window.get(), 3));
    QTRY_VERIFY(!textPanel(window.get()));
    QVERIFY(window->sideArea());
    QVERIFY(window->currentPanel());
    QCOMPARE(window->currentPanel()->objectName(), QStringLiteral("blocklabelpanel"));
    QCOMPARE(window->selectedBlock(), blocksOf(window.get()).at(3));
}

void tst_paneldispatch::emptyCanvasClickClosesPanel()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    QVERIFY(openTextPanel(window.get(), 0));
    canvasfixtures::click(window->canvasView(), emptySpot());
    QTRY_VERIFY(!window->sideArea());
    QTRY_VERIFY(showsWholeMarkingWindow(window->canvasView()));
    QVERIFY(!window->form()->actionErase_Block->isEnabled());
    QVERIFY(!window->form()->actionErase_Block_1->isEnabled());
}

void tst_paneldispatch::listStaysOnDeselect()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    QVERIFY(mainwindowfixture::clickTool(window.get(), window->form()->actionListview));
    QListWidget* list = window->blockList();
    QVERIFY(list);
    QCOMPARE(list->count(), 5);
    // A block clicked on the canvas moves the list's row, no panel opens.
    auto* second = blockAt<textpathitem>(window.get(), 2);
    second->setSelected(true);
    QCoreApplication::processEvents();
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(window->currentPanel(), list);
    // Deselected by a list row: the list stays.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    QTRY_VERIFY(!second->isSelected());
    QVERIFY(window->sideArea() && window->sideArea()->isVisible());
    QCOMPARE(window->currentPanel(), list);
    // Deselected by a click on the canvas: the side area goes.
    second->setSelected(true);
    canvasfixtures::click(window->canvasView(), emptySpot());
    QTRY_VERIFY(!window->sideArea());
}

void tst_paneldispatch::panelFollowsCanvasDrag()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    auto* block = blockAt<textpathitem>(window.get(), 0);
    const double x = panel->form()->txt_x->value();
    mymainview* view = window->canvasView();
    // The canvas has made room for the panel before the finger comes down.
    QTRY_VERIFY(showsWholeMarkingWindow(view));
    QCoreApplication::processEvents();
    const QPointF from = block->sceneBoundingRect().center();
    const QPointF to = from + QPointF(100, 0);
    canvasfixtures::press(view, from);
    // A drag starts once the finger has rested on the block a moment.
    canvasfixtures::restFinger(ClickHoldMs);
    canvasfixtures::moveHolding(view, canvasfixtures::at(view, from + QPointF(50, 0)));
    canvasfixtures::moveHolding(view, canvasfixtures::at(view, to));
    canvasfixtures::release(view, to);
    QTRY_VERIFY(block->InsertionPoint().x() > 100.0 + 50.0);
    panel = textPanel(window.get());
    QVERIFY(panel);
    QVERIFY(qAbs(panel->form()->txt_x->value() - block->InsertionPoint().x() / 10.0) <= 0.05);
    QVERIFY(panel->form()->txt_x->value() > x);
    // The next edit is undone back to the dragged place.
    const QPointF dragged = block->InsertionPoint();
    typeText(panel->form()->txt_marktext, QStringLiteral("MOVED"));
    window->canvasView()->editor->undostack->undo();
    QCOMPARE(block->InsertionPoint(), dragged);
    QCOMPARE(block->CommandString(), QStringLiteral("FIRST"));
}

void tst_paneldispatch::navigationToStartSwitchShowsItsLabel()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 0);
    QVERIFY(panel);
    clickButton(panel->form()->btn_next);
    QTRY_VERIFY(!textPanel(window.get()));
    QVERIFY(window->currentPanel());
    QCOMPARE(window->currentPanel()->objectName(), QStringLiteral("blocklabelpanel"));
    QCOMPARE(window->selectedBlock(), blocksOf(window.get()).at(1));
    QVERIFY(!blockAt<textpathitem>(window.get(), 0)->isSelected());
    QVERIFY(window->form()->actionErase_Block->isEnabled());
}

// Next from the first block to the last and Prev. back: every block gets
// its panel or its label, and the walk never stops.
void tst_paneldispatch::nextAndPrevWalkEveryBlock()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    QVERIFY(openTextPanel(window.get(), 0));
    const QList<baseblockentity*> blocks = blocksOf(window.get());
    QCOMPARE(blocks.size(), 5);
    const QStringList shown = { QStringLiteral("textprop"), QStringLiteral("blocklabelpanel"),
                                QStringLiteral("textprop"), QStringLiteral("blocklabelpanel"),
                                QStringLiteral("blocklabelpanel") };
    const auto step = [&](const char* button, int to) {
        QWidget* panel = window->currentPanel();
        auto* press = panel ? panel->findChild<QAbstractButton*>(QLatin1String(button)) : nullptr;
        if (!press || !press->isEnabled())
            return false;
        clickButton(press);
        return QTest::qWaitFor(
            [&] {
                QWidget* now = window->currentPanel();
                return now && now != panel && now->objectName() == shown.at(to)
                    && window->selectedBlock() == blocks.at(to);
            },
            3000);
    };
    for (int to = 1; to < blocks.size(); ++to)
        QVERIFY2(step("btn_next", to), qPrintable(QString::number(to)));
    QVERIFY(!window->currentPanel()->findChild<QAbstractButton*>(QStringLiteral("btn_next"))->isEnabled());
    for (int to = blocks.size() - 2; to >= 0; --to)
        QVERIFY2(step("btn_prev", to), qPrintable(QString::number(to)));
}

void tst_paneldispatch::placesOutsideListDoNothing()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 2);
    QVERIFY(panel);
    designobj* design = window->canvasView()->currentdesign;
    QVERIFY(!design->GetBlockfromList(5));
    QVERIFY(!design->GetBlockfromList(-1));
    for (int place : { -1, 5, 1000 }) {
        window->ShowBlockProperties(place);
        QCoreApplication::processEvents();
        QCOMPARE(textPanel(window.get()), panel);
        QVERIFY(blockAt<textpathitem>(window.get(), 2)->isSelected());
    }
}

void tst_paneldispatch::eraseAnswers_data()
{
    QTest::addColumn<int>("answer"); // 0 closed, 2 yes, 3 no
    QTest::addColumn<bool>("erased");
    QTest::newRow("closed") << 0 << false;
    QTest::newRow("no") << 3 << false;
    QTest::newRow("yes") << 2 << true;
}

void tst_paneldispatch::eraseAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, erased);
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    auto* block = blockAt<textpathitem>(window.get(), 2);
    QVERIFY(openTextPanel(window.get(), 2));
    bool asked = false;
    const modaldriver::Reply reply = modaldriver::whenShown([&](QWidget* box) {
        asked = box->findChildren<QLabel*>().size() > 0;
        if (answer == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            modaldriver::clickIn(box, answer == 2 ? QStringLiteral("Yes") : QStringLiteral("No"));
    });
    QVERIFY(mainwindowfixture::clickTool(window.get(), window->form()->actionErase_Block));
    MODAL_ACTED(reply);
    QVERIFY(asked);
    QCOMPARE(!blocksOf(window.get()).contains(block), erased);
    QCOMPARE(blocksOf(window.get()).size(), erased ? 4 : 5);
}

void tst_paneldispatch::eraseNavigatedNonGraphicBlock()
{
    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    textprop* panel = openTextPanel(window.get(), 2);
    QVERIFY(panel);
    clickButton(panel->form()->btn_prev);
    QTRY_COMPARE(window->selectedBlock(), blocksOf(window.get()).at(1));
    baseblockentity* startSwitch = blocksOf(window.get()).at(1);
    const modaldriver::Reply erase = modaldriver::clickButton(QStringLiteral("Yes"));
    QVERIFY(mainwindowfixture::clickTool(window.get(), window->form()->actionErase_Block));
    MODAL_ACTED(erase);
    QCOMPARE(blocksOf(window.get()).size(), 4);
    QVERIFY(!blocksOf(window.get()).contains(startSwitch));
    QVERIFY(blockAt<textpathitem>(window.get(), 0) && blockAt<textpathitem>(window.get(), 1));
}

void tst_paneldispatch::jogClickOnEmptyCanvasSendsHeadHome()
{
    // "Read Design on conn." off: the window made after connecting would
    // otherwise read the machine's design into itself and tell the user.
    gSoftDefaults->CurvesControl = false;
    EmulatorProcess emulator;
    QVERIFY(emulator.start());
    gPort = new PortMasterAllPorts(gMachine);
    LinkTimings timings;
    timings.connectionAttemptMs = 300;
    timings.commandMs = 300;
    timings.batteryMs = 600000;
    gPort->setTimings(timings);
    gPort->SetPortNumber(LinkType::Tcp);
    gSoftDefaults->mainport = emulator.tcpPort;
    gPort->connecttoethernet(QStringLiteral("127.0.0.1"));
    QTRY_VERIFY_WITH_TIMEOUT(gPort->initialised(), testsupport::PatienceMs);

    SampleDesign sample;
    auto window = mixedWindow(sample);
    QVERIFY(window);
    QVERIFY(openTextPanel(window.get(), 0));
    QVERIFY(window->form()->actionJogging->isEnabled());
    QTRY_VERIFY(!gPort->commandpending());
    emulator.forget();
    // Jogging, as the jog action sets it: a block clicked now gets the jog
    // panel's place, not its property panel.
    window->setJogActive(true);
    clickBlock(window.get(), blockAt<textpathitem>(window.get(), 2));
    QTRY_COMPARE(window->selectedBlock(), blocksOf(window.get()).at(2));
    QVERIFY(!textPanel(window.get()));
    QVERIFY(window->isJogActive());
    // The jog panel sends the head to the block (45 x 15 mm, inside the
    // machine's 100 x 70 mm window); the click on the empty canvas sends it
    // home.
    QVERIFY(!emulator.take(QStringLiteral("CMD 8bc2019600232323")).isEmpty());
    QTRY_VERIFY(!gPort->commandpending());
    canvasfixtures::click(window->canvasView(), emptySpot());
    QVERIFY(!emulator.take(QStringLiteral("CMD 8b00000000232323")).isEmpty());
    QVERIFY(!window->isJogActive());
    QTRY_VERIFY(!window->sideArea());
    // Not jogging: an empty click sends nothing.
    QTRY_VERIFY(!gPort->commandpending());
    emulator.forget();
    QVERIFY(openTextPanel(window.get(), 0));
    canvasfixtures::click(window->canvasView(), emptySpot());
    QVERIFY(emulator.take(QStringLiteral("CMD 8b"), 500).isEmpty());
    window.reset();
    delete gPort;
    gPort = nullptr;
}

void tst_paneldispatch::otherBlocksOpenTheirPanels()
{
    SampleDesign sample;
    auto window = panelWindow();
    QVERIFY(window);
    QVERIFY(openDesign(window.get(), otherPanelsDesign(sample)));
    QApplication::setActiveWindow(window.get());
    const QList<baseblockentity*> blocks = blocksOf(window.get());
    QCOMPARE(blocks.size(), 4);

    auto* point = blockAt<linecurvepathitem>(window.get(), 1);
    QVERIFY(point && point->isPoint());
    clickOutline(window.get(), point);
    QTRY_VERIFY(qobject_cast<pointprop*>(window->currentPanel()));
    QCOMPARE(window->currentPanel()->objectName(), QStringLiteral("pointprop"));
    QCOMPARE(window->selectedBlock(), blocks.at(1));

    auto* logo = blockAt<linecurvepathitem>(window.get(), 2);
    QVERIFY(logo && logo->isVector());
    clickOutline(window.get(), logo);
    QTRY_VERIFY(qobject_cast<logoprop*>(window->currentPanel()));
    QCOMPARE(window->currentPanel()->objectName(), QStringLiteral("logoprop"));
    QCOMPARE(window->selectedBlock(), blocks.at(2));
    QVERIFY(!point->isSelected());

    // Next from the logo's panel: the barcode printer, off the canvas.
    auto* next = window->currentPanel()->findChild<QAbstractButton*>(QStringLiteral("btn_next"));
    QVERIFY(next && next->isEnabled());
    clickButton(next);
    QTRY_VERIFY(qobject_cast<barcodeprinterDialog*>(window->currentPanel()));
    QCOMPARE(window->currentPanel()->objectName(), QStringLiteral("barcodeprinterDialog"));
    QCOMPARE(window->selectedBlock(), blocks.at(3));
    QVERIFY(!logo->isSelected());
    QVERIFY(window->sideArea()->isVisible());
}

QTEST_MAIN(tst_paneldispatch)
#include "tst_paneldispatch.moc"
