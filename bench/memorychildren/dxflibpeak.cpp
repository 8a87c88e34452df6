// dxflib's bare parse of a DXF file into an empty sink, in a program that
// links nothing but dxflib (no Qt, none of ours): the peer of the DXF
// peak-memory comparison. Prints what dxfpeak prints (resident kB before
// the read, peak resident kB, page faults during the read, 0 elements).
#include <cstdio>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#pragma GCC diagnostic pop

#include "peakmeasure.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    peakmeasure::resetPeak();
    const long before = peakmeasure::residentKilobytes();
    const long long faultsBefore = peakmeasure::faults();
    DL_CreationAdapter sink;
    DL_Dxf reader;
    if (!reader.in(argv[1], &sink))
        return 1;
    const long long faultsDuring = peakmeasure::faults() - faultsBefore;
    std::printf("%ld %ld %lld 0\n", before, peakmeasure::peakResidentKilobytes(), faultsDuring);
    return 0;
}
