#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A non-simulated award candidate.
struct ConfAwardNpc : ConfigBase {
    int Id = 0;
    int PlayerId = 0;  // a ConfPlayer id
    int MatchId = 0;   // competition
    int Type = 0;      // award type; 1 and 2 are the season MVP candidates
};

CONF_COLUMNS(ConfAwardNpc, Id, PlayerId, MatchId, Type);

}  // namespace Pellagon
