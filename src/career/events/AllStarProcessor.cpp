/*
 * Serves two event types with one processor: the result takes its type from the event row, and
 * that type decides whether only the rosters are made or the game is played as well.
 */
#include "career/events/AllStarProcessor.h"

#include "career/events/EventFactory.h"
#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::AllStarProcessor::IsTriggerable(const GameLogic::AllStarProperties&) {
    return EventRole::InLeague(ConfMatchEnum::MPB);
}

std::shared_ptr<AllStarResult> GameLogic::AllStarProcessor::Execute(const GameLogic::AllStarProperties& properties) {
    auto result = std::make_shared<AllStarResult>(properties.ConfEvent);
    std::vector<int> alList, nlList;
    if (result->EventType == ConfEventTypeEnum::AllStarMember) {
        GameLogic::EventFactory::Steps()->MakeAllStarMemberList(alList, nlList);
        result->SetPlayerList(std::move(alList), std::move(nlList));
    } else {
        std::pair<int, int> vsScore{};
        int mvpPlayerId = 0;
        GameLogic::EventFactory::Steps()->MatchAllStar(alList, nlList, vsScore, mvpPlayerId);
        // Only this branch passes a score and an MVP; a member result gets just the two lists.
        result->SetPlayerList(std::move(alList), std::move(nlList), vsScore);
        result->SetMvpPlayerId(mvpPlayerId);
    }
    // Added last, so the round receives a result that is already filled.
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
