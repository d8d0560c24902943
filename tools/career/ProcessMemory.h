#pragma once

#include <filesystem>

namespace Pellagon::CareerRun {

// The process's memory as the kernel counts it, in kilobytes.
struct ProcessMemory {
    static long ResidentKb();  // now; 0 where /proc is missing
    static long PeakKb();      // the peak resident size so far (getrusage)
    // The size of the files under a folder, the yardstick the resident size is held to.
    static long FolderKb(const std::filesystem::path& folder);
};

}  // namespace Pellagon::CareerRun
