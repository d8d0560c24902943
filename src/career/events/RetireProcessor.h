#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "state/EventResult.h"

namespace Pellagon {

// The retirement entry of the timeline; retiring happens elsewhere, so it never fires.
class GameLogic::RetireProcessor final : public IEventProcessor<RetireProperties, EventResult> {
public:
    bool IsTriggerable(const RetireProperties& properties) override;
    std::shared_ptr<EventResult> Execute(const RetireProperties& properties) override;
};

}  // namespace Pellagon
