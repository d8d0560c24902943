#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/records/ConfArmor.h"

#include <optional>
#include <string>

namespace Pellagon {

// An equipment kind's configured texts read from its ConfArmorEnum value (the ConfArmor row id).
class ConfArmorEnumExtensions {
public:
    static ConfRow<ConfArmor> Config(ConfArmorEnum armor);
    // The row's localised texts; nullopt when the kind has no row.
    static std::optional<std::string> Name(ConfArmorEnum armor);
    static std::optional<std::string> Desc(ConfArmorEnum armor);
};

}  // namespace Pellagon
