#pragma once

#include <memory>
#include <vector>

#include "state/AwardPlayer.h"
#include "state/EventResult.h"
#include "state/TeamData.h"

namespace Pellagon {

// The end of a league's season (event type 6003): its champion and the holders of the six titles.
// It pauses the round once the champion is set.
class SeasonSummaryResult : public EventResult {
public:
    std::vector<AwardPlayer> AwardPlayers;
    std::shared_ptr<TeamData> ChampionTeam;  // nullptr without a champion

    SeasonSummaryResult() : EventResult(ConfEventTypeEnum::SeasonTeamSummary) {}

    void SetChampionAndKings(std::shared_ptr<TeamData> team, std::vector<AwardPlayer> awardPlayers) {
        ChampionTeam = std::move(team);
        AwardPlayers = std::move(awardPlayers);
        Pause = true;
    }
};

}  // namespace Pellagon
