/*
 * Adds the league start's result, starts the season for today's date and the event's match and
 * stage, and for a regular season sets the club's target too.
 */
#include "career/events/LeagueStartProcessor.h"

#include "career/events/EventRole.h"
#include "career/results/LeagueClubTargetResult.h"

namespace Pellagon {

bool GameLogic::LeagueStartProcessor::IsTriggerable(const LeagueStartProperties& properties) {
    return EventRole::PlaysIn(properties);
}

std::shared_ptr<LeagueStartResult> GameLogic::LeagueStartProcessor::Execute(const LeagueStartProperties& properties) {
    auto result = std::make_shared<LeagueStartResult>(properties.ConfEvent);
    EventRole::Add(result);
    auto stage = static_cast<MatchStage>(properties.Stage);
    GameLogic::SeasonMgr().SeasonStart(EventRole::Role().today, properties.MatchId, stage);
    // Other stages set no target. The target's result is added after the start's, so the two keep
    // that order.
    if (stage == MatchStage::REGULAR) {
        GameLogic::ClubMgr().NewSeasonTarget(EventRole::Summary().clubId, EnumValue(properties.MatchId), stage);
        EventRole::Add(std::make_shared<LeagueClubTargetResult>());
    }
    return result;
}

}  // namespace Pellagon
