#pragma once

#include <memory>

#include "career/results/EventProperties.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/EventResult.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

// The loaded role as the timeline's processors see it, and the round's results they add to.
// std::logic_error while no role or no round's results are loaded.
class EventRole {
public:
    static Data::RoleMiniData& Summary();
    static Data::RoleData& Role();
    // The event belongs to the role's competition (its league, or a running national tournament).
    static bool PlaysIn(const EventProperties& properties);
    static bool InLeague(ConfMatchEnum league);
    static int Year();
    static void Add(std::shared_ptr<EventResult> result);
};

}  // namespace Pellagon
