/*
 * Lets the event fire when EventRole::PlaysIn accepts its properties, then makes a result from its
 * config row, adds it and returns the same object.
 */
#include "career/events/LeagueMVPProcessor.h"

#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::LeagueMVPProcessor::IsTriggerable(const LeagueMVPProperties& properties) {
    return EventRole::PlaysIn(properties);
}

std::shared_ptr<LeagueMVPResult> GameLogic::LeagueMVPProcessor::Execute(const LeagueMVPProperties& properties) {
    auto result = std::make_shared<LeagueMVPResult>(properties.ConfEvent);
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
