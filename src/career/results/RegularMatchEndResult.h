#pragma once

#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/EventResult.h"
#include "state/TeamRankData.h"

namespace Pellagon {

// A league's regular season, or its first half, has ended (event type 2009), with its standings.
class RegularMatchEndResult : public EventResult {
public:
    std::vector<TeamRankData> teamRankList;
    Date EndDate;
    ConfMatchEnum MatchId{};
    bool IsHalfEnd = false;

    RegularMatchEndResult(ConfMatchEnum matchId, Date date, std::vector<TeamRankData> rankList, bool isHalfEnd)
        : EventResult(ConfEventTypeEnum::RegularMatchEnd),
          teamRankList(std::move(rankList)),
          EndDate(date),
          MatchId(matchId),
          IsHalfEnd(isHalfEnd) {}
};

}  // namespace Pellagon
