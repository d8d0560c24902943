/*
 * Has HOFManager make the Hall of Fame for a role in the MPB league and adds its players to the
 * round.
 */
#include "career/events/HOFProcessor.h"

#include "career/events/EventRole.h"
#include "state/HOFManager.h"

namespace Pellagon {

bool GameLogic::HOFProcessor::IsTriggerable(const HOFProperties&) {
    return EventRole::InLeague(ConfMatchEnum::MPB);
}

std::shared_ptr<HOFResult> GameLogic::HOFProcessor::Execute(const HOFProperties& properties) {
    auto result = std::make_shared<HOFResult>(properties.ConfEvent);
    // Called directly, not through EventFactory::Steps(), so substituted steps do not change it.
    result->SetHOFPlayers(HOFManager::Instance().MakeHOF());
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
