// The queries on contracts and their personal goals, draft candidates, award and Hall-of-Fame
// figures, honours, achievements and prestige levels.
#include "foundation/config/ConfigManger.h"
#include "foundation/config/EnumCell.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"

#include <algorithm>
#include <stdexcept>

namespace Pellagon {

ConfRow<ConfContract> ConfigManger::GetConfContractById(int id) const {
    return ById<ConfContract>(id);
}

ConfRow<ConfContract> ConfigManger::GetConfContractBy(int matchId, int clubRank) {
    const Rows<ConfContract> shuffled = ShuffleRows<ConfContract>();
    ConfRow<ConfContract> anyOfLeague;
    for (const ConfRow<ConfContract>& contract : shuffled) {
        if (contract->MatchId != matchId)
            continue;
        if (contract->Ranks && contract->Ranks->IsInRange(clubRank))
            return contract;
        if (!anyOfLeague)
            anyOfLeague = contract;
    }
    return anyOfLeague;
}

ConfigManger::Rows<ConfPersonalGoal> ConfigManger::GetConfPersonalGoalsByMatchId(int matchId, PlayerDuty duty) const {
    return RowsWhere<ConfPersonalGoal>([&](const ConfPersonalGoal& goal) {
        if (goal.MatchId != matchId)
            return false;
        return duty == PlayerDuty::TWO_WAY || goal.Duty == EnumValue(PlayerDuty::TWO_WAY) || goal.Duty == EnumValue(duty);
    });
}

ConfRow<ConfPersonalGoal> ConfigManger::GetConfPersonalGoalById(int id) const {
    return ById<ConfPersonalGoal>(id);
}

ConfRow<ConfPersonalGoal> ConfigManger::GetKpiConfPersonalGoal() const {
    return FirstWhere<ConfPersonalGoal>([](const ConfPersonalGoal& goal) {
        return ParseEnumCell<ConfPersonalGoalTypeEnum>(goal.GoalType) == ConfPersonalGoalTypeEnum::G_FINISH_ALL;
    });
}

ConfigManger::Rows<ConfDraftNpc> ConfigManger::GetRandConfDraftNpcList(int count) {
    Rows<ConfDraftNpc> candidates = ShuffleRows<ConfDraftNpc>();
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(std::max(count, 0))));
    return candidates;
}

ConfigManger::Rows<ConfAwardNpc> ConfigManger::GetAllConfMVPNpc(int matchId) const {
    return RowsWhere<ConfAwardNpc>([&](const ConfAwardNpc& npc) {
        return npc.MatchId == matchId &&
               (npc.Type == EnumValue(AwardTypeEnum::MVPPitcher) || npc.Type == EnumValue(AwardTypeEnum::MVPBatter));
    });
}

ConfigManger::Rows<ConfAwardNpc> ConfigManger::GetAllConfAwardNpc(AwardTypeEnum awardType) const {
    return RowsWhere<ConfAwardNpc>([&](const ConfAwardNpc& npc) { return npc.Type == EnumValue(awardType); });
}

ConfigManger::Rows<ConfHofNpc> ConfigManger::GetAllConfHofNpc() const {
    std::lock_guard lock(_rowOrderLock);
    return WholeTable<ConfHofNpc>();
}

ConfRow<ConfHofNpc> ConfigManger::GetConfHofNpcById(int id) const {
    return ById<ConfHofNpc>(id);
}

ConfRow<ConfHonor> ConfigManger::GetConfHonorById(ConfHonorEnum id) const {
    return ById<ConfHonor>(EnumValue(id));
}

const ConfigManger::Rows<ConfHonor>& ConfigManger::GetAllConfHonor() const {
    return WholeTable<ConfHonor>();
}

ConfRow<ConfAchv> ConfigManger::GetConfAchvById(int id) const {
    return ById<ConfAchv>(id);
}

ConfigManger::Rows<ConfAchv> ConfigManger::GetAllConfAchv(int playerDuty) const {
    return RowsWhere<ConfAchv>(
        [&](const ConfAchv& achv) { return achv.Valid && (achv.PlyaerDuty == 0 || achv.PlyaerDuty == playerDuty); });
}

ConfRow<ConfAchvPointReward> ConfigManger::GetConfAchvPointRewardById(int id) const {
    return ById<ConfAchvPointReward>(id);
}

const ConfigManger::Rows<ConfAchvPointReward>& ConfigManger::GetAllConfAchvPointReward() const {
    return WholeTable<ConfAchvPointReward>();
}

ConfRow<ConfAchvGroup> ConfigManger::GetConfAchvGroupById(int id) const {
    return ById<ConfAchvGroup>(id);
}

ConfRow<ConfPrestige> ConfigManger::FindCurrentConfPrestige(int totalPrestige, int& leftPrestigeToUpgrade) const {
    const Rows<ConfPrestige>& levels = WholeTable<ConfPrestige>();
    if (levels.empty())
        throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfPrestige>(), "a level"));
    auto reached = std::find_if(levels.begin(), levels.end(),
                                [&](const ConfRow<ConfPrestige>& level) { return level->FansReq >= totalPrestige; });
    if (reached == levels.end())
        reached = levels.end() - 1;
    leftPrestigeToUpgrade = reached == levels.begin() ? totalPrestige : totalPrestige - (*(reached - 1))->FansReq;
    return *reached;
}

}  // namespace Pellagon
