// The design canvas: opening designs of 100, 1000 and 10000 blocks onto the
// view (read, announced, numbered, put on the scene; each block is appended
// in constant time, so the whole open grows in proportion to the blocks),
// and repainting the canvas with 1k to 100k marking dots against the same
// blocks drawn as outlines. "warm" repaints use each block's kept dots,
// "cold" ones make every block build its dots again (its force code changes
// every frame), as every frame did before blocks kept them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cmath>
#include <memory>
#include <vector>

#include "createmachinexml.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "nongraphicentity.h"
#include "readallxml.h"
#include "textpathitem.h"

namespace {

// Default preferences and machine, the built-in fonts and shapes.
void setUp()
{
    resetGlobals();
    initCoreResources();
}

// Per ten blocks: six drawn shapes, two texts in a stroke font, a logo with
// a stored outline of 64 elements and a timer.
QByteArray designBytes(int count)
{
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(QStringLiteral("bench"));
    std::vector<std::unique_ptr<baseblockentity>> blocks;
    const auto add = [&](baseblockentity* block, CommonFunctions::entities type) {
        block->SetTypeofBlock(type);
        blocks.emplace_back(block);
        design.AddBlocktoList(block);
    };
    QPainterPath outline(QPointF(0, 0));
    for (int j = 1; j < 64; ++j)
        outline.lineTo(j, (j * 37) % 11);
    for (int i = 0; i < count; ++i) {
        const int kind = i % 10;
        const QPointF at((i * 37) % 900, (i * 53) % 600);
        if (kind < 6) {
            auto* path = new linecurvepathitem;
            add(path, kind % 2 ? CommonFunctions::Circle : CommonFunctions::Rectangle);
            QPainterPath shape;
            if (kind % 2)
                shape.addEllipse(at, 20, 20);
            else
                shape.addRect(QRectF(at, QSizeF(40, 25)));
            path->setmyPath(shape);
        } else if (kind < 8) {
            auto* text = new textpathitem;
            add(text, CommonFunctions::Text);
            text->SetCommandString(QStringLiteral("LOT %1").arg(i));
            text->SetTypeofFont(1);
            text->SetFontFile(QStringLiteral(":STANDARD.mod"));
            text->SetFontHeight(5);
            text->SetInsertPoint(at);
        } else if (kind == 8) {
            auto* logo = new linecurvepathitem;
            add(logo, CommonFunctions::Vector);
            logo->SetPLTFile(QStringLiteral(":Circle1.plt"));
            logo->setmyPath(outline.translated(at));
        } else {
            add(new nongraphicentity, CommonFunctions::Timer);
        }
    }
    return createmachinexml().DesignXML(&design);
}

// The window's side of an open: the blocks go to the design being read as
// they are announced; the old design goes once the new one is read.
struct Canvas
{
    Canvas()
    {
        view.resize(1000, 700);
        QObject::connect(view.editor, &designeditor::graphitemcreated, &view, [this](baseblockentity* block) {
            if (loading)
                loading->AddBlocktoList(block);
        });
        design = std::make_unique<designobj>();
        view.currentdesign = design.get();
    }
    ~Canvas()
    {
        view.editor->removeundostack();
        view.currentdesign = nullptr;
    }

    bool open(const QByteArray& bytes)
    {
        auto fresh = std::make_unique<designobj>();
        fresh->SetDesignDefaults();
        loading = fresh.get();
        const bool read = readallxml().readdesignbytes(bytes, fresh.get(), view.editor, true);
        loading = nullptr;
        if (!read)
            return false;
        view.editor->removeundostack();
        design = std::move(fresh);
        view.currentdesign = design.get();
        view.editor->adddesignblkstoscene(design.get());
        view.editor->initialiseundostack();
        return true;
    }

    // Closes the design on show (its stack, blocks and scene items freed).
    void close()
    {
        view.editor->removeundostack();
        design = std::make_unique<designobj>();
        view.currentdesign = design.get();
        view.editor->initialiseundostack();
    }

