#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/OpeningDayResult.h"

namespace Pellagon {

// The opening day (2005) or its reward (2007) of the role's league; never in MiPB. The reward goes
// only to a club of the stored opening-day matchup.
class GameLogic::OpeningDayProcessor final : public IEventProcessor<OpeningDayProperties, OpeningDayResult> {
public:
    bool IsTriggerable(const OpeningDayProperties& properties) override;
    std::shared_ptr<OpeningDayResult> Execute(const OpeningDayProperties& properties) override;
};

}  // namespace Pellagon
