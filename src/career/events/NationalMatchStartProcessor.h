#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/NationalMatchStartResult.h"

namespace Pellagon {

// A national tournament starts in its year, for a top-league role.
class GameLogic::NationalMatchStartProcessor final : public IEventProcessor<NationalMatchStartProperties, NationalMatchStartResult> {
public:
    bool IsTriggerable(const NationalMatchStartProperties& properties) override;
    std::shared_ptr<NationalMatchStartResult> Execute(const NationalMatchStartProperties& properties) override;
};

}  // namespace Pellagon
