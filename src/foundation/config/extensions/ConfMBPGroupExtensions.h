#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfMPBGroupEnum.h"
#include "foundation/config/records/ConfMPBGroup.h"

#include <string>

namespace Pellagon {

// A top-league group's configured values read from its ConfMPBGroupEnum value.
class ConfMBPGroupExtensions {
public:
    static ConfRow<ConfMPBGroup> Config(ConfMPBGroupEnum group);
    // The blank text for 0; else the row's Name as it stands (a value without a row throws).
    static std::string Name(ConfMPBGroupEnum group);
};

}  // namespace Pellagon
