#pragma once

#include <vector>

#include "competitions/CompetitionsPorts.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/Date.h"
#include "state/MatchStage.h"
#include "state/TeamRankData.h"

namespace Pellagon {

// The season flow of the career logic: season starts, half-season and season ends, promotion. The
// ends and the role's competitions are the part the competitions reach through their port.
class ISeasonManager : public ISeasonFlow {
public:
    virtual void SeasonStart(Date nowDate, ConfMatchEnum matchId, MatchStage stage) = 0;
    virtual bool HasHalfRegularEnd(ConfMatchEnum matchId, Date date) = 0;
    virtual std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum matchId) = 0;
};

}  // namespace Pellagon
