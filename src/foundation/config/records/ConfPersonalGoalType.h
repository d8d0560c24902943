#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One kind of personal goal.
struct ConfPersonalGoalType : ConfigBase {
    int Id = 0;        // ConfPersonalGoalTypeEnum value
    std::string Code;
};

CONF_COLUMNS(ConfPersonalGoalType, Id, Code);

}  // namespace Pellagon
