#pragma once

#include "competitions/PlayoffCompetition.h"

namespace Pellagon {

// The MPB playoff bracket: seeds 3 to 6 of each division open while seeds 1 and 2 wait; seed 1
// meets the winner of 3 v 6, seed 2 the winner of 4 v 5; then the division finals, whose winners
// are the division champions, and the final. Saved with the playoff layout.
class MPBPlayoffMatch : public PlayoffCompetition {
public:
    MPBPlayoffMatch() = default;
    MPBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : PlayoffCompetition(matchId, stage, division) {}

    void UpdateVsListForNextRound(bool lastRoundEnd, int round) override;

protected:
    int LastRound() const override { return 4; }

private:
    // The byes' opponents: seed 1 takes its division's winner of 3 v 6, seed 2 that of 4 v 5.
    void FillByes();
};

}  // namespace Pellagon
