#pragma once

#include "foundation/config/ConfColumns.h"
#include "foundation/config/RangeInt.h"

#include <optional>
#include <string>

namespace Pellagon {

// One contract offer.
struct ConfContract : ConfigBase {
    int Id = 0;
    int MatchId = 0;                // competition
    int BaseSalary = 0;
    int GoalCount = 0;              // personal goals drawn for the contract
    int TermDays = 0;
    int SignBonus = 0;
    std::optional<RangeInt> Ranks;  // club ranks the offer applies to
    int Level = 0;
};

CONF_COLUMNS(ConfContract, Id, MatchId, BaseSalary, GoalCount, TermDays, SignBonus, Ranks, Level);

}  // namespace Pellagon
