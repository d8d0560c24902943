#include "state/NationalMatch.h"

namespace Pellagon {

std::optional<NextTeamVs> NationalMatch::GetNextVs(const Date& today) const {
    if (nextVs.first == ConfTeamEnum::NONE || nextVs.second == ConfTeamEnum::NONE)
        return std::nullopt;
    NextTeamVs next{nextVs.first, nextVs.second, MatchStage::REGULAR, Date()};
    for (const auto& schedule : _schedules) {
        if (schedule->state == MatchScheduleState::PLAYING && schedule->startDate >= today) {
            next.StartDate = schedule->startDate;
            break;
        }
    }
    return next;
}

}  // namespace Pellagon
