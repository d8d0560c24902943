#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/config/records/ConfPitchBall.h"

#include <optional>
#include <string>

namespace Pellagon {

// A pitch type's configured values read from its ConfPitchBallEnum value (the ConfPitchBall row id).
class ConfPitchBallEnumExtensions {
public:
    static ConfRow<ConfPitchBall> Config(ConfPitchBallEnum pitch);
    // The row's localised name; nullopt when the type has no row.
    static std::optional<std::string> Name(ConfPitchBallEnum pitch);
};

}  // namespace Pellagon
