#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The kinds of personal goal (ConfPersonalGoalType ids).
PELLAGON_NAMED_ENUM(ConfPersonalGoalTypeEnum,
    (G_HOMERUN, 1), (G_AVG, 2), (G_FIELDING_PERCENT, 3), (G_STRIKEOUT, 4), (G_W_PITCHING, 5),
    (G_SHOTOUT, 6), (G_IP, 7), (G_GAME_PLAYED, 8), (G_GOTO_PLAYOFF, 9), (G_LEAGUE_CHAMPION, 10),
    (G_LEAGUE_DIV_CHAMPION, 11), (G_NAMED_NATIONAL, 12), (G_ALLSTAR, 13), (G_FINISH_ALL, 1001))

}  // namespace Pellagon
