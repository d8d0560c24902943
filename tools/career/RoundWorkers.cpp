#include "RoundWorkers.h"

#include <condition_variable>
#include <mutex>

namespace Pellagon::CareerRun {
namespace {

std::mutex mutex;
std::condition_variable ended;
int running = 0;

}  // namespace

std::thread RoundWorkers::Start(std::function<void()> body) {
    {
        std::lock_guard lock(mutex);
        ++running;
    }
    try {
        return std::thread([body = std::move(body)] {
            struct Done {
                ~Done() {
                    {
                        std::lock_guard lock(mutex);
                        --running;
                    }
                    ended.notify_all();
                }
            } done;
            body();
        });
    } catch (...) {
        std::lock_guard lock(mutex);
        --running;
        throw;
    }
}

void RoundWorkers::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    ended.wait_until(lock, deadline, [] { return running == 0; });
}

}  // namespace Pellagon::CareerRun
