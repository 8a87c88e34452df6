// One drag step on the design canvas, the way a user makes it: a mouse move
// with the button held, sent to the view's viewport while a block is being
// dragged, and the paint that follows. Two families, each timed in
// alternated rounds against the same step at the smallest size:
// - a selected polyline of 100 to 10,000 nodes (all its handles shown),
// - one small block dragged in a design of 100 to 10,000 such blocks,
//   scattered over the whole marking window with the block list beside the
//   view as the main window shows it (each step also reports its slowest
//   tenth: p90 and the longest step of the large design),
// - the same with a clear area around the dragged block and no list, which
//   keeps the painted pixels the same at every size and so times the
//   design's size alone.
// The ratio is the large step over the 100 step; a flat step stays near 1.
// The drag starts once the canvas shows the design finished (a costly
// canvas's image is made by a worker, see canvasrenderer.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainterPath>
#include <QThread>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "canvasrenderer.h"
#include "designobj.h"
#include "viewpixels.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "mylistofblocks.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "shownview.h"
#include "sidebyside.h"

using viewpixels::PaintCounter;

namespace {

// A shown view with one design; blocks are put on it as the canvas does and
// one of them is pressed and dragged for as long as the scene lives.
class DragScene
{
public:
    // With a list, the view stands beside the design's block list as in
    // the main window.
    explicit DragScene(bool withList = false)
        : window(new QWidget)
        , view(*new mymainview(window.get()))
    {
        resetGlobals();
        initCoreResources();
        auto* layout = new QHBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&view, 4);
        if (withList) {
            list = new mylistofblocks(window.get());
            layout->addWidget(list, 1);
        }
        window->resize(withList ? 1250 : 1000, 700);
        design = new designobj(&view);
        design->SetDesignDefaults();
        view.currentdesign = design;
        view.editor->initialiseundostack();
        view.viewport()->installEventFilter(&counter);
    }
    ~DragScene()
    {
        if (pressed)
            send(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
        if (list)
            list->followDesign(nullptr);
        view.editor->removeundostack();
        view.currentdesign = nullptr;
    }

    linecurvepathitem* add(const QPainterPath& path, CommonFunctions::entities type)
    {
        linecurvepathitem* block = view.editor->createthepathitem();
        block->SetTypeofBlock(type);
        block->setmyPath(path);
        block->SetInsertPoint(4);
        block->SetItemSelectable(true);
        block->SetItemMovable(true);
        block->setAcceptHoverEvents(true);
        block->isPlaced = true;
        design->AddBlocktoList(block);
        return block;
    }

    // Shows the view, lets its first fit happen, presses the block at a
    // scene point and moves until the block's drag has started.
    bool start(linecurvepathitem* block, QPointF grip)
    {
        view.editor->adddesignblkstoscene(design);
        if (list)
            list->followDesign(design);
        window->show();
        showFitted(view);
        QElapsedTimer waited;
        waited.start();
        // The user looks at the design before taking hold of a block: a
        // costly canvas is drawn by then (while its image is in the making,
        // steps are painted as other changes are).
        while (view.renderer->busy() && waited.elapsed() < 60000) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
        }
        waited.restart();
        pixel = view.mapFromScene(grip);
        if (view.itemAt(pixel) != block)
            return false;
        QUndoStack* stack = view.editor->undostack;
        const int before = stack->index();
        send(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
        pressed = true;
        while (stack->index() == before && waited.elapsed() < 5000) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
            step();
        }
        return stack->index() != before && block->isSelected();
    }

