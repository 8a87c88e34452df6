// One DXF read in a fresh process, for the peak-memory comparison of the logo
// benchmarks: "ours FILE" imports the file as a logo block does (from the
// DXF folder, placed), "dxflib FILE" has dxflib parse it into an empty sink.
// Both sides are this one program, so they start from the same memory (the
// growth over each program's own start is compared against dxflibpeak, a
// program of dxflib alone). Prints: resident kB before the read, peak
// resident kB of the process from the read on (the mark is reset first),
// page faults during the read, path elements made.
#include <QFileInfo>
#include <QPainterPath>

#include <cstdio>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#pragma GCC diagnostic pop

#include "dxfinterface.h"
#include "globals.h"
#include "peakmeasure.h"

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "ours") != 0 && std::strcmp(argv[1], "dxflib") != 0)) {
        std::fprintf(stderr, "usage: %s ours|dxflib FILE\n", argv[0]);
        return 2;
    }
    const bool ours = std::strcmp(argv[1], "ours") == 0;
    const QFileInfo info(QString::fromLocal8Bit(argv[2]));
    gDXFFolder = info.absolutePath() + QLatin1Char('/');
    peakmeasure::resetPeak();
    const long before = peakmeasure::residentKilobytes();
    const long long faultsBefore = peakmeasure::faults();
    int elements = 0;
    if (ours) {
        const QPainterPath path =
            DXFInterface::DXFFileImage(LogoPlacement { QPointF(100, 100), 15.0, 80.0, 60.0 }, info.fileName());
        elements = path.elementCount();
    } else {
        DL_CreationAdapter sink;
        DL_Dxf reader;
        if (!reader.in(argv[2], &sink))
            return 1;
    }
    const long long faultsDuring = peakmeasure::faults() - faultsBefore;
    std::printf("%ld %ld %lld %d\n", before, peakmeasure::peakResidentKilobytes(), faultsDuring, elements);
    return ours && elements == 0 ? 1 : 0;
}
