// Opening designs as the user does, through the real main window: the design
// manager's preview of the picked row, its Open, the window's reading and
// showing of the file, and the canvas's first paint of it until the canvas
// shows the design finished (a costly canvas's image is made off the window
// thread, see canvas/canvasrenderer.h), for design files of growing size up
// to the most a design file may hold (64 MB), 10,000 empty blocks, 10,000
// texts of eight characters in the stroke font (the most blocks a design
// may hold) and a file of too many blocks that is refused. Each run reports
// the time until the design is shown finished (or refused) and the window
// thread's longest stretch away from its event loop, split as
// tests/support/windowgap.h splits it into the thread's own work
// ("longest_work_ms", the figure that must stay under 100 ms) and the time
// it was blocked ("longest_blocked_ms"). One repaint of the canvas with the
// design on show is timed apart ("canvas_paint_ms"). Each run checks that
// the design on show holds every block of the file (and every text its
// text).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "canvasrenderer.h"
#include "dialog.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "logoblockimage.h"
#include "mymainview.h"
#include "ruvarurovurorurud.h"
#include "saveddesigns.h"
#include "textpathitem.h"
#include "ui_dialog.h"
#include "windowgap.h"

namespace {

// A design of `blocks` blocks as the program saves them: drawn shapes with
// no outline, every value at its default, or texts with their text.
QByteArray savedDesign(const QString& name, int blocks, bool texts)
{
    if (texts)
        return saveddesigns::saved(name, saveddesigns::strokeTexts(blocks));
    saveddesigns::Blocks shapes;
    for (int i = 0; i < blocks; ++i) {
        auto* shape = new linecurvepathitem;
        shape->SetTypeofBlock(CommonFunctions::PolyLine);
        shapes.emplace_back(shape);
    }
    return saveddesigns::saved(name, shapes);
}

// A design file of `blocks` blocks: empty ones ("<Block/>", a drawn shape
// with every value at its default), or logo outlines of `points` points.
QByteArray designFile(const QString& name, int blocks, int points)
{
    QByteArray block;
    if (points == 0) {
        block = "  <Block/>\n";
    } else {
        block = "  <Block>\n   <TypeofBlock>9</TypeofBlock>\n   <NameintheList>logo</NameintheList>\n"
                "   <PLTFileName>:Circle1.plt</PLTFileName>\n   <PathPoints>\n";
        for (int i = 0; i < points; ++i)
            block += "    <Point><PointX>" + QByteArray::number(10 + i % 97) + ".25</PointX><PointY>"
                + QByteArray::number(20 + i % 89) + ".5</PointY><Type>" + (i == 0 ? "0" : "1") + "</Type></Point>\n";
        block += "   </PathPoints>\n  </Block>\n";
    }
    return "<?xml version='1.0' encoding='UTF-8'?>\n<GlemoraDesign>\n <DesignName>" + name.toUtf8()
        + "</DesignName>\n <Blocks>\n" + block.repeated(blocks) + " </Blocks>\n</GlemoraDesign>\n";
}

constexpr int SavedShapes = -1;
constexpr int SavedTexts = -2;

struct Setting
{
    QString name;
    int blocks;
    int points;
};

// The window with its data folders below a folder of its own; built for
// each benchmark (outside the timed runs) and gone before the application.
struct Window
{
    QTemporaryDir root;
    std::unique_ptr<RuvarUrovUrorurud> shown;

    Window()
    {
        resetGlobals(root.path());
        linecurvepathitem::setLogoImageFunction(&logoblockimage::ImageLogoBlock);
        initCoreResources();
        for (const QString& folder : { gSettingsFolder, gMachineFolder, gDesignsFolder, gDXFFolder, gPLTFolder })
            QDir().mkpath(folder);
        shown = std::make_unique<RuvarUrovUrorurud>();
        shown->resize(1100, 800);
        shown->show();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

// The user's hand while the manager runs: picks the row, waits for its
// preview, presses Open; closes every message box (remembering that one
// was shown).
class Hand : public QObject
{
public:
    explicit Hand(const QString& row)
        : row(row)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { act(); });
        timer.start();
    }
    bool told = false;
    bool pressed = false;

private:
    void act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            told = true;
            box->done(QMessageBox::Ok);
            return;
        }
        auto* manager = qobject_cast<Dialog*>(modal);
        if (!manager || pressed)
            return;
        QListWidget* list = manager->form()->listView;
        const QList<QListWidgetItem*> found = list->findItems(row, Qt::MatchExactly);
        if (found.isEmpty())
            return;
        if (list->currentItem() != found.first()) {
            list->setCurrentItem(found.first());
            return;
        }
        if (manager->isReading())
            return;
        pressed = true;
        manager->form()->btn_ok->click();
    }

    QString row;
    QTimer timer;
};

