#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/CoachEvalResult.h"

namespace Pellagon {

// A top-league club whose coach missed the playoffs more than two years running changes him, when
// another coach is available.
class GameLogic::CoachEvalProcesssorProcessor final : public IEventProcessor<CoachEvalProperties, CoachEvalResult> {
public:
    bool IsTriggerable(const CoachEvalProperties& properties) override;
    std::shared_ptr<CoachEvalResult> Execute(const CoachEvalProperties& properties) override;
};

}  // namespace Pellagon
