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
};
SAVE_KEYS(WBCVs, KEY(0, AwayTeam), KEY(1, HomeTeam), KEY(2, AwayWinCount), KEY(3, HomeWinCount));

}  // namespace Pellagon
