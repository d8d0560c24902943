/*
 * Binds LeagueMVPProperties to LeagueMVPResult, so the base class can build the properties from a
 * config row and hand both overrides a reference of the checked type.
 */
#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/LeagueMVPResult.h"

namespace Pellagon {

// The MVP ballot of the role's competition.
class GameLogic::LeagueMVPProcessor final : public IEventProcessor<LeagueMVPProperties, LeagueMVPResult> {
public:
    bool IsTriggerable(const LeagueMVPProperties& properties) override;
    std::shared_ptr<LeagueMVPResult> Execute(const LeagueMVPProperties& properties) override;
};

}  // namespace Pellagon