    // One step: one pixel right, then back, painted before it returns.
    void step()
    {
        pixel.rx() += forward ? 1 : -1;
        forward = !forward;
        const int paintsBefore = counter.paints;
        send(QEvent::MouseMove, pixel, Qt::NoButton, Qt::LeftButton);
        for (int i = 0; i < 6 && counter.paints == paintsBefore; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    mymainview& view;
    mylistofblocks* list = nullptr;
    designobj* design = nullptr;

private:
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    PaintCounter counter;
    QPoint pixel;
    bool forward = true;
    bool pressed = false;
};

// A zigzag polyline of the given nodes across the marking window; its
// middle, between the rows of nodes, is where it is pressed.
std::unique_ptr<DragScene> polylineScene(int nodes)
{
    auto scene = std::make_unique<DragScene>();
    QPainterPath path(QPointF(100, 150));
    for (int i = 1; i < nodes; ++i)
        path.lineTo(100 + 800.0 * i / (nodes - 1), i % 2 ? 450 : 150);
    linecurvepathitem* block = scene->add(path, CommonFunctions::PolyLine);
    if (!scene->start(block, QPointF(500, 300)))
        return nullptr;
    return scene;
}

// A small closed square, 2 mm a side.
QPainterPath square(QPointF at)
{
    QPainterPath path(at);
    path.lineTo(at + QPointF(20, 0));
    path.lineTo(at + QPointF(20, 20));
    path.lineTo(at + QPointF(0, 20));
    path.closeSubpath();
    return path;
}

// Small closed squares on a grid over the marking window (up to the given
// count), and one more in its middle, which is dragged.
std::unique_ptr<DragScene> clearAreaScene(int blocks)
{
    auto scene = std::make_unique<DragScene>();
    const int perRow = int(std::ceil(std::sqrt(double(blocks))));
    const double pitch = 1000.0 / perRow;
    // The dragged block's surroundings are the same at every size (nothing
    // within 80 units), so a step paints the same pixels and only the
    // design's size differs.
    const QRectF clear(410, 410, 180, 180);
    for (int i = 0; i < blocks - 1; ++i) {
        const QPointF at((i % perRow) * pitch, (i / perRow) * pitch);
        if (!clear.intersects(QRectF(at, QSizeF(20, 20))))
            scene->add(square(at), CommonFunctions::PolyLine);
    }
    linecurvepathitem* dragged = scene->add(square(QPointF(490, 490)), CommonFunctions::PolyLine);
    if (!scene->start(dragged, QPointF(500, 500)))
        return nullptr;
    return scene;
}

// Small closed squares scattered at random (the same every run) over the
// whole marking window, the block list beside the view, and one more in the
// middle, last in the marking order and so on top, which is dragged. At
// 10,000 blocks the squares overlap: every step repaints the few around
// the dragged one, as a user's dense design would.
std::unique_ptr<DragScene> scatteredScene(int blocks)
{
    auto scene = std::make_unique<DragScene>(true);
    std::mt19937 random(51);
    std::uniform_real_distribution<double> place(0, 980);
    for (int i = 0; i < blocks - 1; ++i)
        scene->add(square(QPointF(place(random), place(random))), CommonFunctions::PolyLine);
    linecurvepathitem* dragged = scene->add(square(QPointF(490, 490)), CommonFunctions::PolyLine);
    if (!scene->start(dragged, QPointF(500, 500)))
        return nullptr;
    return scene;
}

// The share of steps at or under which a step's time lies.
double percentile(std::vector<double> seconds, double share)
{
    if (seconds.empty())
        return 0;
    std::sort(seconds.begin(), seconds.end());
    return seconds[std::min(seconds.size() - 1, size_t(share * double(seconds.size())))];
}

template <typename Make>
void dragAgainstSmallest(benchmark::State& state, Make make, const std::string& what, const std::string& unit,
                         bool eachStep = false)
{
    const int size = int(state.range(0));
    std::unique_ptr<DragScene> large = make(size);
    std::unique_ptr<DragScene> small = make(100);
    if (!large || !small) {
        state.SkipWithError("the block could not be pressed");
        return;
    }
    sidebyside::Names names;
    names.what = what + " " + std::to_string(size) + " " + unit;
    names.ours = std::to_string(size) + " " + unit;
    names.peer = "100 " + unit;
    names.note = "mouse move on the viewport and its paint, offscreen";
    std::vector<double> steps;
    const auto timedStep = [&] {
        const auto begin = std::chrono::steady_clock::now();
        large->step();
        steps.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    };
    if (eachStep)
        sidebyside::alternate(state, names, timedStep, [&] { small->step(); });
    else
        sidebyside::alternate(
            state, names, [&] { large->step(); }, [&] { small->step(); });
    state.counters["size"] = size;
    if (eachStep) {
        const double p90 = percentile(steps, 0.9) * 1e3;
        const double longest = percentile(steps, 1.0) * 1e3;
        state.counters["p90_ms"] = p90;
        state.counters["max_ms"] = longest;
        char line[96];
        std::snprintf(line, sizeof line, "; %zu steps of %d: p90 %.2f ms, longest %.2f ms", steps.size(), size, p90,
                      longest);
        sidebyside::addToSummary(line);
    }
}

void BM_DragStepPolylineNodes(benchmark::State& state)
{
    dragAgainstSmallest(state, polylineScene, "Drag step, selected polyline of", "nodes");
}
void BM_DragStepOneOfBlocks(benchmark::State& state)
{
    dragAgainstSmallest(state, scatteredScene, "Drag step, one block of", "scattered blocks, list shown", true);
}
void BM_DragStepOneOfBlocksClearArea(benchmark::State& state)
{
    dragAgainstSmallest(state, clearAreaScene, "Drag step, one block in a clear area of", "blocks");
}

}

BENCHMARK(BM_DragStepPolylineNodes)->Arg(1000)->Arg(10000)->Apply(sidebyside::rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepOneOfBlocks)->Arg(1000)->Arg(10000)->Apply(sidebyside::rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepOneOfBlocksClearArea)
    ->Arg(1000)
    ->Arg(10000)
    ->Apply(sidebyside::rounds)
    ->Unit(benchmark::kMillisecond);
