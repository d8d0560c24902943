#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/PlayerDuty.h"

#include <string_view>
#include <vector>

namespace Pellagon {

class ConfigManger;
struct ConfAchv;
struct ConfAchvGroup;
struct ConfAchvPointReward;
struct ConfAwardNpc;
struct ConfContract;
struct ConfDraftNpc;
struct ConfHofNpc;
struct ConfHonor;
struct ConfPersonalGoal;
struct ConfPrestige;

// Contracts and their personal goals, draft candidates, award and Hall-of-Fame figures, honours,
// achievements and prestige levels: a query family of ConfigManger (whose header states the rules
// all families share), reached as ConfigManger::Instance().GetX(...). The rows are returned by
// record type only; a unit that reads them includes their record headers.
class ConfigMangerCareer {
public:
    ConfRow<ConfContract> GetConfContractById(int id) const;
    // Shuffles the contract table, then a template of the league whose ranks hold clubRank, else
    // any template of the league; nullptr when the league has none.
    ConfRow<ConfContract> GetConfContractBy(int matchId, int clubRank);
    ConfRow<ConfContract> GetConfContractBy(ConfMatchEnum matchId, int clubRank) {
        return GetConfContractBy(EnumValue(matchId), clubRank);
    }
    ConfRows<ConfPersonalGoal> GetConfPersonalGoalsByMatchId(int matchId, PlayerDuty duty) const;
    ConfRow<ConfPersonalGoal> GetConfPersonalGoalById(int id) const;
    ConfRow<ConfPersonalGoal> GetKpiConfPersonalGoal() const;
    // Shuffles the draft table, then a new list of its first count rows.
    ConfRows<ConfDraftNpc> GetRandConfDraftNpcList(int count);
    ConfRows<ConfAwardNpc> GetAllConfMVPNpc(int matchId) const;
    ConfRows<ConfAwardNpc> GetAllConfMVPNpc(ConfMatchEnum matchId) const { return GetAllConfMVPNpc(EnumValue(matchId)); }
    ConfRows<ConfAwardNpc> GetAllConfAwardNpc(AwardTypeEnum awardType) const;
    // A copy of the row list in its current order: the Hall of Fame reorders it on the round's thread.
    ConfRows<ConfHofNpc> GetAllConfHofNpc() const;
    ConfRow<ConfHofNpc> GetConfHofNpcById(int id) const;
    ConfRow<ConfHonor> GetConfHonorById(ConfHonorEnum id) const;
    const ConfRows<ConfHonor>& GetAllConfHonor() const;
    ConfRow<ConfAchv> GetConfAchvById(int id) const;
    ConfRows<ConfAchv> GetAllConfAchv(int playerDuty) const;
    ConfRow<ConfAchvPointReward> GetConfAchvPointRewardById(int id) const;
    const ConfRows<ConfAchvPointReward>& GetAllConfAchvPointReward() const;
    ConfRow<ConfAchvGroup> GetConfAchvGroupById(int id) const;
    // The level of a fan total and the fans counted past the level before it; std::runtime_error on
    // an empty table.
    ConfRow<ConfPrestige> FindCurrentConfPrestige(int totalPrestige, int& leftPrestigeToUpgrade) const;

protected:
    ConfigMangerCareer() = default;
    ~ConfigMangerCareer() = default;

private:
    const ConfigManger& Config() const;
    ConfigManger& Config();
};

}  // namespace Pellagon
