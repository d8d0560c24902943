#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// Equipment coefficients of one ability.
struct ConfArmorAbility : ConfigBase {
    int Id = 0;
    int AbilityId = 0;      // a ConfAbility id; its first row is used
    float PitcherCoef = 0;
    float BatterCoef = 0;
};

CONF_COLUMNS(ConfArmorAbility, Id, AbilityId, PitcherCoef, BatterCoef);

}  // namespace Pellagon
