#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One achievement.
struct ConfAchv : ConfigBase {
    int Id = 0;
    std::string _name;        // localisation key of Name()
    int GroupId = 0;          // ConfAchvGroup id
    int PlyaerDuty = 0;       // 0 for every role, else the duty it is shown to
    int TrigId = 0;           // ConfAchvTriggerEnum value: the counter compared
    std::string CompareType;  // comparison of the counter with TrigValue
    int TrigValue = 0;        // the threshold
    int Points = 0;           // achievement points it gives
    std::string _desc;        // localisation key of Desc()
    std::string Icon;         // picture name
    bool Valid = false;       // only valid rows are offered

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfAchv, Id, _name, GroupId, PlyaerDuty, TrigId, CompareType, TrigValue, Points,
    _desc, Icon, Valid);

}  // namespace Pellagon
