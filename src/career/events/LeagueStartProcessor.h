#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/LeagueStartResult.h"

namespace Pellagon {

// A season or playoff of the role's competition starts; a regular season also gets the club's target.
class GameLogic::LeagueStartProcessor final : public IEventProcessor<LeagueStartProperties, LeagueStartResult> {
public:
    bool IsTriggerable(const LeagueStartProperties& properties) override;
    std::shared_ptr<LeagueStartResult> Execute(const LeagueStartProperties& properties) override;
};

}  // namespace Pellagon
