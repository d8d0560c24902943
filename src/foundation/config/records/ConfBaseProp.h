#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// The role's base properties by rebirth count.
struct ConfBaseProp : ConfigBase {
    int Id = 0;
    std::string _name;  // localisation key of Name()
    int AbilityLv = 0;  // the level every ability starts at
    int ExpBuff = 0;    // percentage bonus on the experience of games
    int Reborn = 0;     // the rebirth count the row applies to

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfBaseProp, Id, _name, AbilityLv, ExpBuff, Reborn);

}  // namespace Pellagon
