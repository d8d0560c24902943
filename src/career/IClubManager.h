#pragma once

#include <vector>

#include "state/ClubRankData.h"
#include "state/MatchStage.h"

namespace Pellagon {

// The club manager of the career logic: season targets, the role's league rank and the coach.
class IClubManager {
public:
    virtual ~IClubManager() = default;

    virtual void NewSeasonTarget(int clubid, int matchId, MatchStage stage) = 0;
    virtual void UpdateMyRegularLeagueRank(int rank) = 0;
    virtual int GetMyRegularLeagueRank() = 0;
    virtual void CheckCompleteRegularEnd() = 0;
    virtual void CheckCompletePlayoffEnd() = 0;
    virtual void DestroyInstance() = 0;
    virtual std::vector<Data::ClubRankData> GetLeagueRankList() = 0;
    // False, changing nothing, when no other coach is available.
    virtual bool ChangeCoach(int& oldCoachId, int& newCoachId) = 0;
    // The configured club's prestige ratio, which the club training grows with.
    virtual float GetClubPrestigeRatio(int clubId) = 0;
};

}  // namespace Pellagon
