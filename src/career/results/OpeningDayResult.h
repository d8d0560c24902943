#pragma once

#include <optional>

#include "state/EventResult.h"
#include "state/TeamVs.h"

namespace Pellagon {

// The opening day (event type 2005) or its reward (2007).
class OpeningDayResult : public EventResult {
public:
    explicit OpeningDayResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    // The role's stored opening-day matchup as read now; none while no matchup is stored.
    std::optional<TeamVs> OpeningDayTeamVs() const;
};

}  // namespace Pellagon
