#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "career/events/IEventProcessor.h"
#include "career/results/EventProperties.h"
#include "career/results/HOFResult.h"

namespace Pellagon {

// This year's Hall of Fame of the top league; it may induct the role and saves the career file.
class GameLogic::HOFProcessor final : public IEventProcessor<HOFProperties, HOFResult> {
public:
    bool IsTriggerable(const HOFProperties& properties) override;
    std::shared_ptr<HOFResult> Execute(const HOFProperties& properties) override;
};

}  // namespace Pellagon
