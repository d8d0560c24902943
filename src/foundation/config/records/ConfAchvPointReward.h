#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A reward for an achievement-point total.
struct ConfAchvPointReward : ConfigBase {
    int Id = 0;
    int NeedPoint = 0;   // points needed
    std::string Reward;  // reward text
};

CONF_COLUMNS(ConfAchvPointReward, Id, NeedPoint, Reward);

}  // namespace Pellagon
