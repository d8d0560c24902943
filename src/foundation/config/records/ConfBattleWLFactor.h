#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// The two factors of the player's club's win rate in a competition.
struct ConfBattleWLFactor : ConfigBase {
    int Id = 0;
    int MatchId = 0;          // competition
    float BaseWinRatio = 0;
    float AbilityFactor = 0;
};

CONF_COLUMNS(ConfBattleWLFactor, Id, MatchId, BaseWinRatio, AbilityFactor);

}  // namespace Pellagon
