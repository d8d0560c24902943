/*
 * Runs the role's part in the national tournaments on top of the shared career data. A call-up
 * stores the membership, the start creates and draws the tournament and makes it the role's
 * competition, and the end awards the honour, books the return to the league and clears the
 * national data. The morning check for overdue tournaments goes through the same end, so both ways
 * leave the record in the same condition. The methods that change the career mark it dirty
 * afterwards.
 */
#include "competitions/NationalManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "competitions/CompetitionsPorts.h"
#include "competitions/CompetitionsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/NamedEnum.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "sim/GameSim.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/LoadedRole.h"
#include "state/NationalMatch.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {

namespace {

constexpr int InvitePercent = 80;

// The last game day of the tournament; nothing without schedules.
std::optional<Date> LastGameDay(const MatchBase& match) {
    std::optional<Date> last;
    for (const auto& schedule : match._schedules)
        if (!last || schedule->startDate > *last)
            last = schedule->startDate;
    return last;
}

}  // namespace

bool NationalManager::CanIAttend(ConfMatchEnum) const {
    // The level is tested first, so a role outside the MPB is refused without a random number
    // being drawn.
    return FastLink::RoleMiniData()->leagueLevel == ConfMatchEnum::MPB && RandUtil::Range(0, 100) < InvitePercent;
}

// Finds the team before it touches the role: both refusals return ahead of SetJoinNationalMatch,
// so a false result leaves membership, contract goal and dirty mark as they were.
bool NationalManager::JoinNationalMatch(ConfMatchEnum matchId) {
    auto role = FastLink::RoleData();
    const ConfCountryEnum country = FastLink::RoleMiniData()->country;
    ConfTeamEnum team = ConfTeamEnum::NONE;
    if (matchId == ConfMatchEnum::CBC) {
        team = NationalUtil::RegionToCBCTeam(ConfigManger::Instance().GetCountryRegion(country));
    } else if (matchId == ConfMatchEnum::WBC) {
        team = NationalUtil::CountryToTeamCode(country);
        if (team == ConfTeamEnum::NONE) {
            BaseDebug::LogWarning(fmt::format(CompetitionsTexts::LogCountryWithoutTeam, EnumValue(country)));
            return false;
        }
    } else {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogJoinNoTournament, EnumValue(matchId)));
        return false;
    }
    role->SetJoinNationalMatch(team, role->today);
    CompetitionsPorts::ContractGoals.Get()->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_NAMED_NATIONAL, 1);
    Data::RoleDataExtensions::MarkDirty(*role);
    return true;
}

// Creates the tournament, draws it and only then looks at whether it is playing. After a failed
// draw the role's current competition is not switched, but the career is still marked dirty,
// because the tournament record was already replaced.
void NationalManager::NationalMatchStart(const Date& nowDate, ConfMatchEnum matchId) {
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    auto match = std::dynamic_pointer_cast<NationalMatch>(role->matchData().CreateNationalMatch(matchId));
    match->Grouping(nowDate);
    if (match->IsPlaying()) {
        summary->SetMatchId(matchId);
        // The tournament's player honour goes only to a member of the team that plays it.
        if (LoadedRole::IsNationalMember(nowDate))
            StatePorts::HonorMgr.Get()->EnterLeague(matchId, MatchStage::REGULAR,
                                                    static_cast<ConfDivisionEnum>(summary->Division()), true);
    }
    Data::RoleDataExtensions::MarkDirty(*role);
}

// The order matters: the champion is compared with the role's team of that day before
// ClearNationalDataWhenEnd ends the membership, or the honour could not be matched to it. The NONE
// test keeps a tournament without a winner from matching a role without a national team.
void NationalManager::NationalMatchEnd(NationalMatch& match, const Date& nowDate, ConfMatchEnum matchId) {
    auto role = FastLink::RoleData();
    const ConfTeamEnum champion = match.GetFinalChampion();
    if (champion != ConfTeamEnum::NONE && champion == LoadedRole::NationalTeamOn(nowDate))
        StatePorts::HonorMgr.Get()->GetFinalChampion(matchId, MatchStage::REGULAR);
    // The league is not entered here; its id is left in the account's data for the next date
    // change.
    FastLink::GameData()->SetNextDateMatchId(EnumValue(FastLink::RoleMiniData()->leagueLevel));
    role->ClearNationalDataWhenEnd(matchId);
    FastLink::MarkAllDirty();
}

std::vector<ConfTeamEnum> NationalManager::GetAllWbcTeams() const {
    std::vector<ConfTeamEnum> teams;
    for (const auto& row : ConfigManger::Instance().GetWbcTeams()) {
        // The code is matched by name against the team enum, so one unknown code costs its own row
        // only and the remaining teams keep their order.
        if (std::optional<ConfTeamEnum> team = EnumTryParse<ConfTeamEnum>(row->Code))
            teams.push_back(*team);
        else
            BaseDebug::LogError(fmt::format(CompetitionsTexts::LogWbcCodeNoTeam, row->Id, row->Code));
    }
    return teams;
}

void NationalManager::EndOverdueTournaments(const Date& today) {
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    auto account = FastLink::GameData();
    for (const auto& competition : role->matchData().GetPlayingMatches()) {
        auto match = std::dynamic_pointer_cast<NationalMatch>(competition);
        // Passes over league competitions, tournaments that are not the role's current
        // competition, and the case where a reset is already pending, which would otherwise end
        // the same tournament a second time.
        if (!match || match->MatchId != summary->matchId || (account && account->NextDateResetMatchId != 0))
            continue;
        std::optional<Date> last = LastGameDay(*match);
        // On the last game day itself nothing happens, as its games may still be due; from the day
        // after, the tournament counts as overdue.
        if (!last || today <= *last)
            continue;
        BaseDebug::LogWarning(fmt::format(CompetitionsTexts::LogOverdueTournament, EnumToString(match->MatchId),
                                          last->ToString(), EnumToString(match->GetFinalChampion())));
        NationalMatchEnd(*match, today, match->MatchId);
    }
}

bool NationalManager::SettleLevelNationalGame(Sim::GameSim& game) const {
    // A 3:3 game without the role is settled here; at 3:2, or with the role in the game, it is
    // left as it is and the caller gets false.
    if (game.GetAwayTeam().GetRun() != game.GetHomeTeam().GetRun() || game.IsUserInGame(FastLink::RoleId()))
        return false;
    game.DoShootout(ConfMatchEnum{}, std::nullopt);
    return true;
}

}  // namespace Pellagon
