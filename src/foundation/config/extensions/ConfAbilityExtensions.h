#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/records/ConfAbility.h"

#include <string>

namespace Pellagon {

// An ability's configured values read from its ConfAbilityEnum value (the ConfAbility row id).
class ConfAbilityExtensions {
public:
    static ConfRow<ConfAbility> Config(ConfAbilityEnum ability);
    // The blank text for 0; else the row's localised name (a value without a row throws).
    static std::string Name(ConfAbilityEnum ability);
};

}  // namespace Pellagon
