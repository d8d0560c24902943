#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/PlayoffReadyResult.h"

namespace Pellagon {

// The playoffs of the role's competition are about to start.
class GameLogic::PlayoffReadyProcessor final : public IEventProcessor<PlayoffReadyProperties, PlayoffReadyResult> {
public:
    bool IsTriggerable(const PlayoffReadyProperties& properties) override;
    std::shared_ptr<PlayoffReadyResult> Execute(const PlayoffReadyProperties& properties) override;
};

}  // namespace Pellagon
