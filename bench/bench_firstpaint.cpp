// A design opened onto a shown view until the canvas shows it finished: 100
// to 10,000 texts in a stroke font, and a logo whose stored outline has
// 10,000 to 400,000 points (a large DXF drawing). Each iteration times the
// whole path: the design file's bytes read into a design and put on the
// scene, then the window's event loop until the canvas shows the finished
// design; then a repaint of the whole canvas (an expose) the same way, not
// timed. Each checks the design on show holds every block (every text with
// its text). Stroking every outline of a large design is what costs (the
// first paint computes nothing a later one does not): the second argument
// 0 paints every design on the window thread, as the canvas did before; 1
// paints as the canvas does now, off the window thread above its threshold.
//
// Counters: "open_ms" the read and the placing on the scene, "hold_ms" the
// longest stretch of the window thread's own work away from its event loop
// (windowgap's Ticker) from then until the canvas shows the finished
// image, "finished_ms" the time from the start of the read until then;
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

#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "mymainview.h"
#include "readallxml.h"
#include "saveddesigns.h"
#include "shownview.h"
#include "viewpixels.h"
#include "windowgap.h"

using viewpixels::PaintCounter;

namespace {

// Texts of eight characters in the built-in stroke font, spread over the
// marking window.
QByteArray textDesign(int count)
{
    return saveddesigns::saved(QStringLiteral("bench"), saveddesigns::strokeTexts(count));
}

// One logo whose outline is made of short strokes, `points` points in all.
QByteArray logoDesign(int points)
{
    saveddesigns::Blocks blocks;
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
    return saveddesigns::saved(QStringLiteral("bench"), blocks);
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

    // The design on show closed and gone.
    void close()
    {
        view.editor->removeundostack();
        view.currentdesign = nullptr;
        design.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The design read as the window reads it and put on the scene, once
    // the one before is closed; nothing painted yet.
    bool open(const QByteArray& bytes)
    {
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
    qint64 openMs = 0;
    for (auto _ : state) {
        // The whole path: the file's bytes read into a design and put on
        // the scene (in one go here; the window reads a file beside its
        // loop, see bench_designopen.cpp), then the window's loop until the
        // canvas shows the design finished.
        state.PauseTiming();
        canvas.close();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        if (!canvas.open(bytes)) {
            state.SkipWithError("design not opened");
            break;
        }
        openMs = qMax(openMs, clock.elapsed());
        const Turns opened = untilShown(canvas.view, counter);
        const qint64 shownMs = clock.elapsed();
        state.PauseTiming();
        const QList<baseblockentity*>& blocks = canvas.design->blocks();
        const bool texts = make == &textDesign;
        if (blocks.size() != (texts ? int(state.range(0)) : 1)
            || (texts && saveddesigns::textsWithText(blocks) != blocks.size())) {
            state.SkipWithError("the design on show does not hold every block of the file");
            break;
        }
        canvas.view.viewport()->update();
        const Turns again = untilShown(canvas.view, counter);
        first.holdMs = qMax(first.holdMs, opened.holdMs);
        first.finishedMs = qMax(first.finishedMs, shownMs);
        later.holdMs = qMax(later.holdMs, again.holdMs);
        later.finishedMs = qMax(later.finishedMs, again.finishedMs);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["open_ms"] = double(openMs);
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
