/*
 * Builds the MiPB bracket from the winners of the round before: the division finals, then the
 * final, then the champion. Round 4 returns early, since no pairings exist there to refresh the
 * opponent from.
 */
#include "competitions/MiPBPlayoffMatch.h"

namespace Pellagon {

void MiPBPlayoffMatch::UpdateVsListForNextRound(bool lastRoundEnd, int round) {
    if (!lastRoundEnd)
        return;
    switch (round) {
        case 2: playoffVsListDict[2] = DivisionFinals(2); break;
        case 3: {
            std::vector<Winner> champions = RequireWinners(3, 2);
            playoffVsListDict[3] = {PlayoffVs(champions[0].club, champions[1].club)};
            break;
        }
        case 4: CrownChampion(); return;
        default: return;
    }
    RefreshOpponent(round);
}

}  // namespace Pellagon
