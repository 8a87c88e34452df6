// What a child process measures about its own memory (the benchmarks' DXF
// peak-memory children, the design-opening children of tst_designmemory),
// in plain C++ so that the dxflib-only child links nothing but dxflib.
#ifndef PEAKMEASURE_H
#define PEAKMEASURE_H

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace peakmeasure {

inline long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The process's own high-water mark (VmHWM): getrusage's maximum would carry
// over the parent's from before the exec, a benchmark process hundreds of
// megabytes large.
inline long peakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Sets the high-water mark to what the process holds now, so that the
// peak read afterwards is the read's own.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline long long faults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

}

#endif
