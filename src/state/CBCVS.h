#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One game of the CBC tournament.
struct CBCVS {
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    int AwayScore = 0;
    int HomeScore = 0;
};
SAVE_KEYS(CBCVS,
    RETIRED(0),
    KEY(1, AwayTeam),
    KEY(2, HomeTeam),
    KEY(3, AwayScore),
    KEY(4, HomeScore));

}  // namespace Pellagon
