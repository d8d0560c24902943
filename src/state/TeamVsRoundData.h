#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon {

// A pairing with each club's score of its current schedule, for lists. Not saved.
struct TeamVsRoundData {
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    int AwayScore = 0;
    int HomeScore = 0;
};

}  // namespace Pellagon
