/*
 * Checks that the event's tournament is due and that the role can attend it, then records the
 * call-up as a result.
 */
#include "career/events/NationalInviteProcessor.h"

#include "career/events/EventRole.h"
#include "competitions/NationalManager.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {

bool GameLogic::NationalInviteProcessor::IsTriggerable(const NationalInviteProperties& properties) {
    // The tournament comes from the event's config row, so the properties must carry one.
    // CanIAttend is asked only once the tournament is due.
    auto matchId = static_cast<ConfMatchEnum>(properties.ConfEvent->MatchId);
    return NationalUtil::IsTrigNationalMatch(matchId) && NationalManager::Instance().CanIAttend(matchId);
}

std::shared_ptr<NationalInviteResult> GameLogic::NationalInviteProcessor::Execute(const NationalInviteProperties& properties) {
    auto result = std::make_shared<NationalInviteResult>(properties.ConfEvent);
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
