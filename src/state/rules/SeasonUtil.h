#pragma once

#include "state/Date.h"
#include "state/MatchStage.h"

namespace Pellagon {

// Season dates of the role's league from the configured timeline.
class SeasonUtil {
public:
    // The day in today's year on which the league's stage starts; std::runtime_error naming the
    // league and the stage when the timeline has no start for it.
    static Date GetSeasonMatchStartDate(MatchStage state);
    static bool IsOpeningDay(const Date& today);
    static bool IsOpendingDayReward(const Date& today);
};

}  // namespace Pellagon
