/*
 * Hands out each manager through a slot that decides at every call between the game's own
 * singleton and a substitute. An accessor such as EquipMgr finds the slot of its interface and
 * asks it with Get; Substitute writes to that same slot, so all users of the accessor see the
 * change. ClearAllManager destroys singletons but leaves the slots alone, and the next Get asks
 * for the instance again. Callers should therefore fetch a manager when they need it and not keep
 * the reference across a clear.
 */
#include "career/GameLogic.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "career/AbilityManager.h"
#include "career/AchvManager.h"
#include "career/AllStarManager.h"
#include "career/ClubManager.h"
#include "career/ContractManager.h"
#include "career/EquipManager.h"
#include "career/GameManager.h"
#include "career/GuideManager.h"
#include "career/HonorManager.h"
#include "career/ItemManager.h"
#include "career/MatchCdManager.h"
#include "career/RoleManager.h"
#include "career/RoundManager.h"
#include "career/SeasonManager.h"
#include "career/TrainManager.h"
#include "competitions/BattleManager.h"
#include "state/FastLink.h"

namespace Pellagon {
namespace {

// One manager of the facade: the game's own, unless a test put a double in its place.
template <class I>
class ManagerSlot {
public:
    using Own = I& (*)();
    // Takes a function and not a manager, so making a slot creates no manager, and a Get after
    // Destroy does not return an old address.
    explicit ManagerSlot(Own own) : own_(own) {}

    // Takes no lock. The acquire load pairs with the release store in Substitute, so a thread that
    // sees the pointer also sees the finished double behind it.
    I& Get() const {
        if (I* substitute = substitute_.load(std::memory_order_acquire))
            return *substitute;
        return own_();
    }

