#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon {

// A played pairing with both scores, as the match day hands it to the national tournaments.
// Not saved.
struct TeamVsScore {
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    int AwayScore = 0;
    int HomeScore = 0;
};

}  // namespace Pellagon
