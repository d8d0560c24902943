#pragma once

#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "sim/PlayersInGame.h"

namespace Pellagon::Sim {

// The line-up rules a side must pass once it is built; a failed rule is a programming or data
// error and throws std::runtime_error naming the club, the players and the values.
struct RuleChecker {
    // Every batting order 0..8 is taken.
    static void CheckBattingOrder(ConfTeamEnum team, const PlayersInGame& playersInGame);
    // No field position is taken twice.
    static void CheckDuplicatePosition(ConfTeamEnum team, const PlayersInGame& playersInGame);
    // No player twice among the pitchers, nor twice among the batters.
    static void CheckPitchersAndBattersDuplicate(const std::vector<PlayerPtr>& pitchers,
                                                 const std::vector<PlayerPtr>& batters);
};

}  // namespace Pellagon::Sim
