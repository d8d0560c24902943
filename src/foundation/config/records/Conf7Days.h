#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One day of the seven-day reward track.
struct Conf7Days : ConfigBase {
    int Id = 0;
    std::string FreeRewards;  // reward text of the free track
    std::string PayRewards;   // reward text of the second track
};

CONF_COLUMNS(Conf7Days, Id, FreeRewards, PayRewards);

}  // namespace Pellagon
