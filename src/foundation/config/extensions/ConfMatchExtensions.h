#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/records/ConfMatch.h"

#include <string>

namespace Pellagon {

// A competition's configured values read from its ConfMatchEnum value (the ConfMatch row id).
class ConfMatchExtensions {
public:
    static ConfRow<ConfMatch> Config(ConfMatchEnum match);
    // The blank text for 0, asked of no table; else the row's localised name (a value without a
    // row throws).
    static std::string Name(ConfMatchEnum match);
};

}  // namespace Pellagon
