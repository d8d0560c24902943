#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One resource.
struct ConfResource : ConfigBase {
    int Id = 0;         // ConfResourceEnum value
    std::string Code;
    std::string _name;  // localisation key of Name()
    int Tier = 0;       // quality tier: item frame and colour
    std::string Icon;
    std::string _desc;  // localisation key of Desc()

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfResource, Id, Code, _name, Tier, Icon, _desc);

}  // namespace Pellagon
