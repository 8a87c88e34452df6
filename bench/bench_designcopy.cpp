// The design manager's Duplicate and Rename as they run beside the window:
// the file read whole, checked, its header changed and the copy written,
// for design files of logo outlines from 1 MB to 47 MB. The window only
// waits for them with its buttons; this is how long it waits.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "designfiles.h"

namespace {

QByteArray logoDesign(int blocks)
{
    QByteArray block = "  <Block>\n   <TypeofBlock>9</TypeofBlock>\n   <NameintheList>logo</NameintheList>\n"
                       "   <PLTFileName>:Circle1.plt</PLTFileName>\n   <PathPoints>\n";
    for (int i = 0; i < 500; ++i)
        block += "    <Point><PointX>" + QByteArray::number(10 + i % 97 * 9) + ".25</PointX><PointY>"
            + QByteArray::number(20 + i % 89 * 7) + ".5</PointY><Type>" + (i == 0 ? "0" : "1") + "</Type></Point>\n";
    block += "   </PathPoints>\n  </Block>\n";
    return "<?xml version='1.0' encoding='UTF-8'?>\n<GlemoraDesign>\n <DesignName>big</DesignName>\n"
           " <FalseOrigin>1</FalseOrigin>\n <Blocks>\n"
        + block.repeated(blocks) + " </Blocks>\n</GlemoraDesign>\n";
}

void BM_DuplicateDesignFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("big.sim"));
    const QString target = folder.filePath(QStringLiteral("copy.sim"));
    QFile file(source);
    const QByteArray bytes = logoDesign(int(state.range(0)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("design file not written");
        return;
    }
    file.close();
    for (auto _ : state) {
        QString reason;
        bool readable = false;
        if (!DesignFiles::duplicateDesign(source, target, QStringLiteral("copy"), &reason, &readable))
            state.SkipWithError(qPrintable(reason));
    }
    state.counters["file_mb"] = double(bytes.size()) / (1024 * 1024);
}
BENCHMARK(BM_DuplicateDesignFile)->Arg(25)->Arg(200)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

}
