#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One personal-coach training.
struct ConfPersonalTrian : ConfigBase {
    int Id = 0;
    int MatchType = 0;
    std::string _name;  // localisation key of Name()
    int Icon = 0;       // picture number
    int IconBack = 0;   // picture number
    int BaseAp = 0;     // base energy of a training day
    std::string _desc;  // localisation key of Desc()
    int Type = 0;       // the kind of coach
    int Ratio = 0;      // the rate the coach adds
    int WeekCost = 0;   // weekly fee
    int LastDays = 0;

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfPersonalTrian, Id, MatchType, _name, Icon, IconBack, BaseAp, _desc, Type, Ratio,
    WeekCost, LastDays);

}  // namespace Pellagon
