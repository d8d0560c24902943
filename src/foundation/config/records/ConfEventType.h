#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One kind of event.
struct ConfEventType : ConfigBase {
    int Id = 0;        // ConfEventTypeEnum value
    std::string Code;
    int Pause = 0;
};

CONF_COLUMNS(ConfEventType, Id, Code, Pause);

}  // namespace Pellagon
