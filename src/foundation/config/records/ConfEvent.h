#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One event definition.
struct ConfEvent : ConfigBase {
    int Id = 0;
    int EventTypeId = 0;  // ConfEventTypeEnum value: selects the event's processor
    std::string Name;     // shown by the developer timeline
    int MatchId = 0;      // competition the event concerns
    int Stage = 0;
};

CONF_COLUMNS(ConfEvent, Id, EventTypeId, Name, MatchId, Stage);

}  // namespace Pellagon
