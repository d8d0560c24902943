#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Pellagon::Platform {

// Actions posted from any thread, run on the main thread in posting order during the frame.
// Nothing runs before the queue is started; what was posted earlier waits for it.
class DispatchQueue {
public:
    void Post(std::function<void()> action);
    void Start() { started_ = true; }
    bool Started() const { return started_; }

    // Runs what was posted before this call; actions posted meanwhile wait for the next frame.
    // An action's exception goes to the handler and the rest still run.
    void Drain(const std::function<void(std::exception_ptr)>& onError);

    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
    std::atomic<bool> started_ = false;
};

}  // namespace Pellagon::Platform
