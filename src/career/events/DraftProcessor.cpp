/*
 * Handles three draft event types for a role in the CLB league, each with its own condition, and
 * adds one result per event to the round.
 */
#include "career/events/DraftProcessor.h"

#include "career/events/EventFactory.h"
#include "career/events/EventRole.h"

namespace Pellagon {

bool GameLogic::DraftProcessor::IsTriggerable(const DraftProperties& properties) {
    if (!EventRole::InLeague(ConfMatchEnum::CLB))
        return false;
    switch (static_cast<ConfEventTypeEnum>(properties.ConfEvent->EventTypeId)) {
        case ConfEventTypeEnum::DraftInvite:
            // A role that entered in 2024 fails in 2024 (2024 > 2024) and passes from 2025, if
            // aged 20 by then.
            return EventRole::Year() > EventRole::Role().GetEnterLeagueYear(ConfMatchEnum::CLB) &&
                   EventRole::Summary().age >= 20;
        case ConfEventTypeEnum::DraftLeaguePromote:
            // Order 0 already counts as drafted; only a negative one does not.
            return EventRole::Role().DraftData.DraftOrder >= 0;
        default:
            return true;
    }
}

std::shared_ptr<DraftResult> GameLogic::DraftProcessor::Execute(const DraftProperties& properties) {
    auto result = std::make_shared<DraftResult>(properties.ConfEvent);
    // The other types add their result without asking for a player list.
    if (result->DraftType() == ConfEventTypeEnum::AwardDraft)
        result->SetDraftPlayers(GameLogic::EventFactory::Steps()->MakeDraftPlayerList());
    EventRole::Add(result);
    return result;
}

}  // namespace Pellagon
