#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/AllStarResult.h"

namespace Pellagon {

// The All-Star rosters (2004) or game (2008) of the top league.
class GameLogic::AllStarProcessor final : public IEventProcessor<GameLogic::AllStarProperties, AllStarResult> {
public:
    bool IsTriggerable(const GameLogic::AllStarProperties& properties) override;
    std::shared_ptr<AllStarResult> Execute(const GameLogic::AllStarProperties& properties) override;
};

}  // namespace Pellagon
