#pragma once

#include <memory>
#include <vector>

#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/MatchBase.h"
#include "state/MatchStage.h"
#include "state/TeamRankData.h"

namespace Pellagon {

// The season flow of the career logic: season starts, half-season and season ends, promotion.
class ISeasonManager {
public:
    virtual ~ISeasonManager() = default;

    virtual void SeasonStart(Date nowDate, ConfMatchEnum matchId, MatchStage stage) = 0;
    virtual void SeasonEnd(std::shared_ptr<MatchBase> match, ConfMatchEnum matchId, MatchStage stage,
                           int matchDivision, Date date) = 0;
    virtual void SeasonHalfEnd(ConfMatchEnum matchId, int matchDivision, Date date) = 0;
    virtual bool HasHalfRegularEnd(ConfMatchEnum matchId, Date date) = 0;
    virtual std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum matchId) = 0;
    // The first of the role's competitions of that id in that division; nullptr when none.
    virtual std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum matchId, ConfDivisionEnum div) = 0;
    // Before any game of the day: every running playoff whose schedules have all ended goes
    // through its season end, also one that ended away from the match day.
    virtual void EndFinishedPlayoffs(const Date& today) = 0;
};

}  // namespace Pellagon
