#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon {

// One game pairing of a competition; not saved: the competitions rebuild their pairings.
class TeamVs {
public:
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    bool IsLoserGroup = false;
    int AwaySeed = 0;  // 0 outside playoffs
    int HomeSeed = 0;
    int AwayScore = 0;
    int HomeScore = 0;
    bool AwayWin = false;
    bool HomeWin = false;
    bool IsDraw = false;

    TeamVs() = default;
    TeamVs(ConfTeamEnum awayTeam, ConfTeamEnum homeTeam, int awaySeed, int homeSeed)
        : AwayTeam(awayTeam), HomeTeam(homeTeam), AwaySeed(awaySeed), HomeSeed(homeSeed) {}

    // Stores both scores and who won; equal scores are a draw.
    void SetScore(int awayScore, int homeScore);
    // The club's score minus its opponent's; 0 for a club that is neither side.
    int NetScore(ConfTeamEnum team) const;

    // The configured division of each club; the club must have a ConfTeam row.
    int AwayDivision() const;
    int HomeDivision() const;
    // The two clubs play in different divisions.
    bool OutOfRegion() const { return AwayDivision() != HomeDivision(); }
};

}  // namespace Pellagon
