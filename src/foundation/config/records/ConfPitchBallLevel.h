#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One upgrade level of the pitch types.
struct ConfPitchBallLevel : ConfigBase {
    int Id = 0;
    int Level = 0;
    std::string UpgradeMaterial;  // reward text: the cost of the next level
    std::string Grade;            // grade label of the level
};

CONF_COLUMNS(ConfPitchBallLevel, Id, Level, UpgradeMaterial, Grade);

}  // namespace Pellagon
