#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One entry of the career calendar.
struct ConfTimeline : ConfigBase {
    int Id = 0;
    int EventId = 0;       // a ConfEvent id
    int Age = 0;           // 0 or less: yearly on Month and Day; above 0: bound to the role's age
    int Month = 0;         // 1 to 12
    int Day = 0;           // day of the month
    bool Invalid = false;  // the entry is ignored
};

CONF_COLUMNS(ConfTimeline, Id, EventId, Age, Month, Day, Invalid);

}  // namespace Pellagon
