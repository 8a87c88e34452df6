// Entry of the benchmark executable. Benchmarks register themselves from the
// other files of this folder; run with --benchmark_filter to pick some.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "sidebyside.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    sidebyside::printSummary();
    benchmark::Shutdown();
    return 0;
}
