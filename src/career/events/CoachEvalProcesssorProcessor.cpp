/*
 * Attempts a coach change for a role in the MPB league and reports it only if it took place.
 */
#include "career/events/CoachEvalProcesssorProcessor.h"

#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::CoachEvalProcesssorProcessor::IsTriggerable(const CoachEvalProperties&) {
    // Strictly more than 2: a count of 2 does not trigger, 3 does.
    return EventRole::InLeague(ConfMatchEnum::MPB) && EventRole::Role().coachNoPlayOffYears > 2;
}

std::shared_ptr<CoachEvalResult> GameLogic::CoachEvalProcesssorProcessor::Execute(const CoachEvalProperties& properties) {
    int oldCoachId = 0;
    int newCoachId = 0;
    // Without a change the round gets no result and the caller gets nullptr.
    if (!GameLogic::ClubMgr().ChangeCoach(oldCoachId, newCoachId))
        return nullptr;
    auto result = std::make_shared<CoachEvalResult>(properties.ConfEvent);
    result->ChangeCoach(oldCoachId, newCoachId);
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
