#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One division of a competition.
struct ConfDivision : ConfigBase {
    int Id = 0;        // ConfDivisionEnum value
    std::string Code;
    std::string Name;  // title of its standings
    int MatchId = 0;   // competition
};

CONF_COLUMNS(ConfDivision, Id, Code, Name, MatchId);

}  // namespace Pellagon
