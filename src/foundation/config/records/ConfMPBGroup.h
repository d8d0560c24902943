#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One group of the top league.
struct ConfMPBGroup : ConfigBase {
    int Id = 0;        // ConfMPBGroupEnum value
    std::string Code;
    std::string Name;
};

CONF_COLUMNS(ConfMPBGroup, Id, Code, Name);

}  // namespace Pellagon
