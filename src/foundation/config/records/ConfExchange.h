#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One exchange of diamonds for a reward.
struct ConfExchange : ConfigBase {
    int Id = 0;
    std::string _name;    // localisation key of Name()
    std::string Diamond;  // encoded diamond price
    std::string Reward;   // reward text

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfExchange, Id, _name, Diamond, Reward);

}  // namespace Pellagon
