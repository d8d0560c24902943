/*
 * Lists the games of one playoff round, starting from a single battle result. The schedule row
 * gives the round, the playoff gives its pairs, and each pair that may be shown becomes an entry,
 * scored when both clubs have a unit for that schedule. The checks throw before the first entry is
 * added.
 */
#include "career/popups/LPlayoffRoundResultUIProperties.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "state/FastLink.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

// Gives null when the club has no line in this playoff, which the caller takes as no score.
std::shared_ptr<ScheduleUnit> ScoreOf(const PlayoffMatch& playoff, ConfTeamEnum team, int scheduleId) {
    auto line = playoff.GetTeamData(EnumValue(team));
    return line ? line->GetScheduleUnit(scheduleId) : nullptr;
}

}  // namespace

LPlayoffRoundResultUIProperties::LPlayoffRoundResultUIProperties(const BattleResult& result) {
    ConfRow<ConfSchedule> schedule = result.MatchSchedule ? result.MatchSchedule->CfgSchedule() : nullptr;
    if (!result.BattleData || !schedule)
        throw std::invalid_argument(fmt::format(CareerTexts::LogRoundRecordNoDay, "LPlayoffRoundResultUIProperties"));
    FightDate = result.MatchSchedule->startDate;
    MatchId = result.MatchId();
    const int round = schedule->Round;
    auto playoff = TeamUtil::GetPlayoffMatch(MatchId);
    if (!playoff)
        throw std::runtime_error(fmt::format(CareerTexts::LogPlayoffRoundNoMatch, EnumToString(MatchId), round));
    auto pairs = playoff->GetVsTeamsForRound(round, false, true);
    if (!pairs || pairs->empty())
        throw std::runtime_error(fmt::format(CareerTexts::LogPlayoffRoundNoPairs, EnumToString(MatchId), round));
    const Date today = FastLink::Today();
    for (const TeamVs& vs : *pairs) {
        // A hidden pair gets no entry at all, so the list can be shorter than the round's pairs,
        // or empty.
        if (playoff->IsMatchScoreHiddenOnUI(vs.AwayTeam, vs.HomeTeam, round, today))
            continue;
        // The reference points into the vector and holds only until the next emplace_back, so it
        // must not be kept beyond this turn of the loop.
        DTOs::ClubScheduleItemDto& game = ClubScheduleItemDtoList.emplace_back(schedule->Id);
        game.SetScheduleDataNotPlay(false, FightDate, vs.AwayTeam, vs.HomeTeam);
        const int division = vs.AwayDivision();
        game.SetDivision(static_cast<ConfDivisionEnum>(division == vs.HomeDivision() ? division : CrossDivision));
        auto away = ScoreOf(*playoff, vs.AwayTeam, schedule->Id);
        auto home = ScoreOf(*playoff, vs.HomeTeam, schedule->Id);
        // One unit alone is not enough: the entry then stays in the list without a score being
        // set.
        if (away && home)
            game.SetScore(away->Score, home->Score);
    }
}

}  // namespace Pellagon
