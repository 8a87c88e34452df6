// One DXF read in a fresh process, for the peak-memory comparison of the logo
// benchmarks: "ours FILE" imports the file as a logo block does (from the
// DXF folder, placed), "dxflib FILE" has dxflib parse it into an empty sink.
// Both sides are this one program, so they start from the same memory.
// Prints: resident kB before the read, peak resident kB of the process,
// page faults during the read, path elements made. The peak is the
// process's own high-water mark (VmHWM): getrusage's maximum would carry
// over the parent's from before the exec, a benchmark process hundreds of
// megabytes large.
#include <QFileInfo>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#pragma GCC diagnostic pop

#include "dxfinterface.h"
#include "globals.h"

namespace {

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

long long faults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

}

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "ours") != 0 && std::strcmp(argv[1], "dxflib") != 0)) {
        std::fprintf(stderr, "usage: %s ours|dxflib FILE\n", argv[0]);
        return 2;
    }
    const bool ours = std::strcmp(argv[1], "ours") == 0;
    const QFileInfo info(QString::fromLocal8Bit(argv[2]));
    gDXFFolder = info.absolutePath() + QLatin1Char('/');
    const long before = residentKilobytes();
    const long long faultsBefore = faults();
    int elements = 0;
    if (ours) {
        const QPainterPath path = DXFInterface::DXFFileImage(LogoPlacement{QPointF(100, 100), 15.0, 80.0, 60.0},
                                                             info.fileName());
        elements = path.elementCount();
    } else {
        DL_CreationAdapter sink;
        DL_Dxf reader;
        if (!reader.in(argv[2], &sink))
            return 1;
    }
    const long long faultsDuring = faults() - faultsBefore;
    std::printf("%ld %ld %lld %d\n", before, peakResidentKilobytes(), faultsDuring, elements);
    return ours && elements == 0 ? 1 : 0;
}
