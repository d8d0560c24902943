#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/records/ConfMiscReward.h"

#include <string>

namespace Pellagon {

// A fixed reward read from its ConfMiscRewardEnum value (the ConfMiscReward row id).
class ConfMiscRewardEnumExtensions {
public:
    static ConfRow<ConfMiscReward> Config(ConfMiscRewardEnum reward);
    // The blank text for 0; else the row's reward text (a value without a row throws).
    static std::string Rewards(ConfMiscRewardEnum reward);
};

}  // namespace Pellagon
