#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One kind of competition.
struct ConfMatchType : ConfigBase {
    int Id = 0;         // ConfMatchTypeEnum value
    std::string Code;
    std::string _name;  // localisation key of Name()

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfMatchType, Id, Code, _name);

}  // namespace Pellagon
