#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One special training.
struct ConfSkillTrain : ConfigBase {
    int Id = 0;
    std::string _name;     // localisation key of Name()
    std::string Icon;      // picture name
    std::string _desc;     // localisation key of Desc()
    int ExpBase = 0;       // experience per training day
    int TrainTime = 0;     // length in days
    std::string Requires;  // the condition that unlocks it
    int NeedAd = 0;        // above 0: started by watching a rewarded video
    int ApSpeed = 0;       // energy per day
    int Ability = 0;       // the ConfAbility id it trains
    int Type = 0;          // the tab it is listed under

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfSkillTrain, Id, _name, Icon, _desc, ExpBase, TrainTime, Requires, NeedAd, ApSpeed,
    Ability, Type);

}  // namespace Pellagon