// Whether the canvas painted while a given design was on show.
class PaintsOf : public QObject
{
public:
    explicit PaintsOf(std::function<bool()> onShow)
        : onShow(std::move(onShow))
    {
    }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && onShow())
            painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> onShow;
};

// The design on show holds the file's blocks, every text with its text.
bool holdsEveryBlock(const Setting& setting)
{
    if (!gDesign || gDesign->blocks().size() != setting.blocks)
        return false;
    return setting.points != SavedTexts || saveddesigns::textsWithText(gDesign->blocks()) == setting.blocks;
}

void BM_OpenThroughDesignManager(benchmark::State& state, const Setting& setting)
{
    windowgap::keepFilesInMemory();
    Window window;
    RuvarUrovUrorurud* shown = window.shown.get();
    const QString path = gDesignsFolder + setting.name + QStringLiteral(".sim");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(setting.points >= 0 ? designFile(setting.name, setting.blocks, setting.points)
                                              : savedDesign(setting.name, setting.blocks, setting.points == SavedTexts))
                < 0) {
            state.SkipWithError("design file not written");
            return;
        }
    }
    const bool refused = setting.blocks > 10000;
    qint64 longestWork = 0;
    qint64 longestBlocked = 0;
    qint64 longestPaint = 0;
    mymainview* canvas = shown->canvasView();
    const auto onShow = [&] { return gDesign && gDesign->DesignName() == setting.name && shown->isSaveAllowed(); };
    for (auto _ : state) {
        state.PauseTiming();
        shown->createnewdesign();
        QCoreApplication::processEvents();
        PaintsOf paints(onShow);
        canvas->viewport()->installEventFilter(&paints);
        state.ResumeTiming();
        windowgap::Ticker ticker;
        ticker.start();
        Hand hand(setting.name);
        shown->opendesigns(QString());
        QElapsedTimer waited;
        waited.start();
        // Opened, painted and no image of the canvas in the making: the
        // user sees the design finished.
        const auto done = [&] {
            return refused ? hand.told : (onShow() && paints.painted && !canvas->renderer->busy());
        };
        while (!done() && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ticker.stop();
        canvas->viewport()->removeEventFilter(&paints);
        if (!done()) {
            state.SkipWithError("design neither shown nor refused");
            break;
        }
        if (!refused && !holdsEveryBlock(setting)) {
            state.SkipWithError("the design on show does not hold every block of the file");
            break;
        }
        longestWork = qMax(longestWork, ticker.longestWorkMs());
        longestBlocked = qMax(longestBlocked, ticker.longestBlockedMs());
        // A repaint of the canvas with the design on show, apart.
        state.PauseTiming();
        QElapsedTimer paint;
        paint.start();
        canvas->viewport()->repaint();
        longestPaint = qMax(longestPaint, paint.elapsed());
        state.ResumeTiming();
    }
    state.counters["file_mb"] = double(QFileInfo(path).size()) / (1024 * 1024);
    state.counters["longest_work_ms"] = double(longestWork);
    state.counters["longest_blocked_ms"] = double(longestBlocked);
    state.counters["canvas_paint_ms"] = double(longestPaint);
    shown->createnewdesign();
}

const Setting settings[] = {
    { QStringLiteral("empty1000"), 1000, 0 },
    { QStringLiteral("empty10000"), 10000, 0 },
    { QStringLiteral("savedshapes10000"), 10000, SavedShapes },
    { QStringLiteral("savedtexts10000"), 10000, SavedTexts },
    { QStringLiteral("logos1mb"), 100, 100 },
    { QStringLiteral("logos8mb"), 800, 100 },
    { QStringLiteral("logos30mb"), 1000, 400 },
    { QStringLiteral("logos60mb"), 1000, 800 },
    { QStringLiteral("refused60mb"), 10001, 80 },
};

const bool registered = [] {
    for (const Setting& setting : settings)
        benchmark::RegisterBenchmark(("BM_OpenThroughDesignManager/" + setting.name.toStdString()).c_str(),
                                     [setting](benchmark::State& state) {
                                         BM_OpenThroughDesignManager(state, setting);
                                     })
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}
