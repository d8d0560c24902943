#pragma once

#include "state/EventResult.h"

namespace Pellagon {

// The club's season target was set (event type 6001) or its season is over (2010, set by the
// club-target-end processor). Never pausing.
class LeagueClubTargetResult : public EventResult {
public:
    LeagueClubTargetResult() : EventResult(ConfEventTypeEnum::ClubTargetStart) {}
};

}  // namespace Pellagon
