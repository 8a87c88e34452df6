// The rulers and the marking display. The rulers tick every 10 ms for the
// program's whole life, so what they cost at rest matters more than one
// paint; the marking display repaints a whole design from its block list.
#include <benchmark/benchmark.h>

#include <QEvent>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <time.h>

#include <memory>

#include "commonfunctions.h"
#include "designobj.h"
#include "displayview.h"
#include "globals.h"
#include "machinetype.h"
#include "qruler.h"
#include "textpathitem.h"

namespace {

double processCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The canvas corner as the main window lays it out, fed on every ruler tick.
struct RulerCorner
{
    QWidget window;
    qRuler* corner = new qRuler(&window);
    qRuler* top = new qRuler(&window);
    qRuler* side = new qRuler(&window);
    QGraphicsScene scene { 0, 0, 1000, 700 };
    QGraphicsView* view = new QGraphicsView(&scene, &window);

    explicit RulerCorner(bool repaintEveryTick)
    {
        corner->setrulertype(qRuler::Corner);
        top->setrulertype(qRuler::Horizontal);
        side->setrulertype(qRuler::Vertical);
        auto* grid = new QGridLayout(&window);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        grid->addWidget(corner, 0, 0);
        grid->addWidget(top, 0, 1);
        grid->addWidget(side, 1, 0);
        grid->addWidget(view, 1, 1);
        auto feed = [this, repaintEveryTick]() {
            const QPolygonF area = view->mapToScene(view->viewport()->rect());
            top->refreshruler(area, false);
            side->refreshruler(area, false);
            // What the rulers did before they knew when nothing changed.
            if (repaintEveryTick) {
                top->update();
                side->update();
            }
        };
        QObject::connect(top, &qRuler::timerupdate, &window, feed);
        QObject::connect(side, &qRuler::timerupdate, &window, feed);
        window.resize(1280, 800);
        window.show();
    }
};

void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Five seconds of a canvas at rest: paints per second and CPU time per
// second, with the rulers repainting on every tick (arg 0) and only on
// change (arg 1).
void BM_RulersAtRest(benchmark::State& state)
{
    qRuler::resetSharedState();
    const bool repaintEveryTick = state.range(0) == 0;
    constexpr int Seconds = 5;
    for (auto _ : state) {
        RulerCorner canvas(repaintEveryTick);
        runEventLoopFor(300);
        PaintCounter paints;
        canvas.top->installEventFilter(&paints);
        canvas.side->installEventFilter(&paints);
        const double cpuBefore = processCpuMilliseconds();
        runEventLoopFor(Seconds * 1000);
        const double cpu = processCpuMilliseconds() - cpuBefore;
        state.counters["paints_per_s"] = double(paints.count) / Seconds;
        state.counters["cpu_ms_per_s"] = cpu / Seconds;
    }
}
BENCHMARK(BM_RulersAtRest)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One paint of a 1000 px top ruler over a visible span of 1000 scene units
// times 10^k (zoomed out) or divided by 10^k (zoomed in).
void rulerPaint(benchmark::State& state, bool zoomOut)
{
    qRuler::resetSharedState();
    qRuler ruler;
    ruler.setrulertype(qRuler::Horizontal);
    ruler.resize(1000, 30);
    double factor = 1;
    for (int i = 0; i < state.range(0); ++i)
        factor *= 10;
    const double span = zoomOut ? 1000 * factor : 1000 / factor;
    const double left = 123.4;
    ruler.refreshruler(QPolygonF({ QPointF(left, 0), QPointF(left + span, 0), QPointF(left + span, 100),
                                   QPointF(left, 100) }),
                       false);
    QImage image(ruler.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        ruler.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_RulerPaintZoomedOut(benchmark::State& state) { rulerPaint(state, true); }
BENCHMARK(BM_RulerPaintZoomedOut)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_RulerPaintZoomedIn(benchmark::State& state) { rulerPaint(state, false); }
BENCHMARK(BM_RulerPaintZoomedIn)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// One repaint of the marking display, 1:1, of a design whose dot-marked
// texts strike n dots in all.
void BM_MarkingDisplayDots(benchmark::State& state)
{
    resetGlobals();
    gMachine->SetXMax(100);
    gMachine->SetYMax(70);
    const int dots = int(state.range(0));
    constexpr int DotsPerBlock = 500;
    designobj design;
    design.SetDesignName("Bench");
    std::vector<std::unique_ptr<textpathitem>> blocks;
    for (int made = 0; made < dots; made += DotsPerBlock) {
        auto block = std::make_unique<textpathitem>();
        block->SetTypeofBlock(CommonFunctions::Text);
        block->SetDotMarking(true);
        QPainterPath path;
        const int row = made / DotsPerBlock;
        for (int i = 0; i < DotsPerBlock && made + i < dots; ++i) {
            const QPointF at(10 + (i % 100) * 9.8, 10 + (row * 5 + i / 100) % 69 * 10);
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        block->setPath(path);
        design.AddBlocktoList(block.get());
        blocks.push_back(std::move(block));
    }
    displayview view;
    displayscene& scene = *view.previewScene();
    scene.setdesign(&design);
    QImage image(1001, 701, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 1001, 701), QRectF(0, 0, 1001, 701));
    }
    state.counters["dots"] = dots;
    resetGlobals();
}
BENCHMARK(BM_MarkingDisplayDots)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}
