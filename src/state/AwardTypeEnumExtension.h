#pragma once

#include "foundation/config/enums/AwardTypeEnum.h"

#include <string>

namespace Pellagon {

class AwardTypeEnumExtension {
public:
    // The localised name of the All-Star award, the season MVP and the six titles (types 3 to 10);
    // any other type logs a warning naming it and gives a fixed text.
    static std::string GetAwardTypeName(AwardTypeEnum type);
};

}  // namespace Pellagon
