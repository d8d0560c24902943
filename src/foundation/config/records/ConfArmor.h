#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One equipment kind.
struct ConfArmor : ConfigBase {
    int Id = 0;         // ConfArmorEnum value
    std::string Code;
    std::string _name;  // localisation key of Name()
    std::string _desc;  // localisation key of Desc()

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfArmor, Id, Code, _name, _desc);

}  // namespace Pellagon
