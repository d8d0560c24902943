#pragma once

#include <chrono>
#include <functional>

namespace Pellagon::CareerRun {

// The rounds the driver hands to the worker, counted, so that the main thread sleeps while a
// round plays instead of running frames that nobody needs.
class RoundWorkers {
public:
    // The round, counted from now until it has run and been let go (or let go unrun).
    static std::function<void()> Counted(std::function<void()> round);
    // Returns once no counted round is left, or at the deadline.
    static void WaitUntilIdle(std::chrono::steady_clock::time_point deadline);
};

}  // namespace Pellagon::CareerRun
