#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One achievement group.
struct ConfAchvGroup : ConfigBase {
    int Id = 0;
    std::string _name;  // localisation key of Name()

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfAchvGroup, Id, _name);

}  // namespace Pellagon
