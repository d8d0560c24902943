/*
 * Lets the event fire when EventRole::PlaysIn accepts its properties, then only announces: it adds
 * a result and leaves the season and its schedules alone.
 */
#include "career/events/PlayoffReadyProcessor.h"

#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::PlayoffReadyProcessor::IsTriggerable(const PlayoffReadyProperties& properties) {
    return EventRole::PlaysIn(properties);
}

std::shared_ptr<PlayoffReadyResult> GameLogic::PlayoffReadyProcessor::Execute(const PlayoffReadyProperties& properties) {
    auto result = std::make_shared<PlayoffReadyResult>(properties.ConfEvent);
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
