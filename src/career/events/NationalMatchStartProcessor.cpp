/*
 * Starts the event's national tournament when NationalUtil says it is due, then records the start
 * as a result.
 */
#include "career/events/NationalMatchStartProcessor.h"

#include "career/events/EventRole.h"
#include "competitions/NationalManager.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {

bool GameLogic::NationalMatchStartProcessor::IsTriggerable(const NationalMatchStartProperties& properties) {
    return NationalUtil::IsTrigNationalMatch(static_cast<ConfMatchEnum>(properties.ConfEvent->MatchId));
}

std::shared_ptr<NationalMatchStartResult> GameLogic::NationalMatchStartProcessor::Execute(const NationalMatchStartProperties& properties) {
    // The manager starts the tournament before the result is made and added. Attendance is not
    // checked here, so a role that was passed over does not stop the start.
    NationalManager::Instance().NationalMatchStart(EventRole::Role().today,
                                                   static_cast<ConfMatchEnum>(properties.ConfEvent->MatchId));
    auto result = std::make_shared<NationalMatchStartResult>(properties.ConfEvent);
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
