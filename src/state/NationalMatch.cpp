/*
 * Answers a tournament's next pairing from the stored nextVs and the schedule dates. The remaining
 * methods are rules the base class does not have: each throws std::logic_error naming the
 * tournament and the call's details, and changes nothing first.
 */
#include "state/NationalMatch.h"

#include <stdexcept>

#include <fmt/format.h>

#include "state/StateTexts.h"

namespace Pellagon {

std::optional<NextTeamVs> NationalMatch::GetNextVs(const Date& today) const {
    // One side still open is enough for there to be no pairing.
    if (nextVs.first == ConfTeamEnum::NONE || nextVs.second == ConfTeamEnum::NONE)
        return std::nullopt;
    // The date starts as a default Date and stays so when no running schedule lies on or after
    // today; the pairing is returned all the same.
    NextTeamVs next{nextVs.first, nextVs.second, MatchStage::REGULAR, Date()};
    for (const auto& schedule : _schedules) {
        if (schedule->state == MatchScheduleState::PLAYING && schedule->startDate >= today) {
            next.StartDate = schedule->startDate;
            // The first match in list order wins, so the nearest date is found only if _schedules
            // is in date order.
            break;
        }
    }
    return next;
}

}  // namespace Pellagon

namespace Pellagon {

void NationalMatch::Grouping(const Date& date) {
    throw std::logic_error(
        fmt::format(StateTexts::TournamentRuleMissing, "Grouping", EnumToString(MatchId), date.ToString()));
}

void NationalMatch::UpdateVsListForNextRound(bool, int round, bool) {
    throw std::logic_error(fmt::format(StateTexts::TournamentRuleMissing, "UpdateVsListForNextRound",
                                       EnumToString(MatchId), round));
}

void NationalMatch::UpdateNationalBattleResult(const MatchSchedule& schedule, const std::vector<TeamVs>&,
                                               const std::vector<TeamVsScore>&) {
    throw std::logic_error(fmt::format(StateTexts::TournamentRuleMissing, "UpdateNationalBattleResult",
                                       EnumToString(MatchId), schedule.scheduleId));
}

// Throws instead of returning false, so a missing rule cannot pass for a round without the user.
bool NationalMatch::HasUserAttend(int round) const {
    throw std::logic_error(fmt::format(StateTexts::TournamentRuleMissing, "HasUserAttend", EnumToString(MatchId),
                                       round));
}

// Each tournament records a clutch duel its own way; the base has no way of its own.
void NationalMatch::UpdateAfterClutch(int round, ConfTeamEnum awayTeamCode, int, ConfTeamEnum homeTeamCode, int) {
    throw std::logic_error(fmt::format(StateTexts::ClutchNotRecordable, "NationalMatch", EnumToString(MatchId), round,
                                       EnumToString(awayTeamCode), EnumToString(homeTeamCode)));
}

}  // namespace Pellagon
