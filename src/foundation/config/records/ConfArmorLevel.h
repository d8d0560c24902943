#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One level of an equipment kind.
struct ConfArmorLevel : ConfigBase {
    int Id = 0;
    int Type = 0;                 // ConfArmorEnum value
    int Level = 0;
    std::string UpgradeMaterial;  // reward text: the items the next level costs
    int AbilityAddon = 0;         // ability bonus at this level
};

CONF_COLUMNS(ConfArmorLevel, Id, Type, Level, UpgradeMaterial, AbilityAddon);

}  // namespace Pellagon
