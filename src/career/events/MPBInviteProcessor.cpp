/*
 * Invites a role that is in MiPB and entered it at least two calendar years ago, and records the
 * invitation as a result.
 */
#include "career/events/MPBInviteProcessor.h"

#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::MPBInviteProcessor::IsTriggerable(const MPBInviteProperties&) {
    // With entry in year 10, year 11 gives 1 and fails; year 12 gives 2 and passes.
    return EventRole::InLeague(ConfMatchEnum::MiPB) &&
           EventRole::Year() - EventRole::Role().GetEnterLeagueYear(ConfMatchEnum::MiPB) > 1;
}

std::shared_ptr<MPBInviteResult> GameLogic::MPBInviteProcessor::Execute(const MPBInviteProperties& properties) {
    auto result = std::make_shared<MPBInviteResult>(properties.ConfEvent);
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
