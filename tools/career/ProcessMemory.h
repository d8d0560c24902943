#pragma once

namespace Pellagon::CareerRun {

// The process's memory as the kernel counts it, in kilobytes.
struct ProcessMemory {
    static long ResidentKb();  // now; 0 where /proc is missing
    static long PeakKb();      // the peak resident size so far (getrusage)
};

}  // namespace Pellagon::CareerRun
