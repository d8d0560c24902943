/*
 * Reads the process's current and peak resident size from Linux and sums file sizes on disk, each
 * call measuring afresh with no state kept.
 */
#include "ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace Pellagon::CareerRun {

long ProcessMemory::ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    // statm counts pages, so the page size scales them: with 4096-byte pages, 1000 resident pages
    // give 4000 KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long ProcessMemory::PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Sums bytes first and rounds down once at the end; a folder that can't be opened gives 0.
long ProcessMemory::FolderKb(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    std::error_code error;
    // A file that goes while the folder is walked (a save's temporary) is not counted.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError))
            if (std::uintmax_t size = it->file_size(sizeError); !sizeError)
                bytes += size;
    }
    return static_cast<long>(bytes / 1024);
}

}  // namespace Pellagon::CareerRun