    // Ownership is stored before the pointer is published, so Get can't hand out a double that
    // nothing keeps alive. Null stores a null pointer, which sends Get back to own_.
    void Substitute(std::shared_ptr<I> manager) {
        std::lock_guard lock(mutex_);
        if (manager)
            kept_.push_back(manager);
        substitute_.store(manager.get(), std::memory_order_release);
    }

private:
    Own own_;
    // Does not own its target; kept_ does.
    std::atomic<I*> substitute_{nullptr};
    std::mutex mutex_;
    // Grows with each double and is not trimmed on replacement, because another thread may still
    // hold a reference that Get returned earlier.
    std::vector<std::shared_ptr<I>> kept_;
};

// Declared without a general body: an interface with no PELLAGON_MANAGER_SLOT line has no slot,
// and using it does not build.
template <class I>
ManagerSlot<I>& Slot();

// The slot is a local static, so it is made on first use, and C++ guarantees that happens once
// even when two threads arrive together. The own argument must have no comma outside parentheses,
// or the preprocessor splits it.
#define PELLAGON_MANAGER_SLOT(Interface, own)           \
    template <>                                          \
    ManagerSlot<Interface>& Slot<Interface>() {          \
        static ManagerSlot<Interface> slot(own);         \
        return slot;                                     \
    }

// The lambdas capture nothing, which lets them convert to the plain function pointer Own.
// Returning the concrete manager as its interface needs the full class, hence the manager headers
// above.
PELLAGON_MANAGER_SLOT(IAbilityManager, []() -> IAbilityManager& { return GameLogic::AbilityManager::Instance(); })
PELLAGON_MANAGER_SLOT(IAchvManager, []() -> IAchvManager& { return GameLogic::AchvManager::Instance(); })
PELLAGON_MANAGER_SLOT(IClubManager, []() -> IClubManager& { return GameLogic::ClubManager::Instance(); })
PELLAGON_MANAGER_SLOT(IContractManager, []() -> IContractManager& { return GameLogic::ContractManager::Instance(); })
PELLAGON_MANAGER_SLOT(IEquipManager, []() -> IEquipManager& { return GameLogic::EquipManager::Instance(); })
PELLAGON_MANAGER_SLOT(IGameManager, []() -> IGameManager& { return GameLogic::GameManager::Instance(); })
PELLAGON_MANAGER_SLOT(IGuideManager, []() -> IGuideManager& { return GameLogic::GuideManager::Instance(); })
PELLAGON_MANAGER_SLOT(IHonorManager, []() -> IHonorManager& { return GameLogic::HonorManager::Instance(); })
PELLAGON_MANAGER_SLOT(IItemManager, []() -> IItemManager& { return GameLogic::ItemManager::Instance(); })
PELLAGON_MANAGER_SLOT(IMatchCdManager, []() -> IMatchCdManager& { return GameLogic::MatchCdManager::Instance(); })
PELLAGON_MANAGER_SLOT(IRoleManager, []() -> IRoleManager& { return GameLogic::RoleManager::Instance(); })
PELLAGON_MANAGER_SLOT(IRoundManager, []() -> IRoundManager& { return GameLogic::RoundManager::Instance(); })
PELLAGON_MANAGER_SLOT(ISeasonManager, []() -> ISeasonManager& { return GameLogic::SeasonManager::Instance(); })
PELLAGON_MANAGER_SLOT(ITrainManager, []() -> ITrainManager& { return GameLogic::TrainManager::Instance(); })

#undef PELLAGON_MANAGER_SLOT

}  // namespace

IAbilityManager& GameLogic::AbilityMgr() { return Slot<IAbilityManager>().Get(); }
IAchvManager& GameLogic::AchvMgr() { return Slot<IAchvManager>().Get(); }
IClubManager& GameLogic::ClubMgr() { return Slot<IClubManager>().Get(); }
IContractManager& GameLogic::ContractMgr() { return Slot<IContractManager>().Get(); }
IEquipManager& GameLogic::EquipMgr() { return Slot<IEquipManager>().Get(); }
IGameManager& GameLogic::GameMgr() { return Slot<IGameManager>().Get(); }
IGuideManager& GameLogic::GuideMgr() { return Slot<IGuideManager>().Get(); }
IHonorManager& GameLogic::HonorMgr() { return Slot<IHonorManager>().Get(); }
IItemManager& GameLogic::ItemMgr() { return Slot<IItemManager>().Get(); }
IMatchCdManager& GameLogic::MatchCdMgr() { return Slot<IMatchCdManager>().Get(); }
IRoleManager& GameLogic::RoleMgr() { return Slot<IRoleManager>().Get(); }
IRoundManager& GameLogic::RoundMgr() { return Slot<IRoundManager>().Get(); }
ISeasonManager& GameLogic::SeasonMgr() { return Slot<ISeasonManager>().Get(); }
ITrainManager& GameLogic::TrainMgr() { return Slot<ITrainManager>().Get(); }

// The records come straight from FastLink and have no slot, so Substitute does not affect them.
std::shared_ptr<GameData> GameLogic::GameData() { return FastLink::GameData(); }
std::shared_ptr<Data::RoleData> GameLogic::RoleData() { return FastLink::RoleData(); }
std::shared_ptr<Data::RoleMiniData> GameLogic::RoleMiniData() { return FastLink::RoleMiniData(); }

// Works on the concrete classes and not through the slots, so a double put in by Substitute stays
// in place.
void GameLogic::ClearAllManager() {
    AbilityManager::Destroy();
    AchvManager::Destroy();
    ClubManager::Destroy();
    ContractManager::Destroy();
    EquipManager::Destroy();
    ItemManager::Destroy();
    RoundManager::Destroy();
    TrainManager::Destroy();
    Battle::BattleManager::Destroy();
    AllStarManager::Destroy();
}

// Defined here because Slot is local to this file; other files can link only to the instantiations
// listed below.
template <class I>
void GameLogic::Substitute(std::shared_ptr<I> manager) {
    Slot<I>().Substitute(std::move(manager));
}

// A new interface needs a line here as well as a slot and an accessor. A caller holding a pointer
// to the double's own class must name the interface, as in Substitute<IEquipManager>(fake), or the
// deduced type matches none of these.
template void GameLogic::Substitute(std::shared_ptr<IAbilityManager>);
template void GameLogic::Substitute(std::shared_ptr<IAchvManager>);
template void GameLogic::Substitute(std::shared_ptr<IClubManager>);
template void GameLogic::Substitute(std::shared_ptr<IContractManager>);
template void GameLogic::Substitute(std::shared_ptr<IEquipManager>);
template void GameLogic::Substitute(std::shared_ptr<IGameManager>);
template void GameLogic::Substitute(std::shared_ptr<IGuideManager>);
template void GameLogic::Substitute(std::shared_ptr<IHonorManager>);
template void GameLogic::Substitute(std::shared_ptr<IItemManager>);
template void GameLogic::Substitute(std::shared_ptr<IMatchCdManager>);
template void GameLogic::Substitute(std::shared_ptr<IRoleManager>);
template void GameLogic::Substitute(std::shared_ptr<IRoundManager>);
template void GameLogic::Substitute(std::shared_ptr<ISeasonManager>);
template void GameLogic::Substitute(std::shared_ptr<ITrainManager>);

}  // namespace Pellagon
