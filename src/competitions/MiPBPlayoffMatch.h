#pragma once

#include "competitions/PlayoffCompetition.h"

namespace Pellagon {

// The MiPB playoff bracket: division semi-finals, division finals and the final between the two
// division champions. Saved with the playoff layout.
class MiPBPlayoffMatch : public PlayoffCompetition {
public:
    MiPBPlayoffMatch() = default;
    MiPBPlayoffMatch(ConfMatchEnum matchId, int stage, int division) : PlayoffCompetition(matchId, stage, division) {}

    void UpdateVsListForNextRound(bool lastRoundEnd, int round) override;

protected:
    int LastRound() const override { return 3; }
};

}  // namespace Pellagon
