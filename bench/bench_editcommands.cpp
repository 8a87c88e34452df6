// Edits of blocks on the canvas: one drag step (the command pushed, merged
// into the drag's command, and the block's old and new place repainted) for
// a polyline of 10 to 10k nodes and for a small block in designs of 100 to
// 10k blocks (a step should not grow with the design); 1000 merged steps;
// and the text commands' undo and redo against their construction, which
// lays the text out.
#include <benchmark/benchmark.h>

#include <QPainterPath>
#include <QUndoStack>

#include <QCoreApplication>
#include <QEvent>

#include <malloc.h>
#include <memory>

#include "commonviewfunc.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "shownview.h"
#include "textpathitem.h"

namespace {

struct Canvas
{
    Canvas()
    {
        resetGlobals();
        initCoreResources();
        design.SetDesignDefaults();
        view.currentdesign = &design;
        view.editor->initialiseundostack();
    }
    ~Canvas()
    {
        view.editor->removeundostack();
        view.currentdesign = nullptr;
    }

    linecurvepathitem* addPath(const QPainterPath& path, CommonFunctions::entities type)
    {
        linecurvepathitem* block = view.editor->createthepathitem();
        block->SetTypeofBlock(type);
        block->setmyPath(path);
        block->SetInsertPoint(4);
        block->isPlaced = true;
        design.AddBlocktoList(block);
        return block;
    }
    // The blocks on the scene and the view on screen (offscreen), so that a
    // step's repaint goes through the view's own paint as the user's does.
    void show()
    {
        view.editor->adddesignblkstoscene(&design);
        view.resize(1000, 700);
        showFitted(view);
    }

