// How renumbering and reordering a design grow with its size. Each list
// change renumbers every block and restacks the drawn ones, so one change
// costs time in proportion to the number of blocks; the benchmarks run at
// 1000 and 10000 blocks and report the fitted complexity.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "designobj.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"

namespace {

// A design of n blocks: three drawn path blocks for every timer block, as
// designs are mostly drawn.
struct DesignOf
{
    designobj design;
    std::vector<std::unique_ptr<baseblockentity>> blocks;

    explicit DesignOf(int count)
    {
        blocks.reserve(count);
        for (int i = 0; i < count; ++i) {
            if (i % 4 == 3) {
                auto* timer = new nongraphicentity;
                timer->SetTypeofBlock(CommonFunctions::Timer);
                blocks.emplace_back(timer);
            } else {
                auto* path = new linecurvepathitem;
                path->SetTypeofBlock(CommonFunctions::PolyLine);
                blocks.emplace_back(path);
            }
            design.AddBlocktoList(blocks.back().get());
        }
    }
};

void BM_DesignRenumber(benchmark::State& state)
{
    const int count = int(state.range(0));
    DesignOf fixture(count);
    for (auto _ : state) {
        fixture.design.ResetSortIndexofBlocks();
        benchmark::DoNotOptimize(fixture.design.blocks().constFirst());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_DesignRenumber)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// The marking-order command's redo and undo: the first block to the end and
// back, each followed by a full renumbering.
void BM_DesignMoveFirstToLastAndBack(benchmark::State& state)
{
    const int count = int(state.range(0));
    DesignOf fixture(count);
    for (auto _ : state) {
        fixture.design.MoveBlockinsideList(0, count - 1);
        fixture.design.MoveBlockinsideList(count - 1, 0);
        benchmark::DoNotOptimize(fixture.design.blocks().constFirst());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_DesignMoveFirstToLastAndBack)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// Taking a block from the middle and putting it back, as deleting a block
// and undoing it does.
void BM_DesignRemoveAndInsert(benchmark::State& state)
{
    const int count = int(state.range(0));
    DesignOf fixture(count);
    baseblockentity* middle = fixture.blocks.at(count / 2).get();
    for (auto _ : state) {
        fixture.design.RemoveBlockfromList(middle);
        fixture.design.InsertBlockintoList(count / 2, middle);
        benchmark::DoNotOptimize(fixture.design.GetBlockfromList(count / 2));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_DesignRemoveAndInsert)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

}
