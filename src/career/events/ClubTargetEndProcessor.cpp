/*
 * Adds a club target result to the round when the event's MatchId equals the role's current
 * matchId.
 */
#include "career/events/ClubTargetEndProcessor.h"

#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::ClubTargetEndProcessor::IsTriggerable(const ClubTargetEndProperties& properties) {
    return EventRole::PlaysIn(properties);
}

std::shared_ptr<LeagueClubTargetResult> GameLogic::ClubTargetEndProcessor::Execute(const ClubTargetEndProperties&) {
    auto result = std::make_shared<LeagueClubTargetResult>();
    // The result is built without the event row, so its type has to be set here.
    result->EventType = ConfEventTypeEnum::ClubTargetEnd;
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
