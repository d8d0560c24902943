/*
 * Records a pairing's score and answers questions derived from it.
 */
#include "state/TeamVs.h"

#include "foundation/config/extensions/ConfClubExtensions.h"

namespace Pellagon {

void TeamVs::SetScore(int awayScore, int homeScore) {
    AwayScore = awayScore;
    HomeScore = homeScore;
    // The three comparisons exclude each other, so one flag is true and a second call fully
    // replaces the earlier outcome.
    HomeWin = awayScore < homeScore;
    AwayWin = homeScore < awayScore;
    IsDraw = awayScore == homeScore;
}

int TeamVs::NetScore(ConfTeamEnum team) const {
    if (team == AwayTeam)
        return AwayScore - HomeScore;
    if (team == HomeTeam)
        return HomeScore - AwayScore;
    return 0;
}

int TeamVs::AwayDivision() const { return ConfClubExtensions::Division(AwayTeam); }

int TeamVs::HomeDivision() const { return ConfClubExtensions::Division(HomeTeam); }

}  // namespace Pellagon
