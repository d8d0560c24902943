#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/EventResult.h"

namespace Pellagon {

// The role is invited to its national team (event type 3001).
class NationalInviteResult : public EventResult {
public:
    explicit NationalInviteResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    ConfMatchEnum MatchId() const { return static_cast<ConfMatchEnum>(ConfEvent->MatchId); }
};

}  // namespace Pellagon
