#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Pellagon::CareerRun {

// The round workers the driver starts, counted, so that the main thread sleeps while a round
// plays instead of running frames that nobody needs.
class RoundWorkers {
public:
    // Starts the body on a thread of its own, counted until the body returns.
    static std::thread Start(std::function<void()> body);
    // Returns once no counted body is running, or at the deadline.
    static void WaitUntilIdle(std::chrono::steady_clock::time_point deadline);
};

}  // namespace Pellagon::CareerRun
