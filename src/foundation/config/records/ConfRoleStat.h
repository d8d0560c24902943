#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One role statistic.
struct ConfRoleStat : ConfigBase {
    int Id = 0;        // ConfRoleStatEnum value
    std::string Code;
};

CONF_COLUMNS(ConfRoleStat, Id, Code);

}  // namespace Pellagon
