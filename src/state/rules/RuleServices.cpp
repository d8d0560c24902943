/*
 * Keeps the registered managers in one mutex-guarded slot per interface, so rule code can call
 * managers that the career logic supplies. Setters fill a slot, getters hand out a shared
 * reference or throw while it is empty. The clear callback follows the same pattern, except that
 * it is run here rather than handed out.
 */
#include "state/rules/RuleServices.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace Pellagon {
namespace {

// Setting a null manager empties the slot again, so the next Get throws just as it does before the
// first registration.
template <class T>
class Slot {
public:
    explicit Slot(const char* name) : name_(name) {}

    std::shared_ptr<T> Get() const {
        std::lock_guard lock(mutex_);
        if (!manager_)
            throw std::logic_error(std::string(name_) + " is used before the career logic registered it");
        return manager_;
    }
    void Set(std::shared_ptr<T> manager) {
        std::lock_guard lock(mutex_);
        manager_ = std::move(manager);
    }

private:
    const char* name_;
    mutable std::mutex mutex_;
    std::shared_ptr<T> manager_;
};

Slot<IAbilityManager>& Abilities() {
    // Built on the first call, so a registration that runs during static initialisation still
    // finds a constructed slot.
    static Slot<IAbilityManager> slot("AbilityMgr");
    return slot;
}
Slot<IEquipManager>& Equipment() {
    static Slot<IEquipManager> slot("EquipMgr");
    return slot;
}
Slot<IAchvManager>& Achievements() {
    static Slot<IAchvManager> slot("AchvMgr");
    return slot;
}

struct ClearSlot {
    std::mutex mutex;
    std::function<void()> clear;
};

ClearSlot& Clearing() {
    static ClearSlot slot;
    return slot;
}

}  // namespace

std::shared_ptr<IAbilityManager> RuleServices::AbilityMgr() { return Abilities().Get(); }
std::shared_ptr<IEquipManager> RuleServices::EquipMgr() { return Equipment().Get(); }
std::shared_ptr<IAchvManager> RuleServices::AchvMgr() { return Achievements().Get(); }

void RuleServices::SetAbilityMgr(std::shared_ptr<IAbilityManager> manager) { Abilities().Set(std::move(manager)); }
void RuleServices::SetEquipMgr(std::shared_ptr<IEquipManager> manager) { Equipment().Set(std::move(manager)); }
void RuleServices::SetAchvMgr(std::shared_ptr<IAchvManager> manager) { Achievements().Set(std::move(manager)); }

void RuleServices::ClearAllManagers() {
    // The callback is copied under the lock, so a registration that arrives during the run
    // replaces the stored one without touching the one running.
    std::function<void()> clear;
    {
        std::lock_guard lock(Clearing().mutex);
        clear = Clearing().clear;
    }
    if (!clear)
        throw std::logic_error("ClearAllManagers is used before the career logic registered it");
    // Run outside the lock: dropping a manager may well reach these services again.
    clear();
}

void RuleServices::SetClearAllManagers(std::function<void()> clear) {
    std::lock_guard lock(Clearing().mutex);
    Clearing().clear = std::move(clear);
}

}  // namespace Pellagon
