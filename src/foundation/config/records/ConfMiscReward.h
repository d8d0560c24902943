#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A fixed reward.
struct ConfMiscReward : ConfigBase {
    int Id = 0;           // ConfMiscRewardEnum value
    std::string Code;
    std::string Rewards;  // reward text
};

CONF_COLUMNS(ConfMiscReward, Id, Code, Rewards);

}  // namespace Pellagon
