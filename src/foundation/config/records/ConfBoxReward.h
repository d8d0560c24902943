#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One possible content of a box: one weighted draw per group.
struct ConfBoxReward : ConfigBase {
    int Id = 0;
    int BoxId = 0;
    int Group = 0;
    std::string Reward;  // reward text
    int Weight = 0;
};

CONF_COLUMNS(ConfBoxReward, Id, BoxId, Group, Reward, Weight);

}  // namespace Pellagon
