#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Pellagon {

// One instance of T per process, created on first use under a per-type lock. Reading an existing
// instance takes no lock. Destroy drops the instance so that the next Instance builds a fresh one.
// Whoever still holds the dropped object keeps a valid one until the next Destroy of its type,
// which frees it: a restart keeps at most one old object per type, not one per restart.
// T needs a parameterless constructor (it may be private with `friend class Singleton<T>;`).
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* existing = instance_.load(std::memory_order_acquire))
            return *existing;
        std::lock_guard lock(lock_);
        if (T* existing = instance_.load(std::memory_order_relaxed))
            return *existing;
        // A throwing constructor leaves the instance unset and reaches the caller.
        Live().reset(new T());
        T* instance = Live().get();
        instance_.store(instance, std::memory_order_release);
        return *instance;
    }

    static void Destroy() {
        std::unique_ptr<T, Deleter> freed;
        {
            std::lock_guard lock(lock_);
            instance_.store(nullptr, std::memory_order_release);
            freed.swap(Dropped());
            Dropped().swap(Live());
        }
        // Outside the lock: a destructor may reach this type's Instance again.
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Singleton<T> is T's friend, so that a private destructor is reachable.
    struct Deleter {
        void operator()(T* object) const { delete object; }
    };
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex lock_;
    // Never destroyed, so that logging from another static's destructor at exit still finds a live
    // instance.
    static std::unique_ptr<T, Deleter>& Live() {
        static auto* live = new std::unique_ptr<T, Deleter>();
        return *live;
    }
    static std::unique_ptr<T, Deleter>& Dropped() {
        static auto* dropped = new std::unique_ptr<T, Deleter>();
        return *dropped;
    }
};

}  // namespace Pellagon
