#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One radar axis.
struct ConfHexagon : ConfigBase {
    int Id = 0;        // ConfHexagonEnum value
    std::string Code;
    int Duty = 0;      // 1 pitcher, 2 batter
    std::string Name;  // axis label key
};

CONF_COLUMNS(ConfHexagon, Id, Code, Duty, Name);

}  // namespace Pellagon
