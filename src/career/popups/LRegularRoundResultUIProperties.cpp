/*
 * Rebuilds the games of a match day from the matchups in its schedule row. For each competition of
 * the league and stage, the matchups become club pairs, the pairs are searched for the role's
 * club, and the converted games are appended to one flat list. The role's own division and the
 * division whose pairs hold its club are found separately.
 */
#include "career/popups/LRegularRoundResultUIProperties.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "career/CareerTexts.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

int RoleDivision() {
    auto summary = FastLink::RoleMiniData();
    return summary ? summary->Division() : 0;
}

}  // namespace

// Leaves MyMatchingDiv at 0; a caller that needs it has to run CheckMyMatchingDiv with the pairs.
LRegularRoundResultUIProperties::LRegularRoundResultUIProperties(Date fightDate, ConfMatchEnum matchId,
                                                                 std::vector<DTOs::ClubScheduleItemDto> games,
                                                                 int myDefaultDivision)
    : FightDate(fightDate), MatchId(matchId), ClubScheduleItemDtoList(std::move(games)),
      MyDefaultDivision(myDefaultDivision) {}

LRegularRoundResultUIProperties::LRegularRoundResultUIProperties(const BattleResult& result) {
    ConfRow<ConfSchedule> schedule = result.MatchSchedule ? result.MatchSchedule->CfgSchedule() : nullptr;
    if (!result.BattleData || !schedule)
        throw std::invalid_argument(fmt::format(CareerTexts::LogRoundRecordNoDay, "LRegularRoundResultUIProperties"));
    FightDate = result.MatchSchedule->startDate;
    MatchId = result.MatchId();
    MyDefaultDivision = RoleDivision();
    const auto competitions = TeamUtil::GetAllMatchs(MatchId, result.BattleData->stage);
    // The same matchups are read again for each competition, with only the division changing
    // between the calls.
    const ListString matchups = schedule->RoundMatchups.value_or(ListString(0));
    for (const auto& competition : competitions) {
        const int division = competition->Division;
        TeamUtil::TeamVsList pairs;
        // Only the generation is guarded, so an unreadable division is skipped and the next ones
        // are still added, while an exception from the conversion below reaches the caller.
        try {
            pairs = TeamUtil::GenerateDivisionMatchups(MatchId, division, matchups);
        } catch (const std::exception& e) {
            BaseDebug::LogError(fmt::format(CareerTexts::LogRoundMatchupsUnreadable, schedule->Id, division, e.what()));
            continue;
        }
        // Runs only for pairs that were generated, so a skipped division cannot become
        // MyMatchingDiv.
        CheckMyMatchingDiv(division, pairs);
        auto games = TeamUtil::ConvertVsList2ClubScheduleItemDtoList(schedule->Id, FightDate, competitions, pairs);
        ClubScheduleItemDtoList.insert(ClubScheduleItemDtoList.end(), games.begin(), games.end());
    }
}

void LRegularRoundResultUIProperties::CheckMyMatchingDiv(int division, const std::vector<TeamVs>& pairs) {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        return;
    const ConfTeamEnum mine = summary->TeamCode();
    // A division without the club leaves the field as it was: if the club is found in 1 and not in
    // 2, the value stays 1 after both calls.
    if (std::any_of(pairs.begin(), pairs.end(),
                    [mine](const TeamVs& vs) { return vs.AwayTeam == mine || vs.HomeTeam == mine; }))
        MyMatchingDiv = division;
}

}  // namespace Pellagon
