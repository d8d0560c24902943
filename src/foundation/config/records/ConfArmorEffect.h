#pragma once

#include "foundation/config/CellList.h"
#include "foundation/config/ConfColumns.h"

#include <optional>
#include <string>

namespace Pellagon {

// One effect of an equipment kind.
struct ConfArmorEffect : ConfigBase {
    int Id = 0;
    int ArmorType = 0;                    // ConfArmorEnum value
    std::string _name;                    // localisation key of Name()
    std::string _desc;                    // localisation key of Desc()
    int UnlockLevel = 0;                  // equipment level from which it is active
    std::optional<ListInt> AbilityItems;

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfArmorEffect, Id, ArmorType, _name, _desc, UnlockLevel, AbilityItems);

}  // namespace Pellagon
