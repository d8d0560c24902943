/*
 * Serves two event types with one processor: the type in the config row picks the date check in
 * IsTriggerable and decides whether Execute also checks the club.
 */
#include "career/events/OpeningDayProcessor.h"

#include "career/events/EventRole.h"
#include "state/rules/SeasonUtil.h"

namespace Pellagon {

bool GameLogic::OpeningDayProcessor::IsTriggerable(const OpeningDayProperties& properties) {
    const Data::RoleData& role = EventRole::Role();
    ConfMatchEnum competition = EventRole::Summary().matchId;
    // The date is looked at only after the competition has passed, and only MPB and CLB do.
    if (!EventRole::PlaysIn(properties) || (competition != ConfMatchEnum::MPB && competition != ConfMatchEnum::CLB))
        return false;
    return properties.ConfEvent->EventTypeId == EnumValue(ConfEventTypeEnum::OpeningDay)
               ? SeasonUtil::IsOpeningDay(role.today)
               : SeasonUtil::IsOpendingDayReward(role.today);
}

std::shared_ptr<OpeningDayResult> GameLogic::OpeningDayProcessor::Execute(const OpeningDayProperties& properties) {
    if (properties.ConfEvent->EventTypeId == EnumValue(ConfEventTypeEnum::OpeningDayReward)) {
        auto [away, home] = EventRole::Role().OpeningDayMatchup;
        ConfTeamEnum club = EventRole::Summary().TeamCode();
        // The reward check may have passed by date alone, so a club outside the matchup ends here
        // with no result added.
        if (club != away && club != home)
            return nullptr;
    }
    auto result = std::make_shared<OpeningDayResult>(properties.ConfEvent);
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
