/*
 * Keeps one slot per manager interface, created on first use, so registering does not depend on
 * the order in which static objects are built. Setting a manager stores ownership and then
 * publishes a raw pointer, which the getters read without a lock.
 */
#include "state/StateServices.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Pellagon {
namespace {

// Every manager ever registered is kept until exit, so a reference handed out stays valid even
// if the manager is replaced meanwhile.
template <class T>
class Slot {
public:
    // The acquire load pairs with the release store in Set: a thread that sees the pointer also
    // sees the manager behind it fully built.
    T& Get(const char* name) const {
        T* current = current_.load(std::memory_order_acquire);
        if (current == nullptr)
            throw std::logic_error(std::string(name) + " is used before the career logic registered it");
        return *current;
    }

    void Set(std::shared_ptr<T> manager) {
        std::lock_guard lock(mutex_);
        // Ownership is taken before the pointer is published, so no reader can get a manager that
        // the slot does not yet keep alive.
        kept_.push_back(manager);
        current_.store(manager.get(), std::memory_order_release);
    }

private:
    std::atomic<T*> current_{nullptr};
    std::mutex mutex_;
    std::vector<std::shared_ptr<T>> kept_;
};

Slot<IItemManager>& Items() {
    static Slot<IItemManager> slot;
    return slot;
}

Slot<IHonorManager>& Honors() {
    static Slot<IHonorManager> slot;
    return slot;
}

}  // namespace

IItemManager& StateServices::ItemMgr() { return Items().Get("IItemManager"); }
IHonorManager& StateServices::HonorMgr() { return Honors().Get("IHonorManager"); }
void StateServices::SetItemMgr(std::shared_ptr<IItemManager> manager) { Items().Set(std::move(manager)); }
void StateServices::SetHonorMgr(std::shared_ptr<IHonorManager> manager) { Honors().Set(std::move(manager)); }

}  // namespace Pellagon
