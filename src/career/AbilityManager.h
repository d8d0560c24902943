#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "career/GameLogic.h"
#include "foundation/config/enums/ConfHexagonEnum.h"
#include "foundation/core/Singleton.h"
#include "career/IAbilityManager.h"

namespace Pellagon {

// The role's abilities: made for a new role, raised by experience and levels, and summed up in the
// summary's total level and six-axis chart. Runs on its caller's thread and saves only the
// summary (after a chart refresh); the caller saves the career file.
class GameLogic::AbilityManager : public IAbilityManager, public Singleton<GameLogic::AbilityManager> {
public:
    // Without a base-property row for the count, an error is logged and the abilities stay.
    void InitData(int rebirthCount, PlayerDuty duty) override;
    OrderedMap<ConfAbilityEnum, int> GetBattleAbilityLevelDic() override;
    // On a level gain: the chart refreshed, the lowest level reported, the total level raised.
    int AddAbilityExp(int abilityId, int exp, UserAbility& userAbility) override;
    std::shared_ptr<UserAbility> GetAbility(int id) override;
    std::vector<UserAbility> GetAbilityList() override;
    // std::runtime_error naming position and league level without a rating row.
    BattleAbility ConvertMyBattleAblity() override;
    int GetTotalLevel() override;
    int GetAvgLevel() override;
    // Each level costs the upgrade experience of the level it starts from; stops at the table's end.
    void AddAbilityLevel(int abilityId, int addLevel) override;
    int AbilityCount() override;
    void AddAllAbilityLevel4Debug(int level) override;
    void DestroyInstance() override { Destroy(); }

    // The weight of an ability of this level on a chart axis.
    static float ChartWeight(int level);

private:
    friend class Singleton<GameLogic::AbilityManager>;
    AbilityManager() = default;

    void RefreshHexagon();

    // The duty's axes, read on the first refresh.
    std::optional<std::vector<ConfHexagonEnum>> hexagonTypes_;
};

}  // namespace Pellagon
