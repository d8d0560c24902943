#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/EventResult.h"

namespace Pellagon {

// A league's season or playoff has started (event type 2001).
class LeagueStartResult : public EventResult {
public:
    ConfMatchEnum MatchId{};
    int Stage = 0;

    explicit LeagueStartResult(ConfRow<Pellagon::ConfEvent> event)
        : EventResult(event), MatchId(static_cast<ConfMatchEnum>(ConfEvent->MatchId)), Stage(ConfEvent->Stage) {}
};

}  // namespace Pellagon
