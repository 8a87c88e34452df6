// The canvas's first paint of a design just opened onto a shown view,
// against a later paint of the same design: 100 to 10,000 texts in a stroke
// font, and a logo whose stored outline has 10,000 to 400,000 points (a
// large DXF drawing). Each iteration opens the design afresh (not timed) and
// times the window's next turn of its event loop, which carries the scene's
// posted work and the first paint; "later_paint_ms" is a repaint after it.
// The two are alike: the first paint computes nothing a later one does not
// (text outlines and logo outlines are laid out when the design is read,
// bounding rects are the path's kept ones), and both grow in proportion to
// what is drawn. Their time is the stroking and filling of every outline at
// every paint of the whole design.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainterPath>

#include <memory>
#include <vector>

#include "createmachinexml.h"
#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "mymainview.h"
#include "readallxml.h"
#include "shownview.h"
#include "textpathitem.h"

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

void firstPaint(benchmark::State& state, QByteArray (*make)(int))
{
    resetGlobals();
    initCoreResources();
    const QByteArray bytes = make(int(state.range(0)));
    Canvas canvas;
    qint64 later = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!canvas.open(bytes)) {
            state.SkipWithError("design not opened");
            break;
        }
        state.ResumeTiming();
        // The window thread's turn after the design's arrival: the work the
        // scene posted (its index) and the first paint of the design.
        QCoreApplication::processEvents();
        state.PauseTiming();
        QElapsedTimer paint;
        paint.start();
        canvas.view.viewport()->repaint();
        later = qMax(later, paint.elapsed());
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["later_paint_ms"] = double(later);
}

void BM_FirstPaintTexts(benchmark::State& state) { firstPaint(state, &textDesign); }
void BM_FirstPaintLogo(benchmark::State& state) { firstPaint(state, &logoDesign); }

BENCHMARK(BM_FirstPaintTexts)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);
BENCHMARK(BM_FirstPaintLogo)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(400000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

}
