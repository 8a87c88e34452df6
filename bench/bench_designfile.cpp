// Writing and reading designs of 100, 1000 and 10000 blocks, in memory (the
// bytes of a design file, no file touched: "InMemory" in the names) and
// through real files (the program's own save, DesignFiles::writeDesign, and
// read, readallxml::readdesignxml, in a folder of the bench's own). Both
// walk every block once (the reader looks each value up by name in an index
// of the block's own elements), so time grows in proportion to the number of
// blocks; the fitted complexity and the time per block ("per_block") show it.
// The *Growth benchmarks time a design against one of a tenth of its blocks,
// alternated, and print the growth per ten times the blocks
// (100 -> 1000 -> 10000).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QPainterPath>
#include <QTemporaryDir>

#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "createmachinexml.h"
#include "designfiles.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "readallxml.h"
#include "sidebyside.h"
#include "standardblock.h"
#include "textpathitem.h"

namespace {

// Per ten blocks: six drawn shapes, two texts in a stroke font, a logo with a stored outline
// of 64 elements and a timer, as designs are mostly drawn.
struct DesignOf
{
    designobj design;
    std::vector<std::unique_ptr<baseblockentity>> blocks;

    explicit DesignOf(int count)
    {
        design.SetDesignDefaults();
        design.SetDesignName(QStringLiteral("bench"));
        QPainterPath circle;
        circle.addEllipse(QPointF(50, 50), 10, 10);
        QPainterPath polyline(QPointF(0, 0));
        for (int j = 1; j < 5; ++j)
            polyline.lineTo(j * 10.5, (j % 2) * 7.25);
        QPainterPath outline(QPointF(0, 0));
        for (int j = 1; j < 64; ++j)
            outline.lineTo(j, (j * 37) % 11);
        blocks.reserve(count);
        for (int i = 0; i < count; ++i) {
            const int kind = i % 10;
            if (kind < 6) {
                auto* path = add<linecurvepathitem>(kind % 2 ? CommonFunctions::Circle : CommonFunctions::PolyLine);
                path->setmyPath(kind % 2 ? circle : polyline);
            } else if (kind < 8) {
                auto* text = add<textpathitem>(CommonFunctions::Text);
                text->SetCommandString(QStringLiteral("LOT @C@ %1").arg(i));
                // A built-in stroke font: reading lays every text out again.
                text->SetTypeofFont(1);
                text->SetFontFile(QStringLiteral(":STANDARD.mod"));
                text->SetFontHeight(5);
            } else if (kind == 8) {
                auto* logo = add<linecurvepathitem>(CommonFunctions::Vector);
                logo->SetPLTFile(QStringLiteral(":Circle1.plt"));
                logo->setmyPath(outline);
            } else {
                add<nongraphicentity>(CommonFunctions::Timer);
            }
        }
        QList<baseblockentity*> list;
        for (const auto& block : blocks)
            list << block.get();
        design.setBlocks(list);
    }

