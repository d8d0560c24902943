#include "RoundWorkers.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace Pellagon::CareerRun {
namespace {

std::mutex mutex;
std::condition_variable ended;
int counted = 0;

// Held by every copy of a counted round: the count drops when the last copy goes.
struct CountedRound {
    CountedRound() {
        std::lock_guard lock(mutex);
        ++counted;
    }
    ~CountedRound() {
        {
            std::lock_guard lock(mutex);
            --counted;
        }
        ended.notify_all();
    }
    CountedRound(const CountedRound&) = delete;
    CountedRound& operator=(const CountedRound&) = delete;
};

}  // namespace

std::function<void()> RoundWorkers::Counted(std::function<void()> round) {
    return [round = std::move(round), count = std::make_shared<const CountedRound>()] { round(); };
}

void RoundWorkers::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    ended.wait_until(lock, deadline, [] { return counted == 0; });
}

}  // namespace Pellagon::CareerRun
