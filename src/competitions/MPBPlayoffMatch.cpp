/*
 * Builds the MPB bracket round by round from the winners of the round before. The base class calls
 * in with the number of the round to be built once the previous one is finished; the pairings are
 * stored first and the role's next opponent is read from them afterwards. A missing winner is
 * thrown as an exception, which the base class turns into an abandoned playoff.
 */
#include "competitions/MPBPlayoffMatch.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "competitions/CompetitionsTexts.h"

namespace Pellagon {

void MPBPlayoffMatch::UpdateVsListForNextRound(bool lastRoundEnd, int round) {
    if (!lastRoundEnd)
        return;
    switch (round) {
        case 2: FillByes(); break;
        case 3: playoffVsListDict[3] = DivisionFinals(3); break;
        case 4: {
            std::vector<Winner> champions = RequireWinners(4, 2);
            playoffVsListDict[4] = {PlayoffVs(champions[0].club, champions[1].club)};
            SetDivChampion(champions[0].club, champions[1].club);
            break;
        }
        // Round 5 means that the final, round 4, is over. It returns instead of breaking because
        // RefreshOpponent would find no pairings for round 5 and count even the champion's club as
        // eliminated.
        case 5: CrownChampion(); return;
        default: return;
    }
    RefreshOpponent(round);
}

void MPBPlayoffMatch::FillByes() {
    const std::vector<Winner> winners = RoundWinners(1);
    for (PlayoffVs& bye : playoffVsListDict[2]) {
        // A pairing whose home side is already known keeps it, so filling twice changes nothing.
        if (bye.HomeTeam != ConfTeamEnum::NONE)
            continue;
        const int division = bye.Division();
        auto opponent = std::find_if(winners.begin(), winners.end(), [&](const Winner& w) {
            // The bracket is fixed, not reseeded: if 6 beats 3 and 4 beats 5, seed 1 meets 6 and
            // seed 2 meets 4.
            bool pathOfSeed = bye.AwaySeed == 1 ? (w.seed == 3 || w.seed == 6) : (w.seed == 4 || w.seed == 5);
            return pathOfSeed && w.pairing.Division() == division;
        });
        if (opponent == winners.end())
            throw std::runtime_error(fmt::format(CompetitionsTexts::PlayoffByeWithoutOpponent, EnumToString(MatchId),
                                                 bye.AwaySeed, division));
        bye.SetHomeTeam(opponent->club, opponent->seed);
    }
}

}  // namespace Pellagon
