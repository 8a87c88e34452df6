// The canvas from a design just opened onto a shown view until it shows the
// design finished: 100 to 10,000 texts in a stroke font, and a logo whose
// stored outline has 10,000 to 400,000 points (a large DXF drawing). Each
// iteration opens the design afresh (not timed) and times the window's event
// loop until the canvas shows the finished design; then a repaint of the
// whole canvas (an expose) the same way. Stroking every outline of a large
// design is what costs (the first paint computes nothing a later one does
// not): the second argument 0 paints every design on the window thread, as
// the canvas did before; 1 paints as the canvas does now, off the window
// thread above its threshold.
//
// Counters: "hold_ms" the longest stretch of the window thread's own work
// away from its event loop (windowgap's Ticker) from the open until the
// canvas shows the finished image, "finished_ms" the time until then;
// "later_hold_ms" and "later_finished_ms" the same for the repaint.
//
// With BRIVOLTE_FIRSTPAINT_KEEP naming a folder, each design is also written
// there (texts-N.sim, logo-N.sim), to be opened in the program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainterPath>

#include <limits>
#include <memory>
#include <vector>

#include "canvasrenderer.h"

#include "createmachinexml.h"
#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "mymainview.h"
#include "readallxml.h"
#include "shownview.h"
#include "textpathitem.h"
#include "viewpixels.h"
#include "windowgap.h"

using viewpixels::PaintCounter;

namespace {

QByteArray savedDesign(const std::vector<std::unique_ptr<baseblockentity>>& blocks)
{
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(QStringLiteral("bench"));
    for (const auto& block : blocks)
        design.AddBlocktoList(block.get());
    return createmachinexml().DesignXML(&design);
}

// Texts of eight characters in the built-in stroke font, spread over the
// marking window.
QByteArray textDesign(int count)
{
    std::vector<std::unique_ptr<baseblockentity>> blocks;
    for (int i = 0; i < count; ++i) {
        auto* text = new textpathitem;
        blocks.emplace_back(text);
        text->SetTypeofBlock(CommonFunctions::Text);
        text->SetCommandString(QStringLiteral("LOT %1").arg(i, 4, 10, QLatin1Char('0')));
        text->SetTypeofFont(1);
        text->SetFontFile(QStringLiteral(":STANDARD.mod"));
        text->SetFontHeight(3);
        text->SetInsertPoint(QPointF((i * 37) % 900, 20 + (i * 53) % 650));
    }
    return savedDesign(blocks);
}

// One logo whose outline is made of short strokes, `points` points in all.
QByteArray logoDesign(int points)
{
    std::vector<std::unique_ptr<baseblockentity>> blocks;
    auto* logo = new linecurvepathitem;
    blocks.emplace_back(logo);
    logo->SetTypeofBlock(CommonFunctions::Vector);
    logo->SetPLTFile(QStringLiteral(":Circle1.plt"));
    QPainterPath outline;
    for (int i = 0; i < points; i += 4) {
        const double x = 50 + (i * 7919 % 9000) / 10.0;
        const double y = 50 + (i * 104729 % 6000) / 10.0;
        outline.moveTo(x, y);
        outline.lineTo(x + 3, y);
        outline.lineTo(x + 3, y + 2);
        outline.lineTo(x, y + 2);
    }
    logo->setmyPath(outline);
    return savedDesign(blocks);
}

struct Canvas
{
    Canvas()
    {
        view.resize(1000, 700);
        design = std::make_unique<designobj>();
        view.currentdesign = design.get();
        view.editor->initialiseundostack();
        showFitted(view);
    }
    ~Canvas()
    {
        view.editor->removeundostack();
        view.currentdesign = nullptr;
    }

    // The design read as the window reads it and put on the scene, the
    // one before closed; nothing painted yet.
    bool open(const QByteArray& bytes)
    {
        view.editor->removeundostack();
        view.currentdesign = nullptr;
        design.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto fresh = std::make_unique<designobj>();
        fresh->SetDesignDefaults();
        if (!readallxml().readdesignbytes(bytes, fresh.get(), view.editor, true))
            return false;
        design = std::move(fresh);
        view.currentdesign = design.get();
        view.editor->adddesignblkstoscene(design.get());
        view.editor->initialiseundostack();
        return true;
    }

    mymainview view;
    std::unique_ptr<designobj> design;
};

struct Turns
{
    qint64 holdMs = 0;
    qint64 finishedMs = 0;
};

// Runs the window's event loop until the canvas painted and has no image
// in the making: the longest hold of the thread, and the time it took.
Turns untilShown(mymainview& view, PaintCounter& counter)
{
    const int before = counter.paints;
    windowgap::Ticker ticker;
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    while (!(counter.paints > before && !view.renderer->busy()) && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Turns turns;
    turns.finishedMs = clock.elapsed();
    ticker.stop();
    turns.holdMs = ticker.longestWorkMs();
    return turns;
}

void firstPaint(benchmark::State& state, QByteArray (*make)(int))
{
    resetGlobals();
    initCoreResources();
    const QByteArray bytes = make(int(state.range(0)));
    const QString keep = qEnvironmentVariable("BRIVOLTE_FIRSTPAINT_KEEP");
    if (!keep.isEmpty()) {
        QFile file(QStringLiteral("%1/%2-%3.sim")
                       .arg(keep, make == &textDesign ? QStringLiteral("texts") : QStringLiteral("logo"))
                       .arg(state.range(0)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    Canvas canvas;
    canvas.view.renderer->setCostlyElements(state.range(1) != 0 ? canvasrenderer::DefaultCostlyElements
                                                                : std::numeric_limits<qint64>::max());
    PaintCounter counter;
    canvas.view.viewport()->installEventFilter(&counter);
    Turns first;
    Turns later;
    for (auto _ : state) {
        state.PauseTiming();
        if (!canvas.open(bytes)) {
            state.SkipWithError("design not opened");
            break;
        }
        state.ResumeTiming();
        const Turns opened = untilShown(canvas.view, counter);
        state.PauseTiming();
        canvas.view.viewport()->update();
        const Turns again = untilShown(canvas.view, counter);
        first.holdMs = qMax(first.holdMs, opened.holdMs);
        first.finishedMs = qMax(first.finishedMs, opened.finishedMs);
        later.holdMs = qMax(later.holdMs, again.holdMs);
        later.finishedMs = qMax(later.finishedMs, again.finishedMs);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["hold_ms"] = double(first.holdMs);
    state.counters["finished_ms"] = double(first.finishedMs);
    state.counters["later_hold_ms"] = double(later.holdMs);
    state.counters["later_finished_ms"] = double(later.finishedMs);
}

void BM_FirstPaintTexts(benchmark::State& state) { firstPaint(state, &textDesign); }
void BM_FirstPaintLogo(benchmark::State& state) { firstPaint(state, &logoDesign); }

BENCHMARK(BM_FirstPaintTexts)
    ->ArgsProduct({ { 100, 1000, 10000 }, { 0, 1 } })
    ->ArgNames({ "texts", "offthread" })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FirstPaintLogo)
    ->ArgsProduct({ { 10000, 100000, 400000 }, { 0, 1 } })
    ->ArgNames({ "points", "offthread" })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}
