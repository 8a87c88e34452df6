// Laying out text blocks of 20 characters in the standard stroke font,
// straight and around a circle, for 100, 1000 and 10000 blocks. The counter
// per_block is the time per block: it stays flat when the cost grows
// linearly with the number of blocks.
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QPainterPath>

#include <memory>
#include <vector>

#include "commonviewfunc.h"
#include "globals.h"
#include "textpathitem.h"

namespace {

const QString Text = QStringLiteral("BRIVOLTE LOT 0815-42"); // 20 characters

std::vector<std::unique_ptr<textpathitem>> makeBlocks(int count, bool circular)
{
    QPainterPath circle;
    circle.addEllipse(QPointF(300, 300), 250, 250);
    std::vector<std::unique_ptr<textpathitem>> blocks;
    blocks.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        auto block = std::make_unique<textpathitem>();
        block->SetTypeofFont(1);
        block->SetFontFile(QStringLiteral(":STANDARD.mod"));
        block->SetMarkingString(Text);
        block->SetFontHeight(3.0);
        block->SetSpacing(0.5);
        block->SetCircularText(circular);
        block->SetTextonCurve(false);
        block->SetAutoAdjustSpacing(circular);
        block->SetCircleDiameter(100);
        block->SetBaseCurve(circle);
        block->SetCurvePercentage(0.5);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

void addPath(QCryptographicHash& hash, const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const double values[] = { double(element.type), element.x, element.y };
        hash.addData(reinterpret_cast<const char*>(values), int(sizeof values));
    }
}

void layOut(benchmark::State& state, bool circular)
{
    initCoreResources();
    const int count = int(state.range(0));
    auto blocks = makeBlocks(count, circular);
    std::vector<QPainterPath> laidOut(blocks.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            commonviewfunc layout;
            laidOut[i] = layout.AddFontText(blocks[i].get(), QPointF(10, 20));
            benchmark::DoNotOptimize(laidOut[i]);
        }
    }
    // The same label before and after a change: the same paths, bit for bit.
    QCryptographicHash paths(QCryptographicHash::Sha1);
    for (const QPainterPath& path : laidOut)
        addPath(paths, path);
    state.SetLabel("paths " + paths.result().toHex().left(12).toStdString());
    state.counters["blocks"] = count;
    state.counters["per_block"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LayoutStraight(benchmark::State& state) { layOut(state, false); }
void BM_LayoutCircle(benchmark::State& state) { layOut(state, true); }

}

BENCHMARK(BM_LayoutStraight)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutCircle)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
