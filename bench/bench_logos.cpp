// Logo import speed. The DXF import is measured beside dxflib's own parse of
// the same bytes into an empty sink (the floor any dxflib-based reader
// stands on), from memory and from a file; BM_DXFImportVsBareParse and
// BM_DXFImportFileVsBareParse alternate the two and print the median ratio.
// BM_DXFImportFile reads the file named by BRIVOLTE_BENCH_DXF
// (bench/dxf_vs_ezdxf.py uses it). BM_DXFPeakMemoryVsBareParse and
// BM_DXFPeakMemoryEzdxfDrawing measure the memory one read of the file takes
// in a fresh process per side (ours, and dxflib in a program of its own) on
// our drawing and on ezdxf's; the timed side-by-side benchmarks also count
// page faults per import.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <map>
#include <streambuf>
#include <string>
#include <vector>

#include <sys/resource.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#pragma GCC diagnostic pop

#include "dxfinterface.h"
#include "globals.h"
#include "pltfileimage.h"
#include "sidebyside.h"

namespace {

class MemoryBuffer : public std::streambuf
{
public:
    MemoryBuffer(const char* data, size_t size)
    {
        char* begin = const_cast<char*>(data);
        setg(begin, begin, begin + size);
    }
};

void pair(QByteArray& out, int code, const QByteArray& value)
{
    out += QByteArray::number(code);
    out += '\n';
    out += value;
    out += '\n';
}

void pair(QByteArray& out, int code, double value) { pair(out, code, QByteArray::number(value, 'g', 10)); }

// A drawing of `count` entities cycling through lines, arcs, circles,
// ellipses, light and heavy polylines, splines and texts, spread on a grid.
QByteArray mixedDrawing(int count)
{
    QByteArray out;
    out.reserve(count * 160);
    pair(out, 0, "SECTION");
    pair(out, 2, "ENTITIES");
    for (int i = 0; i < count; ++i) {
        const double x = (i % 300) * 10.0;
        const double y = (i / 300) * 10.0;
        switch (i % 8) {
        case 0:
            pair(out, 0, "LINE");
            pair(out, 8, "0");
            pair(out, 10, x);
            pair(out, 20, y);
            pair(out, 11, x + 7);
            pair(out, 21, y + 3);
            break;
        case 1:
            pair(out, 0, "ARC");
            pair(out, 8, "0");
            pair(out, 10, x);
            pair(out, 20, y);
            pair(out, 40, 4.0);
            pair(out, 50, 350.0);
            pair(out, 51, 120.0);
            break;
        case 2:
            pair(out, 0, "CIRCLE");
            pair(out, 8, "0");
            pair(out, 10, x);
            pair(out, 20, y);
            pair(out, 40, 3.5);
            break;
        case 3:
            pair(out, 0, "ELLIPSE");
            pair(out, 8, "0");
            pair(out, 10, x);
            pair(out, 20, y);
            pair(out, 11, 4.0);
            pair(out, 21, 1.0);
            pair(out, 40, 0.5);
            pair(out, 41, 0.0);
            pair(out, 42, 6.283185307179586);
            break;
        case 4:
            pair(out, 0, "LWPOLYLINE");
            pair(out, 8, "0");
            pair(out, 90, "5");
            pair(out, 70, "1");
            for (int v = 0; v < 5; ++v) {
                pair(out, 10, x + v * 1.5);
                pair(out, 20, y + (v % 2) * 2.0);
            }
            break;
        case 5:
            pair(out, 0, "POLYLINE");
            pair(out, 8, "0");
            pair(out, 66, "1");
            pair(out, 70, "0");
            for (int v = 0; v < 4; ++v) {
                pair(out, 0, "VERTEX");
                pair(out, 8, "0");
                pair(out, 10, x + v * 2.0);
                pair(out, 20, y + (v % 2) * 3.0);
            }
            pair(out, 0, "SEQEND");
            break;
        case 6:
            pair(out, 0, "SPLINE");
            pair(out, 8, "0");
            pair(out, 70, "8");
            pair(out, 71, "3");
            pair(out, 72, "10");
            pair(out, 73, "6");
            pair(out, 74, "0");
            for (double knot : { 0, 0, 0, 0, 1, 2, 3, 3, 3, 3 })
                pair(out, 40, knot);
            for (int v = 0; v < 6; ++v) {
                pair(out, 10, x + v * 1.2);
                pair(out, 20, y + (v % 2) * 4.0);
            }
            break;
        default:
            pair(out, 0, "TEXT");
            pair(out, 8, "0");
            pair(out, 10, x);
            pair(out, 20, y);
            pair(out, 40, 2.5);
            pair(out, 1, "Lot 42");
            break;
        }
    }
    pair(out, 0, "ENDSEC");
    pair(out, 0, "EOF");
    return out;
}

const QByteArray& drawing(int count)
{
    static std::map<int, QByteArray> drawings;
    auto found = drawings.find(count);
    if (found == drawings.end())
        found = drawings.emplace(count, mixedDrawing(count)).first;
    return found->second;
}

const LogoPlacement Placement { QPointF(100, 100), 15.0, 80.0, 60.0 };

// Page faults (minor and major) of one side's calls, counted around each
// call: memory first touched (or given back and taken again) per import.
struct FaultCount
{
    long long faults = 0;
    long long calls = 0;

