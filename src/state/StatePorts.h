#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "foundation/core/Port.h"
#include "state/BattleAbility.h"
#include "state/ItemChangeReason.h"
#include "state/MatchStage.h"
#include "state/UserAbility.h"

// The doors of the saved state and the game rules to the layers above them: the career logic's
// managers, the competitions' kinds and the online services' IP country. The executable's wiring
// fills every port at start-up; tests fill them with the doubles of tests/fakes.
namespace Pellagon {

class ItemData;
class MatchBase;
class MatchSchedule;

// The career logic's own order of dropping its manager instances, so that the next use of each
// makes a fresh one.
class IManagerReset {
public:
    virtual ~IManagerReset() = default;
    virtual void ClearAllManagers() = 0;
};

// The eight kinds of competition, by their union keys (MatchKinds), and their match day. Filling
// the port also makes the save files read and write the kinds.
class IMatchKinds {
public:
    virtual ~IMatchKinds() = default;
    // A new competition of the key's kind; std::logic_error naming the key when it has no kind.
    virtual std::shared_ptr<MatchBase> Make(int unionKey, ConfMatchEnum matchId, int stage, int division) const = 0;
    // Plays the competition's schedule on its day: the match day, then the after-battle step.
    virtual void DoBattle(MatchBase& match, MatchSchedule& schedule) const = 0;
};

// The career logic's kinds of main-screen message, by their union keys in the career file. The
// state asks nothing of them: filling the port registers the kinds with the save files, and the
// start-up check names it when empty, since a saved message of no known kind reads as absent.
class IMessageKinds {
public:
    virtual ~IMessageKinds() = default;
};

// The role's achievement progress by trigger (the career's achievement manager).
class IAchvProgress {
public:
    virtual ~IAchvProgress() = default;
    // Nothing for a delta of 0; else the trigger's progress becomes max(stored, delta) with saveMax,
    // otherwise stored + delta (not below 0).
    virtual void UpdateProgress(ConfAchvTriggerEnum triggerId, int deltaValue, bool saveMax) = 0;
};

// The role's resources and goods as the saved items and the rewards count, grant and take them,
// each change with its reason (the career's item manager).
class IItemStock {
public:
    virtual ~IItemStock() = default;
    virtual void AddResource(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save) = 0;
    virtual void ReduceResource(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason,
                                bool save) = 0;
    virtual std::int64_t GetCount(ConfResourceEnum resType) = 0;
    virtual int GetCount(ConfGoodsEnum goodEnum) = 0;
    virtual bool CheckEnough(ConfResourceEnum resType, std::int64_t count) = 0;
    virtual bool AddItem(const ItemData& itemData, ItemChangeReason reason, bool save) = 0;
    virtual void AddItem(const std::vector<ItemData>& itemDatas, ItemChangeReason reason, bool save) = 0;
    virtual void ReduceItem(const std::vector<ItemData>& itemDatas, ItemChangeReason reason, bool save) = 0;
};

// The role's abilities as the rules, the match day and the reports read them (the career's
// ability manager).
class IRoleAbilities {
public:
    virtual ~IRoleAbilities() = default;
    virtual std::vector<UserAbility> GetAbilityList() = 0;
    // The role as one player of a simulated game.
    virtual BattleAbility ConvertMyBattleAblity() = 0;
    // Total level / number of abilities, in whole numbers; 0 without abilities.
    virtual int GetAvgLevel() = 0;
};

// The ability addon of the role's equipment (the career's equipment manager).
class IEquipAddon {
public:
    virtual ~IEquipAddon() = default;
    // The ability addon of all the role's equipment, a whole number.
    virtual int GetAllEquipAbilityAddon() = 0;
};

// The honours the competitions grant the role, and the start of the honour records of a role just
// loaded (the career's honour manager).
class ILeagueHonors {
public:
    virtual ~ILeagueHonors() = default;
    virtual void EnterLeague(ConfMatchEnum matchId, MatchStage stage, ConfDivisionEnum div, bool hasMeAttend) = 0;
    virtual void GetFinalChampion(ConfMatchEnum matchId, MatchStage stage) = 0;
    // Prepares the manager for the role just logged in.
    virtual void Initialize() = 0;
};

// The country the online services found from the device's IP address, for the crash snapshot.
class IIpCountry {
public:
    virtual ~IIpCountry() = default;
    // Empty while it is not known.
    virtual std::string IpCountry() const = 0;
};

namespace StatePorts {

inline constexpr std::string_view Layer = "state";

inline Port<IItemStock> ItemMgr{Layer, "ItemMgr"};
inline Port<ILeagueHonors> HonorMgr{Layer, "HonorMgr"};
inline Port<IRoleAbilities> AbilityMgr{Layer, "AbilityMgr"};
inline Port<IEquipAddon> EquipMgr{Layer, "EquipMgr"};
inline Port<IAchvProgress> AchvMgr{Layer, "AchvMgr"};
inline Port<IManagerReset> ManagerReset{Layer, "ManagerReset"};
inline Port<IMatchKinds> MatchKinds{Layer, "MatchKinds"};
inline Port<IMessageKinds> MessageKinds{Layer, "MessageKinds"};
inline Port<IIpCountry> IpCountry{Layer, "IpCountry"};

}  // namespace StatePorts
}  // namespace Pellagon
