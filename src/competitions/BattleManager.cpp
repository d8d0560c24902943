#include "competitions/BattleManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "competitions/CompetitionsTexts.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/OrderedMap.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon::Battle {

void BattleManager::CheckTodayBattle() {
    throw std::logic_error(fmt::format(CompetitionsTexts::MatchDayNotBuilt, "CheckTodayBattle"));
}

std::shared_ptr<BattleResult> BattleManager::DoBattle(MatchBase&, MatchSchedule&) {
    throw std::logic_error(fmt::format(CompetitionsTexts::MatchDayNotBuilt, "DoBattle"));
}

void BattleManager::ClearTodayBattleData(bool seasonEnd) {
    if (seasonEnd)
        return;
    auto role = FastLink::RoleData();
    if (!role)
        return;
    for (const auto& match : role->matchData().GetAllMatches())
        match->ClearTodayData();
}

// A league playoff has division 0, so its lines are merged into the same clubs' lines of their
// regular seasons, and the two share the playoff series from then on.
void BattleManager::UpdateBattleTeams(int matchId, int, const TeamList& teamList) {
    auto competition = static_cast<ConfMatchEnum>(matchId);
    if (NationalUtil::IsNationalMatch(competition))
        return;
    auto role = FastLink::RoleData();
    if (!role)
        throw std::logic_error(std::string(CompetitionsTexts::UpdateWithoutRole));
    OrderedMap<int, std::shared_ptr<MatchBase>> firstOfDivision;
    for (const auto& match : role->matchData().GetMatchList(competition))
        if (!firstOfDivision.contains(match->Division))
            firstOfDivision.Set(match->Division, match);
    for (const auto& team : teamList) {
        int division = ConfClubExtensions::Division(team->teamCode);
        if (const auto* match = firstOfDivision.Find(division))
            (*match)->UpdateTeam(team);
        else
            BaseDebug::LogError(fmt::format(CompetitionsTexts::LogLineWithoutCompetition,
                                            EnumToString(team->TeamCode()), division, EnumToString(competition)));
    }
}

}  // namespace Pellagon::Battle
