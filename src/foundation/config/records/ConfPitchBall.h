#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One pitch type.
struct ConfPitchBall : ConfigBase {
    int Id = 0;         // ConfPitchBallEnum value
    std::string Code;   // the pitch type's code
    std::string _name;  // localisation key of Name()
    std::string _desc;  // localisation key of Desc()
    int MinMpb = 0;
    int MaxMpb = 0;

    std::string Name() const { return Translate(_name); }
    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfPitchBall, Id, Code, _name, _desc, MinMpb, MaxMpb);

}  // namespace Pellagon
