#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One achievement counter.
struct ConfAchvTrigger : ConfigBase {
    int Id = 0;        // ConfAchvTriggerEnum value
    std::string Code;
};

CONF_COLUMNS(ConfAchvTrigger, Id, Code);

}  // namespace Pellagon
