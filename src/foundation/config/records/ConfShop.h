#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One diamond offer of the shop.
struct ConfShop : ConfigBase {
    int Id = 0;
    int Type = 0;
    std::string _name;    // localisation key of Name()
    std::string Price;    // the price as shown
    int Discount = 0;
    std::string Icon;     // picture name
    std::string Reward;   // reward text
    std::string Dreward;
    int DoubleFirst = 0;
    int DailyLimit = 0;

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfShop, Id, Type, _name, Price, Discount, Icon, Reward, Dreward, DoubleFirst, DailyLimit);

}  // namespace Pellagon
