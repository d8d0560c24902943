/*
 * Collects actions under a mutex and runs them in batches: Drain swaps the list out, then calls
 * the actions unlocked, so an action may itself post without deadlock.
 */
#include "platform/DispatchQueue.h"

#include "platform/ActionScope.h"

namespace Pellagon::Platform {

void DispatchQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void DispatchQueue::Drain(const std::function<void(std::exception_ptr)>& onError) {
    if (!started_)
        return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        try {
            ActionScope scope;  // each action is one: its deferred work runs as it returns
            action();
            // Ended inside the try, so that an exception thrown here reaches onError too.
            scope.End();
        } catch (...) {
            onError(std::current_exception());
        }
    }
}

std::size_t DispatchQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace Pellagon::Platform