    static long long now()
    {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }
    template <typename Side>
    auto counting(Side side)
    {
        return [this, side]() mutable {
            const long long before = now();
            side();
            faults += now() - before;
            ++calls;
        };
    }
    double perCall() const { return calls ? double(faults) / double(calls) : 0.0; }
};

void reportFaults(benchmark::State& state, const FaultCount& ours, const FaultCount& peer)
{
    state.counters["ours_faults"] = ours.perCall();
    state.counters["peer_faults"] = peer.perCall();
    char more[96];
    std::snprintf(more, sizeof more, "; page faults per import: ours %.0f, dxflib %.0f", ours.perCall(),
                  peer.perCall());
    sidebyside::addToSummary(more);
}

void bareParse(const QByteArray& bytes)
{
    DL_CreationAdapter emptySink;
    MemoryBuffer buffer(bytes.constData(), size_t(bytes.size()));
    std::istream stream(&buffer);
    DL_Dxf reader;
    reader.in(stream, &emptySink);
}

void BM_DXFBareParse(benchmark::State& state)
{
    const QByteArray& bytes = drawing(int(state.range(0)));
    for (auto _ : state)
        bareParse(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DXFBareParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DXFImport(benchmark::State& state)
{
    const QByteArray& bytes = drawing(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DXFInterface::DXFImage(Placement, bytes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DXFImport)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void bareParseFile(const std::string& path)
{
    DL_CreationAdapter emptySink;
    DL_Dxf reader;
    reader.in(path, &emptySink);
}

// The drawing of `count` entities as a file, written once per run.
QString drawingFile(int count)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mixed%1.dxf").arg(count));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(drawing(count)) != drawing(count).size()) {
            file.remove();
            return QString();
        }
    }
    return path;
}

// Our import and dxflib's bare parse of the same drawing, alternated (see
// sidebyside.h); the ratio is our time over dxflib's (goal: at most 1.3, in
// memory and from a file).
void BM_DXFImportVsBareParse(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QByteArray& bytes = drawing(count);
    if (DXFInterface::DXFImage(Placement, bytes).isEmpty()) {
        state.SkipWithError("the drawing was not imported");
        return;
    }
    sidebyside::Names names;
    names.what = "DXF in memory, " + std::to_string(count) + " entities";
    names.peer = "dxflib bare parse";
    names.note = "same bytes from memory";
    FaultCount oursFaults, peerFaults;
    sidebyside::alternate(state, names, oursFaults.counting([&] {
        benchmark::DoNotOptimize(DXFInterface::DXFImage(Placement, bytes));
    }),
                          peerFaults.counting([&] { bareParse(bytes); }));
    reportFaults(state, oursFaults, peerFaults);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DXFImportVsBareParse)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Apply(sidebyside::rounds)
    ->Unit(benchmark::kMillisecond);

// The same from a file: our import of the file in the DXF folder (read a
// chunk at a time, twice) against dxflib reading the file by its name.
void BM_DXFImportFileVsBareParse(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString path = drawingFile(count);
    const QFileInfo info(path);
    gDXFFolder = info.absolutePath() + QLatin1Char('/');
    if (path.isEmpty() || DXFInterface::DXFFileImage(Placement, info.fileName()).isEmpty()) {
        state.SkipWithError("the drawing file was not imported");
        return;
    }
    const std::string localPath = QFile::encodeName(path).toStdString();
    sidebyside::Names names;
    names.what = "DXF from file, " + std::to_string(count) + " entities";
    names.peer = "dxflib bare parse";
    names.note = "same file";
    FaultCount oursFaults, peerFaults;
    sidebyside::alternate(state, names, oursFaults.counting([&] {
        benchmark::DoNotOptimize(DXFInterface::DXFFileImage(Placement, info.fileName()));
    }),
                          peerFaults.counting([&] { bareParseFile(localPath); }));
    reportFaults(state, oursFaults, peerFaults);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DXFImportFileVsBareParse)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Apply(sidebyside::rounds)
    ->Unit(benchmark::kMillisecond);

// What one read in a fresh process took (see memorychildren/).
struct PeakRead
{
    bool ok = false;
    double startKilobytes = 0;
    double peakKilobytes = 0;
    double faults = 0;
    double elements = 0; // of our path; none for dxflib

    double growthKilobytes() const { return peakKilobytes - startKilobytes; }
};

PeakRead readInFreshProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    PeakRead read;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return read;
    const QList<QByteArray> fields = process.readAllStandardOutput().simplified().split(' ');
    if (fields.size() < 4)
        return read;
    read.startKilobytes = fields[0].toDouble();
    read.peakKilobytes = fields[1].toDouble();
    read.faults = fields[2].toDouble();
    read.elements = fields[3].toDouble();
    read.ok = read.peakKilobytes > 0;
    return read;
}

// The drawing of `count` entities as ezdxf writes it (with handles, owners
// and subclass markers, as CAD programs do), written once per run; empty
// when ezdxf is not there.
QString ezdxfDrawingFile(int count)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ezdxf%1.dxf").arg(count));
    if (!QFileInfo::exists(path)) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral("/usr/bin/python3"),
                     { QStringLiteral(BRIVOLTE_EZDXF_WRITER), QStringLiteral("--write"), path,
                       QString::number(count) });
        if (!writer.waitForFinished(600000) || writer.exitStatus() != QProcess::NormalExit || writer.exitCode() != 0) {
            QFile::remove(path);
            return QString();
        }
    }
    return path;
}

