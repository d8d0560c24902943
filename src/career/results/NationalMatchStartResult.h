#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/EventResult.h"

namespace Pellagon {

// A national tournament has started (event type 2002).
class NationalMatchStartResult : public EventResult {
public:
    explicit NationalMatchStartResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    ConfMatchEnum MatchId() const { return static_cast<ConfMatchEnum>(ConfEvent->MatchId); }
};

}  // namespace Pellagon
