#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Pellagon {

// One instance of T per process, created on first use under a per-type lock. Reading an existing
// instance takes no lock. Destroy drops the instance so that the next Instance builds a fresh one;
// whoever still holds the old object keeps a valid one, so dropped objects are kept for the process.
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
        std::unique_ptr<T> created(new T());
        Owned().push_back(created.get());
        T* instance = created.release();
        instance_.store(instance, std::memory_order_release);
        return *instance;
    }

    static void Destroy() {
        std::lock_guard lock(lock_);
        instance_.store(nullptr, std::memory_order_release);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex lock_;
    // Never destroyed, so that logging from another static's destructor at exit still finds a live
    // instance.
    static std::vector<T*>& Owned() {
        static auto* owned = new std::vector<T*>();
        return *owned;
    }
};

}  // namespace Pellagon
