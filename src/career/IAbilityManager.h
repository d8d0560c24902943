#pragma once

#include <memory>

#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/util/OrderedMap.h"
#include "state/StatePorts.h"

namespace Pellagon {

// The ability manager of the career logic: the role's abilities, their experience and levels, and
// the role as one player of a simulated game. The list, the battle ability and the average level
// are the part the lower layers reach through the state's port.
class IAbilityManager : public IRoleAbilities {
public:
    virtual void InitData(int rebirthCount, PlayerDuty duty) = 0;
    virtual OrderedMap<ConfAbilityEnum, int> GetBattleAbilityLevelDic() = 0;
    // The levels gained.
    virtual int AddAbilityExp(int abilityId, int exp, UserAbility& userAbility) = 0;
    // nullptr when the role has no such ability.
    virtual std::shared_ptr<UserAbility> GetAbility(int id) = 0;
    virtual int GetTotalLevel() = 0;
    virtual void AddAbilityLevel(int abilityId, int addLevel) = 0;
    virtual int AbilityCount() = 0;
    virtual void AddAllAbilityLevel4Debug(int level) = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
