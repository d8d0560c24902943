/*
 * Lets the event fire on every check and returns nullptr, so no result is added.
 */
#include "career/events/No42DayProcessor.h"

#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::No42DayProcessor::IsTriggerable(const GameLogic::No42DayProperties&) {
    return true;
}

std::shared_ptr<EventResult> GameLogic::No42DayProcessor::Execute(const GameLogic::No42DayProperties&) {
    return nullptr;
}

}  // namespace Pellagon