// Peak memory of a process that reads the drawing file once: our import
// (as a logo block does) against dxflib's bare parse in a program of
// dxflib alone, each in a fresh process, alternated. Each side's growth is
// its peak over what the process held just before the read (the peak mark
// is reset there), so the programs' own sizes do not count. Ours is set
// against the path it makes (its elements' storage): goal at 100000
// entities, at most twice that.
void measurePeak(benchmark::State& state, const std::string& what, const QString& path)
{
    std::vector<PeakRead> ours, peer;
    const auto readOurs = [&] {
        ours.push_back(readInFreshProcess(QStringLiteral(BRIVOLTE_DXFPEAK), { QStringLiteral("ours"), path }));
    };
    const auto readPeer = [&] { peer.push_back(readInFreshProcess(QStringLiteral(BRIVOLTE_DXFLIBPEAK), { path })); };
    long round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (round % 2 == 0) {
            readOurs();
            readPeer();
        } else {
            readPeer();
            readOurs();
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!ours.back().ok || !peer.back().ok) {
            state.SkipWithError("a read failed");
            return;
        }
        ++round;
    }
    const auto medianOf = [](const std::vector<PeakRead>& reads, auto value) {
        std::vector<double> values;
        for (const PeakRead& read : reads)
            values.push_back(value(read));
        return sidebyside::median(values);
    };
    const auto growth = [](const PeakRead& read) { return read.growthKilobytes() / 1024; };
    const double elementMegabytes = double(sizeof(QPainterPath::Element)) / (1024 * 1024);
    const auto overPath = [&](const PeakRead& read) {
        return read.elements > 0 ? growth(read) / (read.elements * elementMegabytes) : 0.0;
    };
    const double oursGrowth = medianOf(ours, growth);
    const double peerGrowth = medianOf(peer, growth);
    const double elements = medianOf(ours, [](const PeakRead& read) { return read.elements; });
    const double pathMegabytes = elements * elementMegabytes;
    std::vector<double> ratios;
    for (const PeakRead& read : ours)
        ratios.push_back(overPath(read));
    const double fileMegabytes = double(QFileInfo(path).size()) / (1024 * 1024);
    state.counters["ours_growth_mb"] = oursGrowth;
    state.counters["peer_growth_mb"] = peerGrowth;
    state.counters["path_mb"] = pathMegabytes;
    state.counters["growth_over_path"] = sidebyside::median(ratios);
    state.counters["ours_faults"] = medianOf(ours, [](const PeakRead& read) { return read.faults; });
    state.counters["peer_faults"] = medianOf(peer, [](const PeakRead& read) { return read.faults; });
    char line[512];
    std::snprintf(line, sizeof line,
                  "%-34s %6.2fx [%5.2f..%5.2f]  peak growth over the path's storage, median of %zu alternated "
                  "rounds: ours +%.1f MB for a path of %.0f elements (%.1f MB), %.0f page faults; dxflib alone "
                  "+%.1f MB, %.0f page faults (peaks %.1f / %.1f MB); file %.1f MB; fresh process each",
                  what.c_str(), sidebyside::median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                  *std::max_element(ratios.begin(), ratios.end()), ratios.size(), oursGrowth, elements, pathMegabytes,
                  medianOf(ours, [](const PeakRead& read) { return read.faults; }), peerGrowth,
                  medianOf(peer, [](const PeakRead& read) { return read.faults; }),
                  medianOf(ours, [](const PeakRead& read) { return read.peakKilobytes / 1024; }),
                  medianOf(peer, [](const PeakRead& read) { return read.peakKilobytes / 1024; }), fileMegabytes);
    sidebyside::addSummaryLine(line);
}

