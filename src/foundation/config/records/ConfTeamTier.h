#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// Tier bounds of the clubs of one competition (both ends included).
struct ConfTeamTier : ConfigBase {
    int Id = 0;
    int MatchId = 0;        // ConfMatchEnum value
    float TopMax = 0;
    float TopMin = 0;
    float StandardMax = 0;
    float StandardMin = 0;
    float LowMax = 0;
    float LowMin = 0;
};

CONF_COLUMNS(ConfTeamTier, Id, MatchId, TopMax, TopMin, StandardMax, StandardMin, LowMax, LowMin);

}  // namespace Pellagon
