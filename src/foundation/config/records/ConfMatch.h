#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One competition.
struct ConfMatch : ConfigBase {
    int Id = 0;             // ConfMatchEnum value
    std::string Code;
    std::string _name;      // localisation key of Name()
    std::string ShortName;  // shown on the competition's start banner
    int MatchType = 0;      // ConfMatchTypeEnum value
    int TrainExp = 0;       // experience of one ordinary training in this competition's league

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfMatch, Id, Code, _name, ShortName, MatchType, TrainExp);

}  // namespace Pellagon
