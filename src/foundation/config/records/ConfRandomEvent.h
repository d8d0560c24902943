#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One random career event.
struct ConfRandomEvent : ConfigBase {
    int Id = 0;
    std::string Icon;
    int Position = 0;
    std::string _name;     // localisation key of Name()
    std::string _desc;     // localisation key of Desc()
    int MinAge = 0;        // youngest age it may be drawn at
    int MaxAge = 0;        // oldest age it may be drawn at
    std::string _mainMsg;  // localisation key of MainMsg(): the main-screen message it leaves

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
    std::string MainMsg() const { return Translate(_mainMsg); }
};

CONF_COLUMNS(ConfRandomEvent, Id, Icon, Position, _name, _desc, MinAge, MaxAge, _mainMsg);

}  // namespace Pellagon
