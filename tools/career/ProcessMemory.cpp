#include "ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace Pellagon::CareerRun {

long ProcessMemory::ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long ProcessMemory::PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace Pellagon::CareerRun
