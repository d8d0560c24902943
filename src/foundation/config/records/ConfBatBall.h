#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// How the three bat kinds fare against one pitch type (1: handled well).
struct ConfBatBall : ConfigBase {
    int Id = 0;
    std::string PitchBall;  // the pitch type's code
    int Speedbat = 0;
    int Heavybat = 0;
    int Controlbat = 0;
};

CONF_COLUMNS(ConfBatBall, Id, PitchBall, Speedbat, Heavybat, Controlbat);

}  // namespace Pellagon
