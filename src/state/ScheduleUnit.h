#pragma once

#include "state/SaveKeys.h"

namespace Pellagon {

// One club's line of one game day: its runs and its overall rating in that game.
struct ScheduleUnit {
    int Score = 0;
    float TeamOvr = 0;
};
SAVE_KEYS(ScheduleUnit, KEY(0, Score), KEY(1, TeamOvr));

}  // namespace Pellagon