    mymainview view;
    std::unique_ptr<designobj> design;
    designobj* loading = nullptr;
};

void BM_OpenOntoView(benchmark::State& state)
{
    setUp();
    const int count = int(state.range(0));
    const QByteArray bytes = designBytes(count);
    Canvas canvas;
    canvas.open(bytes); // warm-up
    // The open is timed; closing the design it replaces is measured by
    // BM_CloseDesign.
    for (auto _ : state) {
        state.PauseTiming();
        canvas.close();
        // Between two opens the program is back in its event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (!canvas.open(bytes) || canvas.design->blocks().size() != count)
            state.SkipWithError("design not opened");
    }
    state.SetComplexityN(count);
    state.counters["per_block"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenOntoView)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_CloseDesign(benchmark::State& state)
{
    setUp();
    const int count = int(state.range(0));
    const QByteArray bytes = designBytes(count);
    Canvas canvas;
    for (auto _ : state) {
        state.PauseTiming();
        if (!canvas.open(bytes))
            state.SkipWithError("design not opened");
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        canvas.close();
    }
    state.SetComplexityN(count);
    state.counters["per_block"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CloseDesign)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// 100 polylines across the marking window whose dots add up to the given
// count (pitch 5 units: dot distance 0.5 mm), drawn as dots or as outlines.
struct DotScene
{
    DotScene(int dots, bool asDots)
    {
        gMachine->SetStylusType(1);
        gMachine->SetDotDistance(0.5);
        gMachine->SetMachineType(asDots ? machinetype::DotDisplayMachine : machinetype::StandardMachine);
        view.resize(1000, 700);
        view.fitInView(mymainscene::markingwindow(), Qt::KeepAspectRatio);
        // Straight 40-unit strokes, one row of 25 after another, spread over
        // 100 blocks; the number of strokes is set from the dots one gives.
        CommonFunctions geometry;
        QPainterPath stroke(QPointF(0, 0));
        stroke.lineTo(40, 0);
        int perStroke = 0;
        const QPainterPath strokeDots = geometry.dotisepath(stroke, 0.0, false, linecurvepathitem().ForceCode());
        for (int i = 0; i < strokeDots.elementCount(); ++i)
            perStroke += strokeDots.elementAt(i).isMoveTo() ? 1 : 0;
        const int strokes = qMax(1, dots / qMax(1, perStroke));
        const int blocks = 100;
        for (int b = 0; b < blocks; ++b) {
            auto* block = view.editor->createthepathitem();
            block->SetTypeofBlock(CommonFunctions::PolyLine);
            QPainterPath path;
            for (int k = b; k < strokes; k += blocks) {
                const double x = (k % 25) * 40.0;
                const double y = std::fmod((k / 25) * 7.0, 700.0);
                path.moveTo(x, y);
                path.lineTo(x + 38, y);
            }
            block->setmyPath(path);
            blockList << block;
            view.editor->addanobjecttoscene(block);
        }
        designobj* design = new designobj(&view);
        design->setBlocks(blockList);
        view.currentdesign = design;
        view.editor->adddesignblkstoscene(design);
        image = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
    }
    ~DotScene()
    {
        view.editor->removeundostack();
        gMachine->SetMachineType(machinetype::StandardMachine);
    }
    void frame()
    {
        QPainter painter(&image);
        view.render(&painter);
    }
    int countDots()
    {
        CommonFunctions geometry;
        int total = 0;
        for (baseblockentity* entry : blockList) {
            auto* block = static_cast<linecurvepathitem*>(entry);
            const QPainterPath dots = geometry.dotisepath(block->path(), 0.0, false, block->ForceCode());
            for (int i = 0; i < dots.elementCount(); ++i)
                total += dots.elementAt(i).isMoveTo() ? 1 : 0;
        }
        return total;
    }

    mymainview view;
    QList<baseblockentity*> blockList;
    QImage image;
};

void repaint(benchmark::State& state, bool asDots, bool cold)
{
    setUp();
    DotScene scene(int(state.range(0)), asDots);
    scene.frame();
    int code = 20;
    for (auto _ : state) {
        if (cold) {
            for (baseblockentity* block : scene.blockList)
                static_cast<linecurvepathitem*>(block)->SetForceCode(code);
            code = code == 20 ? 21 : 20;
        }
        scene.frame();
    }
    state.SetComplexityN(state.range(0));
    state.counters["dots"] = scene.countDots();
}

void BM_RepaintDotsWarm(benchmark::State& state) { repaint(state, true, false); }
void BM_RepaintDotsCold(benchmark::State& state) { repaint(state, true, true); }
void BM_RepaintOutlines(benchmark::State& state) { repaint(state, false, false); }

BENCHMARK(BM_RepaintDotsWarm)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RepaintDotsCold)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RepaintOutlines)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}
