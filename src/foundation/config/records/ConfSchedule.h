#pragma once

#include "foundation/config/CellList.h"
#include "foundation/config/ConfColumns.h"

#include <optional>
#include <string>

namespace Pellagon {

// One scheduled match day.
struct ConfSchedule : ConfigBase {
    int Id = 0;                               // kept in the saved schedules and battle records
    int MatchId = 0;                          // competition
    int Stage = 0;                            // 1 regular season, 2 playoff
    std::optional<ListString> RoundMatchups;  // the pairings of the day
    int Audience = 0;                         // crowd base: viewers are drawn from Audience/3 to Audience
    int DaySinceStart = 0;                    // days from the competition's start to this day
    int Exp = 0;                              // experience of a game of this day
    int BattleCount = 0;                      // games of a playoff round
    int Round = 0;                            // playoff round number
};

CONF_COLUMNS(ConfSchedule, Id, MatchId, Stage, RoundMatchups, Audience, DaySinceStart, Exp,
    BattleCount, Round);

}  // namespace Pellagon
