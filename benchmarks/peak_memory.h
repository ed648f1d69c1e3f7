// The process's peak resident memory so far, in MB (native build).
#pragma once

#include <sys/resource.h>

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}
