#pragma once

#include <memory>
#include <vector>

#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/util/OrderedMap.h"
#include "state/BattleAbility.h"
#include "state/UserAbility.h"

namespace Pellagon {

// The ability manager of the career logic: the role's abilities, their experience and levels, and
// the role as one player of a simulated game.
class IAbilityManager {
public:
    virtual ~IAbilityManager() = default;

    virtual void InitData(int rebirthCount, PlayerDuty duty) = 0;
    virtual OrderedMap<ConfAbilityEnum, int> GetBattleAbilityLevelDic() = 0;
    // The levels gained.
    virtual int AddAbilityExp(int abilityId, int exp, UserAbility& userAbility) = 0;
    // nullptr when the role has no such ability.
    virtual std::shared_ptr<UserAbility> GetAbility(int id) = 0;
    virtual std::vector<UserAbility> GetAbilityList() = 0;
    virtual BattleAbility ConvertMyBattleAblity() = 0;
    virtual int GetTotalLevel() = 0;
    // Total level / number of abilities, in whole numbers; 0 without abilities.
    virtual int GetAvgLevel() = 0;
    virtual void AddAbilityLevel(int abilityId, int addLevel) = 0;
    virtual int AbilityCount() = 0;
    virtual void AddAllAbilityLevel4Debug(int level) = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
