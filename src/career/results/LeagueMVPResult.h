#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/EventResult.h"

namespace Pellagon {

// The league's season MVP is named (event type 4003).
class LeagueMVPResult : public EventResult {
public:
    ConfMatchEnum MatchId{};
    int Stage = 0;

    explicit LeagueMVPResult(ConfRow<Pellagon::ConfEvent> event)
        : EventResult(event), MatchId(static_cast<ConfMatchEnum>(ConfEvent->MatchId)), Stage(ConfEvent->Stage) {}
};

}  // namespace Pellagon
