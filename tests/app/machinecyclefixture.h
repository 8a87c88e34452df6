#ifndef MACHINECYCLEFIXTURE_H
#define MACHINECYCLEFIXTURE_H

// The real window connected to the machine emulator over loopback, with a
// hand on the modal windows the machine cycle opens, and designs written as
// files and opened onto the canvas.
#include <QtTest>

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QUndoGroup>
#include <QUndoStack>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "canvasfixtures.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "emulatorprocess.h"
#include "fixedclock.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinesetuprecord.h"
#include "machinetype.h"
#include "mainwindowfixture.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "nongraphicentity.h"
#include "portmasterallports.h"
#include "progressbar.h"
#include "rapidinputdialog.h"
#include "rapidscroll.h"
#include "readallxml.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace machinecycle {

// How long the machine may take to answer before it counts as silent, in
// the tests that make it silent (shortReplyWait()). A sanitizer build's
// emulator answers several times slower. Every other test lets the machine
// take as long as the tests' patience: an emulator starved of the
// processor on a busy computer is slow, not silent, and a test about
// something else must not see it dropped.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SilentMachineMs = 5000;
#else
constexpr int SilentMachineMs = 1500;
#endif

using namespace mainwindowfixture;

constexpr int DataMatrix = 3;
constexpr int QrCode = 4;