    template <class T>
    T* add(CommonFunctions::entities type)
    {
        auto* block = new T;
        block->SetTypeofBlock(type);
        blocks.emplace_back(block);
        return block;
    }
};

void BM_DesignWriteInMemory(benchmark::State& state)
{
    const int count = int(state.range(0));
    DesignOf fixture(count);
    qint64 bytes = 0;
    // One untimed write first: the first use of this much memory pays for
    // fresh pages from the system, which a program saving again does not.
    benchmark::DoNotOptimize(createmachinexml().DesignXML(&fixture.design).constData());
    for (auto _ : state) {
        const QByteArray body = createmachinexml().DesignXML(&fixture.design);
        bytes = body.size();
        benchmark::DoNotOptimize(body.constData());
    }
    state.SetComplexityN(count);
    state.counters["bytes"] = double(bytes);
    state.counters["per_block"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DesignWriteInMemory)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_DesignReadInMemory(benchmark::State& state)
{
    const int count = int(state.range(0));
    QByteArray body;
    {
        DesignOf fixture(count);
        body = createmachinexml().DesignXML(&fixture.design);
    }
    {
        designobj warmUp;
        readallxml().readdesignbytes(body, &warmUp, nullptr, false);
        qDeleteAll(warmUp.blocks());
    }
    for (auto _ : state) {
        designobj design;
        const bool read = readallxml().readdesignbytes(body, &design, nullptr, false);
        const int blocksRead = design.blocks().size();
        // The timer must not be paused once the run is skipped: leave the
        // loop and let the other benchmarks go on.
        if (!read || blocksRead != count) {
            qDeleteAll(design.blocks());
            state.SkipWithError(("design not read back (" + std::to_string(blocksRead) + " of " + std::to_string(count)
                                 + " blocks from " + std::to_string(body.size()) + " bytes)")
                                    .c_str());
            break;
        }
        state.PauseTiming();
        qDeleteAll(design.blocks());
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.counters["per_block"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DesignReadInMemory)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Growth per ten times the blocks: a design of `count` blocks against one of
// a tenth as many, alternated as the side-by-side benchmarks are (the larger
// in the place of ours, the smaller in the peer's); the ratio is the growth
// (goal: at most 11, written and read alike).
template <typename Larger, typename Smaller>
void timeGrowth(benchmark::State& state, const std::string& what, const std::string& note, Larger larger,
                Smaller smaller)
{
    const int count = int(state.range(0));
    sidebyside::Names names;
    names.what = what + ", " + std::to_string(count / 10) + " -> " + std::to_string(count);
    names.ours = std::to_string(count) + " blocks";
    names.peer = std::to_string(count / 10) + " blocks";
    names.note = note + "; the ratio is the growth per ten times the blocks (goal at most 11)";
    sidebyside::alternate(state, names, larger, smaller);
}

void BM_DesignWriteInMemoryGrowth(benchmark::State& state)
{
    const int count = int(state.range(0));
    DesignOf larger(count);
    DesignOf smaller(count / 10);
    timeGrowth(
        state, "Design write growth in memory", "time per file",
        [&] { benchmark::DoNotOptimize(createmachinexml().DesignXML(&larger.design).constData()); },
        [&] { benchmark::DoNotOptimize(createmachinexml().DesignXML(&smaller.design).constData()); });
}
BENCHMARK(BM_DesignWriteInMemoryGrowth)
    ->Arg(1000)
    ->Arg(10000)
    ->Apply(sidebyside::rounds)
    ->Unit(benchmark::kMillisecond);

// One read of a design file and the freeing of what it made.
void readAndFree(const QByteArray& body)
{
    designobj design;
    readallxml().readdesignbytes(body, &design, nullptr, false);
    qDeleteAll(design.blocks());
}

void BM_DesignReadInMemoryGrowth(benchmark::State& state)
{
    const int count = int(state.range(0));
    QByteArray larger;
    QByteArray smaller;
    {
        DesignOf design(count);
        larger = createmachinexml().DesignXML(&design.design);
    }
    {
        DesignOf design(count / 10);
        smaller = createmachinexml().DesignXML(&design.design);
    }
    timeGrowth(
        state, "Design read growth in memory", "read and freed, per file", [&] { readAndFree(larger); },
        [&] { readAndFree(smaller); });
}
BENCHMARK(BM_DesignReadInMemoryGrowth)->Arg(1000)->Arg(10000)->Apply(sidebyside::rounds)->Unit(benchmark::kMillisecond);

// The same growth through real files: each side saves its design with the
// program's own save (a file in a folder of the bench's own, through
// QSaveFile) or reads its file back with the program's own reader, as the
// user's Save and Open do.
struct FilesFolder
{
    QTemporaryDir folder;
    FilesFolder()
    {
        resetGlobals(folder.path());
        QDir().mkpath(gDesignsFolder);
    }
};

bool saveDesign(DesignOf& fixture)
{
    QString reason;
    return DesignFiles::writeDesign(&fixture.design, &reason);
}

// The two designs of a growth benchmark, named "larger" and "smaller" and
// saved once.
struct SavedPair
{
    DesignOf larger;
    DesignOf smaller;
    bool saved = false;
    explicit SavedPair(int count)
        : larger(count)
        , smaller(count / 10)
    {
        larger.design.SetDesignName(QStringLiteral("larger"));
        smaller.design.SetDesignName(QStringLiteral("smaller"));
        saved = saveDesign(larger) && saveDesign(smaller);
    }
};

bool readAndFreeFile(const QString& path, int count)
{
    designobj design;
    const bool read = readallxml().readdesignxml(path, &design, nullptr, false);
    const bool whole = read && design.blocks().size() == count;
    qDeleteAll(design.blocks());
    return whole;
}

void BM_DesignFileWriteGrowth(benchmark::State& state)
{
    const int count = int(state.range(0));
    FilesFolder files;
    SavedPair designs(count);
    if (!designs.saved) {
        state.SkipWithError("a design file could not be written");
        return;
    }
    timeGrowth(
        state, "Design file write growth", "saved to a file through the program's save, per file",
        [&] { benchmark::DoNotOptimize(saveDesign(designs.larger)); },
        [&] { benchmark::DoNotOptimize(saveDesign(designs.smaller)); });
    state.counters["file_bytes"] = double(QFileInfo(createmachinexml::designFilePath(QStringLiteral("larger"))).size());
}
BENCHMARK(BM_DesignFileWriteGrowth)->Arg(1000)->Arg(10000)->Apply(sidebyside::rounds)->Unit(benchmark::kMillisecond);

void BM_DesignFileReadGrowth(benchmark::State& state)
{
    const int count = int(state.range(0));
    FilesFolder files;
    if (!SavedPair(count).saved) {
        state.SkipWithError("a design file could not be written");
        return;
    }
    const QString largerPath = createmachinexml::designFilePath(QStringLiteral("larger"));
    const QString smallerPath = createmachinexml::designFilePath(QStringLiteral("smaller"));
    if (!readAndFreeFile(largerPath, count) || !readAndFreeFile(smallerPath, count / 10)) {
        state.SkipWithError("a design file was not read back whole");
        return;
    }
    timeGrowth(
        state, "Design file read growth", "read from its file through the program's reader and freed, per file",
        [&] { benchmark::DoNotOptimize(readAndFreeFile(largerPath, count)); },
        [&] { benchmark::DoNotOptimize(readAndFreeFile(smallerPath, count / 10)); });
    state.counters["file_bytes"] = double(QFileInfo(largerPath).size());
}
BENCHMARK(BM_DesignFileReadGrowth)->Arg(1000)->Arg(10000)->Apply(sidebyside::rounds)->Unit(benchmark::kMillisecond);

// Files of empty blocks up to the most a design file may hold: how time and
// memory per block grow with their number. An empty block is a drawn shape
// with every value at its default, so this is the least a block costs.
QByteArray emptyBlocks(int count)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<GlemoraDesign>\n <DesignName>many</DesignName>\n <Blocks>\n"
        + QByteArray("  <Block/>\n").repeated(count) + " </Blocks>\n</GlemoraDesign>\n";
}

void BM_DesignEmptyBlocksInMemory(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QByteArray body = emptyBlocks(count);
    // What the blocks keep, measured once outside the timed runs (asking the
    // allocator costs as much as reading a few blocks).
    double keptBytes = 0;
    {
        const size_t before = mallinfo2().uordblks;
        designobj design;
        readallxml().readdesignbytes(body, &design, nullptr, false);
        keptBytes = double(mallinfo2().uordblks) - double(before);
        qDeleteAll(design.blocks());
    }
    for (auto _ : state) {
        designobj design;
        const bool read = readallxml().readdesignbytes(body, &design, nullptr, false);
        state.PauseTiming();
        const int blocksRead = design.blocks().size();
        qDeleteAll(design.blocks());
        state.ResumeTiming();
        if (!read || blocksRead != count) {
            state.SkipWithError("empty blocks not read");
            break;
        }
    }
    state.SetComplexityN(count);
    state.counters["bytes_per_block"] = keptBytes / count;
    state.counters["per_block"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DesignEmptyBlocksInMemory)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The block defaults each new block copies: the preferences in force,
// against building a spare set of built-in defaults per block, as every new
// path and text block once did whether preferences were loaded or not.
void BM_BlockDefaults(benchmark::State& state)
{
    const bool perBlock = state.range(0) != 0;
    for (auto _ : state) {
        if (perBlock) {
            const standardblock defaults;
            benchmark::DoNotOptimize(defaults.EMForceCode);
        } else {
            benchmark::DoNotOptimize(standardblock::current().EMForceCode);
        }
    }
}
BENCHMARK(BM_BlockDefaults)->ArgName("built_per_block")->Arg(0)->Arg(1);

// A file of empty blocks far beyond what a design holds: refused before any
// block is built.
void BM_DesignManyEmptyBlocksRefusedInMemory(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QByteArray body = emptyBlocks(count);
    for (auto _ : state) {
        designobj design;
        const bool read = readallxml().readdesignbytes(body, &design, nullptr, false);
        if (read) {
            qDeleteAll(design.blocks());
            state.SkipWithError("a design of too many blocks was read");
            break;
        }
    }
}
BENCHMARK(BM_DesignManyEmptyBlocksRefusedInMemory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}
