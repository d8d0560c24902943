#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/EventResult.h"

namespace Pellagon {

// A league's playoffs are about to begin (event type 2006).
class PlayoffReadyResult : public EventResult {
public:
    explicit PlayoffReadyResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    ConfMatchEnum MatchId() const { return static_cast<ConfMatchEnum>(ConfEvent->MatchId); }
    int Stage() const { return ConfEvent->Stage; }
};

}  // namespace Pellagon