// Answers every modal window the cycle opens, in order, and keeps what
// each said: message boxes get their OK unless an answer is queued; the
// question box and the name box take the queued caption ("<close>" closes
// the window without a button; "type:" and "select:" below act first).
class BoxAnswers : public QObject
{
public:
    QStringList seen;
    QStringList answers;
    // What happens while the box of that number (0: the first seen) is
    // open, before it is answered.
    QHash<int, std::function<void()>> whileOpen;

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
        const std::function<void()> meanwhile = whileOpen.take(seen.size() - 1);
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, modal, [target, answer, meanwhile] {
            if (meanwhile)
                meanwhile();
            if (!target)
                return;
            if (answer == QLatin1String("<close>")) {
                target->close();
                return;
            }
            // "select:<row>|<button>": the row of that text chosen in the
            // window's list, then the button pressed.
            if (answer.startsWith(QLatin1String("select:"))) {
                const QString row = answer.mid(7).section(QLatin1Char('|'), 0, 0);
                for (QListWidget* list : target->findChildren<QListWidget*>()) {
                    const QList<QListWidgetItem*> found = list->findItems(row, Qt::MatchExactly);
                    if (found.isEmpty())
                        continue;
                    list->scrollToItem(found.first());
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      list->visualItemRect(found.first()).center());
                    break;
                }
                if (QAbstractButton* button = modaldriverButton(target, answer.section(QLatin1Char('|'), 1)))
                    QTest::mouseClick(button, Qt::LeftButton);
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

inline QString decodeSymbol(const QImage& picture, int fontType)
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
inline QString storedSyncMark(const QString& name)
{
    QFile file(gDesignsFolder + name + QStringLiteral(".sim"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    QDomDocument document;
    if (!document.setContent(&file))
        return QStringLiteral("<unreadable>");
    return document.elementsByTagName(QStringLiteral("FalseOrigin")).at(0).toElement().text();
}

inline QByteArray fromHexLine(const QString& line)
{
    return QByteArray::fromHex(line.section(QLatin1Char(' '), 1).toLatin1());
}

inline textpathitem* addText(designobj& design, int fontType, const QString& font, const QString& command, QPointF at,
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
inline bool writeDesign(const QString& name, const std::function<void(designobj&)>& fill)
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

class MachineCycleFixture
{
protected:
    // The design stream carries today's date: a test that runs across
    // midnight would see the design on show differ from the bytes the
    // machine confirmed a moment before. The program's clock stands still
    // on an ordinary day instead (its timers run on their own clock).
    FixedClock programClock { QDateTime(QDate(2026, 6, 15), QTime(10, 20, 30)) };
    EmulatorProcess* emulator = nullptr;
    QString renderFile;
    std::unique_ptr<BoxAnswers> boxes;
    std::unique_ptr<RuvarUrovUrorurud> window;

    // The window with the design file of that name on show, opened as the
    // window opens a chosen design: read into the current design, placed on
    // the canvas, a fresh undo history. Opened before connecting, so that
    // opening sends nothing to the machine.
    bool showDesign(const QString& name)
    {
        if (!window)
            window = shownWindow();
        if (!window)
            return false;
        window->opendesigns(gDesignsFolder + name + QStringLiteral(".sim"));
        designobj* design = window->canvasView()->currentdesign;
        return design && design == gDesign && design->DesignName() == name;
    }

    // The window's Connect tool button, as a user connects: the machine's
    // access point is the emulator's loopback port. Done once the machine's
    // settings are read.
    bool connectMachine()
    {
        if (!window)
            window = shownWindow();
        if (!window)
            return false;
        gSoftDefaults->mainport = emulator->tcpPort;
        if (!clickTool(window.get(), ui()->actionConnect_Device))
            return false;
        return !emulator->take(QStringLiteral("CMD 83")).isEmpty()
            && QTest::qWaitFor([] { return gPort->initialised() && !gPort->commandpending(); }, 10000);
    }

    Ui::RuvarUrovUrorurud* ui() const { return window->form(); }

    // A point block placed on the canvas with its tool, as a new design
    // starts.
    bool placePoint()
    {
        const int before = blocksOf(window.get()).size();
        if (!clickTool(window.get(), ui()->actionAdd_Point_Block))
            return false;
        const QRectF area = mymainscene::markingwindow();
        canvasfixtures::click(window->canvasView(), area.topLeft() + QPointF(area.width() * 0.4, area.height() * 0.4));
        return blocksOf(window.get()).size() == before + 1 && !window->undoGroup()->isClean();
    }

    // The block dragged a few pixels with the mouse on the canvas: an edit
    // on the undo history.
    bool nudgeBlock(int index)
    {
        auto* item = dynamic_cast<QGraphicsItem*>(blocksOf(window.get()).value(index));
        mymainview* view = window->canvasView();
        if (!item || !view->editor->undostack)
            return false;
        const QRect area = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        QPoint pixel;
        for (int y = area.top(); y <= area.bottom() && pixel.isNull(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (view->itemAt(x, y) == item) {
                    pixel = QPoint(x, y);
                    break;
                }
            }
        }
        if (pixel.isNull())
            return false;
        // Pushed is told by the stack's signal: on a full history the
        // index stays where it was.
        QSignalSpy pushed(view->editor->undostack, &QUndoStack::indexChanged);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
        const bool moved = QTest::qWaitFor(
            [&] {
                canvasfixtures::moveHolding(view, pixel += QPoint(1, 1));
                return !pushed.isEmpty();
            },
            3000);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
        return moved && !window->undoGroup()->isClean();
    }

    textpathitem* textAt(int index) const { return qobject_cast<textpathitem*>(blocksOf(window.get()).value(index)); }

    // Saving a design is what every sync starts with; where the window
    // cannot write designs yet there is nothing to test.
    bool designsAreWritten() { return window->savecurrentdesign(); }

    QByteArray machineDesign()
    {
        emulator->forget();
        if (!emulator->control(QStringLiteral("design")))
            return QByteArray();
        return fromHexLine(emulator->linesStartingWith(QStringLiteral("DESIGN-HEX")).value(0));
    }

    bool sawCommand(const QString& hex) { return emulator->linesStartingWith(QStringLiteral("CMD ") + hex).size() > 0; }

    // The emulator (rendering each marking), the port with short timers,
    // the box answers; the window comes with the design.
    // setupRecord: the settings the machine answers with, when not this
    // computer's own.
    bool startMachine(const QStringList& emulatorOptions = {}, const QByteArray& setupRecord = {})
    {
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        const QString root = testsupport::resetToDefaults();
        // The design on show is the test's: the machine's is not read on
        // connecting.
        gSoftDefaults->CurvesControl = false;
        renderFile = root + QStringLiteral("/marked.png");
        // A machine set up before for this computer's marking window: it
        // reports these settings when connected.
        const QString state = root + QStringLiteral("/machine");
        QDir().mkpath(state);
        {
            QSettings stored(state + QStringLiteral("/machine-state.ini"), QSettings::IniFormat);
            stored.setValue(QStringLiteral("setup"),
                            (setupRecord.isEmpty()
                                 ? MachineSetupRecord::build(gMachine, QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)))
                                 : setupRecord)
                                .toHex());
            stored.setValue(QStringLiteral("firstuse"), false);
        }
        emulator = new EmulatorProcess;
        if (!emulator->start(QStringList { QStringLiteral("--render"), renderFile, QStringLiteral("--state"), state }
                             + emulatorOptions))
            return false;
        gMachine->SetTypeofComnPort(false);
        gPort = new PortMasterAllPorts(gMachine);
        gPort->SetPortNumber(LinkType::Tcp);
        LinkTimings timings;
        timings.connectionAttemptMs = 300;
        timings.batteryMs = 600000;
        timings.markingCompletePauseMs = 0;
        timings.tcpReplyWaitMs = testsupport::PatienceMs;
        timings.initCheckMs = testsupport::PatienceMs;
        // Longer than any wait above, as in the program.
        timings.commandWatchdogMs = 2 * testsupport::PatienceMs;
        gPort->setTimings(timings);
        const QByteArray port = QByteArray::number(emulator->tcpPort);
        qputenv("BRIVOLTE_MACHINE_AP_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_MACHINE_AP_PORT_SECOND", port);
        qputenv("BRIVOLTE_MACHINE_AP_PORT_THIRD", port);
        boxes = std::make_unique<BoxAnswers>();
        return true;
    }

    // For a test that makes the machine silent: the link gives up on it
    // soon.
    static void shortReplyWait()
    {
        LinkTimings timings = gPort->timings();
        timings.tcpReplyWaitMs = SilentMachineMs;
        timings.commandWatchdogMs = LinkTimings().commandWatchdogMs;
        gPort->setTimings(timings);
    }

    void stopMachine()
    {
        window.reset();
        boxes.reset();
        delete gPort;
        gPort = nullptr;
        delete emulator;
        emulator = nullptr;
        for (const char* name :
             { "BRIVOLTE_MACHINE_AP_ADDRESS", "BRIVOLTE_MACHINE_AP_PORT_SECOND", "BRIVOLTE_MACHINE_AP_PORT_THIRD" })
            qunsetenv(name);
        QLocale::setDefault(QLocale::c());
    }
};

}

#endif
