// The queries on contracts and their personal goals, draft candidates, award and Hall-of-Fame
// figures, honours, achievements and prestige levels.
#include "foundation/config/ConfigMangerCareer.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/EnumCell.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAchvGroup.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfDraftNpc.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfPrestige.h"

#include <algorithm>
#include <stdexcept>

namespace Pellagon {

// Valid only while the object really is a ConfigManger, which the protected constructor and
// destructor of this family ensure. ConfigManger.h must be included here, because a static_cast
// down needs the complete type.
const ConfigManger& ConfigMangerCareer::Config() const {
    return static_cast<const ConfigManger&>(*this);
}

ConfigManger& ConfigMangerCareer::Config() {
    return static_cast<ConfigManger&>(*this);
}

ConfRow<ConfContract> ConfigMangerCareer::GetConfContractById(int id) const {
    return Config().ById<ConfContract>(id);
}

// One pass over the shuffled rows serves both the exact match and the fallback. For rank 7 with
// rows of ranks 1-5 and then 6-10, the first is remembered and the second returned; for rank 12
// neither holds it and the first comes back. As the order is random, so is the choice among
// several fitting rows.
ConfRow<ConfContract> ConfigMangerCareer::GetConfContractBy(int matchId, int clubRank) {
    // Held as a list of its own, so the loop does not depend on the order of the shared table
    // while it runs.
    const ConfRows<ConfContract> shuffled = Config().ShuffleRows<ConfContract>();
    ConfRow<ConfContract> anyOfLeague;
    for (const ConfRow<ConfContract>& contract : shuffled) {
        if (contract->MatchId != matchId)
            continue;
        // Ranks may be unset. Such a row never counts as an exact match but can still become the
        // fallback.
        if (contract->Ranks && contract->Ranks->IsInRange(clubRank))
            return contract;
        if (!anyOfLeague)
            anyOfLeague = contract;
    }
    return anyOfLeague;
}

// TWO_WAY works as a wildcard on both sides: a two-way role gets every goal of the competition,
// and a goal marked TWO_WAY goes to every role. Otherwise the duties must be equal.
ConfRows<ConfPersonalGoal> ConfigMangerCareer::GetConfPersonalGoalsByMatchId(int matchId, PlayerDuty duty) const {
    return Config().RowsWhere<ConfPersonalGoal>([&](const ConfPersonalGoal& goal) {
        if (goal.MatchId != matchId)
            return false;
        return duty == PlayerDuty::TWO_WAY || goal.Duty == EnumValue(PlayerDuty::TWO_WAY) || goal.Duty == EnumValue(duty);
    });
}

ConfRow<ConfPersonalGoal> ConfigMangerCareer::GetConfPersonalGoalById(int id) const {
    return Config().ById<ConfPersonalGoal>(id);
}

ConfRow<ConfPersonalGoal> ConfigMangerCareer::GetKpiConfPersonalGoal() const {
    return Config().FirstWhere<ConfPersonalGoal>([](const ConfPersonalGoal& goal) {
        return ParseEnumCell<ConfPersonalGoalTypeEnum>(goal.GoalType) == ConfPersonalGoalTypeEnum::G_FINISH_ALL;
    });
}

ConfRows<ConfDraftNpc> ConfigMangerCareer::GetRandConfDraftNpcList(int count) {
    ConfRows<ConfDraftNpc> candidates = Config().ShuffleRows<ConfDraftNpc>();
    // Negative counts are raised to 0 before the cast, which would turn -1 into a huge size. The
    // cap at the table size means resize can only shrink; growing would append empty rows. With 30
    // candidates, a count of 5 gives 5, 50 gives 30 and -1 gives none.
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(std::max(count, 0))));
    return candidates;
}

