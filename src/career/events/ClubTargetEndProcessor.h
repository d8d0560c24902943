#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/LeagueClubTargetResult.h"

namespace Pellagon {

// The club's season target of the role's competition is judged; the result is made by code, so
// it never pauses the round.
class GameLogic::ClubTargetEndProcessor final : public IEventProcessor<ClubTargetEndProperties, LeagueClubTargetResult> {
public:
    bool IsTriggerable(const ClubTargetEndProperties& properties) override;
    std::shared_ptr<LeagueClubTargetResult> Execute(const ClubTargetEndProperties& properties) override;
};

}  // namespace Pellagon
