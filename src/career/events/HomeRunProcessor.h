/*
 * Binds HomeRunProperties to HomeRunResult; the base class casts the untyped properties first and
 * throws on a mismatch, so neither override runs with another event's properties.
 */
#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/HomeRunResult.h"

namespace Pellagon {

// The home-run derby of the top league.
class GameLogic::HomeRunProcessor final : public IEventProcessor<GameLogic::HomeRunProperties, HomeRunResult> {
public:
    bool IsTriggerable(const GameLogic::HomeRunProperties& properties) override;
    std::shared_ptr<HomeRunResult> Execute(const GameLogic::HomeRunProperties& properties) override;
};

}  // namespace Pellagon
