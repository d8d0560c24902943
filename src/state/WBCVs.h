#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One pairing of the WBC tournament with its series wins.
struct WBCVs {
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    int AwayWinCount = 0;
    int HomeWinCount = 0;

    // The side with more wins; NONE while both have as many.
    ConfTeamEnum GetWinner() const;
    // One more win for the side that winTeam is; a team of neither side is logged and changes nothing.
    void UpdateWin(ConfTeamEnum winTeam);
    bool Holds(ConfTeamEnum teamA, ConfTeamEnum teamB) const {
        return (AwayTeam == teamA && HomeTeam == teamB) || (AwayTeam == teamB && HomeTeam == teamA);
    }
    bool Holds(ConfTeamEnum team) const { return AwayTeam == team || HomeTeam == team; }
};
SAVE_KEYS(WBCVs, KEY(0, AwayTeam), KEY(1, HomeTeam), KEY(2, AwayWinCount), KEY(3, HomeWinCount));

}  // namespace Pellagon
