// How encoding and decoding the design byte stream grow with the number of
// blocks. One stream holds at most 127 blocks and 65535 bytes, so a design
// of n blocks is measured as the machine would get it in pieces: encoding
// builds the point lists and the record of every block, decoding reads
// n / 100 streams of 100 blocks each and checks that each gives back all
// 100. Both should grow linearly; the benchmarks report the fitted
// complexity and the 1000/100 and 10000/1000 time ratios come from the rows.
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QPainterPath>

#include <memory>
#include <string>
#include <vector>

#include "clocksource.h"
#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {

textpathitem* textOf(int fontType, const QString& font, const QString& command, double x, double y)
{
    auto* text = new textpathitem;
    text->SetTypeofBlock(CommonFunctions::Text);
    text->SetTypeofFont(fontType);
    text->SetFontFile(font);
    text->SetCommandString(command);
    text->SetFontHeight(3);
    text->SetInsertPoint(QPointF(x, y));
    text->SetCircularText(false);
    text->SetTextonCurve(false);
    commonviewfunc functions;
    text->SetMarkingString(functions.GetMarkingString(text));
    text->setmyPath(functions.AddFontText(text, QPointF(x, y)));
    return text;
}

// Mixed as designs are: machine-font texts with counters, a glyph text, a
// Data Matrix, a curved logo, points, a start switch and a timer. Every
// block lies inside the default 100 x 70 mm marking window (texts start at
// most 65 mm in and are some 23 mm long), as in a design the program sends:
// one with a block outside is stopped before it is encoded.
struct MixedDesign
{
    designobj design;
    std::vector<std::unique_ptr<baseblockentity>> blocks;

    explicit MixedDesign(int count)
    {
        for (int i = 0; i < count; ++i) {
            const double x = 50 + (i * 37) % 600;
            const double y = 50 + (i * 53) % 550;
            baseblockentity* block = nullptr;
            switch (i % 10) {
            case 0:
            case 1:
            case 2:
                block = textOf(1, QStringLiteral(":STANDARD.mod"), QStringLiteral("LOT @C@ @D@"), x, y);
                break;
            case 3:
                block = textOf(6, QStringLiteral(":English Sans.shm"), QStringLiteral("Ok"), x, y);
                break;
            case 4:
                block = textOf(3, QStringLiteral("Datamatrix Barcode"), QStringLiteral("SN%1").arg(i), x, y);
                break;
            case 5: {
                auto* logo = new linecurvepathitem;
                logo->SetTypeofBlock(CommonFunctions::Vector);
                QPainterPath path(QPointF(x, y));
                path.cubicTo(x + 10, y + 20, x + 30, y + 20, x + 40, y);
                path.lineTo(x, y);
                logo->setmyPath(path);
                logo->SetInsertPoint(QPointF(x, y));
                block = logo;
                break;
            }
            case 6:
            case 7: {
                auto* point = new linecurvepathitem;
                point->SetTypeofBlock(CommonFunctions::Point);
                point->SetInsertPoint(QPointF(x, y));
                block = point;
                break;
            }
            case 8:
                block = new nongraphicentity;
                block->SetTypeofBlock(CommonFunctions::StartSwitch);
                break;
            default:
                block = new nongraphicentity;
                block->SetTypeofBlock(CommonFunctions::Timer);
                break;
            }
            blocks.emplace_back(block);
        }
        QList<baseblockentity*> list;
        for (const auto& block : blocks)
            list.append(block.get());
        design.setBlocks(list);
    }
};

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void prepare()
{
    static const bool ready = [] {
        // The stream writes a line per design; thousands would drown the table.
        qInstallMessageHandler(quiet);
        resetGlobals();
        gSoftDefaults->splineseg = 3;
        clocksource::setNowFunction([] { return QDateTime(QDate(2026, 2, 1), QTime(10, 20)); });
        return true;
    }();
    (void)ready;
}

void BM_StreamEncode(benchmark::State& state)
{
    prepare();
    const int count = int(state.range(0));
    MixedDesign mixed(count);
    long long bytes = 0;
    for (auto _ : state) {
        commonviewfunc functions;
        functions.MaketheVectorBytestoSend(&mixed.design);
        bytes = 0;
        for (baseblockentity* block : mixed.design.blocks()) {
            functions.GetBlockBytes(block);
            bytes += block->BlockPropBytes().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    // The same label before and after a change: the same records.
    QCryptographicHash records(QCryptographicHash::Sha1);
    for (baseblockentity* block : mixed.design.blocks()) {
        records.addData(block->BlockPropBytes());
        records.addData(block->CurveMarkBytes());
    }
    state.SetLabel("records " + records.result().toHex().left(12).toStdString());
    state.counters["record_bytes"] = double(bytes);
    state.SetComplexityN(count);
}

void BM_StreamDecode(benchmark::State& state)
{
    prepare();
    const int count = int(state.range(0));
    constexpr int PerStream = 100;
    MixedDesign piece(PerStream);
    commonviewfunc encoder;
    if (encoder.TestOutofWindow(&piece.design)) {
        state.SkipWithError("a block of the 100-block design lies outside the marking window");
        return;
    }
    const QByteArray stream = encoder.MaketheBytestoSend(&piece.design);
    if (stream.isEmpty()) {
        state.SkipWithError("the 100-block design could not be encoded");
        return;
    }
    // Each read must give back every block it was sent (the timer as its
    // empty record's placeholder), none left out.
    std::string fault;
    for (auto _ : state) {
        for (int done = 0; done < count && fault.empty(); done += PerStream) {
            designobj design;
            commonviewfunc reader;
            reader.MaketheDesignfromBytes(&design, stream);
            const QList<baseblockentity*> blocks = design.blocks();
            if (reader.LastReadStatus() != commonviewfunc::StreamReadStatus::Read || reader.LeftOutCount() != 0
                || blocks.size() != PerStream)
                fault = "the stream read back as " + std::to_string(blocks.size()) + " of " + std::to_string(PerStream)
                    + " blocks, " + std::to_string(reader.LeftOutCount()) + " left out";
            design.setBlocks({});
            qDeleteAll(blocks);
        }
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    state.counters["stream_bytes"] = double(stream.size());
    state.SetComplexityN(count);
}

}

BENCHMARK(BM_StreamEncode)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_StreamDecode)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
