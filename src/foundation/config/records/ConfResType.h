#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One kind of reward entry.
struct ConfResType : ConfigBase {
    int Id = 0;        // ConfResTypeEnum value
    std::string Code;
};

CONF_COLUMNS(ConfResType, Id, Code);

}  // namespace Pellagon
