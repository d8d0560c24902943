#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A draft candidate other than the role.
struct ConfDraftNpc : ConfigBase {
    int Id = 0;
    std::string Name;
    std::string TeamCode;
    int Age = 0;
    int Position = 0;
};

CONF_COLUMNS(ConfDraftNpc, Id, Name, TeamCode, Age, Position);

}  // namespace Pellagon
