#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One prestige level.
struct ConfPrestige : ConfigBase {
    int Id = 0;
    std::string _name;  // localisation key of Name()
    int FansReq = 0;    // fans needed for the level

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfPrestige, Id, _name, FansReq);

}  // namespace Pellagon
