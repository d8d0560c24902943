/*
 * Gives processors one checked way to the loaded state: each lookup through FastLink throws when
 * nothing is loaded, so callers can use the references without null checks.
 */
#include "career/events/EventRole.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"

namespace Pellagon {

Data::RoleMiniData& EventRole::Summary() {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        throw std::logic_error(fmt::format(CareerTexts::EventWithoutRole, "role summary"));
    return *summary;
}

Data::RoleData& EventRole::Role() {
    auto role = FastLink::RoleData();
    if (!role)
        throw std::logic_error(fmt::format(CareerTexts::EventWithoutRole, "career record"));
    return *role;
}

bool EventRole::PlaysIn(const EventProperties& properties) {
    // Compares the current matchId, whereas InLeague compares leagueLevel; the two checks are not
    // interchangeable.
    return properties.ConfEvent->MatchId == EnumValue(Summary().matchId);
}

bool EventRole::InLeague(ConfMatchEnum league) { return Summary().leagueLevel == league; }

// The year of the career's own date, not of the device clock.
int EventRole::Year() { return Role().today.Year(); }

void EventRole::Add(std::shared_ptr<EventResult> result) {
    auto results = FastLink::Result();
    // Checked before the move, so a missing list throws instead of losing the result silently.
    if (!results)
        throw std::logic_error(fmt::format(CareerTexts::EventWithoutRole, "round's results"));
    results->SafeAdd(std::move(result));
}

}  // namespace Pellagon
