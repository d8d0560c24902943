#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One goods item.
struct ConfGoods : ConfigBase {
    int Id = 0;         // ConfGoodsEnum value
    std::string Code;
    std::string _name;  // localisation key of Name()
    int Tier = 0;       // quality tier
    std::string _desc;  // localisation key of Desc()
    std::string Icon;

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfGoods, Id, Code, _name, Tier, _desc, Icon);

}  // namespace Pellagon
