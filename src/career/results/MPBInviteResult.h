#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/EventResult.h"

namespace Pellagon {

// The top league invites the role (event type 3003).
class MPBInviteResult : public EventResult {
public:
    ConfMatchEnum MatchId{};
    int Stage = 0;

    explicit MPBInviteResult(ConfRow<Pellagon::ConfEvent> event)
        : EventResult(event), MatchId(static_cast<ConfMatchEnum>(ConfEvent->MatchId)), Stage(ConfEvent->Stage) {}
};

}  // namespace Pellagon