void BM_DXFPeakMemoryVsBareParse(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString path = drawingFile(count);
    if (path.isEmpty()) {
        state.SkipWithError("the drawing file was not written");
        return;
    }
    measurePeak(state, "DXF peak memory, " + std::to_string(count) + " entities", path);
}
BENCHMARK(BM_DXFPeakMemoryVsBareParse)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Apply(sidebyside::rounds)
    ->Unit(benchmark::kMillisecond);

// The same on the drawing as ezdxf writes it.
void BM_DXFPeakMemoryEzdxfDrawing(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString path = ezdxfDrawingFile(count);
    if (path.isEmpty()) {
        state.SkipWithError("ezdxf (python3-ezdxf) did not write the drawing");
        return;
    }
    measurePeak(state, "DXF peak memory (ezdxf), " + std::to_string(count), path);
}
BENCHMARK(BM_DXFPeakMemoryEzdxfDrawing)
    ->Arg(10000)
    ->Arg(100000)
    ->Apply(sidebyside::rounds)
    ->Unit(benchmark::kMillisecond);

void BM_DXFImportFile(benchmark::State& state)
{
    const QString path = QString::fromLocal8Bit(qgetenv("BRIVOLTE_BENCH_DXF"));
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        state.SkipWithError("set BRIVOLTE_BENCH_DXF to a DXF file");
        return;
    }
    const QFileInfo info(path);
    gDXFFolder = info.absolutePath() + QLatin1Char('/');
    // One untimed import first, as a program that has read a drawing
    // before, unless the first import is the one to time.
    if (!qEnvironmentVariableIsSet("BRIVOLTE_BENCH_DXF_COLD")
        && DXFInterface::DXFFileImage(Placement, info.fileName()).isEmpty()) {
        state.SkipWithError("the drawing was not imported");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DXFInterface::DXFFileImage(Placement, info.fileName()));
}
// One import per run: bench/dxf_vs_ezdxf.py runs it once per round.
BENCHMARK(BM_DXFImportFile)->Iterations(1)->Unit(benchmark::kMillisecond);

// PLT: a zigzag of `count` pen-down moves.
void BM_PLTImport(benchmark::State& state)
{
    QByteArray plt("IN;SP1;PU0 0;");
    for (int i = 0; i < state.range(0); ++i)
        plt += "PD" + QByteArray::number(i * 10) + ' ' + QByteArray::number((i % 2) * 300) + ";\r\n";
    plt += "PU;SP0;";
    for (auto _ : state)
        benchmark::DoNotOptimize(pltfileimage::PLTImage(Placement, plt));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PLTImport)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}
