#pragma once

#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon {

// Competition-id rules.
class MatchUtil {
public:
    // The three club leagues, 1001..1003.
    static bool IsLeagueMatch(int matchId);
    static bool IsLeagueMatch(ConfMatchEnum matchId) { return IsLeagueMatch(static_cast<int>(matchId)); }
    // The national division of a regional team; any other club logs an error and gives 0.
    static ConfDivisionEnum TeamRegion(ConfTeamEnum teamCode);
};

}  // namespace Pellagon
