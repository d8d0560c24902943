/*
 * Fires only while the role is in MPB, then has the factory's steps fill the derby's rounds, moves
 * them into a new result and adds that result through EventRole.
 */
#include "career/events/HomeRunProcessor.h"

#include "career/events/EventFactory.h"
#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::HomeRunProcessor::IsTriggerable(const GameLogic::HomeRunProperties&) {
    return EventRole::InLeague(ConfMatchEnum::MPB);
}

std::shared_ptr<HomeRunResult> GameLogic::HomeRunProcessor::Execute(const GameLogic::HomeRunProperties& properties) {
    std::vector<std::vector<HomeRunVs>> rounds;
    GameLogic::EventFactory::Steps()->MakeHomeRun(rounds);
    auto result = std::make_shared<HomeRunResult>(properties.ConfEvent);
    // The local list is given up here, so nothing below may read it.
    result->SetHomeRunBatterList(std::move(rounds));
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
