#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One honour.
struct ConfHonor : ConfigBase {
    int Id = 0;                // ConfHonorEnum value
    std::string Code;
    std::string _name;         // localisation key of Name()
    std::string GainIcon;      // its icon
    int AwardType = 0;         // the group the honour room lists it under
    int PlyaerType = 0;
    std::string _congratsMsg;  // localisation key of CongratsMsg()
    int Order = 0;             // listing order in the honour room
    int Repeat = 0;            // 1: can be won more than once
    bool IsValid = false;

    std::string Name() const { return Translate(_name); }
    std::string CongratsMsg() const { return Translate(_congratsMsg); }
};

CONF_COLUMNS(ConfHonor, Id, Code, _name, GainIcon, AwardType, PlyaerType, _congratsMsg, Order,
    Repeat, IsValid);

}  // namespace Pellagon
