#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "state/EventResult.h"

namespace Pellagon {

// A day of remembrance: it fires and changes nothing.
class GameLogic::No42DayProcessor final : public IEventProcessor<GameLogic::No42DayProperties, EventResult> {
public:
    bool IsTriggerable(const GameLogic::No42DayProperties& properties) override;
    std::shared_ptr<EventResult> Execute(const GameLogic::No42DayProperties& properties) override;
};

}  // namespace Pellagon
