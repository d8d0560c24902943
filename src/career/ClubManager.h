#pragma once

#include <vector>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "career/IClubManager.h"

namespace Pellagon {

// The role's club seasons: the season target and its judging, the role's league rank and the
// coach. Keeps no state: the targets live in the role's club records, the standings in the account.
class GameLogic::ClubManager : public IClubManager, public Singleton<GameLogic::ClubManager> {
public:
    // Logs an error and stores nothing when the league and stage have no target, or the role
    // has no record of the club.
    void NewSeasonTarget(int clubid, int matchId, MatchStage stage) override;
    void UpdateMyRegularLeagueRank(int rank) override;
    int GetMyRegularLeagueRank() override;
    void CheckCompleteRegularEnd() override { CheckComplete(); }
    void CheckCompletePlayoffEnd() override { CheckComplete(); }
    void DestroyInstance() override { Destroy(); }
    std::vector<Data::ClubRankData> GetLeagueRankList() override;
    bool ChangeCoach(int& oldCoachId, int& newCoachId) override;
    // std::runtime_error for a club without a row.
    float GetClubPrestigeRatio(int clubId) override;

private:
    friend class Singleton<GameLogic::ClubManager>;
    ClubManager() = default;

    void CheckComplete();
};

}  // namespace Pellagon