    designobj design;
    mymainview view;
};

// A drag step as the view handles it, then the view's repaint of what
// changed, done before the step returns.
void dragStep(Canvas& canvas, basegraphicentity* block, bool paint = true)
{
    const QRectF before = block->sceneBoundingRect();
    emit block->entitymoved(block, false, 0.5, 0.25);
    if (!paint)
        return;
    const QRectF dirty = before | block->sceneBoundingRect();
    canvas.view.viewport()->repaint(canvas.view.mapFromScene(dirty).boundingRect().adjusted(-2, -2, 2, 2));
}

void BM_DragStepPolyline(benchmark::State& state)
{
    Canvas canvas;
    QPainterPath poly(QPointF(100, 100));
    const int nodes = int(state.range(0));
    for (int i = 1; i < nodes; ++i)
        poly.lineTo(100 + 800.0 * i / nodes, 100 + (i * 37) % 400);
    linecurvepathitem* block = canvas.addPath(poly, CommonFunctions::PolyLine);
    canvas.show();
    // Third argument 1: selected, as in a drag, its node handles shown and
    // moved along at every step.
    block->SetItemSelectable(state.range(2) != 0);
    block->setSelected(true);
    state.counters["handles"] = block->handleItems().size();
    const bool paint = state.range(1) != 0;
    for (auto _ : state)
        dragStep(canvas, block, paint);
    state.counters["commands"] = canvas.view.editor->undostack->count();
}
// Second argument: 1 with the repaint of the changed area, 0 the command only.
BENCHMARK(BM_DragStepPolyline)
    ->ArgsProduct({ { 10, 100, 1000, 10000 }, { 0, 1 }, { 0, 1 } })
    ->Unit(benchmark::kMicrosecond);

void BM_DragStepInDesign(benchmark::State& state)
{
    Canvas canvas;
    const int count = int(state.range(0));
    linecurvepathitem* moved = nullptr;
    for (int i = 0; i < count; ++i) {
        QPainterPath square;
        square.addRect(QRectF((i * 37) % 950, (i * 53) % 650, 20, 15));
        moved = canvas.addPath(square, CommonFunctions::Rectangle);
    }
    canvas.show();
    moved->setSelected(true);
    const bool paint = state.range(1) != 0;
    for (auto _ : state)
        dragStep(canvas, moved, paint);
    state.counters["commands"] = canvas.view.editor->undostack->count();
}
// The command only (second argument 0): the step with its paint, as the
// view gets it from the mouse, is BM_DragStepOneOfBlocks.
BENCHMARK(BM_DragStepInDesign)->ArgsProduct({ { 100, 1000, 10000 }, { 0 } })->Unit(benchmark::kMicrosecond);

// A thousand steps of one drag, released: one command on the stack.
void BM_ThousandMergedSteps(benchmark::State& state)
{
    Canvas canvas;
    QPainterPath square;
    square.addRect(QRectF(100, 100, 40, 20));
    linecurvepathitem* block = canvas.addPath(square, CommonFunctions::Rectangle);
    canvas.show();
    int commands = 0;
    for (auto _ : state) {
        canvas.view.editor->initialiseundostack();
        for (int i = 0; i < 1000; ++i)
            emit block->entitymoved(block, false, 0.01, 0.0);
        emit block->entitymoved(block, true, 0.0, 0.0);
        commands = canvas.view.editor->undostack->count();
    }
    state.counters["commands"] = commands;
}
BENCHMARK(BM_ThousandMergedSteps)->Unit(benchmark::kMillisecond);

// The heap a drag of 1000 or 10000 merged steps (released) keeps: the
// merged command holds the drag's ends only, so it stays flat in the steps.
// Counters: heap_bytes kept after the drag, and the command count.
void BM_MergedStepsMemory(benchmark::State& state)
{
    Canvas canvas;
    QPainterPath poly(QPointF(100, 100));
    for (int i = 1; i < 100; ++i)
        poly.lineTo(100 + 8.0 * i, 100 + (i * 37) % 400);
    linecurvepathitem* block = canvas.addPath(poly, CommonFunctions::PolyLine);
    canvas.show();
    block->setSelected(true);
    const int steps = int(state.range(0));
    double kept = 0;
    int commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.view.editor->initialiseundostack();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int i = 0; i < steps; ++i)
            emit block->entitymoved(block, false, i % 2 ? 0.01 : -0.01, 0.0);
        emit block->entitymoved(block, true, 0.0, 0.0);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kept = double(mallinfo2().uordblks) - double(before);
        commands = canvas.view.editor->undostack->count();
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = kept;
    state.counters["commands"] = commands;
}
BENCHMARK(BM_MergedStepsMemory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

textpathitem* addText(Canvas& canvas)
{
    textpathitem* text = canvas.view.editor->createthetextitem();
    text->SetTypeofBlock(CommonFunctions::Text);
    text->SetTypeofFont(1);
    text->SetFontFile(QStringLiteral(":STANDARD.mod"));
    text->SetFontHeight(5);
    text->SetWidthScale(1);
    text->SetCommandString(QStringLiteral("LOT 12345 ABCDEFGH"));
    text->SetMarkingString(text->CommandString());
    text->isPlaced = true;
    commonviewfunc layout;
    text->setmyPath(layout.AddFontText(text, QPointF(200, 200)));
    canvas.design.AddBlocktoList(text);
    canvas.show();
    return text;
}

// A turn of a text block pushed: its construction lays the text out.
void BM_TextTurnPush(benchmark::State& state)
{
    Canvas canvas;
    textpathitem* text = addText(canvas);
    double angle = 0;
    for (auto _ : state) {
        angle = angle >= 350 ? 0 : angle + 10;
        canvas.view.editor->initialiseundostack();
        emit text->entityanglechange(text, angle);
    }
}
BENCHMARK(BM_TextTurnPush)->Unit(benchmark::kMicrosecond);

// Undo and redo of the same turn only write stored values back.
void BM_TextTurnUndoRedo(benchmark::State& state)
{
    Canvas canvas;
    textpathitem* text = addText(canvas);
    emit text->entityanglechange(text, 30);
    for (auto _ : state) {
        canvas.view.editor->undostack->undo();
        canvas.view.editor->undostack->redo();
    }
}
BENCHMARK(BM_TextTurnUndoRedo)->Unit(benchmark::kMicrosecond);

}
