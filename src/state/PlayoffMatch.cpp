#include "state/PlayoffMatch.h"

#include <stdexcept>

#include <fmt/format.h>

#include "state/SaveFormatError.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

constexpr int PlayoffStage = static_cast<int>(MatchStage::PLAYOFF);

std::string WrongStage(ConfMatchEnum matchId, int stage) {
    return fmt::format("PlayoffMatch: competition {} has stage {}, a playoff is stage {}", EnumToString(matchId),
                       stage, PlayoffStage);
}

}  // namespace

PlayoffMatch::PlayoffMatch(ConfMatchEnum matchId, int stage, int division) : MatchBase(matchId, stage, division) {
    if (stage != PlayoffStage)
        throw std::invalid_argument(WrongStage(matchId, stage));
}

std::optional<NextTeamVs> PlayoffMatch::GetLeagueNextTeamVs(int myTeamId, const Date& today) const {
    if (finalChampion != ConfTeamEnum::NONE || nextMyTeamVs == ConfTeamEnum::NONE)
        return std::nullopt;
    NextTeamVs next{nextMyTeamVs, static_cast<ConfTeamEnum>(myTeamId), MatchStage::PLAYOFF, Date()};
    for (const auto& schedule : _schedules) {
        if (schedule->state != MatchScheduleState::END && schedule->startDate >= today) {
            next.StartDate = schedule->startDate;
            break;
        }
    }
    return next;
}

void AfterLoad(PlayoffMatch& match, std::size_t keysRead) {
    AfterLoad(static_cast<MatchBase&>(match), keysRead);
    if (match.Stage != PlayoffStage)
        throw Save::SaveFormatError(WrongStage(match.MatchId, match.Stage));
}

}  // namespace Pellagon

namespace Pellagon {

// The series rules come with the playoff brackets; until then a clutch duel cannot be recorded.
void PlayoffMatch::UpdateAfterClutch(int round, ConfTeamEnum awayTeamCode, int, ConfTeamEnum homeTeamCode, int) {
    throw std::logic_error(fmt::format(StateTexts::ClutchNotRecordable, "PlayoffMatch", EnumToString(MatchId), round,
                                       EnumToString(awayTeamCode), EnumToString(homeTeamCode)));
}

}  // namespace Pellagon
