#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One ability level.
struct ConfAbilityLevel : ConfigBase {
    int Id = 0;
    int Level = 0;
    int TotalExp = 0;    // total experience of this level
    int UpgradeExp = 0;  // experience to the next level
};

CONF_COLUMNS(ConfAbilityLevel, Id, Level, TotalExp, UpgradeExp);

}  // namespace Pellagon