ConfRows<ConfAwardNpc> ConfigMangerCareer::GetAllConfMVPNpc(int matchId) const {
    return Config().RowsWhere<ConfAwardNpc>([&](const ConfAwardNpc& npc) {
        return npc.MatchId == matchId &&
               (npc.Type == EnumValue(AwardTypeEnum::MVPPitcher) || npc.Type == EnumValue(AwardTypeEnum::MVPBatter));
    });
}

ConfRows<ConfAwardNpc> ConfigMangerCareer::GetAllConfAwardNpc(AwardTypeEnum awardType) const {
    return Config().RowsWhere<ConfAwardNpc>([&](const ConfAwardNpc& npc) { return npc.Type == EnumValue(awardType); });
}

ConfRows<ConfHofNpc> ConfigMangerCareer::GetAllConfHofNpc() const {
    // The list is copied into the return value before the guard is released. Returning a reference
    // instead would let the caller read the rows after the lock is gone, while they may be
    // reordered.
    std::lock_guard lock(Config()._rowOrderLock);
    return Config().WholeTable<ConfHofNpc>();
}

ConfRow<ConfHofNpc> ConfigMangerCareer::GetConfHofNpcById(int id) const {
    return Config().ById<ConfHofNpc>(id);
}

ConfRow<ConfHonor> ConfigMangerCareer::GetConfHonorById(ConfHonorEnum id) const {
    return Config().ById<ConfHonor>(EnumValue(id));
}

const ConfRows<ConfHonor>& ConfigMangerCareer::GetAllConfHonor() const {
    return Config().WholeTable<ConfHonor>();
}

ConfRow<ConfAchv> ConfigMangerCareer::GetConfAchvById(int id) const {
    return Config().ById<ConfAchv>(id);
}

// A duty of 0 on the row means it applies to every role: for playerDuty 2 the rows marked 0 and 2
// are returned, for playerDuty 0 only those marked 0. Rows not marked Valid are left out.
ConfRows<ConfAchv> ConfigMangerCareer::GetAllConfAchv(int playerDuty) const {
    return Config().RowsWhere<ConfAchv>(
        [&](const ConfAchv& achv) { return achv.Valid && (achv.PlyaerDuty == 0 || achv.PlyaerDuty == playerDuty); });
}

ConfRow<ConfAchvPointReward> ConfigMangerCareer::GetConfAchvPointRewardById(int id) const {
    return Config().ById<ConfAchvPointReward>(id);
}

const ConfRows<ConfAchvPointReward>& ConfigMangerCareer::GetAllConfAchvPointReward() const {
    return Config().WholeTable<ConfAchvPointReward>();
}

ConfRow<ConfAchvGroup> ConfigMangerCareer::GetConfAchvGroupById(int id) const {
    return Config().ById<ConfAchvGroup>(id);
}

// Relies on the table being in ascending FansReq order, since the first row that is large enough
// wins. With requirements 0, 100 and 300, a total of 150 gives the 300 row and a total of exactly
// 100 gives the 100 row.
ConfRow<ConfPrestige> ConfigMangerCareer::FindCurrentConfPrestige(int totalPrestige, int& leftPrestigeToUpgrade) const {
    const ConfRows<ConfPrestige>& levels = Config().WholeTable<ConfPrestige>();
    if (levels.empty())
        throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfPrestige>(), "a level"));
    auto reached = std::find_if(levels.begin(), levels.end(),
                                [&](const ConfRow<ConfPrestige>& level) { return level->FansReq >= totalPrestige; });
    // A total above the last requirement stays at the last level. Stepping back from end() needs
    // at least one row, which the check above guarantees.
    if (reached == levels.end())
        reached = levels.end() - 1;
    // Counts from the requirement of the previous row: with 0, 100 and 300, a total of 150 yields
    // 150 - 100 = 50. The first row has no predecessor, so the total itself is used.
    leftPrestigeToUpgrade = reached == levels.begin() ? totalPrestige : totalPrestige - (*(reached - 1))->FansReq;
    return *reached;
}

}  // namespace Pellagon
