#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Pellagon {

// A multicast event: handlers are called in the order they subscribed. Raising calls a copy of
// the list, so a handler may subscribe or unsubscribe while the event runs.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Handle Add(Handler handler) {
        std::lock_guard lock(mutex_);
        Handle handle = next_++;
        handlers_.emplace_back(handle, std::move(handler));
        return handle;
    }

    // Unknown or already removed handles are ignored.
    void Remove(Handle handle) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [handle](const auto& entry) { return entry.first == handle; });
    }

    void Raise(Args... args) const {
        std::vector<std::pair<Handle, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& [handle, handler] : copy)
            handler(args...);
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Handle, Handler>> handlers_;
    Handle next_ = 1;
};

}  // namespace Pellagon
